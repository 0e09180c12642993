// An edit field: what a user's change may bring in, the length limit, and when it notifies.

#include "forms/controls/Edit.h"

#include "forms/application/MenuLanguage.h"
#include "forms/controls/TypedDigits.h"

#include <QEvent>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace forms {

namespace {
// What the user's change leaves in the field, with the cursor moved to match:
// - Persian and Arabic-Indic digits are stored as the ASCII digits they stand for, so the
//   number reading sees what the user meant.
// - Formatting characters (ZWNJ from Shift+Space on a Persian layout, the direction marks
//   and isolates of text pasted from the web, a byte-order mark...) are invisible: held in
//   a field they would make a number unreadable, or take a place of the length limit,
//   with nothing on screen to say why. They never enter.
QString typedText(const QString& changed, int& cursor) {
    QString text;
    text.reserve(changed.size());
    const int cursorBefore = cursor;
    for (qsizetype i = 0; i < changed.size();) {
        char32_t u = changed[i].unicode();
        qsizetype length = 1;
        if (changed[i].isHighSurrogate() && i + 1 < changed.size() &&
            changed[i + 1].isLowSurrogate()) {
            u = QChar::surrogateToUcs4(changed[i], changed[i + 1]);
            length = 2;
        }
        if (QChar::category(u) == QChar::Other_Format) {
            if (i < cursorBefore)
                cursor -= int(std::min<qsizetype>(length, cursorBefore - i));
        } else if (const char16_t digit = asciiDigitOf(u)) {
            text += QChar(digit);
        } else {
            text += changed.mid(i, length);
        }
        i += length;
    }
    return text;
}

// Takes the toolkit's submenu of Unicode's control characters out of a field's menu, with
// the separator the toolkit puts before it.
void removeControlCharacterEntry(QMenu& menu) {
    const QList<QAction*> entries = menu.actions();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QMenu* submenu = entries[i]->menu();
        if (!submenu || !submenu->inherits("QUnicodeControlCharacterMenu"))
            continue;
        if (i > 0 && entries[i - 1]->isSeparator())
            menu.removeAction(entries[i - 1]);
        menu.removeAction(entries[i]);
        return;
    }
}

qsizetype commonPrefixLength(const QString& a, const QString& b) {
    qsizetype n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}
} // namespace

// The toolkit's own length limit would also cut the program's writes, so the field keeps
// none and holds every other change to the user's limit itself.
Edit::Edit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &Edit::textChangedTo);
    alignToReadingOrder();
}

void Edit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        alignToReadingOrder();
}

// The toolkit aligns a field by the direction of its text, and digits have none: a number
// in a right-to-left field would sit at the left. An absolute alignment keeps the text, and
// the cursor of an empty field, at the field's own starting edge. The text keeps its own
// order inside, so a number reads as it was typed: "-1" shows with its minus on the left.
void Edit::alignToReadingOrder() {
    const Qt::Alignment edge =
        layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    setAlignment(edge | Qt::AlignAbsolute | Qt::AlignVCenter);
}

// The toolkit itself selects the text on Tab, Shift+Tab and a shortcut. Entering the field
// at the window's activation or from the program (a screen reader's focus request among
// them) selects it too, but only when the focus comes from elsewhere: after a message box
// or a switch to another program the user finds the field as they left it.
void Edit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::ActiveWindowFocusReason || reason == Qt::OtherFocusReason) &&
        !leftWithWindow_)
        selectAll();
    leftWithWindow_ = false;
}

// Leaving for another control (not for a menu or another window), the toolkit drops the
// selection and reports that change, which Orca says ("Text unselected.") whichever control
// has the focus by then. The field drops it first, unreported, and is drawn again.
void Edit::focusOutEvent(QFocusEvent* event) {
    leftWithWindow_ =
        event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    if (!leftWithWindow_ && hasSelectedText())
        if (QObject* reporter = textControl()) {
            const QSignalBlocker unreported(reporter);
            deselect();
            update();
        }
    QLineEdit::focusOutEvent(event);
}

// The toolkit's text control inside the field: its signals report the field's selection to
// screen readers (and repaint the field). Null if a toolkit has none by that name.
QObject* Edit::textControl() const {
    for (QObject* child : children())
        if (qstrcmp(child->metaObject()->className(), "QWidgetLineControl") == 0)
            return child;
    return nullptr;
}

void Edit::writeText(const QString& text) {
    writing_ = true;
    setText(text); // no signal, and so no notification, when the text is the same
    writing_ = false;
}

void Edit::clearAndNotify() {
    if (text().isEmpty())
        notify();
    else
        writeText(QString());
}

void Edit::setUserMaxLength(int length) {
    userMaxLength_ = length;
}

// A write notifies inside the write, so an error in the handler ends the writer too; a
// user's change enters the program here, so its handler runs guarded.
void Edit::textChangedTo(const QString& text) {
    if (writing_) {
        accepted_ = text;
        notify();
        return;
    }
    if (!applyUserRules(text))
        return;
    accepted_ = this->text();
    dispatch([this] { notify(); });
}

// Folds the digits, drops the formatting characters, and applies the limit to what
// remains as the toolkit's own would: an insertion is cut
// to what fits and refused when nothing does; while the program has left the text longer
// than the limit, any insertion is refused until the user has shortened it. False when
// the change is refused and the text is back as it was.
bool Edit::applyUserRules(const QString& changed) {
    int cursor = cursorPosition();
    QString text = typedText(changed, cursor);
    // A change of formatting characters alone is no change at all.
    bool refused = text.size() != changed.size() && text == accepted_;
    if (userMaxLength_ > 0 && text.size() > userMaxLength_ && text.size() >= accepted_.size()) {
        // The insertion ends at the cursor and starts where the old text stops matching.
        const qsizetype start = std::min<qsizetype>(commonPrefixLength(accepted_, text), cursor);
        const qsizetype inserted = cursor - start;
        const qsizetype kept = text.size() - inserted;
        const qsizetype room = accepted_.size() <= userMaxLength_ ? userMaxLength_ - kept : 0;
        refused = refused || room <= 0;
        if (refused)
            text = accepted_;
        else
            text.remove(start + room, inserted - room);
        cursor = int(start + std::max<qsizetype>(room, 0));
    }
    if (text != changed) {
        const QSignalBlocker quiet(this);
        setText(text);
        setCursorPosition(cursor);
    }
    return !refused;
}

void Edit::notify() {
    if (onChange)
        onChange(this);
}

// The toolkit's own menu, as the toolkit shows it, read in its language's order whatever
// the field's; without the submenu that inserts Unicode's control characters (where the
// system has a right-to-left keyboard layout), which a field drops, and which is English
// whatever the system's language.
void Edit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    removeControlCharacterEntry(*menu);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    application::setMenuReadingOrder(*menu);
    menu->popup(event->globalPos());
    event->accept();
}

} // namespace forms
