#include "forms/platform/Placement.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <iterator>

// The main window's frame and, from its top, its title bar and rows: what must stay in sight.
struct Anchor {
    QRect frame;
    int rowsBottom;
    QRect keepClear() const { return QRect(frame.topLeft(), QPoint(frame.right(), rowsBottom)); }
};

struct PlacementCase {
    const char* what;
    QRect available;
    Anchor anchor;
    QSize frame;
    QPoint expected;
};

void expectPlacements(const PlacementCase* begin, const PlacementCase* end) {
    for (const PlacementCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->what);
        const QPoint p =
            forms::besidePosition(c->available, c->anchor.frame, c->anchor.keepClear(), c->frame);
        EXPECT_EQ(p, c->expected);
        const QRect placed(p, c->frame);
        if (c->frame.width() <= c->available.width() && c->frame.height() <= c->available.height()) {
            EXPECT_TRUE(c->available.contains(placed));
        }
    }
}

TEST(Placement, BesideTheAnchorWhenThereIsRoomAndAlwaysOnScreen) {
    const PlacementCase cases[] = {
        {"to the right", {0, 0, 1280, 800}, {{189, 181, 340, 250}, 330}, {290, 120}, {537, 181}},
        {"no room right: to the left", {0, 0, 1280, 800}, {{700, 181, 500, 250}, 330}, {290, 120}, {402, 181}},
        {"slid up to stay on screen", {0, 0, 1280, 800}, {{189, 740, 340, 50}, 780}, {290, 120}, {537, 680}},
        {"no room beside: below", {0, 0, 640, 400}, {{189, 20, 340, 250}, 170}, {290, 100}, {189, 278}},
        {"no room beside or below: above", {0, 0, 640, 400}, {{189, 181, 340, 220}, 330}, {290, 100}, {189, 73}},
        {"above, slid left to stay on screen", {0, 0, 640, 400}, {{300, 181, 340, 220}, 330}, {400, 100}, {240, 73}},
        {"no room beside: below the rows, at the side where it covers the least", {0, 0, 640, 400},
         {{100, 60, 500, 280}, 210}, {290, 100}, {0, 300}},
        {"a frame larger than the screen keeps its corner on screen", {0, 0, 640, 400},
         {{189, 181, 340, 250}, 330}, {700, 500}, {0, 0}},
    };
    expectPlacements(std::begin(cases), std::end(cases));
}

// The days-between window (323 x 113) beside the main window (360 x 250, its title bar and
// rows the top 137), their frames as a window manager draws them at any scale, on small
// screens in the toolkit's coordinates: 1280 x 800 at 200 % is 640 x 400. The main window
// opens at its stored 189, 181 screen pixels, or where the window manager moved it to fit.
TEST(Placement, LargeScalesOnSmallScreensLeaveTheMainWindowsRowsInSight) {
    const QSize days(323, 113);
    const PlacementCase cases[] = {
        {"1280x800 at 125 %: beside", {0, 0, 1024, 640}, {{151, 145, 360, 250}, 281}, days, {519, 145}},
        {"1280x800 at 150 %: beside", {0, 0, 853, 533}, {{126, 121, 360, 250}, 257}, days, {494, 121}},
        {"1280x800 at 200 %: below the rows, in the screen's corner where it covers the least",
         {0, 0, 640, 400}, {{95, 91, 360, 250}, 227}, days, {317, 287}},
        {"1024x600 at 200 %, the main window moved up to fit: below its rows", {0, 0, 512, 300},
         {{95, 50, 360, 250}, 186}, days, {0, 187}},
        {"1024x600 at 200 %, the main window partly off the screen: no room clear of the rows, "
         "so over the least of them",
         {0, 0, 512, 300}, {{95, 91, 360, 250}, 227}, days, {0, 0}},
    };
    expectPlacements(std::begin(cases), std::end(cases));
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
