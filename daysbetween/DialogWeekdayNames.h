#pragma once
// The dialog's own Persian weekday names: 1 = Sunday .. 7 = Saturday.

namespace daysbetween {

extern const char* const DialogWeekdayNames[8];

} // namespace daysbetween
