#pragma once
// The date and time value the program computes with, and its split into a day number and
// the milliseconds of the day.

#include <cstdint>

namespace datetime {

// Whole part: days since 1899-12-30 (serial 0); fraction: time of day.
// A negative value counts its day toward zero, so -1.25 is 1899-12-29 06:00.
using TDateTime = double;

// Milliseconds in a day: a time stamp's time of day runs below it.
constexpr int32_t kMillisecondsPerDay = 86400000;

struct TTimeStamp {
    int32_t Time; // milliseconds since midnight
    int32_t Date; // day number: 0001-01-01 is day 1
};

// Day number of serial 0 (1899-12-30).
constexpr int32_t kDayNumberOfSerialZero = 693594;
// 65535-12-31, the last day whose year fits 16 bits.
constexpr int32_t kLastDecodableSerial = 23242572;

// Rounds to the nearest millisecond (ties to even).
TTimeStamp DateTimeToTimeStamp(TDateTime dateTime);

// The day number alone. Whole days, which is every date the program computes,
// need no rounding; that path stays inline for the calendars' hot loops.
inline int32_t DayNumberOf(TDateTime dateTime) {
    if (dateTime >= -2.0e9 && dateTime <= 2.0e9) {
        const int32_t days = int32_t(dateTime);
        if (double(days) == dateTime)
            return days + kDayNumberOfSerialZero;
    }
    return DateTimeToTimeStamp(dateTime).Date;
}

} // namespace datetime
