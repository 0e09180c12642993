// The three convert commands: read a row, move the date by the offsets, fill the
// other two rows and the result line, then make the row active again.

#include "Unit1.h"

#include "CalendarDate.h"
#include "CalendarRow.h"
#include "WeekdayNames.h"

#include "datetime/DateTime.h"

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

// Year first, then month, then day: 31 Jan + 1 year + 1 month is 29 Feb of a leap year.
// A date whose year no longer fits 16 bits, or whose distance from today no longer
// fits 32 bits, ends the command like any other invalid date.
TDateTime moveDate(TDateTime date, const Offsets& offsets, int32_t& distance) {
    date = datetime::IncYear(date, offsets.years);
    date = datetime::IncMonth(date, offsets.months);
    date = datetime::IncDay(date, offsets.days);
    const TDateTime today = datetime::Today();
    const double fromToday = date - today;
    if (date > datetime::kLastDecodableSerial || fromToday < -2147483647.0 ||
        fromToday > 2147483647.0)
        throw datetime::EConvertError();
    distance = datetime::DaysBetween(today, date);
    return date;
}

template <Calendar C>
QString resultLine(const forms::Label* rowLabel, Date<C> moved, TDateTime date, int32_t distance) {
    const std::string name = rowLabel->caption().toStdString();
    return QString::fromStdString(datetime::Format(
        kResultLineFormat, {name, moved.year, moved.month, moved.day,
                            weekdayName(datetime::DayOfWeek(date)), distance}));
}

// The Shamsi and Ghamari commands, once their row is a Gregorian date: the year and
// month offsets are emptied (they serve the Miladi command only), the date moves by the
// day offset, and the Miladi row shows it. Returns the moved date.
TDateTime moveByDayOffset(TForm1& form, MiladiDate entered, int32_t& distance) {
    form.AYE->writeText(QString());
    form.AME->writeText(QString());
    const Offsets offsets = readOffsets(form);
    const TDateTime date = moveDate(serialOf(entered), offsets, distance);
    writeRow(form.row(Calendar::Miladi), miladiOf(date));
    return date;
}
} // namespace

void TForm1::MBtnClick(QObject*) {
    const std::optional<MiladiDate> entered = readRow<Calendar::Miladi>(row(Calendar::Miladi));
    if (!entered)
        return;
    const Offsets offsets = readOffsets(*this);
    int32_t distance;
    const TDateTime date = moveDate(serialOf(*entered), offsets, distance);
    const MiladiDate moved = miladiOf(date);
    RLabel->setCaption(resultLine(MLabel, moved, date, distance));
    writeRow(row(Calendar::Shamsi), toShamsi(moved));
    writeRow(row(Calendar::Ghamari), ghamariOf(date));
    MDEEnter(this);
}

void TForm1::SBtnClick(QObject*) {
    const std::optional<ShamsiDate> entered = readRow<Calendar::Shamsi>(row(Calendar::Shamsi));
    if (!entered)
        return;
    const std::optional<MiladiDate> miladi = toMiladi(*entered);
    if (!miladi)
        return;
    int32_t distance;
    const TDateTime date = moveByDayOffset(*this, *miladi, distance);
    writeRow(row(Calendar::Ghamari), toGhamari(miladiOf(date)));
    const ShamsiDate moved = toShamsi(miladiOf(date));
    RLabel->setCaption(resultLine(SLabel, moved, date, distance));
    SDEEnter(this);
}

void TForm1::GBtnClick(QObject*) {
    const std::optional<GhamariDate> entered = readRow<Calendar::Ghamari>(row(Calendar::Ghamari));
    if (!entered)
        return;
    const std::optional<MiladiDate> miladi = toMiladi(*entered);
    if (!miladi)
        return;
    int32_t distance;
    const TDateTime date = moveByDayOffset(*this, *miladi, distance);
    writeRow(row(Calendar::Shamsi), toShamsi(miladiOf(date)));
    const GhamariDate moved = ghamariOf(date);
    RLabel->setCaption(resultLine(GLabel, moved, date, distance));
    GDEEnter(this);
}
