// The main window as the keyboard reaches it: every key below is a real key event sent
// through the application to the focused control, never a handler call or a setText.

#include "converter/Unit1.h"

#include "ShownMainWindow.h"
#include "support/KeyScript.h"
#include "support/QStringPrinter.h"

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
        {"a Latin letter makes the year unusable", &TForm1::MYE, "{C-A}x{Enter}", "x", nullptr, 0},
        {"Home, Delete, a digit", &TForm1::MDE, "{Home}{Del}1{Enter}", "15",
         "ميلادى : 2024/3/15 جمعه", 10},
        {"End, Backspace, a digit", &TForm1::MYE, "{End}{Back}3{Enter}", "2023",
         "ميلادى : 2023/3/25 شنبه", 366},
        {"Shift+Tab moves to the Ghamari button, Enter presses it", &TForm1::ADE,
         "-1{Backtab}{Enter}", "-1", "قمرى : 1445/9/14 يک شنبه", 1},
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
    QApplication::setActiveWindow(&elsewhere);
    QApplication::setActiveWindow(form.get());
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

TEST_F(MainWindowTyping, F1ShowsTheAboutBoxFromAnyFieldWithAnyModifier) {
    for (Field field : {&TForm1::MDE, &TForm1::SYE, &TForm1::ADE}) {
        QTest::mouseClick(form.get()->*field, Qt::LeftButton);
        const QString text = (form.get()->*field)->text();
        keyscript::type("{F1}{S-F1}{C-F1}{A-F1}");
        EXPECT_EQ((form.get()->*field)->text(), text);
    }
    ASSERT_EQ(boxes.shown.size(), 12u);
    for (const forms::MessageBoxRequest& box : boxes.shown)
        EXPECT_EQ(box.caption, "Information");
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

    EXPECT_EQ(QApplication::clipboard()->text(), result->selectedText());
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("ميلادى : 2024/3/25"));
    // The label took no focus and moved no marker; the year field kept its text.
    EXPECT_EQ(QApplication::focusWidget(), form->SYE);
    EXPECT_EQ(form->defaultButton()->objectName(), activeBefore);
    EXPECT_EQ(form->SYE->text(), "1403");
    EXPECT_FALSE(result->focusPolicy() & Qt::TabFocus);
}
