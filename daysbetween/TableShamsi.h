#pragma once
// A Shamsi date to a Gregorian date without cycle arithmetic, for the Shamsi years
// kFirstTableYear to kLastTableYear: 1 Farvardin is day 80 of the Gregorian year, and the
// leap years of both calendars come every four years, from two tables of five.

#include <cstdint>

namespace daysbetween {

// The years whose leap years the tables hold.
constexpr uint16_t kFirstTableYear = 1372;
constexpr uint16_t kLastTableYear = 1393;
constexpr bool tableHoldsYear(uint16_t shamsiYear) {
    return shamsiYear >= kFirstTableYear && shamsiYear <= kLastTableYear;
}

// Converts in place. Outside the supported years a leap test whose table position
// lies outside its five entries is false; a date that would run past December, or
// whose Gregorian year would not fit 16 bits, comes back as 0, 0, 0 (no Gregorian date).
void ShamsiToMiladiByTable(uint16_t& Year, uint16_t& Month, uint16_t& Day);

} // namespace daysbetween
