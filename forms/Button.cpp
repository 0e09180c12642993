/*
 * Sends clicks through the guarded dispatch to press(); a direct press() leaves exceptions to its
 * caller.
 */
#include "Button.h"

namespace forms {

Button::Button(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { dispatch([this] { press(); }); });
}

void Button::press() {
    if (onClick)
        onClick(this);
}

} // namespace forms
