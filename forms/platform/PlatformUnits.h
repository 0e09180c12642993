#pragma once
// The units behind DisplayPlatform, for its choice and for the tests that ask each unit.
// The native unit is the one of the operating system the program is built for (Windows'
// own windows, or X11's), linked in its place.

#include "forms/platform/DisplayPlatform.h"

#include <QString>

namespace forms::platforms {

// The native unit when the toolkit's platform is its own ("windows", "xcb"), else nullptr.
DisplayPlatform* nativeUnitFor(const QString& platformName);
DisplayPlatform& wayland();
// Offscreen and every other platform: the toolkit does all of it.
DisplayPlatform& toolkit();

} // namespace forms::platforms
