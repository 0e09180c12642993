#pragma once
// The program's string resources: the texts from which the hints of the offset
// fields are built, the hint of a stay-on-top button that the desktop cannot honour, and
// the unit a day count is said with.

namespace resources {

extern const char* const SYearsUnit;
extern const char* const SMonthsUnit;
extern const char* const SDaysUnit;
// Two lines joined by CR LF; %s takes a unit word.
extern const char* const SOffsetHintFormat;
extern const char* const SMiladiOnlyNote;
// "A Wayland session does not let a program keep its window above the others."
extern const char* const SStayOnTopUnavailable;
// The unit after a count of days, as the result line writes it ("60 روز").
extern const char* const SDayCountUnit;

} // namespace resources
