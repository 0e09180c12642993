/*
 * Picks an installed replacement over the platform's own unit.
 */
#include "NativeWindow.h"

namespace forms {

namespace {
// Not owned: it must stay alive until another unit or nullptr is set.
NativeWindow* replacement = nullptr;
} // namespace

NativeWindow& nativeWindow() {
    return replacement ? *replacement : platformNativeWindow();
}

void setNativeWindow(NativeWindow* newReplacement) {
    replacement = newReplacement;
}

} // namespace forms
