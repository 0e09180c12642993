#pragma once
// The dialog's own Persian weekday names: 1 = Sunday .. 7 = Saturday. The texts are the
// main window's, but the dialog keeps its own copy on purpose: it shares nothing with the
// main window but the run-time library, so either window's names can change alone.

namespace daysbetween {

extern const char* const DialogWeekdayNames[8];

} // namespace daysbetween
