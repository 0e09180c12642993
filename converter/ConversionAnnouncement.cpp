// The announcement of a conversion, from the window's rows as they now stand.

#include "ConversionAnnouncement.h"

#include "CalendarRows.h"

#include "forms/application/DisplayText.h"

#include <QStringList>

namespace converter {

namespace {
// A month list's item is the month's number, then its name ("9 رمضان"); a row reads as
// day, name, year, and the number beside the day would be read as part of the date.
QString monthName(const QString& item) {
    const qsizetype space = item.indexOf(u' ');
    return space < 0 ? item : item.mid(space + 1);
}
} // namespace

QString conversionAnnouncement(const TForm1& form, Calendar converted) {
    QStringList lines{forms::displayText(form.RLabel->caption())};
    for (const CalendarRowDescription& r : kCalendarRows) {
        if (r.calendar == converted)
            continue;
        const RowControls row = form.row(r.calendar);
        QStringList words{row.label->caption(), row.day->text()};
        if (row.month->currentIndex() >= 0)
            words << monthName(row.month->currentText());
        words << row.year->text();
        lines << words.join(u' ');
    }
    return lines.join(u'\n');
}

} // namespace converter
