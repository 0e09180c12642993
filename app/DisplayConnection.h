#pragma once
// Connecting to the display the environment names.

#include <memory>

class QApplication;

namespace app {

// The exit status of a program that has no display to draw on: below 128, so a shell
// tells it from a crash.
inline constexpr int kNoDisplayExitStatus = 1;

// Chooses the display system (prepareDisplay) and creates the application object, which
// connects to it. Null, with one line printed, when the environment names no display.
// Where the display is named but cannot be reached (a stale DISPLAY after logging out, a
// forwarded X server that has gone), the toolkit would abort with several lines; instead
// the program prints one line and ends with kNoDisplayExitStatus. On success the
// toolkit's messages from the connection are printed as usual.
std::unique_ptr<QApplication> connectToDisplay(int& argc, char** argv);

} // namespace app
