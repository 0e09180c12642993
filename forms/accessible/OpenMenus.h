#pragma once
// The toolkit lists only the windows among the application's accessible children, never an
// open popup menu: a screen reader that looks for the context menu of a field or a result
// line finds nothing. While a screen reader listens, the application's interface lists
// every open menu after the windows, and a menu that opens without an active entry (from
// the keyboard's menu key) makes its first enabled entry active, so that the screen reader
// hears the menu as it opens rather than at the first arrow key. A menu that closes
// reports the focus back on the control that has it.

class QAccessibleInterface;

namespace forms::accessibility {

// From now on, for as long as the program runs.
void listOpenMenus();

// The application's interface that lists the open menus once they are listed; nullptr before.
QAccessibleInterface* makeApplicationAccessible();

} // namespace forms::accessibility
