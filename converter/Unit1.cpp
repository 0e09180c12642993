#include "Unit1.h"

#include "AboutBox.h"
#include "ui_Unit1.h"

#include "CalendarDate.h"

#include "datetime/DateTime.h"
#include "forms/Application.h"
#include "forms/MessageBoxes.h"
#include "resources/StringResources.h"

using converter::Calendar;
using converter::RowControls;
using converter::miladiOf;
using datetime::Format;

namespace {
constexpr int kHintHidePause = 15000;
}

TForm1::TForm1(QWidget* parent) : forms::Form(parent), layout_(std::make_unique<Ui_TForm1>()) {
    layout_->setupUi(this);
    takeControlsFromLayout();
    const auto bind = [this](void (TForm1::*handler)(QObject*)) {
        return [this, handler](QObject* sender) { (this->*handler)(sender); };
    };
    MBtn->onClick = bind(&TForm1::MBtnClick);
    SBtn->onClick = bind(&TForm1::SBtnClick);
    GBtn->onClick = bind(&TForm1::GBtnClick);
    TBtn->onClick = bind(&TForm1::TBtnClick);
    CBtn->onClick = bind(&TForm1::CBtnClick);
    SpeedButton1->onClick = bind(&TForm1::SpeedButton1Click);
    MDE->onChange = MME->onChange = MYE->onChange = AME->onChange = AYE->onChange =
        bind(&TForm1::MDEEnter);
    SDE->onChange = SME->onChange = SYE->onChange = bind(&TForm1::SDEEnter);
    GDE->onChange = GME->onChange = GYE->onChange = bind(&TForm1::GDEEnter);
    onShow = bind(&TForm1::FormShow);
    onKeyDown = [this](QObject* sender, uint16_t& key, Qt::KeyboardModifiers shift) {
        FormKeyDown(sender, key, shift);
    };
    onSysCommand = [this](forms::SysCommandMessage& message) { WMSysCommand(message); };
    layoutLoaded();
    FormCreate(this);
    explainWhereStayingOnTopIsUnavailable();
}

// A toggle that showed pressed and did nothing would mislead: where the desktop has no
// topmost band for programs, the button is off and its hint says why.
void TForm1::explainWhereStayingOnTopIsUnavailable() {
    if (canStayOnTop())
        return;
    SpeedButton1->setEnabled(false);
    SpeedButton1->setToolTip(QString::fromUtf8(resources::SStayOnTopUnavailable));
}

TForm1::~TForm1() = default;

// The controls that the stored layout created become the window's members.
void TForm1::takeControlsFromLayout() {
    MDE = layout_->MDE;
    MME = layout_->MME;
    MYE = layout_->MYE;
    MBtn = layout_->MBtn;
    SDE = layout_->SDE;
    SME = layout_->SME;
    SYE = layout_->SYE;
    SBtn = layout_->SBtn;
    GDE = layout_->GDE;
    GME = layout_->GME;
    GYE = layout_->GYE;
    GBtn = layout_->GBtn;
    ADE = layout_->ADE;
    AME = layout_->AME;
    AYE = layout_->AYE;
    CBtn = layout_->CBtn;
    TBtn = layout_->TBtn;
    Label5 = layout_->Label5;
    Label3 = layout_->Label3;
    Label2 = layout_->Label2;
    Label1 = layout_->Label1;
    MLabel = layout_->MLabel;
    SLabel = layout_->SLabel;
    GLabel = layout_->GLabel;
    Label7 = layout_->Label7;
    RLabel = layout_->RLabel;
    Label4 = layout_->Label4;
    SpeedButton1 = layout_->SpeedButton1;
}

void TForm1::FormCreate(QObject*) {
    forms::application::setHintHidePause(kHintHidePause);
    const std::string body = resources::SOffsetHintFormat;
    const std::string withNote = body + "\r\n" + resources::SMiladiOnlyNote;
    AYE->setToolTip(QString::fromStdString(Format(withNote, {resources::SYearsUnit})));
    AME->setToolTip(QString::fromStdString(Format(withNote, {resources::SMonthsUnit})));
    ADE->setToolTip(QString::fromStdString(Format(body, {resources::SDaysUnit})));
}

void TForm1::FormShow(QObject*) {
    forms::application::setTitle(windowTitle());
    TBtn->press();
}

void TForm1::FormKeyDown(QObject*, uint16_t& Key, Qt::KeyboardModifiers) {
    if (Key == forms::kKeyF1)
        forms::showMessageBox({forms::MessageBoxRequest::Kind::Information,
                               converter::kAboutCaption, converter::kAboutText});
}

void TForm1::WMSysCommand(forms::SysCommandMessage& Message) {
    // The low four bits of a command code are the system's own.
    if ((Message.CmdType & 0xFFF0) != forms::kContextHelpCommand)
        return; // the platform's default handling
    sendKeyDown(Qt::Key_F1);
    Message.handled = true; // never enter the platform's context-help mode
}

void TForm1::TBtnClick(QObject*) {
    CBtn->press();
    writeRow(row(Calendar::Miladi), miladiOf(datetime::Today()));
    MBtn->press();
    SBtn->setDefault(false);
    MBtn->setDefault(false);
    GBtn->setDefault(false);
}

void TForm1::CBtnClick(QObject*) {
    AYE->clearAndNotify();
    AME->clearAndNotify();
    ADE->clearAndNotify();
}

RowControls TForm1::row(Calendar calendar) const {
    switch (calendar) {
    case Calendar::Miladi: return {MYE, MME, MDE, MLabel, MBtn};
    case Calendar::Shamsi: return {SYE, SME, SDE, SLabel, SBtn};
    case Calendar::Ghamari: break;
    }
    return {GYE, GME, GDE, GLabel, GBtn};
}

void TForm1::activateRow(Calendar active) {
    // The other two rows, in the order their flags are cleared and their labels set regular.
    struct Others {
        Calendar notDefault[2];
        Calendar regular[2];
    };
    constexpr Others kOthers[] = {
        {{Calendar::Shamsi, Calendar::Ghamari}, {Calendar::Ghamari, Calendar::Shamsi}},
        {{Calendar::Miladi, Calendar::Ghamari}, {Calendar::Ghamari, Calendar::Miladi}},
        {{Calendar::Shamsi, Calendar::Miladi}, {Calendar::Miladi, Calendar::Shamsi}},
    };
    const Others& others = kOthers[int(active)];
    for (Calendar other : others.notDefault)
        row(other).button->setDefault(false);
    row(active).button->setDefault(true);
    row(active).label->setBold(true);
    for (Calendar other : others.regular)
        row(other).label->setBold(false);
}

void TForm1::MDEEnter(QObject*) {
    activateRow(Calendar::Miladi);
}

void TForm1::SDEEnter(QObject*) {
    activateRow(Calendar::Shamsi);
}

void TForm1::GDEEnter(QObject*) {
    activateRow(Calendar::Ghamari);
}

void TForm1::SpeedButton1Click(QObject*) {
    setStaysOnTop(SpeedButton1->down());
}
