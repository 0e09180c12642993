#pragma once
// The program's string resources: the texts from which the hints of the offset
// fields are built, and the hint of a stay-on-top button that the desktop cannot honour.

namespace resources {

extern const char* const SYearsUnit;
extern const char* const SMonthsUnit;
extern const char* const SDaysUnit;
// Two lines joined by CR LF; %s takes a unit word.
extern const char* const SOffsetHintFormat;
extern const char* const SMiladiOnlyNote;
// "A Wayland session does not let a program keep its window above the others."
extern const char* const SStayOnTopUnavailable;

} // namespace resources
