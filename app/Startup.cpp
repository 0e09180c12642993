#include "Startup.h"

#include "calendar/GhamariCalendar.h"
#include "converter/Unit1.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

namespace app {

struct Windows {
    TForm1 Form1;
};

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
}

WindowsPtr createAndShowWindows() {
    WindowsPtr windows(new Windows);
    windows->Form1.show();
    return windows;
}

QWidget* mainWindow(Windows& windows) {
    return &windows.Form1;
}

} // namespace app
