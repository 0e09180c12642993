// Where Ctrl+D opens the days-between window: beside the main window where the screen has
// room, else clear of the main window's title bar and rows where it has room for that, and
// wholly on the screen. CTest runs this at every scale the window tests use, and at 200 % on
// a 1280 x 800 and a 1024 x 600 screen.

#include "support/FixedToday.h"
#include "support/ProgramWindows.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

TEST(DaysBetweenPlacement, OpensBesideTheMainWindowOrClearOfItsRows) {
    FixedToday today{march25th2024};
    app::ProgramWindowsPtr windows;
    TForm1* form = programwindows::start(windows);
    ASSERT_NE(form, nullptr);
    form->SDE->setFocus(Qt::TabFocusReason);
    TDaysBetweenF* dialog = programwindows::openDaysBetween(*form);
    ASSERT_NE(dialog, nullptr);

    const QRect screen = form->screen()->availableGeometry();
    const QRect main = form->frameGeometry();
    const QRect shown = dialog->frameGeometry();
    // The title bar, the headings and the four rows, down to the clear button's bottom.
    const int rowsBottom = form->CBtn->mapToGlobal(QPoint(0, form->CBtn->height() - 1)).y();
    const QRect rows(main.topLeft(), QPoint(main.right(), rowsBottom));
    SCOPED_TRACE("screen " + ::testing::PrintToString(screen) + ", main window " +
                 ::testing::PrintToString(main) + ", its rows " + ::testing::PrintToString(rows) +
                 ", days-between window " + ::testing::PrintToString(shown));
    EXPECT_TRUE(screen.contains(shown)) << "wholly on the screen";
    const auto roomOutside = [&](const QRect& area) {
        return screen.right() - area.right() >= shown.width() ||
               area.left() - screen.left() >= shown.width() ||
               screen.bottom() - area.bottom() >= shown.height() ||
               area.top() - screen.top() >= shown.height();
    };
    if (roomOutside(main)) {
        EXPECT_FALSE(shown.intersects(main)) << "over the main window, with room beside it";
    }
    if (roomOutside(rows)) {
        EXPECT_FALSE(shown.intersects(rows)) << "over the main window's rows, with room clear of them";
    }
}
