#pragma once
// The tabular Lunar Hijri (Ghamari) calendar on its arithmetic 30-year cycle.

#include "datetime/DateTime.h"

#include <cstdint>

namespace calendar {

using datetime::TDateTime;

// Rows: common year, leap year.
extern const uint16_t GhamariMonthDays[2][12];

// Read afresh at every use. Days by which every Ghamari date moves earlier on the serial line.
extern int8_t GhamariAdjustment;
// 1 selects leap set A (position 15 leap); every other value set B (position 16 leap).
extern uint8_t GhamariLeapScheme;

bool IsGhamariLeapYear(uint16_t year);
// Writes `date` and returns true for a valid date of years 1..9999; otherwise leaves it.
bool EncodeGhamariDate(uint16_t year, uint16_t month, uint16_t day, TDateTime& date);
// Zeros for a day before 1/1/1 or after the last day of year 65535.
void DecodeGhamariDate(TDateTime date, uint16_t& year, uint16_t& month, uint16_t& day,
                       uint16_t& weekday);
void DecodeGhamariDate(TDateTime date, uint16_t& year, uint16_t& month, uint16_t& day);

} // namespace calendar
