#pragma once

#include <QString>

namespace converter {

// Four lines joined by CR LF: the name, the credit, the address and an empty line.
inline const QString kAboutText = QStringLiteral(
    "Solvara\r\nBy the Solvara developers\r\nhttps://solvara.example\r\n");
inline const QString kAboutCaption = QStringLiteral("Information");

} // namespace converter
