#pragma once
// What differs between the toolkit versions the program is built with, Qt 6.4 (Debian 12,
// Ubuntu 24.04) and Qt 6.8 and later (Debian 13, the Windows build), all of it in what a
// screen reader hears: this header alone asks which version it is, and says which path
// each difference takes. Everything else asks it.

#include <QAccessible>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace forms::toolkit {

// Qt 6.8 raises announcements itself (QAccessibleAnnouncementEvent): its AT-SPI bridge
// sends the Announcement signal, which Orca 48 speaks, and its UI Automation
// bridge raises UI Automation's notification event. Qt 6.4 has no announcement request:
// the program then shows a notification object of its own for Orca, and raises the
// notification event itself on Windows.
inline constexpr bool kRaisesAnnouncements = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);
#ifdef Q_OS_WIN
static_assert(kRaisesAnnouncements,
              "On Windows the toolkit raises the announcements as UI Automation notifications: "
              "build with Qt 6.8 or later");
#endif

// Qt 6.4 reports a field's caret and selection before its focus, and Orca 43 then enters the
// field silently: while a screen reader listens, the program hands a field its focus-in
// after the focus report. With Qt 6.8 and Orca 48 every field is named without that.
inline constexpr bool kFieldFocusWantsReordering = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);

// A label's interface places no character in either version. Orca 48 (with Qt 6.8 on
// Debian 13) then cannot click a label under flat review, so the labels get an interface of
// the program's own that places each character. Orca 43 (with Qt 6.4 on Debian 12) clicks
// the label's middle where it has no places, and where it has them clicks twice (its check
// that the pointer moved fails on a screen without a pointer), closing the menu it opened:
// there the toolkit's interface stays.
inline constexpr bool kLabelsPlaceTheirCharacters = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

// Hands `send` the toolkit's announcement of `text` for `source`, where the toolkit raises
// announcements; does nothing where it does not.
inline void sendAnnouncement([[maybe_unused]] QObject& source, [[maybe_unused]] const QString& text,
                             [[maybe_unused]] const std::function<void(QAccessibleEvent&)>& send) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(&source, text);
    send(announcement);
#endif
}

// The text of an announcement the toolkit raises, or nothing for any other event.
inline std::optional<QString> announcedText([[maybe_unused]] const QAccessibleEvent& event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event.type() == QAccessible::Announcement)
        return static_cast<const QAccessibleAnnouncementEvent&>(event).message();
#endif
    return std::nullopt;
}

} // namespace forms::toolkit
