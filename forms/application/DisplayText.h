#pragma once
// The text a control shows for the text the program wrote.

#include <QString>

namespace forms {

// Texts keep the CR LF line breaks the program wrote; the toolkit draws LF alone.
inline QString displayText(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace forms
