/*
 * Maps a weekday number to its Persian name through a fixed table.
 */
#include "WeekdayNames.h"

namespace converter {

namespace {
// Index 0 is padding, so weekday 1 picks يک شنبه without subtracting.
const char* const WeekdayNames[8] = {
    "",
    "يک شنبه",
    "دو شنبه",
    "سه شنبه",
    "چهار شنبه",
    "پنج شنبه",
    "جمعه",
    "شنبه",
};
} // namespace

const char* weekdayName(int weekday) {
    return weekday >= 1 && weekday <= 7 ? WeekdayNames[weekday] : "";
}

} // namespace converter
