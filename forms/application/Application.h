#pragma once
// Application-wide state and services: the program's windows, title, hint hide pause and
// the error report.

#include <QList>
#include <QString>

#include <exception>

class QWidget;

namespace forms::application {

// Caption of error reports. Until a window sets it, the name of the program's file.
QString title();
void setTitle(const QString& title);

// How long a hint stays up, in milliseconds, for every control of the program.
int hintHidePause();
void setHintHidePause(int milliseconds);
// Every window of the program adds itself as it is created.
void addProgramWindow(QWidget& window);
// From now on every hint is shown for the hint pause, in its control's reading order, line
// by line. Once, from the start-up (forms/Startup.h).
void showHintsForTheHintPause();
// The program's windows that still exist, in the order they were created.
QList<QWidget*> programWindows();

// The text the error report shows: the message, with a full stop added unless it is
// empty or already ends in a character that sorts at or before the full stop.
QString errorReportText(const QString& message);
// Shows the modal error box: caption = title, error icon, one OK button.
void reportException(const std::exception& error);

} // namespace forms::application
