// The Windows virtual-key codes of the toolkit's keys.

#include "forms/window/VirtualKey.h"

#include <Qt>

namespace forms {

uint16_t virtualKeyCode(int qtKey) {
    // Both numberings run without gaps from F1 to F24, so the offset carries over: F5 is 112 + 4 =
    // 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return uint16_t(kKeyF1 + (qtKey - Qt::Key_F1));
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return uint16_t(qtKey);
    switch (qtKey) {
    case Qt::Key_Backspace: return kKeyBack;
    case Qt::Key_Tab: return kKeyTab;
    // The main and keypad Enter share one code, so KeyRouter::route treats them alike.
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyReturn;
    case Qt::Key_Shift: return kKeyShift;
    case Qt::Key_Control: return kKeyControl;
    case Qt::Key_Alt: return kKeyMenu;
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_Space: return kKeySpace;
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    case Qt::Key_Delete: return kKeyDelete;
    // KeyRouter reads 0 as a key that preview cannot take, so such a key goes on even after the
    // handler has run.
    default: return 0;
    }
}

} // namespace forms
