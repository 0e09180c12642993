#pragma once
// Fixes today's date for the life of the object.

#include "datetime/DateTime.h"

struct FixedToday {
    explicit FixedToday(datetime::TodaySource source) { datetime::SetTodaySource(source); }
    ~FixedToday() { datetime::SetTodaySource(nullptr); }
    FixedToday(const FixedToday&) = delete;
    FixedToday& operator=(const FixedToday&) = delete;
};

// 25 March 2024, a Monday.
inline datetime::LocalDate march25th2024() { return {2024, 3, 25}; }
// The first day past the Gregorian encode's range, which a clock can still show.
inline datetime::LocalDate january1st10000() { return {10000, 1, 1}; }
