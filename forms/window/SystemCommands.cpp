// The system commands a window hears, native or reported to the application.

#include "forms/window/SystemCommands.h"

#include "forms/application/Event.h"
#include "forms/platform/DisplayPlatform.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace forms {

namespace {

// Every window's commands, in the order the windows were made.
std::vector<SystemCommands*>& everyWindowsCommands() {
    static std::vector<SystemCommands*> all;
    return all;
}

// The toolkit reports the title bar's help button (X11's context help) to the application
// as a whole, and then enters its "What's This" mode unless told it is handled. The window
// whose button it was reads its message first; this hears only what no window read, for the
// active window, the latest made first.
class HelpButtonWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != qApp || event->type() != QEvent::EnterWhatsThisMode)
            return false;
        // A handler may close windows: each is asked only while it still exists.
        const std::vector<QPointer<SystemCommands>> latestFirst(everyWindowsCommands().rbegin(),
                                                                everyWindowsCommands().rend());
        for (const QPointer<SystemCommands>& commands : latestFirst)
            if (commands && commands->helpButtonPressed())
                return true;
        return false;
    }
};

} // namespace

void hearTheHelpButton() {
    static const bool installed = [] {
        qApp->installEventFilter(new HelpButtonWatch(qApp)); // lives as long as the application
        return true;
    }();
    (void)installed;
}

SystemCommands::SystemCommands(QWidget& window, const SysCommandEvent& handler)
    : QObject(&window), window_(window), handler_(handler) {
    everyWindowsCommands().push_back(this);
}

SystemCommands::~SystemCommands() {
    std::erase(everyWindowsCommands(), this);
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

bool SystemCommands::helpButtonPressed() {
    return window_.isActiveWindow() && run(kContextHelpCommand);
}

} // namespace forms
