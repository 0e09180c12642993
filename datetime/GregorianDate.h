#pragma once
// Gregorian dates: their encode into a serial, the decode back and the weekday.

#include "datetime/ConvertError.h"
#include "datetime/TimeStamp.h"

#include <cstdint>

namespace datetime {

bool IsLeapYear(int64_t year);
// Days of a month 1..12 of a year.
int DaysInMonth(int64_t year, int64_t month);
// Throws EConvertError unless 1 <= year <= 9999 and month/day form a real date.
TDateTime EncodeDate(int64_t year, int64_t month, int64_t day);
bool TryEncodeDate(int64_t year, int64_t month, int64_t day, TDateTime& date);
// The serial of any real date of years 1..65535, which DecodeDate gives back: no limit at
// 9999, so that a clock past it still has a today. Serial 0 for no real date.
TDateTime SerialOfDay(uint16_t year, uint16_t month, uint16_t day);
// 0,0,0 for a day before 0001-01-01 or after 65535-12-31.
void DecodeDate(TDateTime date, uint16_t& year, uint16_t& month, uint16_t& day);
// 1 = Sunday .. 7 = Saturday; -5..1 for day numbers of 0 or less.
int DayOfWeek(TDateTime date);

} // namespace datetime
