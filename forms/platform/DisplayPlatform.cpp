// The choice of the display platform's unit, made once, the first time a window asks.

#include "forms/platform/DisplayPlatform.h"

#include "forms/platform/PlatformUnits.h"

#include <QGuiApplication>

namespace forms {

namespace {
DisplayPlatform* standIn = nullptr;

DisplayPlatform& unitFor(const QString& platformName) {
    if (DisplayPlatform* native = platforms::nativeUnitFor(platformName))
        return *native;
    if (platformName == QLatin1String("wayland"))
        return platforms::wayland();
    return platforms::toolkit();
}
} // namespace

DisplayPlatform& displayPlatform() {
    if (standIn)
        return *standIn;
    static DisplayPlatform& chosen = unitFor(QGuiApplication::platformName());
    return chosen;
}

void setDisplayPlatform(DisplayPlatform* replacement) {
    standIn = replacement;
}

} // namespace forms
