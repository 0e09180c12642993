#pragma once
// Which display platform the toolkit draws on, spelled once. The operating system is fixed
// when the program is built (it picks the native-window unit that is linked); the display
// platform is the toolkit's choice at run time: Linux runs X11 or Wayland, and the tests
// run the offscreen platform on Windows too, where a window has no native handle.

namespace forms::platform {

bool isWindows(); // Windows' own windows
bool isWayland(); // a native Wayland client

} // namespace forms::platform
