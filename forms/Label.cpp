#include "Label.h"

#include "DisplayText.h"

#include <QClipboard>
#include <QGuiApplication>

namespace forms {

Label::Label(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

void Label::setCaption(const QString& caption) {
    caption_ = caption;
    setText(displayText(caption));
    fitToCaption();
}

void Label::setAutoSize(bool on) {
    autoSize_ = on;
    fitToCaption();
}

void Label::setSelectable(bool on) {
    setTextInteractionFlags(on ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus); // the toolkit would give a selectable label click focus
}

bool Label::copySelection() const {
    if (!hasSelectedText())
        return false;
    QGuiApplication::clipboard()->setText(selectedText());
    return true;
}

void Label::setBold(bool on) {
    QFont bold = font();
    bold.setBold(on);
    setFont(bold);
    fitToCaption();
}

void Label::startFitting() {
    fitting_ = true;
    fitToCaption();
}

void Label::fitToCaption() {
    if (!autoSize_ || !fitting_)
        return;
    const QSize fit = sizeHint();
    const int right = x() + width();
    setGeometry(right - fit.width(), y(), fit.width(), fit.height());
}

} // namespace forms
