// The announcement of a conversion, from the window's rows as they now stand.

#include "ConversionAnnouncement.h"

#include "CalendarRows.h"

#include "forms/application/DisplayText.h"

#include <QStringList>

namespace converter {

QString conversionAnnouncement(const TForm1& form, Calendar converted) {
    QStringList lines{forms::displayText(form.RLabel->caption())};
    for (const CalendarRowDescription& r : kCalendarRows) {
        if (r.calendar == converted)
            continue;
        const RowControls row = form.row(r.calendar);
        lines << row.label->caption() + u' ' + row.year->text() + u'/' +
                     QString::number(row.month->currentIndex() + 1) + u'/' + row.day->text();
    }
    return lines.join(u'\n');
}

} // namespace converter
