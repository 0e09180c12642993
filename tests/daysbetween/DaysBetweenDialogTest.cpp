/*
 * Drives the days-between dialog and reads back its two weekday captions and the day count. The
 * captions are state that lasts: an incomplete date leaves its weekday and the count as they were,
 * an entry that is no date clears its weekday but leaves the count, and two usable dates replace
 * all three. Expected texts can therefore depend on what was entered before. Some tests write the
 * fields quietly and call the change handler once; others send key events, so that the dialog
 * recomputes after each key.
 */
#include "daysbetween/Unit2.h"

#include "support/LargerStates.h"
#include "support/QtPrinters.h"

#include <QSignalBlocker>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {
// Positions in both calendar lists, so the values must follow the order of the entries there.
constexpr int kShamsi = 0, kGhamari = 1, kMiladi = 2;
// Stands until a first count is worked out; a later entry that is no date does not bring it back.
const char* const kNoCount = "--------";

struct Date { const char* day; const char* month; const char* year; int calendar; };

// gtest builds a new fixture, and with it a new dialog, for each test, so captions carry over
// between runs within a test but not between tests.
class DaysBetweenDialog : public ::testing::Test {
protected:
    // Writes both dates without notifying, then runs the handler once, as one change would.
    void runWith(const Date& first, const Date& second) {
        setSilently(dialog->d1e, first.day);
        setSilently(dialog->m1e, first.month);
        setSilently(dialog->y1e, first.year);
        dialog->dt1cb->setCurrentIndex(first.calendar);
        setSilently(dialog->d2e, second.day);
        setSilently(dialog->m2e, second.month);
        setSilently(dialog->y2e, second.year);
        dialog->dt2cb->setCurrentIndex(second.calendar);
        // The handler reads both dates whichever field changed, so one call is enough.
        dialog->d1eChange(nullptr);
    }
    static void setSilently(forms::Edit* field, const char* text) {
        // Holds back the field's signals until this function returns. Otherwise a half-written
        // date could run the handler and leave behind a weekday or count that the test then reads.
        const QSignalBlocker quiet(field);
        field->setText(QString::fromUtf8(text));
    }
    // The bar shows which of the two captions is empty.
    QString weekdays() const { return dialog->T1L->caption() + "|" + dialog->T2L->caption(); }

    std::unique_ptr<TDaysBetweenF> dialog = std::make_unique<TDaysBetweenF>();
};
} // namespace

TEST_F(DaysBetweenDialog, StartsHiddenAndEmpty) {
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "روزهاي بين دو تاريخ");
    for (const forms::Edit* field : {dialog->d1e, dialog->m1e, dialog->y1e, dialog->d2e, dialog->m2e, dialog->y2e})
        EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(dialog->dt1cb->currentText(), "ميلادي");
    EXPECT_EQ(dialog->dt2cb->currentText(), "ميلادي");
    EXPECT_EQ(dialog->dt1cb->itemText(0), "شمسي");
    EXPECT_EQ(dialog->dt1cb->itemText(1), "قمري");
    EXPECT_EQ(weekdays(), "|");
    EXPECT_EQ(dialog->RL->caption(), kNoCount);
    EXPECT_EQ(dialog->Label8->caption(), "تعداد روزهاي مابين دو تاريخ :");
    EXPECT_EQ(dialog->layoutDirection(), Qt::RightToLeft);
}

// Each row is one run on the fields shown, starting from what the row before left.
TEST_F(DaysBetweenDialog, RunsInSequence) {
    struct Row { const char* what; Date first, second; const char* weekdays; const char* count; };
    // Some expected texts are leftovers. 1899-12-30 has serial 0 and is not counted: its weekday
    // appears, but the count stays at the 0 of the row before, not 35144. A letter reads as 0 and
    // is treated like a missing entry, so the Sunday of the row before stays.
    const Row rows[] = {
        {"second date empty", {"1", "1", "2000", kMiladi}, {"", "", "", kMiladi},
         "شنبه|", kNoCount},
        {"both Miladi", {"1", "1", "2000", kMiladi}, {"1", "1", "2001", kMiladi},
         "شنبه|دو شنبه", "366"},
        {"an incomplete date keeps the captions", {"1", "1", "2000", kMiladi}, {"1", "1", "", kMiladi},
         "شنبه|دو شنبه", "366"},
        {"an invalid date empties its weekday only", {"1", "1", "2000", kMiladi}, {"31", "2", "2001", kMiladi},
         "شنبه|", "366"},
        {"the same day", {"1", "1", "2000", kMiladi}, {"1", "1", "2000", kMiladi},
         "شنبه|شنبه", "0"},
        {"Shamsi against Miladi", {"1", "1", "1375", kShamsi}, {"1", "1", "2000", kMiladi},
         "چهار شنبه|شنبه", "1382"},
        {"the same day in two calendars", {"1", "1", "1375", kShamsi}, {"20", "3", "1996", kMiladi},
         "چهار شنبه|چهار شنبه", "0"},
        {"1899-12-30 is no date", {"1", "1", "1375", kShamsi}, {"30", "12", "1899", kMiladi},
         "چهار شنبه|شنبه", "0"},
        {"Shamsi against Ghamari", {"1", "1", "1375", kShamsi}, {"1", "1", "1430", kGhamari},
         "چهار شنبه|يک شنبه", "4666"},
        {"Ghamari by day count", {"28", "12", "2008", kMiladi}, {"1", "1", "1430", kGhamari},
         "يک شنبه|يک شنبه", "0"},
        {"letters count as 0", {"1", "1", "2000", kMiladi}, {"x", "1", "2001", kMiladi},
         "شنبه|يک شنبه", "0"},
        {"a negative entry is no date", {"1", "1", "2000", kMiladi}, {"1", "-1", "2001", kMiladi},
         "شنبه|", "0"},
        {"Ghamari from 9666 on is no date", {"1", "1", "2000", kMiladi}, {"30", "12", "9666", kGhamari},
         "شنبه|", "0"},
        {"Shamsi year -1 is no date", {"1", "1", "2000", kMiladi}, {"1", "1", "-1", kShamsi},
         "شنبه|", "0"},
        {"Sunday, 2 January 2000", {"2", "1", "2000", kMiladi}, {"1", "1", "2000", kMiladi},
         "يک شنبه|شنبه", "1"},
        {"Monday, 3 January 2000", {"3", "1", "2000", kMiladi}, {"1", "1", "2000", kMiladi},
         "دو شنبه|شنبه", "2"},
        {"Tuesday, 4 January 2000", {"4", "1", "2000", kMiladi}, {"1", "1", "2000", kMiladi},
         "سه شنبه|شنبه", "3"},
        {"Wednesday, 5 January 2000", {"5", "1", "2000", kMiladi}, {"1", "1", "2000", kMiladi},
         "چهار شنبه|شنبه", "4"},
        {"Thursday, 6 January 2000", {"6", "1", "2000", kMiladi}, {"1", "1", "2000", kMiladi},
         "پنج شنبه|شنبه", "5"},
        {"Friday, 7 January 2000", {"7", "1", "2000", kMiladi}, {"1", "1", "2000", kMiladi},
         "جمعه|شنبه", "6"},
    };
    // One dialog serves all the rows, so moving or removing a row can change what the later ones
    // must expect.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        runWith(r.first, r.second);
        EXPECT_EQ(weekdays(), QString::fromUtf8(r.weekdays));
        EXPECT_EQ(dialog->RL->caption(), r.count);
    }
}

TEST_F(DaysBetweenDialog, SwappingTheDatesKeepsTheCount) {
    // 1 Farvardin 1375 is serial 35144 and 1 Muharram 1430 is 39810, which are 4666 days apart in
    // either order.
    runWith({"1", "1", "1375", kShamsi}, {"1", "1", "1430", kGhamari});
    EXPECT_EQ(dialog->RL->caption(), "4666");
    runWith({"1", "1", "1430", kGhamari}, {"1", "1", "1375", kShamsi});
    EXPECT_EQ(dialog->RL->caption(), "4666");
    EXPECT_EQ(weekdays(), "يک شنبه|چهار شنبه");
}

TEST_F(DaysBetweenDialog, PickingACalendarReinterpretsTheNumbers) {
    runWith({"28", "12", "2008", kMiladi}, {"1", "1", "1430", kGhamari});
    // The 0 also tells which conversion is in use: the calendar core puts 1 Muharram 1430 one or
    // two days later than the day count does.
    EXPECT_EQ(dialog->RL->caption(), "0");
    // The user picks Miladi for the second date: 1 January 1430.
    dialog->dt2cb->setFocus();
    // Down moves one entry on, from kGhamari to kMiladi, and reaches the handler the way a user's
    // choice does.
    QTest::keyClick(dialog->dt2cb, Qt::Key_Down);
    EXPECT_EQ(dialog->dt2cb->currentIndex(), kMiladi);
    EXPECT_EQ(dialog->RL->caption(), "211472"); // 1430-01-01 to 2008-12-28
}

TEST_F(DaysBetweenDialog, DeletingAYearCharacterByCharacter) {
    runWith({"1", "1", "2000", kMiladi}, {"1", "1", "2001", kMiladi});
    dialog->y2e->setFocus();
    // Puts the cursor behind the last digit with nothing selected, so that each Backspace removes
    // a single digit.
    dialog->y2e->end(false);
    // A short year is taken as it stands, with no century added: 0002-01-01 is day number 366 and
    // 2000-01-01 is 730120, which are 729754 days apart.
    const char* const counts[] = {"657436", "723180", "729754"}; // years 200, 20, 2
    for (const char* count : counts) {
        QTest::keyClick(dialog->y2e, Qt::Key_Backspace);
        EXPECT_EQ(dialog->RL->caption(), count) << dialog->y2e->text().toStdString();
    }
    // Removing the last digit makes the date incomplete, so the weekday and count of year 2 stay.
    QTest::keyClick(dialog->y2e, Qt::Key_Backspace);
    EXPECT_TRUE(dialog->y2e->text().isEmpty());
    EXPECT_EQ(dialog->T2L->caption(), "سه شنبه");
    EXPECT_EQ(dialog->RL->caption(), "729754");
}

TEST_F(DaysBetweenDialog, TypingRecomputesOnEveryKey) {
    dialog->d1e->setFocus();
    // keyClicks delivers to the widget it is given, so the focus need not follow from field to
    // field.
    QTest::keyClicks(dialog->d1e, "1");
    QTest::keyClicks(dialog->m1e, "1");
    QTest::keyClicks(dialog->y1e, "2000");
    QTest::keyClicks(dialog->d2e, "11");
    QTest::keyClicks(dialog->m2e, "10");
    QTest::keyClicks(dialog->y2e, "13755"); // the fifth digit is refused
    EXPECT_EQ(dialog->y2e->text(), "1375");
    // Both lists still stand at Miladi, so 1375 is a Gregorian year here: 11 October 1375 is a
    // Wednesday, 227993 days before 2000-01-01.
    EXPECT_EQ(weekdays(), "شنبه|چهار شنبه");
    EXPECT_EQ(dialog->RL->caption(), "227993");
}

TEST_F(DaysBetweenDialog, DialogFrameIsNeverMaximised) {
    dialog->show();
    expectNeverMaximisedOrFullScreen(*dialog);
}
