/*
 * Runs the program on Qt's event loop, whose result becomes the exit status.
 */
#include "Startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    return app::run(argc, argv, [](QApplication& application, QWidget&) {
        return application.exec();
    });
}
