// A push button: its click notifies; the program can press it.

#include "forms/controls/Button.h"

namespace forms {

Button::Button(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    notifyOn(this, &QPushButton::clicked, onClick);
}

void Button::press() {
    if (onClick)
        onClick(this);
}

} // namespace forms
