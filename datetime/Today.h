#pragma once
// Today's date: the one seam through which anything time-dependent reads the clock.

#include "datetime/TimeStamp.h"

#include <cstdint>

namespace datetime {

// A local date as the clock gives it.
struct LocalDate {
    uint16_t year, month, day;
};

// Today's local year, month and day. Reading them never fails, whatever the year: only
// what a command then does with them can.
LocalDate TodaysDate();
// Today as a whole day: the serial of TodaysDate(), also for a clock past 9999.
TDateTime Today();

// The clock's local date; tests fix it here, and nullptr restores the system clock.
using TodaySource = LocalDate (*)();
void SetTodaySource(TodaySource source);

} // namespace datetime
