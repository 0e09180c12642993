#pragma once
// Where a control's text lies as it is drawn: the dark pixels of its rendering.

#include <QImage>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace ink {

struct Span {
    int left = -1, right = -1; // the leftmost and rightmost inked columns, -1 when none
    int width = 0;             // of the area searched
    bool any() const { return right >= 0; }
    int fromLeft() const { return left; }
    int fromRight() const { return width - 1 - right; }
};

// The inked columns within `area` of the widget's rendering (all of it when empty).
inline Span columns(QWidget* widget, QRect area = {}) {
    const QImage image = widget->grab().toImage();
    if (area.isNull())
        area = image.rect();
    Span span;
    span.width = area.width();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 110) {
                const int column = x - area.left();
                span.left = span.left < 0 ? column : std::min(span.left, column);
                span.right = std::max(span.right, column);
            }
    return span;
}

// The inked rows of one column range, as a count: how tall the ink stands there.
inline int heightOfInk(QWidget* widget, int fromColumn, int toColumn) {
    const QImage image = widget->grab().toImage();
    int top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = std::max(0, fromColumn); x <= std::min(toColumn, image.width() - 1); ++x)
            if (qGray(image.pixel(x, y)) < 110) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return bottom < 0 ? 0 : bottom - top + 1;
}

// A field's text (or, empty and focused, its cursor) inside its frame.
inline Span inField(QLineEdit* field) {
    return columns(field, field->rect().adjusted(3, 3, -3, -3));
}

} // namespace ink

namespace ink {

// The edge the ink keeps to: "right", "left", or "none" when nothing is drawn.
inline const char* side(const Span& span) {
    if (!span.any())
        return "none";
    return span.fromRight() < span.fromLeft() ? "right" : "left";
}

} // namespace ink
