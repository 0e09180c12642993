#include "GhamariCalendar.h"

#include <array>

namespace calendar {

const uint16_t GhamariMonthDays[2][12] = {
    {30, 29, 30, 29, 30, 29, 30, 29, 30, 29, 30, 29},
    {30, 29, 30, 29, 30, 29, 30, 29, 30, 29, 30, 30},
};

// 0 from module initialisation; start-up sets both to 0 once more before any window exists.
int8_t GhamariAdjustment = 0;
uint8_t GhamariLeapScheme = 0;

namespace {
constexpr int kCycleYears = 30;
constexpr int32_t kCycleDays = 30 * 354 + 11; // 10631
// Day number of 1/1/1 (Gregorian 0622-07-19) with no adjustment.
constexpr int32_t kEpochDayNumber = 227015;
constexpr int32_t kEpochSerial = kEpochDayNumber - datetime::kDayNumberOfSerialZero; // -466579

using LeapSet = std::array<int, 11>;
constexpr LeapSet kLeapSetA = {2, 5, 7, 10, 13, 15, 18, 21, 24, 26, 29};
constexpr LeapSet kLeapSetB = {2, 5, 7, 10, 13, 16, 18, 21, 24, 26, 29};

// Bit k set: remainder k is a leap position of the set.
constexpr uint32_t leapMask(const LeapSet& set) {
    uint32_t mask = 0;
    for (int p : set)
        mask |= uint32_t(1) << p;
    return mask;
}
constexpr uint32_t kLeapMaskA = leapMask(kLeapSetA);
constexpr uint32_t kLeapMaskB = leapMask(kLeapSetB);

// Both sets spread their eleven leap years evenly over the cycle, so the days before
// the (k + 1)th year since 1/1/1 have a closed form, floor((10631k + e) / 30), with
// e = 15 for set A and 14 for set B. Its inverse gives the year of a day.
constexpr uint32_t kSpreadA = 15;
constexpr uint32_t kSpreadB = 14;

constexpr uint32_t daysBeforeYearIndex(uint32_t k, uint32_t spread) {
    return (uint32_t(kCycleDays) * k + spread) / kCycleYears;
}
// For the days of years 1..65535, where 30n stays within 32 bits.
constexpr uint32_t yearIndexOfDay(uint32_t n, uint32_t spread) {
    return (kCycleYears * n + kCycleYears - 1 - spread) / kCycleDays;
}
// Days from 1/1/1 to the first day of year 65536, the first that does not fit 16 bits.
constexpr uint32_t daysOf16BitYears(uint32_t spread) {
    return daysBeforeYearIndex(UINT16_MAX, spread);
}
static_assert(uint64_t(kCycleYears) * daysOf16BitYears(kSpreadA) < UINT32_MAX);
// The closed form against the walk it replaces, over two cycles, both ways.
constexpr bool closedFormMatches(uint32_t mask, uint32_t spread) {
    uint32_t days = 0;
    for (uint32_t k = 1; k <= 2 * kCycleYears; ++k) {
        days += (mask >> (k % kCycleYears)) & 1 ? 355 : 354;
        if (daysBeforeYearIndex(k, spread) != days || yearIndexOfDay(days, spread) != k ||
            yearIndexOfDay(days - 1, spread) != k - 1)
            return false;
    }
    return true;
}
static_assert(closedFormMatches(kLeapMaskA, kSpreadA));
static_assert(closedFormMatches(kLeapMaskB, kSpreadB));

bool schemeIsA() {
    return GhamariLeapScheme == 1;
}

// Months alternate 30 and 29 days, starting with 30.
constexpr int daysBeforeMonth(int month) {
    return 29 * (month - 1) + month / 2;
}

// Writes the date of a day number and returns true, or returns false for a day before
// 1/1/1 or after the last day of year 65535, under the settings as they stand.
inline bool decodeDayNumber(int32_t dayNumber, uint16_t& year, uint16_t& month, uint16_t& day) {
    // Days since 1/1/1, modulo 2^32: a day before the era, or one pushed past int32 by
    // the adjustment, wraps to a count far above the range and fails the range test.
    const uint32_t n = uint32_t(dayNumber) + uint32_t(int32_t(GhamariAdjustment)) -
                       uint32_t(kEpochDayNumber);
    const uint32_t spread = schemeIsA() ? kSpreadA : kSpreadB;
    if (n >= daysOf16BitYears(spread)) // before the era, or a year beyond 16 bits
        return false;
    const uint32_t yearIndex = yearIndexOfDay(n, spread);
    const uint32_t dayOfYear = n - daysBeforeYearIndex(yearIndex, spread); // [0, 355)
    // Two months make 59 days; day 355 of a leap year is 30 Dhu al-Hijja, not month 13.
    const int m = dayOfYear < 354 ? int(2 * dayOfYear / 59 + 1) : 12;
    year = uint16_t(yearIndex + 1);
    month = uint16_t(m);
    day = uint16_t(int(dayOfYear) - daysBeforeMonth(m) + 1);
    return true;
}
} // namespace

bool IsGhamariLeapYear(uint16_t year) {
    return ((schemeIsA() ? kLeapMaskA : kLeapMaskB) >> (year % kCycleYears)) & 1;
}

bool EncodeGhamariDate(uint16_t year, uint16_t month, uint16_t day, TDateTime& date) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    // Only the twelfth month depends on the leap year; skip the test for the others.
    if (day > GhamariMonthDays[month == 12 && IsGhamariLeapYear(year)][month - 1])
        return false;
    const uint32_t spread = schemeIsA() ? kSpreadA : kSpreadB;
    const int32_t dayOfEra =
        int32_t(daysBeforeYearIndex(year - 1u, spread)) + daysBeforeMonth(month) + day - 1;
    date = TDateTime(dayOfEra + kEpochSerial - GhamariAdjustment); // below 3.6 million days
    return true;
}

void DecodeGhamariDate(TDateTime date, uint16_t& year, uint16_t& month, uint16_t& day,
                       uint16_t& weekday) {
    const int32_t dayNumber = datetime::DayNumberOf(date);
    // The adjustment moves the date, never the weekday.
    if (decodeDayNumber(dayNumber, year, month, day))
        weekday = uint16_t(dayNumber % 7 + 1);
    else
        year = month = day = weekday = 0;
}

void DecodeGhamariDate(TDateTime date, uint16_t& year, uint16_t& month, uint16_t& day) {
    if (!decodeDayNumber(datetime::DayNumberOf(date), year, month, day))
        year = month = day = 0;
}

} // namespace calendar
