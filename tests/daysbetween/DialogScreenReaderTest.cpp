// What a screen reader learns of the days-between window: a dialog named by its title,
// calendar lists that say their names and calendars, and the weekdays and the day count
// announced, with its unit, once typing pauses.

#include "daysbetween/Unit2.h"
#include "forms/accessible/TestHooks.h"

#include "support/ActiveWindow.h"
#include "support/KeyScript.h"
#include "support/QtPrinters.h"
#include "support/RecordedAccessibilityEvents.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

namespace {
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}
} // namespace

TEST(DaysBetweenScreenReader, IsADialogWhoseListsSayTheirNamesAndCalendars) {
    TDaysBetweenF dialog;
    EXPECT_EQ(accessible(&dialog)->role(), QAccessible::Dialog);
    EXPECT_EQ(accessible(&dialog)->text(QAccessible::Name), "روزهاي بين دو تاريخ");
    EXPECT_EQ(accessible(dialog.dt1cb)->text(QAccessible::Name), "تقويم تاريخ اول");
    EXPECT_EQ(accessible(dialog.dt2cb)->text(QAccessible::Name), "تقويم تاريخ دوم");
    EXPECT_EQ(accessible(dialog.dt1cb)->text(QAccessible::Value), "ميلادي");
}

namespace {
// The dialog shown and active, with the focus in the first date's day field.
class ShownDialog : public ::testing::Test {
protected:
    void SetUp() override {
        dialog.show();
        support::activate(dialog);
        QTest::mouseClick(dialog.d1e, Qt::LeftButton);
    }
    forms::accessibility::PausedAnnouncement& countHeard() {
        return *dialog.RL->findChild<forms::accessibility::PausedAnnouncement*>();
    }
    QStringList said() {
        QApplication::processEvents();
        return recorded.announcements();
    }

    TDaysBetweenF dialog;
    RecordedAccessibilityEvents recorded;
};
} // namespace

// Every digit on the way gives a count; only the last change's weekdays and count are said,
// in the window's order, once typing pauses, the count with its unit; the label shows each
// count at once.
TEST_F(ShownDialog, SaysTheCountOnceTypingPauses) {
    keyscript::type("1{Tab}1{Tab}2024{Tab}1{Tab}3{Tab}2");
    EXPECT_EQ(dialog.RL->caption(), "738461"); // 1 March 2 to 1 January 2024
    EXPECT_TRUE(forms::accessibility::waiting(countHeard()));
    keyscript::type("024");
    EXPECT_EQ(dialog.RL->caption(), "60");
    EXPECT_EQ(said(), QStringList());
    forms::accessibility::endWait(countHeard());
    EXPECT_EQ(said(), QStringList({"دو شنبه، جمعه، 60 روز"}));
    EXPECT_EQ(dialog.focusWidget(), dialog.y2e);
}

// A date that loses its weekday (incomplete, or no valid date) is said so, by its row's name
// and the sign of no value, and no count with it: the count shown is no longer the dates'
// own. Neither date having a weekday, nothing is said.
TEST_F(ShownDialog, ADateThatLostItsWeekdayIsSaidSo) {
    struct Step {
        const char* keys;
        const char* heard; // nullptr: nothing
    };
    const Step steps[] = {
        {"1{Tab}1{Tab}2024", "دو شنبه، تاريخ دوم --------"},
        {"{Tab}1{Tab}3{Tab}2024", "دو شنبه، جمعه، 60 روز"},
        {"{Back}{Back}{Back}{Back}", "دو شنبه، تاريخ دوم --------"}, // incomplete
        {"2001{Backtab}{C-A}13", "دو شنبه، تاريخ دوم --------"},      // month 13
        {"{Backtab}{Backtab}{Backtab}{C-A}{Back}", "تاريخ اول --------، تاريخ دوم --------"},
        {"{Tab}{C-A}1", nullptr}, // month 1 of the first date: still no date at all
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.keys);
        keyscript::type(step.keys);
        forms::accessibility::endWait(countHeard());
        EXPECT_EQ(said(), step.heard ? QStringList({step.heard}) : QStringList());
        recorded.events.clear();
    }
}

// The toolkit's own timer ends the wait; a busy machine may take far longer than a second.
TEST_F(ShownDialog, TheWaitEndsByItself) {
    keyscript::type("1{Tab}1{Tab}2024{Tab}1{Tab}3{Tab}2024");
    EXPECT_TRUE(QTest::qWaitFor([this] { return !said().isEmpty(); }, 60000));
    EXPECT_EQ(said(), QStringList({"دو شنبه، جمعه، 60 روز"}));
}

// Opened again with both dates complete, the window says their count once more.
TEST_F(ShownDialog, OpeningTheWindowAgainSaysTheCount) {
    keyscript::type("1{Tab}1{Tab}2024{Tab}1{Tab}3{Tab}2024");
    forms::accessibility::endWait(countHeard());
    dialog.hide();
    dialog.show();
    EXPECT_TRUE(forms::accessibility::waiting(countHeard()));
    forms::accessibility::endWait(countHeard());
    EXPECT_EQ(said(), QStringList({"دو شنبه، جمعه، 60 روز", "دو شنبه، جمعه، 60 روز"}));
}

TEST(DaysBetweenScreenReader, AWindowOpenedWithAnIncompleteDateSaysNoCount) {
    TDaysBetweenF dialog;
    dialog.show();
    EXPECT_FALSE(forms::accessibility::waiting(
        *dialog.RL->findChild<forms::accessibility::PausedAnnouncement*>()));
}

// The main window's key copies the count whole from any field, and says what it copied.
TEST_F(ShownDialog, AKeyCopiesTheCount) {
    EXPECT_EQ(accessible(dialog.RL)->text(QAccessible::Description), "Ctrl+Shift+C");
    keyscript::type("1{Tab}1{Tab}2024{Tab}1{Tab}3{Tab}2024");
    forms::accessibility::endWait(countHeard());
    said();
    recorded.events.clear();
    QGuiApplication::clipboard()->clear();
    keyscript::type("{C-S-C}");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "60");
    EXPECT_EQ(said(), QStringList({"60"}));
    EXPECT_EQ(dialog.y2e->text(), "2024");
}
