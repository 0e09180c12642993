// A label's accessible text, and where each character stands on screen.

#include "forms/accessible/LabelAccessible.h"

#include "forms/accessible/ReadOnlyText.h"
#include "forms/controls/Label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace forms::accessibility {

namespace {

// The label's text laid out as the style draws it (QStyle::drawItemText): in its contents
// rectangle, a line for each line break, wrapped at its width where the label wraps, each
// line at the edge or centre its alignment names, in the label's own reading order.
class LabelLayout {
public:
    explicit LabelLayout(const Label& label) : layout_(shownText(label), label.font()) {
        const Qt::Alignment alignment =
            QStyle::visualAlignment(label.layoutDirection(), label.alignment());
        QTextOption option(alignment);
        option.setTextDirection(label.layoutDirection());
        option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout_.setTextOption(option);
        const QRectF box = label.contentsRect();
        qreal height = 0;
        layout_.beginLayout();
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            line.setLineWidth(label.wordWrap() ? box.width() : 0x01000000);
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout_.endLayout();
        qreal top = box.top();
        if (alignment & Qt::AlignBottom)
            top = box.bottom() + 1 - height;
        else if (alignment & Qt::AlignVCenter)
            top = box.top() + (box.height() - height) / 2;
        for (int i = 0; i < layout_.lineCount(); ++i) {
            const QTextLine line = layout_.lineAt(i);
            qreal left = box.left();
            if (alignment & Qt::AlignRight)
                left = box.right() + 1 - line.naturalTextWidth();
            else if (alignment & Qt::AlignHCenter)
                left = box.left() + (box.width() - line.naturalTextWidth()) / 2;
            origins_.emplace_back(left, top);
        }
    }

    // The box of the character at `offset`, in the label's coordinates; empty outside the text.
    QRectF characterBox(int offset) const {
        if (offset < 0 || offset >= layout_.text().size())
            return QRectF();
        for (int i = 0; i < layout_.lineCount(); ++i) {
            const QTextLine line = layout_.lineAt(i);
            if (offset < line.textStart() || offset >= line.textStart() + line.textLength())
                continue;
            const qreal from = line.cursorToX(offset);
            const qreal to = line.cursorToX(offset + 1);
            const QRectF box(std::min(from, to), line.y(), std::abs(to - from), line.height());
            return box.translated(origins_[size_t(i)]);
        }
        return QRectF();
    }

private:
    // As the style draws it: a line break starts a line.
    static QString shownText(const Label& label) {
        QString text = label.text();
        text.replace(QLatin1Char('\n'), QChar::LineSeparator);
        return text;
    }

    QTextLayout layout_;
    std::vector<QPointF> origins_;
};

// The toolkit's label interface is not public; this one says what it says (a static text
// named by its text, which labels its buddy) and reads the text as plain characters.
class LabelAccessible : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit LabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.selectableText = label()->selectable();
        return state;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto all = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && label()->buddy())
            if (QAccessibleInterface* buddy = QAccessible::queryAccessibleInterface(label()->buddy()))
                all.append({buddy, QAccessible::Labelled});
        return all;
    }

    // The text, with the mouse's selection of a selectable label.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && label()->hasSelectedText()) {
            *start = label()->selectionStart();
            *end = *start + int(label()->selectedText().size());
        }
    }
    int selectionCount() const override { return label()->hasSelectedText() ? 1 : 0; }
    QString text(int start, int end) const override {
        return label()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(label()->text().size()); }
    QRect characterRect(int offset) const override {
        const QRectF box = LabelLayout(*label()).characterBox(offset);
        if (box.isEmpty())
            return QRect();
        const QRect local = box.toAlignedRect();
        return QRect(label()->mapToGlobal(local.topLeft()), local.size());
    }

private:
    Label* label() const { return static_cast<Label*>(widget()); }
};
} // namespace

QAccessibleInterface* makeLabelAccessible(Label& label) {
    return new LabelAccessible(&label);
}

} // namespace forms::accessibility
