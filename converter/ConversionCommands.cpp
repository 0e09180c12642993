// The three convert commands: read a row, move the date by the offsets, fill the
// other two rows and the result line, then make the row active again.

#include "Unit1.h"

#include "WeekdayNames.h"

#include "calendar/CalendarBridge.h"
#include "datetime/DateTime.h"

using namespace datetime;

namespace {
// Calendar name; moved date as year/month/day; weekday. Second line: days from today.
constexpr const char* kResultLineFormat = "%s : %d/%d/%d %s\r\nاختلاف با امروز %d روز";

struct Offsets {
    int32_t years, months, days;
};

int32_t fieldValue(const forms::Edit* field) {
    return StrToIntDef(field->text().toStdString(), 0);
}

// Reads a row; false when its year, month or day is 0. The year and the day keep
// the low 16 bits of what was typed, so -1 reads as 65535, which no calendar accepts.
bool readRow(const forms::Edit* yearField, const forms::ComboBox* monthList,
             const forms::Edit* dayField, uint16_t& year, uint16_t& month, uint16_t& day) {
    year = uint16_t(fieldValue(yearField));
    month = uint16_t(monthList->itemIndex() + 1);
    day = uint16_t(fieldValue(dayField));
    return year != 0 && month != 0 && day != 0;
}

void writeRow(forms::Edit* yearField, forms::ComboBox* monthList, forms::Edit* dayField,
              uint16_t year, uint16_t month, uint16_t day) {
    yearField->setText(QString::number(year));
    monthList->setItemIndex(month - 1);
    dayField->setText(QString::number(day));
}

Offsets readOffsets(const forms::Edit* years, const forms::Edit* months, const forms::Edit* days) {
    return {fieldValue(years), fieldValue(months), fieldValue(days)};
}

// Year first, then month, then day: 31 Jan + 1 year + 1 month is 29 Feb of a leap year.
// A date whose year no longer fits 16 bits, or whose distance from today no longer
// fits 32 bits, ends the command like any other invalid date.
TDateTime moveDate(TDateTime date, const Offsets& offsets, int32_t& distance) {
    date = IncYear(date, offsets.years);
    date = IncMonth(date, offsets.months);
    date = IncDay(date, offsets.days);
    const TDateTime today = Today();
    const double fromToday = date - today;
    if (date > kLastDecodableSerial || fromToday < -2147483647.0 || fromToday > 2147483647.0)
        throw EConvertError();
    distance = DaysBetween(today, date);
    return date;
}

QString resultLine(const QString& calendarName, uint16_t year, uint16_t month, uint16_t day,
                   int weekday, int32_t distance) {
    const std::string name = calendarName.toStdString();
    return QString::fromStdString(Format(
        kResultLineFormat,
        {name, year, month, day, converter::weekdayName(weekday), distance}));
}

// The Shamsi and Ghamari commands, once their row is a Gregorian date: the year and
// month offsets are emptied (they serve the Miladi command only), the date moves by the
// day offset, and the Miladi row shows it. Leaves the moved Gregorian date in
// year, month, day.
TDateTime moveHijriDate(TForm1& form, uint16_t& year, uint16_t& month, uint16_t& day,
                        int32_t& distance) {
    form.AYE->setText(QString());
    form.AME->setText(QString());
    const Offsets offsets = readOffsets(form.AYE, form.AME, form.ADE);
    TDateTime date = EncodeDate(year, month, day);
    date = moveDate(date, offsets, distance);
    DecodeDate(date, year, month, day);
    writeRow(form.MYE, form.MME, form.MDE, year, month, day);
    return date;
}
} // namespace

void TForm1::MBtnClick(QObject*) {
    uint16_t year, month, day;
    if (!readRow(MYE, MME, MDE, year, month, day))
        return;
    const Offsets offsets = readOffsets(AYE, AME, ADE);
    TDateTime date = EncodeDate(year, month, day);
    int32_t distance;
    date = moveDate(date, offsets, distance);
    DecodeDate(date, year, month, day);
    RLabel->setCaption(resultLine(MLabel->caption(), year, month, day, DayOfWeek(date), distance));
    calendar::MiladiToShamsi(year, month, day, year, month, day);
    writeRow(SYE, SME, SDE, year, month, day);
    calendar::DateToGhamari(date, year, month, day);
    writeRow(GYE, GME, GDE, year, month, day);
    MDEEnter(this);
}

void TForm1::SBtnClick(QObject*) {
    uint16_t year, month, day;
    if (!readRow(SYE, SME, SDE, year, month, day))
        return;
    if (!calendar::ShamsiToMiladi(year, month, day, year, month, day))
        return;
    int32_t distance;
    const TDateTime date = moveHijriDate(*this, year, month, day, distance);
    calendar::MiladiToGhamari(year, month, day, year, month, day);
    writeRow(GYE, GME, GDE, year, month, day);
    DecodeDate(date, year, month, day);
    calendar::MiladiToShamsi(year, month, day, year, month, day);
    RLabel->setCaption(resultLine(SLabel->caption(), year, month, day, DayOfWeek(date), distance));
    SDEEnter(this);
}

void TForm1::GBtnClick(QObject*) {
    uint16_t year, month, day;
    if (!readRow(GYE, GME, GDE, year, month, day))
        return;
    if (!calendar::GhamariToMiladi(year, month, day, year, month, day))
        return;
    int32_t distance;
    const TDateTime date = moveHijriDate(*this, year, month, day, distance);
    calendar::MiladiToShamsi(year, month, day, year, month, day);
    writeRow(SYE, SME, SDE, year, month, day);
    calendar::DateToGhamari(date, year, month, day);
    RLabel->setCaption(resultLine(GLabel->caption(), year, month, day, DayOfWeek(date), distance));
    GDEEnter(this);
}
