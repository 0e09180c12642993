#pragma once
// Where the program's windows open, decided here and nowhere else: a window at its stored
// position in screen pixels, a second window beside the first, a message box centred on
// the screen.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace forms {

// The toolkit's coordinates of a stored position given in screen pixels: the toolkit
// scales its coordinates by the screen's pixel ratio. Where the ratio leaves no whole
// coordinate, the window lands within a pixel of it (the native unit, where there is one,
// then places it exactly).
QPoint logicalPosition(QPoint screenPixels, qreal devicePixelRatio);

// The top-left corner of a frame of size `frame` beside `anchor`: to its right, else its
// left, else below, else above, moved along that side, as little as it takes, into
// `available`. Where no side has room, the place in `available` that covers the least of
// `keepClear` (the part of the anchor that must stay in sight), then the least of the anchor.
QPoint besidePosition(const QRect& available, const QRect& anchor, const QRect& keepClear,
                      const QSize& frame);

// Where `window` goes beside `anchor` on the anchor's screen, in place of its stored
// position; nullopt where the anchor is on no screen. What must stay in sight where the
// window cannot go beside: the anchor's title bar and, below it, `anchorKeepClear` (in the
// anchor's own coordinates) to its bottom, across the whole frame. Before its first showing
// the window's frame is taken to have the anchor's borders.
std::optional<QPoint> besidePlacement(const QWidget& window, const QWidget& anchor,
                                      const QRect& anchorKeepClear);

// The position to move() a box of client size `client` to, as it is being shown, so that
// its frame is centred in `available`. Its frame is taken to have its owner's borders.
// A window being shown takes a move as its frame's corner where the platform already
// knows its borders (`knownBorders`: Windows), and as its client area's corner where it
// does not yet (none known: X11).
QPoint centredBoxPosition(const QRect& available, const QSize& client, const QMargins& ownerBorders,
                          const QMargins& knownBorders);

// The borders of a window's frame around its client area, as the toolkit knows them.
QMargins frameBorders(const QWidget& window);

} // namespace forms
