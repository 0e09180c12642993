#pragma once
// What a screen reader learns of a window: whether it is the program's main window (a frame)
// or a dialog, by the window's accessible role (the layout's accessibleRole); its name is
// its title.

class QAccessibleInterface;

namespace forms {
class Form;
}

namespace forms::accessibility {

QAccessibleInterface* makeWindowAccessible(Form& window);

} // namespace forms::accessibility
