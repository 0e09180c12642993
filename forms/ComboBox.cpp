#include "ComboBox.h"

namespace forms {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    // `activated` comes from the user alone (mouse, keys, wheel); `currentIndexChanged`
    // would fire for selections from code too.
    connect(this, &QComboBox::activated, this, [this] {
        dispatch([this] {
            if (onChange)
                onChange(this);
        });
    });
}

} // namespace forms
