/*
 * Turns the bridge's output parameters into typed return values, with Miladi as the hub: a Shamsi
 * date becomes Ghamari through toMiladi, then toGhamari.
 */
#include "CalendarDate.h"

#include "calendar/CalendarBridge.h"

namespace converter {

namespace {
using BridgeToMiladi = bool (*)(uint16_t, uint16_t, uint16_t, uint16_t&, uint16_t&, uint16_t&);

// C comes from the date alone and every bridge function has the same signature, so the compiler
// cannot catch a mismatched pair; each caller must match them.
template <Calendar C> std::optional<MiladiDate> miladiBy(BridgeToMiladi convert, Date<C> date) {
    MiladiDate miladi;
    if (!convert(date.year, date.month, date.day, miladi.year, miladi.month, miladi.day))
        return std::nullopt;
    return miladi;
}
} // namespace

std::optional<MiladiDate> toMiladi(ShamsiDate date) {
    return miladiBy(calendar::ShamsiToMiladi, date);
}

std::optional<MiladiDate> toMiladi(GhamariDate date) {
    return miladiBy(calendar::GhamariToMiladi, date);
}

ShamsiDate toShamsi(MiladiDate date) {
    ShamsiDate shamsi;
    calendar::MiladiToShamsi(date.year, date.month, date.day, shamsi.year, shamsi.month, shamsi.day);
    return shamsi;
}

// With no adjustment, 622-05-01 gives 0, 0, 0 here but a real date in toShamsi, whose era starts
// earlier.
GhamariDate toGhamari(MiladiDate date) {
    GhamariDate ghamari;
    calendar::MiladiToGhamari(date.year, date.month, date.day, ghamari.year, ghamari.month,
                              ghamari.day);
    return ghamari;
}

datetime::TDateTime serialOf(MiladiDate date) {
    return datetime::EncodeDate(date.year, date.month, date.day);
}

MiladiDate miladiOf(datetime::TDateTime serial) {
    MiladiDate miladi;
    datetime::DecodeDate(serial, miladi.year, miladi.month, miladi.day);
    return miladi;
}

} // namespace converter
