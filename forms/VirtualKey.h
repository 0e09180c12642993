#pragma once

#include <cstdint>

namespace forms {

// The platform-neutral virtual-key code of a toolkit key (F1 = 112, Enter = 13,
// letters and digits as their upper-case ASCII code); 0 where there is none.
uint16_t virtualKeyCode(int qtKey);

} // namespace forms
