#include "Label.h"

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

// The size the toolkit's size hint gives the caption, from one layout of the text: the hint
// lays it out three times (for its minimum size too), and fitting runs at every change of
// caption or weight. A caption the toolkit treats otherwise (wrapped, framed, indented, with
// a mnemonic) is left to the hint itself.
QSize Label::captionSize() const {
    if (wordWrap() || textFormat() != Qt::PlainText || frameWidth() > 0 || indent() > 0 ||
        text().isEmpty() || text().contains(u'&'))
        return sizeHint();
    ensurePolished();
    const QMargins margins = contentsMargins();
    const QSize extra(2 * margin() + margins.left() + margins.right(),
                      2 * margin() + margins.top() + margins.bottom());
    // As the hint: the horizontal and vertical centring left out, which only move the text.
    const int flags = int(alignment()) & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    const QRect bounds = fontMetrics().boundingRect(0, 0, 2000 - extra.width(), 2000, flags, text());
    return (bounds.size() + extra).expandedTo(minimumSize());
}

void Label::fitToCaption() {
    if (!autoSize_ || !fitting_)
        return;
    const QSize fit = captionSize();
    const int right = x() + width();
    setGeometry(right - fit.width(), y(), fit.width(), fit.height());
}

} // namespace forms
