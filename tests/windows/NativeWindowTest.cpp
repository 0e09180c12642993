// The main window as Windows itself sees it: the native window's styles and the
// system command of the title bar's help button, on the real windows platform.

#include "converter/Unit1.h"

#include "support/FixedToday.h"
#include "support/QStringPrinter.h"
#include "support/RecordedMessageBoxes.h"

#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <windows.h>

namespace {

class NativeWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "windows");
        form.show();
        // Wine may take a while to map the first window of a fresh prefix.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, 30000));
    }
    HWND hwnd() const { return reinterpret_cast<HWND>(form.winId()); }
    bool nativeExStyle(LONG_PTR bit) const { return GetWindowLongPtr(hwnd(), GWL_EXSTYLE) & bit; }

    FixedToday today{march25th2024};
    RecordedMessageBoxes boxes;
    TForm1 form;
};

} // namespace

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
