#include "DateTime.h"

#include <ctime>

namespace datetime {

namespace {
TDateTime systemToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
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
