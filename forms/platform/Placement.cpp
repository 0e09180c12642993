// Where the program's windows open: stored positions, beside another window, boxes centred.

#include "forms/platform/Placement.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace forms {

namespace {
// Pixels between the two frames: the windows read as two, and a shadow or border that a
// window manager draws outside the frame the toolkit reports does not cover the other.
constexpr int kGap = 8;

bool fits(const QRect& available, const QPoint& topLeft, const QSize& frame) {
    return available.contains(QRect(topLeft, frame));
}

// Into [low, high], preferring low when the range is empty (a frame larger than the screen).
int within(int value, int low, int high) {
    return std::max(low, std::min(value, high));
}

QPoint corner(const QMargins& borders) {
    return {borders.left(), borders.top()};
}
} // namespace

QPoint logicalPosition(QPoint screenPixels, qreal devicePixelRatio) {
    return {qRound(screenPixels.x() / devicePixelRatio),
            qRound(screenPixels.y() / devicePixelRatio)};
}

QPoint besidePosition(const QRect& available, const QRect& anchor, const QSize& frame) {
    const QPoint candidates[] = {
        {anchor.right() + 1 + kGap, anchor.top()},
        {anchor.left() - kGap - frame.width(), anchor.top()},
        {anchor.left(), anchor.bottom() + 1 + kGap},
        {anchor.left(), anchor.top() - kGap - frame.height()},
    };
    // Beside means not overlapping: slide along the shared edge to stay on screen.
    const auto slid = [&](QPoint p, bool besideHorizontally) {
        if (besideHorizontally)
            p.setY(within(p.y(), available.top(), available.bottom() + 1 - frame.height()));
        else
            p.setX(within(p.x(), available.left(), available.right() + 1 - frame.width()));
        return p;
    };
    for (int i = 0; i < 4; ++i) {
        const QPoint p = slid(candidates[i], i < 2);
        if (fits(available, p, frame))
            return p;
    }
    // No room beside: on screen, over the anchor if it must be.
    return {within(anchor.left(), available.left(), available.right() + 1 - frame.width()),
            within(anchor.top(), available.top(), available.bottom() + 1 - frame.height())};
}

std::optional<QPoint> besidePlacement(const QWidget& window, const QWidget& anchor) {
    const QScreen* screen = anchor.screen();
    if (!screen)
        return std::nullopt;
    QSize frame = window.frameGeometry().size();
    if (!window.isVisible())
        frame = window.size().grownBy(frameBorders(anchor));
    return besidePosition(screen->availableGeometry(), anchor.frameGeometry(), frame);
}

QPoint centredBoxPosition(const QRect& available, const QSize& client, const QMargins& ownerBorders,
                          const QMargins& knownBorders) {
    const QSize frame = client.grownBy(ownerBorders);
    const QPoint frameCorner = available.center() - QPoint(frame.width() / 2, frame.height() / 2);
    return frameCorner + corner(ownerBorders) - corner(knownBorders);
}

QMargins frameBorders(const QWidget& window) {
    const QWindow* native = window.windowHandle();
    return native ? native->frameMargins() : QMargins();
}

} // namespace forms
