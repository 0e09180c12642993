#pragma once
// A fixed dialog frame is never maximised or full screen, whatever asks for it: a window
// manager's command, or a title bar that the toolkit draws itself. Most display systems
// report such a state, and the window leaves it again. A Wayland title bar drawn by the
// toolkit asks the compositor for the state instead, and the compositor then requires
// the window to take the size it sends (a smaller window is a protocol error that ends the
// program): there the window takes that size for the moment, leaves the state at once and
// is fixed at its own size again once the display system reports it back in the normal state.

class QWidget;

namespace forms {

// Makes `window` (a top-level window with a fixed size) refuse the larger states for the
// rest of its life.
void refuseLargerStates(QWidget& window);

} // namespace forms
