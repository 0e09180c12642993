#pragma once
// A dropped-down list reads in its list's order: a right-to-left list's items start at its
// right edge, as the closed list shows its item.

class QComboBox;

namespace forms {

// Gives the list's dropped-down part the list's reading order, its items drawn in it too.
// Run as it drops down: the part is made anew when the style changes.
void dropDownInListOrder(QComboBox& list);

} // namespace forms
