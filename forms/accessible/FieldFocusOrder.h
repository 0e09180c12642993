#pragma once
// The toolkit reports a field's focus only after the field, on its way in, has placed its
// caret and selected its text; Orca follows that caret silently and then takes the focus
// report for one it has heard, so a field reached by Tab would go unnamed. While a screen
// reader listens, a field therefore takes its focus-in just after the focus report: the
// screen reader hears the field, then its selection. Any input, and the field's focus-out,
// waits for that focus-in, so the field meets every key as it would have.

namespace forms::accessibility {

// From now on, for as long as the program runs, whenever a screen reader listens.
void orderFieldFocusAfterItsReport();

} // namespace forms::accessibility
