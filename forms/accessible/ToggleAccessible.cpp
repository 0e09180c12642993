// A toggle's interface: checkable, clicked by its actions.

#include "forms/accessible/ToggleAccessible.h"

#include "forms/accessible/OrcaMeasures.h"
#include "forms/controls/ToggleButton.h"

#include <QAccessibleWidget>

namespace forms::accessibility {

namespace {
// The toolkit's toggle action flips the state without a click, so the program's click
// handler would never learn of it.
class ToggleAccessible : public QAccessibleWidget {
public:
    explicit ToggleAccessible(ToggleButton* toggle) : QAccessibleWidget(toggle, toggleRole()) {}

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Name && button()->accessibleName().isEmpty())
            return button()->text();
        return QAccessibleWidget::text(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }
    QStringList actionNames() const override {
        if (!button()->isEnabled())
            return QAccessibleWidget::actionNames();
        return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if ((action == pressAction() || action == toggleAction()) && button()->isEnabled())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    ToggleButton* button() const { return static_cast<ToggleButton*>(widget()); }
};
} // namespace

QAccessibleInterface* makeToggleAccessible(ToggleButton& toggle) {
    return new ToggleAccessible(&toggle);
}

} // namespace forms::accessibility
