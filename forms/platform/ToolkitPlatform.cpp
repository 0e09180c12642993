// The display platform where the toolkit does all of it.

#include "forms/platform/ToolkitPlatform.h"

#include "forms/platform/PlatformUnits.h"

namespace forms::platforms {

DisplayPlatform& toolkit() {
    static ToolkitPlatform unit;
    return unit;
}

} // namespace forms::platforms
