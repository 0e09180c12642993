// Starts Solvara as the program does and exits at the main window's first paint.

#include "app/Startup.h"
#include "PaintProbe.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    app::initialiseApplication(application);
    const app::WindowsPtr windows = app::createAndShowWindows();
    return bench::exitAtFirstPaint(app::mainWindow(*windows));
}
