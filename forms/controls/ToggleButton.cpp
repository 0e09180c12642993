// A speed button used as a toggle: down or up, its click notifies.

#include "forms/controls/ToggleButton.h"

#include "forms/accessible/Accessibility.h"

namespace forms {

ToggleButton::ToggleButton(QWidget* parent) : QToolButton(parent) {
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    notifyOn(this, &QToolButton::clicked, onClick);
    connect(this, &QToolButton::clicked, this, [this] { accessibility::toggleClicked(*this); });
}

} // namespace forms
