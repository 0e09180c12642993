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

// The Shamsi and Ghamari commands take the same steps; they differ in the calendar of the
// third row and in how the moved date is read back into the row's own calendar.
template <Calendar> struct HijriCommand;
template <> struct HijriCommand<Calendar::Shamsi> {
    static constexpr Calendar kThirdRow = Calendar::Ghamari;
    static GhamariDate thirdRowDate(TDateTime date) { return toGhamari(miladiOf(date)); }
    static ShamsiDate movedDate(TDateTime date) { return toShamsi(miladiOf(date)); }
};
template <> struct HijriCommand<Calendar::Ghamari> {
    static constexpr Calendar kThirdRow = Calendar::Shamsi;
    static ShamsiDate thirdRowDate(TDateTime date) { return toShamsi(miladiOf(date)); }
    static GhamariDate movedDate(TDateTime date) { return ghamariOf(date); }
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
    int32_t distance;
    const TDateTime date = moveByDayOffset(form, *miladi, distance);
    writeRow(form.row(Command::kThirdRow), Command::thirdRowDate(date));
    form.RLabel->setCaption(resultLine(form.row(C).label, Command::movedDate(date), date, distance));
    return true;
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
    if (convertHijriRow<Calendar::Shamsi>(*this))
        SDEEnter(this);
}

void TForm1::GBtnClick(QObject*) {
    if (convertHijriRow<Calendar::Ghamari>(*this))
        GDEEnter(this);
}
