#pragma once
// Start-up and shutdown, kept apart from main() so the start-up benchmark and the tests
// start the program the same way.

#include <functional>
#include <memory>

class QApplication;
class QWidget;

namespace app {

// Sets up the application object: the Ghamari settings, the font substitution, the icon
// and the desktop file name that matches the windows to the menu entry.
void initialiseApplication(QApplication& application);

// The program's two windows, created in start-up order; destroyed together at exit.
struct ProgramWindows;
struct ProgramWindowsDeleter {
    void operator()(ProgramWindows* windows) const;
};
using ProgramWindowsPtr = std::unique_ptr<ProgramWindows, ProgramWindowsDeleter>;

// Creates the main window and the hidden days-between window and shows the main window.
ProgramWindowsPtr createAndShowWindows();
QWidget* mainWindow(ProgramWindows& windows);

// What runs once the main window is shown: the event loop, or a probe that waits for the
// first paint. Its result is the program's exit status.
using RunLoop = std::function<int(QApplication& application, QWidget& mainWindow)>;

// The whole start-up: connects to the display, initialises the application, creates and
// shows the windows and runs `loop`. Without a display, returns kNoDisplayExitStatus.
int run(int& argc, char** argv, const RunLoop& loop);

} // namespace app
