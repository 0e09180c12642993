#pragma once
// Reads fixed-width values from the front of a fuzzer's input, zeros once it runs out,
// so a seed file is just the values packed one after another (little-endian); and the
// checks the targets share.

#include "datetime/DateTime.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fuzz {

class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    template <typename T> T take() {
        T value{};
        const size_t n = size_ - offset_ < sizeof(T) ? size_ - offset_ : sizeof(T);
        std::memcpy(&value, data_ + offset_, n);
        offset_ += n;
        return value;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t offset_ = 0;
};

// A broken property: says which, then aborts so the fuzzer keeps the input.
[[noreturn]] inline void fail(const char* property) {
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

inline void check(bool holds, const char* property) {
    if (!holds)
        fail(property);
}

// True when `f` fails with the date-encode error; any other exception escapes, and the
// fuzzer reports it.
template <typename F> bool throwsDateEncodeError(F f) {
    try {
        f();
    } catch (const datetime::EConvertError&) {
        return true;
    }
    return false;
}

} // namespace fuzz
