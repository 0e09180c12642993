#pragma once
// An announcement made once changes pause: every change restarts the wait and gives the
// text to say (or none), and only the last change's text is said, once. The text stays, so
// that it can be said again (as its window opens).

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QWidget;

namespace forms::accessibility {

class PausedAnnouncement : public QObject {
    Q_OBJECT

public:
    // A pause of about a second: long enough between two keys of a number, short enough to
    // follow the last at once.
    static constexpr int kPause = 1000;

    explicit PausedAnnouncement(QWidget& control);

    // A change: the wait starts again, and `text` is what its end says (empty: nothing).
    void changed(const QString& text);
    // Says the last change's text again once a pause has passed.
    void repeat();

private:
    friend bool waiting(const PausedAnnouncement& announcement); // TestHooks.h
    friend void endWait(PausedAnnouncement& announcement);

    void say();

    QPointer<QWidget> control_;
    QTimer timer_;
    QString text_;
};

} // namespace forms::accessibility
