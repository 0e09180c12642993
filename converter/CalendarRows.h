#pragma once
// The main window's calendar rows, each described once: its calendar, its controls, its
// activation handler, and how its dates meet the Gregorian calendar. Activation, the today
// command, the conversions, the spoken feedback and the tests walk this table.

#include "CalendarDate.h"
#include "CalendarRow.h"
#include "Unit1.h"

#include <iterator>
#include <optional>

namespace converter {

struct CalendarRowDescription {
    Calendar calendar;
    forms::Edit* Ui_TForm1::*year;
    forms::ComboBox* Ui_TForm1::*month;
    forms::Edit* Ui_TForm1::*day;
    forms::Label* Ui_TForm1::*label;
    forms::Button* Ui_TForm1::*button;
    void (TForm1::*activate)(QObject*);
    // The row's date as a Gregorian one; nullopt where the row's calendar has no such date.
    std::optional<MiladiDate> (*toMiladi)(RowDate);
    // A Gregorian date in the row's calendar; the date-encode error for an invalid one.
    RowDate (*fromMiladi)(MiladiDate);
};

template <Calendar C> std::optional<MiladiDate> rowToMiladi(RowDate date) {
    return toMiladi(Date<C>{date.year, date.month, date.day});
}

template <Calendar C> RowDate rowFromMiladi(MiladiDate miladi) {
    const Date<C> date = fromMiladi<C>(miladi);
    return {date.year, date.month, date.day};
}

template <Calendar C>
constexpr CalendarRowDescription calendarRow(forms::Edit* Ui_TForm1::*year,
                                             forms::ComboBox* Ui_TForm1::*month,
                                             forms::Edit* Ui_TForm1::*day,
                                             forms::Label* Ui_TForm1::*label,
                                             forms::Button* Ui_TForm1::*button,
                                             void (TForm1::*activate)(QObject*)) {
    return {C, year, month, day, label, button, activate, &rowToMiladi<C>, &rowFromMiladi<C>};
}

// The three rows, in the order of the Calendar enumeration and of the writes of a command.
inline constexpr CalendarRowDescription kCalendarRows[] = {
    calendarRow<Calendar::Miladi>(&Ui_TForm1::MYE, &Ui_TForm1::MME, &Ui_TForm1::MDE,
                                  &Ui_TForm1::MLabel, &Ui_TForm1::MBtn, &TForm1::MDEEnter),
    calendarRow<Calendar::Shamsi>(&Ui_TForm1::SYE, &Ui_TForm1::SME, &Ui_TForm1::SDE,
                                  &Ui_TForm1::SLabel, &Ui_TForm1::SBtn, &TForm1::SDEEnter),
    calendarRow<Calendar::Ghamari>(&Ui_TForm1::GYE, &Ui_TForm1::GME, &Ui_TForm1::GDE,
                                   &Ui_TForm1::GLabel, &Ui_TForm1::GBtn, &TForm1::GDEEnter),
};

consteval bool rowsInEnumerationOrder() {
    for (int i = 0; i < int(std::size(kCalendarRows)); ++i)
        if (int(kCalendarRows[i].calendar) != i)
            return false;
    return true;
}
static_assert(rowsInEnumerationOrder(), "describe() indexes the rows by their calendar");

inline const CalendarRowDescription& describe(Calendar calendar) {
    return kCalendarRows[int(calendar)];
}

} // namespace converter
