#pragma once
// The days-between dialog: two dates, each in its own calendar, their weekdays and
// the number of days between them, recomputed on every change.

#include "forms/Form.h"
#include "ui_Unit2.h"

class TDaysBetweenF : public forms::Form, public Ui_TDaysBetweenF {
    Q_OBJECT

public:
    explicit TDaysBetweenF(QWidget* parent = nullptr);

    void d1eChange(QObject* Sender);
};
