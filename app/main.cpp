#include "DisplayConnection.h"
#include "Startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    const std::unique_ptr<QApplication> application = app::connectToDisplay(argc, argv);
    if (!application)
        return app::kNoDisplayExitStatus;
    app::initialiseApplication(*application);
    const app::WindowsPtr windows = app::createAndShowWindows();
    return application->exec();
}
