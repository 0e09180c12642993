// An announcement made once changes pause.

#include "forms/accessible/PausedAnnouncement.h"

#include "forms/accessible/Accessibility.h"

#include <QWidget>

namespace forms::accessibility {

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
    if (text_.isEmpty())
        timer_.stop();
    else
        timer_.start();
}

void PausedAnnouncement::endWait() {
    if (!waiting())
        return;
    timer_.stop();
    say();
}

// A window closed during the wait says nothing; it says the text again as it opens.
void PausedAnnouncement::say() {
    if (control_ && control_->isVisible())
        announce(*control_, text_);
}

} // namespace forms::accessibility
