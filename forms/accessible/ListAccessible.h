#pragma once
// What a screen reader learns of a drop-down list: its name is the layout's accessibleName
// (not the row label's, which names the whole row); its value and text are its current item;
// it says whether it is expanded; its one child is the list that drops down. What it says as
// it changes, drops down and closes is the Orca-only measures' (OrcaMeasures.h).

class QAccessibleInterface;

namespace forms {
class ComboBox;
}

namespace forms::accessibility {

QAccessibleInterface* makeListAccessible(ComboBox& list);

} // namespace forms::accessibility
