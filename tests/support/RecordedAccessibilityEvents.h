#pragma once
// Records the events that the forms layer sends a screen reader, in its place, for as long
// as it lives; they go out as if a screen reader listened.

#include "forms/accessible/TestHooks.h"
#include "forms/accessible/ToolkitVersion.h"

#include <QAccessible>
#include <QApplication>
#include <QStringList>
#include <QWidget>

#include <optional>

#include <vector>

class RecordedAccessibilityEvents {
public:
    struct Event {
        QAccessible::Event type;
        QAccessible::Role role;
        QString name;
        QObject* object;
        // The text of an announcement, in whichever form the toolkit version makes it.
        std::optional<QString> announced;
    };

    RecordedAccessibilityEvents() {
        forms::accessibility::sendEventsTo([this](QAccessibleEvent& event) {
            QAccessibleInterface* iface = event.accessibleInterface();
            const QAccessible::Role role = iface ? iface->role() : QAccessible::NoRole;
            const QString name = iface ? iface->text(QAccessible::Name) : QString();
            // A window's announcements; a list's own (its new item) are the list's presentation.
            std::optional<QString> announced;
            const QObject* source = event.object();
            if (!source || !source->isWidgetType() || static_cast<const QWidget*>(source)->isWindow())
                announced = forms::toolkit::announcedText(event);
            if (event.type() == QAccessible::ObjectShow && role == QAccessible::Notification)
                announced = name;
            events.push_back({event.type(), role, name, event.object(), announced});
        });
    }
    ~RecordedAccessibilityEvents() { forms::accessibility::sendEventsTo(nullptr); }

    // The names of the events of one type from objects of one role, in order.
    QStringList named(QAccessible::Event type, QAccessible::Role role) const {
        QStringList names;
        for (const Event& e : events)
            if (e.type == type && e.role == role)
                names << e.name;
        return names;
    }

    // What was announced, in order: the toolkit's announcements, or the notifications shown
    // where the toolkit raises none.
    QStringList announcements() const {
        QStringList texts;
        for (const Event& e : events)
            if (e.announced)
                texts << *e.announced;
        return texts;
    }

    // What was announced since the last call, once the queued announcements went out.
    QStringList takeAnnouncements() {
        QApplication::processEvents();
        QStringList texts = announcements();
        events.clear();
        return texts;
    }

    std::vector<Event> events;
};
