/*
 * Checks the conversion between Shamsi dates and day serials, where serial 0 is 1899-12-30. The
 * leap years follow a 33-year cycle, so the tables concentrate on the years around a cycle's end,
 * the last month's 29 or 30 days, and the limits of the accepted range. Encoding takes years 1 to
 * 9999, whereas decoding goes on to the last year that 16 bits hold. A final sweep encodes and
 * decodes every accepted date in order.
 */
#include "calendar/ShamsiCalendar.h"

#include <gtest/gtest.h>

using namespace calendar;

namespace {
// The serial counts only where ok is true. A cycle has 12053 days, so year 34 starts at -466699 +
// 12053 = -454646. Year 1386 is 42 full cycles, which makes it common, and 1387 opens the next
// cycle with a leap year.
struct EncodeCase { const char* what; uint16_t y, m, d; bool ok; double serial; };
} // namespace

TEST(ShamsiCalendar, Encode) {
    const EncodeCase cases[] = {
        {"first day of the era", 1, 1, 1, true, -466699},
        {"year 1 is leap: Esfand 30", 1, 12, 30, true, -466334},
        {"no Esfand 31", 1, 12, 31, false, 0},
        {"year 2 starts after the leap day", 2, 1, 1, true, -466333},
        {"Mehr has 30 days", 1, 7, 30, true, -466484},
        {"Mehr 31", 1, 7, 31, false, 0},
        {"common year: no Esfand 30", 1400, 12, 30, false, 0},
        {"common year: Esfand 29", 1400, 12, 29, true, 44640},
        {"1400 new year", 1400, 1, 1, true, 44276},
        {"leap year 1399", 1399, 12, 30, true, 44275},
        {"leap year 1403", 1403, 12, 30, true, 45736},
        {"1403 new year", 1403, 1, 1, true, 45371},
        {"1404 new year", 1404, 1, 1, true, 45737},
        {"year 33 ends its cycle (remainder 0)", 33, 12, 30, false, 0},
        {"first day of cycle 1", 34, 1, 1, true, -454646},
        {"1386: remainder 0", 1386, 12, 30, false, 0},
        {"1387 opens a cycle and is leap", 1387, 1, 1, true, 39527},
        {"1387 Esfand 30", 1387, 12, 30, true, 39892},
        {"last date", 9999, 12, 29, true, 3185359},
        {"9999 is common (remainder 0)", 9999, 12, 30, false, 0},
        {"9998 is common (remainder 32)", 9998, 12, 30, false, 0},
        {"year 0", 0, 1, 1, false, 0},
        {"year 10000", 10000, 1, 1, false, 0},
        {"month 0", 1400, 0, 1, false, 0},
        {"month 13", 1400, 13, 1, false, 0},
        {"month 65535", 1400, 65535, 1, false, 0},
        {"day 0", 1400, 1, 0, false, 0},
    };
    for (const EncodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A refused date must leave this value as it is; with its half day it equals none of the
        // whole serials expected.
        TDateTime date = 12345.5;
        EXPECT_EQ(EncodeShamsiDate(c.y, c.m, c.d, date), c.ok);
        EXPECT_EQ(date, c.ok ? c.serial : 12345.5);
    }
}

TEST(ShamsiCalendar, Decode) {
    struct Case { const char* what; double serial; uint16_t y, m, d, wd; };
    const Case cases[] = {
        {"first day, Thursday", -466699, 1, 1, 1, 5},
        {"day before the era", -466700, 0, 0, 0, 0},
        {"far before the era", -700000, 0, 0, 0, 0},
        {"serial zero", 0, 1278, 10, 9, 7},
        {"9999-12-31", 2958465, 9378, 10, 10, 6},
        {"1400 new year, Sunday", 44276, 1400, 1, 1, 1},
        {"1403 new year, Wednesday", 45371, 1403, 1, 1, 4},
        {"1404 new year, Friday", 45737, 1404, 1, 1, 6},
        {"noon of a negative serial", -466699.5, 1, 1, 1, 5},
        {"quarter past a negative serial", -466698.75, 1, 1, 2, 6},
        {"last day of year 65535 (a leap year)", 23469463, 65535, 12, 30, 3},
        {"year 65536 does not fit", 23469464, 0, 0, 0, 0},
        {"largest day number", 3e9, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uint16_t y = 7, m = 7, d = 7, wd = 7;
        // The weekday is 1 for Sunday to 7 for Saturday. Fractions are cut towards zero, so
        // -466698.75 is the day -466698, the second of the era. Where there is no date all four
        // results become 0, replacing the sevens.
        DecodeShamsiDate(c.serial, y, m, d, wd);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(d, c.d);
        EXPECT_EQ(wd, c.wd);
    }
}

TEST(ShamsiCalendar, EveryDateRoundTripsOnConsecutiveSerials) {
    TDateTime expected = -466699;
    for (int y = 1; y <= 9999; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 31; ++d) {
                TDateTime date;
                // Leaves only the day loop: the first day refused marks the end of the month, and
                // the following month must carry on with the very next serial.
                if (!EncodeShamsiDate(uint16_t(y), uint16_t(m), uint16_t(d), date))
                    break;
                ASSERT_EQ(date, expected) << y << "/" << m << "/" << d;
                uint16_t dy, dm, dd;
                DecodeShamsiDate(date, dy, dm, dd);
                ASSERT_TRUE(dy == y && dm == m && dd == d) << y << "/" << m << "/" << d;
                ++expected;
            }
    // 9999 years are exactly 303 cycles of 12053 days. The count guards the end of the last month,
    // which no later date would check.
    EXPECT_EQ(expected - -466699, 3652059);
}
