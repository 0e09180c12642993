#pragma once
// Where the room's accessibility events go: to the screen reader, through the toolkit, or to
// a test's sink while one is set (forms/accessible/TestHooks.h).

class QAccessibleEvent;

namespace forms::accessibility {

void send(QAccessibleEvent& event);

// True while a test's sink takes the events.
bool eventsGoToATest();

} // namespace forms::accessibility
