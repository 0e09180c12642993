#pragma once
// The main window: three calendar rows, the offset row, the result line and the
// today, clear and stay-on-top buttons. What it says beyond its controls' own words is
// SpokenFeedback's, which wraps the handlers the window binds.

#include "CalendarDate.h"
#include "CalendarRow.h"
#include "ui_Unit1.h"

#include "forms/controls/Button.h"
#include "forms/controls/ComboBox.h"
#include "forms/controls/Edit.h"
#include "forms/window/Form.h"
#include "forms/controls/Label.h"
#include "forms/controls/ToggleButton.h"

#include <cstdint>
#include <functional>

// The controls are the window's members by the stored layout itself (Unit1.ui, compiled
// into Ui_TForm1), so a control added there cannot be left unset here.
class TForm1 : public forms::Form, public Ui_TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // Conversion commands, one per calendar row.
    void MBtnClick(QObject* Sender);
    void SBtnClick(QObject* Sender);
    void GBtnClick(QObject* Sender);

    void TBtnClick(QObject* Sender);
    void CBtnClick(QObject* Sender);
    void FormCreate(QObject* Sender);
    void FormKeyDown(QObject* Sender, uint16_t& Key, Qt::KeyboardModifiers Shift);
    void FormShow(QObject* Sender);
    // Row activation: the row's label bold and its convert button the default one.
    void MDEEnter(QObject* Sender);
    void SDEEnter(QObject* Sender);
    void GDEEnter(QObject* Sender);
    void WMSysCommand(forms::SysCommandMessage& Message);
    void SpeedButton1Click(QObject* Sender);

    // A calendar row's controls.
    converter::RowControls row(converter::Calendar calendar) const;

    // Opens the days-between window (Ctrl+D). The program, which owns both windows, says
    // how and where (app/Startup.cpp).
    std::function<void()> onDaysBetween;

private:
    void addKeyCommands();
    void explainWhereStayingOnTopIsUnavailable();
    // The row's label bold and its button the default one; every other row's label regular
    // and its button not default.
    void activateRow(converter::Calendar calendar);
};
