#pragma once
// A Ghamari date to a Gregorian date by way of an absolute day number (day 1 is
// 0001-01-01). It has its own leap positions and epoch, a day or two earlier than
// the calendar core, and shares nothing with it.

#include <cstdint>

namespace daysbetween {

struct DayCountDate {
    uint16_t Year;
    uint16_t Month;
    uint16_t Day;
};

// Converts in place. Month 1..13 and day 1..65535 count on as the tables say; for a
// month of 0 or above 13, or a day number too large for 32-bit arithmetic (years from
// about 14500 on), the result is 0, 0, 0, which is no Gregorian date.
void GhamariToMiladiByDayCount(uint16_t& Year, uint16_t& Month, uint16_t& Day);
// Source and Destination may be the same record: all of Source is read first.
void ConvertByDayCount(const DayCountDate& Source, DayCountDate& Destination);

// The steps, in 32-bit signed arithmetic, for years 0..65535 and months 1..13
// (another month adds no offset).
int32_t GhamariDayNumber(int32_t Day, int32_t Month, int32_t Year);
int32_t GhamariDaysBefore(int32_t Year);
bool IsLeapCyclePosition(int32_t Position);
int32_t GregorianDaysBefore(int32_t Year);
bool IsGregorianLeap(int32_t Year);
// Day numbers from 1 up to 5368709 (the largest whose product with 400 fits 32 bits).
int32_t GregorianYearOfDay(int32_t N);
bool IsPastLeapDay(int32_t N);
int32_t GregorianMonthOfDay(int32_t N);
int32_t GregorianDayNumber(int32_t Day, int32_t Month, int32_t Year);
int32_t GregorianDayOfMonth(int32_t N);

} // namespace daysbetween
