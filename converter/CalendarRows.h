#pragma once
// The main window's three calendar rows, each described once: its calendar, its controls,
// its convert command and its activation handler. The window's table of them (Unit1.cpp)
// is what binding, reading, writing and activation walk.

#include "CalendarDate.h"

#include "ui_Unit1.h"

class TForm1;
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

} // namespace converter
