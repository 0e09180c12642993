/*
 * Defines the Persian texts; the header must come first, because its extern declarations give
 * these const pointers the external linkage that other files link against.
 */
#include "StringResources.h"

namespace resources {

const char* const SYearsUnit = "سال ها";
const char* const SMonthsUnit = "ماه ها";
const char* const SDaysUnit = "روزها";
const char* const SOffsetHintFormat = "تعداد %sيى که پس از تبديل، \r\nبه نتيجه افزوده يا از آن کم مى شود";
const char* const SMiladiOnlyNote = "* فقط در تبديل ميلادى قابل استفاده است";

const char* const SStayOnTopUnavailable =
    "در نشست Wayland نگه‌داشتن پنجره بالای پنجره‌های دیگر ممکن نیست.";

const char* const SDayCountUnit = "روز";

} // namespace resources
