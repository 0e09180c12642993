#pragma once
// Shows the toolkit's values readably in test failure messages. Every test file that
// compares such values includes this one header: a printer that only some files of a test
// program saw would leave the others printing raw bytes.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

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

// A text written as a C string and compared with a QString is printed as the text it is,
// as the test framework prints one compared with a std::string; left to itself it prints
// the address ("Which is: 0x556b..."). The framework offers no other hook for this than
// the formatter it specialises for std::string.
namespace testing::internal {

template <> class FormatForComparison<const char*, QString> {
public:
    static std::string Format(const char* value) {
        return value ? '"' + std::string(value) + '"' : std::string("NULL");
    }
};

template <> class FormatForComparison<char*, QString> {
public:
    static std::string Format(const char* value) {
        return FormatForComparison<const char*, QString>::Format(value);
    }
};

} // namespace testing::internal
