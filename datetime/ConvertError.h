#pragma once
// The one failure that reaches the user: an invalid Gregorian date.

#include <stdexcept>

namespace datetime {

class EConvertError : public std::runtime_error {
public:
    EConvertError() : std::runtime_error("Invalid argument to date encode") {}
};

} // namespace datetime
