// Both windows as Windows itself sees them, on the real windows platform: the native
// styles of their dialog frames, the main window's place in screen pixels, the topmost
// band, the system command of the title bar's help button and the owner of a message box.
// (The toolkit raises the announcements as UI Automation notifications: UiAutomationTest.)

#include "converter/Unit1.h"
#include "daysbetween/Unit2.h"
#include "forms/application/MessageBoxes.h"

#include "support/ActiveWindow.h"
#include "support/FixedToday.h"
#include "support/QtPrinters.h"
#include "support/RecordedMessageBoxes.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>


#include <windows.h>

namespace {

HWND handleOf(QWidget& window) {
    return reinterpret_cast<HWND>(window.winId());
}

bool hasStyle(QWidget& window, int which, LONG_PTR bit) {
    return GetWindowLongPtr(handleOf(window), which) & bit;
}

class NativeWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "windows");
        form.show();
        // Wine may take a while to map the first window of a fresh prefix.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, 30000));
    }
    HWND hwnd() { return handleOf(form); }
    bool nativeExStyle(LONG_PTR bit) { return hasStyle(form, GWL_EXSTYLE, bit); }

    FixedToday today{march25th2024};
    RecordedMessageBoxes boxes;
    TForm1 form;
};

} // namespace

// A dialog frame: no sizing border, no minimise or maximise box; the main window has the
// question-mark button, the days-between window has not.
TEST_F(NativeWindow, BothWindowsHaveAFixedDialogFrame) {
    TDaysBetweenF dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, 30000));
    const struct {
        const char* what;
        QWidget& window;
        bool helpButton;
    } windows[] = {{"main window", form, true}, {"days-between window", dialog, false}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.what);
        EXPECT_FALSE(hasStyle(w.window, GWL_STYLE, WS_THICKFRAME));
        EXPECT_FALSE(hasStyle(w.window, GWL_STYLE, WS_MAXIMIZEBOX));
        EXPECT_FALSE(hasStyle(w.window, GWL_STYLE, WS_MINIMIZEBOX));
        EXPECT_TRUE(hasStyle(w.window, GWL_STYLE, WS_SYSMENU));
        EXPECT_EQ(hasStyle(w.window, GWL_EXSTYLE, WS_EX_CONTEXTHELP), w.helpButton);
    }
}

// The stored position is in screen pixels whatever the screen's scale (the tests run at
// 96 dpi and at 144, a scale of 1.5).
TEST_F(NativeWindow, OpensAtItsStoredPositionInScreenPixels) {
    RECT frame;
    ASSERT_TRUE(GetWindowRect(hwnd(), &frame));
    EXPECT_EQ(QPoint(frame.left, frame.top), QPoint(189, 181))
        << "scale " << form.devicePixelRatioF();
}

TEST_F(NativeWindow, StayOnTopMovesTheNativeWindow) {
    const QRect geometry = form.geometry();
    EXPECT_FALSE(nativeExStyle(WS_EX_TOPMOST));
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    EXPECT_TRUE(form.SpeedButton1->down());
    EXPECT_TRUE(form.staysOnTop());
    EXPECT_TRUE(nativeExStyle(WS_EX_TOPMOST));
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    EXPECT_FALSE(form.SpeedButton1->down());
    EXPECT_FALSE(form.staysOnTop());
    EXPECT_FALSE(nativeExStyle(WS_EX_TOPMOST));
    EXPECT_EQ(form.geometry(), geometry);
}

TEST_F(NativeWindow, HelpButtonShowsTheAboutBox) {
    EXPECT_TRUE(nativeExStyle(WS_EX_CONTEXTHELP));
    // What the question-mark button sends, through the window's own message handling;
    // the low four bits are the system's.
    SendMessageW(hwnd(), WM_SYSCOMMAND, SC_CONTEXTHELP | 0x2, 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, "Information");
    EXPECT_TRUE(boxes.shown[0].text.startsWith("Solvara\r\n"));
    // Every other system command goes on to Windows' default handling.
    SendMessageW(hwnd(), WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_EQ(boxes.shown.size(), 1u);
}

// The real about box, owned by the main window (no taskbar button of its own, and it
// cannot fall behind the window it blocks), and centred on the screen.
TEST_F(NativeWindow, AboutBoxIsOwnedByTheMainWindowAndCentred) {
    forms::setMessageBoxHandler(nullptr);
    support::activate(form);
    HWND owner = nullptr;
    RECT frame{};
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        owner = GetWindow(handleOf(*box), GW_OWNER);
        GetWindowRect(handleOf(*box), &frame);
        box->accept();
    });
    form.sendKeyDown(Qt::Key_F1);
    EXPECT_EQ(owner, hwnd());
    RECT workArea;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0));
    // Within the rounding of a 150 % scale.
    EXPECT_NEAR((frame.left + frame.right) / 2.0, (workArea.left + workArea.right) / 2.0, 3);
    EXPECT_NEAR((frame.top + frame.bottom) / 2.0, (workArea.top + workArea.bottom) / 2.0, 3);
}
