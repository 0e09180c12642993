// What a screen reader learns of the main window: the window is a frame, the month lists
// say their names and months, and every result line is announced right after its command
// while the focus stays in the field.

#include "ShownMainWindow.h"

#include "support/KeyScript.h"
#include "support/QtPrinters.h"
#include "support/RecordedAccessibilityEvents.h"

#include <QAccessible>

namespace {
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}
} // namespace

TEST_F(ShownMainWindow, IsAFrameWhoseListsSayTheirNamesAndMonths) {
    EXPECT_EQ(accessible(form.get())->role(), QAccessible::Window);
    EXPECT_EQ(accessible(form.get())->text(QAccessible::Name), "Solvara");
    struct Row { forms::ComboBox* list; const char* name; const char* month; };
    const Row rows[] = {
        {form->MME, "ماه ميلادى", "3 March"},
        {form->SME, "ماه شمسى", "1 فروردين"},
        {form->GME, "ماه قمرى", "9 رمضان"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QAccessibleInterface* list = accessible(r.list);
        EXPECT_EQ(list->role(), QAccessible::ComboBox);
        EXPECT_EQ(list->text(QAccessible::Name), r.name);
        EXPECT_EQ(list->text(QAccessible::Value), r.month);
    }
    QAccessibleInterface* toggle = accessible(form->SpeedButton1);
    EXPECT_TRUE(toggle->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
}

TEST_F(ShownMainWindow, AnnouncesEveryResultLineAfterItsCommand) {
    RecordedAccessibilityEvents recorded;
    keyscript::type("20{Enter}");
    const QString first = form->RLabel->text();
    keyscript::type("{Enter}"); // the same result again: said again
    keyscript::type("{Tab}{Tab}{Tab}{Tab}2{Enter}"); // the Shamsi row's day
    QApplication::processEvents();
    EXPECT_EQ(form->focusWidget(), form->SDE);
    EXPECT_TRUE(first.startsWith("ميلادى : 2024/3/20"));
    EXPECT_EQ(recorded.named(QAccessible::ObjectShow, QAccessible::Notification),
              QStringList({first, first, form->RLabel->text()}));
    EXPECT_TRUE(form->RLabel->text().startsWith("شمسى : 1403/1/2"));
}

TEST_F(ShownMainWindow, TheStayOnTopToggleAnnouncesItsState) {
    RecordedAccessibilityEvents recorded;
    QAccessibleActionInterface* toggle = accessible(form->SpeedButton1)->actionInterface();
    toggle->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(form->staysOnTop()); // the click handler ran
    toggle->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(form->staysOnTop());
    QApplication::processEvents();
    EXPECT_EQ(recorded.named(QAccessible::ObjectShow, QAccessible::Notification),
              QStringList({"بالا: روشن", "بالا: خاموش"}));
}

// While a screen reader listens, a field takes its focus-in after the focus report; the
// keys that follow must still meet the field as it is after its focus-in (text selected).
TEST_F(ShownMainWindow, FieldsBehaveAsEverWhileAScreenReaderListens) {
    QAccessible::setActive(true);
    keyscript::type("{Tab}{Tab}1999{Backtab}{Backtab}7{Enter}");
    QAccessible::setActive(false);
    EXPECT_EQ(form->MYE->text(), "1999"); // the year's text was selected as the focus came
    EXPECT_EQ(form->MDE->text(), "7");
    EXPECT_TRUE(form->RLabel->caption().startsWith("ميلادى : 1999/3/7"));
    EXPECT_EQ(form->focusWidget(), form->MDE);
}
