// What a screen reader reads of an edit field, through the toolkit's accessibility API as
// the platform's bridge reads it: the whole text, the caret's line and word, one attribute
// run, and each character where the field draws it, in both reading orders.

#include "forms/controls/ComboBox.h"
#include "forms/controls/Edit.h"
#include "forms/window/Form.h"

#include "support/ActiveWindow.h"
#include "support/KeyScript.h"
#include "support/QtPrinters.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

struct FieldCase {
    const char* what; // the test's name: letters, digits and underscores
    const char* text;
    Qt::LayoutDirection direction;
};

// Fields as the windows hold them, in both reading orders, and a right-to-left text.
const FieldCase kFields[] = {
    {"day", "25", Qt::RightToLeft},
    {"year", "2024", Qt::RightToLeft},
    {"one_digit_month", "6", Qt::RightToLeft},
    {"negative_offset", "-5", Qt::RightToLeft},
    {"shamsi_year", "1403", Qt::RightToLeft},
    {"empty", "", Qt::RightToLeft},
    {"persian_word", "سال", Qt::RightToLeft},
    {"year_left_to_right", "2024", Qt::LeftToRight},
    {"negative_offset_left_to_right", "-5", Qt::LeftToRight},
    {"persian_word_left_to_right", "سال", Qt::LeftToRight},
};

class EditAccessibleTest : public testing::TestWithParam<FieldCase> {
protected:
    EditAccessibleTest() {
        window.setLayoutDirection(GetParam().direction);
        window.resize(200, 60);
        field->setGeometry(40, 10, 80, 28);
        field->setAccessibleName("روز ميلادى");
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        support::activate(window);
        field->setFocus();
        // Typed, as the user would; the field then draws it.
        keyscript::type("{C-A}{Del}");
        keyscript::type(GetParam().text);
        field->repaint();
        accessible = QAccessible::queryAccessibleInterface(field);
    }

    QString expected() const { return QString::fromUtf8(GetParam().text); }

    // Where the field draws its caret before the character at `offset`, in its own
    // coordinates: the middle of the toolkit's caret rectangle.
    int caretX(int offset) {
        field->setCursorPosition(offset);
        const QRect caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        return caret.x() + caret.width() / 2;
    }

    forms::Form window;
    forms::Edit* field = new forms::Edit(&window);
    QAccessibleInterface* accessible = nullptr;
};

} // namespace

TEST_P(EditAccessibleTest, SaysTheWholeTextAtEveryOffset) {
    ASSERT_TRUE(accessible);
    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_TRUE(text);
    ASSERT_TRUE(accessible->editableTextInterface());
    const int count = int(expected().size());
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_EQ(accessible->text(QAccessible::Name), "روز ميلادى");
    EXPECT_EQ(accessible->text(QAccessible::Value), expected());
    EXPECT_TRUE(accessible->state().editable);
    EXPECT_EQ(text->characterCount(), count);
    EXPECT_EQ(text->text(0, count), expected());
    // The caret after typing stands at the end; selected, the text is one selection.
    EXPECT_EQ(text->cursorPosition(), count);
    field->selectAll();
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(text->selectionCount(), count > 0 ? 1 : 0);
    EXPECT_EQ(count > 0 ? end - start : 0, count);
    for (int offset = 0; offset <= count; ++offset) {
        SCOPED_TRACE(offset);
        start = end = -1;
        EXPECT_EQ(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), expected());
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, count);
        // No spaces: the whole text is the word at every offset, its end included.
        start = end = -1;
        EXPECT_EQ(text->textAtOffset(offset, QAccessible::WordBoundary, &start, &end), expected());
        EXPECT_EQ(end - start, count);
        // One run over the whole text, never an empty one.
        start = end = -1;
        const QString attributes = text->attributes(offset, &start, &end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, count);
        EXPECT_TRUE(attributes.contains("font-family:"));
    }
    // The caret's own offset, as a screen reader asks for it.
    field->setCursorPosition(0);
    EXPECT_EQ(text->textAtOffset(-2, QAccessible::LineBoundary, &start, &end), expected());
}

TEST_P(EditAccessibleTest, EachCharacterStandsWhereTheFieldDrawsIt) {
    QAccessibleTextInterface* text = accessible->textInterface();
    const int count = int(expected().size());
    const bool rightToLeftText = expected().isRightToLeft();
    const int height = field->fontMetrics().height();
    for (int offset = 0; offset < count; ++offset) {
        SCOPED_TRACE(offset);
        const QRect onScreen = text->characterRect(offset);
        ASSERT_FALSE(onScreen.isEmpty());
        const QRect local(field->mapFromGlobal(onScreen.topLeft()), onScreen.size());
        EXPECT_TRUE(field->rect().contains(local));
        EXPECT_EQ(local.height(), height);
        // The character lies between the caret before it and the caret after it, the
        // leading edge on the side where its text's reading order starts.
        const int before = caretX(offset);
        const int after = caretX(offset + 1);
        EXPECT_NEAR(rightToLeftText ? local.x() + local.width() : local.x(), before, 1);
        EXPECT_NEAR(rightToLeftText ? local.x() : local.x() + local.width(), after, 1);
        // A point inside the character's leading half is the offset before it.
        const int inside = rightToLeftText ? local.right() - local.width() / 4
                                           : local.left() + local.width() / 4;
        EXPECT_EQ(text->offsetAtPoint(field->mapToGlobal(QPoint(inside, local.center().y()))),
                  offset);
    }
    EXPECT_TRUE(text->characterRect(count).isEmpty());
    // The text sits at the edge where the field's reading order starts.
    if (count > 0) {
        const QRect first = text->characterRect(rightToLeftText ? count - 1 : 0);
        const QRect last = text->characterRect(rightToLeftText ? 0 : count - 1);
        const int left = field->mapFromGlobal(first.topLeft()).x();
        const int right = field->mapFromGlobal(last.topRight()).x();
        if (GetParam().direction == Qt::RightToLeft)
            EXPECT_GT(left, field->width() / 2);
        else
            EXPECT_LT(right, field->width() / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, EditAccessibleTest, testing::ValuesIn(kFields),
                         [](const testing::TestParamInfo<FieldCase>& info) {
                             return std::string(info.param.what);
                         });

TEST(EditAccessible, AScreenReadersEditFollowsTheUsersRules) {
    forms::Form window;
    auto* field = new forms::Edit(&window);
    field->setUserMaxLength(4);
    int changes = 0;
    field->onChange = [&changes](QObject*) { ++changes; };
    QAccessibleEditableTextInterface* editing =
        QAccessible::queryAccessibleInterface(field)->editableTextInterface();
    ASSERT_TRUE(editing);
    editing->insertText(0, QString::fromUtf8("۱۴۰۳۵"));
    QApplication::processEvents();
    EXPECT_EQ(field->text(), "1403"); // Persian digits stored as ASCII, held to the limit
    editing->replaceText(0, 2, "20");
    editing->deleteText(3, 4);
    QApplication::processEvents();
    EXPECT_EQ(field->text(), "200");
    EXPECT_EQ(changes, 3);
}

// A screen reader's client may name any range: one outside the text, or reversed, stands
// for the part of the text it covers; nothing is padded, and no offset overflows.
TEST(EditAccessible, RangesBeyondTheTextStandForTheTextTheyCover) {
    constexpr int kLow = std::numeric_limits<int>::min(), kHigh = std::numeric_limits<int>::max();
    const struct {
        const char* what;
        int start, end;
        QString text, selected, afterReplace; // replaced by "7"
    } cases[] = {
        {"within", 1, 3, "02", "02", "274"},
        {"reversed", 3, 1, "02", "02", "274"},
        {"from before the start", -5, 2, "20", "20", "724"},
        {"past the end", 2, 99, "24", "24", "207"},
        {"every int", kLow, kHigh, "2024", "2024", "7"},
        {"both past the end", 50, 60, "", "", "20247"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forms::Form window;
        auto* field = new forms::Edit(&window);
        field->setUserMaxLength(5);
        field->setText("2024");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
        QAccessibleTextInterface* text = accessible->textInterface();
        EXPECT_EQ(text->text(c.start, c.end), c.text);
        text->setSelection(0, c.start, c.end);
        EXPECT_EQ(field->selectedText(), c.selected);
        accessible->editableTextInterface()->replaceText(c.start, c.end, "7");
        QApplication::processEvents();
        EXPECT_EQ(field->text(), c.afterReplace);
    }
}

// Orca's where-am-I on a field reads the field's selected text together with whatever the
// objects beside it have selected, and the line at the caret when nothing is selected: the
// field is heard by its own text only while nothing else in its window reports a selection.
// A row of the main window, reached from its month list: day, list, year.
TEST(EditAccessible, WhereAmIHearsTheFieldsOwnText) {
    const struct {
        const char* what;
        const char* keys;     // typed from the month list
        const char* selected; // the field's selected text, the window's only selection
        const char* line;     // the field's line at the caret
    } cases[] = {
        {"day_selected", "{Backtab}", "1", "1"},
        {"digit_typed_over_the_day", "{Backtab}2", "", "2"},
        {"persian_digit_typed_over_the_day", "{Backtab}۲", "", "2"},
        {"year_selected", "{Tab}", "1403", "1403"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forms::Form window;
        auto* day = new forms::Edit(&window);
        auto* month = new forms::ComboBox(&window);
        auto* year = new forms::Edit(&window);
        day->setText("1");
        month->addItem(QString::fromUtf8("1 فروردين"));
        year->setText("1403");
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        support::activate(window);
        month->setFocus();
        keyscript::type(c.keys);
        auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(field);

        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(field)->textInterface();
        int start = -1, end = -1;
        EXPECT_EQ(text->characterCount(), int(QString::fromUtf8(c.line).size()));
        EXPECT_EQ(
            text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end),
            c.line);
        QStringList selections;
        QAccessibleInterface* row = QAccessible::queryAccessibleInterface(&window);
        for (int i = 0; i < row->childCount(); ++i) {
            QAccessibleTextInterface* child = row->child(i)->textInterface();
            for (int s = 0; child && s < child->selectionCount(); ++s) {
                child->selection(s, &start, &end);
                selections << child->text(start, end);
            }
        }
        EXPECT_EQ(selections, *c.selected ? QStringList{c.selected} : QStringList{});
    }
}
