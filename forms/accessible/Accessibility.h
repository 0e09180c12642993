#pragma once
// What a screen reader learns of the program's own controls, beyond the toolkit's defaults:
// - a window says whether it is the program's main window (a frame) or a dialog, by the
//   layout's dynamic property accessibleRole ("dialog"); its name is its title;
// - a drop-down list is named by the layout's accessibleName (not by the row label, which
//   names the whole row), reports its current item as its value and text, and says whether
//   it is expanded; a change of the item while the list is closed is presented as the new
//   item inserted in the list's text (the focus stays on the list), and a list that drops
//   down puts the focus on its current item;
// - a toggle's press and toggle actions click it, so its handler runs as for a mouse click;
// - while a screen reader listens, a field takes its focus-in after the toolkit's focus
//   report, so that Orca names the field instead of silently following its caret (where
//   the toolkit needs it: forms/accessible/ToolkitVersion.h);
// - announcements: text spoken at once, without moving the focus, for its window. Where the
//   toolkit raises announcements (forms/accessible/ToolkitVersion.h), they are its own, on
//   every platform; where it does not (Qt 6.4), each is a notification of the window for
//   Orca, and the display platform raises it its own way as well for the screen readers
//   that watch no notification objects (Windows). A toggle announces the layout's
//   announcedWhenDown or announcedWhenUp after each click.
// The interfaces are made only when something asks for them (a screen reader, or a
// widget's own accessibility event); installing the factory costs a list entry.

#include <QString>

#include <functional>

class QAccessibleEvent;
class QComboBox;
class QAccessibleInterface;
class QAbstractButton;
class QWidget;

namespace forms::accessibility {

// Installs the interfaces of the program's controls, once; every window calls it.
void install();

// Has the screen reader say `text` as an announcement of `control`'s window, after the
// events already queued (so after what the command itself changed), without moving the focus.
// Nothing happens while no screen reader listens.
void announce(QWidget& control, const QString& text);

// A toggle completed a click.
void toggleClicked(QAbstractButton& toggle);
// A list dropped down: its current item takes the focus, as the screen reader hears it;
// closed again, the list has it back.
void listDroppedDown(QComboBox& list);
void listClosed(QComboBox& list);

// For the tests: the events this module sends go to `sink` instead of the screen reader,
// also while none listens. An empty sink gives them back to the screen reader.
void sendEventsTo(std::function<void(QAccessibleEvent& event)> sink);

// The notification object of a window, made on first use, where the toolkit raises no
// announcements. For the tests.
QAccessibleInterface* announcementOf(QWidget& window);
// Sends the announcement at once (the toolkit's, or the notification and the display
// platform's own): what announce() queues.
void sendAnnouncement(QWidget& window, const QString& text);

} // namespace forms::accessibility
