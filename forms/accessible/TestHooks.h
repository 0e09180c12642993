#pragma once
// What the tests reach of the accessible room beyond what the program uses. Only tests
// include this header.

#include <functional>

class QAccessibleEvent;
class QAccessibleInterface;
class QWidget;

namespace forms::accessibility {

class PausedAnnouncement;

// The events the room sends go to `sink` instead of the screen reader, also while none
// listens. An empty sink gives them back to the screen reader.
void sendEventsTo(std::function<void(QAccessibleEvent& event)> sink);

// The notification object of a window, made on first use, where the toolkit raises no
// announcements.
QAccessibleInterface* announcementOf(QWidget& window);

// The application's interface, listing the open menus from now on also where the screen
// readers use no AT-SPI.
QAccessibleInterface* applicationAccessible();

// Whether a paused announcement's wait is under way; its end brought forward.
bool waiting(const PausedAnnouncement& announcement);
void endWait(PausedAnnouncement& announcement);

} // namespace forms::accessibility
