#include "Startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    app::initialiseApplication(application);
    const app::WindowsPtr windows = app::createAndShowWindows();
    return application.exec();
}
