// A label: its exact caption, self-sizing to the left, its reading order, its copy menu.

#include "forms/controls/Label.h"

#include "forms/application/DisplayText.h"
#include "forms/application/MenuLanguage.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

namespace forms {

namespace {
// A laid-out caption's height: the line's spacing above it, on a whole pixel, then the line.
qreal captionHeight(const QTextLine& line) {
    return line.y() + line.ascent() + line.descent();
}
} // namespace

Label::Label(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

Label::~Label() = default;

void Label::setCaption(const QString& caption) {
    caption_ = caption;
    setText(displayText(caption));
    fitToCaption();
    emit captionWritten();
}

void Label::setAutoSize(bool on) {
    autoSize_ = on;
    fitToCaption();
}

void Label::setSelectable(bool on) {
    setTextInteractionFlags(on ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus); // the toolkit would give a selectable label click focus
    showSelectionInActiveColours();
}

// The toolkit draws the selection of a text without the focus in the inactive colours,
// which on Windows are the window's background and text: a label that never takes the
// focus would show no selection at all. It shows its selection as a focused field does.
void Label::showSelectionInActiveColours() {
    const QPalette inherited =
        parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
    // Only these two are the label's own; every other colour still comes from its window.
    QPalette own;
    bool changed = false;
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
        own.setBrush(QPalette::Inactive, role, inherited.brush(QPalette::Active, role));
        changed = changed ||
                  palette().brush(QPalette::Inactive, role) != own.brush(QPalette::Inactive, role);
    }
    if (changed)
        setPalette(own);
}

void Label::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && selectable())
        showSelectionInActiveColours();
}

bool Label::copySelection() const {
    if (!hasSelectedText())
        return false;
    // The selection separates the lines as paragraphs (U+2029), which other programs
    // would show as no break at all.
    QGuiApplication::clipboard()->setText(selectedText().replace(QChar::ParagraphSeparator, u'\n'));
    return true;
}

bool Label::copyCaption() {
    if (caption_.isEmpty())
        return false;
    QGuiApplication::clipboard()->setText(displayText(caption_));
    emit captionCopied();
    return true;
}

// The toolkit's label offers a menu for links alone. This one has the entries, texts and
// names of a read-only field's menu, so both read alike in one window.
void Label::contextMenuEvent(QContextMenuEvent* event) {
    if (!selectable()) {
        QLabel::contextMenuEvent(event);
        return;
    }
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    application::setMenuReadingOrder(*menu);
    QAction* copy = menu->addAction(QCoreApplication::translate("QLineEdit", "&Copy"), this,
                                    [this] { copySelection(); });
    copy->setObjectName(QStringLiteral("edit-copy"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(hasSelectedText());
    menu->addSeparator();
    QAction* selectAll = menu->addAction(QCoreApplication::translate("QLineEdit", "Select All"),
                                         this, [this] { setSelection(0, int(text().size())); });
    selectAll->setObjectName(QStringLiteral("select-all"));
    selectAll->setShortcut(QKeySequence::SelectAll);
    selectAll->setEnabled(!text().isEmpty());
    menu->popup(event->globalPos());
    event->accept();
}

// The rows are marked at every change of a field: a label whose weight stays is measured
// no more.
void Label::setBold(bool on) {
    if (font().bold() == on)
        return;
    QFont bold = font();
    bold.setBold(on);
    setFont(bold);
    fitToCaption();
}

// A label that shows its text as a document (a selectable one) is left to the toolkit.
void Label::paintEvent(QPaintEvent* event) {
    if (textInteractionFlags() & ~Qt::LinksAccessibleByMouse) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    if (drawsItsOwnCaption()) {
        painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
        const QTextLayout& layout = ownCaptionLayout();
        const QRectF box = contentsRect();
        const int flags = textFlags();
        const QTextLine line = layout.lineAt(0);
        qreal x = 0;
        if (flags & Qt::AlignRight)
            x = box.width() - line.horizontalAdvance();
        else if (flags & Qt::AlignHCenter)
            x = (box.width() - line.horizontalAdvance()) / 2;
        qreal y = 0;
        if (flags & Qt::AlignBottom)
            y = box.height() - captionHeight(line);
        else if (flags & Qt::AlignVCenter)
            y = (box.height() - captionHeight(line)) / 2;
        layout.draw(&painter, box.topLeft() + QPointF(x, y));
        return;
    }
    style()->drawItemText(&painter, contentsRect(), textFlags(), option.palette, isEnabled(),
                          text(), foregroundRole());
}

// The toolkit reads a plain label's order from its text, so "+ / -" would read
// left-to-right in a right-to-left window: the label's own order is forced.
int Label::textFlags() const {
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) |
                (rtl ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    return flags;
}

// A bold caption in the Arabic script alone (a row's name) is measured and drawn from one
// layout of its own. The toolkit's text drawing asks the font for its line spacing apart
// from the text, which loads the bold font once more, for script-neutral text the caption
// does not have: at start-up, for the one bold label. Its Arabic face has that spacing too.
bool Label::drawsItsOwnCaption() const {
    const QString& shown = text();
    return font().bold() && isEnabled() && !wordWrap() && textFormat() == Qt::PlainText &&
           !shown.isEmpty() && std::all_of(shown.begin(), shown.end(), [](QChar c) {
               return c.script() == QChar::Script_Arabic;
           });
}

const QTextLayout& Label::ownCaptionLayout() const {
    if (captionLayout_ && captionLayout_->text() == text() && captionLayout_->font() == font() &&
        captionLayout_->textOption().textDirection() == layoutDirection())
        return *captionLayout_;
    captionLayout_ = std::make_unique<QTextLayout>(text(), font(), const_cast<Label*>(this));
    captionLayout_->setCacheEnabled(true);
    captionLayout_->setFlags(textFlags()); // the forced reading order
    captionLayout_->beginLayout();
    QTextLine line = captionLayout_->createLine();
    line.setLineWidth(0x01000000); // one line, however long
    line.setPosition(QPointF(0, qCeil(line.leading())));
    captionLayout_->endLayout();
    return *captionLayout_;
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
    if (drawsItsOwnCaption()) {
        const QTextLine line = ownCaptionLayout().lineAt(0);
        const QSize caption(qCeil(line.naturalTextWidth()), qCeil(captionHeight(line)));
        return (caption + extra).expandedTo(minimumSize());
    }
    // As the hint: the horizontal and vertical centring left out, which only move the text,
    // and the text laid out in the hint's own box of 2000 by 2000 pixels (the toolkit's
    // stand-in for "no limit"), so that a caption too wide for any screen measures as the
    // hint measures it.
    const int flags = int(alignment()) & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    const QRect bounds =
        fontMetrics().boundingRect(0, 0, 2000 - extra.width(), 2000, flags, text());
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
