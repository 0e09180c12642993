#pragma once
// What a screen reader hears after a conversion: the result line, then each other row's new
// date after the row's name as its label shows it, in the window's row order, each date as
// year/month/day like the result line's.

#include "CalendarDate.h"

#include <QString>

class TForm1;

namespace converter {

QString conversionAnnouncement(const TForm1& form, Calendar converted);

} // namespace converter
