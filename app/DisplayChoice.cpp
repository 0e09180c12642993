/*
 * Keeps the decision apart from its effect: chooseDisplay works on its three arguments alone, and
 * prepareDisplay feeds it the environment, then prints the refusal or exports the platform list.
 * The export must come before QApplication is constructed, because that is when Qt reads
 * QT_QPA_PLATFORM.
 */
#include "DisplayChoice.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace app {

DisplayChoice chooseDisplay(const char* userPlatform, const char* x11Display,
                            const char* waylandDisplay) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // An empty variable counts as unset: DISPLAY="" with WAYLAND_DISPLAY="wayland-0" gives
    // "wayland".
    const auto isSet = [](const char* value) { return value && *value; };
    // Tested before the displays, so a user's platform that needs neither, such as offscreen, can
    // still start.
    if (isSet(userPlatform))
        return {};
    if (!isSet(x11Display) && !isSet(waylandDisplay))
        return {false, {},
                "solvara: Solvara needs a graphical display, and neither DISPLAY nor "
                "WAYLAND_DISPLAY is set."};
    // Without an X display, trying X11 first would only print the toolkit's complaint.
    return {true, isSet(x11Display) ? "xcb;wayland" : "wayland", {}};
#else
    (void)userPlatform, (void)x11Display, (void)waylandDisplay;
    return {};
#endif
}

bool prepareDisplay() {
    const DisplayChoice choice = chooseDisplay(std::getenv("QT_QPA_PLATFORM"),
                                               std::getenv("DISPLAY"),
                                               std::getenv("WAYLAND_DISPLAY"));
    if (!choice.canStart) {
        std::fprintf(stderr, "%s\n", choice.message.c_str());
        return false;
    }
    // Writing an empty list would wipe out the user's own value.
    if (!choice.platformList.empty())
        qputenv("QT_QPA_PLATFORM", QByteArray(choice.platformList.c_str()));
    return true;
}

} // namespace app
