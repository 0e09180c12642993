#pragma once
// Moving a date by years, months and days, and the days between two dates.

#include "datetime/TimeStamp.h"

#include <cstdint>

namespace datetime {

// Month and year counts are applied at full width: a year leaving 1..9999
// fails with EConvertError, it never wraps.
TDateTime IncMonth(TDateTime date, int64_t months);
TDateTime IncYear(TDateTime date, int64_t years);
TDateTime IncDay(TDateTime date, int32_t days);
// |a - b| in whole days, truncated; saturates at the int32 limits.
int32_t DaysBetween(TDateTime a, TDateTime b);

} // namespace datetime
