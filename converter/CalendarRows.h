#pragma once
// The main window's three calendar rows, each described once: its calendar, its controls,
// its convert command and its activation handler, and the order in which activating it
// sets the other rows back. The window's table of them (Unit1.cpp) is what binding,
// reading, writing and activation walk.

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
    // The other two rows: whose buttons stop being the default, then whose labels turn
    // regular, each in that order.
    Calendar notDefault[2];
    Calendar regular[2];
};

} // namespace converter
