#pragma once
// The program's two windows as the program makes them and shows them, for the window tests.

#include "app/Startup.h"
#include "converter/Unit1.h"
#include "daysbetween/Unit2.h"

#include "support/ActiveWindow.h"
#include "support/KeyScript.h"

#include <QApplication>
#include <QTest>

namespace programwindows {

// The days-between window among the application's windows; nullptr before it exists.
inline TDaysBetweenF* daysBetween() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<TDaysBetweenF*>(w))
            return dialog;
    return nullptr;
}

// Starts as the program starts: the application set up, both windows made and the main
// window shown. The main window once it is on the screen, else nullptr.
inline TForm1* start(app::ProgramWindowsPtr& windows) {
    app::initialiseApplication(*qApp);
    windows = app::createAndShowWindows();
    auto* form = static_cast<TForm1*>(app::mainWindow(*windows));
    return QTest::qWaitForWindowExposed(form, 30000) ? form : nullptr;
}

// Ctrl+D to the focused control of the active main window. The days-between window once it
// is on the screen, else nullptr.
inline TDaysBetweenF* openDaysBetween(TForm1& form) {
    if (!support::activate(form))
        return nullptr;
    keyscript::type("{C-D}");
    TDaysBetweenF* dialog = daysBetween();
    return dialog && QTest::qWaitForWindowExposed(dialog, 30000) ? dialog : nullptr;
}

} // namespace programwindows
