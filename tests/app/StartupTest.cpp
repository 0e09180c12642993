#include "app/Startup.h"

#include "calendar/GhamariCalendar.h"
#include "converter/Unit1.h"
#include "daysbetween/Unit2.h"

#include "support/ActiveWindow.h"
#include "support/FixedToday.h"
#include "support/KeyScript.h"
#include "support/ProgramWindows.h"
#include "support/QtPrinters.h"
#include "support/RecordedMessageBoxes.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <QTest>

#include <cmath>
#include <gtest/gtest.h>

// The window icon is stored as raw bytes beside the drawing's PNG sizes; it must still be
// the 64-pixel drawing, pixel for pixel.
TEST(Startup, WindowIconIsTheDrawingAt64Pixels) {
    app::initialiseApplication(*qApp);
    const QImage drawn(QStringLiteral(":/drawn/solvara-64.png"));
    ASSERT_FALSE(drawn.isNull());
    const QImage shown = QApplication::windowIcon().pixmap(QSize(64, 64), 1.0).toImage();
    EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
              drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST(Startup, MainWindowShownDialogHiddenUntilCtrlD) {
    FixedToday today{march25th2024};
    RecordedMessageBoxes boxes;
    calendar::GhamariAdjustment = 5;
    app::initialiseApplication(*qApp);
    EXPECT_EQ(calendar::GhamariAdjustment, 0);
    EXPECT_EQ(calendar::GhamariLeapScheme, 0);

    app::ProgramWindowsPtr windows = app::createAndShowWindows();
    auto* form = static_cast<TForm1*>(app::mainWindow(*windows));
    TDaysBetweenF* dialog = programwindows::daysBetween();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(form->MYE->text(), "2024");
    // The stored position is in screen pixels at any scale: within the half pixel that
    // the toolkit's scaled coordinates can miss it by.
    const qreal ratio = form->devicePixelRatioF();
    EXPECT_LE(std::abs(form->frameGeometry().x() * ratio - 189), ratio / 2) << "scale " << ratio;
    EXPECT_LE(std::abs(form->frameGeometry().y() * ratio - 181), ratio / 2) << "scale " << ratio;

    // Ctrl+D from a field that has just taken a minus sign: the sign stays, the
    // shortcut reaches no field.
    support::activate(*form);
    QTest::mouseClick(form->ADE, Qt::LeftButton);
    keyscript::type("-{C-D}");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(form->ADE->text(), "-");
    // And from a dropped-down month list, which has the keyboard then.
    dialog->hide();
    support::activate(*form);
    QTest::mouseClick(form->GDE, Qt::LeftButton);
    keyscript::type("{Tab}{A-Down}");
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    keyscript::type("{C-D}");
    EXPECT_TRUE(dialog->isVisible());
    // Wholly on screen, and not over the main window when the screen clearly has room
    // beside it.
    const QRect screen = form->screen()->availableGeometry();
    const QRect shown = dialog->frameGeometry();
    const QRect main = form->frameGeometry();
    EXPECT_TRUE(screen.contains(shown));
    const int clearly = 16;
    const bool clearlyRoomBeside = screen.right() - main.right() >= shown.width() + clearly ||
                                   main.left() - screen.left() >= shown.width() + clearly ||
                                   screen.bottom() - main.bottom() >= shown.height() + clearly ||
                                   main.top() - screen.top() >= shown.height() + clearly;
    if (clearlyRoomBeside) {
        EXPECT_FALSE(shown.intersects(main));
    }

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
