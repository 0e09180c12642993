// The measures taken for Orca alone, and the one place that asks whether they apply.

#include "forms/accessible/OrcaMeasures.h"

#include "forms/accessible/Events.h"
#include "forms/accessible/FieldFocusOrder.h"
#include "forms/accessible/OpenMenus.h"
#include "forms/accessible/ToolkitVersion.h"
#include "forms/platform/DisplayPlatform.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QWindow>

namespace forms::accessibility {

namespace {

bool orcasPlatform() {
    return displayPlatform().screenReadersUseAtSpi();
}

// True while Orca (or a test) listens: the measures for lists apply.
bool orcaListens() {
    return listening() && orcasPlatform();
}

// The focus on a list's current item, in the list that drops down.
void presentCurrentItem(QComboBox& list) {
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list.view());
    QAccessibleTableInterface* items = view ? view->tableInterface() : nullptr;
    if (QAccessibleInterface* item =
            items ? items->cellAt(list.currentIndex(), list.modelColumn()) : nullptr) {
        QAccessibleEvent focus(item, QAccessible::Focus);
        send(focus);
    }
}

} // namespace

bool listening() {
    return eventsGoToATest() || QAccessible::isActive();
}

bool screenReaderActive() {
    return QAccessible::isActive();
}

void startOrcaMeasures() {
    if (!orcasPlatform())
        return;
    // Qt 6.4 reports a field's caret before its focus, and Orca 43 then enters the field
    // silently (forms/accessible/FieldFocusOrder.h).
    if constexpr (toolkit::kFieldFocusWantsReordering)
        orderFieldFocusAfterItsReport();
    // The toolkit's AT-SPI bridge lists no open menu among the application's children, so
    // Orca finds no context menu (forms/accessible/OpenMenus.h).
    listOpenMenus();
}

// The toolkit's AT-SPI bridge has no toggle-button role, and there a plain button's state
// is never said: a check box (checked or not). On Windows it is a checkable button, which
// UI Automation's screen readers call a toggle button, pressed or not.
QAccessible::Role toggleRole() {
    return orcasPlatform() ? QAccessible::CheckBox : QAccessible::Button;
}

// Orca hears neither the current item of a list that drops down nor the focus that comes
// back to the list when it closes.
void listDroppedDown(QComboBox& list) {
    if (!orcaListens())
        return;
    if (list.currentIndex() >= 0)
        presentCurrentItem(list);
    // The toolkit grabs the keyboard for the list that drops down, and a screen reader that
    // takes its keys by grabs of its own (Orca 48 on X11: where-am-I on the keypad Enter)
    // then never gets them: the list picked its item instead. Without the grab the keys still
    // reach the list, through the window that keeps the focus.
    if (QWindow* dropped = list.view()->window()->windowHandle())
        dropped->setKeyboardGrabEnabled(false);
}

// The list is its window's focus widget again; the application's focus comes back to it
// only once the display platform reports the popup's window closed (later, from Qt 6.8).
void listClosed(QComboBox& list) {
    if (!orcaListens() || list.window()->focusWidget() != &list)
        return;
    QAccessibleEvent focus(&list, QAccessible::Focus);
    send(focus);
}

// A closed combo box keeps the focus while its item changes, and Orca hears the new item
// alone; the list stays where the focus is, so where-am-I names it. Where the toolkit raises
// announcements (with Orca 48, which ignores a text inserted into an object that is not
// editable), the new item is announced. Otherwise (Qt 6.4, with Orca 43) the change is
// reported as the insertion of the new item, all of it selected, which Orca speaks as the
// item alone; the old item's removal is not reported: Orca would first say that a selection
// was deleted.
void closedListChanged(QComboBox& list, const QString& before) {
    if (!orcaListens() || !list.hasFocus() || list.view()->isVisible() ||
        before == list.currentText())
        return;
    if constexpr (toolkit::kRaisesAnnouncements) {
        toolkit::sendAnnouncement(list, list.currentText(), send);
        return;
    }
    QAccessibleTextInsertEvent inserted(&list, 0, list.currentText());
    send(inserted);
}

} // namespace forms::accessibility
