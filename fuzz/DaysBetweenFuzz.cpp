// The days-between window's own conversions on any triple: the table conversion equals the
// calendar core for every date of the table's years, the day-count conversion lands one or two
// days before it, and neither fails on anything else.

#include "FuzzInput.h"

#include "calendar/CalendarBridge.h"
#include "calendar/GhamariCalendar.h"
#include "daysbetween/DayCountHijri.h"
#include "daysbetween/TableShamsi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const uint16_t y = input.take<uint16_t>(), m = input.take<uint16_t>(), d = input.take<uint16_t>();
    calendar::GhamariAdjustment = 0;
    calendar::GhamariLeapScheme = 0;

    uint16_t ty = y, tm = m, td = d;
    daysbetween::ShamsiToMiladiByTable(ty, tm, td);
    uint16_t cy, cm, cd;
    if (daysbetween::tableHoldsYear(y) && calendar::ShamsiToMiladi(y, m, d, cy, cm, cd))
        fuzz::check(ty == cy && tm == cm && td == cd, "the table equals the core in its years");

    uint16_t dy = y, dm = m, dd = d;
    daysbetween::GhamariToMiladiByDayCount(dy, dm, dd);
    datetime::TDateTime dayCountDate, coreDate;
    if (calendar::GhamariToMiladi(y, m, d, cy, cm, cd) && datetime::TryEncodeDate(cy, cm, cd, coreDate) &&
        datetime::TryEncodeDate(dy, dm, dd, dayCountDate)) {
        const double earlier = coreDate - dayCountDate;
        fuzz::check(earlier == 1 || earlier == 2, "the day count lands one or two days earlier");
    }
    return 0;
}
