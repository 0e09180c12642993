// What a screen reader learns of the days-between window: a dialog named by its title,
// calendar lists that say their names and calendars, and the day count announced, with its
// unit, once typing pauses.

#include "daysbetween/Unit2.h"
#include "forms/platform/ToolkitVersion.h"

#include "support/KeyScript.h"
#include "support/QtPrinters.h"
#include "support/RecordedAccessibilityEvents.h"

#include <QAccessible>
#include <QApplication>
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
        forms::toolkit::activate(dialog);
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

// Every digit on the way gives a count; only the count of the last change is said, once
// typing pauses, with its unit; the label shows each count at once.
TEST_F(ShownDialog, SaysTheCountOnceTypingPauses) {
    keyscript::type("1{Tab}1{Tab}2024{Tab}1{Tab}3{Tab}2");
    EXPECT_EQ(dialog.RL->caption(), "738461"); // 1 March 2 to 1 January 2024
    EXPECT_TRUE(countHeard().waiting());
    keyscript::type("024");
    EXPECT_EQ(dialog.RL->caption(), "60");
    EXPECT_EQ(said(), QStringList());
    countHeard().endWait();
    EXPECT_EQ(said(), QStringList({"60 روز"}));
    EXPECT_EQ(dialog.focusWidget(), dialog.y2e);
}

// A change that leaves a date incomplete ends the wait: the count shown is no longer the
// dates' own.
TEST_F(ShownDialog, AnIncompleteDateSaysNoCount) {
    keyscript::type("1{Tab}1{Tab}2024{Tab}1{Tab}3{Tab}2024{Back}{Back}{Back}{Back}");
    EXPECT_EQ(dialog.RL->caption(), "738461"); // the year 2 was the last complete date
    EXPECT_FALSE(countHeard().waiting());
    countHeard().endWait();
    EXPECT_EQ(said(), QStringList());
}

// The toolkit's own timer ends the wait; a busy machine may take far longer than a second.
TEST_F(ShownDialog, TheWaitEndsByItself) {
    keyscript::type("1{Tab}1{Tab}2024{Tab}1{Tab}3{Tab}2024");
    EXPECT_TRUE(QTest::qWaitFor([this] { return !said().isEmpty(); }, 60000));
    EXPECT_EQ(said(), QStringList({"60 روز"}));
}

// Opened again with both dates complete, the window says their count once more.
TEST_F(ShownDialog, OpeningTheWindowAgainSaysTheCount) {
    keyscript::type("1{Tab}1{Tab}2024{Tab}1{Tab}3{Tab}2024");
    countHeard().endWait();
    dialog.hide();
    dialog.show();
    EXPECT_TRUE(countHeard().waiting());
    countHeard().endWait();
    EXPECT_EQ(said(), QStringList({"60 روز", "60 روز"}));
}

TEST(DaysBetweenScreenReader, AWindowOpenedWithAnIncompleteDateSaysNoCount) {
    TDaysBetweenF dialog;
    dialog.show();
    EXPECT_FALSE(dialog.RL->findChild<forms::accessibility::PausedAnnouncement*>()->waiting());
}
