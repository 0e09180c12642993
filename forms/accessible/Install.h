#pragma once
// What a screen reader learns of the program's controls and windows beyond the toolkit's
// defaults, installed once for the whole program: one factory choosing the room's interface
// for each control (WindowAccessible.h, ListAccessible.h, ToggleAccessible.h,
// EditAccessible.h, LabelAccessible.h, and the application's in OpenMenus.h), the reactions
// to what the controls do (ControlReactions.h), and the measures taken for Orca
// (OrcaMeasures.h). The interfaces are made only when something asks for them (a screen
// reader, or a widget's own accessibility event); installing the factory costs a list entry.

namespace forms::accessibility {

// Once the application exists; more calls change nothing.
void install();

} // namespace forms::accessibility
