#pragma once
// What a screen reader hears as the controls act, whether or not any interface was ever
// asked for: each list, toggle and label is met once, as it is polished, and its plain
// signals are answered from then on.
// - A toggle announces its announcedWhenDown or announcedWhenUp after each click.
// - A label whose caption was copied whole announces the caption.
// - A list that drops down, closes again, or changes its item while closed is presented as
//   the Orca-only measures say (OrcaMeasures.h).

namespace forms::accessibility {

// From now on, for as long as the program runs; once, from the install.
void reactToControls();

} // namespace forms::accessibility
