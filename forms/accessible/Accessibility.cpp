// What a screen reader is told of the program's controls and windows, and when.

#include "forms/accessible/Accessibility.h"

#include "forms/accessible/FieldFocusOrder.h"
#include "forms/accessible/OpenMenus.h"
#include "forms/accessible/ReadOnlyText.h"
#include "forms/platform/DisplayPlatform.h"
#include "forms/accessible/ToolkitVersion.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGuiApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWindow>

#include <algorithm>

namespace forms::accessibility {

namespace {

// The dynamic properties a layout sets on a window, a label or a toggle.
constexpr char kRoleProperty[] = "accessibleRole";
constexpr char kDownProperty[] = "announcedWhenDown";
constexpr char kUpProperty[] = "announcedWhenUp";
constexpr char kAnnouncementName[] = "forms-announcement";

std::function<void(QAccessibleEvent&)>& eventSink() {
    static std::function<void(QAccessibleEvent&)> sink;
    return sink;
}

// True while a screen reader (or a test) takes the events.
bool listening() {
    return eventSink() || QAccessible::isActive();
}

void send(QAccessibleEvent& event) {
    if (eventSink())
        eventSink()(event);
    else
        QAccessible::updateAccessibility(&event);
}

// The program's main window is a frame; the layout marks a secondary window as a dialog.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QAccessible::Role role() const override {
        return widget()->property(kRoleProperty).toString() == QLatin1String("dialog")
                   ? QAccessible::Dialog
                   : QAccessible::Window;
    }
};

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

// A closed combo box keeps the focus while its item changes, and Orca hears the new item
// alone; the list stays where the focus is, so where-am-I names it. Where the toolkit raises
// announcements (with Orca 48, which ignores a text inserted into an object that is not
// editable), the new item is announced. Otherwise (Qt 6.4, with Orca 43) the change is
// reported as the insertion of the new item, all of it selected, which Orca speaks as the
// item alone; the old item's removal is not reported: Orca would first say that a selection
// was deleted.
void presentItemOfClosedList(QComboBox& list, const QString& before) {
    if (!listening() || !displayPlatform().screenReadersUseAtSpi() || !list.hasFocus() ||
        list.view()->isVisible() || before == list.currentText())
        return;
    if constexpr (toolkit::kRaisesAnnouncements) {
        toolkit::sendAnnouncement(list, list.currentText(), send);
        return;
    }
    QAccessibleTextInsertEvent inserted(&list, 0, list.currentText());
    send(inserted);
}

// A drop-down list named by its layout (the row label names a whole row), whose value and
// text are its current item. Its one child is the list that drops down, as the toolkit has it.
class ListAccessible : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit ListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {
        QObject::connect(list, &QComboBox::currentIndexChanged, list,
                         [list, before = list->currentText()]() mutable {
                             presentItemOfClosedList(*list, before);
                             before = list->currentText();
                         });
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Expanded while its list is dropped down, collapsed otherwise.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = list()->view()->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == list()->view() ? 0 : -1;
    }

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value)
            return list()->currentText();
        if (type == QAccessible::Name)
            return list()->accessibleName().isEmpty() ? list()->currentText()
                                                      : list()->accessibleName();
        return QAccessibleWidget::text(type);
    }

    // The name says what the row label says and more; a label relation would take its place.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto all = QAccessibleWidget::relations(match);
        if (list()->accessibleName().isEmpty())
            return all;
        all.removeIf([](const auto& relation) { return relation.second & QAccessible::Label; });
        return all;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction())
            list()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

    // The text: the current item, read-only, without a caret, selected whole while the list
    // has the focus (as a focused closed list shows its item) and not otherwise: Orca reads
    // a field's selected text together with whatever the objects beside it have selected,
    // so a list beside a field would have its item read as the field's.
    void selection(int index, int* start, int* end) const override {
        *start = 0;
        *end = index == 0 && selectionCount() > 0 ? characterCount() : 0;
    }
    int selectionCount() const override {
        return list()->hasFocus() && characterCount() > 0 ? 1 : 0;
    }
    QString text(int start, int end) const override {
        return list()->currentText().mid(start, end - start);
    }
    int characterCount() const override { return int(list()->currentText().size()); }
    // Every character lies in the item's place in the closed list, on the screen: flat review
    // reads what shows there (the item) by it, and without it reads the list's name.
    QRect characterRect(int offset) const override {
        if (offset < 0 || offset >= characterCount())
            return QRect();
        return itemRect().translated(list()->mapToGlobal(QPoint(0, 0)));
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }

    // Where the closed list draws its item: its text's width in the list's text area, from
    // the edge its reading order starts at.
    QRect itemRect() const {
        QStyleOptionComboBox option;
        option.initFrom(list());
        option.editable = false;
        option.currentText = list()->currentText();
        const QRect area = list()->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, list());
        const int width =
            std::min(area.width(), list()->fontMetrics().horizontalAdvance(list()->currentText()));
        return QStyle::alignedRect(list()->layoutDirection(), Qt::AlignLeading | Qt::AlignVCenter,
                                   QSize(width, area.height()), area);
    }
};

// A two-state toggle that takes no focus. The toolkit's toggle action flips the state
// without a click, so the program's click handler would never learn of it. On Windows it
// is a checkable button, which UI Automation's screen readers call a toggle button, pressed
// or not; the toolkit's AT-SPI bridge has no toggle-button role, and there it is a check box
// (checked or not): a plain button's state is never said.
class ToggleAccessible : public QAccessibleWidget {
public:
    explicit ToggleAccessible(QAbstractButton* toggle)
        : QAccessibleWidget(toggle, displayPlatform().screenReadersUseAtSpi()
                                        ? QAccessible::CheckBox
                                        : QAccessible::Button) {}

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
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// The notification that carries a window's announcements. It is no control: no window
// lists it among its children, and it shows only in the screen reader's events. It hangs
// from the application, not from its window: Orca would read a dialog's title and texts
// before every notification inside it.
class AnnouncementAccessible : public QAccessibleObject {
public:
    explicit AnnouncementAccessible(QObject* announcement) : QAccessibleObject(announcement) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(qApp);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Name ? message : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

    QString message;
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("forms::Form"))
        return new WindowAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String("forms::ComboBox"))
        return new ListAccessible(static_cast<QComboBox*>(object));
    if (className == QLatin1String("forms::ToggleButton"))
        return new ToggleAccessible(static_cast<QAbstractButton*>(object));
    return nullptr;
}

} // namespace

void install() {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(factory);
        if (displayPlatform().screenReadersUseAtSpi()) {
            if constexpr (toolkit::kFieldFocusWantsReordering)
                orderFieldFocusAfterItsReport();
            listOpenMenus();
        }
    }
    installed = true;
}

QAccessibleInterface* announcementOf(QWidget& window) {
    QObject* announcement = nullptr;
    for (QObject* child : window.children())
        if (child->objectName() == QLatin1String(kAnnouncementName))
            announcement = child;
    if (!announcement) {
        announcement = new QObject(&window);
        announcement->setObjectName(QLatin1String(kAnnouncementName));
        // The toolkit's cache owns the interface and deletes it with the object.
        QAccessible::registerAccessibleInterface(new AnnouncementAccessible(announcement));
    }
    return QAccessible::queryAccessibleInterface(announcement);
}

void sendAnnouncement(QWidget& window, const QString& text) {
    if constexpr (toolkit::kRaisesAnnouncements) {
        // The toolkit's own announcement, which every platform's bridge passes on.
        toolkit::sendAnnouncement(window, text, send);
        return;
    }
    QAccessibleInterface* announcement = announcementOf(window);
    static_cast<AnnouncementAccessible*>(announcement)->message = text;
    // Orca speaks a notification as it appears; the toolkit reports an appearance for this.
    QAccessibleEvent appears(announcement->object(), QAccessible::ObjectShow);
    send(appears);
    // UI Automation's clients watch no such object; the platform raises its own announcement.
    displayPlatform().announce(window, text);
}

void announce(QWidget& control, const QString& text) {
    if (text.isEmpty() || !listening())
        return;
    QPointer<QWidget> window = control.window();
    QMetaObject::invokeMethod(
        window,
        [window, text] {
            if (window)
                sendAnnouncement(*window, text);
        },
        Qt::QueuedConnection);
}

// Orca hears neither the current item of a list that drops down nor the focus that comes
// back to the list when it closes.
void listDroppedDown(QComboBox& list) {
    if (!listening() || !displayPlatform().screenReadersUseAtSpi())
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
    if (!listening() || !displayPlatform().screenReadersUseAtSpi() ||
        list.window()->focusWidget() != &list)
        return;
    QAccessibleEvent focus(&list, QAccessible::Focus);
    send(focus);
}

void sendEventsTo(std::function<void(QAccessibleEvent&)> sink) {
    eventSink() = std::move(sink);
}

void toggleClicked(QAbstractButton& toggle) {
    announce(toggle, toggle.property(toggle.isChecked() ? kDownProperty : kUpProperty).toString());
}

} // namespace forms::accessibility
