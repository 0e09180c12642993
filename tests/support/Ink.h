#pragma once
// Where a control's text lies as it is drawn: the inked pixels of its rendering, in the
// control's own coordinates at any scale of the screen.

#include <QImage>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <cmath>

namespace ink {

struct Span {
    int left = -1, right = -1; // the leftmost and rightmost inked columns, -1 when none
    int width = 0;             // of the area searched
    bool any() const { return right >= 0; }
    int fromLeft() const { return left; }
    int fromRight() const { return width - 1 - right; }
};

// A widget's rendering at the screen's scale, read in the widget's coordinates.
class Rendering {
public:
    explicit Rendering(QWidget* widget)
        : image_(widget->grab().toImage()), scale_(image_.devicePixelRatio()) {}

    // The image's pixels that show the widget's `columns` (first, last), clipped to it.
    std::pair<int, int> pixelsOf(int first, int last, int size) const {
        return {std::max(0, int(std::floor(first * scale_))),
                std::min(size, int(std::ceil((last + 1) * scale_))) - 1};
    }
    std::pair<int, int> pixelColumns(int first, int last) const { return pixelsOf(first, last, image_.width()); }
    std::pair<int, int> pixelRows(int first, int last) const { return pixelsOf(first, last, image_.height()); }

    // Text and its cursor are drawn dark on the windows' light backgrounds; the thin strokes
    // of small text, smoothed in grey, are clearly darker than those backgrounds too.
    bool inked(int x, int y) const { return qGray(image_.pixel(x, y)) < 200; }
    int column(int x) const { return int(std::floor(x / scale_)); }
    qreal scale() const { return scale_; }

private:
    QImage image_;
    qreal scale_;
};

// The inked columns within `area` of the widget's rendering (all of it when empty).
inline Span columns(QWidget* widget, QRect area = {}) {
    const Rendering rendering(widget);
    if (area.isNull())
        area = widget->rect();
    const auto [x0, x1] = rendering.pixelColumns(area.left(), area.right());
    const auto [y0, y1] = rendering.pixelRows(area.top(), area.bottom());
    Span span;
    span.width = area.width();
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (rendering.inked(x, y)) {
                const int column = std::clamp(rendering.column(x) - area.left(), 0, area.width() - 1);
                span.left = span.left < 0 ? column : std::min(span.left, column);
                span.right = std::max(span.right, column);
            }
    return span;
}

// How tall the ink stands over one range of the widget's columns.
inline int heightOfInk(QWidget* widget, int fromColumn, int toColumn) {
    const Rendering rendering(widget);
    const auto [x0, x1] = rendering.pixelColumns(fromColumn, toColumn);
    const auto [y0, y1] = rendering.pixelRows(0, widget->height() - 1);
    int top = y1 + 1, bottom = -1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (rendering.inked(x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return bottom < 0 ? 0 : int(std::lround((bottom - top + 1) / rendering.scale()));
}

// A field's text (or, empty and focused, its cursor) inside its frame.
inline Span inField(QLineEdit* field) {
    return columns(field, field->rect().adjusted(3, 3, -3, -3));
}

// The edge the ink keeps to: "right", "left", or "none" when nothing is drawn.
inline const char* side(const Span& span) {
    if (!span.any())
        return "none";
    return span.fromRight() < span.fromLeft() ? "right" : "left";
}

} // namespace ink
