// A native Wayland client. The compositor places every window (so a stored position is a
// wish it does not hear) and keeps programs out of the topmost band. The title bar is the
// toolkit's own, and its maximise button asks the compositor for the state, whose answer
// the window must take.

#include "forms/platform/PlatformUnits.h"
#include "forms/platform/ToolkitPlatform.h"

namespace forms::platforms {

namespace {
class WaylandPlatform final : public ToolkitPlatform {
public:
    bool canStayOnTop() const override { return false; }
    bool largerStatesAskTheDisplaySystem() const override { return true; }
};
} // namespace

DisplayPlatform& wayland() {
    static WaylandPlatform unit;
    return unit;
}

} // namespace forms::platforms
