#include "DayCountHijri.h"

#include <cstdint>

namespace daysbetween {

namespace {
// Days of the year before each month, for months 1 to 13; month 13 stands after a
// 30-day twelfth month.
constexpr int16_t GhamariMonthOffsets[13] = {0, 30, 59, 89, 118, 148, 177, 207, 236, 266, 295, 325, 355};
constexpr int16_t GregorianMonthOffsets[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
// Positions (0..29, counted from the first year of a cycle) of the 355-day years.
constexpr int32_t GhamariLeapPositions[11] = {2, 5, 7, 10, 13, 15, 18, 21, 24, 26, 29};

constexpr int32_t kCommonYearDays = 354;
constexpr int32_t kCycleDays = 30 * 354 + 11; // 10631
constexpr int32_t kDayBeforeEpoch = 227013;   // the day before 1 Muharram 1 (0622-07-18)
constexpr int32_t kDaysIn400Years = 146097;
constexpr int32_t kLeapDayOfYear = 60;        // 29 February: 28 February is day 59
// The largest day number whose product with 400 stays within 32 bits.
constexpr int32_t kLargestDayNumber = INT32_MAX / 400;

bool isMonthInTables(int32_t month) {
    return month >= 1 && month <= 13;
}

struct DayCountDate {
    uint16_t Year;
    uint16_t Month;
    uint16_t Day;
};

// The steps, in 32-bit signed arithmetic, for years 0..65535 and months 1..13 (another
// month adds no offset). The Gregorian ones take day numbers from 1 up to 5368709 (the
// largest whose product with 400 fits 32 bits).

bool IsLeapCyclePosition(int32_t Position) {
    const int32_t p = Position % 30;
    for (int32_t leap : GhamariLeapPositions)
        if (leap == p)
            return true;
    return false;
}

int32_t GhamariDaysBefore(int32_t Year) {
    const int32_t cycles = (Year - 1) / 30;
    // Year 31 gives one full cycle and position 0, so the loop adds nothing; year 4 gives position
    // 3 and adds 355 + 354 + 354 days for positions 2 down to 0.
    const int32_t position = (Year - 1) - 30 * cycles;
    int32_t days = cycles * kCycleDays + kDayBeforeEpoch;
    for (int32_t k = position - 1; k >= 0; --k)
        days += kCommonYearDays + (IsLeapCyclePosition(k) ? 1 : 0);
    return days;
}

int32_t GhamariDayNumber(int32_t Day, int32_t Month, int32_t Year) {
    const int32_t monthOffset = isMonthInTables(Month) ? GhamariMonthOffsets[Month - 1] : 0;
    return GhamariDaysBefore(Year) + monthOffset + Day;
}

int32_t GregorianDaysBefore(int32_t Year) {
    const int32_t e = Year - 1;
    return e * 365 + e / 4 - e / 100 + e / 400;
}

bool IsGregorianLeap(int32_t Year) {
    return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
}

int32_t GregorianYearOfDay(int32_t N) {
    // The mean year length gives an estimate that can fall short, so the later years are tried
    // first. Day 366 gives 146400 / 146097 = 1, and 365 days precede year 2, so the answer is 2.
    // Day 146097 gives 400 and stays there, as the last day of that year.
    const int32_t b = (N * 400) / kDaysIn400Years;
    if (GregorianDaysBefore(b + 2) < N)
        return b + 2;
    if (GregorianDaysBefore(b + 1) < N)
        return b + 1;
    return b;
}

bool IsPastLeapDay(int32_t N) {
    const int32_t year = GregorianYearOfDay(N);
    return IsGregorianLeap(year) && N - GregorianDaysBefore(year) >= kLeapDayOfYear;
}

// Counts a leap year's days from 29 February on as if February had 28 days.
int32_t GregorianMonthOfDay(int32_t N) {
    const int32_t year = GregorianYearOfDay(N);
    // In a leap year day 60 becomes 59 and stays in February, while day 61 becomes 60 and falls in
    // March.
    const int32_t t = N - GregorianDaysBefore(year) - (IsPastLeapDay(N) ? 1 : 0);
    int32_t m = 1;
    while (m <= 13 && t > GregorianMonthOffsets[m - 1])
        ++m;
    return m - 1;
}

int32_t GregorianDayNumber(int32_t Day, int32_t Month, int32_t Year) {
    const int32_t monthOffset = isMonthInTables(Month) ? GregorianMonthOffsets[Month - 1] : 0;
    return GregorianDaysBefore(Year) + monthOffset + Day +
           (IsGregorianLeap(Year) && Month > 2 ? 1 : 0);
}

int32_t GregorianDayOfMonth(int32_t N) {
    return N - GregorianDayNumber(1, GregorianMonthOfDay(N), GregorianYearOfDay(N)) + 1;
}

// Source and Destination may be the same record: all of Source is read first.
void ConvertByDayCount(const DayCountDate& Source, DayCountDate& Destination) {
    const int32_t year = Source.Year;
    const int32_t month = Source.Month;
    const int32_t day = Source.Day;
    const int32_t n = GhamariDayNumber(day, month, year);
    // Must come before the Gregorian steps, because GregorianYearOfDay multiplies the number by
    // 400 and would overflow.
    if (!isMonthInTables(month) || n > kLargestDayNumber) {
        Destination.Day = Destination.Month = Destination.Year = 0;
        return;
    }
    Destination.Day = uint16_t(GregorianDayOfMonth(n));
    Destination.Month = uint16_t(GregorianMonthOfDay(n));
    Destination.Year = uint16_t(GregorianYearOfDay(n));
}

} // namespace

void GhamariToMiladiByDayCount(uint16_t& Year, uint16_t& Month, uint16_t& Day) {
    DayCountDate date{Year, Month, Day};
    ConvertByDayCount(date, date);
    Year = date.Year;
    Month = date.Month;
    Day = date.Day;
}

} // namespace daysbetween
