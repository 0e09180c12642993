/*
 * Clicks and types at the main window and compares what the user then sees with literal texts. The
 * conversion cases start from the today command, enter one calendar row and the offsets, click
 * that row's convert button, and read back the rows, the offsets, the result line and the
 * active-row marker. Message boxes are recorded, so a case can also demand one error box or none.
 * The expected texts rest on a clock fixed at 25 March 2024, except in the test that starts past
 * the year 9999.
 */
#include "converter/Unit1.h"

#include "ShownMainWindow.h"
#include "support/FixedToday.h"
#include "support/LargerStates.h"
#include "support/QtPrinters.h"
#include "support/RecordingPlatform.h"

#include "forms/application/Application.h"
#include "resources/StringResources.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QTest>
#include <QToolTip>
#include <QHelpEvent>
#include <QWindow>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

using converter::Calendar;

namespace {
const QString kError = QStringLiteral("Invalid argument to date encode.");

// What a user sees of the window, enough to tell whether anything changed.
struct Snapshot {
    // The three rows and the offsets are held as joined texts, so a change to one field changes
    // the whole string.
    QString miladi, shamsi, ghamari, offsets, result;
    bool mBold, sBold, gBold;
    QString defaultButton;
    // Compares member by member, so a member added to the struct also joins the checks that a
    // command changed nothing.
    bool operator==(const Snapshot&) const = default;
};

// Reads the window back as short strings and enters rows and offsets for the tests below; the form
// and the recorded boxes come from the base class.
class MainWindow : public ShownMainWindow {
protected:
    // Joins year, month item and day with bars. A list with no month selected gives an empty
    // middle part, so a row before its calendar's era reads "0||0".
    QString rowText(Calendar calendar) const {
        const converter::RowControls r = form->row(calendar);
        return r.year->text() + "|" + r.month->currentText() + "|" + r.day->text();
    }
    QString miladi() const { return rowText(Calendar::Miladi); }
    QString shamsi() const { return rowText(Calendar::Shamsi); }
    QString ghamari() const { return rowText(Calendar::Ghamari); }
    // The order is years, months, days; three empty fields read "||".
    QString offsets() const { return form->AYE->text() + "|" + form->AME->text() + "|" + form->ADE->text(); }
    // Gives the letters of the bold labels, a slash, and the default button's name. Two bold
    // labels would both appear, as in "MS/SBtn", so an expected "S/SBtn" also proves that the
    // other labels are plain.
    QString activeRow() const {
        QString bold = QString(form->MLabel->isBold() ? "M" : "") + (form->SLabel->isBold() ? "S" : "") +
                       (form->GLabel->isBold() ? "G" : "");
        const forms::Button* d = form->defaultButton();
        return bold + "/" + (d ? d->objectName() : QString("none"));
    }
    Snapshot snapshot() const {
        const forms::Button* d = form->defaultButton();
        return {miladi(), shamsi(), ghamari(), offsets(), form->RLabel->caption(),
                form->MLabel->isBold(), form->SLabel->isBold(), form->GLabel->isBold(),
                d ? d->objectName() : QString()};
    }
    // Sets a row as the user leaves it: the month picked, the texts written.
    void setRow(Calendar calendar, const char* y, int monthIndex, const char* d) {
        // The month index counts from 0, and -1 leaves no month selected. Writing a text from code
        // moves the active-row marker just as typing does, while selecting a month from code does
        // not.
        const converter::RowControls r = form->row(calendar);
        r.year->setText(QString::fromUtf8(y));
        r.month->setCurrentIndex(monthIndex);
        r.day->setText(QString::fromUtf8(d));
    }
    // Starts from today (the today button), then enters a row and the offsets.
    template <typename Entry> void startFromTodayAndEnter(const Entry& e) {
        // Today resets the rows, the offsets and the result line, so no case depends on the one
        // before it. Commands that fail early are then expected to leave these texts of today
        // standing.
        form->TBtn->press();
        // An error box recorded in an earlier case would otherwise be counted in this one.
        boxes.shown.clear();
        setRow(e.from, e.year, e.monthIndex, e.day);
        // The offsets come after the row because a changed year or month offset moves the marker
        // to the Miladi row. A Shamsi entry with a year offset therefore stands at "M/MBtn" until
        // its command succeeds.
        setOffsets(e.years, e.months, e.days);
    }
    // The offsets are passed as texts, not numbers, so that a case can enter "0x1F", "abc" or a
    // blank before or after a digit.
    void setOffsets(const char* years, const char* months, const char* days) {
        form->AYE->setText(QString::fromUtf8(years));
        form->AME->setText(QString::fromUtf8(months));
        form->ADE->setText(QString::fromUtf8(days));
    }
    void pressEnter() { QTest::keyClick(form->focusWidget(), Qt::Key_Return); }
};

// The line break belongs to the constant, so it can be appended straight to a first line. The %d
// is filled by a text replacement, not by printf.
const char* const kDistanceLine = "\r\nاختلاف با امروز %d روز";

// For example, name, "2024/3/25", weekday and 0 give "name : 2024/3/25 weekday", a line break, and
// the distance line with 0 days.
QString resultLine(const char* name, const char* date, const char* weekday, int distance) {
    return QString::fromUtf8(name) + " : " + date + " " + QString::fromUtf8(weekday) +
           QString::fromUtf8(kDistanceLine).replace("%d", QString::number(distance));
}

// The first line of a result line, and the distance of its second.
QString resultLine(const char* head, int distance) {
    return QString::fromUtf8(head) + QString::fromUtf8(kDistanceLine).replace("%d", QString::number(distance));
}

// A date typed into a row, with the offsets, before its convert button is clicked.
struct Entry {
    Calendar from;
    const char* year;
    // Counts from 0: 2 is March or the third Hijri month, and -1 is no month.
    int monthIndex;
    const char* day;
    const char* years, *months, *days;
};

// What the window shows afterwards; each row as year|month item|day.
struct Shown {
    // The texts must match the bar-joined form that the fixture builds, including the month's
    // number in front of its name, as in "3 March".
    const char* miladi, *shamsi, *ghamari, *offsets;
    const char* resultHead;
    // Days without a sign: 20 March and 30 March both stand 5 days from 25 March.
    int distance;
    const char* activeRow;
};

// The expected texts of a row that a command left untouched, all naming 25 March 2024.
const char* const kTodayMiladi = "2024|3 March|25";
const char* const kTodayShamsi = "1403|1 فروردين|6";
const char* const kTodayGhamari = "1445|9 رمضان|15";
// The first line only; the cases that expect it pair it with a distance of 0.
const char* const kTodayResult = "ميلادى : 2024/3/25 دو شنبه";
} // namespace

TEST_F(MainWindow, StartsWithTodayInEveryRow) {
    EXPECT_EQ(forms::application::title(), "Solvara");
    EXPECT_EQ(form->windowTitle(), "Solvara");
    EXPECT_EQ(miladi(), "2024|3 March|25");
    EXPECT_EQ(shamsi(), "1403|1 فروردين|6");
    EXPECT_EQ(ghamari(), "1445|9 رمضان|15");
    EXPECT_EQ(offsets(), "||");
    EXPECT_EQ(form->RLabel->caption(), resultLine("ميلادى", "2024/3/25", "دو شنبه", 0));
    // After the today command the Miladi label is bold, but no button is the default, so Enter has
    // nothing to press.
    EXPECT_EQ(activeRow(), "M/none");
    EXPECT_EQ(form->focusWidget(), form->MDE);
    EXPECT_TRUE(boxes.shown.empty());

    // Enter presses nothing: a changed year that no notification saw stays unconverted.
    {
        // Without the blocker the change of text would make MBtn the default button, and Enter
        // would then convert 2023.
        const QSignalBlocker quiet(form->MYE);
        form->MYE->setText("2023");
    }
    const Snapshot before = snapshot();
    pressEnter();
    EXPECT_EQ(snapshot(), before);
}

TEST_F(MainWindow, StoredLayout) {
    // The first field is repeated at the end, so the last pair checks that Tab goes from the today
    // button back to the Miladi day.
    const QWidget* expectedTabOrder[] = {form->MDE, form->MME, form->MYE, form->MBtn, form->SDE,
                                         form->SME, form->SYE, form->SBtn, form->GDE, form->GME,
                                         form->GYE, form->GBtn, form->ADE, form->AME, form->AYE,
                                         form->CBtn, form->TBtn, form->MDE};
    // The focus chain also runs through widgets that Tab does not stop at, such as labels, so
    // these are stepped over. The do loop moves on at least once; otherwise a field would be
    // returned as its own successor.
    const auto nextTabStop = [](const QWidget* w) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    for (size_t i = 0; i + 1 < std::size(expectedTabOrder); ++i)
        EXPECT_EQ(nextTabStop(expectedTabOrder[i]), expectedTabOrder[i + 1]) << i;
    EXPECT_EQ(form->MDE->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(form->MME->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(form->MYE->layoutDirection(), Qt::LeftToRight);
    for (const QWidget* w : {(QWidget*)form->SDE, (QWidget*)form->SME, (QWidget*)form->GYE,
                             (QWidget*)form->ADE, (QWidget*)form->AYE, (QWidget*)form->RLabel})
        EXPECT_EQ(w->layoutDirection(), Qt::RightToLeft) << w->objectName().toStdString();
    EXPECT_EQ(form->SME->itemText(11), "12 اسفند");
    EXPECT_EQ(form->GME->itemText(3), "4 ربيع الثاني");
    EXPECT_EQ(form->MME->count(), 12);
    EXPECT_EQ(form->Label4->caption(), "توجه : نتيجه بطور تقريبى محاسبه مى شود لذا براى امورى که احتياج به محاسبه دقيق تاريخ دارد از اين برنامه استفاده نشود.");
    EXPECT_FALSE(form->SpeedButton1->down());
    // With no focus policy the button stays out of the tab order above, and a click on it does not
    // take the focus from a field.
    EXPECT_EQ(form->SpeedButton1->focusPolicy(), Qt::NoFocus);
    // Every focusable control has a name a screen reader can say.
    for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A button is announced by its own text, so it needs one; a field or a list has no such
        // text and needs an accessible name.
        const auto* button = qobject_cast<QAbstractButton*>(w);
        if (w->focusPolicy() & Qt::TabFocus) {
            EXPECT_FALSE(button ? button->text().isEmpty() : w->accessibleName().isEmpty())
                << w->objectName().toStdString();
        }
    }
}

TEST_F(MainWindow, OffsetHints) {
    EXPECT_EQ(forms::application::hintHidePause(), 15000);
    // The unit word runs straight into the letters after %s in the format. The note about the
    // Miladi conversion follows as a third line for years and months but not for days, since the
    // day offset acts in the Shamsi conversion too.
    EXPECT_EQ(form->AYE->toolTip(), "تعداد سال هايى که پس از تبديل، \r\nبه نتيجه افزوده يا از آن کم مى شود\r\n* فقط در تبديل ميلادى قابل استفاده است");
    EXPECT_EQ(form->AME->toolTip(), "تعداد ماه هايى که پس از تبديل، \r\nبه نتيجه افزوده يا از آن کم مى شود\r\n* فقط در تبديل ميلادى قابل استفاده است");
    EXPECT_EQ(form->ADE->toolTip(), "تعداد روزهايى که پس از تبديل، \r\nبه نتيجه افزوده يا از آن کم مى شود");
    // Shown right-to-left, line by line, when the pointer rests on the field.
    QHelpEvent rest(QEvent::ToolTip, QPoint(5, 5), form->AYE->mapToGlobal(QPoint(5, 5)));
    // Sending the help event directly shows the hint at once, without waiting for the pointer to
    // rest.
    QApplication::sendEvent(form->AYE, &rest);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().startsWith("<p dir=\"rtl\""));
    // Two breaks make three lines: the two of the format and the note.
    EXPECT_EQ(QToolTip::text().count("<br>"), 2);
    // Hides the hint so that it does not stay on the screen after the check.
    QToolTip::hideText();
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (w != form->AYE && w != form->AME && w != form->ADE) {
            EXPECT_TRUE(w->toolTip().isEmpty()) << w->objectName().toStdString();
        }
    }
}

TEST_F(MainWindow, ConversionsFillTheOtherRows) {
    struct Case { const char* what; Entry entry; Shown shown; };
    // The year offset is applied before the month offset: 2023/1/31 becomes 2024/1/31, then 31
    // February is cut to 2024/2/29. The other order would give 2023/2/28 and then 2024/2/28. A
    // leading blank is accepted, so " 5" adds 5 days to 20 March, while "5 " and "abc" count as 0.
    // 0x1F is 31 days, from 20 March to 20 April.
    const Case cases[] = {
        {"Miladi, no offsets", {Calendar::Miladi, "2024", 2, "20", "", "", ""},
         {"2024|3 March|20", "1403|1 فروردين|1", "1445|9 رمضان|10", "||",
          "ميلادى : 2024/3/20 چهار شنبه", 5, "M/MBtn"}},
        {"Miladi, five days ahead", {Calendar::Miladi, "2024", 2, "30", "", "", ""},
         {"2024|3 March|30", "1403|1 فروردين|11", "1445|9 رمضان|20", "||",
          "ميلادى : 2024/3/30 شنبه", 5, "M/MBtn"}},
        {"Miladi, year then month offset", {Calendar::Miladi, "2023", 0, "31", "1", "1", ""},
         {"2023|1 January|31", "1402|12 اسفند|10", "1445|8 شعبان|19", "1|1|",
          "ميلادى : 2024/2/29 پنج شنبه", 25, "M/MBtn"}},
        {"Miladi, negative day offset", {Calendar::Miladi, "2024", 2, "1", "", "", "-1"},
         {"2024|3 March|1", "1402|12 اسفند|10", "1445|8 شعبان|19", "||-1",
          "ميلادى : 2024/2/29 پنج شنبه", 25, "M/MBtn"}},
        {"Miladi, hexadecimal day offset", {Calendar::Miladi, "2024", 2, "20", "", "", "0x1F"},
         {"2024|3 March|20", "1403|2 ارديبهشت|1", "1445|10 شوال|11", "||0x1F",
          "ميلادى : 2024/4/20 شنبه", 26, "M/MBtn"}},
        {"offset text with a trailing blank reads as 0", {Calendar::Miladi, "2024", 2, "20", "5 ", "abc", " 5"},
         {"2024|3 March|20", kTodayShamsi, kTodayGhamari, "5 |abc| 5", kTodayResult, 0, "M/MBtn"}},
        {"Shamsi, with every offset", {Calendar::Shamsi, "1403", 0, "1", "5", "2", "10"},
         {"2024|3 March|30", "1403|1 فروردين|1", "1445|9 رمضان|20", "||10",
          "شمسى : 1403/1/11 شنبه", 5, "S/SBtn"}},
        {"Shamsi, Esfand 30 of a leap year", {Calendar::Shamsi, "1403", 11, "30", "", "", ""},
         {"2025|3 March|20", "1403|12 اسفند|30", "1446|9 رمضان|20", "||",
          "شمسى : 1403/12/30 پنج شنبه", 360, "S/SBtn"}},
        {"Ghamari", {Calendar::Ghamari, "1445", 8, "1", "", "", ""},
         {"2024|3 March|11", "1402|12 اسفند|21", "1445|9 رمضان|1", "||",
          "قمرى : 1445/9/1 دو شنبه", 14, "G/GBtn"}},
        {"Shamsi 9378/10/10 is 9999-12-31", {Calendar::Shamsi, "9378", 9, "10", "", "", ""},
         {"9999|12 December|31", "9378|10 دى|10", "9666|4 ربيع الثاني|2", "||",
          "شمسى : 9378/10/10 جمعه", 2913089, "S/SBtn"}},
        {"Miladi before both Hijri eras", {Calendar::Miladi, "100", 0, "1", "", "", ""},
         {"100|1 January|1", "0||0", "0||0", "||", "ميلادى : 100/1/1 جمعه", 702810, "M/MBtn"}},
        {"Shamsi era", {Calendar::Shamsi, "1", 0, "1", "", "", ""},
         {"622|3 March|21", "1|1 فروردين|1", "0||0", "||", "شمسى : 1/1/1 پنج شنبه", 512075, "S/SBtn"}},
        {"Ghamari era", {Calendar::Ghamari, "1", 0, "1", "", "", ""},
         {"622|7 July|19", "1|4 تير|28", "1|1 محرم|1", "||", "قمرى : 1/1/1 جمعه", 511955, "G/GBtn"}},
        {"Shamsi moved before the Ghamari era", {Calendar::Shamsi, "1403", 0, "1", "", "", "-600000"},
         {"381|6 June|22", "1403|1 فروردين|1", "0||0", "||-600000",
          "شمسى : 0/0/0 دو شنبه", 600005, "S/SBtn"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startFromTodayAndEnter(c.entry);
        QTest::mouseClick(form->row(c.entry.from).button, Qt::LeftButton);
        EXPECT_EQ(miladi(), c.shown.miladi);
        EXPECT_EQ(shamsi(), c.shown.shamsi);
        EXPECT_EQ(ghamari(), c.shown.ghamari);
        EXPECT_EQ(offsets(), c.shown.offsets);
        EXPECT_EQ(form->RLabel->caption(), resultLine(c.shown.resultHead, c.shown.distance));
        // A Shamsi or Ghamari conversion also writes the Miladi row, whose change would move the
        // marker, so this checks that the marker ends on the converted row.
        EXPECT_EQ(activeRow(), c.shown.activeRow);
        EXPECT_TRUE(boxes.shown.empty());
    }
}

TEST_F(MainWindow, RejectedDatesChangeNothing) {
    struct Case { const char* what; Entry entry; };
    // These dates are refused silently: 1402 has no Esfand 30, Mehr has 30 days, and the last
    // month of 1446 has 29. A Miladi day past the end of its month, such as 29 February 2023,
    // shows the error box instead and is tested with the errors.
    const Case cases[] = {
        {"Shamsi, Esfand 30 of a common year", {Calendar::Shamsi, "1402", 11, "30", "5", "2", ""}},
        {"Shamsi, Mehr 31", {Calendar::Shamsi, "1403", 6, "31", "", "", ""}},
        {"Ghamari, 30 Dhu al-Hijja of a common year", {Calendar::Ghamari, "1446", 11, "30", "", "", ""}},
        {"Miladi with no month", {Calendar::Miladi, "2024", -1, "20", "", "", ""}},
        {"Miladi day that is not a number", {Calendar::Miladi, "2024", 2, "x", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startFromTodayAndEnter(c.entry);
        // Taken after the entry, so the comparison covers the typed texts too. The first case has
        // year and month offsets, which a successful Shamsi conversion would have emptied.
        const Snapshot before = snapshot();
        QTest::mouseClick(form->row(c.entry.from).button, Qt::LeftButton);
        EXPECT_EQ(snapshot(), before);
        EXPECT_TRUE(boxes.shown.empty());
    }
}

// The error box, with what the command wrote before the failing step still standing.
TEST_F(MainWindow, ErrorsShowTheBoxAndKeepEarlierWrites) {
    struct Case { const char* what; Entry entry; Shown shown; };
    // The expected texts show how far each command got. A Miladi command writes the result line
    // before it converts to Shamsi, so 10000/1/1 appears there while the Hijri rows stay at today.
    // A Shamsi command empties the year and month offsets first, then converts, then writes the
    // Miladi row. 9378/10/11 fails before that write, whereas 9378/10/10 plus a day fails after it
    // and leaves 10000 in the row.
    const Case cases[] = {
        {"Miladi 29 February of a common year", {Calendar::Miladi, "2023", 1, "29", "", "", ""},
         {"2023|2 February|29", kTodayShamsi, kTodayGhamari, "||", kTodayResult, 0, "M/MBtn"}},
        {"Miladi year -1 reads as 65535", {Calendar::Miladi, "-1", 0, "1", "", "", ""},
         {"-1|1 January|1", kTodayShamsi, kTodayGhamari, "||", kTodayResult, 0, "M/MBtn"}},
        {"Miladi 0001-01-01 minus a month", {Calendar::Miladi, "1", 0, "1", "", "-1", ""},
         {"1|1 January|1", kTodayShamsi, kTodayGhamari, "|-1|", kTodayResult, 0, "M/MBtn"}},
        {"a year offset of 65536 never wraps", {Calendar::Miladi, "2024", 2, "20", "65536", "", ""},
         {"2024|3 March|20", kTodayShamsi, kTodayGhamari, "65536||", kTodayResult, 0, "M/MBtn"}},
        {"a moved year beyond 16 bits", {Calendar::Miladi, "2024", 2, "20", "", "", "2147483647"},
         {"2024|3 March|20", kTodayShamsi, kTodayGhamari, "||2147483647", kTodayResult, 0, "M/MBtn"}},
        {"a distance beyond 32 bits", {Calendar::Miladi, "2024", 2, "20", "", "", "-2147483648"},
         {"2024|3 March|20", kTodayShamsi, kTodayGhamari, "||-2147483648", kTodayResult, 0, "M/MBtn"}},
        {"Miladi past 9999-12-31: the result line is written", {Calendar::Miladi, "9999", 11, "31", "", "", "1"},
         {"9999|12 December|31", kTodayShamsi, kTodayGhamari, "||1",
          "ميلادى : 10000/1/1 شنبه", 2913090, "M/MBtn"}},
        {"Miladi moved two days before 0001-01-01: no weekday", {Calendar::Miladi, "1", 0, "1", "", "", "-2"},
         {"1|1 January|1", kTodayShamsi, kTodayGhamari, "||-2", "ميلادى : 0/0/0 ", 738971, "M/MBtn"}},
        {"Shamsi after 9999-12-31: the offsets are emptied", {Calendar::Shamsi, "9378", 9, "11", "1", "", ""},
         {kTodayMiladi, "9378|10 دى|11", kTodayGhamari, "||", kTodayResult, 0, "M/MBtn"}},
        {"Shamsi moved past 9999-12-31: the Miladi row is written", {Calendar::Shamsi, "9378", 9, "10", "", "", "1"},
         {"10000|1 January|1", "9378|10 دى|10", kTodayGhamari, "||1", kTodayResult, 0, "M/MBtn"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The extreme entries reach different limits. "-1" kept in 16 bits is 65535. A day offset
        // of -2147483648 from 20 March lies 2147483653 days before today, more than 32 bits hold.
        // 0001-01-01 is 738969 days before today, so two days earlier gives the expected 738971.
        startFromTodayAndEnter(c.entry);
        QTest::mouseClick(form->row(c.entry.from).button, Qt::LeftButton);
        // Must be an ASSERT, because the lines below index the first box. A failure here ends the
        // test and skips the remaining cases.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, forms::MessageBoxRequest::Kind::Error);
        EXPECT_EQ(boxes.shown[0].caption, "Solvara");
        EXPECT_EQ(boxes.shown[0].text, kError);
        EXPECT_EQ(miladi(), c.shown.miladi);
        EXPECT_EQ(shamsi(), c.shown.shamsi);
        EXPECT_EQ(ghamari(), c.shown.ghamari);
        EXPECT_EQ(offsets(), c.shown.offsets);
        // Where the command failed before writing a result, this is still today's line with a
        // distance of 0.
        EXPECT_EQ(form->RLabel->caption(), resultLine(c.shown.resultHead, c.shown.distance));
        EXPECT_EQ(activeRow(), c.shown.activeRow);
    }
}

TEST_F(MainWindow, ErrorLeavesEarlierWritesStanding) {
    // 9999-12-31 plus a day: the result line is written, then the Shamsi conversion fails.
    setRow(Calendar::Miladi, "9999", 11, "31");
    // One day past the last date that the Shamsi conversion accepts.
    setOffsets("", "", "1");
    const QString shamsiBefore = shamsi();
    QTest::mouseClick(form->MBtn, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(form->RLabel->caption().contains("10000/1/1"));
    EXPECT_EQ(shamsi(), shamsiBefore);
    // The program goes on: the next command works.
    form->ADE->setText("");
    // With the offset gone, 9999-12-31 itself converts, and its Shamsi date is 9378/10/10.
    QTest::mouseClick(form->MBtn, Qt::LeftButton);
    EXPECT_EQ(shamsi(), "9378|10 دى|10");
}

// Started with the clock past 9999: the today command writes the clock's date into the
// Miladi row, and the conversion then fails as for any Miladi date past 9999 typed by hand.
TEST(MainWindowWithTheClockPast9999, TodayWritesTheDateThenTheConversionFails) {
    // The clock and the box recorder must stand before the form, which runs the today command
    // while it starts and raises the error then.
    FixedToday today{january1st10000};
    RecordedMessageBoxes boxes;
    TForm1 form;
    form.show();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, kError);
    const converter::RowControls miladi = form.row(Calendar::Miladi);
    EXPECT_EQ(miladi.year->text() + "|" + miladi.month->currentText() + "|" + miladi.day->text(),
              "10000|1 January|1");
    // The failure comes before a Hijri row or the result line is written, so they keep the empty
    // texts they started with.
    for (const forms::Edit* untouched : {form.SYE, form.SDE, form.GYE, form.GDE})
        EXPECT_EQ(untouched->text(), "") << untouched->objectName().toStdString();
    EXPECT_EQ(form.RLabel->caption(), "");
}

TEST_F(MainWindow, RepeatingACommandGivesTheSameResult) {
    // The typed Shamsi row and the day offset survive the conversion, so Enter starts again from
    // 1403/1/1 and not from the moved date. Both runs give 1403/1/11; a command that wrote the
    // moved date back into its own row would drift by 10 days each time.
    setRow(Calendar::Shamsi, "1403", 0, "1");
    setOffsets("5", "2", "10");
    QTest::mouseClick(form->SBtn, Qt::LeftButton);
    const Snapshot first = snapshot();
    pressEnter();
    EXPECT_EQ(snapshot(), first);
}

TEST_F(MainWindow, ActiveRowFollowsEdits) {
    struct Step { const char* what; QWidget* field; QString keys; const char* activeRow; };
    // The steps run in order on one window, and each expects the marker left by those before it.
    // The day offset keeps "S/SBtn" from the Shamsi step, because days apply to that conversion
    // too, while years and months belong to the Miladi one.
    const Step steps[] = {
        {"deleting a digit of the Miladi day", form->MDE, "\b", "M/MBtn"},
        {"deleting a digit of the Shamsi year", form->SYE, "\b", "S/SBtn"},
        {"typing into the day offset changes nothing", form->ADE, "3", "S/SBtn"},
        {"typing into the year offset", form->AYE, "1", "M/MBtn"},
        {"typing into the Ghamari day", form->GDE, "\b", "G/GBtn"},
        {"typing into the month offset", form->AME, "2", "M/MBtn"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.field->setFocus();
        // The table writes Backspace as "\b"; it is sent as a real key press here, while other
        // texts are typed character by character.
        if (s.keys == "\b")
            QTest::keyClick(s.field, Qt::Key_Backspace);
        else
            QTest::keyClicks(s.field, s.keys);
        EXPECT_EQ(activeRow(), s.activeRow);
    }
    // Picking a month in a list activates its row; selecting from code does not.
    form->GME->setFocus();
    // The step before left the marker on the Miladi row, so "G/GBtn" shows that the Down key moved
    // it.
    QTest::keyClick(form->GME, Qt::Key_Down);
    EXPECT_EQ(activeRow(), "G/GBtn");
    form->SME->setCurrentIndex(3);
    EXPECT_EQ(activeRow(), "G/GBtn");
}

TEST_F(MainWindow, LengthLimitBindsTypingOnly) {
    // Makes the Shamsi row active first, so that a marker moved by the refused key would show as
    // "M/MBtn".
    form->SDEEnter(nullptr);
    form->MDE->setFocus();
    // Puts the cursor at the end without selecting; a digit typed over a selection would replace
    // it and so fit within the limit.
    form->MDE->end(false);
    QTest::keyClicks(form->MDE, "7"); // "25" is full
    EXPECT_EQ(form->MDE->text(), "25");
    EXPECT_EQ(activeRow(), "S/SBtn"); // a refused key moves no marker
    // The Miladi command may write a five-digit year; the user cannot add to it.
    setRow(Calendar::Shamsi, "9378", 9, "10");
    setOffsets("", "", "1");
    // 9378/10/10 plus a day is 10000/1/1: the command writes that Miladi row before it fails,
    // which leaves five digits in a field that takes four from the keyboard.
    QTest::mouseClick(form->SBtn, Qt::LeftButton);
    EXPECT_EQ(form->MYE->text(), "10000");
    form->MYE->setFocus();
    form->MYE->end(false);
    QTest::keyClicks(form->MYE, "1");
    EXPECT_EQ(form->MYE->text(), "10000");
    QTest::keyClick(form->MYE, Qt::Key_Backspace);
    EXPECT_EQ(form->MYE->text(), "1000");
    // Deleting is allowed above the limit, but at four digits the field is full again, so the 2 is
    // refused.
    QTest::keyClicks(form->MYE, "2");
    EXPECT_EQ(form->MYE->text(), "1000");
}

TEST_F(MainWindow, EnterPressesTheFocusedButtonElseTheDefault) {
    setRow(Calendar::Shamsi, "1403", 0, "1"); // Shamsi row active
    form->SDE->setFocus();
    pressEnter();
    // The focus is on a field here, so Enter goes to the default button, SBtn.
    EXPECT_TRUE(form->RLabel->caption().startsWith("شمسى"));
    // With the focus on the today button, Enter presses it whatever the default is.
    form->TBtn->setFocus();
    // The default is still SBtn; had Enter gone there, the marker would read "S/SBtn" and not
    // "M/none".
    pressEnter();
    EXPECT_EQ(miladi(), "2024|3 March|25");
    EXPECT_EQ(activeRow(), "M/none");
    // Escape presses nothing and closes nothing; modifiers with Enter press nothing.
    form->GDEEnter(nullptr);
    form->MYE->setFocus();
    const Snapshot before = snapshot();
    QTest::keyClick(form->MYE, Qt::Key_Escape);
    QTest::keyClick(form->MYE, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(form->isVisible());
}

// A field or list of the window (or the result line), what it shows before a command and
// what it must show after it.
struct FieldChange {
    // The object name of the control, by which it is looked up in the form.
    const char* field;
    QString before, after;
};

// Every text the window shows in a field, a list or the result line, by control name.
std::map<QString, QString> shownTexts(const TForm1& form) {
    // Keyed by name, so comparing two maps checks which controls exist as well as their texts.
    std::map<QString, QString> texts;
    for (const forms::Edit* field : form.findChildren<forms::Edit*>())
        texts[field->objectName()] = field->text();
    for (const forms::ComboBox* list : form.findChildren<forms::ComboBox*>())
        texts[list->objectName()] = list->currentText();
    texts[form.RLabel->objectName()] = form.RLabel->caption();
    return texts;
}

// Sets every control of the table to its text before, runs the command, and compares each
// control with its text after. The table must name every field and list of the window.
template <size_t N>
void expectEveryFieldAfter(TForm1& form, const FieldChange (&table)[N], QWidget* commandButton) {
    std::map<QString, QString> before, after;
    for (const FieldChange& c : table) {
        before[c.field] = c.before;
        after[c.field] = c.after;
        QWidget* control = form.findChild<QWidget*>(c.field);
        // An ASSERT in this helper returns to the calling test, which then goes on to its own
        // checks.
        ASSERT_NE(control, nullptr) << c.field;
        // A name that is neither a field nor a list is taken to be the result line.
        if (auto* field = qobject_cast<forms::Edit*>(control))
            field->setText(c.before);
        else if (auto* list = qobject_cast<forms::ComboBox*>(control))
            list->setCurrentIndex(list->findText(c.before));
        else
            form.RLabel->setCaption(c.before);
    }
    // Also catches a month text that its list does not hold: findText gives -1, the list then
    // shows nothing, and the text differs from the table. A control missing from the table makes
    // the maps differ as well.
    ASSERT_EQ(shownTexts(form), before) << "the table names every field and list, as they are";
    QTest::mouseClick(commandButton, Qt::LeftButton);
    const std::map<QString, QString> shown = shownTexts(form);
    for (const FieldChange& c : table) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(shown.at(c.field), c.after);
    }
}

// A text that no command writes, so finding it afterwards proves that the result line was left
// alone.
const QString kEarlierResult = QStringLiteral("an earlier result");

// The clear command empties the offsets and touches no calendar row and no result line.
TEST_F(MainWindow, ClearEmptiesTheOffsetsAlone) {
    const FieldChange table[] = {
        {"MYE", "1999", "1999"}, {"MME", "5 May", "5 May"}, {"MDE", "5", "5"},
        {"SYE", "1403", "1403"}, {"SME", QString::fromUtf8(kTodayShamsi).section('|', 1, 1),
                                  QString::fromUtf8(kTodayShamsi).section('|', 1, 1)},
        {"SDE", "6", "6"},
        {"GYE", "1300", "1300"}, {"GME", QString::fromUtf8(kTodayGhamari).section('|', 1, 1),
                                  QString::fromUtf8(kTodayGhamari).section('|', 1, 1)},
        {"GDE", "3", "3"},
        {"AYE", "1", ""}, {"AME", "2", ""}, {"ADE", "3", ""},
        {"RLabel", kEarlierResult, kEarlierResult},
    };
    form->GDEEnter(nullptr);
    expectEveryFieldAfter(*form, table, form->CBtn);
    EXPECT_EQ(activeRow(), "M/MBtn");
    // Also with every offset already empty.
    form->GDEEnter(nullptr);
    // The offsets are empty already, so the marker has to go from the Ghamari row to the Miladi
    // row without any change in their texts to move it.
    QTest::mouseClick(form->CBtn, Qt::LeftButton);
    EXPECT_EQ(activeRow(), "M/MBtn");
}

// The today command after every row and offset was edited: today in every row, the offsets
// empty, today's result line, the Miladi label bold and no default button.
TEST_F(MainWindow, TodayRestoresEveryRow) {
    // Takes the part between the bars, so "1402|12 اسفند|10" gives "12 اسفند", spelled as the list
    // holds it.
    const auto month = [](const char* row) { return QString::fromUtf8(row).section('|', 1, 1); };
    const FieldChange table[] = {
        {"MYE", "1999", "2024"}, {"MME", "5 May", "3 March"}, {"MDE", "5", "25"},
        {"SYE", "1300", "1403"}, {"SME", month("1402|12 اسفند|10"), month(kTodayShamsi)},
        {"SDE", "3", "6"},
        {"GYE", "1300", "1445"}, {"GME", month("1445|8 شعبان|19"), month(kTodayGhamari)},
        {"GDE", "3", "15"},
        {"AYE", "1", ""}, {"AME", "2", ""}, {"ADE", "3", ""},
        {"RLabel", kEarlierResult, resultLine("ميلادى", "2024/3/25", "دو شنبه", 0)},
    };
    form->SDEEnter(nullptr);
    expectEveryFieldAfter(*form, table, form->TBtn);
    // Writing the rows from code makes a button the default, so the command has to take the
    // default away after its last write.
    EXPECT_EQ(activeRow(), "M/none");
}

TEST_F(MainWindow, AboutBoxOnF1AndTheHelpButton) {
    const QString about = "Solvara\r\nBy the Solvara developers\r\nhttps://solvara.example\r\n";
    const auto expectOneAboutBox = [&] {
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, forms::MessageBoxRequest::Kind::Information);
        EXPECT_EQ(boxes.shown[0].caption, "Information");
        EXPECT_EQ(boxes.shown[0].text, about);
        // Emptied so that the next call again expects exactly one box.
        boxes.shown.clear();
    };
    for (Qt::KeyboardModifiers held : {Qt::KeyboardModifiers(Qt::NoModifier),
                                       Qt::KeyboardModifiers(Qt::ShiftModifier),
                                       Qt::KeyboardModifiers(Qt::ControlModifier),
                                       Qt::KeyboardModifiers(Qt::AltModifier)}) {
        form->GYE->setFocus();
        QTest::keyClick(form->GYE, Qt::Key_F1, held);
        expectOneAboutBox();
    }
    // A neighbouring function key shows that the box answers to F1 and not to function keys in
    // general.
    QTest::keyClick(form->GYE, Qt::Key_F2);
    EXPECT_TRUE(boxes.shown.empty());

    // The question-mark button's command; Windows keeps its low four bits for itself.
    for (uint32_t code : {forms::kContextHelpCommand, forms::kContextHelpCommand | 0x2}) {
        forms::SysCommandMessage help{code};
        form->WMSysCommand(help);
        // The flag tells the caller that the command has been dealt with; the other system command
        // below must come back without it.
        EXPECT_TRUE(help.handled);
        expectOneAboutBox();
    }
    forms::SysCommandMessage move{0xF010};
    form->WMSysCommand(move);
    EXPECT_FALSE(move.handled);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(MainWindow, StayOnTopToggles) {
    // Taken before the first click, to show at the end that switching on and off neither moved nor
    // resized the window.
    const QRect geometry = form->geometry();
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    EXPECT_TRUE(form->SpeedButton1->down());
    EXPECT_TRUE(form->staysOnTop());
    // Looks at the native window's flags as well, since the form's own state could change without
    // reaching the window.
    EXPECT_TRUE(form->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    EXPECT_FALSE(form->SpeedButton1->down());
    EXPECT_FALSE(form->staysOnTop());
    EXPECT_EQ(form->geometry(), geometry);
    // Changing the flags of a shown widget can hide it in Qt, so the window must still be visible
    // after both changes.
    EXPECT_TRUE(form->isVisible());
}

// Where the display system keeps programs out of the topmost band (Wayland), the toggle is
// off and its hint says why; a click does nothing.
TEST(MainWindowWithoutTopmostBand, StayOnTopIsOffAndSaysWhy) {
    FixedToday today{march25th2024};
    // Set up before the form, so that the form finds the Wayland behaviour when it is built.
    RecordingPlatform platform{forms::platforms::wayland()};
    TForm1 form;
    form.show();
    EXPECT_FALSE(form.SpeedButton1->isEnabled());
    EXPECT_EQ(form.SpeedButton1->toolTip(), QString::fromUtf8(resources::SStayOnTopUnavailable));
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    EXPECT_FALSE(form.SpeedButton1->down());
    EXPECT_FALSE(form.staysOnTop());
    // No request to restack a window may reach the platform, neither at the start nor from the
    // click.
    EXPECT_TRUE(platform.restacks.empty());
}

TEST_F(MainWindow, BoldLabelGrowsToTheLeft) {
    const int right = form->SLabel->geometry().right();
    const int width = form->SLabel->width();
    // Makes the Shamsi label bold; its wider text must extend to the left while the right edge
    // stays in place.
    form->SDEEnter(nullptr);
    EXPECT_EQ(form->SLabel->geometry().right(), right);
    EXPECT_GT(form->SLabel->width(), width);
}

TEST_F(MainWindow, DialogFrameIsNeverMaximised) {
    expectNeverMaximisedOrFullScreen(*form);
}
