#pragma once
// A drop-down list of fixed items. Only a pick by the user notifies; selecting
// from code never does. Typing an item's first characters selects it, closed or dropped
// down, with Persian and Arabic-Indic digits standing for the ASCII ones.

#include "forms/application/Event.h"

#include <QComboBox>

#include <functional>

namespace forms {

class ComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit ComboBox(QWidget* parent = nullptr);

    NotifyEvent onChange;
    // Runs each time the list drops down, with the list's item view, which has the
    // keyboard until the list closes.
    std::function<void(QWidget* list)> onDropDown;

    void showPopup() override;

signals:
    // The list dropped down (its item view shown), and closed up again, by any way.
    void droppedDown();
    void closedUp();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pickHighlightedItem();
};

} // namespace forms
