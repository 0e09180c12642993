#pragma once
// The digits a Persian or Arabic keyboard types. A Persian layout types the Extended
// Arabic-Indic digits (U+06F0-U+06F9), some Arabic layouts the Arabic-Indic ones
// (U+0660-U+0669); the controls take each as the ASCII digit it stands for.

#include <QString>

namespace forms {

// The ASCII digit that `c` stands for, or 0 when `c` is neither kind of digit. They are
// the only decimal digits of the Arabic script.
inline char16_t asciiDigitOf(char32_t c) {
    if (QChar::script(c) != QChar::Script_Arabic || !QChar::isDigit(c))
        return 0;
    return char16_t(u'0' + QChar::digitValue(c));
}

// `text` with both kinds of digit as ASCII digits; each stays one character long.
inline QString withAsciiDigits(QString text) {
    for (QChar& c : text)
        if (const char16_t digit = asciiDigitOf(c.unicode()))
            c = QChar(digit);
    return text;
}

} // namespace forms
