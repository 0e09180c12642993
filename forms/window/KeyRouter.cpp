// A key press's journey through a window: commands, key preview, Enter and Escape.

#include "forms/window/KeyRouter.h"

#include "forms/application/Event.h"
#include "forms/window/VirtualKey.h"

namespace forms {

void KeyRouter::addCommand(const QKeySequence& keys, std::function<void()> command) {
    addCommandUnlessDeclined(keys, [command = std::move(command)] {
        command();
        return true;
    });
}

void KeyRouter::addCommandUnlessDeclined(const QKeySequence& keys,
                                         std::function<bool()> command) {
    commands_.emplace_back(keys[0], std::move(command));
}

bool KeyRouter::route(int qtKey, Qt::KeyboardModifiers modifiers, QObject* window) {
    // The keypad is where a key sits, not a modifier the user holds.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    uint16_t key = 0;
    if (windowHears(qtKey, held, window, key))
        return true;
    // 3. Enter with no modifier held.
    if (key == kKeyReturn && held == Qt::NoModifier) {
        if (onEnter)
            dispatch(onEnter);
        return true;
    }
    // 4. Escape: the window has no cancel button, so it presses and closes nothing.
    // 5. Every other key: the focused control.
    return key == kKeyEscape;
}

bool KeyRouter::routeDroppedDown(int qtKey, Qt::KeyboardModifiers modifiers, QObject* window) {
    uint16_t key = 0;
    return windowHears(qtKey, modifiers & ~Qt::KeypadModifier, window, key);
}

bool KeyRouter::windowHears(int qtKey, Qt::KeyboardModifiers held, QObject* window,
                            uint16_t& key) {
    // 1. The window's own commands (Ctrl+C of a label's selection, the shortcuts).
    if (runCommand(QKeyCombination(held, Qt::Key(qtKey))))
        return true;
    // 2. Key preview. A key that has no virtual-key code (minus, plus, Home, a Persian
    //    digit...) cannot be taken and always goes on.
    const uint16_t pressedKey = virtualKeyCode(qtKey);
    key = pressedKey;
    if (onKeyDown) {
        dispatch([&] { onKeyDown(window, key, held); });
        if (pressedKey != 0 && key == 0)
            return true;
    }
    return false;
}

bool KeyRouter::runCommand(QKeyCombination pressed) {
    for (const auto& entry : commands_) {
        if (entry.first != pressed)
            continue;
        bool used = false;
        const std::function<bool()>& command = entry.second;
        dispatch([&] { used = command(); });
        if (used)
            return true;
    }
    return false;
}

} // namespace forms
