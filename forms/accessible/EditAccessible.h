#pragma once
// What a screen reader reads of an edit field: its name, its whole text, caret, selection
// and editing, as the toolkit's own field interface gives them, and also what that one
// leaves out: one run of text attributes over the whole text (an empty run makes a screen
// reader cut the text at the caret: "202" for 2024), a line and a word at the caret's end,
// and each character's place on screen, from the field's own font, margins, alignment and
// reading order.

class QAccessibleInterface;

namespace forms {
class Edit;
}

namespace forms::accessibility {

QAccessibleInterface* makeEditAccessible(Edit& field);

} // namespace forms::accessibility
