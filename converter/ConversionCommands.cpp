// The three convert commands: read a row, move the date by the offsets, fill the
// other two rows and the result line, then make the row active again.

#include "Unit1.h"

#include "CalendarDate.h"
#include "CalendarRow.h"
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

template <Calendar C>
QString resultLine(const forms::Label* rowLabel, Date<C> shown, const MovedDate& moved) {
    const std::string name = rowLabel->caption().toStdString();
    return QString::fromStdString(datetime::Format(
        kResultLineFormat, {name, shown.year, shown.month, shown.day,
                            weekdayName(datetime::DayOfWeek(moved.serial)), moved.daysFromToday}));
}

// The year and month offsets serve the Miladi command only: the Hijri commands empty them.
void emptyYearAndMonthOffsets(TForm1& form) {
    form.AYE->writeText(QString());
    form.AME->writeText(QString());
}

// The Shamsi and Ghamari commands take the same steps; they differ in the other Hijri row
// and in how the moved date is read back into the row's own calendar.
template <Calendar> struct HijriCommand;
template <> struct HijriCommand<Calendar::Shamsi> {
    static constexpr Calendar kOtherHijriRow = Calendar::Ghamari;
    static GhamariDate otherHijriDate(TDateTime serial) { return toGhamari(miladiOf(serial)); }
    static ShamsiDate ownCalendarDate(TDateTime serial) { return toShamsi(miladiOf(serial)); }
};
template <> struct HijriCommand<Calendar::Ghamari> {
    static constexpr Calendar kOtherHijriRow = Calendar::Shamsi;
    static ShamsiDate otherHijriDate(TDateTime serial) { return toShamsi(miladiOf(serial)); }
    static GhamariDate ownCalendarDate(TDateTime serial) { return ghamariOf(serial); }
};

// False when the row holds no date of its calendar: then nothing has changed.
template <Calendar C> bool convertHijriRow(TForm1& form) {
    using Command = HijriCommand<C>;
    const std::optional<Date<C>> entered = readRow<C>(form.row(C));
    if (!entered)
        return false;
    const std::optional<MiladiDate> miladi = toMiladi(*entered);
    if (!miladi)
        return false;
    emptyYearAndMonthOffsets(form);
    const MovedDate moved = moveDate(serialOf(*miladi), readOffsets(form));
    writeRow(form.row(Calendar::Miladi), miladiOf(moved.serial));
    writeRow(form.row(Command::kOtherHijriRow), Command::otherHijriDate(moved.serial));
    form.RLabel->setCaption(
        resultLine(form.row(C).label, Command::ownCalendarDate(moved.serial), moved));
    return true;
}
} // namespace

void TForm1::MBtnClick(QObject*) {
    const std::optional<MiladiDate> entered = readRow<Calendar::Miladi>(row(Calendar::Miladi));
    if (!entered)
        return;
    const MovedDate moved = moveDate(serialOf(*entered), readOffsets(*this));
    const MiladiDate shown = miladiOf(moved.serial);
    RLabel->setCaption(resultLine(MLabel, shown, moved));
    writeRow(row(Calendar::Shamsi), toShamsi(shown));
    writeRow(row(Calendar::Ghamari), ghamariOf(moved.serial));
    MDEEnter(this);
}

void TForm1::SBtnClick(QObject*) {
    if (convertHijriRow<Calendar::Shamsi>(*this))
        SDEEnter(this);
}

void TForm1::GBtnClick(QObject*) {
    if (convertHijriRow<Calendar::Ghamari>(*this))
        GDEEnter(this);
}
