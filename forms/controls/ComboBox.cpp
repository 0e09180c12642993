// A drop-down list of fixed items: picks by the user notify; typed digits of both scripts select.

#include "forms/controls/ComboBox.h"

#include "forms/application/Accessibility.h"
#include "forms/controls/TypedDigits.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>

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
} // namespace

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    // `activated` comes from the user alone (mouse, keys, wheel); `currentIndexChanged`
    // would fire for selections from code too.
    notifyOn(this, &QComboBox::activated, onChange);
}

// The list's own search matches typed text against the items' beginnings, and the items
// start with ASCII digits.
void ComboBox::keyPressEvent(QKeyEvent* event) {
    if (!hasTypedDigits(*event)) {
        QComboBox::keyPressEvent(event);
        return;
    }
    QKeyEvent ascii = withAsciiDigits(*event);
    QComboBox::keyPressEvent(&ascii);
    event->setAccepted(ascii.isAccepted());
}

void ComboBox::showPopup() {
    QComboBox::showPopup();
    if (onDropDown)
        onDropDown(view());
    // Installed last, so it sees a key before everyone else: the others then see one key,
    // already with ASCII digits.
    view()->installEventFilter(this);
    // The list that dropped down closes through hidePopup() or, in Qt 6.8 on Esc, by closing
    // its own window without it: the hiding of its window tells every way.
    view()->window()->installEventFilter(this);
    accessibility::listDroppedDown(*this);
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view()->window() && watched != this && event->type() == QEvent::Hide)
        accessibility::listClosed(*this);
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
