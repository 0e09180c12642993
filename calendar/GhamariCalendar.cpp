#include "GhamariCalendar.h"

#include <array>

namespace calendar {

const uint16_t GhamariMonthDays[2][12] = {
    {30, 29, 30, 29, 30, 29, 30, 29, 30, 29, 30, 29},
    {30, 29, 30, 29, 30, 29, 30, 29, 30, 29, 30, 30},
};

// Set when the module initialises, before any window exists.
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

constexpr bool contains(const LeapSet& set, int k) {
    for (int p : set)
        if (p == k)
            return true;
    return false;
}

using CycleTable = std::array<uint16_t, kCycleYears + 1>;
// Days of the cycle before the year at position k + 1: entry 30 is the whole cycle.
constexpr CycleTable daysBeforePositions(const LeapSet& set) {
    CycleTable days{};
    for (int k = 1; k <= kCycleYears; ++k)
        days[k] = uint16_t(days[k - 1] + (contains(set, k) ? 355 : 354));
    return days;
}
constexpr CycleTable kDaysBeforePositionA = daysBeforePositions(kLeapSetA);
constexpr CycleTable kDaysBeforePositionB = daysBeforePositions(kLeapSetB);
static_assert(kDaysBeforePositionA[kCycleYears] == kCycleDays);
static_assert(kDaysBeforePositionB[kCycleYears] == kCycleDays);

bool schemeIsA() {
    return GhamariLeapScheme == 1;
}

const CycleTable& daysBeforePosition() {
    return schemeIsA() ? kDaysBeforePositionA : kDaysBeforePositionB;
}

// Months alternate 30 and 29 days, starting with 30.
constexpr int daysBeforeMonth(int month) {
    return 29 * (month - 1) + month / 2;
}
} // namespace

bool IsGhamariLeapYear(uint16_t year) {
    return contains(schemeIsA() ? kLeapSetA : kLeapSetB, year % kCycleYears);
}

bool EncodeGhamariDate(uint16_t year, uint16_t month, uint16_t day, TDateTime& date) {
    const bool leap = IsGhamariLeapYear(year);
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > GhamariMonthDays[leap][month - 1])
        return false;
    const int32_t cycles = (year - 1) / kCycleYears; // [0, 333]
    const int32_t position = (year - 1) % kCycleYears;
    const int32_t dayOfCycle = daysBeforePosition()[position] + daysBeforeMonth(month) + day;
    date = TDateTime(kCycleDays * cycles + dayOfCycle - 1 + kEpochSerial - GhamariAdjustment);
    return true;
}

void DecodeGhamariDate(TDateTime date, uint16_t& year, uint16_t& month, uint16_t& day,
                       uint16_t& weekday) {
    const int32_t dayNumber = datetime::DateTimeToTimeStamp(date).Date;
    // int64: the adjustment may push a saturated day number past int32.
    const int64_t adjusted = int64_t(dayNumber) + GhamariAdjustment;
    if (adjusted < kEpochDayNumber) {
        year = month = day = weekday = 0;
        return;
    }
    const uint32_t n = uint32_t(adjusted - kEpochDayNumber); // days since 1/1/1
    const uint32_t cycles = n / kCycleDays;
    const int32_t dayOfCycle = int32_t(n % kCycleDays); // [0, 10631)
    const CycleTable& before = daysBeforePosition();
    // Every year has at least 354 days, so this overshoots by one year at most.
    int position = dayOfCycle / 354;
    if (before[position] > dayOfCycle)
        --position;
    const uint32_t fullYear = kCycleYears * cycles + uint32_t(position) + 1;
    if (fullYear > UINT16_MAX) { // the year no longer fits its 16 bits
        year = month = day = weekday = 0;
        return;
    }
    const int dayOfYear = dayOfCycle - before[position]; // [0, 355)
    // A 59-day pair of months per step; day 355 of a leap year is 30 Dhu al-Hijja.
    const int pair = dayOfYear / 59;
    const int dayOfPair = dayOfYear % 59;
    const int m = pair == 6 ? 12 : 2 * pair + (dayOfPair < 30 ? 1 : 2);
    year = uint16_t(fullYear);
    month = uint16_t(m);
    day = uint16_t(dayOfYear - daysBeforeMonth(m) + 1);
    weekday = uint16_t(dayNumber % 7 + 1);
}

void DecodeGhamariDate(TDateTime date, uint16_t& year, uint16_t& month, uint16_t& day) {
    uint16_t weekday;
    DecodeGhamariDate(date, year, month, day, weekday);
}

} // namespace calendar
