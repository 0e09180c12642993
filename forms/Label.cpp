#include "Label.h"

#include "Accessibility.h"
#include "DisplayText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace forms {

Label::Label(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

void Label::setCaption(const QString& caption) {
    caption_ = caption;
    setText(displayText(caption));
    fitToCaption();
    accessibility::captionWritten(*this);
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

// The toolkit reads a plain label's order from its text, so "+ / -" would read
// left-to-right in a right-to-left window. A label that shows its text as a document
// (a selectable one) is left to the toolkit.
void Label::paintEvent(QPaintEvent* event) {
    if (textInteractionFlags() & ~Qt::LinksAccessibleByMouse) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) |
                (rtl ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(), text(),
                          foregroundRole());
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
