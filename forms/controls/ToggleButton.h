#pragma once
// A toggle that flips its down state on each completed click, then notifies.
// A press released outside the button changes nothing. It takes no focus.

#include "forms/application/Event.h"

#include <QToolButton>

namespace forms {

class ToggleButton : public QToolButton {
    Q_OBJECT

public:
    explicit ToggleButton(QWidget* parent = nullptr);

    NotifyEvent onClick;

    bool down() const { return isChecked(); }
};

} // namespace forms
