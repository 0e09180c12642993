#pragma once
// Fixes today's date for the life of the object.

#include "datetime/DateTime.h"

struct FixedToday {
    explicit FixedToday(datetime::TDateTime (*source)()) { datetime::SetTodaySource(source); }
    ~FixedToday() { datetime::SetTodaySource(nullptr); }
    FixedToday(const FixedToday&) = delete;
    FixedToday& operator=(const FixedToday&) = delete;
};

// 25 March 2024, a Monday.
inline datetime::TDateTime march25th2024() { return 45376; }
