#include "DateTime.h"

namespace datetime {

namespace {
constexpr uint16_t kMonthDays[2][12] = {
    {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
};

// Days of the proleptic Gregorian calendar before 1 January of `year`.
constexpr int64_t daysBeforeYear(int64_t year) {
    const int64_t e = year - 1;
    return e * 365 + e / 4 - e / 100 + e / 400;
}

constexpr int32_t kDaysIn400Years = 146097;
} // namespace

bool IsLeapYear(int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool TryEncodeDate(int64_t year, int64_t month, int64_t day, TDateTime& date) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    const auto& lengths = kMonthDays[IsLeapYear(year)];
    if (day > lengths[month - 1])
        return false;
    int64_t dayOfYear = day;
    for (int m = 0; m < month - 1; ++m)
        dayOfYear += lengths[m];
    date = TDateTime(daysBeforeYear(year) + dayOfYear - kDayNumberOfSerialZero);
    return true;
}

TDateTime EncodeDate(int64_t year, int64_t month, int64_t day) {
    TDateTime date = 0;
    if (!TryEncodeDate(year, month, day, date))
        throw EConvertError();
    return date;
}

void DecodeDate(TDateTime date, uint16_t& year, uint16_t& month, uint16_t& day) {
    const int32_t dayNumber = DayNumberOf(date);
    if (dayNumber <= 0 || dayNumber > kLastDecodableSerial + kDayNumberOfSerialZero) {
        year = month = day = 0;
        return;
    }
    // n: days since 0001-01-01, below 24 million here.
    int32_t n = dayNumber - 1;
    int32_t y = 1 + 400 * (n / kDaysIn400Years);
    n %= kDaysIn400Years;
    // Within 400 years the year is n / 365.25 or one less; correct the guess.
    int32_t guess = n / 365;
    while (daysBeforeYear(guess + 1) > n)
        --guess;
    y += guess;
    n -= int32_t(daysBeforeYear(guess + 1));
    const auto& lengths = kMonthDays[IsLeapYear(y)];
    int m = 0;
    while (n >= lengths[m])
        n -= lengths[m++];
    year = uint16_t(y);
    month = uint16_t(m + 1);
    day = uint16_t(n + 1);
}

int DayOfWeek(TDateTime date) {
    return DayNumberOf(date) % 7 + 1;
}

} // namespace datetime
