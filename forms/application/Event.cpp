// The boundary of an event that enters the program: its error goes to the error report.

#include "forms/application/Event.h"

#include "forms/application/Application.h"

namespace forms {

void dispatch(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        application::reportException(error);
    }
}

} // namespace forms
