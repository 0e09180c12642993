// The main window's spoken feedback, from the window's rows as they now stand.

#include "SpokenFeedback.h"

#include "CalendarRows.h"
#include "Unit1.h"

#include "datetime/DateTime.h"
#include "forms/accessible/Announcement.h"
#include "forms/application/DisplayText.h"

#include <QList>
#include <QStringList>

#include <optional>
#include <utility>

namespace converter {

namespace {
using Fields = QList<const forms::Edit*>;

// A month list's item is the month's number, then its name ("9 رمضان"); a row reads as
// day, name, year, and the number beside the day would be read as part of the date.
QString monthName(const QString& item) {
    const qsizetype space = item.indexOf(u' ');
    return space < 0 ? item : item.mid(space + 1);
}

// The offset fields that hold text, in the window's order (years, months, days).
Fields offsetsHoldingText(const TForm1& form) {
    Fields holding;
    for (const forms::Edit* field : {form.AYE, form.AME, form.ADE})
        if (!field->text().isEmpty())
            holding << field;
    return holding;
}

// Those of `before` that are empty now.
Fields emptiedSince(const Fields& before) {
    Fields emptied;
    for (const forms::Edit* field : before)
        if (field->text().isEmpty())
            emptied << field;
    return emptied;
}

// The clear button's caption and the names of the fields: "پاک: سال ها + / -، روزها + / -".
// Empty for no field.
QString emptiedAnnouncement(const TForm1& form, const Fields& emptied) {
    if (emptied.isEmpty())
        return QString();
    QStringList names;
    for (const forms::Edit* field : emptied)
        names << field->accessibleName();
    // The Persian comma, as the hints have it.
    return form.CBtn->text() + QStringLiteral(": ") + names.join(QStringLiteral("، "));
}

// A conversion that the date-encode error ended after it wrote the result line: that line
// and the fields emptied before it.
QString abandonedConversionAnnouncement(const TForm1& form, const Fields& emptied) {
    QStringList lines{forms::displayText(form.RLabel->caption())};
    if (!emptied.isEmpty())
        lines << emptiedAnnouncement(form, emptied);
    return lines.join(u'\n');
}

QString conversionAnnouncement(const TForm1& form, Calendar converted, const Fields& emptied) {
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

// The row whose label is bold: what a sighted user sees as the active row.
std::optional<Calendar> activeRow(const TForm1& form) {
    for (const CalendarRowDescription& r : kCalendarRows)
        if ((form.*r.label)->isBold())
            return r.calendar;
    return std::nullopt;
}
} // namespace

// Marks the handler it lives in as a command. Also when the date-encode error ends the
// command, what it activated before stands, and the descriptions follow it.
class SpokenFeedback::CommandScope {
public:
    explicit CommandScope(SpokenFeedback& feedback) : feedback_(feedback) {
        ++feedback_.commandsRunning_;
    }
    ~CommandScope() {
        if (--feedback_.commandsRunning_ == 0)
            feedback_.describeWhatEnterConverts();
    }
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

private:
    SpokenFeedback& feedback_;
};

void SpokenFeedback::attachTo(TForm1& form) {
    new SpokenFeedback(form); // a child of the window made after its controls: it outlives them
}

SpokenFeedback::SpokenFeedback(TForm1& form) : QObject(&form), form_(form) {
    for (const CalendarRowDescription& r : kCalendarRows) {
        wrapConversion(r.calendar, (form.*r.button)->onClick);
        wrapEdit((form.*r.year)->onChange);
        wrapEdit((form.*r.month)->onChange);
        wrapEdit((form.*r.day)->onChange);
    }
    for (forms::Edit* offset : {form.AYE, form.AME, form.ADE})
        wrapEdit(offset->onChange);
    wrapClear(form.CBtn->onClick);
    wrapCommand(form.TBtn->onClick);
    wrapCommand(form.SpeedButton1->onClick);
    wrapCommand(form.onShow);
    connect(form.RLabel, &forms::Label::captionWritten, this,
            [this] { resultLineWritten_ = true; });
}

void SpokenFeedback::wrapCommand(forms::NotifyEvent& handler) {
    handler = [this, run = std::move(handler)](QObject* sender) {
        const CommandScope scope(*this);
        run(sender);
    };
}

void SpokenFeedback::wrapConversion(Calendar calendar, forms::NotifyEvent& convert) {
    convert = [this, calendar, run = std::move(convert)](QObject* sender) {
        const CommandScope scope(*this);
        resultLineWritten_ = false;
        const Fields offsets = offsetsHoldingText(form_);
        try {
            run(sender);
        } catch (const datetime::EConvertError&) {
            // What the command wrote before the error stands; the screen reader hears it
            // before the error box (the error report lets queued announcements go first).
            const Fields emptied = emptiedSince(offsets);
            if (resultLineWritten_)
                forms::accessibility::announce(*form_.RLabel,
                                               abandonedConversionAnnouncement(form_, emptied));
            else
                forms::accessibility::announce(*form_.CBtn, emptiedAnnouncement(form_, emptied));
            throw;
        }
        if (resultLineWritten_)
            forms::accessibility::announce(
                *form_.RLabel, conversionAnnouncement(form_, calendar, emptiedSince(offsets)));
    };
}

// The fields themselves say nothing of being emptied. All three are named when all were
// empty already; the today command's own clear is not heard.
void SpokenFeedback::wrapClear(forms::NotifyEvent& clear) {
    clear = [this, run = std::move(clear)](QObject* sender) {
        const bool pressedByTheUser = commandsRunning_ == 0;
        Fields offsets = offsetsHoldingText(form_);
        if (offsets.isEmpty())
            offsets = {form_.AYE, form_.AME, form_.ADE};
        {
            const CommandScope scope(*this);
            run(sender);
        }
        if (pressedByTheUser)
            forms::accessibility::announce(*form_.CBtn, emptiedAnnouncement(form_, offsets));
    };
}

// The bold label shows a sighted user the active row; a blind user hears its name when an
// edit of theirs moves it. A field with no handler moves no row.
void SpokenFeedback::wrapEdit(forms::NotifyEvent& edit) {
    if (!edit)
        return;
    edit = [this, run = std::move(edit)](QObject* sender) {
        const std::optional<Calendar> before = activeRow(form_);
        run(sender);
        if (commandsRunning_ > 0)
            return;
        if (const std::optional<Calendar> after = activeRow(form_); after && after != before) {
            forms::Label& label = *form_.row(*after).label;
            forms::accessibility::announce(label, label.caption());
        }
        describeWhatEnterConverts();
    };
}

// A calendar row's fields and lists say, as their description, what Enter does. Each write
// of a description is reported to the screen reader, so only a changed one is written.
void SpokenFeedback::describeWhatEnterConverts() {
    QString description;
    for (const CalendarRowDescription& r : kCalendarRows)
        if (const forms::Button* button = form_.*r.button; button->isDefault()) {
            description = button->text() + u' ' + (form_.*r.label)->caption();
            break;
        }
    for (const CalendarRowDescription& r : kCalendarRows)
        for (QWidget* control :
             {static_cast<QWidget*>(form_.*r.year), static_cast<QWidget*>(form_.*r.month),
              static_cast<QWidget*>(form_.*r.day)})
            if (control->accessibleDescription() != description)
                control->setAccessibleDescription(description);
}

} // namespace converter
