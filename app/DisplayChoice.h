#pragma once
// Which of the desktop's display systems the program draws on, chosen before the
// application object exists.

#include <string>

namespace app {

// What start-up does about the display, read from the environment alone.
struct DisplayChoice {
    bool canStart = true;
    std::string platformList; // for QT_QPA_PLATFORM; empty: leave the toolkit's choice
    std::string message;      // why the program cannot start
};

// On Linux, X11 is preferred where it is offered (XWayland included): there the windows
// keep their stored position, the days-between window its place and the stay-on-top
// toggle its effect. Native Wayland remains the fallback, and the choice where there is
// no X display. A user's own QT_QPA_PLATFORM always wins. With no display at all the
// program cannot start, and says so.
DisplayChoice chooseDisplay(const char* userPlatform, const char* x11Display,
                            const char* waylandDisplay);

// Applies chooseDisplay to this process's environment; false, with the message printed on
// standard error, when the program cannot start.
bool prepareDisplay();

} // namespace app
