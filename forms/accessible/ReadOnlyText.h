#pragma once
// The part of a read-only text's accessible interface that reading does not use: no caret to
// move, no selection to change, no point to find, and one run of plain text over the whole
// text (an empty run would make a screen reader cut the text short).

#include <QAccessible>

namespace forms::accessibility {

class ReadOnlyText : public QAccessibleTextInterface {
public:
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return QString();
    }
};

} // namespace forms::accessibility
