// The boundary of an event that enters the program: its error goes to the error report.

#include "forms/application/Event.h"

#include "forms/application/Application.h"

#include <QCoreApplication>

namespace forms {

void dispatch(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        // What the handler queued before its error (a screen reader's announcement of what
        // it wrote) goes out before the error report's box, whose own loop would run it after.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        application::reportException(error);
    }
}

} // namespace forms
