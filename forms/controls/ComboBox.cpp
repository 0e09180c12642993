// A drop-down list of fixed items: picks by the user notify; typed digits of both scripts select.

#include "forms/controls/ComboBox.h"

#include "forms/controls/DropDownReadingOrder.h"
#include "forms/controls/TypedDigits.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QSignalBlocker>

namespace forms {

namespace {
// The key press with its digits as ASCII digits; the same key otherwise.
QKeyEvent withAsciiDigits(const QKeyEvent& key) {
    return QKeyEvent(key.type(), key.key(), key.modifiers(), key.nativeScanCode(),
                     key.nativeVirtualKey(), key.nativeModifiers(),
                     forms::withAsciiDigits(key.text()), key.isAutoRepeat(), quint16(key.count()));
}

bool hasTypedDigits(const QKeyEvent& key) {
    for (const QChar c : key.text())
        if (asciiDigitOf(c.unicode()))
            return true;
    return false;
}
// Enter or the keypad's Enter, as the toolkit's list takes them to pick an item.
bool isPickKey(const QEvent* event, QEvent::Type type) {
    if (event->type() != type)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Enter || key == Qt::Key_Return;
}
} // namespace

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    // `activated` comes from the user alone (mouse, keys, wheel); `currentIndexChanged`
    // would fire for selections from code too.
    notifyOn(this, &QComboBox::activated, onChange);
}

// The list's own search matches typed text against the items' beginnings, and the items
// start with ASCII digits.
void ComboBox::keyPressEvent(QKeyEvent* event) {
    // A closed list searches its items through the list that drops down, whose selection
    // then changes unseen; the toolkit would report that change to a screen reader, which
    // takes it for the focus in a list that never opened and misses every later change.
    // The list's own change is reported as a change by the arrow keys is.
    const QSignalBlocker unseen(view()->isVisible() ? nullptr : view()->selectionModel());
    if (!hasTypedDigits(*event)) {
        QComboBox::keyPressEvent(event);
        return;
    }
    QKeyEvent ascii = withAsciiDigits(*event);
    QComboBox::keyPressEvent(&ascii);
    event->setAccepted(ascii.isAccepted());
}

void ComboBox::showPopup() {
    dropDownInListOrder(*this);
    QComboBox::showPopup();
    if (onDropDown)
        onDropDown(view());
    // Installed last, so it sees a key before everyone else: the others then see one key,
    // already with ASCII digits.
    view()->installEventFilter(this);
    // The list that dropped down closes through hidePopup() or, in Qt 6.8 on Esc, by closing
    // its own window without it: the hiding of its window tells every way.
    view()->window()->installEventFilter(this);
    emit droppedDown();
}

// As the toolkit's list does: closes, then makes the highlighted item current, a pick of
// the user's (also when it was current already).
void ComboBox::pickHighlightedItem() {
    const QModelIndex highlighted = view()->currentIndex();
    if (!highlighted.isValid() || !(highlighted.flags() & Qt::ItemIsEnabled))
        return;
    hidePopup();
    setCurrentIndex(highlighted.row());
    emit activated(highlighted.row());
    emit textActivated(itemText(highlighted.row()));
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view()->window() && watched != this && event->type() == QEvent::Hide)
        emit closedUp();
    if (watched == view() && isPickKey(event, QEvent::ShortcutOverride)) {
        // The toolkit's list picks its item at the shortcut check that precedes a key press,
        // before a screen reader has seen the key and could keep it for itself (Orca's
        // where-am-I on the keypad Enter). The key press picks it instead.
        event->accept();
        return true;
    }
    if (watched == view() && isPickKey(event, QEvent::KeyPress)) {
        pickHighlightedItem();
        return true;
    }
    if (watched != view() || event->type() != QEvent::KeyPress)
        return QComboBox::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!hasTypedDigits(*key))
        return false;
    QKeyEvent ascii = withAsciiDigits(*key);
    QCoreApplication::sendEvent(watched, &ascii);
    return true;
}

} // namespace forms
