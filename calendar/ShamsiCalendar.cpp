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

constexpr bool isLeapPosition(int k) {
    for (int p : kLeapPositions)
        if (p == k)
            return true;
    return false;
}

// Days of the cycle before the year at position k + 1: entry 33 is the whole cycle.
constexpr std::array<uint16_t, kCycleYears + 1> kDaysBeforePosition = [] {
    std::array<uint16_t, kCycleYears + 1> days{};
    for (int k = 1; k <= kCycleYears; ++k)
        days[k] = uint16_t(days[k - 1] + (isLeapPosition(k) ? 366 : 365));
    return days;
}();
static_assert(kDaysBeforePosition[kCycleYears] == kCycleDays);

// Months 1..6 have 31 days, 7..11 30, and Esfand 29 or 30.
constexpr int daysBeforeMonth(int month) {
    return month <= 7 ? 31 * (month - 1) : 186 + 30 * (month - 7);
}
} // namespace

bool IsShamsiLeapYear(uint16_t year) {
    return isLeapPosition(year % kCycleYears);
}

bool EncodeShamsiDate(uint16_t year, uint16_t month, uint16_t day, TDateTime& date) {
    const bool leap = IsShamsiLeapYear(year);
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > ShamsiMonthDays[leap][month - 1])
        return false;
    const int32_t cycles = (year - 1) / kCycleYears; // [0, 303]
    const int32_t position = (year - 1) % kCycleYears;
    const int32_t dayOfCycle = kDaysBeforePosition[position] + daysBeforeMonth(month) + day;
    date = TDateTime(kCycleDays * cycles + dayOfCycle - 1 + kEpochSerial);
    return true;
}

void DecodeShamsiDate(TDateTime date, uint16_t& year, uint16_t& month, uint16_t& day,
                      uint16_t& weekday) {
    const int32_t dayNumber = datetime::DateTimeToTimeStamp(date).Date;
    if (dayNumber < kEpochDayNumber) {
        year = month = day = weekday = 0;
        return;
    }
    const uint32_t n = uint32_t(dayNumber - kEpochDayNumber); // days since 1/1/1
    const uint32_t cycles = n / kCycleDays;
    int32_t dayOfCycle = int32_t(n % kCycleDays); // [0, 12053)
    // Every year has at least 365 days, so this overshoots by one year at most.
    int position = dayOfCycle / 365;
    if (kDaysBeforePosition[position] > dayOfCycle)
        --position;
    const uint32_t fullYear = kCycleYears * cycles + uint32_t(position) + 1;
    if (fullYear > UINT16_MAX) { // the year no longer fits its 16 bits
        year = month = day = weekday = 0;
        return;
    }
    const int dayOfYear = dayOfCycle - kDaysBeforePosition[position]; // [0, 366)
    const int m = dayOfYear < 186 ? dayOfYear / 31 + 1 : (dayOfYear - 186) / 30 + 7;
    year = uint16_t(fullYear);
    month = uint16_t(m);
    day = uint16_t(dayOfYear - daysBeforeMonth(m) + 1);
    weekday = uint16_t(dayNumber % 7 + 1);
}

void DecodeShamsiDate(TDateTime date, uint16_t& year, uint16_t& month, uint16_t& day) {
    uint16_t weekday;
    DecodeShamsiDate(date, year, month, day, weekday);
}

} // namespace calendar
