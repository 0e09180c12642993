/*
 * Reads 32-bit integers from text, writes integers as decimal text and fills a format string from
 * a list of arguments. StrToIntDef skips leading spaces, takes one optional sign and lets the
 * prefix choose hexadecimal or decimal; text it cannot read to the end gives the fallback, not an
 * exception. Format uses its arguments from left to right and writes integers through IntToStr.
 */
#include "datetime/TextFunctions.h"

#include <cstdint>

namespace datetime {

namespace {
int hexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Length of a hexadecimal prefix at the start of `text`: "$", "x", "X", "0x" or "0X".
size_t hexPrefixLength(std::string_view text) {
    if (!text.empty() && (text[0] == '$' || text[0] == 'x' || text[0] == 'X'))
        return 1;
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return 2;
    return 0;
}
} // namespace

int32_t StrToIntDef(std::string_view text, int32_t fallback) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const std::string_view number = text.substr(i);
    if (const size_t prefix = hexPrefixLength(number)) {
        const std::string_view digits = number.substr(prefix);
        if (digits.empty())
            return fallback;
        uint64_t value = 0; // at most 32 bits: leading zeros are free, the value is not
        for (char c : digits) {
            const int v = hexDigitValue(c);
            if (v < 0)
                return fallback;
            value = value * 16 + uint64_t(v);
            // Checked after each digit, so the next multiplication by 16 stays far inside 64 bits.
            if (value > 0xFFFFFFFFu)
                return fallback;
        }
        // A 32-bit pattern; a minus negates it modulo 2^32.
        const uint32_t pattern = negative ? uint32_t(0u - uint32_t(value)) : uint32_t(value);
        // "$FFFFFFFF" and "-$1" both give -1.
        return int32_t(pattern);
    }
    // Without this, a lone sign or blank text would read as 0.
    if (number.empty())
        return fallback;
    int64_t magnitude = 0;
    for (char c : number) {
        if (c < '0' || c > '9')
            return fallback;
        magnitude = magnitude * 10 + (c - '0');
        // Lets 2147483648 through for the sake of "-2147483648"; without the minus, the last check
        // refuses it.
        if (magnitude > int64_t(INT32_MAX) + 1)
            return fallback;
    }
    const int64_t value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX)
        return fallback;
    return int32_t(value);
}

std::string IntToStr(int64_t value) {
    return std::to_string(value);
}

std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
    std::string out;
    auto next = args.begin();
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // "%%" is no escape: "%%d" gives a percent sign and then the argument.
        const bool directive = c == '%' && i + 1 < format.size() &&
                               (format[i + 1] == 's' || format[i + 1] == 'd');
        if (!directive) {
            out += c;
            continue;
        }
        ++i;
        // A directive with no argument left is dropped from the output.
        if (next == args.end())
            continue;
        // The argument's own type decides, not the letter: %d given a text inserts that text.
        if (const auto* text = std::get_if<std::string_view>(&*next))
            out += *text;
        else
            out += IntToStr(std::get<int64_t>(*next));
        ++next;
    }
    return out;
}

} // namespace datetime
