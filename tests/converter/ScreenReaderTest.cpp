// What a screen reader learns of the main window: the window is a frame, the month lists
// say their names and months, every conversion is announced right after its command (the
// result line and the other rows' new dates) while the focus stays in the field, and an
// edit that moves the active row names it.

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

TEST_F(ShownMainWindow, AnnouncesEveryConversionWithTheOtherRowsNewDates) {
    RecordedAccessibilityEvents recorded;
    keyscript::type("20{Enter}");
    const QString first = form->RLabel->text();
    keyscript::type("{Enter}"); // the same result again: said again
    keyscript::type("{Tab}{Tab}{Tab}{Tab}2{Enter}"); // the Shamsi row's day
    const QString second = form->RLabel->text();
    QApplication::processEvents();
    EXPECT_EQ(form->focusWidget(), form->SDE);
    EXPECT_TRUE(first.startsWith("ميلادى : 2024/3/20"));
    EXPECT_TRUE(second.startsWith("شمسى : 1403/1/2"));
    const QString firstHeard = first + "\nشمسى 1403/1/1\nقمرى 1445/9/10";
    EXPECT_EQ(recorded.announcements(),
              QStringList({firstHeard, firstHeard, "شمسى", second + "\nميلادى 2024/3/21\nقمرى 1445/9/11"}));
}

// An error ends the command before it writes a result: the error box is all there is.
TEST_F(ShownMainWindow, AnErrorAnnouncesNoConversion) {
    RecordedAccessibilityEvents recorded;
    keyscript::type("30{Tab}2{Enter}"); // 30 February 2024
    QApplication::processEvents();
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(recorded.announcements().isEmpty());
}

// The bold label shows a sighted user the row that Enter converts; a blind user hears the
// row's name when an edit of theirs moves it there, and where-am-I on a field names it.
TEST_F(ShownMainWindow, AnEditThatMovesTheActiveRowNamesTheRow) {
    const auto description = [](QWidget* field) {
        return accessible(field)->text(QAccessible::Description);
    };
    // After the today command the Miladi label is bold, yet Enter converts nothing.
    EXPECT_TRUE(form->MLabel->isBold());
    EXPECT_EQ(description(form->MDE), "");
    RecordedAccessibilityEvents recorded;
    const auto said = [&recorded] {
        QApplication::processEvents();
        QStringList names = recorded.announcements();
        recorded.events.clear();
        return names;
    };
    struct Step {
        const char* what;
        const char* keys;
        QStringList heard;
        QWidget* field;
        const char* enter; // the description: what Enter does
    };
    const Step steps[] = {
        {"an edit in the bold row", "2", {}, form->MDE, "تبديل ميلادى"},
        {"another edit in that row", "{Back}3", {}, form->MDE, "تبديل ميلادى"},
        {"an edit in the Shamsi row", "{Tab}{Tab}{Tab}{Tab}1", {"شمسى"}, form->SDE, "تبديل شمسى"},
        {"another edit in it", "{Back}2", {}, form->SDE, "تبديل شمسى"},
        {"a list pick in the Ghamari row", "{Tab}{Tab}{Tab}{Tab}{Tab}{Down}", {"قمرى"}, form->GDE, "تبديل قمرى"},
        {"an offset of years", "{Tab}{Tab}{Tab}{Tab}{Tab}1", {"ميلادى"}, form->GDE, "تبديل ميلادى"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        keyscript::type(step.keys);
        EXPECT_EQ(said(), step.heard);
        EXPECT_EQ(description(step.field), step.enter);
    }
    // A conversion activates the other rows as it writes them, and its own row at the end:
    // only the conversion is heard.
    keyscript::type("{Enter}");
    const QStringList heard = said();
    ASSERT_EQ(heard.size(), 1);
    EXPECT_TRUE(heard[0].startsWith("ميلادى : "));
    EXPECT_EQ(description(form->SDE), "تبديل ميلادى");
}

TEST_F(ShownMainWindow, TheStayOnTopToggleAnnouncesItsState) {
    RecordedAccessibilityEvents recorded;
    QAccessibleActionInterface* toggle = accessible(form->SpeedButton1)->actionInterface();
    toggle->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(form->staysOnTop()); // the click handler ran
    toggle->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(form->staysOnTop());
    QApplication::processEvents();
    EXPECT_EQ(recorded.announcements(),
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
