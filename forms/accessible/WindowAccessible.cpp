// A window's interface: a frame or a dialog.

#include "forms/accessible/WindowAccessible.h"

#include "forms/window/Form.h"

#include <QAccessibleWidget>

namespace forms::accessibility {

namespace {
// Answers as the toolkit's widget interface does except for the role, which it reads from the form
// at each query, so a changed role needs no new interface.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(Form* window) : QAccessibleWidget(window, QAccessible::Window) {}

    // Any role other than Dialog reports Window.
    QAccessible::Role role() const override {
        return static_cast<Form*>(widget())->accessibleRole() == Form::AccessibleRole::Dialog
                   ? QAccessible::Dialog
                   : QAccessible::Window;
    }
};
} // namespace

QAccessibleInterface* makeWindowAccessible(Form& window) {
    return new WindowAccessible(&window);
}

} // namespace forms::accessibility
