// A stored layout scaled to the screen, rounded as the platform's MulDiv rounds.

#include "forms/window/Scaling.h"

#include <QWidget>

#include <algorithm>
#include <cstdint>

namespace forms::scaling {

namespace {
QRect scaled(const QRect& r, int numerator, int denominator) {
    return QRect(mulDiv(r.x(), numerator, denominator), mulDiv(r.y(), numerator, denominator),
                 mulDiv(r.width(), numerator, denominator),
                 mulDiv(r.height(), numerator, denominator));
}
} // namespace

int mulDiv(int value, int numerator, int denominator) {
    // The product is taken in 64 bits because two ints multiplied can pass the 32-bit range before
    // the division brings the result back down.
    const int64_t product = int64_t(value) * numerator;
    const int64_t half = denominator / 2;
    // Division truncates toward zero, so half the denominator is first added away from zero: 5 * 3
    // / 2 gives (15 + 1) / 2 = 8, and -5 gives (-15 - 1) / 2 = -8. The denominator must be
    // positive.
    return int((product >= 0 ? product + half : product - half) / denominator);
}

int fontPixelHeight(int designHeight, int screenDpi, int designDpi) {
    return std::max(1, mulDiv(designHeight, screenDpi, designDpi));
}

void scaleLayout(QWidget& window, int numerator, int denominator) {
    // Direct children only: a control nested deeper keeps its stored geometry, relative to its own
    // parent.
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setGeometry(scaled(child->geometry(), numerator, denominator));
    window.setFixedSize(scaled(QRect(QPoint(), window.size()), numerator, denominator).size());
}

} // namespace forms::scaling
