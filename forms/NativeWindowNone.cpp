// X11, Wayland and the rest: the toolkit places, restacks and titles the windows itself.

#include "NativeWindow.h"

namespace forms {

NativeWindow& platformNativeWindow() {
    static NoNativeWindow none;
    return none;
}

} // namespace forms
