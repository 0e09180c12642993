/*
 * Checks the table-driven Shamsi to Gregorian conversion at its edges: new years, leap years, the
 * turn of the Gregorian year and input it must refuse. The tests go through convert(), which
 * returns the result as a Triple, 0/0/0 meaning no date. The last one compares it day by day with
 * the calendar core.
 */
#include "daysbetween/TableShamsi.h"

#include "calendar/CalendarBridge.h"

#include "support/Triple.h"

#include <gtest/gtest.h>

using namespace daysbetween;

namespace {

// The conversion overwrites its arguments; t is a copy, so the case tables keep their inputs.
Triple convert(Triple t) {
    ShamsiToMiladiByTable(t.y, t.m, t.d);
    return t;
}
} // namespace

TEST(TableShamsi, Converts) {
    struct Case { const char* what; Triple shamsi, gregorian; };
    const Case cases[] = {
        {"first supported year", {1372, 1, 1}, {1993, 3, 21}},
        {"Gregorian leap year: February has 29 days", {1375, 1, 1}, {1996, 3, 20}},
        {"1376 new year", {1376, 1, 1}, {1997, 3, 21}},
        {"11 Dey of a common Shamsi year", {1374, 10, 11}, {1996, 1, 1}},
        {"11 Dey of a Shamsi leap year stays in the old year", {1375, 10, 11}, {1996, 12, 31}},
        {"12 Dey after a leap year (leap test 3)", {1375, 10, 12}, {1997, 1, 1}},
        {"10 Dey 1388", {1388, 10, 10}, {2009, 12, 31}},
        {"11 Dey 1388", {1388, 10, 11}, {2010, 1, 1}},
        {"leap day of the following Gregorian year", {1378, 12, 10}, {2000, 2, 29}},
        {"last day of a Shamsi leap year", {1375, 12, 30}, {1997, 3, 20}},
        {"Esfand 30 of a common year counts on", {1374, 12, 30}, {1996, 3, 20}},
        {"Mehr 31 counts on", {1375, 7, 31}, {1996, 10, 22}},
        {"30 Esfand 1391", {1391, 12, 30}, {2013, 3, 20}},
        {"last supported year", {1393, 12, 29}, {2015, 3, 20}},
        {"a small year gets one more digit", {100, 1, 1}, {7210, 3, 21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(convert(c.shamsi), c.gregorian);
    }
}

// A month or day beyond the Shamsi year counts on; what would run past December,
// or into a Gregorian year beyond 16 bits, is no date.
TEST(TableShamsi, CountsOnWithinTheGregorianYear) {
    // Month 12 counts as 30 days even in the common year 1380: 12/1 is 20 February 2002, and 30
    // days on is 22 March, a day after the real new year.
    EXPECT_EQ(convert({1380, 13, 1}), (Triple{2002, 3, 22}));
    EXPECT_EQ(convert({1380, 12, 60}), (Triple{2002, 4, 20}));
}

TEST(TableShamsi, OutOfDomainGivesNoDate) {
    // With the offset seen in 1393/12/29 (+622), 64915/12/29 would reach 65537, past the 16-bit
    // maximum of 65535.
    const Triple cases[] = {
        {1380, 30, 1}, {1380, 12, 400}, {1380, 65535, 1}, {1380, 1, 65535}, {65535, 1, 1}, {64915, 12, 29},
    };
    for (const Triple& c : cases) {
        SCOPED_TRACE(::testing::Message() << c);
        EXPECT_EQ(convert(c), (Triple{0, 0, 0}));
    }
}

TEST(TableShamsi, AgreesWithTheCalendarCoreOnItsYears) {
    for (int y = 1372; y <= 1393; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 31; ++d) {
                Triple core;
                // Days the core refuses are left out, since the table may count on there, as it
                // does for Mehr 31.
                if (!calendar::ShamsiToMiladi(uint16_t(y), uint16_t(m), uint16_t(d), core.y, core.m, core.d))
                    break;
                ASSERT_EQ(convert({uint16_t(y), uint16_t(m), uint16_t(d)}), core)
                    << y << "/" << m << "/" << d;
            }
}
