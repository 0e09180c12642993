// Open popup menus among the application's accessible children.

#include "forms/accessible/OpenMenus.h"

#include "forms/accessible/OrcaMeasures.h"
#include "forms/accessible/TestHooks.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace forms::accessibility {

namespace {

// The open menus, in the order the toolkit holds its top-level widgets.
QList<QMenu*> openMenus() {
    QList<QMenu*> menus;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible())
            menus << menu;
    return menus;
}

class ApplicationAccessible : public QAccessibleApplication {
public:
    int childCount() const override {
        return QAccessibleApplication::childCount() + int(openMenus().size());
    }
    QAccessibleInterface* child(int index) const override {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows)
            return QAccessibleApplication::child(index);
        const QList<QMenu*> menus = openMenus();
        return index - windows < menus.size()
                   ? QAccessible::queryAccessibleInterface(menus[index - windows])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const int index = QAccessibleApplication::indexOfChild(child);
        if (index >= 0 || !child)
            return index;
        const int menu = int(openMenus().indexOf(qobject_cast<QMenu*>(child->object())));
        return menu >= 0 ? QAccessibleApplication::childCount() + menu : -1;
    }
};

bool& menusListed() {
    static bool listed = false;
    return listed;
}

// A menu opened without an active entry gets its first enabled one. The toolkit reports the
// menu's window active again just after the menu shows, and Orca then speaks that window:
// the entry is made active after that report, or after a while when none comes.
class MenuOpening : public QObject {
public:
    explicit MenuOpening(QObject* application) : QObject(application) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The type first: asking whether a screen reader listens may start the bridge to
        // it, whose own objects' events come through here.
        if (event->type() == QEvent::Show) {
            auto* menu = qobject_cast<QMenu*>(watched);
            if (menu && !menu->activeAction() && screenReaderActive()) {
                opening_ = menu;
                QTimer::singleShot(kLongestWait, this, [this] { activateFirstEntry(); });
            }
        } else if (event->type() == QEvent::Hide && qobject_cast<QMenu*>(watched) &&
                   screenReaderActive()) {
            QTimer::singleShot(0, this, [] { reportFocusBack(); });
        } else if (event->type() == QEvent::ActivationChange && opening_ &&
                   watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow() &&
                   !qobject_cast<QMenu*>(watched)) {
            QTimer::singleShot(0, this, [this] { activateFirstEntry(); });
        }
        return false;
    }

private:
    static constexpr int kLongestWait = 300; // milliseconds

    // A closed menu gives the focus back to the control that had it, which the toolkit does
    // not report: the focus never left it. The main window's activation that follows makes
    // Orca read it, a dialog's does not.
    static void reportFocusBack() {
        if (QApplication::activePopupWidget())
            return;
        if (QWidget* focus = QApplication::focusWidget()) {
            QAccessibleEvent back(focus, QAccessible::Focus);
            QAccessible::updateAccessibility(&back);
        }
    }

    void activateFirstEntry() {
        const QPointer<QMenu> menu = opening_;
        opening_ = nullptr;
        if (!menu || !menu->isVisible() || menu->activeAction())
            return;
        for (QAction* action : menu->actions())
            if (action->isEnabled() && !action->isSeparator() && action->isVisible()) {
                menu->setActiveAction(action);
                return;
            }
    }

    QPointer<QMenu> opening_;
};

} // namespace

void listOpenMenus() {
    if (menusListed())
        return;
    menusListed() = true;
    new MenuOpening(qApp); // lives as long as the application
}

QAccessibleInterface* makeApplicationAccessible() {
    return menusListed() ? new ApplicationAccessible : nullptr;
}

QAccessibleInterface* applicationAccessible() {
    listOpenMenus();
    return QAccessible::queryAccessibleInterface(qApp);
}

} // namespace forms::accessibility
