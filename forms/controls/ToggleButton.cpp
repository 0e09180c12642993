// A speed button used as a toggle: down or up, its click notifies.

#include "forms/controls/ToggleButton.h"

namespace forms {

ToggleButton::ToggleButton(QWidget* parent) : QToolButton(parent) {
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    notifyOn(this, &QToolButton::clicked, onClick);
}

} // namespace forms
