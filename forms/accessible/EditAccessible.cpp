// An edit field's accessible text: the whole text in one attribute run, and where each
// character stands on screen.

#include "forms/accessible/EditAccessible.h"

#include "forms/controls/Edit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>
#include <utility>

namespace forms::accessibility {

namespace {

// The field's text laid out on one line as the field lays it out: its own font, and the
// direction of its first strong character (left to right for digits and signs, so "-5"
// keeps its minus on the left in a right-to-left field).
class FieldLine {
public:
    explicit FieldLine(const QLineEdit& field) : layout_(field.displayText(), field.font()) {
        QTextOption option;
        option.setTextDirection(field.displayText().isRightToLeft() ? Qt::RightToLeft
                                                                    : Qt::LeftToRight);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout_.setTextOption(option);
        layout_.beginLayout();
        line_ = layout_.createLine();
        layout_.endLayout();
    }

    qreal width() const { return line_.naturalTextWidth(); }
    qreal caretX(int offset) const { return line_.cursorToX(offset); }

    // The advance box of the characters [start, end), relative to the line's start.
    QRectF box(int start, int end) const {
        QRectF united;
        for (const QGlyphRun& run : line_.glyphRuns(start, end - start))
            united = united.united(run.boundingRect());
        return united;
    }

private:
    QTextLayout layout_;
    QTextLine line_;
};

// Where the field draws its line of text, in its own coordinates, as it paints it: the
// style's contents rectangle less the text margins and the field's inner margins (2 pixels
// across, 1 down), centred, top or bottom by the vertical alignment, and at the edge its
// horizontal alignment names. A text wider than the field (the fields' limits keep theirs
// inside) scrolls as the field scrolls it from its start: just enough to show the caret.
QPointF lineOrigin(const Edit& field, qreal textWidth, qreal caretX) {
    constexpr int kHorizontalMargin = 2;
    constexpr int kVerticalMargin = 1;
    const QStyleOptionFrame option = field.styleOption();
    const QRect contents =
        field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field)
            .marginsRemoved(field.textMargins());
    const int height = field.fontMetrics().height();
    const Qt::Alignment alignment =
        QStyle::visualAlignment(field.layoutDirection(), field.alignment());
    int top = contents.y() + (contents.height() - height + 1) / 2;
    if (alignment & Qt::AlignTop)
        top = contents.y() + kVerticalMargin;
    else if (alignment & Qt::AlignBottom)
        top = contents.bottom() + 1 - height - kVerticalMargin;
    const int lineWidth = contents.width() - 2 * kHorizontalMargin;
    const int used = qRound(textWidth) + 1;
    int scroll = 0;
    if (used <= lineWidth) {
        if (alignment & Qt::AlignRight)
            scroll = used - lineWidth + 1;
        else if (alignment & Qt::AlignHCenter)
            scroll = (used - lineWidth) / 2;
    } else if (qRound(caretX) >= lineWidth) {
        scroll = qRound(caretX) - lineWidth + 1;
    }
    return QPointF(contents.x() + kHorizontalMargin - scroll, top);
}

// A range a screen reader names, as offsets within a text of `count` characters in order:
// its client may send any two numbers, whose difference need not even fit an int.
std::pair<int, int> withinText(int start, int end, int count) {
    start = std::clamp(start, 0, count);
    end = std::clamp(end, 0, count);
    return std::minmax(start, end);
}

class EditAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit EditAccessible(Edit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value)
            return field()->displayText();
        return QAccessibleWidget::text(type);
    }
    void setText(QAccessible::Text type, const QString& text) override {
        if (type == QAccessible::Value)
            field()->setText(text); // a screen reader's change: the user's rules apply
        else
            QAccessibleWidget::setText(type, text);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !field()->isReadOnly();
        state.readOnly = field()->isReadOnly();
        state.selectableText = true;
        state.passwordEdit = field()->echoMode() != QLineEdit::Normal;
        return state;
    }

    // The text, caret and selection.
    QString text(int start, int end) const override {
        const auto [from, to] = withinText(start, end, characterCount());
        return field()->displayText().mid(from, to - from);
    }
    int characterCount() const override { return int(field()->displayText().size()); }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !field()->hasSelectedText())
            return;
        *start = field()->selectionStart();
        *end = field()->selectionEnd();
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0)
            field()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index != 0)
            return;
        const auto [from, to] = withinText(start, end, characterCount());
        field()->setSelection(from, to - from);
    }

    // The field holds one line: every offset, its end included, is on it. A word is what
    // lies between spaces, so "-5" and "1403" are words whole, and the caret at the end of
    // the text (where a selected text leaves it) stands on the last one.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        const int count = characterCount();
        if (offset == -2)
            offset = cursorPosition();
        if (boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary ||
            boundary == QAccessible::NoBoundary) {
            *start = 0;
            *end = count;
            return text(0, count);
        }
        if (boundary == QAccessible::WordBoundary || boundary == QAccessible::SentenceBoundary) {
            const QString shown = field()->displayText();
            int from = std::clamp(offset, 0, count);
            int to = from;
            while (from > 0 && !shown[from - 1].isSpace())
                --from;
            while (to < count && !shown[to].isSpace())
                ++to;
            *start = from;
            *end = to;
            return shown.mid(from, to - from);
        }
        return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        if (offset == -2)
            offset = cursorPosition();
        if (boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary) {
            *start = *end = 0;
            return QString();
        }
        return QAccessibleTextInterface::textBeforeOffset(offset, boundary, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        if (offset == -2)
            offset = cursorPosition();
        if (boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary) {
            *start = *end = characterCount();
            return QString();
        }
        return QAccessibleTextInterface::textAfterOffset(offset, boundary, start, end);
    }

    // One run of the field's font over the whole text.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        const QFont font = field()->font();
        QString run = QStringLiteral("font-family:\"%1\";font-size:%2pt;")
                          .arg(font.family())
                          .arg(font.pointSizeF());
        if (font.bold())
            run += QStringLiteral("font-weight:bold;");
        return run;
    }

    // A character's advance box on screen; an empty rectangle past the text, or for a
    // character without width.
    QRect characterRect(int offset) const override {
        const QString shown = field()->displayText();
        if (offset < 0 || offset >= shown.size())
            return QRect();
        const int end = shown[offset].isHighSurrogate() && offset + 1 < shown.size() ? offset + 2
                                                                                   : offset + 1;
        const FieldLine line(*field());
        const QRectF box = line.box(offset, end);
        if (box.width() <= 0)
            return QRect();
        const QPointF origin =
            lineOrigin(*field(), line.width(), line.caretX(field()->cursorPosition()));
        const QRect local(qRound(origin.x() + box.left()), qRound(origin.y()),
                          qRound(box.width()), field()->fontMetrics().height());
        return QRect(field()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = field()->mapFromGlobal(point);
        if (!field()->rect().contains(local))
            return -1;
        return field()->cursorPositionAt(local);
    }
    void scrollToSubstring(int, int) override {}

    // Editing, as a screen reader asks for it: each a change of the user's.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override {
        replaceText(offset, offset, text);
    }
    void replaceText(int start, int end, const QString& text) override {
        const auto [from, to] = withinText(start, end, int(field()->text().size()));
        field()->setText(field()->text().replace(from, to - from, text));
        field()->setCursorPosition(from + int(text.size()));
    }

private:
    Edit* field() const { return static_cast<Edit*>(widget()); }
};
} // namespace

QAccessibleInterface* makeEditAccessible(Edit& field) {
    return new EditAccessible(&field);
}

} // namespace forms::accessibility
