#pragma once
// Persian weekday names, indexed by weekday number: 1 = Sunday .. 7 = Saturday.

namespace converter {

extern const char* const WeekdayNames[8];

// The name for a weekday number, or an empty text outside 1..7.
const char* weekdayName(int weekday);

} // namespace converter
