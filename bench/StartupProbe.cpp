// Starts Solvara as the program does and exits at the main window's first paint.

#include "PaintProbe.h"
#include "app/DisplayConnection.h"
#include "app/Startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    const std::unique_ptr<QApplication> application = app::connectToDisplay(argc, argv);
    if (!application)
        return app::kNoDisplayExitStatus;
    app::initialiseApplication(*application);
    const app::WindowsPtr windows = app::createAndShowWindows();
    return bench::exitAtFirstPaint(app::mainWindow(*windows));
}
