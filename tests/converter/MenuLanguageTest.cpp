// The context menus of a field and of the result line speak the system's language, in its
// reading order, through the toolkit's own translation; nothing else does: the about box
// keeps the layout's texts and the application its reading order. CTest runs this program
// on an English and on a Persian system: LANG, which Wine makes Windows' display language.

#include "app/Startup.h"
#include "converter/Unit1.h"
#include "daysbetween/Unit2.h"

#include "support/ActiveWindow.h"
#include "support/ContextMenu.h"
#include "support/FixedToday.h"
#include "support/Ink.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct Language {
    const char* system;
    Qt::LayoutDirection readingOrder;
    const char* entrySide; // the edge of the menu an entry's text keeps to
    // A field's entries, in their order: undo, redo, cut, copy, paste, delete, select all.
    QStringList fieldEntries;
};

// The toolkit's own texts; the Persian ones as its translation (qtbase_fa.qm) gives them.
const Language languages[] = {
    {"en",
     Qt::LeftToRight,
     "left",
     {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}},
    {"fa",
     Qt::RightToLeft,
     "right",
     {QStringLiteral("&\u0628\u0627\u0632\u06af\u0631\u062f\u0627\u0646\u06cc"),
      QStringLiteral("\u0628\u0627\u0632&\u0627\u0646\u062c\u0627\u0645"),
      QStringLiteral("\u0628&\u0631\u0634"), QStringLiteral("&\u06a9\u067e\u06cc"),
      QStringLiteral("&\u0686\u0633\u0628\u0627\u0646\u062f\u0646"),
      QStringLiteral("\u062d\u0630\u0641"),
      QStringLiteral("\u0627\u0646\u062a\u062e\u0627\u0628 \u0647\u0645\u0647")}},
};

const Language& systemLanguage() {
    const QByteArray system = qgetenv("LANG").left(2);
    for (const Language& language : languages)
        if (system == language.system)
            return language;
    ADD_FAILURE() << "LANG names no language of the table: " << qgetenv("LANG").constData();
    return languages[0];
}

// The words of a menu's entries, without the shortcuts some platforms show beside them.
QStringList entriesOf(QMenu* menu) {
    QStringList entries;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator() && !action->menu())
            entries << action->text().section(u'\t', 0, 0);
    return entries;
}

class MenuLanguage : public ::testing::Test {
protected:
    static void SetUpTestSuite() { app::initialiseApplication(*qApp); }
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, 30000));
        support::activate(form);
        form.MYE->setFocus();
    }
    QMenu* menuOf(QWidget* control) {
        QMenu* menu = contextmenu::rightClick(control, control->rect().center());
        if (menu) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(menu, 30000));
        }
        return menu;
    }

    FixedToday today{march25th2024};
    TForm1 form;
};

} // namespace

TEST_F(MenuLanguage, FieldAndResultLineMenusSpeakTheSystemsLanguage) {
    const Language& language = systemLanguage();
    QMenu* menu = menuOf(form.MYE);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(entriesOf(menu), language.fieldEntries) << "the field's menu";
    EXPECT_EQ(menu->layoutDirection(), language.readingOrder) << "the field's menu";
    // Drawn in that order too: a Persian entry starts at the right, as in a right-to-left
    // application, not at the left of a band left empty (Delete has no shortcut beside it).
    const QList<QAction*> actions = menu->actions();
    const auto remove = std::find_if(actions.begin(), actions.end(), [&](const QAction* action) {
        return action->text() == language.fieldEntries[5];
    });
    ASSERT_NE(remove, actions.end());
    const QRect entry = menu->actionGeometry(*remove).adjusted(3, 2, -3, -2); // inside the frame
    EXPECT_STREQ(ink::side(ink::columns(menu, entry)), language.entrySide)
        << "the field's menu, its entry Delete";
    menu->close();
    menu = menuOf(form.RLabel);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(entriesOf(menu), QStringList({language.fieldEntries[3], language.fieldEntries[6]}))
        << "the result line's menu";
    EXPECT_EQ(menu->layoutDirection(), language.readingOrder) << "the result line's menu";
    menu->close();
}

// No entry leads to a submenu: the toolkit's "Insert Unicode control character" offers
// direction marks and joiners, which the fields drop, in English whatever the system's
// language; picking one would do nothing. Every field of both windows and both result lines.
TEST_F(MenuLanguage, NoMenuOffersControlCharacters) {
    TDaysBetweenF dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, 30000));
    const std::pair<const char*, QWidget*> controls[] = {
        {"MDE", form.MDE}, {"MYE", form.MYE}, {"SDE", form.SDE}, {"GYE", form.GYE},
        {"ADE", form.ADE}, {"AME", form.AME}, {"AYE", form.AYE}, {"RLabel", form.RLabel},
        {"d1e", dialog.d1e}, {"m1e", dialog.m1e}, {"y2e", dialog.y2e}, {"RL", dialog.RL},
    };
    for (const auto& [name, control] : controls) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(support::activate(*control->window()));
        QMenu* menu = menuOf(control);
        ASSERT_NE(menu, nullptr);
        QStringList submenus;
        for (const QAction* action : menu->actions())
            if (action->menu())
                submenus << action->text();
        EXPECT_EQ(submenus, QStringList()) << "entries that open a submenu";
        EXPECT_FALSE(menu->actions().isEmpty() || menu->actions().constLast()->isSeparator())
            << "the menu ends in a separator";
        menu->close();
    }
}

// The about box keeps the caption and button the layout and the toolkit give it in English,
// and the application reads left to right as before, whatever the system's language.
TEST_F(MenuLanguage, AboutBoxAndReadingOrderStayAsTheyAre) {
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QString caption, buttons;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        for (const QAbstractButton* button : box->buttons())
            buttons += button->text().remove(u'&');
        box->accept();
    });
    form.sendKeyDown(Qt::Key_F1);
    EXPECT_EQ(caption, "Information");
    EXPECT_EQ(buttons, "OK");
}

// Select All from the result line's menu shows the selection on the screen, in the
// selection's colour, although the line never takes the focus.
TEST_F(MenuLanguage, SelectAllShowsTheSelection) {
    forms::Label* result = form.RLabel;
    QMenu* menu = menuOf(result);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(contextmenu::choose(menu, "select-all"));
    ASSERT_TRUE(result->hasSelectedText());
    const QColor selection = result->palette().color(QPalette::Active, QPalette::Highlight);
    int selected = 0;
    // Until the screen has it: a loaded machine may take a while to repaint.
    for (int attempt = 0; attempt < 100 && selected < 50; ++attempt) {
        QTest::qWait(100);
        const QRect area(result->mapTo(&form, QPoint()), result->size());
        const QImage shot =
            form.screen()
                ->grabWindow(form.winId(), area.x(), area.y(), area.width(), area.height())
                .toImage();
        selected = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                selected += QColor(shot.pixel(x, y)) == selection;
    }
    EXPECT_GE(selected, 50) << "pixels in the selection's colour "
                            << selection.name().toStdString();
}
