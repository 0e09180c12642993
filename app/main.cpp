#include "DisplayPlatform.h"
#include "Startup.h"

#include <QApplication>

namespace {
constexpr int kNoDisplay = 1;
}

int main(int argc, char* argv[]) {
    if (!app::prepareDisplay())
        return kNoDisplay;
    QApplication application(argc, argv);
    app::initialiseApplication(application);
    const app::WindowsPtr windows = app::createAndShowWindows();
    return application.exec();
}
