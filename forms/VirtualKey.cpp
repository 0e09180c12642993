/*
 * Maps toolkit keys by arithmetic where their codes run in sequence, else case by case.
 */
#include "VirtualKey.h"

#include <Qt>

namespace forms {

uint16_t virtualKeyCode(int qtKey) {
    // F5 lies 4 past F1, so it gives 112 + 4 = 116; F24 gives 135.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return uint16_t(112 + (qtKey - Qt::Key_F1));
    // Qt numbers these keys by their ASCII codes, so A passes through as 65.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return uint16_t(qtKey);
    switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    // Qt tells the main Return from the keypad's Enter; both share one code here.
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

} // namespace forms
