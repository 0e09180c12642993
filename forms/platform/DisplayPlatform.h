#pragma once
// What differs between the display platforms the toolkit draws on, behind one interface,
// as the toolkit's own platform plugins are: one unit per display platform (Windows,
// X11, Wayland, and the toolkit's own for the offscreen platform and the rest), chosen
// once, from the platform the application runs on. Windows ask it what they need and never
// name a platform.

#include <QByteArray>
#include <QPoint>

#include <cstdint>
#include <optional>

class QString;
class QWidget;

namespace forms {

// The system command of the title bar's question-mark button.
constexpr uint32_t kContextHelpCommand = 0xF180;

class DisplayPlatform {
public:
    virtual ~DisplayPlatform() = default;

    // Whether the display system lets a program move its window into the topmost band.
    virtual bool canStayOnTop() const = 0;
    // Moves a window into or out of the topmost band, where the toolkit's flag alone does
    // not move it.
    virtual void restack(QWidget& window, bool topmost) = 0;

    // Puts the corner of a window's frame, just shown, at `position` in the screen's own
    // pixels, where the toolkit's scaled coordinates cannot say it exactly (and does
    // nothing where the display system places every window itself).
    virtual void placeFrameAt(QWidget& window, QPoint position) = 0;

    // Whether a larger state (maximised, full screen) is asked of the display system through
    // the native window, which must then take the size it is sent before it can leave the
    // state again (a title bar the toolkit draws on Wayland). Elsewhere the window is told
    // of the state and leaves it.
    virtual bool largerStatesAskTheDisplaySystem() const = 0;

    // Whether screen readers hear the program through AT-SPI (Linux's accessibility bus),
    // whose Orca needs the focus on a closed list's item and a field's focus-in after its
    // focus report; Windows' UI Automation clients need neither.
    virtual bool screenReadersUseAtSpi() const = 0;

    // Has the screen readers that do not watch the program's notification objects say `text`
    // for `window` (Windows' UI Automation clients), where the display system lets a program
    // raise an announcement of its own; nothing elsewhere.
    virtual void announce(QWidget& window, const QString& text) = 0;

    // Whether the user asked the system for its high-contrast colours (Windows' high
    // contrast), which every control must then be drawn in.
    virtual bool highContrast() const = 0;

    // The code of the system command (title bar, system menu) that a native message to a
    // window carries, or nullopt for any other message.
    virtual std::optional<uint32_t> systemCommand(const QByteArray& eventType,
                                                  const void* message) = 0;
};

// The unit of the display platform the application runs on, or the stand-in a test put in
// its place.
DisplayPlatform& displayPlatform();
// Tests put a stand-in in the platform's place; nullptr restores the platform's own.
void setDisplayPlatform(DisplayPlatform* standIn);

} // namespace forms
