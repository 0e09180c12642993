#include "datetime/Today.h"

#include "datetime/GregorianDate.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <ctime>
#endif

namespace datetime {

namespace {
TDateTime systemToday() {
#ifdef _WIN32
    // The C runtime's local time follows a TZ variable in its own format and misreads
    // Unix zone names; the system's local time does not.
    SYSTEMTIME local;
    GetLocalTime(&local);
    return EncodeDate(local.wYear, local.wMonth, local.wDay);
#else
    const std::time_t now = std::time(nullptr);
    std::tm calendarTime{};
    // Without a usable local zone, universal time is the closest date there is.
    if (!localtime_r(&now, &calendarTime) && !gmtime_r(&now, &calendarTime))
        return 0;
    return EncodeDate(calendarTime.tm_year + 1900, calendarTime.tm_mon + 1, calendarTime.tm_mday);
#endif
}

TodaySource todaySource = nullptr;
} // namespace

TDateTime Today() {
    return todaySource ? todaySource() : systemToday();
}

void SetTodaySource(TodaySource source) {
    todaySource = source;
}

} // namespace datetime
