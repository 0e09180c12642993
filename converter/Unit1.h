#pragma once
// The main window: three calendar rows, the offset row, the result line and the
// today, clear and stay-on-top buttons.

#include "CalendarRow.h"

#include "forms/Button.h"
#include "forms/ComboBox.h"
#include "forms/Edit.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/ToggleButton.h"

#include <cstdint>
#include <memory>

class Ui_TForm1;

class TForm1 : public forms::Form {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The controls, created from the stored layout (Unit1.ui).
    forms::Edit* MDE;
    forms::ComboBox* MME;
    forms::Edit* MYE;
    forms::Button* MBtn;
    forms::Edit* SDE;
    forms::ComboBox* SME;
    forms::Edit* SYE;
    forms::Button* SBtn;
    forms::Edit* GDE;
    forms::ComboBox* GME;
    forms::Edit* GYE;
    forms::Button* GBtn;
    forms::Edit* ADE;
    forms::Edit* AME;
    forms::Edit* AYE;
    forms::Button* CBtn;
    forms::Button* TBtn;
    forms::Label* Label5;
    forms::Label* Label3;
    forms::Label* Label2;
    forms::Label* Label1;
    forms::Label* MLabel;
    forms::Label* SLabel;
    forms::Label* GLabel;
    forms::Label* Label7;
    forms::Label* RLabel;
    forms::Label* Label4;
    forms::ToggleButton* SpeedButton1;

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

private:
    void takeControlsFromLayout();
    void explainWhereStayingOnTopIsUnavailable();
    // Row activation: the row's label bold and its convert button the default one; the
    // other rows' labels regular and their buttons not default.
    void activateRow(converter::Calendar calendar);

    std::unique_ptr<Ui_TForm1> layout_;
};
