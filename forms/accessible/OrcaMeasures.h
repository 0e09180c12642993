#pragma once
// Whether a screen reader listens, and whether it is Orca's platform (AT-SPI, Linux's
// accessibility bus): asked here alone. The measures below exist only because of what Orca
// hears, or fails to hear, through the toolkit's AT-SPI bridge; each says why. The screen
// readers of Windows hear the toolkit's own reports, and none of it happens for them.

#include <QAccessible>

class QComboBox;
class QString;

namespace forms::accessibility {

// True while a screen reader, or a test's sink, takes the room's events.
bool listening();
// True while a screen reader is active; a test's sink does not count. The measures that
// change what the controls do, not only what is reported, wait for a real one.
bool screenReaderActive();

// Starts the measures that run for the whole program, where the screen readers use AT-SPI:
// the field focus reordering and the open menus listed. Once, from the install.
void startOrcaMeasures();

// The role of a two-state toggle that takes no focus.
QAccessible::Role toggleRole();

// A list dropped down, closed again, and changed its item while closed (from `before`).
void listDroppedDown(QComboBox& list);
void listClosed(QComboBox& list);
void closedListChanged(QComboBox& list, const QString& before);

} // namespace forms::accessibility
