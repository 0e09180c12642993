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
