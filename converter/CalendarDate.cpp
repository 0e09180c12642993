#include "CalendarDate.h"

#include "calendar/CalendarBridge.h"

namespace converter {

std::optional<MiladiDate> toMiladi(ShamsiDate date) {
    MiladiDate miladi;
    if (!calendar::ShamsiToMiladi(date.year, date.month, date.day, miladi.year, miladi.month,
                                  miladi.day))
        return std::nullopt;
    return miladi;
}

std::optional<MiladiDate> toMiladi(GhamariDate date) {
    MiladiDate miladi;
    if (!calendar::GhamariToMiladi(date.year, date.month, date.day, miladi.year, miladi.month,
                                   miladi.day))
        return std::nullopt;
    return miladi;
}

ShamsiDate toShamsi(MiladiDate date) {
    ShamsiDate shamsi;
    calendar::MiladiToShamsi(date.year, date.month, date.day, shamsi.year, shamsi.month, shamsi.day);
    return shamsi;
}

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

GhamariDate ghamariOf(datetime::TDateTime serial) {
    GhamariDate ghamari;
    calendar::DateToGhamari(serial, ghamari.year, ghamari.month, ghamari.day);
    return ghamari;
}

} // namespace converter
