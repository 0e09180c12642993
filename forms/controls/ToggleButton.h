#pragma once
// A toggle that flips its down state on each completed click, then notifies.
// A press released outside the button changes nothing. It takes no focus.

#include "forms/application/Event.h"

#include <QToolButton>

namespace forms {

class ToggleButton : public QToolButton {
    Q_OBJECT
    // What a screen reader says after a click leaves the toggle down, or up.
    Q_PROPERTY(QString announcedWhenDown READ announcedWhenDown WRITE setAnnouncedWhenDown)
    Q_PROPERTY(QString announcedWhenUp READ announcedWhenUp WRITE setAnnouncedWhenUp)

public:
    explicit ToggleButton(QWidget* parent = nullptr);

    NotifyEvent onClick;

    bool down() const { return isChecked(); }

    const QString& announcedWhenDown() const { return announcedWhenDown_; }
    void setAnnouncedWhenDown(const QString& text) { announcedWhenDown_ = text; }
    const QString& announcedWhenUp() const { return announcedWhenUp_; }
    void setAnnouncedWhenUp(const QString& text) { announcedWhenUp_ = text; }

private:
    QString announcedWhenDown_;
    QString announcedWhenUp_;
};

} // namespace forms
