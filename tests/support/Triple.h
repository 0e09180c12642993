#pragma once
// A year/month/day triple that tests compare and print.

#include <cstdint>
#include <ostream>

struct Triple {
    uint16_t y, m, d;
    bool operator==(const Triple&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, Triple t) {
    return os << t.y << "/" << t.m << "/" << t.d;
}
