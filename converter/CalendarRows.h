#pragma once
// The main window's three calendar rows, each described once: its calendar, its controls,
// its convert command and its activation handler. The window's table of them is what
// binding, reading, writing, activation and the announcement of a conversion walk.

#include "CalendarDate.h"
#include "Unit1.h"

#include "ui_Unit1.h"

class QObject;

namespace converter {

struct CalendarRowDescription {
    Calendar calendar;
    forms::Edit* Ui_TForm1::*year;
    forms::ComboBox* Ui_TForm1::*month;
    forms::Edit* Ui_TForm1::*day;
    forms::Label* Ui_TForm1::*label;
    forms::Button* Ui_TForm1::*button;
    void (TForm1::*convert)(QObject*);
    void (TForm1::*activate)(QObject*);
};

// The three rows, in the order of the Calendar enumeration, which is the window's row order.
inline constexpr CalendarRowDescription kCalendarRows[] = {
    {Calendar::Miladi, &Ui_TForm1::MYE, &Ui_TForm1::MME, &Ui_TForm1::MDE, &Ui_TForm1::MLabel,
     &Ui_TForm1::MBtn, &TForm1::MBtnClick, &TForm1::MDEEnter},
    {Calendar::Shamsi, &Ui_TForm1::SYE, &Ui_TForm1::SME, &Ui_TForm1::SDE, &Ui_TForm1::SLabel,
     &Ui_TForm1::SBtn, &TForm1::SBtnClick, &TForm1::SDEEnter},
    {Calendar::Ghamari, &Ui_TForm1::GYE, &Ui_TForm1::GME, &Ui_TForm1::GDE, &Ui_TForm1::GLabel,
     &Ui_TForm1::GBtn, &TForm1::GBtnClick, &TForm1::GDEEnter},
};

} // namespace converter
