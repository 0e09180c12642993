#pragma once
// A push button. Its default flag marks the button that Enter presses when no push
// button has the focus (see Form); the toolkit's own auto-default logic is off.

#include "forms/application/Event.h"

#include <QPushButton>

namespace forms {

class Button : public QPushButton {
    Q_OBJECT

public:
    explicit Button(QWidget* parent = nullptr);

    NotifyEvent onClick;

    // Runs the click handler at once, to its end; an error ends the caller too.
    void press();
};

} // namespace forms
