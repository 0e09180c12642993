// Every announcement reaches UI Automation as a notification event, raised by the toolkit:
// a conversion with its rows, the row that Enter converts, the stay-on-top toggle's state
// and the day count. The program prints each announcement the toolkit was handed, in the
// form Wine's trace writes a text; tests/windows/heard-by-ui-automation runs it under Wine
// and finds each one, in order, in what Wine's UiaRaiseNotificationEvent reports it was
// given (no UI Automation client that hears notifications runs under Wine).

#include "converter/Unit1.h"
#include "daysbetween/Unit2.h"
#include "forms/accessible/PausedAnnouncement.h"
#include "forms/accessible/TestHooks.h"
#include "forms/accessible/ToolkitVersion.h"

#include "support/ActiveWindow.h"
#include "support/FixedToday.h"
#include "support/KeyScript.h"
#include "support/RecordedMessageBoxes.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <windows.h>

namespace {

// The object id of WM_GETOBJECT by which a UI Automation client asks a window for its
// element (UiaRootObjectId, which the compiler's headers may lack).
constexpr LPARAM kUiaRootObjectId = -25;

QStringList handed;

// Notes each announcement, then lets the toolkit's own bridge raise it.
void noteThenRaise(QAccessibleEvent* event) {
    if (const auto text = forms::toolkit::announcedText(*event))
        handed << *text;
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(noteThenRaise);
}

// A text as Wine's trace writes one: printable ASCII as it is, the usual escapes, every
// other character as a backslash and four hexadecimal digits.
std::string asWineTracesIt(const QString& text) {
    std::string traced;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\n')
            traced += "\\n";
        else if (u == '\r')
            traced += "\\r";
        else if (u == '\t')
            traced += "\\t";
        else if (u == '"')
            traced += "\\\"";
        else if (u == '\\')
            traced += "\\\\";
        else if (u >= ' ' && u < 127)
            traced += char(u);
        else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\%04x", unsigned(u));
            traced += hex;
        }
    }
    return traced;
}

} // namespace

TEST(UiAutomation, EveryAnnouncementIsRaisedAsANotification) {
    ASSERT_EQ(QGuiApplication::platformName(), "windows");
    FixedToday today{march25th2024};
    RecordedMessageBoxes boxes;
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, 30000));
    support::activate(form);
    // A UI Automation client's first request, for the window's element, starts the toolkit's
    // bridge, as a screen reader's does.
    SendMessageW(reinterpret_cast<HWND>(form.winId()), WM_GETOBJECT, 0, kUiaRootObjectId);
    ASSERT_TRUE(QAccessible::isActive());
    QAccessible::installUpdateHandler(noteThenRaise);

    keyscript::type("20{Enter}");                    // a conversion, with the other rows
    keyscript::type("{Tab}{Tab}{Tab}{Tab}2{Enter}"); // the Shamsi row: Enter converts it
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    TDaysBetweenF dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, 30000));
    support::activate(dialog);
    QTest::mouseClick(dialog.d1e, Qt::LeftButton);
    keyscript::type("1{Tab}1{Tab}2024{Tab}1{Tab}3{Tab}2024");
    forms::accessibility::endWait(
        *dialog.RL->findChild<forms::accessibility::PausedAnnouncement*>());
    QApplication::processEvents();
    QAccessible::installUpdateHandler(nullptr);

    // A conversion with the other two rows, the row that Enter converts now, its
    // conversion, the toggle down and up, the count.
    ASSERT_EQ(handed.size(), 6) << handed.join(" | ").toStdString();
    EXPECT_EQ(handed[0].count('\n'), 3);
    EXPECT_EQ(handed[1], form.SLabel->caption());
    EXPECT_TRUE(handed[2].startsWith(form.RLabel->text() + "\n"));
    for (const QString& text : handed)
        std::printf("announced: L\"%s\"\n", asWineTracesIt(text).c_str());
    std::fflush(stdout);
}
