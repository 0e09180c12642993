#pragma once
// What a screen reader hears after a conversion: the result line as it is written, then each
// other row's new date as the row shows it, in the window's row order: the row's name, the
// day, the month's name as its list spells it and the year ("قمرى 10 رمضان 1445"); last, the
// offset fields the command emptied. The clear button's announcement names the fields it
// emptied in the same words.

#include "CalendarDate.h"

#include "forms/controls/Edit.h"

#include <QList>
#include <QString>

class TForm1;

namespace converter {

// The offset fields that hold text, in the window's order (years, months, days).
QList<const forms::Edit*> offsetsHoldingText(const TForm1& form);
// Those of `before` that are empty now.
QList<const forms::Edit*> emptiedSince(const QList<const forms::Edit*>& before);

// The clear button's caption and the names of the fields: "پاک: سال ها + / -، روزها + / -".
// Empty for no field.
QString emptiedAnnouncement(const TForm1& form, const QList<const forms::Edit*>& emptied);

QString conversionAnnouncement(const TForm1& form, Calendar converted,
                               const QList<const forms::Edit*>& emptied);
// A conversion that the date-encode error ended after it wrote the result line: that line
// and the fields emptied before it, said before the error box.
QString abandonedConversionAnnouncement(const TForm1& form,
                                        const QList<const forms::Edit*>& emptied);

} // namespace converter
