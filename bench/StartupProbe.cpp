// Starts Solvara as the program does and exits at the main window's first paint.

#include "PaintProbe.h"
#include "app/Startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    return app::run(argc, argv, [](QApplication&, QWidget& mainWindow) {
        return bench::exitAtFirstPaint(&mainWindow);
    });
}
