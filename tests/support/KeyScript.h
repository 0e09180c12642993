#pragma once
// Types a script of keys as a user would: each key goes, as a real key event through
// the application (and so through every event filter), to whichever control has the
// focus at that moment. Characters are typed as they stand, Persian digits included;
// named keys sit in braces:
//   {Home} {End} {Back} {Del} {Tab} {Backtab} {Enter} {Esc} {Up} {Down} {KP-} {KP+}
//   {F1} {S-F1} {C-F1} {A-F1} {C-A} (select all) {C-C} (copy) {C-V} (paste) {C-Z} (undo) {C-D}
//   {C-S-C} (copies a result whole) {C-T} (the stay-on-top toggle)
//   {A-Down} {F4} (either drops a list down)

#include <QApplication>
#include <QTest>

#include <map>
#include <stdexcept>
#include <utility>

namespace keyscript {

// Where the application sends a key: to the dropped-down part of a list while one is open,
// else to the focused control.
inline QWidget* target() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        throw std::logic_error("no control has the focus");
    return focus;
}

inline void pressNamedKey(const QString& name) {
    static const std::map<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
        {"Home", {Qt::Key_Home, Qt::NoModifier}},
        {"End", {Qt::Key_End, Qt::NoModifier}},
        {"Back", {Qt::Key_Backspace, Qt::NoModifier}},
        {"Del", {Qt::Key_Delete, Qt::NoModifier}},
        {"Tab", {Qt::Key_Tab, Qt::NoModifier}},
        {"Backtab", {Qt::Key_Backtab, Qt::ShiftModifier}},
        {"Enter", {Qt::Key_Return, Qt::NoModifier}},
        {"Esc", {Qt::Key_Escape, Qt::NoModifier}},
        {"Up", {Qt::Key_Up, Qt::NoModifier}},
        {"Down", {Qt::Key_Down, Qt::NoModifier}},
        {"A-Down", {Qt::Key_Down, Qt::AltModifier}},
        {"F4", {Qt::Key_F4, Qt::NoModifier}},
        {"KP-", {Qt::Key_Minus, Qt::KeypadModifier}},
        {"KP+", {Qt::Key_Plus, Qt::KeypadModifier}},
        {"F1", {Qt::Key_F1, Qt::NoModifier}},
        {"S-F1", {Qt::Key_F1, Qt::ShiftModifier}},
        {"C-F1", {Qt::Key_F1, Qt::ControlModifier}},
        {"A-F1", {Qt::Key_F1, Qt::AltModifier}},
        {"C-A", {Qt::Key_A, Qt::ControlModifier}},
        {"C-C", {Qt::Key_C, Qt::ControlModifier}},
        {"C-V", {Qt::Key_V, Qt::ControlModifier}},
        {"C-Z", {Qt::Key_Z, Qt::ControlModifier}},
        {"C-D", {Qt::Key_D, Qt::ControlModifier}},
        {"C-S-C", {Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier}},
        {"C-T", {Qt::Key_T, Qt::ControlModifier}},
    };
    const auto key = keys.find(name);
    if (key == keys.end())
        throw std::invalid_argument("unknown key {" + name.toStdString() + "}");
    QTest::keyClick(target(), key->second.first, key->second.second);
}

// One printable character, with the key code a keyboard layout gives it: ASCII keys
// as QTest maps them, any other character as its own code point, which is what Qt
// reports for the keys of a Persian or Arabic layout.
inline void typeCharacter(QChar c) {
    if (c.unicode() < 0x80)
        QTest::keyClick(target(), char(c.unicode()));
    else
        QTest::sendKeyEvent(QTest::Click, target(), Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}

// A character beyond the 16-bit range: one key, two UTF-16 units of text.
inline void typeCharacter(QChar high, QChar low) {
    QTest::sendKeyEvent(QTest::Click, target(), Qt::Key(QChar::surrogateToUcs4(high, low)),
                        QString(high) + low, Qt::NoModifier);
}

inline void type(const QString& script) {
    for (qsizetype i = 0; i < script.size(); ++i) {
        if (script[i].isHighSurrogate() && i + 1 < script.size()) {
            typeCharacter(script[i], script[i + 1]);
            ++i;
            continue;
        }
        if (script[i] != u'{') {
            typeCharacter(script[i]);
            continue;
        }
        const qsizetype close = script.indexOf(u'}', i);
        pressNamedKey(script.mid(i + 1, close - i - 1));
        i = close;
    }
}

inline void type(const char* utf8Script) {
    type(QString::fromUtf8(utf8Script));
}

} // namespace keyscript
