// The convert commands: read a row, move the date by the offsets, fill every other row
// and the result line, then make the row active again. Every row is reached through the
// row table (CalendarRows.h).

#include "Unit1.h"

#include "CalendarDate.h"
#include "CalendarRow.h"
#include "CalendarRows.h"
#include "WeekdayNames.h"

#include "datetime/DateTime.h"

#include <limits>

using namespace converter;
using datetime::TDateTime;

namespace {
// Calendar name; moved date as year/month/day; weekday. Second line: days from today.
constexpr const char* kResultLineFormat = "%s : %d/%d/%d %s\r\nاختلاف با امروز %d روز";

struct Offsets {
    int32_t years, months, days;
};

Offsets readOffsets(const TForm1& form) {
    return {fieldValue(form.AYE), fieldValue(form.AME), fieldValue(form.ADE)};
}

// The entered date moved by the offsets, and how many days it lies from today.
struct MovedDate {
    TDateTime serial;
    int32_t daysFromToday;
};

// Year first, then month, then day: 31 Jan + 1 year + 1 month is 29 Feb of a leap year.
// A date whose year no longer fits 16 bits, or whose distance from today no longer
// fits 32 bits, ends the command like any other invalid date.
MovedDate moveDate(TDateTime date, const Offsets& offsets) {
    date = datetime::IncYear(date, offsets.years);
    date = datetime::IncMonth(date, offsets.months);
    date = datetime::IncDay(date, offsets.days);
    const TDateTime today = datetime::Today();
    const double fromToday = date - today;
    constexpr double kInt32Max = std::numeric_limits<int32_t>::max();
    if (date > datetime::kLastDecodableSerial || fromToday < -kInt32Max || fromToday > kInt32Max)
        throw datetime::EConvertError();
    return {date, datetime::DaysBetween(today, date)};
}

// The moved date as the row's own calendar gives it, its weekday and its distance.
QString resultLine(const forms::Label* rowLabel, RowDate shown, const MovedDate& moved) {
    const std::string name = rowLabel->caption().toStdString();
    return QString::fromStdString(datetime::Format(
        kResultLineFormat, {name, shown.year, shown.month, shown.day,
                            weekdayName(datetime::DayOfWeek(moved.serial)), moved.daysFromToday}));
}

// Every row but the converted one, in the table's order, each from the moved Gregorian
// date. A conversion that fails (a date past 9999-12-31 or before 0001-01-01) ends the
// command there, with the rows before it written.
void writeOtherRows(TForm1& form, Calendar converted, MiladiDate moved) {
    for (const CalendarRowDescription& r : kCalendarRows)
        if (r.calendar != converted)
            writeRow(form.row(r.calendar), r.fromMiladi(moved));
}

// The year and month offsets serve the Miladi command only: the Hijri commands empty them.
void emptyYearAndMonthOffsets(TForm1& form) {
    form.AYE->writeText(QString());
    form.AME->writeText(QString());
}

// The Hijri commands write the Miladi row first: it takes the moved date as it is, so it
// stands when a later row's conversion fails.
static_assert(kCalendarRows[0].calendar == Calendar::Miladi,
              "the Miladi row is written first by the Hijri commands");

// A Hijri row's command. Its result line comes last: it shows the moved date in the row's
// own calendar, converted like the other rows, so it is written once they all are.
void convertHijriRow(TForm1& form, Calendar hijri) {
    const CalendarRowDescription& own = describe(hijri);
    const std::optional<RowDate> entered = readRow(form.row(hijri));
    if (!entered)
        return;
    const std::optional<MiladiDate> miladi = own.toMiladi(*entered);
    if (!miladi)
        return; // no date of the row's calendar: nothing has changed
    emptyYearAndMonthOffsets(form);
    const MovedDate moved = moveDate(serialOf(*miladi), readOffsets(form));
    const MiladiDate shown = miladiOf(moved.serial);
    writeOtherRows(form, hijri, shown);
    form.RLabel->setCaption(resultLine(form.*own.label, own.fromMiladi(shown), moved));
    (form.*own.activate)(&form);
}
} // namespace

void TForm1::MBtnClick(QObject*) {
    const std::optional<RowDate> entered = readRow(row(Calendar::Miladi));
    if (!entered)
        return;
    const MovedDate moved = moveDate(serialOf({entered->year, entered->month, entered->day}),
                                     readOffsets(*this));
    const MiladiDate shown = miladiOf(moved.serial);
    // The result line first: it shows the moved Gregorian date as decoded, which needs no
    // conversion, so a date moved past 9999-12-31 is shown there before the other rows'
    // conversions fail on it with the date-encode error.
    RLabel->setCaption(resultLine(MLabel, {shown.year, shown.month, shown.day}, moved));
    writeOtherRows(*this, Calendar::Miladi, shown);
    // Last: the writes above activated each row they wrote.
    MDEEnter(this);
}

void TForm1::SBtnClick(QObject*) {
    convertHijriRow(*this, Calendar::Shamsi);
}

void TForm1::GBtnClick(QObject*) {
    convertHijriRow(*this, Calendar::Ghamari);
}
