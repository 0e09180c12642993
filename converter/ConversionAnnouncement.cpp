// The announcement of a conversion, from the window's rows as they now stand.

#include "ConversionAnnouncement.h"

#include "CalendarRows.h"
#include "Unit1.h"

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

QList<const forms::Edit*> offsetsHoldingText(const TForm1& form) {
    QList<const forms::Edit*> holding;
    for (const forms::Edit* field : {form.AYE, form.AME, form.ADE})
        if (!field->text().isEmpty())
            holding << field;
    return holding;
}

QList<const forms::Edit*> emptiedSince(const QList<const forms::Edit*>& before) {
    QList<const forms::Edit*> emptied;
    for (const forms::Edit* field : before)
        if (field->text().isEmpty())
            emptied << field;
    return emptied;
}

QString emptiedAnnouncement(const TForm1& form, const QList<const forms::Edit*>& emptied) {
    if (emptied.isEmpty())
        return QString();
    QStringList names;
    for (const forms::Edit* field : emptied)
        names << field->accessibleName();
    // The Persian comma, as the hints have it.
    return form.CBtn->text() + QStringLiteral(": ") + names.join(QStringLiteral("، "));
}

QString abandonedConversionAnnouncement(const TForm1& form,
                                        const QList<const forms::Edit*>& emptied) {
    QStringList lines{forms::displayText(form.RLabel->caption())};
    if (!emptied.isEmpty())
        lines << emptiedAnnouncement(form, emptied);
    return lines.join(u'\n');
}

QString conversionAnnouncement(const TForm1& form, Calendar converted,
                               const QList<const forms::Edit*>& emptied) {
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
    if (!emptied.isEmpty())
        lines << emptiedAnnouncement(form, emptied);
    return lines.join(u'\n');
}

} // namespace converter
