#pragma once
// Application-wide state and services: title, hint hide pause and the error report.

#include <QString>

#include <exception>

namespace forms::application {

// Caption of error reports. Until a window sets it, the name of the program's file.
QString title();
void setTitle(const QString& title);

// How long a hint stays up, in milliseconds, for every control of the program.
int hintHidePause();
void setHintHidePause(int milliseconds);
// From now on every hint is shown for the hint pause, in its control's reading order,
// line by line. Every window calls it as it is created; the first call installs the rule.
void showHintsInReadingOrder();

// The text the error report shows: the message, with a full stop added unless it is
// empty or already ends in a character that sorts at or before the full stop.
QString errorReportText(const QString& message);
// Shows the modal error box: caption = title, error icon, one OK button.
void reportException(const std::exception& error);

} // namespace forms::application
