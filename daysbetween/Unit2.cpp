#include "Unit2.h"

#include "DayCountHijri.h"
#include "DialogWeekdayNames.h"
#include "TableShamsi.h"

#include "calendar/CalendarBridge.h"
#include "datetime/DateTime.h"
#include "resources/StringResources.h"

using namespace datetime;

namespace {
enum CalendarItem { kShamsi = 0, kGhamari = 1 }; // any other item: Miladi as typed

// Low 16 bits of the typed number: a negative entry becomes its two's complement. The
// main window reads its fields at 32 bits, because its offsets are 32-bit counts; the
// dialog holds date triples only.
uint16_t fieldValue(const forms::Edit* field) {
    return uint16_t(StrToIntDef(field->text().toStdString(), 0));
}

// The table holds the leap years of its own years only; any other Shamsi year goes
// through the calendar's own 33-year cycle. False: no such Shamsi date.
bool shamsiToMiladi(uint16_t& year, uint16_t& month, uint16_t& day) {
    if (daysbetween::tableHoldsYear(year)) {
        daysbetween::ShamsiToMiladiByTable(year, month, day);
        return true;
    }
    return calendar::ShamsiToMiladi(year, month, day, year, month, day);
}

// Converts a complete date of the chosen calendar and shows its weekday; returns
// the date value, or 0 (no date) when the result is no valid Gregorian date.
TDateTime evaluateDate(int calendarItem, uint16_t year, uint16_t month, uint16_t day,
                       forms::Label* weekdayLabel) {
    bool converted = true;
    if (calendarItem == kShamsi)
        converted = shamsiToMiladi(year, month, day);
    else if (calendarItem == kGhamari)
        daysbetween::GhamariToMiladiByDayCount(year, month, day);
    TDateTime date;
    if (!converted || !TryEncodeDate(year, month, day, date)) {
        weekdayLabel->setCaption(QString());
        return 0;
    }
    weekdayLabel->setCaption(QString::fromUtf8(daysbetween::DialogWeekdayNames[DayOfWeek(date)]));
    return date;
}
} // namespace

// Created hidden as the program starts, and shown by the main window's command.
TDaysBetweenF::TDaysBetweenF(QWidget* parent) : forms::Form(parent, Opening::OnDemand) {
    setupUi(this);
    const auto change = [this](QObject* sender) { d1eChange(sender); };
    for (forms::Edit* field : {d1e, m1e, y1e, d2e, m2e, y2e})
        field->onChange = change;
    dt1cb->onChange = dt2cb->onChange = change;
    noValue_ = RL->caption();
    countHeard_ = new forms::accessibility::PausedAnnouncement(*RL);
    // Opened with both dates complete, the window says their count again.
    onShow = [this](QObject*) { countHeard_->repeat(); };
    addKeyCommands();
    layoutLoaded();
}

// Every key command of the window.
void TDaysBetweenF::addKeyCommands() {
    for (const QKeySequence& copy : QKeySequence::keyBindings(QKeySequence::Copy))
        addKeyCommandUnlessDeclined(copy, [this] { return copyLabelSelection(); });
    addCopyWholeKey(*RL);
}

void TDaysBetweenF::d1eChange(QObject*) {
    const uint16_t day1 = fieldValue(d1e), month1 = fieldValue(m1e), year1 = fieldValue(y1e);
    const uint16_t day2 = fieldValue(d2e), month2 = fieldValue(m2e), year2 = fieldValue(y2e);
    // 0 stands for no date, 1899-12-30 included.
    TDateTime date1 = 0;
    TDateTime date2 = 0;
    if (day1 != 0 && month1 != 0 && year1 != 0)
        date1 = evaluateDate(dt1cb->currentIndex(), year1, month1, day1, T1L);
    if (day2 != 0 && month2 != 0 && year2 != 0)
        date2 = evaluateDate(dt2cb->currentIndex(), year2, month2, day2, T2L);
    if (date1 != 0 && date2 != 0)
        RL->setCaption(QString::fromStdString(IntToStr(DaysBetween(date1, date2))));
    // A screen reader hears the dates as they now stand once typing pauses, not the count
    // of every digit on the way.
    countHeard_->changed(heardAfterThePause(date1 != 0, date2 != 0));
}

QString TDaysBetweenF::heardAfterThePause(bool firstDate, bool secondDate) {
    const bool lostOne = (firstDateHeard_ && !firstDate) || (secondDateHeard_ && !secondDate);
    firstDateHeard_ = firstDate;
    secondDateHeard_ = secondDate;
    if (!firstDate && !secondDate && !lostOne)
        return QString();
    const auto weekday = [this](bool hasDate, const forms::Label* label, const forms::Label* row) {
        return hasDate ? label->caption() : row->caption() + u' ' + noValue_;
    };
    QStringList parts{weekday(firstDate, T1L, Label1), weekday(secondDate, T2L, Label5)};
    if (firstDate && secondDate)
        parts << RL->caption() + u' ' + QString::fromUtf8(resources::SDayCountUnit);
    // The Persian comma, as the main window's hints have it.
    return parts.join(QStringLiteral("، "));
}
