#pragma once
// Today's date: the one seam through which anything time-dependent reads the clock.

#include "datetime/TimeStamp.h"

namespace datetime {

// Today's local date as a whole day. Reads the clock through TodaySource.
TDateTime Today();
using TodaySource = TDateTime (*)();
// Tests fix the date here; nullptr restores the system clock.
void SetTodaySource(TodaySource source);

} // namespace datetime
