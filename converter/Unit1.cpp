#include "Unit1.h"

#include "AboutBox.h"

#include "CalendarDate.h"
#include "CalendarRows.h"
#include "SpokenFeedback.h"

#include "datetime/DateTime.h"
#include "forms/application/Application.h"
#include "forms/application/MessageBoxes.h"
#include "resources/StringResources.h"

using converter::Calendar;
using converter::CalendarRowDescription;
using converter::RowControls;
using converter::describe;
using converter::kCalendarRows;
using datetime::Format;

namespace {
constexpr int kHintHidePause = 15000;
} // namespace

TForm1::TForm1(QWidget* parent) : forms::Form(parent) {
    setupUi(this);
    MBtn->onClick = [this](QObject* s) { MBtnClick(s); };
    SBtn->onClick = [this](QObject* s) { SBtnClick(s); };
    GBtn->onClick = [this](QObject* s) { GBtnClick(s); };
    MYE->onChange = MME->onChange = MDE->onChange = [this](QObject* s) { MDEEnter(s); };
    SYE->onChange = SME->onChange = SDE->onChange = [this](QObject* s) { SDEEnter(s); };
    GYE->onChange = GME->onChange = GDE->onChange = [this](QObject* s) { GDEEnter(s); };
    // The year and month offsets serve the Miladi command alone.
    AYE->onChange = AME->onChange = [this](QObject* s) { MDEEnter(s); };
    TBtn->onClick = [this](QObject* s) { TBtnClick(s); };
    CBtn->onClick = [this](QObject* s) { CBtnClick(s); };
    SpeedButton1->onClick = [this](QObject* s) { SpeedButton1Click(s); };
    onShow = [this](QObject* s) { FormShow(s); };
    onKeyDown = [this](QObject* s, uint16_t& key, Qt::KeyboardModifiers shift) {
        FormKeyDown(s, key, shift);
    };
    onSysCommand = [this](forms::SysCommandMessage& message) { WMSysCommand(message); };
    // What the window says, around the handlers above.
    converter::SpokenFeedback::attachTo(*this);
    addKeyCommands();
    layoutLoaded();
    FormCreate(this);
    explainWhereStayingOnTopIsUnavailable();
}

// Every key command of the window but F1, which FormKeyDown reads.
void TForm1::addKeyCommands() {
    for (const QKeySequence& copy : QKeySequence::keyBindings(QKeySequence::Copy))
        addKeyCommandUnlessDeclined(copy, [this] { return copyLabelSelection(); });
    addKeyCommand(QKeySequence(Qt::CTRL | Qt::Key_D), [this] {
        if (onDaysBetween)
            onDaysBetween();
    });
    addCopyWholeKey(*RLabel);
    addToggleKey(*SpeedButton1);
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
    // The note is joined on before formatting, so its text passes through Format too, and a %s or
    // %d in it would take an argument. The day hint leaves it out because the day offset serves
    // all three commands.
    const std::string withNote = body + "\r\n" + resources::SMiladiOnlyNote;
    AYE->setToolTip(QString::fromStdString(Format(withNote, {resources::SYearsUnit})));
    AME->setToolTip(QString::fromStdString(Format(withNote, {resources::SMonthsUnit})));
    ADE->setToolTip(QString::fromStdString(Format(body, {resources::SDaysUnit})));
}

void TForm1::FormShow(QObject*) {
    forms::application::setTitle(windowTitle());
    TBtn->press();
}

// Key is only read here, so the caller gets it back unchanged.
void TForm1::FormKeyDown(QObject*, uint16_t& Key, Qt::KeyboardModifiers) {
    if (Key == forms::kKeyF1)
        forms::showMessageBox({forms::MessageBoxRequest::Kind::Information,
                               converter::kAboutCaption, converter::kAboutText});
}

void TForm1::WMSysCommand(forms::SysCommandMessage& Message) {
    // The low four bits of a command code are the system's own.
    if ((Message.CmdType & 0xFFF0) != forms::kContextHelpCommand)
        return; // the platform's default handling
    // The help command is turned into an F1 key press, which FormKeyDown answers with the about
    // box.
    sendKeyDown(Qt::Key_F1);
    Message.handled = true; // never enter the platform's context-help mode
}

void TForm1::TBtnClick(QObject*) {
    CBtn->press();
    const datetime::LocalDate today = datetime::TodaysDate();
    const RowControls miladi = row(Calendar::Miladi);
    writeRow(miladi, {today.year, today.month, today.day});
    miladi.button->press();
    // Each flag is the button's own, so the order in which they are cleared is not seen.
    for (const CalendarRowDescription& r : kCalendarRows)
        (this->*r.button)->setDefault(false);
}

// An empty field reads as 0, so clearing means no offset. The year and month offsets are bound to
// MDEEnter, so their notifications can activate the Miladi row; the day offset has no change
// handler bound here.
void TForm1::CBtnClick(QObject*) {
    AYE->clearAndNotify();
    AME->clearAndNotify();
    ADE->clearAndNotify();
}

// Joins the table's member pointers with this window. The result holds plain pointers and owns
// nothing, so it must not outlive the window.
RowControls TForm1::row(Calendar calendar) const {
    const CalendarRowDescription& r = describe(calendar);
    return {this->*r.year, this->*r.month, this->*r.day, this->*r.label, this->*r.button};
}

// Each row's marker is two flags of its own, so the rows may be set in any order.
void TForm1::activateRow(Calendar active) {
    // One pass marks the active row and unmarks the others, so the previously active row need not
    // be remembered.
    for (const CalendarRowDescription& r : kCalendarRows) {
        const RowControls controls = row(r.calendar);
        controls.button->setDefault(r.calendar == active);
        controls.label->setBold(r.calendar == active);
    }
}

// Besides answering changes, this ends a Miladi conversion. Writing the other two rows can fire
// their own change handlers, so the converted row has to be activated last.
void TForm1::MDEEnter(QObject*) {
    activateRow(Calendar::Miladi);
}

void TForm1::SDEEnter(QObject*) {
    activateRow(Calendar::Shamsi);
}

void TForm1::GDEEnter(QObject*) {
    activateRow(Calendar::Ghamari);
}

// The button's pressed state is the setting itself; no second copy is kept here.
void TForm1::SpeedButton1Click(QObject*) {
    setStaysOnTop(SpeedButton1->down());
}
