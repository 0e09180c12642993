#include "forms/platform/Placement.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

// A 1280x800 screen; the main window's frame at its stored position, at scale 1, 1.5 and 2.
TEST(Placement, BesideTheAnchorWhenThereIsRoomAndAlwaysOnScreen) {
    struct Case { const char* what; QRect available; QRect anchor; QSize frame; QPoint expected; };
    const Case cases[] = {
        {"to the right", {0, 0, 1280, 800}, {189, 181, 340, 250}, {290, 120}, {537, 181}},
        {"no room right: to the left", {0, 0, 1280, 800}, {700, 181, 500, 250}, {290, 120}, {402, 181}},
        {"slid up to stay on screen", {0, 0, 1280, 800}, {189, 740, 340, 50}, {290, 120}, {537, 680}},
        {"no room beside: below", {0, 0, 640, 400}, {189, 20, 340, 250}, {290, 100}, {189, 278}},
        {"no room beside or below: above", {0, 0, 640, 400}, {189, 181, 340, 220}, {290, 100}, {189, 73}},
        {"above, slid left to stay on screen", {0, 0, 640, 400}, {300, 181, 340, 220}, {400, 100}, {240, 73}},
        {"no room anywhere: on screen over the anchor", {0, 0, 640, 400}, {100, 60, 500, 280}, {290, 100}, {100, 60}},
        {"a frame larger than the screen keeps its corner on screen", {0, 0, 640, 400}, {189, 181, 340, 250}, {700, 500}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint p = forms::besidePosition(c.available, c.anchor, c.frame);
        EXPECT_EQ(p, c.expected);
        const QRect placed(p, c.frame);
        if (c.frame.width() <= c.available.width() && c.frame.height() <= c.available.height()) {
            EXPECT_TRUE(c.available.contains(placed));
        }
    }
}

// A box is centred by its frame, taken to have its owner's borders. Where the platform does
// not know the box's borders yet (X11 while the box is being shown), a move places the
// client area, so the move is shifted by the owner's border; where it does (Windows), it is not.
TEST(Placement, MessageBoxCentredByItsFrame) {
    const QRect screen(0, 0, 1280, 800);
    const QSize box(300, 100);
    const QMargins owner(4, 24, 4, 4); // 308 x 128 with the owner's borders
    const QPoint frameCorner(639 - 154, 399 - 64);
    EXPECT_EQ(forms::centredBoxPosition(screen, box, owner, QMargins()), frameCorner + QPoint(4, 24))
        << "borders unknown (X11)";
    EXPECT_EQ(forms::centredBoxPosition(screen, box, owner, owner), frameCorner)
        << "borders known (Windows)";
    EXPECT_EQ(forms::centredBoxPosition(screen, box, QMargins(), QMargins()), QPoint(489, 349))
        << "no borders (offscreen)";
}
