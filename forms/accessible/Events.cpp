// The room's accessibility events, to the screen reader or to a test's sink.

#include "forms/accessible/Events.h"

#include "forms/accessible/TestHooks.h"

#include <QAccessible>

#include <functional>

namespace forms::accessibility {

namespace {
std::function<void(QAccessibleEvent&)>& eventSink() {
    static std::function<void(QAccessibleEvent&)> sink;
    return sink;
}
} // namespace

void send(QAccessibleEvent& event) {
    if (eventSink())
        eventSink()(event);
    else
        QAccessible::updateAccessibility(&event);
}

bool eventsGoToATest() {
    return bool(eventSink());
}

void sendEventsTo(std::function<void(QAccessibleEvent&)> sink) {
    eventSink() = std::move(sink);
}

} // namespace forms::accessibility
