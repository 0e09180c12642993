/*
 * Supplies weekday captions by direct index; slot 0 is a filler before Sunday.
 */
#include "DialogWeekdayNames.h"

namespace daysbetween {

const char* const DialogWeekdayNames[8] = {
    "",
    "يک شنبه",
    "دو شنبه",
    "سه شنبه",
    "چهار شنبه",
    "پنج شنبه",
    "جمعه",
    "شنبه",
};

} // namespace daysbetween
