#pragma once
// What a screen reader reads of an edit field: its name, its whole text, caret, selection
// and editing, as the toolkit's own field interface gives them, and also what that one
// leaves out: one run of text attributes over the whole text (an empty run makes a screen
// reader cut the text at the caret: "202" for 2024), a line and a word at the caret's end,
// and each character's place on screen, from the field's own font, margins, alignment and
// reading order.

class QAccessibleInterface;
class QLineEdit;

namespace forms {

// Gives every forms::Edit this interface, once; each field's constructor calls it.
void installEditAccessible();

// The interface of `field` (made on first use and owned by the toolkit's cache). For the tests.
QAccessibleInterface* editAccessible(QLineEdit& field);

} // namespace forms
