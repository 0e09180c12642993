// Each display platform's own unit, asked directly: what it answers the windows, and that
// the units that leave everything to the toolkit move no window themselves.

#include "forms/platform/PlatformUnits.h"

#include "support/QtPrinters.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <optional>

namespace {

struct Answers {
    bool canStayOnTop;
    bool largerStatesAskTheDisplaySystem;
    bool screenReadersUseAtSpi;
};

void expectAnswers(const forms::DisplayPlatform& unit, const Answers& expected) {
    EXPECT_EQ(unit.canStayOnTop(), expected.canStayOnTop);
    EXPECT_EQ(unit.largerStatesAskTheDisplaySystem(), expected.largerStatesAskTheDisplaySystem);
    EXPECT_EQ(unit.screenReadersUseAtSpi(), expected.screenReadersUseAtSpi);
}

// No message of the tests' platform is a system command for the unit.
void expectNoSystemCommand(forms::DisplayPlatform& unit) {
    EXPECT_EQ(unit.systemCommand("offscreen", nullptr), std::nullopt);
}

// Where the display system or the toolkit places and restacks every window, the unit
// itself moves nothing.
void expectWindowsLeftToTheToolkit(forms::DisplayPlatform& unit) {
    QWidget window;
    window.move(40, 30);
    window.show();
    const QPoint position = window.pos();
    unit.placeFrameAt(window, {500, 400});
    unit.restack(window, true);
    EXPECT_EQ(window.pos(), position);
}

} // namespace

// A native Wayland client: no topmost band for programs, and larger states asked of the
// compositor, whose size the window must take.
TEST(PlatformUnits, Wayland) {
    forms::DisplayPlatform& unit = forms::platforms::wayland();
    expectAnswers(unit, {false, true, true});
    expectNoSystemCommand(unit);
    expectWindowsLeftToTheToolkit(unit);
}

// The offscreen platform and any other: the toolkit does all of it.
TEST(PlatformUnits, Toolkit) {
    forms::DisplayPlatform& unit = forms::platforms::toolkit();
    expectAnswers(unit, {true, false, true});
    expectNoSystemCommand(unit);
    expectWindowsLeftToTheToolkit(unit);
}

#ifdef _WIN32
// Windows' own windows: UI Automation rather than AT-SPI; a system command is a
// WM_SYSCOMMAND message (native_window_tests take the placement and the band).
TEST(PlatformUnits, Windows) {
    forms::DisplayPlatform* unit = forms::platforms::nativeUnitFor("windows");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(forms::platforms::nativeUnitFor("xcb"), nullptr);
    expectAnswers(*unit, {true, false, false});
    expectNoSystemCommand(*unit);
}
#else
// X11: as the toolkit, but the title bar's help message is read from the window's own
// messages (scripts/check-display-platforms sends a real one).
TEST(PlatformUnits, X11) {
    forms::DisplayPlatform* unit = forms::platforms::nativeUnitFor("xcb");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(forms::platforms::nativeUnitFor("wayland"), nullptr);
    expectAnswers(*unit, {true, false, true});
    expectNoSystemCommand(*unit);
    expectWindowsLeftToTheToolkit(*unit);
}
#endif
