#pragma once
// What the program's windows need from the operating system's own window beneath the
// toolkit's. One unit per operating system implements it (NativeWindowWin32.cpp on
// Windows; NativeWindowNone.cpp elsewhere, where the toolkit does all of it but for X11's
// help message), and only on the platform it is written for: elsewhere every call does
// nothing.

#include <QByteArray>
#include <QPoint>

#include <cstdint>
#include <optional>

class QWidget;

namespace forms {

// The system command of the title bar's question-mark button.
constexpr uint32_t kContextHelpCommand = 0xF180;

class NativeWindow {
public:
    virtual ~NativeWindow() = default;

    // Puts the corner of the shown window's frame at `position`, in the screen's own
    // pixels, where the toolkit's scaled coordinates cannot say it exactly.
    virtual void placeFrameAt(QWidget& window, QPoint position) = 0;
    // Restacks the window into or out of the topmost band, where the toolkit's flag alone
    // does not move it.
    virtual void restack(QWidget& window, bool topmost) = 0;
    // The code of the system command (title bar, system menu) that a native message to the
    // window carries, or nullopt for any other message.
    virtual std::optional<uint32_t> systemCommand(const QByteArray& eventType,
                                                  const void* message) = 0;
};

// The unit of the platform the program runs on.
NativeWindow& nativeWindow();
// Tests put a recording unit in its place; nullptr restores the platform's own.
void setNativeWindow(NativeWindow* replacement);

} // namespace forms

namespace forms {

// Where the operating system's unit does nothing: the toolkit alone serves the window.
class NoNativeWindow final : public NativeWindow {
public:
    void placeFrameAt(QWidget&, QPoint) override {}
    void restack(QWidget&, bool) override {}
    std::optional<uint32_t> systemCommand(const QByteArray&, const void*) override {
        return std::nullopt;
    }
};

// Defined by the one unit of the operating system the program is built for.
NativeWindow& platformNativeWindow();

} // namespace forms
