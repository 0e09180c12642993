// The text helpers: StrToIntDef against a second, independent reading of its rule;
// IntToStr read back; Format copying everything but its directives.

#include "FuzzInput.h"

#include "datetime/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace {

// The rule, read afresh: blanks, an optional sign, then "$", x, X, 0x or 0X and up to
// 32 bits of hexadecimal digits (a pattern, negated after a minus), or decimal digits in
// the signed 32-bit range; the number runs to the end of the text.
std::optional<int32_t> readInteger(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    bool minus = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        minus = s.front() == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    if (s.starts_with("0x") || s.starts_with("0X")) {
        base = 16;
        s.remove_prefix(2);
    } else if (!s.empty() && (s.front() == '$' || s.front() == 'x' || s.front() == 'X')) {
        base = 16;
        s.remove_prefix(1);
    }
    if (s.empty())
        return std::nullopt;
    // Leading zeros carry no value, so what is left must fit 8 hex digits or 10 decimal.
    const size_t firstNonZero = s.find_first_not_of('0');
    const std::string_view significant = firstNonZero == std::string_view::npos ? "" : s.substr(firstNonZero);
    for (char c : s) {
        const bool decimal = c >= '0' && c <= '9';
        const bool hex = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!decimal && !(base == 16 && hex))
            return std::nullopt;
    }
    if (significant.size() > (base == 16 ? 8u : 10u))
        return std::nullopt;
    const unsigned long long value = significant.empty() ? 0 : std::stoull(std::string(significant), nullptr, base);
    if (base == 16) {
        const uint32_t pattern = minus ? uint32_t(0) - uint32_t(value) : uint32_t(value);
        return int32_t(pattern);
    }
    const long long signedValue = minus ? -static_cast<long long>(value) : static_cast<long long>(value);
    if (signedValue < INT32_MIN || signedValue > INT32_MAX)
        return std::nullopt;
    return int32_t(signedValue);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int32_t fallback : {0, -7, INT32_MIN}) {
        const std::optional<int32_t> expected = readInteger(text);
        fuzz::check(datetime::StrToIntDef(text, fallback) == expected.value_or(fallback),
                    "StrToIntDef agrees with the independent reading");
    }

    fuzz::Input input(data, size);
    const int64_t n = input.take<int64_t>();
    const std::string decimal = datetime::IntToStr(n);
    if (n >= INT32_MIN && n <= INT32_MAX)
        fuzz::check(datetime::StrToIntDef(decimal, 1) == n, "IntToStr reads back");
    else
        fuzz::check(datetime::StrToIntDef(decimal, 1) == 1, "a decimal out of range reads as the default");

    const std::string formatted = datetime::Format(text, {"s", int64_t(n)});
    if (text.find('%') == std::string_view::npos)
        fuzz::check(formatted == text, "Format copies a text without directives");
    return 0;
}
