#pragma once
// A right click as the platform sends it, and a click on an entry of the menu it opens.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>

namespace contextmenu {

// Right-clicks `widget` at `position` through its window, where a right button press
// becomes a context menu event; the menu that opened, or nullptr.
inline QMenu* rightClick(QWidget* widget, QPoint position) {
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, widget->mapTo(window, position));
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Clicks the entry named `name` (the toolkit's names: "edit-copy", "select-all"); false
// when the menu has no such entry or it is disabled.
inline bool choose(QMenu* menu, const char* name) {
    QAction* entry = menu->findChild<QAction*>(name);
    if (!entry || !entry->isEnabled())
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    return true;
}

} // namespace contextmenu
