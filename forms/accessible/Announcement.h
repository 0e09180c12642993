#pragma once
// Announcements: text spoken at once, without moving the focus, for its window. Where the
// toolkit raises announcements (forms/accessible/ToolkitVersion.h), they are its own, on
// every platform; where it does not (Qt 6.4), each is a notification of the window for
// Orca, and the display platform raises it its own way as well for the screen readers
// that watch no notification objects (Windows).

class QString;
class QWidget;

namespace forms::accessibility {

// Has the screen reader say `text` as an announcement of `control`'s window, after the
// events already queued (so after what the command itself changed), without moving the focus.
// Nothing happens while no screen reader listens.
void announce(QWidget& control, const QString& text);

} // namespace forms::accessibility
