#include "ComboBox.h"

namespace forms {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    // `activated` comes from the user alone (mouse, keys, wheel); `currentIndexChanged`
    // would fire for selections from code too.
    notifyOn(this, &QComboBox::activated, onChange);
}

} // namespace forms
