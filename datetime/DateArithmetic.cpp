#include "datetime/DateArithmetic.h"

#include "datetime/GregorianDate.h"

#include <cmath>
#include <limits>

namespace datetime {

TDateTime IncMonth(TDateTime date, int64_t months) {
    // The day and the time of day both come from the date rounded to the millisecond:
    // a time that rounds up to midnight belongs to the next day, with no time left.
    const TTimeStamp stamp = DateTimeToTimeStamp(date);
    const double timeOfDay = stamp.Time / double(kMillisecondsPerDay);
    uint16_t y16, m16, d16;
    DecodeDate(TDateTime(stamp.Date) - kDayNumberOfSerialZero, y16, m16, d16);
    int64_t year = y16 + months / 12;
    int64_t month = m16 + months % 12;
    if (month < 1) {
        month += 12;
        --year;
    } else if (month > 12) {
        month -= 12;
        ++year;
    }
    int64_t day = d16;
    if (day > DaysInMonth(year, month))
        day = DaysInMonth(year, month);
    const TDateTime result = EncodeDate(year, month, day);
    return result >= 0 ? result + timeOfDay : result - timeOfDay;
}

TDateTime IncYear(TDateTime date, int64_t years) {
    // Beyond this no year stays in range; clamping keeps 12 * years defined.
    constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / 12;
    if (years > kLimit || years < -kLimit)
        throw EConvertError();
    return IncMonth(date, 12 * years);
}

TDateTime IncDay(TDateTime date, int32_t days) {
    return date + days;
}

int32_t DaysBetween(TDateTime a, TDateTime b) {
    const double days = std::trunc(std::fabs(a - b));
    if (!(days < 2147483647.0)) // NaN lands here as well
        return std::numeric_limits<int32_t>::max();
    return int32_t(days);
}

} // namespace datetime
