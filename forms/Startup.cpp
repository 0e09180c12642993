// The forms layer's start-up: the application-wide event filters, and the accessible room.

#include "forms/Startup.h"

#include "forms/accessible/Install.h"
#include "forms/application/Application.h"
#include "forms/application/SystemColours.h"
#include "forms/window/SystemCommands.h"

namespace forms {

void start() {
    // The application-wide event filters, each installed once: every hint for the program's
    // one pause; the style following the system's colours; the title bar's help button, to
    // the active window.
    application::showHintsForTheHintPause();
    application::drawInSystemColoursWhenAsked();
    hearTheHelpButton();
    // The accessible room: its one factory, and its filters (the controls met as they are
    // polished; where Orca's platform: menus opened, and the field focus reordering while a
    // screen reader listens).
    accessibility::install();
}

} // namespace forms
