#pragma once
// Records the events that the forms layer sends a screen reader, in its place, for as long
// as it lives; they go out as if a screen reader listened.

#include "forms/application/Accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QStringList>

#include <vector>

class RecordedAccessibilityEvents {
public:
    struct Event {
        QAccessible::Event type;
        QAccessible::Role role;
        QString name;
        QObject* object;
    };

    RecordedAccessibilityEvents() {
        forms::accessibility::sendEventsTo([this](QAccessibleEvent& event) {
            QAccessibleInterface* iface = event.accessibleInterface();
            events.push_back({event.type(), iface ? iface->role() : QAccessible::NoRole,
                              iface ? iface->text(QAccessible::Name) : QString(),
                              event.object()});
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

    // What was announced since the last call, once the queued announcements went out.
    QStringList takeAnnouncements() {
        QApplication::processEvents();
        QStringList names = named(QAccessible::ObjectShow, QAccessible::Notification);
        events.clear();
        return names;
    }

    std::vector<Event> events;
};
