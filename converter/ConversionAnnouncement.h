#pragma once
// What a screen reader hears after a conversion: the result line as it is written, then each
// other row's new date as the row shows it, in the window's row order: the row's name, the
// day, the month's name as its list spells it and the year ("قمرى 10 رمضان 1445").

#include "CalendarDate.h"

#include <QString>

class TForm1;

namespace converter {

QString conversionAnnouncement(const TForm1& form, Calendar converted);

} // namespace converter
