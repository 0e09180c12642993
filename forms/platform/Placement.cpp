// Where the program's windows open: stored positions, beside another window, boxes centred.

#include "forms/platform/Placement.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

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

// How much of `covered` a frame at `rect` hides.
qint64 areaCovered(const QRect& rect, const QRect& covered) {
    const QRect both = rect & covered;
    return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}

// Where no side of the anchor has room: the place on screen that covers the least of
// `keepClear`, then the least of the anchor, the first such in the order below. The area a
// frame covers changes its rate only where an edge of the frame meets an edge of the screen,
// the anchor or `keepClear`, so the least lies at such a place.
QPoint leastCovering(const QRect& available, const QRect& anchor, const QRect& keepClear,
                     const QSize& frame) {
    const int w = frame.width(), h = frame.height();
    const int xs[] = {anchor.right() + 1 + kGap, anchor.left() - kGap - w,
                      available.right() + 1 - w, available.left(),
                      anchor.left(), anchor.right() + 1 - w};
    const int ys[] = {anchor.top(), keepClear.bottom() + 1 + kGap,
                      anchor.bottom() + 1 + kGap, anchor.top() - kGap - h,
                      available.bottom() + 1 - h, available.top(),
                      keepClear.bottom() + 1 - h, anchor.bottom() + 1 - h};
    QPoint best;
    std::pair<qint64, qint64> least{-1, -1};
    for (const int x : xs)
        for (const int y : ys) {
            const QPoint p(within(x, available.left(), available.right() + 1 - w),
                           within(y, available.top(), available.bottom() + 1 - h));
            const QRect placed(p, frame);
            const std::pair<qint64, qint64> covered{areaCovered(placed, keepClear),
                                                    areaCovered(placed, anchor)};
            if (least.first < 0 || covered < least) {
                least = covered;
                best = p;
            }
        }
    return best;
}

QPoint corner(const QMargins& borders) {
    return {borders.left(), borders.top()};
}
} // namespace

QPoint logicalPosition(QPoint screenPixels, qreal devicePixelRatio) {
    return {qRound(screenPixels.x() / devicePixelRatio),
            qRound(screenPixels.y() / devicePixelRatio)};
}

QPoint besidePosition(const QRect& available, const QRect& anchor, const QRect& keepClear,
                      const QSize& frame) {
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
    return leastCovering(available, anchor, keepClear, frame);
}

std::optional<QPoint> besidePlacement(const QWidget& window, const QWidget& anchor,
                                      const QRect& anchorKeepClear) {
    const QScreen* screen = anchor.screen();
    if (!screen)
        return std::nullopt;
    QSize frame = window.frameGeometry().size();
    if (!window.isVisible())
        frame = window.size().grownBy(frameBorders(anchor));
    const QRect anchorFrame = anchor.frameGeometry();
    // From the top of the frame, its title bar included, down to the area's bottom.
    const QPoint keepBottom = anchor.mapToGlobal(anchorKeepClear.bottomRight());
    const QRect keepClear(anchorFrame.topLeft(), QPoint(anchorFrame.right(), keepBottom.y()));
    return besidePosition(screen->availableGeometry(), anchorFrame, keepClear, frame);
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
