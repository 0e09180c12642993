/*
 * Compares the toolkit's run-time platform name with fixed names, so an offscreen run answers
 * false to both.
 */
#include "Platform.h"

#include <QGuiApplication>

namespace forms::platform {

namespace {
bool is(const char* name) {
    return QGuiApplication::platformName() == QLatin1String(name);
}
} // namespace

bool isWindows() {
    return is("windows");
}

bool isWayland() {
    return is("wayland");
}

} // namespace forms::platform
