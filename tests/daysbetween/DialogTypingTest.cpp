// The days-between dialog as the keyboard reaches it: real key events through the
// application to the focused control, starting in the first day field.

#include "daysbetween/Unit2.h"

#include "support/ActiveWindow.h"
#include "support/ContextMenu.h"
#include "support/Ink.h"
#include "support/InvisibleCharacters.h"
#include "support/KeyScript.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct DialogTypingCase {
    const char* what;
    const char* keys;
    const char* fields;   // d1e|m1e|y1e|d2e|m2e|y2e afterwards
    const char* weekdays; // T1L|T2L
    const char* count;    // RL
};

QString fieldTexts(const TDaysBetweenF& dialog) {
    QStringList texts;
    for (const forms::Edit* field : {dialog.d1e, dialog.m1e, dialog.y1e, dialog.d2e, dialog.m2e, dialog.y2e})
        texts << field->text();
    return texts.join(u'|');
}

std::unique_ptr<TDaysBetweenF> openDialog() {
    auto dialog = std::make_unique<TDaysBetweenF>();
    dialog->show();
    support::activate(*dialog);
    QTest::mouseClick(dialog->d1e, Qt::LeftButton);
    return dialog;
}

} // namespace

// {Tab} walks the fields in order: day, month, year of the first date, then of the
// second, then the two calendar lists ({Up}{Up} picks Shamsi, {Up} Ghamari).
TEST(DaysBetweenTyping, KeysReachTheFocusedField) {
    const DialogTypingCase cases[] = {
        {"Persian digits; 1 Farvardin 1403 is Wednesday 20 March 2024",
         "۱{Tab}۱{Tab}۱۴۰۳{Tab}۲۵{Tab}۳{Tab}۲۰۲۴{Tab}{Up}{Up}",
         "1|1|1403|25|3|2024", "چهار شنبه|دو شنبه", "5"},
        {"Arabic-Indic digits", "١{Tab}١{Tab}١٣٧٥{Tab}٢٠{Tab}٣{Tab}١٩٩٦{Tab}{Up}{Up}",
         "1|1|1375|20|3|1996", "چهار شنبه|چهار شنبه", "0"},
        {"Shamsi 1371, before the table", "1{Tab}1{Tab}1371{Tab}21{Tab}3{Tab}1992{Tab}{Up}{Up}",
         "1|1|1371|21|3|1992", "شنبه|شنبه", "0"},
        {"Shamsi 1372, first year of the table",
         "29{Tab}12{Tab}1372{Tab}20{Tab}3{Tab}1994{Tab}{Up}{Up}", "29|12|1372|20|3|1994",
         "يک شنبه|يک شنبه", "0"},
        {"Shamsi 1393, last year of the table",
         "29{Tab}12{Tab}1393{Tab}20{Tab}3{Tab}2015{Tab}{Up}{Up}", "29|12|1393|20|3|2015",
         "جمعه|جمعه", "0"},
        {"Shamsi 1394, after the table: Esfand 29 is 19 March 2016",
         "29{Tab}12{Tab}1394{Tab}19{Tab}3{Tab}2016{Tab}{Up}{Up}", "29|12|1394|19|3|2016",
         "شنبه|شنبه", "0"},
        // The table checks no day: only 30 Esfand of a common year tells its years from the
        // calendar's, which has no such date. Where it is no date, the count of the Ghamari
        // reading passed on the way stays.
        {"30 Esfand 1371, before the table, is no date",
         "30{Tab}12{Tab}1371{Tab}21{Tab}3{Tab}1993{Tab}{Up}{Up}", "30|12|1371|21|3|1993",
         "|يک شنبه", "14793"},
        {"30 Esfand 1372, the table's first year, is read as 21 March 1994",
         "30{Tab}12{Tab}1372{Tab}21{Tab}3{Tab}1994{Tab}{Up}{Up}", "30|12|1372|21|3|1994",
         "دو شنبه|دو شنبه", "0"},
        {"30 Esfand 1393, the table's last year, is read as 21 March 2015",
         "30{Tab}12{Tab}1393{Tab}21{Tab}3{Tab}2015{Tab}{Up}{Up}", "30|12|1393|21|3|2015",
         "شنبه|شنبه", "0"},
        {"30 Esfand 1394, after the table, is no date",
         "30{Tab}12{Tab}1394{Tab}21{Tab}3{Tab}2016{Tab}{Up}{Up}", "30|12|1394|21|3|2016",
         "|دو شنبه", "15044"},
        {"Shamsi 1405", "1{Tab}1{Tab}1405{Tab}21{Tab}3{Tab}2026{Tab}{Up}{Up}",
         "1|1|1405|21|3|2026", "شنبه|شنبه", "0"},
        {"Shamsi 30 Esfand of a common year outside the table is no date; the count of the "
         "Ghamari reading passed on the way stays",
         "30{Tab}12{Tab}1404{Tab}1{Tab}1{Tab}2000{Tab}{Up}{Up}", "30|12|1404|1|1|2000",
         "|شنبه", "5576"},
        {"plus and a hexadecimal month", "+1{Tab}$A{Tab}2000{Tab}1{Tab}1{Tab}2000",
         "+1|$A|2000|1|1|2000", "يک شنبه|شنبه", "274"},
        {"minus: a negative month is no date", "1{Tab}-1{Tab}2000{Tab}1{Tab}1{Tab}2000",
         "1|-1|2000|1|1|2000", "|شنبه", "--------"},
        {"keypad minus and plus", "1{Tab}1{Tab}{KP-}1{Tab}{KP+}1{Tab}1{Tab}2000",
         "1|1|-1|+1|1|2000", "|شنبه", "--------"},
        {"Home, Delete, End, Backspace", "25{Home}{Del}{Tab}1{Tab}2001{End}{Back}0{Tab}1{Tab}1{Tab}2000",
         "5|1|2000|1|1|2000", "چهار شنبه|شنبه", "4"},
        {"Shift+Tab goes back a field and selects it", "1{Tab}1{Backtab}{Back}2{Tab}{Tab}2000{Tab}1{Tab}1{Tab}2000",
         "2|1|2000|1|1|2000", "يک شنبه|شنبه", "1"},
        {"a Latin letter makes the date incomplete", "x{Tab}1{Tab}2000{Tab}1{Tab}1{Tab}2000",
         "x|1|2000|1|1|2000", "|شنبه", "--------"},
    };
    for (const DialogTypingCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto dialog = openDialog();
        ASSERT_EQ(QApplication::focusWidget(), dialog->d1e);

        keyscript::type(c.keys);

        EXPECT_EQ(fieldTexts(*dialog), QString::fromUtf8(c.fields));
        EXPECT_EQ(dialog->T1L->caption() + "|" + dialog->T2L->caption(), QString::fromUtf8(c.weekdays));
        EXPECT_EQ(dialog->RL->caption(), c.count);
    }
}

TEST(DaysBetweenTyping, PastedPersianDigitsAreStoredAsAsciiDigits) {
    const auto dialog = openDialog();
    keyscript::type("1{Tab}1{Tab}2000{Tab}1{Tab}1{Tab}");
    QApplication::clipboard()->setText(QStringLiteral("۲۰۰۱"));
    keyscript::type("{C-V}");
    EXPECT_EQ(dialog->y2e->text(), "2001");
    EXPECT_EQ(dialog->RL->caption(), "366");
}

// Typed or pasted, an invisible character never enters a field, and the limit counts only
// what remains: each date is whole and the count right.
TEST(DaysBetweenTyping, InvisibleCharactersNeverEnterAField) {
    for (const InvisibleCharacter& c : kInvisibleCharacters) {
        SCOPED_TRACE(c.name);
        const auto dialog = openDialog();
        keyscript::type("1" + c.text + "{Tab}" + c.text + "1{Tab}20" + c.text + "00" + c.text + "{Tab}");
        QApplication::clipboard()->setText(c.text + QStringLiteral("۱") + c.text);
        keyscript::type("{C-V}{Tab}{C-V}{Tab}");
        QApplication::clipboard()->setText(c.text + QStringLiteral("۲۰۰۱") + c.text);
        keyscript::type("{C-V}");
        EXPECT_EQ(fieldTexts(*dialog), "1|1|2000|1|1|2001");
        EXPECT_EQ(dialog->T1L->caption() + "|" + dialog->T2L->caption(), QString::fromUtf8("شنبه|دو شنبه"));
        EXPECT_EQ(dialog->RL->caption(), "366");
    }
}

// The count can be copied through the menu of a selectable text and with Ctrl+C, the
// focus staying put.
TEST(DaysBetweenTyping, CountHasTheMenuOfASelectableText) {
    const auto dialog = openDialog();
    keyscript::type("1{Tab}1{Tab}2000{Tab}1{Tab}1{Tab}2001");
    QMenu* menu = contextmenu::rightClick(dialog->RL, QPoint(dialog->RL->width() / 2, 2));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(contextmenu::choose(menu, "select-all"));
    menu = contextmenu::rightClick(dialog->RL, QPoint(dialog->RL->width() / 2, 2));
    ASSERT_NE(menu, nullptr);
    QApplication::clipboard()->clear();
    ASSERT_TRUE(contextmenu::choose(menu, "edit-copy"));
    EXPECT_EQ(QApplication::clipboard()->text(), "366");
    EXPECT_EQ(QApplication::focusWidget(), dialog->y2e);
    QApplication::clipboard()->clear();
    keyscript::type("{C-C}");
    EXPECT_EQ(QApplication::clipboard()->text(), "366");
    EXPECT_EQ(dialog->y2e->text(), "2001");
}

// Every field of the dialog reads right-to-left: digits and the empty field's cursor keep
// to the right edge.
TEST(DaysBetweenTyping, FieldsShowTextAtTheirRightEdge) {
    QApplication::setCursorFlashTime(0); // the cursor is drawn, not blinking
    const auto dialog = openDialog();
    for (forms::Edit* field : {dialog->d1e, dialog->m1e, dialog->y1e, dialog->d2e, dialog->m2e, dialog->y2e}) {
        SCOPED_TRACE(field->objectName().toStdString());
        QTest::mouseClick(field, Qt::LeftButton);
        EXPECT_STREQ(ink::side(ink::inField(field)), "right") << "the cursor of the empty field";
        keyscript::type("۱۲");
        EXPECT_EQ(field->text(), "12");
        EXPECT_STREQ(ink::side(ink::inField(field)), "right") << "the digits";
    }
    QApplication::setCursorFlashTime(1000);
}
