#include "Unit1.h"

#include "AboutBox.h"

#include "CalendarDate.h"
#include "CalendarRows.h"

#include "datetime/DateTime.h"
#include "forms/application/Application.h"
#include "forms/application/MessageBoxes.h"
#include "resources/StringResources.h"

#include <iterator>

using converter::Calendar;
using converter::CalendarRowDescription;
using converter::RowControls;
using converter::miladiOf;
using datetime::Format;

namespace {
constexpr int kHintHidePause = 15000;

// The three rows, in the order of the Calendar enumeration.
constexpr CalendarRowDescription kCalendarRows[] = {
    {Calendar::Miladi, &Ui_TForm1::MYE, &Ui_TForm1::MME, &Ui_TForm1::MDE, &Ui_TForm1::MLabel,
     &Ui_TForm1::MBtn, &TForm1::MBtnClick, &TForm1::MDEEnter},
    {Calendar::Shamsi, &Ui_TForm1::SYE, &Ui_TForm1::SME, &Ui_TForm1::SDE, &Ui_TForm1::SLabel,
     &Ui_TForm1::SBtn, &TForm1::SBtnClick, &TForm1::SDEEnter},
    {Calendar::Ghamari, &Ui_TForm1::GYE, &Ui_TForm1::GME, &Ui_TForm1::GDE, &Ui_TForm1::GLabel,
     &Ui_TForm1::GBtn, &TForm1::GBtnClick, &TForm1::GDEEnter},
};

consteval bool rowsInEnumerationOrder() {
    for (int i = 0; i < int(std::size(kCalendarRows)); ++i)
        if (int(kCalendarRows[i].calendar) != i)
            return false;
    return true;
}
static_assert(rowsInEnumerationOrder(), "describe() indexes the rows by their calendar");

const CalendarRowDescription& describe(Calendar calendar) {
    return kCalendarRows[int(calendar)];
}
} // namespace

TForm1::TForm1(QWidget* parent) : forms::Form(parent) {
    setupUi(this);
    const auto bind = [this](void (TForm1::*handler)(QObject*)) {
        return [this, handler](QObject* sender) { (this->*handler)(sender); };
    };
    for (const CalendarRowDescription& r : kCalendarRows) {
        (this->*r.button)->onClick = bind(r.convert);
        (this->*r.year)->onChange = (this->*r.month)->onChange = (this->*r.day)->onChange =
            bind(r.activate);
    }
    // The year and month offsets serve the Miladi command alone.
    AME->onChange = AYE->onChange = bind(&TForm1::MDEEnter);
    TBtn->onClick = bind(&TForm1::TBtnClick);
    CBtn->onClick = bind(&TForm1::CBtnClick);
    SpeedButton1->onClick = bind(&TForm1::SpeedButton1Click);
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
    const datetime::LocalDate today = datetime::TodaysDate();
    writeRow(row(Calendar::Miladi), converter::MiladiDate{today.year, today.month, today.day});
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
    const CalendarRowDescription& r = describe(calendar);
    return {this->*r.year, this->*r.month, this->*r.day, this->*r.label, this->*r.button};
}

// Each row's marker is two flags of its own, so the rows may be set in any order.
void TForm1::activateRow(Calendar active) {
    for (const CalendarRowDescription& r : kCalendarRows) {
        const RowControls controls = row(r.calendar);
        controls.button->setDefault(r.calendar == active);
        controls.label->setBold(r.calendar == active);
    }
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
