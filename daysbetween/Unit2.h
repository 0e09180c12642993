#pragma once
// The days-between dialog: two dates, each in its own calendar, their weekdays and
// the number of days between them, recomputed on every change; a screen reader hears the
// weekdays and the count once typing pauses.

#include "forms/accessible/PausedAnnouncement.h"
#include "forms/controls/ComboBox.h"
#include "forms/controls/Edit.h"
#include "forms/window/Form.h"
#include "forms/controls/Label.h"

#include "ui_Unit2.h"

// The controls are the window's members by the stored layout itself (Unit2.ui, compiled
// into Ui_TDaysBetweenF), so a control added there cannot be left unset here. The program
// opens the window beside the main window (app/Startup.cpp); the position stored in the
// layout is where it opens when nothing places it.
class TDaysBetweenF : public forms::Form, public Ui_TDaysBetweenF {
    Q_OBJECT

public:
    explicit TDaysBetweenF(QWidget* parent = nullptr);

    void d1eChange(QObject* Sender);

private:
    void addKeyCommands();
    // What a screen reader hears once typing pauses: each date's weekday, in the window's
    // order, then the count; a date that has none is said by its row's name and the sign of
    // no value the count shows before it has one. Nothing while neither date has a weekday
    // and none has just lost it.
    QString heardAfterThePause(bool firstDate, bool secondDate);

    forms::accessibility::PausedAnnouncement* countHeard_; // owned by RL
    QString noValue_; // the count's caption before it has one
    // Whether the last change left each date a weekday.
    bool firstDateHeard_ = false;
    bool secondDateHeard_ = false;
};
