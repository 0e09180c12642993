#pragma once
// What the main window says beyond what its controls say of themselves:
// - after a conversion, the result line as it is written, then each other row's new date as
//   the row shows it, in the window's row order: the row's name, the day, the month's name
//   as its list spells it and the year ("قمرى 10 رمضان 1445"); last, the offset fields the
//   command emptied. A conversion that the date-encode error ends says what it wrote before
//   the error box;
// - the clear button, pressed by the user, names the fields it emptied in the same words;
// - an edit of the user's that makes another row the active one (its label bold) names it;
// - every calendar field's description says what Enter converts: the default button's
//   caption and its row's name ("تبديل شمسى"), or nothing when no button is the default.
// A click or the window's showing runs as a command: its own writes are no user's edit, and
// once the outermost command ends the descriptions follow the row it left active.

#include "CalendarDate.h"

#include "forms/application/Event.h"

#include <QObject>

class TForm1;

namespace converter {

class SpokenFeedback : public QObject {
    Q_OBJECT

public:
    // Wraps the window's handlers, so call it once they are bound. The window owns the
    // feedback.
    static void attachTo(TForm1& form);

private:
    class CommandScope;

    explicit SpokenFeedback(TForm1& form);

    void wrapCommand(forms::NotifyEvent& handler);
    void wrapConversion(Calendar calendar, forms::NotifyEvent& convert);
    void wrapClear(forms::NotifyEvent& clear);
    void wrapEdit(forms::NotifyEvent& edit);

    void describeWhatEnterConverts();

    TForm1& form_;
    int commandsRunning_ = 0;
    bool resultLineWritten_ = false; // by the conversion under way
};

} // namespace converter
