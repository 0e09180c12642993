// The room's answers to the controls' plain signals, connected as each control is polished.

#include "forms/accessible/ControlReactions.h"

#include "forms/accessible/Announcement.h"
#include "forms/accessible/OrcaMeasures.h"
#include "forms/application/DisplayText.h"
#include "forms/controls/ComboBox.h"
#include "forms/controls/Label.h"
#include "forms/controls/ToggleButton.h"

#include <QApplication>
#include <QEvent>

namespace forms::accessibility {

namespace {

void reactTo(ComboBox& list) {
    // The list is also the context object of its connections, so they end with it and the captured
    // reference is not used after its destruction.
    QObject::connect(&list, &ComboBox::droppedDown, &list, [&list] { listDroppedDown(list); });
    QObject::connect(&list, &ComboBox::closedUp, &list, [&list] { listClosed(list); });
    // `before` starts as the text at polish and moves on with each index change: from "A" to "B"
    // to "C", the calls receive "A", then "B".
    QObject::connect(&list, &QComboBox::currentIndexChanged, &list,
                     [&list, before = list.currentText()]() mutable {
                         closedListChanged(list, before);
                         before = list.currentText();
                     });
}

void reactTo(ToggleButton& toggle) {
    QObject::connect(&toggle, &QToolButton::clicked, &toggle, [&toggle] {
        // State and text are read at each click, and an empty text says nothing, because
        // announce() returns early on it.
        announce(toggle, toggle.down() ? toggle.announcedWhenDown() : toggle.announcedWhenUp());
    });
}

void reactTo(Label& label) {
    QObject::connect(&label, &Label::captionCopied, &label,
                     [&label] { announce(label, displayText(label.caption())); });
}

// Every widget is polished once, before it is first shown.
class ControlWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Polish)
            return false;
        if (auto* list = qobject_cast<ComboBox*>(watched))
            reactTo(*list);
        else if (auto* toggle = qobject_cast<ToggleButton*>(watched))
            reactTo(*toggle);
        else if (auto* label = qobject_cast<Label*>(watched))
            reactTo(*label);
        // Returning true would keep the polish event from the widget itself.
        return false;
    }
};

} // namespace

// A second call would add a second filter, connect each control twice and so announce each click
// twice.
void reactToControls() {
    qApp->installEventFilter(new ControlWatch(qApp)); // lives as long as the application
}

} // namespace forms::accessibility
