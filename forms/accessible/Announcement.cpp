// Announcements of a window: the toolkit's own, or a notification object of the program's.

#include "forms/accessible/Announcement.h"

#include "forms/accessible/Events.h"
#include "forms/accessible/OrcaMeasures.h"
#include "forms/accessible/TestHooks.h"
#include "forms/accessible/ToolkitVersion.h"
#include "forms/platform/DisplayPlatform.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace forms::accessibility {

namespace {

constexpr char kAnnouncementName[] = "forms-announcement";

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

// Sends the announcement at once (the toolkit's, or the notification and the display
// platform's own).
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

} // namespace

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

} // namespace forms::accessibility
