#include "DisplayConnection.h"
#include "DisplayPlatform.h"
#include "Startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (!app::prepareDisplay())
        return app::kNoDisplayExitStatus;
    const std::unique_ptr<QApplication> application = app::connectToDisplay(argc, argv);
    app::initialiseApplication(*application);
    const app::WindowsPtr windows = app::createAndShowWindows();
    return application->exec();
}
