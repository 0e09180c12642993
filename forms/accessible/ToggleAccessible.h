#pragma once
// What a screen reader learns of a toggle: a two-state toggle that takes no focus, named by
// its text, whose press and toggle actions click it, so its handler runs as for a mouse click.

class QAccessibleInterface;

namespace forms {
class ToggleButton;
}

namespace forms::accessibility {

QAccessibleInterface* makeToggleAccessible(ToggleButton& toggle);

} // namespace forms::accessibility
