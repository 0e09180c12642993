#include "Unit1.h"

#include "AboutBox.h"

#include "CalendarDate.h"
#include "CalendarRows.h"
#include "ConversionAnnouncement.h"

#include "datetime/DateTime.h"
#include "forms/accessible/Announcement.h"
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
    // A command's writes are its own: a screen reader hears of a moved row only from a
    // user's edit, and learns the row that Enter converts once the command is done.
    const auto command = [this](void (TForm1::*handler)(QObject*)) {
        return [this, handler](QObject* sender) {
            const CommandScope scope(*this);
            (this->*handler)(sender);
        };
    };
    const auto convert = [this](const CalendarRowDescription& r) {
        return [this, handler = r.convert, calendar = r.calendar](QObject* sender) {
            const CommandScope scope(*this);
            resultLineWritten_ = false;
            const QList<const forms::Edit*> offsets = converter::offsetsHoldingText(*this);
            try {
                (this->*handler)(sender);
            } catch (const datetime::EConvertError&) {
                // What the command wrote before the error stands; the screen reader hears
                // it before the error box (the error report lets queued announcements go first).
                const QList<const forms::Edit*> emptied = converter::emptiedSince(offsets);
                if (resultLineWritten_)
                    forms::accessibility::announce(
                        *RLabel, converter::abandonedConversionAnnouncement(*this, emptied));
                else
                    forms::accessibility::announce(*CBtn,
                                                   converter::emptiedAnnouncement(*this, emptied));
                throw;
            }
            if (resultLineWritten_)
                forms::accessibility::announce(
                    *RLabel, converter::conversionAnnouncement(*this, calendar,
                                                               converter::emptiedSince(offsets)));
        };
    };
    const auto activate = [this](Calendar calendar, void (TForm1::*handler)(QObject*)) {
        return [this, calendar, handler](QObject* sender) {
            const bool moves = !row(calendar).label->isBold();
            (this->*handler)(sender);
            if (commandsRunning_ == 0)
                rowActivatedByTheUser(calendar, moves);
        };
    };
    for (const CalendarRowDescription& r : kCalendarRows) {
        (this->*r.button)->onClick = convert(r);
        (this->*r.year)->onChange = (this->*r.month)->onChange = (this->*r.day)->onChange =
            activate(r.calendar, r.activate);
    }
    // The year and month offsets serve the Miladi command alone.
    AME->onChange = AYE->onChange = activate(Calendar::Miladi, &TForm1::MDEEnter);
    TBtn->onClick = command(&TForm1::TBtnClick);
    // The clear button names the fields it emptied (all three when all were empty already),
    // as the fields themselves say nothing; the today command's own clear is not heard.
    CBtn->onClick = [this](QObject* sender) {
        const bool pressedByTheUser = commandsRunning_ == 0;
        QList<const forms::Edit*> offsets = converter::offsetsHoldingText(*this);
        if (offsets.isEmpty())
            offsets = {AYE, AME, ADE};
        {
            const CommandScope scope(*this);
            CBtnClick(sender);
        }
        if (pressedByTheUser)
            forms::accessibility::announce(*CBtn, converter::emptiedAnnouncement(*this, offsets));
    };
    SpeedButton1->onClick = command(&TForm1::SpeedButton1Click);
    onShow = command(&TForm1::FormShow);
    connect(RLabel, &forms::Label::captionWritten, this, [this] { resultLineWritten_ = true; });
    onKeyDown = [this](QObject* sender, uint16_t& key, Qt::KeyboardModifiers shift) {
        FormKeyDown(sender, key, shift);
    };
    onSysCommand = [this](forms::SysCommandMessage& message) { WMSysCommand(message); };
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

TForm1::CommandScope::CommandScope(TForm1& form) : form_(form) {
    ++form_.commandsRunning_;
}

// Also when the date-encode error ends the command: what it activated before stands.
TForm1::CommandScope::~CommandScope() {
    if (--form_.commandsRunning_ == 0)
        form_.describeTheRowEnterConverts();
}

// The bold label shows a sighted user the active row; a blind user hears its name when an
// edit of theirs moves it.
void TForm1::rowActivatedByTheUser(Calendar calendar, bool moved) {
    if (moved)
        forms::accessibility::announce(*row(calendar).label, row(calendar).label->caption());
    describeTheRowEnterConverts();
}

// A calendar row's fields and lists say, as their description, what Enter does: the default
// button's caption and the row it names ("تبديل شمسى"), or nothing when no button is the
// default (after the today command).
void TForm1::describeTheRowEnterConverts() {
    const forms::Button* target = defaultButton();
    const QString description =
        target ? target->text() + u' ' + target->accessibleDescription() : QString();
    for (const CalendarRowDescription& r : kCalendarRows)
        for (QWidget* control :
             {static_cast<QWidget*>(this->*r.year), static_cast<QWidget*>(this->*r.month),
              static_cast<QWidget*>(this->*r.day)})
            if (control->accessibleDescription() != description) // each write is reported
                control->setAccessibleDescription(description);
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
    const RowControls miladi = row(Calendar::Miladi);
    writeRow(miladi, {today.year, today.month, today.day});
    miladi.button->press();
    // Each flag is the button's own, so the order in which they are cleared is not seen.
    for (const CalendarRowDescription& r : kCalendarRows)
        (this->*r.button)->setDefault(false);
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
