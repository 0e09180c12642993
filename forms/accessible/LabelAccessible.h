#pragma once
// What a screen reader reads of a label: its text, as the toolkit's own label interface gives
// it, and also what that one leaves out: each character's place on screen, as the label
// draws it (its font, alignment, reading order and line breaks). Orca 48 clicks a
// character of the text under flat review there (its right click opens the label's menu);
// without a place it clicks nothing.

class QAccessibleInterface;

namespace forms {
class Label;
}

namespace forms::accessibility {

// Made where the labels place their characters (forms/accessible/ToolkitVersion.h).
QAccessibleInterface* makeLabelAccessible(Label& label);

} // namespace forms::accessibility
