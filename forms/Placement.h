#pragma once
// Where a second window goes when it is shown: beside the first one, never over it when
// the screen has room, and always wholly on the screen.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace forms {

// The top-left corner of a frame of size `frame` beside `anchor`: to its right, else its
// left, else below, else above; where none fits, the anchor's corner. Then moved, as
// little as it takes, into `available`.
QPoint besidePosition(const QRect& available, const QRect& anchor, const QSize& frame);

// Moves `window` beside `anchor` on the anchor's screen. Before its first showing the
// window's frame is taken to have the anchor's borders.
void placeBeside(QWidget& window, const QWidget& anchor);

} // namespace forms
