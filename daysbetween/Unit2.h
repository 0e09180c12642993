#pragma once
// The days-between dialog: two dates, each in its own calendar, their weekdays and
// the number of days between them, recomputed on every change.

#include "forms/ComboBox.h"
#include "forms/Edit.h"
#include "forms/Form.h"
#include "forms/Label.h"

#include <memory>

class Ui_TDaysBetweenF;

class TDaysBetweenF : public forms::Form {
    Q_OBJECT

public:
    explicit TDaysBetweenF(QWidget* parent = nullptr);
    ~TDaysBetweenF() override;

    // The controls, created from the stored layout (Unit2.ui).
    forms::Edit* d1e;
    forms::Edit* m1e;
    forms::Edit* y1e;
    forms::Edit* d2e;
    forms::Edit* m2e;
    forms::Edit* y2e;
    forms::ComboBox* dt1cb;
    forms::ComboBox* dt2cb;
    forms::Label* Label2;
    forms::Label* Label3;
    forms::Label* Label4;
    forms::Label* Label1;
    forms::Label* Label5;
    forms::Label* T1L;
    forms::Label* T2L;
    forms::Label* Label8;
    forms::Label* RL;

    void d1eChange(QObject* Sender);

private:
    void takeControlsFromLayout();
    std::unique_ptr<Ui_TDaysBetweenF> layout_;
};
