/*
 * Passes the clicks of a checkable button that takes no focus to onClick through dispatch.
 */
#include "ToggleButton.h"

namespace forms {

ToggleButton::ToggleButton(QWidget* parent) : QToolButton(parent) {
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    // Setting the state by setChecked emits no clicked, so onClick does not run then.
    connect(this, &QToolButton::clicked, this, [this] {
        dispatch([this] {
            if (onClick)
                onClick(this);
        });
    });
}

} // namespace forms
