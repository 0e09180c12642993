// The window base and its seams: the key path on its own, the font and the stored position
// of a layout, the native placement, the title bar's help button, hints and focus.

#include "forms/application/Application.h"
#include "forms/controls/Edit.h"
#include "forms/window/Form.h"
#include "forms/window/KeyRouter.h"
#include "forms/window/VirtualKey.h"

#include "support/ActiveWindow.h"
#include "support/QtPrinters.h"
#include "support/RecordingPlatform.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QHelpEvent>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QWindow>
#include <QWhatsThis>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A window as a stored layout makes it: properties first, then layoutLoaded().
class LayoutForm : public forms::Form {
public:
    explicit LayoutForm(Opening opening = Opening::AtStart) : forms::Form(nullptr, opening) {}
    using forms::Form::layoutLoaded;
    using forms::Form::nativeEvent;
};

} // namespace

// The order of a key's journey: commands, then key preview, then Enter and Escape, then the
// focused control.
TEST(KeyRouter, CommandsThenPreviewThenEnterAndEscape) {
    forms::KeyRouter router;
    std::string log;
    router.addCommand(QKeySequence(Qt::CTRL | Qt::Key_D), [&] { log += "D "; });
    router.addCommandUnlessDeclined(QKeySequence(Qt::CTRL | Qt::Key_C), [&] {
        log += "c? ";
        return false;
    });
    router.onKeyDown = [&](QObject*, uint16_t& key, Qt::KeyboardModifiers) {
        log += "down" + std::to_string(key) + " ";
        if (key == forms::kKeyF1)
            key = 0; // taken
    };
    router.onEnter = [&] { log += "enter "; };
    struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers held;
        bool used;
        const char* log;
    };
    const Case cases[] = {
        {"a command", Qt::Key_D, Qt::ControlModifier, true, "D "},
        {"a command held on the keypad", Qt::Key_D, Qt::ControlModifier | Qt::KeypadModifier, true, "D "},
        {"a declined command goes on", Qt::Key_C, Qt::ControlModifier, false, "c? down67 "},
        {"a key taken by the preview", Qt::Key_F1, Qt::NoModifier, true, "down112 "},
        {"Enter", Qt::Key_Return, Qt::NoModifier, true, "down13 enter "},
        {"Enter on the keypad", Qt::Key_Enter, Qt::KeypadModifier, true, "down13 enter "},
        {"Ctrl+Enter is the control's", Qt::Key_Return, Qt::ControlModifier, false, "down13 "},
        {"Escape presses nothing", Qt::Key_Escape, Qt::NoModifier, true, "down27 "},
        {"a key without a code", Qt::Key_Minus, Qt::NoModifier, false, "down0 "},
        {"a digit", Qt::Key_5, Qt::NoModifier, false, "down53 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        EXPECT_EQ(router.route(c.key, c.held, nullptr), c.used);
        EXPECT_EQ(log, c.log);
    }
}

// The layout's properties may come in any order: the font follows the screen's resolution
// against the design resolution either way.
TEST(Form, FontHeightFollowsTheDesignResolutionInAnyOrder) {
    const int screenDpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    const int expected = qRound(14.0 * screenDpi / 120);
    LayoutForm resolutionFirst;
    resolutionFirst.setDesignDpi(120);
    resolutionFirst.setFontPixelHeight(14);
    LayoutForm fontFirst;
    fontFirst.setFontPixelHeight(14);
    fontFirst.setDesignDpi(120);
    EXPECT_EQ(resolutionFirst.font().pixelSize(), expected);
    EXPECT_EQ(fontFirst.font().pixelSize(), expected);
}

// A window opened on demand takes its font and its scaling later than one opened at start,
// as it is first shown or sooner when asked, and ends up with the same font, field and
// size: its field, created before the font came, takes it too.
TEST(Form, WindowOpenedOnDemandEndsUpAsOneOpenedAtStart) {
    struct Window {
        LayoutForm form;
        forms::Edit* field;
        explicit Window(forms::Form::Opening opening) : form(opening) {
            QFont font(QStringLiteral("Tahoma"));
            font.setBold(true); // a part of the font besides its height
            form.setLayoutFont(font);
            form.setDesignDpi(72); // a design resolution unlike any test screen's
            form.setDesignTextHeight(9);
            form.setFontPixelHeight(8);
            form.resize(200, 100);
            field = new forms::Edit(&form);
            field->setGeometry(10, 20, 60, 18);
            form.layoutLoaded();
        }
    };
    Window atStart(forms::Form::Opening::AtStart);
    Window onDemand(forms::Form::Opening::OnDemand);
    ASSERT_NE(atStart.form.size(), QSize(200, 100)) << "no scaling to compare";
    const auto expectSame = [&] {
        EXPECT_EQ(onDemand.form.font(), atStart.form.font());
        EXPECT_EQ(onDemand.field->font(), atStart.field->font());
        EXPECT_EQ(onDemand.field->geometry(), atStart.field->geometry());
        EXPECT_EQ(onDemand.form.size(), atStart.form.size());
    };
    {
        SCOPED_TRACE("asked before the first showing");
        Window asked(forms::Form::Opening::OnDemand);
        asked.form.fitToScreen();
        EXPECT_EQ(asked.form.size(), atStart.form.size());
        EXPECT_EQ(asked.field->geometry(), atStart.field->geometry());
    }
    {
        SCOPED_TRACE("first shown");
        onDemand.form.show();
        expectSame();
    }
    {
        SCOPED_TRACE("shown again: scaled once");
        onDemand.form.hide();
        onDemand.form.show();
        expectSame();
    }
}

// The operating system's window is placed exactly at the stored position once, as the
// window is first shown, unless a caller has placed the window elsewhere.
TEST(Form, NativePlacementAtTheStoredPositionUnlessACallerPlacedTheWindow) {
    RecordingPlatform native;
    LayoutForm stored;
    stored.setStoredPosition({189, 181});
    stored.layoutLoaded();
    stored.show();
    stored.hide();
    stored.show();
    EXPECT_EQ(native.placements, std::vector<QPoint>{QPoint(189, 181)});

    native.placements.clear();
    LayoutForm placed;
    placed.setStoredPosition({189, 181});
    placed.layoutLoaded();
    placed.placeAt({190, 183}); // a caller's place, however near the stored one
    placed.show();
    EXPECT_TRUE(native.placements.empty());
    EXPECT_EQ(placed.pos(), QPoint(190, 183));
}

// The title bar's help button runs a window's help command, never the toolkit's "What's
// This" mode. X11's window manager sends its message to the window whose button it was:
// that window's command runs, whichever is active. What the toolkit reports to the
// application alone (no window read a message) goes to the active window.
TEST(Form, HelpButtonRunsTheNamedWindowsCommandElseTheActiveOnes) {
    RecordingPlatform native;
    LayoutForm active;
    LayoutForm named;
    std::vector<std::string> commands;
    active.onSysCommand = [&](forms::SysCommandMessage& m) {
        commands.push_back("active " + std::to_string(m.CmdType));
        m.handled = true;
    };
    named.onSysCommand = [&](forms::SysCommandMessage& m) {
        commands.push_back("named " + std::to_string(m.CmdType));
        m.handled = true;
    };
    active.layoutLoaded();
    named.layoutLoaded();
    named.show();
    active.show();
    support::activate(active);
    const std::string help = std::to_string(forms::kContextHelpCommand);

    qintptr result = -1;
    EXPECT_TRUE(named.nativeEvent("help", nullptr, &result));
    EXPECT_FALSE(named.nativeEvent("other", nullptr, &result));
    EXPECT_EQ(commands, std::vector<std::string>{"named " + help});

    commands.clear();
    QEvent toTheApplication(QEvent::EnterWhatsThisMode);
    QCoreApplication::sendEvent(qApp, &toTheApplication);
    EXPECT_EQ(commands, std::vector<std::string>{"active " + help});
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
    QWhatsThis::leaveWhatsThisMode();
}

// Where the toolkit's own title bar asks the display system for a larger state (Wayland),
// the native window takes the size it is sent for the moment, the window leaves the state,
// and once it is back its size is fixed again.
TEST(Form, LargerStateAskedOfTheDisplaySystemIsReleasedThenLeft) {
    RecordingPlatform platform{forms::platforms::wayland()};
    LayoutForm window;
    window.resize(300, 200);
    window.layoutLoaded();
    window.show();
    const QSize size = window.size();
    QWindow* native = window.windowHandle();
    ASSERT_EQ(native->maximumSize(), size);

    native->setWindowStates(Qt::WindowMaximized); // as the title bar's button asks
    EXPECT_EQ(native->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) << "released";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !(native->windowStates() & Qt::WindowMaximized); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return native->maximumSize() == size; }, 10000)) << "fixed again";
    EXPECT_FALSE(window.isMaximized());
    EXPECT_EQ(window.size(), size);
}

// Every hint stays up for the application's one hint pause, not the toolkit's own time.
TEST(Form, HintsStayUpForTheApplicationsHintPause) {
    LayoutForm window;
    forms::Edit field(&window);
    field.setToolTip(QStringLiteral("hint"));
    window.layoutLoaded();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents(); // the showing's own events, which close a hint
    const int pause = forms::application::hintHidePause();
    forms::application::setHintHidePause(300); // the toolkit's own would be 10 s
    QHelpEvent rest(QEvent::ToolTip, QPoint(5, 5), field.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&field, &rest);
    EXPECT_TRUE(QToolTip::isVisible());
    // Generous for a busy machine, yet far below the toolkit's 10 s.
    const QDeadlineTimer deadline(5000);
    while (QToolTip::isVisible() && !deadline.hasExpired())
        QTest::qWait(20);
    EXPECT_FALSE(QToolTip::isVisible());
    forms::application::setHintHidePause(pause);
}

// Focus from the program (a screen reader's request among them) and from the keyboard
// selects the whole text, so typing replaces it; a click places the cursor.
TEST(Form, FocusFromTheProgramOrKeyboardSelectsAClickPlacesTheCursor) {
    LayoutForm window;
    forms::Edit first(&window);
    forms::Edit second(&window);
    second.move(0, 40);
    window.layoutLoaded();
    window.show();
    support::activate(window);
    const struct {
        const char* what;
        std::function<void()> enter;
        bool selected;
    } cases[] = {
        {"the program", [&] { second.setFocus(Qt::OtherFocusReason); }, true},
        {"Tab", [&] { QTest::keyClick(&first, Qt::Key_Tab); }, true},
        {"a click", [&] { QTest::mouseClick(&second, Qt::LeftButton); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        second.writeText(QStringLiteral("1403"));
        second.deselect();
        first.setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(first.hasFocus());
        c.enter();
        ASSERT_TRUE(second.hasFocus());
        EXPECT_EQ(second.selectedText(), c.selected ? QStringLiteral("1403") : QString());
    }
}
