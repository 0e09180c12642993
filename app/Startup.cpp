#include "Startup.h"

#include "calendar/GhamariCalendar.h"
#include "converter/Unit1.h"
#include "daysbetween/Unit2.h"
#include "forms/Placement.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

namespace app {

struct Windows {
    TForm1 Form1;
    TDaysBetweenF DaysBetweenF; // created hidden, right after the main window
};

namespace {
// Shows the days-between dialog beside the main window, modeless.
void showDaysBetween(Windows& windows) {
    TDaysBetweenF& dialog = windows.DaysBetweenF;
    if (!dialog.isVisible())
        forms::placeBeside(dialog, windows.Form1);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}
} // namespace

void WindowsDeleter::operator()(Windows* windows) const {
    delete windows;
}

void initialiseApplication(QApplication& application) {
    // The Ghamari settings are fixed at their defaults before any window exists.
    calendar::GhamariAdjustment = 0;
    calendar::GhamariLeapScheme = 0;
    // The layouts ask for Tahoma; draw Persian with one installed font whatever else is there.
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("DejaVu Sans")});
    application.setWindowIcon(QIcon(QStringLiteral(":/solvara.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral(SOLVARA_APP_ID));
}

WindowsPtr createAndShowWindows() {
    WindowsPtr windows(new Windows);
    // Closing the main window ends the program, also while the dialog is open.
    windows->DaysBetweenF.setAttribute(Qt::WA_QuitOnClose, false);
    windows->Form1.addKeyCommand(QKeySequence(Qt::CTRL | Qt::Key_D),
                                 [w = windows.get()] { showDaysBetween(*w); });
    windows->Form1.show();
    return windows;
}

QWidget* mainWindow(Windows& windows) {
    return &windows.Form1;
}

} // namespace app
