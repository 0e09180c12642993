#include "datetime/TimeStamp.h"

#include <cmath>
#include <limits>

namespace datetime {

namespace {
// Keeps a wild double inside int64 before the conversion, which would be
// undefined behaviour for NaN or values past 2^63.
int64_t toMilliseconds(TDateTime dateTime) {
    const double ms = std::nearbyint(dateTime * double(kMillisecondsPerDay)); // ties to even
    if (std::isnan(ms))
        return 0;
    constexpr double kLimit = 9.0e18;
    if (ms >= kLimit)
        return int64_t(kLimit);
    if (ms <= -kLimit)
        return -int64_t(kLimit);
    return int64_t(ms);
}

int32_t saturate32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return int32_t(value);
}
} // namespace

TTimeStamp DateTimeToTimeStamp(TDateTime dateTime) {
    const int64_t ms = toMilliseconds(dateTime);
    // The day counts toward zero; the remainder is the time of that day.
    const int64_t magnitude = ms < 0 ? -ms : ms;
    const int64_t wholeDays = magnitude / kMillisecondsPerDay;
    const int64_t days = ms < 0 ? -wholeDays : wholeDays;
    return TTimeStamp{int32_t(magnitude % kMillisecondsPerDay),
                      saturate32(days + kDayNumberOfSerialZero)};
}

} // namespace datetime
