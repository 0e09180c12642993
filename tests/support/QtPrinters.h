#pragma once
// Shows the toolkit's values readably in test failure messages. Every test file that
// compares such values includes this one header: a printer that only some files of a test
// program saw would leave the others printing raw bytes.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <ostream>

// Beside the types, where the test framework looks for them.
QT_BEGIN_NAMESPACE

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << "(" << p.x() << ", " << p.y() << ")";
}

inline void PrintTo(const QSize& s, std::ostream* os) {
    *os << s.width() << " x " << s.height();
}

inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.width() << " x " << r.height() << " at (" << r.x() << ", " << r.y() << ")";
}

QT_END_NAMESPACE
