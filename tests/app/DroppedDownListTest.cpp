// A dropped-down list reads in its list's order: the items of a right-to-left list start at
// its right edge, one under the other, as the closed list shows its item; the Miladi list's
// at its left. CTest runs this at every scale the window tests use.

#include "forms/application/SystemColours.h"
#include "forms/platform/ToolkitPlatform.h"

#include "support/ActiveWindow.h"
#include "support/FixedToday.h"
#include "support/Ink.h"
#include "support/KeyScript.h"
#include "support/ProgramWindows.h"
#include "support/QtPrinters.h"
#include "support/RecordingPlatform.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <gtest/gtest.h>

namespace {

struct DroppedDown {
    const char* name;
    forms::ComboBox* list;
    const char* key; // what drops it down, sent to the focused list
    const char* edge;
};

// Drops the focused list down by its key and checks where each item's text lies: at the
// expected edge, every item starting at the same distance from it. The current item and
// the one under the pointer are drawn on the highlight, which is all ink, and are left out.
void expectItemsAtTheirEdge(const DroppedDown& c) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(support::activate(*c.list->window()));
    c.list->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.list->hasFocus(); }, 30000));
    keyscript::type(c.key);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr) << "the list did not drop down";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup, 30000));
    QAbstractItemView* view = c.list->view();
    const int pointed = view->indexAt(view->viewport()->mapFromGlobal(QCursor::pos())).row();
    int nearest = 1 << 20, farthest = -1;
    for (int row = 0; row < c.list->count(); ++row) {
        if (row == c.list->currentIndex() || row == pointed)
            continue;
        // An item may reach past the visible part, whose edges are the list's.
        const QRect item =
            view->visualRect(view->model()->index(row, 0)) & view->viewport()->rect();
        if (item.height() < view->visualRect(view->model()->index(row, 0)).height())
            continue; // scrolled out of sight
        // A pixel in from the rows beside it, which a fractional scale may put on its edge.
        const ink::Span text = ink::columns(view->viewport(), item.adjusted(0, 1, 0, -1));
        EXPECT_STREQ(ink::side(text), c.edge) << c.list->itemText(row).toStdString();
        const int fromEdge = std::string_view(c.edge) == "right" ? text.fromRight() : text.fromLeft();
        nearest = std::min(nearest, fromEdge);
        farthest = std::max(farthest, fromEdge);
    }
    ASSERT_GE(farthest, 0) << "no item was seen";
    // Within the side bearings of their first glyphs (a 1 stands narrower than a 4), where
    // text at the other edge would end tens of pixels apart.
    EXPECT_LE(farthest - nearest, 3) << "the items start " << nearest << " to " << farthest
                                     << " pixels from the " << c.edge << " edge";
    keyscript::type("{Esc}");
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 30000));
}

} // namespace

TEST(DroppedDownList, ItemsStartAtTheListsReadingEdgeInBothWindows) {
    FixedToday today{march25th2024};
    app::ProgramWindowsPtr windows;
    TForm1* form = programwindows::start(windows);
    ASSERT_NE(form, nullptr);
    for (const DroppedDown& c : {DroppedDown{"Miladi months", form->MME, "{A-Down}", "left"},
                                 DroppedDown{"Shamsi months", form->SME, "{A-Down}", "right"},
                                 DroppedDown{"Ghamari months", form->GME, "{F4}", "right"}})
        expectItemsAtTheirEdge(c);

    TDaysBetweenF* dialog = programwindows::openDaysBetween(*form);
    ASSERT_NE(dialog, nullptr);
    for (const DroppedDown& c : {DroppedDown{"first date's calendar", dialog->dt1cb, "{F4}", "right"},
                                 DroppedDown{"second date's calendar", dialog->dt2cb, "{A-Down}", "right"}})
        expectItemsAtTheirEdge(c);
}

// Where the system asks for high contrast.
struct HighContrastOn : forms::platforms::ToolkitPlatform {
    bool highContrast() const override { return true; }
};

// High contrast turns the application to the style that draws from the system's colours,
// and the toolkit then draws a list's items anew, its own way: the lists read in their order
// dropped down after the change too.
TEST(DroppedDownList, ItemsKeepTheirEdgeWhenHighContrastChangesTheStyle) {
    FixedToday today{march25th2024};
    app::ProgramWindowsPtr windows;
    TForm1* form = programwindows::start(windows);
    ASSERT_NE(form, nullptr);
    const DroppedDown shamsi{"Shamsi months", form->SME, "{A-Down}", "right"};
    expectItemsAtTheirEdge(shamsi);
    HighContrastOn highContrast;
    RecordingPlatform platform(highContrast);
    forms::application::drawInSystemColoursWhenAsked();
    ASSERT_EQ(QApplication::style()->name().toLower(), "windows");
    expectItemsAtTheirEdge(shamsi);
    expectItemsAtTheirEdge({"Miladi months", form->MME, "{F4}", "left"});
}
