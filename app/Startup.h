#pragma once
// Start-up and shutdown, kept apart from main() so a benchmark can start the
// program the same way.

#include <memory>

class QApplication;
class QWidget;

namespace app {

// Sets up the application object: the Ghamari settings, the font substitution, the icon
// and the desktop file name that matches the windows to the menu entry.
void initialiseApplication(QApplication& application);

// The program's windows, created in start-up order; destroyed together at exit.
struct Windows;
struct WindowsDeleter {
    void operator()(Windows* windows) const;
};
using WindowsPtr = std::unique_ptr<Windows, WindowsDeleter>;

// Creates the main window and the hidden days-between dialog and shows the main window.
WindowsPtr createAndShowWindows();
// The main window, for a caller that waits for its first paint.
QWidget* mainWindow(Windows& windows);

} // namespace app
