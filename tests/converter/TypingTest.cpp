// The main window as the keyboard reaches it: every key below is a real key event sent
// through the application to the focused control, never a handler call or a setText.

#include "converter/Unit1.h"

#include "ShownMainWindow.h"
#include "support/ActiveWindow.h"
#include "support/ContextMenu.h"
#include "support/FixedToday.h"
#include "support/InvisibleCharacters.h"
#include "support/KeyScript.h"
#include "support/QtPrinters.h"
#include "support/RecordedMessageBoxes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

class MainWindowTyping : public ShownMainWindow {
protected:
    // The first line of the result line: calendar, moved date and weekday.
    QString resultHead() const { return form->RLabel->caption().section(QStringLiteral("\r\n"), 0, 0); }
    QString distance() const {
        return form->RLabel->caption().section(QStringLiteral("\r\n"), 1).section(u' ', 3, 3);
    }
    QString miladi() const {
        return form->MYE->text() + "/" + QString::number(form->MME->currentIndex() + 1) + "/" +
               form->MDE->text();
    }
};

using Field = forms::Edit* TForm1::*;

// Each case starts from today's date (the today button clicked), clicks its field with the
// mouse and types its keys. Today is Monday 25 March 2024.
struct TypingCase {
    const char* what;
    Field field;
    const char* keys;
    const char* fieldText;  // the clicked field afterwards
    const char* resultHead; // first line of the result line; nullptr: not rewritten
    int distance;
};

} // namespace

TEST_F(MainWindowTyping, KeysReachTheFocusedField) {
    const TypingCase cases[] = {
        {"minus: a month back", &TForm1::AME, "-1{Enter}", "-1",
         "ميلادى : 2024/2/25 يک شنبه", 29},
        {"minus typed before the digits", &TForm1::AYE, "12{Home}-{Enter}", "-12",
         "ميلادى : 2012/3/25 يک شنبه", 4383},
        {"keypad minus", &TForm1::AYE, "{KP-}1{Enter}", "-1", "ميلادى : 2023/3/25 شنبه", 366},
        {"plus", &TForm1::AME, "+2{Enter}", "+2", "ميلادى : 2024/5/25 شنبه", 61},
        {"keypad plus", &TForm1::AYE, "{KP+}1{Enter}", "+1", "ميلادى : 2025/3/25 سه شنبه", 365},
        {"dollar: hexadecimal", &TForm1::AME, "$A{Enter}", "$A", "ميلادى : 2025/1/25 شنبه", 306},
        {"Persian digits in the Shamsi year", &TForm1::SYE, "{C-A}۱۴۰۵{Enter}", "1405",
         "شمسى : 1405/1/6 پنج شنبه", 731},
        {"Arabic-Indic digits in the Ghamari day", &TForm1::GDE, "{C-A}٢٠{Enter}", "20",
         "قمرى : 1445/9/20 شنبه", 5},
        {"Persian digits count against the length limit", &TForm1::MDE, "{C-A}۱۲۳{Enter}", "12",
         "ميلادى : 2024/3/12 سه شنبه", 13},
        {"every Persian digit", &TForm1::ADE, "{C-A}۰۱۲۳۴۵۶۷۸۹", "0123456789", nullptr, 0},
        {"every Arabic-Indic digit", &TForm1::ADE, "{C-A}٠١٢٣٤٥٦٧٨٩", "0123456789", nullptr, 0},
        {"a Latin letter makes the year unusable", &TForm1::MYE, "{C-A}x{Enter}", "x", nullptr, 0},
        {"Home, Delete, a digit", &TForm1::MDE, "{Home}{Del}1{Enter}", "15",
         "ميلادى : 2024/3/15 جمعه", 10},
        {"End, Backspace, a digit", &TForm1::MYE, "{End}{Back}3{Enter}", "2023",
         "ميلادى : 2023/3/25 شنبه", 366},
        {"Shift+Tab moves to the Ghamari button, Enter presses it", &TForm1::ADE,
         "-1{Backtab}{Enter}", "-1", "قمرى : 1445/9/14 يک شنبه", 1},
        {"a ZWNJ (Shift+Space on a Persian layout) after the day offset never enters it",
         &TForm1::ADE, "-۵\u200c{Backtab}{Enter}", "-5", "قمرى : 1445/9/10 چهار شنبه", 5},
        {"a ZWNJ after the day never enters it", &TForm1::MDE, "{C-A}۲\u200c{Enter}", "2",
         "ميلادى : 2024/3/2 شنبه", 23},
        {"minus in the day offset, then Enter in the Miladi row", &TForm1::ADE,
         "-1{Tab}{Tab}{Tab}{Tab}{Tab}{End}{Back}5{Enter}", "-1", "ميلادى : 2024/3/24 يک شنبه", 1},
        {"Escape changes nothing", &TForm1::MDE, "{Esc}{Enter}", "25", nullptr, 0},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.what);
        QTest::mouseClick(form->TBtn, Qt::LeftButton);
        const QString before = form->RLabel->caption();
        forms::Edit* field = form.get()->*c.field;
        QTest::mouseClick(field, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), field);

        keyscript::type(c.keys);

        EXPECT_EQ(field->text(), QString::fromUtf8(c.fieldText));
        if (c.resultHead) {
            EXPECT_EQ(resultHead(), QString::fromUtf8(c.resultHead));
            EXPECT_EQ(distance(), QString::number(c.distance));
        } else {
            EXPECT_EQ(form->RLabel->caption(), before);
        }
        EXPECT_TRUE(boxes.shown.empty());
    }
}

// The window opens with the focus in the Miladi day, holding today's day: what the user
// types first replaces it. Back from another window, the field is as the user left it.
TEST_F(MainWindowTyping, TypingAtStartReplacesTheDayAndReturningKeepsTheCursor) {
    ASSERT_EQ(QApplication::focusWidget(), form->MDE);
    keyscript::type("۳{Enter}");
    EXPECT_EQ(form->MDE->text(), "3");
    EXPECT_EQ(resultHead(), "ميلادى : 2024/3/3 يک شنبه");

    QWidget elsewhere;
    elsewhere.show();
    support::activate(elsewhere);
    support::activate(*form);
    ASSERT_EQ(QApplication::focusWidget(), form->MDE);
    keyscript::type("1");
    EXPECT_EQ(form->MDE->text(), "31");

    // Tab into a field selects it too; a click places the cursor.
    keyscript::type("{Tab}{Tab}۲۰۲۵");
    EXPECT_EQ(form->MYE->text(), "2025");
    QTest::mouseClick(form->MYE, Qt::LeftButton);
    keyscript::type("{End}{Back}");
    EXPECT_EQ(form->MYE->text(), "202");
}

TEST_F(MainWindowTyping, PastedPersianDigitsAreStoredAsAsciiDigits) {
    QTest::mouseClick(form->SDE, Qt::LeftButton);
    QApplication::clipboard()->setText(QStringLiteral("۱۰"));
    keyscript::type("{C-A}{C-V}");
    EXPECT_EQ(form->SDE->text(), "10");
    keyscript::type("{Enter}");
    EXPECT_EQ(resultHead(), "شمسى : 1403/1/10 جمعه");
    EXPECT_EQ(miladi(), "2024/3/29");

    // A paste is cut to the limit like typing, Persian digit by Persian digit.
    QTest::mouseClick(form->MYE, Qt::LeftButton);
    QApplication::clipboard()->setText(QStringLiteral("٢٠٢٥١"));
    keyscript::type("{C-A}{C-V}");
    EXPECT_EQ(form->MYE->text(), "2025");
}

// Typed or pasted, an invisible character never enters a field: the field holds what it
// shows, and its limit counts only what remains. A key that brings nothing in is no change.
TEST_F(MainWindowTyping, InvisibleCharactersNeverEnterAField) {
    for (const InvisibleCharacter& c : kInvisibleCharacters) {
        SCOPED_TRACE(c.name);
        for (Field field : {&TForm1::MDE, &TForm1::MYE, &TForm1::ADE}) { // limits 2, 4, none
            forms::Edit* edit = form.get()->*field;
            SCOPED_TRACE(edit->objectName().toStdString());
            QTest::mouseClick(edit, Qt::LeftButton);
            keyscript::type("{C-A}1{Home}" + c.text + "2" + c.text);
            EXPECT_EQ(edit->text(), "21") << "typed: the cursor stays where the user left it";

            QApplication::clipboard()->setText(c.text + QStringLiteral("۱۴۰۲") + c.text);
            keyscript::type("{C-A}{C-V}");
            EXPECT_EQ(edit->text(), edit->userMaxLength() == 2 ? "14" : "1402") << "pasted";
        }
        QTest::mouseClick(form->SDE, Qt::LeftButton);
        keyscript::type("{C-A}1"); // the Shamsi row is the active one
        keyscript::type("{End}" + c.text);
        EXPECT_EQ(form->SDE->text(), "1");
        EXPECT_EQ(form->defaultButton(), form->SBtn);
        QTest::mouseClick(form->MYE, Qt::LeftButton);
        keyscript::type("{End}" + c.text);
        EXPECT_EQ(form->defaultButton(), form->SBtn) << "the Miladi row was not changed";
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(MainWindowTyping, F1ShowsTheAboutBoxFromAnyFieldWithAnyModifier) {
    for (Field field : {&TForm1::MDE, &TForm1::SYE, &TForm1::ADE}) {
        QTest::mouseClick(form.get()->*field, Qt::LeftButton);
        const QString text = (form.get()->*field)->text();
        keyscript::type("{F1}{S-F1}{C-F1}{A-F1}");
        EXPECT_EQ((form.get()->*field)->text(), text);
    }
    // A dropped-down month list has the keyboard; the window hears F1 all the same.
    QTest::mouseClick(form->SDE, Qt::LeftButton);
    keyscript::type("{Tab}{A-Down}");
    ASSERT_TRUE(form->SME->view()->isVisible());
    keyscript::type("{F1}{S-F1}{C-F1}{A-F1}");
    ASSERT_EQ(boxes.shown.size(), 16u);
    for (const forms::MessageBoxRequest& box : boxes.shown)
        EXPECT_EQ(box.caption, "Information");
    keyscript::type("{Down}{Enter}");
    EXPECT_EQ(form->SME->currentIndex(), 1) << "the list still takes its own keys";
}

// A right click on the result line opens the menu of a selectable text: select all, then
// copy what is selected.
TEST_F(MainWindowTyping, ResultLineHasTheMenuOfASelectableText) {
    forms::Label* result = form->RLabel;
    const QPoint onText(result->width() / 2, 2);
    QMenu* menu = contextmenu::rightClick(result, onText);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(contextmenu::choose(menu, "edit-copy")) << "nothing is selected yet";
    ASSERT_TRUE(contextmenu::choose(menu, "select-all"));
    EXPECT_EQ(result->selectedText().replace(QChar::ParagraphSeparator, u'\n'), result->text());

    menu = contextmenu::rightClick(result, onText);
    ASSERT_NE(menu, nullptr);
    QApplication::clipboard()->clear();
    ASSERT_TRUE(contextmenu::choose(menu, "edit-copy"));
    EXPECT_EQ(QApplication::clipboard()->text(), "ميلادى : 2024/3/25 دو شنبه\nاختلاف با امروز 0 روز");
    EXPECT_EQ(QApplication::focusWidget(), form->MDE) << "the label took no focus";
}

// Each case in a window of its own, so that the list's type-ahead starts afresh. Today is
// 25 March 2024: the lists start on Miladi month 3, Shamsi 1 and Ghamari 9.
TEST(MonthListTyping, PersianAndArabicIndicDigitsSelectAsTheAsciiDigitsDo) {
    FixedToday today{march25th2024};
    RecordedMessageBoxes boxes;
    using List = forms::ComboBox* TForm1::*;
    const std::pair<Field, List> rows[] = {
        {&TForm1::MDE, &TForm1::MME}, {&TForm1::SDE, &TForm1::SME}, {&TForm1::GDE, &TForm1::GME}};
    const auto script = [](const QString& ascii, char16_t zero) {
        QString digits = ascii;
        for (QChar& c : digits)
            c = QChar(zero + (c.unicode() - u'0'));
        return digits;
    };
    for (const auto& [day, list] : rows) {
        for (const bool droppedDown : {false, true}) {
            for (int month = 1; month <= 12; ++month) {
                const QString ascii = QString::number(month);
                QString picked[3];
                int i = 0;
                for (const QString& digits : {ascii, script(ascii, u'\u06F0'), script(ascii, u'\u0660')}) {
                    TForm1 form;
                    form.show();
                    support::activate(form);
                    QTest::mouseClick(form.*day, Qt::LeftButton);
                    keyscript::type(droppedDown ? "{Tab}{A-Down}" + digits + "{Enter}" : "{Tab}" + digits);
                    picked[i++] = (form.*list)->currentText();
                }
                SCOPED_TRACE((ascii + (droppedDown ? " dropped down" : " closed")).toStdString());
                EXPECT_TRUE(picked[0].startsWith(ascii)) << picked[0].toStdString();
                EXPECT_EQ(picked[1], picked[0]) << "Persian digits";
                EXPECT_EQ(picked[2], picked[0]) << "Arabic-Indic digits";
            }
        }
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(MainWindowTyping, ResultLineCanBeSelectedAndCopied) {
    QTest::mouseClick(form->SYE, Qt::LeftButton);
    keyscript::type("{End}{Back}3"); // the Shamsi row is active, the focus in its year
    const QString activeBefore = form->defaultButton()->objectName();

    // Drag across the whole result line, then Ctrl+C.
    forms::Label* result = form->RLabel;
    QTest::mousePress(result, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseMove(result, QPoint(result->width() - 1, result->height() - 1));
    QTest::mouseRelease(result, Qt::LeftButton, {}, QPoint(result->width() - 1, result->height() - 1));
    ASSERT_TRUE(result->hasSelectedText());
    QApplication::clipboard()->clear();
    keyscript::type("{C-C}");

    EXPECT_EQ(QApplication::clipboard()->text(),
              result->selectedText().replace(QChar::ParagraphSeparator, u'\n'));
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("ميلادى : 2024/3/25"));
    // The label took no focus and moved no marker; the year field kept its text.
    EXPECT_EQ(QApplication::focusWidget(), form->SYE);
    EXPECT_EQ(form->defaultButton()->objectName(), activeBefore);
    EXPECT_EQ(form->SYE->text(), "1403");
    EXPECT_FALSE(result->focusPolicy() & Qt::TabFocus);
}
