#include "Label.h"

#include "DisplayText.h"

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
