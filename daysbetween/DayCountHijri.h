#pragma once
// A Ghamari date to a Gregorian date by way of an absolute day number (day 1 is
// 0001-01-01). It has its own leap positions and epoch, a day or two earlier than
// the calendar core, and shares nothing with it.

#include <cstdint>

namespace daysbetween {

// Converts in place. Month 1..13 and day 1..65535 count on as the tables say; for a
// month of 0 or above 13, or a day number too large for 32-bit arithmetic (years from
// about 14500 on), the result is 0, 0, 0, which is no Gregorian date.
void GhamariToMiladiByDayCount(uint16_t& Year, uint16_t& Month, uint16_t& Day);

} // namespace daysbetween
