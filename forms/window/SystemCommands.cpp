// The system commands a window hears, native or reported to the application.

#include "forms/window/SystemCommands.h"

#include "forms/application/Event.h"
#include "forms/platform/DisplayPlatform.h"

#include <QApplication>
#include <QWidget>

namespace forms {

SystemCommands::SystemCommands(QWidget& window, const SysCommandEvent& handler)
    : QObject(&window), window_(window), handler_(handler) {
    qApp->installEventFilter(this);
}

bool SystemCommands::nativeMessage(const QByteArray& eventType, void* message) {
    const std::optional<uint32_t> command = displayPlatform().systemCommand(eventType, message);
    return command && run(*command);
}

bool SystemCommands::run(uint32_t code) {
    if (!handler_)
        return false;
    SysCommandMessage command{code};
    dispatch([&] { handler_(command); });
    return command.handled;
}

// The toolkit reports the title bar's help button (X11's context help) to the application
// as a whole, and then enters its "What's This" mode unless told it is handled. The window
// whose button it was reads its message first; this hears only what no window read.
bool SystemCommands::eventFilter(QObject* watched, QEvent* event) {
    return watched == qApp && event->type() == QEvent::EnterWhatsThisMode &&
           window_.isActiveWindow() && run(kContextHelpCommand);
}

} // namespace forms
