// How the main window's fields and labels read, judged from what is drawn.

#include "ShownMainWindow.h"

#include "support/Ink.h"
#include "support/KeyScript.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class MainWindowReadingOrder : public ShownMainWindow {
protected:
    void SetUp() override {
        ShownMainWindow::SetUp();
        QApplication::setCursorFlashTime(0); // the cursor is drawn, not blinking
    }
    void TearDown() override { QApplication::setCursorFlashTime(1000); }
};

} // namespace

// The Miladi day and year read left-to-right; every other field right-to-left, also when it
// holds only digits, and an empty field waits with its cursor at that edge too.
TEST_F(MainWindowReadingOrder, FieldsShowTextAtTheEdgeTheirReadingStarts) {
    const struct {
        forms::Edit* field;
        const char* edge;
    } fields[] = {
        {form->MDE, "left"},  {form->MYE, "left"},  {form->SDE, "right"}, {form->SYE, "right"},
        {form->GDE, "right"}, {form->GYE, "right"}, {form->ADE, "right"}, {form->AME, "right"},
        {form->AYE, "right"},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.field->objectName().toStdString());
        QTest::mouseClick(f.field, Qt::LeftButton);
        keyscript::type("{C-A}۶");
        EXPECT_EQ(f.field->text(), "6");
        EXPECT_STREQ(ink::side(ink::inField(f.field)), f.edge) << "the digit";
        keyscript::type("{Back}");
        EXPECT_STREQ(ink::side(ink::inField(f.field)), f.edge) << "the cursor of the empty field";
    }
}

TEST_F(MainWindowReadingOrder, NegativeOffsetKeepsItsTextAndItsEdge) {
    QTest::mouseClick(form->ADE, Qt::LeftButton);
    keyscript::type("-12");
    EXPECT_EQ(form->ADE->text(), "-12");
    const ink::Span span = ink::inField(form->ADE);
    EXPECT_STREQ(ink::side(span), "right");
    EXPECT_LE(span.fromRight(), 4);
}

// "+ / -" has no letters to give it an order; it reads right-to-left like its window, so
// the plus, with its upright stroke, is drawn at the right end of the text.
TEST_F(MainWindowReadingOrder, OffsetLabelReadsRightToLeft) {
    EXPECT_EQ(form->Label7->caption(), "+ / -");
    const ink::Span text = ink::columns(form->Label7);
    ASSERT_TRUE(text.any());
    const int quarter = (text.right - text.left) / 4;
    const int rightEnd = ink::heightOfInk(form->Label7, text.right - quarter, text.right);
    const int leftEnd = ink::heightOfInk(form->Label7, text.left, text.left + quarter);
    EXPECT_GT(rightEnd, leftEnd + 2) << "the plus stands right, the minus left";
}
