#include "TableShamsi.h"

#include <array>
#include <cstddef>

namespace daysbetween {

namespace {
constexpr std::array<int32_t, 5> ShamsiLeapYears = {1375, 1379, 1383, 1387, 1391};
constexpr std::array<int32_t, 5> MiladiLeapYears = {1996, 2000, 2004, 2008, 2012};
constexpr std::array<uint8_t, 12> MiladiMonthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr int32_t kYearDifference = 621;  // Gregorian minus Shamsi, from 1 Farvardin to 10 Dey
constexpr int32_t kFirstSixMonths = 186;  // days of the 31-day Shamsi months
constexpr int32_t kShiftSameYear = 79;    // Shamsi to Gregorian day of the year, same year
constexpr int32_t kShiftNextYear = 286;   // ... into the next Gregorian year
constexpr int32_t kSmallYearBound = 1000; // years below this get one more digit

// Reads the one entry at the computed position; a position outside the table is false.
bool isListed(const std::array<int32_t, 5>& table, int32_t year, int32_t base) {
    const int32_t position = (year - base) / 4; // truncates toward zero
    return position >= 0 && position < int32_t(table.size()) && table[std::size_t(position)] == year;
}

// The three leap tests differ in where they look, which decides the supported range.
// Is 11 Dey of year y still in the same Gregorian year (y a leap year)?
bool dey11InSameMiladiYear(int32_t y) { return isListed(ShamsiLeapYears, y, 1374); }
// Has Gregorian year g a 29 February?
bool miladiYearHasLeapDay(int32_t g) { return isListed(MiladiLeapYears, g, 1996); }
// Does the shift into the next Gregorian year lose a day (y a leap year)?
bool nextYearShiftLosesADay(int32_t y) { return isListed(ShamsiLeapYears, y, 1375); }
} // namespace

void ShamsiToMiladiByTable(uint16_t& Year, uint16_t& Month, uint16_t& Day) {
    const int32_t y = Year;
    const int32_t m = Month;
    const int32_t d = Day;
    std::array<uint8_t, 12> monthDays = MiladiMonthDays;

    // From 11 or 12 Dey on, the date falls in the following Gregorian year.
    const bool inNextMiladiYear =
        m > 10 || (m == 10 && d >= 12) || (m == 10 && d == 11 && !dey11InSameMiladiYear(y));
    int32_t miladiYear = y + kYearDifference + (inNextMiladiYear ? 1 : 0);

    if (miladiYearHasLeapDay(miladiYear))
        monthDays[1] = 29;
    const int32_t shamsiDayOfYear =
        m <= 7 ? 31 * (m - 1) + d : kFirstSixMonths + 30 * (m - 7) + d;
    int32_t miladiDayOfYear =
        inNextMiladiYear ? shamsiDayOfYear - kShiftNextYear - (nextYearShiftLosesADay(y) ? 1 : 0)
                         : shamsiDayOfYear + kShiftSameYear;

    // What the walk leaves of the day of the year is the day of the month.
    std::size_t month = 0;
    while (month < monthDays.size() && miladiDayOfYear > monthDays[month])
        miladiDayOfYear -= monthDays[month++];
    if (miladiYear < kSmallYearBound)
        miladiYear *= 10;
    if (month == monthDays.size() || miladiDayOfYear < 1 || miladiYear > UINT16_MAX) {
        Year = Month = Day = 0;
        return;
    }
    Year = uint16_t(miladiYear);
    Month = uint16_t(month + 1);
    Day = uint16_t(miladiDayOfYear);
}

} // namespace daysbetween
