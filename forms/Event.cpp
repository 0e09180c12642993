/*
 * Runs a handler and reports a std::exception it throws; other exception types pass through.
 */
#include "Event.h"

#include "Application.h"

namespace forms {

void dispatch(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        application::reportException(error);
    }
}

} // namespace forms
