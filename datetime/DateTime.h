#pragma once
// The run-time library that the calendars and windows share, behind one header: the date
// functions, the time stamp and the text functions (StrToIntDef, IntToStr, Format).
// Pure C++: no toolkit, so the calendar logic builds and runs without one.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <initializer_list>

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

// The one failure that reaches the user: an invalid Gregorian date.
class EConvertError : public std::runtime_error {
public:
    EConvertError() : std::runtime_error("Invalid argument to date encode") {}
};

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

bool IsLeapYear(int64_t year);
// Days of a month 1..12 of a year.
int DaysInMonth(int64_t year, int64_t month);
// Throws EConvertError unless 1 <= year <= 9999 and month/day form a real date.
TDateTime EncodeDate(int64_t year, int64_t month, int64_t day);
bool TryEncodeDate(int64_t year, int64_t month, int64_t day, TDateTime& date);
// 0,0,0 for a day before 0001-01-01 or after 65535-12-31.
void DecodeDate(TDateTime date, uint16_t& year, uint16_t& month, uint16_t& day);
// 1 = Sunday .. 7 = Saturday; -5..1 for day numbers of 0 or less.
int DayOfWeek(TDateTime date);

// Month and year counts are applied at full width: a year leaving 1..9999
// fails with EConvertError, it never wraps.
TDateTime IncMonth(TDateTime date, int64_t months);
TDateTime IncYear(TDateTime date, int64_t years);
TDateTime IncDay(TDateTime date, int32_t days);
// |a - b| in whole days, truncated; saturates at the int32 limits.
int32_t DaysBetween(TDateTime a, TDateTime b);

// Today's local date as a whole day. Reads the clock through TodaySource.
TDateTime Today();
using TodaySource = TDateTime (*)();
// Tests fix the date here; nullptr restores the system clock.
void SetTodaySource(TodaySource source);

int32_t StrToIntDef(std::string_view text, int32_t fallback);
std::string IntToStr(int64_t value);

// %s takes a text, %d an integer; every other character is copied as it is.
using FormatArg = std::variant<std::string_view, int64_t>;
std::string Format(std::string_view format, std::initializer_list<FormatArg> args);

} // namespace datetime
