// An announcement made once changes pause.

#include "forms/application/PausedAnnouncement.h"

#include "forms/application/Accessibility.h"

#include <QWidget>

namespace forms::accessibility {

// Restarts one single-shot timer at each change, so a burst of changes ends in one announcement,
// of the text stored last.
PausedAnnouncement::PausedAnnouncement(QWidget& control) : QObject(&control), control_(&control) {
    timer_.setSingleShot(true);
    timer_.setInterval(kPause);
    connect(&timer_, &QTimer::timeout, this, &PausedAnnouncement::say);
}

void PausedAnnouncement::changed(const QString& text) {
    text_ = text;
    repeat();
}

void PausedAnnouncement::repeat() {
    // An empty text cancels a pending announcement; start() on a running timer begins the full
    // pause again.
    if (text_.isEmpty())
        timer_.stop();
    else
        timer_.start();
}

void PausedAnnouncement::endWait() {
    if (!waiting())
        return;
    // Without the stop, the timeout would say the text a second time.
    timer_.stop();
    say();
}

void PausedAnnouncement::say() {
    if (control_)
        announce(*control_, text_);
}

} // namespace forms::accessibility
