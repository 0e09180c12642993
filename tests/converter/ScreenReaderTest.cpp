// What a screen reader learns of the main window: the window is a frame, the month lists
// say their names and months, every conversion is announced right after its command (the
// result line and the other rows' new dates) while the focus stays in the field, and an
// edit that moves the active row names it.

#include "ShownMainWindow.h"

#include "support/KeyScript.h"
#include "support/QtPrinters.h"
#include "support/RecordedAccessibilityEvents.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>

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
    const QString firstHeard = first + "\nشمسى 1 فروردين 1403\nقمرى 10 رمضان 1445";
    EXPECT_EQ(recorded.announcements(),
              QStringList({firstHeard, firstHeard, "شمسى",
                           second + "\nميلادى 21 March 2024\nقمرى 11 رمضان 1445"}));
}

// The other rows are heard as they read: the day, the month's name as its list spells it
// (without the number the list puts before it) and the year; a row with no month selected
// (a date before its calendar's era) as its two zeros. The result line stays as written.
TEST_F(ShownMainWindow, HearsTheOtherRowsAsTheyRead) {
    struct Case {
        const char* keys;  // from the Miladi day field
        const char* heard; // after the result line
    };
    const Case cases[] = {
        {"21{Tab}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}",
         "شمسى 30 مهر 1403\nقمرى 17 ربيع الثاني 1446"},
        {"{Tab}{Tab}{C-A}100{Backtab}{Backtab}1{Enter}", "شمسى 0 0\nقمرى 0 0"},
        {"{Tab}{Tab}{Tab}{Tab}5{Enter}", "ميلادى 24 March 2024\nقمرى 14 رمضان 1445"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        SetUp(); // a window of its own, the focus in the Miladi day
        RecordedAccessibilityEvents recorded;
        keyscript::type(c.keys);
        QApplication::processEvents();
        const QStringList heard =
            recorded.announcements();
        ASSERT_FALSE(heard.isEmpty());
        EXPECT_EQ(heard.back(), form->RLabel->text() + "\n" + QString::fromUtf8(c.heard));
        EXPECT_TRUE(form->RLabel->caption().contains("/")) << form->RLabel->caption().toStdString();
    }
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
    const auto said = [&recorded] { return recorded.takeAnnouncements(); };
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

// Every field and list of every row says what Enter converts, whichever row the user is in,
// after each edit of the user's and each command, nested ones included: the clear button's
// emptied offsets activate the Miladi row, and the today command leaves no default button.
// Each step is heard once: an edit that moves the active row names it, a command says what
// it did, and no command's own writes name a row.
TEST_F(ShownMainWindow, EveryFieldSaysWhatEnterConvertsAfterEachEditAndCommand) {
    QWidget* const fields[] = {form->MDE, form->MME, form->MYE, form->SDE, form->SME,
                               form->SYE, form->GDE, form->GME, form->GYE};
    RecordedAccessibilityEvents recorded;
    struct Step {
        const char* what;
        const char* keys;
        const char* heard; // how the one announcement starts
        const char* enter; // every field's description
    };
    const Step steps[] = {
        {"an edit in the Shamsi day", "{Tab}{Tab}{Tab}{Tab}1", "شمسى", "تبديل شمسى"},
        {"the Shamsi conversion", "{Enter}", "شمسى : 1403/1/1", "تبديل شمسى"},
        {"a pick in the Ghamari list", "{Tab}{Tab}{Tab}{Tab}{Tab}{Down}", "قمرى", "تبديل قمرى"},
        {"the Ghamari conversion", "{Enter}", "قمرى : 1445/10/10", "تبديل قمرى"},
        {"the clear button", "{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Enter}", "پاک: سال ها + / -، ماه ها + / -، روزها + / -", "تبديل ميلادى"},
        {"the today button", "{Tab}{Enter}", "ميلادى : 2024/3/25", ""},
    };
    // As the window opens, after the today command, Enter converts nothing.
    for (QWidget* field : fields)
        EXPECT_EQ(accessible(field)->text(QAccessible::Description), "")
            << field->objectName().toStdString();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        keyscript::type(step.keys);
        const QStringList heard = recorded.takeAnnouncements();
        ASSERT_EQ(heard.size(), 1) << heard.join(" | ").toStdString();
        EXPECT_TRUE(heard[0].startsWith(step.heard)) << heard[0].toStdString();
        for (QWidget* field : fields)
            EXPECT_EQ(accessible(field)->text(QAccessible::Description), step.enter)
                << field->objectName().toStdString();
    }
    EXPECT_EQ(boxes.shown.size(), 0u);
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

// What a command changes beyond the rows is heard too: the clear button names the offset
// fields it emptied (all three when they were empty already), a Hijri conversion the year
// and month offsets it emptied, each by the field's name after the clear button's caption;
// the today command's own clear says nothing of them.
TEST_F(ShownMainWindow, NamesTheOffsetFieldsACommandEmptied) {
    RecordedAccessibilityEvents recorded;
    const auto said = [&recorded] { return recorded.takeAnnouncements(); };
    // From the Miladi day, Shift+Tab reaches the today and clear buttons, then the offsets
    // of years, months and days.
    keyscript::type("{Backtab}{Backtab}{Backtab}3{Backtab}{Backtab}7{Tab}{Tab}{Tab}");
    ASSERT_EQ(form->focusWidget(), form->CBtn);
    said();
    QTest::keyClick(form->CBtn, Qt::Key_Space);
    EXPECT_EQ(said(), QStringList({"پاک: سال ها + / -، روزها + / -"}));
    QTest::keyClick(form->CBtn, Qt::Key_Space);
    EXPECT_EQ(said(), QStringList({"پاک: سال ها + / -، ماه ها + / -، روزها + / -"}));
    keyscript::type("{Tab}{Enter}"); // the today button
    for (const QString& heard : said())
        EXPECT_FALSE(heard.contains("+ / -")) << heard.toStdString();

    // Offsets of months and days, then a Shamsi conversion: it empties the months' offset
    // and keeps the days'.
    keyscript::type("{Backtab}{Backtab}{Backtab}2{Backtab}1{Backtab}{Backtab}{Backtab}{Backtab}"
                    "{Backtab}{Backtab}{Backtab}{Backtab}9{Enter}");
    ASSERT_EQ(form->focusWidget(), form->SDE);
    const QStringList heard = said();
    ASSERT_FALSE(heard.isEmpty());
    EXPECT_TRUE(heard.back().endsWith("\nقمرى 19 رمضان 1445\nپاک: ماه ها + / -"))
        << heard.back().toStdString();
    EXPECT_EQ(form->AME->text(), "");
    EXPECT_EQ(form->ADE->text(), "1");
}

// The day offset carries 9999-12-31 past the last date: the result line is written, then
// the other rows' conversion fails. The line is heard before the error box appears.
TEST_F(ShownMainWindow, AResultLineWrittenBeforeAnErrorIsHeardBeforeTheBox) {
    RecordedAccessibilityEvents recorded;
    QStringList heardBeforeTheBox;
    int boxes = 0;
    forms::setMessageBoxHandler([&](const forms::MessageBoxRequest&) {
        ++boxes;
        heardBeforeTheBox = recorded.announcements();
    });
    keyscript::type("31{Tab}12{Tab}9999{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}1{Enter}");
    ASSERT_EQ(form->focusWidget(), form->ADE);
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(form->RLabel->caption().startsWith("ميلادى : 10000/1/1"));
    ASSERT_FALSE(heardBeforeTheBox.isEmpty());
    EXPECT_EQ(heardBeforeTheBox.back(), form->RLabel->text());
    QApplication::processEvents();
    EXPECT_EQ(recorded.announcements(),
              heardBeforeTheBox); // nothing more after it

    // A Shamsi date past 9999-12-31 fails after the year's offset was emptied: that is heard
    // before the box, with no result line.
    SetUp();
    recorded.events.clear();
    keyscript::type("{Backtab}{Backtab}{Backtab}1{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}"
                    "11{Tab}10{Tab}9378{Enter}");
    EXPECT_EQ(boxes, 2);
    EXPECT_EQ(form->AYE->text(), "");
    ASSERT_FALSE(heardBeforeTheBox.isEmpty());
    EXPECT_EQ(heardBeforeTheBox.back(), "پاک: سال ها + / -");
}

// Keys for what the mouse alone reaches, from anywhere in the window (a field, a dropped-down
// list): Ctrl+Shift+C copies the result line whole, both lines, and says what it copied;
// Ctrl+T clicks the stay-on-top toggle, which says its state. Each key is in the control's
// description; the fields keep their text.
TEST_F(ShownMainWindow, KeysCopyTheResultLineAndToggleStayingOnTop) {
    EXPECT_EQ(accessible(form->RLabel)->text(QAccessible::Description), "Ctrl+Shift+C");
    EXPECT_EQ(accessible(form->SpeedButton1)->text(QAccessible::Description), "Ctrl+T");
    RecordedAccessibilityEvents recorded;
    const auto said = [&recorded] { return recorded.takeAnnouncements(); };
    const QString line = form->RLabel->text();
    ASSERT_TRUE(line.contains(u'\n'));
    struct Step {
        const char* where;
        const char* keys;
    };
    const Step steps[] = {{"in a field", ""}, {"in a dropped-down list", "{Tab}{A-Down}"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.where);
        keyscript::type(step.keys);
        if (*step.keys) {
            ASSERT_NE(QApplication::activePopupWidget(), nullptr);
        }
        QGuiApplication::clipboard()->clear();
        said();
        keyscript::type("{C-S-C}");
        EXPECT_EQ(QGuiApplication::clipboard()->text(), line);
        EXPECT_EQ(said(), QStringList({line}));
        keyscript::type("{C-T}");
        EXPECT_TRUE(form->staysOnTop());
        keyscript::type("{C-T}");
        EXPECT_FALSE(form->staysOnTop());
        EXPECT_EQ(said(), QStringList({"بالا: روشن", "بالا: خاموش"}));
    }
    keyscript::type("{Esc}{Backtab}");
    EXPECT_EQ(form->MDE->text(), "25");
    EXPECT_EQ(form->MME->currentIndex(), 2);
}

// A field left by Tab with its text selected drops the selection unreported (the toolkit
// reports a field's selection change to a screen reader as it signals it), so Orca hears
// nothing of it; entering a field still reports its selection. Every key finds the fields
// as it would have.
TEST_F(ShownMainWindow, LeavingAFieldSaysNothingOfItsSelection) {
    int reported = 0;
    for (forms::Edit* field : {form->MDE, form->MYE})
        QObject::connect(field, &QLineEdit::selectionChanged, [&reported] { ++reported; });
    ASSERT_TRUE(form->MDE->hasSelectedText());
    keyscript::type("{Tab}");
    EXPECT_FALSE(form->MDE->hasSelectedText());
    EXPECT_EQ(reported, 0);
    keyscript::type("{Tab}"); // into the year, selected as the focus comes
    EXPECT_TRUE(form->MYE->hasSelectedText());
    EXPECT_EQ(reported, 1);
    keyscript::type("1999{Backtab}{Backtab}7{Enter}");
    EXPECT_EQ(form->MYE->text(), "1999");
    EXPECT_EQ(form->MDE->text(), "7");
    EXPECT_TRUE(form->RLabel->caption().startsWith("ميلادى : 1999/3/7"));
}
