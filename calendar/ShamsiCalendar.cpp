#include "ShamsiCalendar.h"

#include <array>

namespace calendar {

const uint16_t ShamsiMonthDays[2][12] = {
    {31, 31, 31, 31, 31, 31, 30, 30, 30, 30, 30, 29},
    {31, 31, 31, 31, 31, 31, 30, 30, 30, 30, 30, 30},
};

namespace {
constexpr int kCycleYears = 33;
constexpr int32_t kCycleDays = 33 * 365 + 8; // 12053
// Day number of 1/1/1 (Gregorian 0622-03-21).
constexpr int32_t kEpochDayNumber = 226895;
constexpr int32_t kEpochSerial = kEpochDayNumber - datetime::kDayNumberOfSerialZero; // -466699
// Remainders of year mod 33 that mark a leap year.
constexpr std::array<int, 8> kLeapPositions = {1, 5, 9, 13, 17, 22, 26, 30};

// Bit k set: remainder k is a leap position.
constexpr uint64_t kLeapMask = [] {
    uint64_t mask = 0;
    for (int p : kLeapPositions)
        mask |= uint64_t(1) << p;
    return mask;
}();

// The leap positions are spread evenly over the cycle, so the days before the
// (k + 1)th year since 1/1/1 have a closed form: 365k + floor((8k + 29) / 33) leap
// days, that is floor((12053k + 29) / 33). Its inverse gives the year of a day.
// For years 1..65535, where 33n stays within 32 bits.
constexpr uint32_t daysBeforeYearIndex(uint32_t k) {
    return (uint32_t(kCycleDays) * k + 29) / kCycleYears;
}
constexpr uint32_t yearIndexOfDay(uint32_t n) {
    return (kCycleYears * n + 3) / kCycleDays;
}
// Days from 1/1/1 to the first day of year 65536, the first that does not fit 16 bits.
constexpr uint32_t kDaysOf16BitYears = daysBeforeYearIndex(UINT16_MAX);
static_assert(uint64_t(kCycleYears) * kDaysOf16BitYears < UINT32_MAX);
// The closed form against the walk it replaces, over two cycles, both ways.
constexpr bool closedFormMatches() {
    uint32_t days = 0;
    for (uint32_t k = 1; k <= 2 * kCycleYears; ++k) {
        days += (kLeapMask >> (k % kCycleYears)) & 1 ? 366 : 365;
        if (daysBeforeYearIndex(k) != days || yearIndexOfDay(days) != k ||
            yearIndexOfDay(days - 1) != k - 1)
            return false;
    }
    return true;
}
static_assert(closedFormMatches());

// Months 1..6 have 31 days, 7..11 30, and Esfand 29 or 30.
constexpr int daysBeforeMonth(int month) {
    return month <= 7 ? 31 * (month - 1) : 186 + 30 * (month - 7);
}

// Writes the date of a day number and returns true, or returns false for a day before
// 1/1/1 or after the last day of year 65535.
inline bool decodeDayNumber(int32_t dayNumber, uint16_t& year, uint16_t& month, uint16_t& day) {
    // Days since 1/1/1; a day before the era wraps to a huge count and fails the range test.
    const uint32_t n = uint32_t(int64_t(dayNumber) - kEpochDayNumber);
    if (n >= kDaysOf16BitYears) // before the era, or a year beyond 16 bits
        return false;
    const uint32_t yearIndex = yearIndexOfDay(n);
    const uint32_t dayOfYear = n - daysBeforeYearIndex(yearIndex); // [0, 366)
    const int m = int(dayOfYear < 186 ? dayOfYear / 31 + 1 : (dayOfYear - 186) / 30 + 7);
    year = uint16_t(yearIndex + 1);
    month = uint16_t(m);
    day = uint16_t(int(dayOfYear) - daysBeforeMonth(m) + 1);
    return true;
}
} // namespace

bool IsShamsiLeapYear(uint16_t year) {
    return (kLeapMask >> (year % kCycleYears)) & 1;
}

bool EncodeShamsiDate(uint16_t year, uint16_t month, uint16_t day, TDateTime& date) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    // Only Esfand depends on the leap year; skip the test for the other months.
    if (day > ShamsiMonthDays[month == 12 && IsShamsiLeapYear(year)][month - 1])
        return false;
    const int32_t dayOfEra = int32_t(daysBeforeYearIndex(year - 1u)) + daysBeforeMonth(month) + day - 1;
    date = TDateTime(dayOfEra + kEpochSerial); // below 3.7 million days
    return true;
}

void DecodeShamsiDate(TDateTime date, uint16_t& year, uint16_t& month, uint16_t& day,
                      uint16_t& weekday) {
    const int32_t dayNumber = datetime::DayNumberOf(date);
    if (decodeDayNumber(dayNumber, year, month, day))
        weekday = uint16_t(dayNumber % 7 + 1);
    else
        year = month = day = weekday = 0;
}

void DecodeShamsiDate(TDateTime date, uint16_t& year, uint16_t& month, uint16_t& day) {
    if (!decodeDayNumber(datetime::DayNumberOf(date), year, month, day))
        year = month = day = 0;
}

} // namespace calendar
