// The system commands a window hears, native or reported to the application.

#include "forms/window/SystemCommands.h"

#include "forms/application/Event.h"
#include "forms/platform/DisplayPlatform.h"

#include <QApplication>
#include <QWidget>

namespace forms {

namespace {

// The toolkit reports the title bar's help button (X11's context help) to the application
// as a whole, and then enters its "What's This" mode unless told it is handled. The window
// whose button it was reads its message first; this hears only what no window read, for the
// active window.
class HelpButtonWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != qApp || event->type() != QEvent::EnterWhatsThisMode)
            return false;
        QWidget* active = QApplication::activeWindow();
        auto* commands =
            active ? active->findChild<SystemCommands*>(QString(), Qt::FindDirectChildrenOnly)
                   : nullptr;
        return commands && commands->run(kContextHelpCommand);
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
    : QObject(&window), handler_(handler) {}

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

} // namespace forms
