#pragma once
// The main window shown and active on Monday 25 March 2024, its message boxes recorded.

#include "converter/Unit1.h"

#include "support/ActiveWindow.h"
#include "support/FixedToday.h"
#include "support/RecordedMessageBoxes.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

class ShownMainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm1>();
        form->show();
        support::activate(*form);
    }

    FixedToday today{march25th2024};
    RecordedMessageBoxes boxes;
    std::unique_ptr<TForm1> form;
};
