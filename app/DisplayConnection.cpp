#include "DisplayConnection.h"

#include "DisplayChoice.h"

#include <QApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace app {
namespace {

// A message the toolkit wrote while connecting, held back until the connection's outcome
// is known.
struct HeldMessage {
    QtMsgType type;
    std::string category, file, function;
    int line;
    QString text;
};

std::mutex heldMutex;
std::vector<HeldMessage> held;

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? '"' + std::string(value) + '"' : std::string("not set");
}

void holdOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The toolkit's own lines end in advice to reinstall, which would mislead: where no
        // display system could be opened, one line says so; any other fatal error while the
        // application object is made is named as the toolkit gives it.
        if (text.contains(QLatin1String("platform plugin")))
            std::fprintf(stderr,
                         "solvara: Solvara could not connect to the graphical display "
                         "(DISPLAY %s, WAYLAND_DISPLAY %s).\n",
                         environmentValue("DISPLAY").c_str(),
                         environmentValue("WAYLAND_DISPLAY").c_str());
        else
            std::fprintf(stderr, "solvara: Solvara could not start: %s\n",
                         qPrintable(text.section(u'\n', 0, 0)));
        std::fflush(stderr);
        std::_Exit(kNoDisplayExitStatus);
    }
    const auto copy = [](const char* s) { return s ? std::string(s) : std::string(); };
    const std::lock_guard lock(heldMutex);
    held.push_back({type, copy(context.category), copy(context.file), copy(context.function),
                    context.line, text});
}

} // namespace

std::unique_ptr<QApplication> connectToDisplay(int& argc, char** argv) {
    if (!prepareDisplay())
        return nullptr;
    const QtMessageHandler previous = qInstallMessageHandler(holdOrGiveUp);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);

    const std::lock_guard lock(heldMutex);
    for (const HeldMessage& m : held) {
        const QMessageLogContext context(m.file.empty() ? nullptr : m.file.c_str(), m.line,
                                         m.function.empty() ? nullptr : m.function.c_str(),
                                         m.category.c_str());
        qt_message_output(m.type, context, m.text);
    }
    held.clear();
    return application;
}

} // namespace app
