#pragma once
// A drop-down list of fixed items. Only a pick by the user notifies; selecting
// from code never does.

#include "Event.h"

#include <QComboBox>

namespace forms {

class ComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit ComboBox(QWidget* parent = nullptr);

    NotifyEvent onChange;
};

} // namespace forms
