#pragma once
// The Solar Hijri (Shamsi) calendar on its arithmetic 33-year cycle.

#include "datetime/DateTime.h"

#include <cstdint>

namespace calendar {

using datetime::TDateTime;

// Rows: common year, leap year.
extern const uint16_t ShamsiMonthDays[2][12];

bool IsShamsiLeapYear(uint16_t year);
// Writes `date` and returns true for a valid date of years 1..9999; otherwise leaves it.
bool EncodeShamsiDate(uint16_t year, uint16_t month, uint16_t day, TDateTime& date);
// Zeros for a day before 1/1/1 or after the last day of year 65535.
void DecodeShamsiDate(TDateTime date, uint16_t& year, uint16_t& month, uint16_t& day,
                      uint16_t& weekday);
void DecodeShamsiDate(TDateTime date, uint16_t& year, uint16_t& month, uint16_t& day);

} // namespace calendar
