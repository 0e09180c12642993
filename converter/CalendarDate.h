#pragma once
// A date of one named calendar, so that each step of a conversion says which calendar
// its year, month and day belong to; and thin adapters over the calendar bridge, whose
// signatures convert loose triples in place.

#include "datetime/DateTime.h"

#include <cstdint>
#include <optional>

namespace converter {

enum class Calendar { Miladi, Shamsi, Ghamari };

// Year, month, day as the rows show them: 16 bits each, 0, 0, 0 for no date.
template <Calendar> struct Date {
    uint16_t year = 0;
    uint16_t month = 0;
    uint16_t day = 0;
};
using MiladiDate = Date<Calendar::Miladi>;
using ShamsiDate = Date<Calendar::Shamsi>;
using GhamariDate = Date<Calendar::Ghamari>;

// nullopt when the calendar has no such date. A Gregorian date is taken as it is: its
// encode checks it, with the date-encode error.
std::optional<MiladiDate> toMiladi(ShamsiDate date);
std::optional<MiladiDate> toMiladi(GhamariDate date);
inline std::optional<MiladiDate> toMiladi(MiladiDate date) {
    return date;
}
// Throw the date-encode error for an invalid Gregorian date; 0, 0, 0 before the era.
ShamsiDate toShamsi(MiladiDate date);
GhamariDate toGhamari(MiladiDate date);

// A Gregorian date in calendar C, as the three functions above give it.
template <Calendar C> Date<C> fromMiladi(MiladiDate date);
template <> inline MiladiDate fromMiladi<Calendar::Miladi>(MiladiDate date) {
    return date;
}
template <> inline ShamsiDate fromMiladi<Calendar::Shamsi>(MiladiDate date) {
    return toShamsi(date);
}
template <> inline GhamariDate fromMiladi<Calendar::Ghamari>(MiladiDate date) {
    return toGhamari(date);
}

// The Gregorian serial of a date (the date-encode error for an invalid one), and back.
datetime::TDateTime serialOf(MiladiDate date);
MiladiDate miladiOf(datetime::TDateTime serial);

} // namespace converter
