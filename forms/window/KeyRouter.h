#pragma once
// The journey of a key press through a window, before the focused control sees it: the
// window's own commands (shortcuts), then key preview by the window's key-down handler,
// then Enter and Escape. Needs no window, so it can be tested on its own.

#include <QKeySequence>
#include <QObject>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace forms {

// Key code and modifier keys as the window's key-down handler sees them.
using KeyEvent = std::function<void(QObject* sender, uint16_t& key, Qt::KeyboardModifiers shift)>;

class KeyRouter {
public:
    // Key preview: sees every key's virtual-key code and takes the key by zeroing the code.
    KeyEvent onKeyDown;
    // Enter with no modifier held: presses the focused push button, else the default one.
    std::function<void()> onEnter;

    // A command runs when its keys are pressed, before the key-down handler sees them.
    void addCommand(const QKeySequence& keys, std::function<void()> command);
    // A command that may decline the key: false lets it go on.
    void addCommandUnlessDeclined(const QKeySequence& keys, std::function<bool()> command);

    // Routes one key press whose sender is the window; true when the window used the key,
    // false when the focused control is to get it unchanged.
    bool route(int qtKey, Qt::KeyboardModifiers modifiers, QObject* window);
    // Routes one key press while a list of the window is dropped down: the window's own
    // commands and key preview, as above; Enter, Escape and every other key are the list's.
    bool routeDroppedDown(int qtKey, Qt::KeyboardModifiers modifiers, QObject* window);

private:
    // Commands, then key preview; true when the window used the key. `key` is the
    // virtual-key code as preview left it.
    bool windowHears(int qtKey, Qt::KeyboardModifiers held, QObject* window, uint16_t& key);
    bool runCommand(QKeyCombination pressed);

    std::vector<std::pair<QKeyCombination, std::function<bool()>>> commands_;
};

} // namespace forms
