// The Shamsi and Ghamari calendars and the bridge under any 16-bit triple and any values
// of the two Ghamari settings.

#include "FuzzInput.h"

#include "calendar/CalendarBridge.h"
#include "calendar/GhamariCalendar.h"
#include "calendar/ShamsiCalendar.h"

using namespace calendar;

namespace {

using Encode = bool (*)(uint16_t, uint16_t, uint16_t, TDateTime&);
using Decode = void (*)(TDateTime, uint16_t&, uint16_t&, uint16_t&, uint16_t&);

// Encode, decode and the next day of one calendar.
void checkCalendar(Encode encode, Decode decode, uint16_t y, uint16_t m, uint16_t d,
                   const char* name) {
    TDateTime date = -123456.5;
    if (!encode(y, m, d, date)) {
        fuzz::check(date == -123456.5, "an encode writes nothing on failure");
        return;
    }
    fuzz::check(y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1, "only valid dates encode");
    uint16_t dy, dm, dd, weekday;
    decode(date, dy, dm, dd, weekday);
    if (dy != y || dm != m || dd != d)
        fuzz::fail(name);
    fuzz::check(weekday == datetime::DayOfWeek(date), "the decoded weekday");
    // The next serial is the next day: day + 1, or the first of the next month or year.
    decode(date + 1, dy, dm, dd, weekday);
    const bool nextDay = dy == y && dm == m && dd == d + 1;
    const bool nextMonth = dy == y && dm == m + 1 && dd == 1;
    const bool nextYear = dy == y + 1 && dm == 1 && dd == 1 && m == 12;
    fuzz::check(nextDay || nextMonth || nextYear, "consecutive serials, consecutive dates");
}


using ToMiladi = bool (*)(uint16_t, uint16_t, uint16_t, uint16_t&, uint16_t&, uint16_t&);
using FromMiladi = void (*)(uint16_t, uint16_t, uint16_t, uint16_t&, uint16_t&, uint16_t&);

void checkBridge(ToMiladi toMiladi, FromMiladi fromMiladi, uint16_t y, uint16_t m, uint16_t d,
                 const char* roundTrip) {
    uint16_t gy = 7, gm = 7, gd = 7;
    if (!toMiladi(y, m, d, gy, gm, gd)) {
        fuzz::check(gy == 7 && gm == 7 && gd == 7, "a rejected date writes nothing");
        return;
    }
    uint16_t by, bm, bd;
    if (!fuzz::throwsDateEncodeError([&] { fromMiladi(gy, gm, gd, by, bm, bd); }))
        fuzz::check(by == y && bm == m && bd == d, roundTrip);
    else
        fuzz::check(gy > 9999, "the way back fails only past 9999");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const uint16_t y = input.take<uint16_t>(), m = input.take<uint16_t>(), d = input.take<uint16_t>();
    GhamariAdjustment = input.take<int8_t>();
    GhamariLeapScheme = input.take<uint8_t>();
    const double serial = input.take<double>();

    checkCalendar(EncodeShamsiDate, DecodeShamsiDate, y, m, d, "Shamsi decode of encode");
    checkCalendar(EncodeGhamariDate, DecodeGhamariDate, y, m, d, "Ghamari decode of encode");

    // Any serial decodes, to a date or to zeros.
    uint16_t sy, sm, sd, sw;
    DecodeShamsiDate(serial, sy, sm, sd, sw);
    fuzz::check((sy == 0) == (sm == 0) && (sy == 0) == (sd == 0), "Shamsi zeros together");
    DecodeGhamariDate(serial, sy, sm, sd, sw);
    fuzz::check((sy == 0) == (sm == 0) && (sy == 0) == (sd == 0), "Ghamari zeros together");

    // The bridge: Hijri to Miladi and back; rejected dates write nothing; the Miladi side
    // fails only with the date-encode error, and only for an invalid Gregorian date.
    checkBridge(ShamsiToMiladi, MiladiToShamsi, y, m, d, "Shamsi through Miladi and back");
    checkBridge(GhamariToMiladi, MiladiToGhamari, y, m, d, "Ghamari through Miladi and back");
    TDateTime gregorian;
    const bool valid = datetime::TryEncodeDate(y, m, d, gregorian);
    uint16_t hy, hm, hd;
    fuzz::check(fuzz::throwsDateEncodeError([&] { MiladiToShamsi(y, m, d, hy, hm, hd); }) != valid,
                "MiladiToShamsi fails exactly for invalid Gregorian dates");
    fuzz::check(fuzz::throwsDateEncodeError([&] { MiladiToGhamari(y, m, d, hy, hm, hd); }) != valid,
                "MiladiToGhamari fails exactly for invalid Gregorian dates");
    DateToGhamari(serial, hy, hm, hd);
    return 0;
}
