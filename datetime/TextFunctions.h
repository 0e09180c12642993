#pragma once
// Text to number, number to text, and the format with %s and %d.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace datetime {

int32_t StrToIntDef(std::string_view text, int32_t fallback);
std::string IntToStr(int64_t value);

// %s takes a text, %d an integer; every other character is copied as it is.
using FormatArg = std::variant<std::string_view, int64_t>;
std::string Format(std::string_view format, std::initializer_list<FormatArg> args);

} // namespace datetime
