// The Gregorian functions on any double and any count: NaN, infinities, huge values and
// negative fractions. Only the functions that may fail with the date-encode error do so.

#include "FuzzInput.h"

#include "datetime/DateTime.h"

#include <cmath>

using namespace datetime;

namespace {

void checkDate(TDateTime date) {
    uint16_t y, m, d;
    DecodeDate(date, y, m, d);
    const int32_t dayNumber = DateTimeToTimeStamp(date).Date;
    // Year 0 is how DecodeDate reports a serial without a calendar date; the weekday and encoding
    // checks below do not apply to it.
    if (y == 0) {
        fuzz::check(m == 0 && d == 0, "DecodeDate writes zeros together");
        return;
    }
    fuzz::check(dayNumber > 0, "a decoded date has a positive day number");
    const int weekday = DayOfWeek(date);
    fuzz::check(weekday >= 1 && weekday <= 7, "weekday 1..7 for a decoded date");
    // The -1 is a marker: if encoding fails, it must still be there afterwards.
    TDateTime encoded = -1;
    if (TryEncodeDate(y, m, d, encoded)) {
        // Day numbers are compared rather than serials, because y, m and d no longer hold the time
        // of day that `date` may carry.
        fuzz::check(DateTimeToTimeStamp(encoded).Date == dayNumber, "decode of encode");
        fuzz::check(encoded == EncodeDate(y, m, d), "TryEncodeDate and EncodeDate agree");
    } else {
        fuzz::check(encoded == -1, "TryEncodeDate writes nothing on failure");
        fuzz::check(y > 9999, "only years past 9999 fail to encode");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const TDateTime date = input.take<double>();
    const int64_t count = input.take<int64_t>();
    const uint16_t y = input.take<uint16_t>(), m = input.take<uint16_t>(), d = input.take<uint16_t>();

    const TTimeStamp stamp = DateTimeToTimeStamp(date);
    fuzz::check(stamp.Time >= 0 && stamp.Time < 86400000, "time of day within a day");
    checkDate(date);
    // The cast keeps the low 32 bits of the count, so negative steps come up too: 4294967295
    // becomes -1.
    checkDate(IncDay(date, int32_t(count)));
    fuzz::check(DaysBetween(date, IncDay(date, int32_t(count))) >= 0, "DaysBetween is never negative");
    fuzz::check(DaysBetween(date, 0.5) == DaysBetween(0.5, date), "DaysBetween ignores the order");

    // IncMonth keeps the day of the rounded date when it moves by nothing, and the time.
    TDateTime moved = 0;
    if (!fuzz::throwsDateEncodeError([&] { moved = IncMonth(date, count); })) {
        checkDate(moved);
        // A NaN date is let off here, but its moved value still goes through checkDate above.
        fuzz::check(DateTimeToTimeStamp(moved).Time == stamp.Time || std::isnan(date),
                    "IncMonth carries the time of day");
        if (count == 0)
            fuzz::check(DateTimeToTimeStamp(moved).Date == stamp.Date, "IncMonth by 0 keeps the day");
    }
    // The result is not checked; the call is made so that an exception other than the date-encode
    // error escapes and ends the run.
    fuzz::throwsDateEncodeError([&] { IncYear(date, count); });

    // Consecutive valid dates get consecutive serials.
    TDateTime first, next;
    if (TryEncodeDate(y, m, d, first)) {
        uint16_t ny = y, nm = m, nd = uint16_t(d + 1);
        // The day after is found by trial, with no table of month lengths: 31 January tries 32
        // January, fails and becomes 1 February; 31 December goes on to month 13, which turns into
        // January of the next year.
        if (!TryEncodeDate(ny, nm, nd, next)) {
            nd = 1;
            if (++nm > 12) {
                nm = 1;
                ++ny;
            }
        }
        // This can still fail after the last date that encodes, and then there is no next serial
        // to compare.
        if (TryEncodeDate(ny, nm, nd, next))
            fuzz::check(next == first + 1, "consecutive dates, consecutive serials");
        checkDate(first);
    }
    return 0;
}
