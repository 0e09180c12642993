// An announcement made once changes pause.

#include "forms/accessible/PausedAnnouncement.h"

#include "forms/accessible/Announcement.h"
#include "forms/accessible/TestHooks.h"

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

bool waiting(const PausedAnnouncement& announcement) {
    return announcement.timer_.isActive();
}

void endWait(PausedAnnouncement& announcement) {
    if (!waiting(announcement))
        return;
    announcement.timer_.stop();
    announcement.say();
}

// A window closed during the wait says nothing; it says the text again as it opens.
void PausedAnnouncement::say() {
    if (control_ && control_->isVisible())
        announce(*control_, text_);
}

} // namespace forms::accessibility
