/*
 * Converts between calendar dates and serials by way of a day number in which 0001-01-01 is day 1.
 * Encoding checks the fields, lets dayNumberOf count the days and subtracts
 * kDayNumberOfSerialZero; decoding gets the day number from DayNumberOf and has civilOf undo the
 * count. Both directions count in years that start in March, grouped into 400-year eras of equal
 * length. Nothing is stored between calls.
 */
#include "datetime/GregorianDate.h"

namespace datetime {

namespace {
// Days from 0000-03-01 to 0001-01-01: a year counted from March puts the leap day last,
// so the days before a month follow from the month alone.
constexpr uint32_t kMarchShift = 306;
constexpr uint32_t kDaysIn400Years = 146097;

// Day number (0001-01-01 is day 1) of a real date of years 1..65535.
constexpr int32_t dayNumberOf(uint32_t year, uint32_t month, uint32_t day) {
    // January and February belong to the March year before; year 1 gives 0 at the lowest, so the
    // unsigned value cannot wrap.
    const uint32_t y = year - (month <= 2);                              // [0, 65535]
    const uint32_t era = y / 400;                                         // [0, 163]
    const uint32_t yearOfEra = y - era * 400;                             // [0, 399]
    // March to July have 153 days, a pattern that repeats: April gives (153 + 2) / 5 = 31 days
    // before it, May (306 + 2) / 5 = 61.
    const uint32_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1; // [0, 365]
    const uint32_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear; // [0, 146096]
    return int32_t(era * kDaysIn400Years + dayOfEra) - int32_t(kMarchShift) + 1;
}

struct Civil {
    uint32_t year, month, day;
};

// The date of a day number of 1 or more (years up to 65535 and beyond stay in range).
constexpr Civil civilOf(int32_t dayNumber) {
    const uint32_t n = uint32_t(dayNumber) - 1 + kMarchShift;             // days since 0000-03-01
    const uint32_t era = n / kDaysIn400Years;
    const uint32_t dayOfEra = n - era * kDaysIn400Years;                  // [0, 146096]
    // Takes out the leap days before dividing: day 1460 is a 29 February, and 1459 / 365 keeps it
    // in year 3 where 1460 / 365 would give 4.
    const uint32_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365; // [0, 399]
    const uint32_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100); // [0, 365]
    const uint32_t monthFromMarch = (5 * dayOfYear + 2) / 153;            // [0, 11]
    const uint32_t day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;  // [1, 31]
    const uint32_t month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9; // [1, 12]
    return {era * 400 + yearOfEra + (month <= 2), month, day};
}

// Ties the constants of TimeStamp.h to this arithmetic: changing one without the other stops the
// build.
static_assert(dayNumberOf(1, 1, 1) == 1);
static_assert(dayNumberOf(1899, 12, 30) == kDayNumberOfSerialZero);
static_assert(dayNumberOf(65535, 12, 31) == kLastDecodableSerial + kDayNumberOfSerialZero);
static_assert(civilOf(kLastDecodableSerial + kDayNumberOfSerialZero).year == 65535);
} // namespace

bool IsLeapYear(int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int64_t year, int64_t month) {
    static constexpr uint8_t kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kMonthDays[month - 1];
}

bool TryEncodeDate(int64_t year, int64_t month, int64_t day, TDateTime& date) {
    // The month is checked before DaysInMonth, which indexes its table with it. On failure `date`
    // keeps its old value.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month))
        return false;
    date = TDateTime(dayNumberOf(uint32_t(year), uint32_t(month), uint32_t(day)) -
                     kDayNumberOfSerialZero);
    return true;
}

TDateTime SerialOfDay(uint16_t year, uint16_t month, uint16_t day) {
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return 0;
    return TDateTime(dayNumberOf(year, month, day) - kDayNumberOfSerialZero);
}

TDateTime EncodeDate(int64_t year, int64_t month, int64_t day) {
    TDateTime date = 0;
    if (!TryEncodeDate(year, month, day, date))
        throw EConvertError();
    return date;
}

void DecodeDate(TDateTime date, uint16_t& year, uint16_t& month, uint16_t& day) {
    const int32_t dayNumber = DayNumberOf(date);
    // Huge values arrive saturated at the int32 limits and are turned away here, before civilOf
    // goes unsigned; NaN counts as serial 0.
    if (dayNumber <= 0 || dayNumber > kLastDecodableSerial + kDayNumberOfSerialZero) {
        year = month = day = 0;
        return;
    }
    const Civil civil = civilOf(dayNumber);
    year = uint16_t(civil.year);
    month = uint16_t(civil.month);
    day = uint16_t(civil.day);
}

int DayOfWeek(TDateTime date) {
    // Day 1 was a Monday: 1 % 7 + 1 = 2.
    return DayNumberOf(date) % 7 + 1;
}

} // namespace datetime
