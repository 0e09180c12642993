#pragma once
// Windows virtual-key codes, the key codes that the window's key-down handler reads.

#include <cstdint>

namespace forms {

constexpr uint16_t kKeyBack = 8;
constexpr uint16_t kKeyTab = 9;
constexpr uint16_t kKeyReturn = 13;
constexpr uint16_t kKeyShift = 16;
constexpr uint16_t kKeyControl = 17;
constexpr uint16_t kKeyMenu = 18; // Alt
constexpr uint16_t kKeyEscape = 27;
constexpr uint16_t kKeySpace = 32;
constexpr uint16_t kKeyLeft = 37;
constexpr uint16_t kKeyUp = 38;
constexpr uint16_t kKeyRight = 39;
constexpr uint16_t kKeyDown = 40;
constexpr uint16_t kKeyDelete = 46;
constexpr uint16_t kKeyF1 = 112; // F2..F24 follow

// The virtual-key code of a toolkit key: the ones above, letters and digits as their
// upper-case ASCII code; 0 where there is none (minus, plus, Home, a Persian digit...).
uint16_t virtualKeyCode(int qtKey);

} // namespace forms
