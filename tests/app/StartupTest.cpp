#include "app/Startup.h"

#include "calendar/GhamariCalendar.h"
#include "converter/Unit1.h"
#include "daysbetween/Unit2.h"

#include "support/FixedToday.h"
#include "support/QStringPrinter.h"
#include "support/RecordedMessageBoxes.h"

#include <QApplication>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace {
TDaysBetweenF* findDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<TDaysBetweenF*>(w))
            return dialog;
    return nullptr;
}
} // namespace

TEST(Startup, MainWindowShownDialogHiddenUntilCtrlD) {
    FixedToday today{march25th2024};
    RecordedMessageBoxes boxes;
    calendar::GhamariAdjustment = 5;
    app::initialiseApplication(*qApp);
    EXPECT_EQ(calendar::GhamariAdjustment, 0);
    EXPECT_EQ(calendar::GhamariLeapScheme, 0);

    app::WindowsPtr windows = app::createAndShowWindows();
    auto* form = static_cast<TForm1*>(app::mainWindow(*windows));
    TDaysBetweenF* dialog = findDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(form->MYE->text(), "2024");

    form->MDE->setFocus();
    QTest::keyClick(form->MDE, Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(form->MDE->text(), "25"); // the shortcut reached no field
    EXPECT_GT(dialog->x(), form->x());

    // Closing the main window ends the message loop although the dialog is open.
    bool timedOut = false;
    QTimer::singleShot(0, form, [form] { form->close(); });
    QTimer::singleShot(5000, qApp, [&] {
        timedOut = true;
        QCoreApplication::quit();
    });
    QApplication::exec();
    EXPECT_FALSE(timedOut);
    EXPECT_TRUE(boxes.shown.empty());
}
