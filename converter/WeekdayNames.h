#pragma once
// The Persian weekday names of the main window.

namespace converter {

// The name for a weekday number, 1 = Sunday .. 7 = Saturday, or an empty text outside 1..7.
const char* weekdayName(int weekday);

} // namespace converter
