#pragma once
// The system commands a window hears: those its native messages carry (the title bar and
// system menu on Windows, the help button's message on X11), and the help button that the
// toolkit reports to the application alone, which goes to the active window. A command
// the window's handler takes never reaches the platform, so the help button never starts
// the toolkit's "What's This" mode.

#include "forms/platform/DisplayPlatform.h"

#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <functional>

class QWidget;

namespace forms {

// A system command of the title bar or system menu, by its 32-bit command code.
struct SysCommandMessage {
    uint32_t CmdType;
    bool handled = false; // false: the platform's default handling follows
};
using SysCommandEvent = std::function<void(SysCommandMessage& message)>;

class SystemCommands : public QObject {
    Q_OBJECT

public:
    // Hears the commands of `window` for `handler`, which is the window's own handler slot
    // and lives as long as the window.
    SystemCommands(QWidget& window, const SysCommandEvent& handler);

    // A native message to the window: true when it carried a command that the handler took.
    bool nativeMessage(const QByteArray& eventType, void* message);
    // Runs the handler for `code`; true when it took the command.
    bool run(uint32_t code);

private:
    const SysCommandEvent& handler_;
};

// From now on the help button goes to the active window's handler. Once, from the start-up
// (forms/Startup.h).
void hearTheHelpButton();

} // namespace forms
