#include "datetime/Today.h"

#include "datetime/GregorianDate.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <ctime>
#endif

namespace datetime {

namespace {
// 1899-12-30 (serial 0): where the clock gives no date a day can hold.
constexpr LocalDate kNoClockDate = {1899, 12, 30};

LocalDate systemToday() {
#ifdef _WIN32
    // The C runtime's local time follows a TZ variable in its own format and misreads
    // Unix zone names; the system's local time does not.
    SYSTEMTIME local;
    GetLocalTime(&local);
    return {local.wYear, local.wMonth, local.wDay};
#else
    const std::time_t now = std::time(nullptr);
    std::tm calendarTime{};
    // Without a usable local zone, universal time is the closest date there is.
    if (!localtime_r(&now, &calendarTime) && !gmtime_r(&now, &calendarTime))
        return kNoClockDate;
    const int year = calendarTime.tm_year + 1900;
    if (year < 1 || year > 65535)
        return kNoClockDate;
    return {uint16_t(year), uint16_t(calendarTime.tm_mon + 1), uint16_t(calendarTime.tm_mday)};
#endif
}

TodaySource todaySource = nullptr;
} // namespace

LocalDate TodaysDate() {
    return todaySource ? todaySource() : systemToday();
}

TDateTime Today() {
    const LocalDate today = TodaysDate();
    return SerialOfDay(today.year, today.month, today.day);
}

void SetTodaySource(TodaySource source) {
    todaySource = source;
}

} // namespace datetime
