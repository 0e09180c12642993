/*
 * Checks the conversion between tabular Ghamari dates and day serials, where serial 0 is
 * 1899-12-30. Two module variables steer both directions: one shifts the calendar by whole days,
 * the other chooses which of two leap-year sets applies. Since they are global, the tests run
 * under a fixture that puts them back to zero. Two tables pin single dates, limits and refusals,
 * and a sweep over years 1 to 9999 then shows that the dates leave no gap and no overlap.
 */
#include "calendar/GhamariCalendar.h"

#include <gtest/gtest.h>

using namespace calendar;

namespace {
// Restores the module settings whatever a test set.
struct GhamariSettings : ::testing::Test {
    // GoogleTest runs this after a failed assertion as well, so a test that stops half-way does
    // not pass its settings on to the next one.
    void TearDown() override {
        GhamariAdjustment = 0;
        GhamariLeapScheme = 0;
    }
};

// The serial counts only where ok is true. Scheme 1 selects set A and any other value set B; they
// part at 1425 and 1426, where A gives the leap day to the first year and B to the second. The new
// year of 1426 is therefore 38394 under A and 38393 under B, and both reach 38748 for 1427.
struct EncodeCase { const char* what; int8_t adjustment; uint8_t scheme; uint16_t y, m, d; bool ok; double serial; };
// Weekdays run from 1 for Sunday to 7 for Saturday, and 0 goes with a serial that yields no date.
// The weekday belongs to the serial, not to the adjusted date: 45126 is a Wednesday with
// adjustment 0, 1 or -1.
struct DecodeCase { const char* what; int8_t adjustment; double serial; uint16_t y, m, d, wd; };
} // namespace

TEST_F(GhamariSettings, Encode) {
    const EncodeCase cases[] = {
        {"first day of the era", 0, 0, 1, 1, 1, true, -466579},
        {"year 1 is common", 0, 0, 1, 12, 29, true, -466226},
        {"no 30 Dhu al-Hijja in year 1", 0, 0, 1, 12, 30, false, 0},
        {"year 2 is leap", 0, 0, 2, 12, 30, true, -465871},
        {"year 3 follows", 0, 0, 3, 1, 1, true, -465870},
        {"Muharram has 30 days", 0, 0, 1, 1, 30, true, -466550},
        {"no Muharram 31", 0, 0, 1, 1, 31, false, 0},
        {"Safar has 29 days", 0, 0, 1, 2, 29, true, -466521},
        {"no Safar 30", 0, 0, 1, 2, 30, false, 0},
        {"1445 new year", 0, 0, 1445, 1, 1, true, 45126},
        {"1 Ramadan 1445", 0, 0, 1445, 9, 1, true, 45362},
        {"1446 new year", 0, 0, 1446, 1, 1, true, 45481},
        {"1445 is leap", 0, 0, 1445, 12, 30, true, 45480},
        {"1444 is common", 0, 0, 1444, 12, 30, false, 0},
        {"year 30 ends its cycle (remainder 0)", 0, 0, 30, 12, 30, false, 0},
        {"last day of cycle 0", 0, 0, 30, 12, 29, true, -455949},
        {"first day of cycle 1", 0, 0, 31, 1, 1, true, -455948},
        {"set B: 1425 common", 0, 0, 1425, 12, 30, false, 0},
        {"set B: 1426 new year", 0, 0, 1426, 1, 1, true, 38393},
        {"set B: 1426 leap", 0, 0, 1426, 12, 30, true, 38747},
        {"set A: 1425 leap", 0, 1, 1425, 12, 30, true, 38393},
        {"set A: 1426 new year", 0, 1, 1426, 1, 1, true, 38394},
        {"set A: 1426 common", 0, 1, 1426, 12, 30, false, 0},
        {"set A and B meet again", 0, 1, 1427, 1, 1, true, 38748},
        {"set B 1427", 0, 0, 1427, 1, 1, true, 38748},
        {"any scheme but 1 is set B", 0, 2, 1426, 12, 30, true, 38747},
        {"adjustment +1 moves earlier", 1, 0, 1445, 1, 1, true, 45125},
        {"adjustment -1 moves later", -1, 0, 1445, 1, 1, true, 45127},
        {"adjustment -128", -128, 0, 1445, 1, 1, true, 45254},
        {"last date", 0, 0, 9999, 12, 29, true, 3076732},
        {"9999 is common", 0, 0, 9999, 12, 30, false, 0},
        {"year 0", 0, 0, 0, 1, 1, false, 0},
        {"year 10000", 0, 0, 10000, 1, 1, false, 0},
        {"month 0", 0, 0, 1445, 0, 1, false, 0},
        {"month 13", 0, 0, 1445, 13, 1, false, 0},
        {"day 0", 0, 0, 1445, 1, 0, false, 0},
    };
    for (const EncodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        GhamariAdjustment = c.adjustment;
        GhamariLeapScheme = c.scheme;
        // A refused date must leave the caller's variable alone. The half day makes the starting
        // value differ from every serial in the table, as those are whole numbers.
        TDateTime date = 12345.5;
        EXPECT_EQ(EncodeGhamariDate(c.y, c.m, c.d, date), c.ok);
        EXPECT_EQ(date, c.ok ? c.serial : 12345.5);
    }
}

TEST_F(GhamariSettings, Decode) {
    const DecodeCase cases[] = {
        {"first day, Friday", 0, -466579, 1, 1, 1, 6},
        {"day before the era", 0, -466580, 0, 0, 0, 0},
        {"far before the era", 0, -1e7, 0, 0, 0, 0},
        {"serial zero", 0, 0, 1317, 8, 26, 7},
        {"9999-12-31", 0, 2958465, 9666, 4, 2, 6},
        {"1445 new year, Wednesday", 0, 45126, 1445, 1, 1, 4},
        {"30 Dhu al-Hijja of a leap year", 0, 45480, 1445, 12, 30, 1},
        {"noon of a negative serial", 0, -466579.5, 1, 1, 1, 6},
        {"quarter past a negative serial", 0, -466578.75, 1, 1, 2, 7},
        {"adjustment +1 reads a day later, same weekday", 1, 45126, 1445, 1, 2, 4},
        {"adjustment +1 moves the first day", 1, -466580, 1, 1, 1, 5},
        {"adjustment +1: the day before", 1, -466581, 0, 0, 0, 0},
        {"adjustment -1 reads a day earlier", -1, 45126, 1444, 12, 29, 4},
        {"adjustment -1: old first day is before the era", -1, -466579, 0, 0, 0, 0},
        {"last day of year 65535", 0, 22756839, 65535, 12, 29, 7},
        {"year 65536 does not fit", 0, 22756840, 0, 0, 0, 0},
        {"largest day number with adjustment", 127, 3e9, 0, 0, 0, 0},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        GhamariAdjustment = c.adjustment;
        uint16_t y = 7, m = 7, d = 7, wd = 7;
        // The fraction is cut towards zero, also below zero: -466579.5 is still the day -466579.
        // Year 65535 is the last that fits the 16-bit result; the day after it gives zeros, as a
        // day before the era does.
        DecodeGhamariDate(c.serial, y, m, d, wd);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(d, c.d);
        EXPECT_EQ(wd, c.wd);
    }
}

// Every date of years 1..9999 encodes to the next serial and decodes back,
// under both leap sets and a spread of adjustments.
TEST_F(GhamariSettings, EveryDateRoundTripsOnConsecutiveSerials) {
    struct Settings { uint8_t scheme; int8_t adjustment; };
    for (const Settings s : {Settings{0, 0}, Settings{1, 0}, Settings{0, 127}, Settings{1, -128}}) {
        SCOPED_TRACE(::testing::Message() << "scheme " << int(s.scheme) << " adjustment "
                                          << int(s.adjustment));
        GhamariLeapScheme = s.scheme;
        GhamariAdjustment = s.adjustment;
        // A positive adjustment makes each date fall earlier, hence the subtraction: 127 puts
        // 1/1/1 at -466706 and -128 puts it at -466451. These are the two ends of int8_t.
        const TDateTime first = -466579 - s.adjustment;
        TDateTime expected = first;
        for (int y = 1; y <= 9999; ++y)
            for (int m = 1; m <= 12; ++m)
                for (int d = 1; d <= 31; ++d) {
                    TDateTime date;
                    // The first refused day ends the month, so the encoder itself decides between
                    // 29 and 30 days. A wrong month length shows up as a wrong serial on the next
                    // month's first day.
                    if (!EncodeGhamariDate(uint16_t(y), uint16_t(m), uint16_t(d), date))
                        break;
                    ASSERT_EQ(date, expected) << y << "/" << m << "/" << d;
                    uint16_t dy, dm, dd;
                    DecodeGhamariDate(date, dy, dm, dd);
                    ASSERT_TRUE(dy == y && dm == m && dd == d) << y << "/" << m << "/" << d;
                    ++expected;
                }
        // Only this count can catch a wrong end of the last month, as no later date follows it.
        // 9999 years are 333 cycles of 10631 days, or 3540123, plus nine years with three leap
        // days, or 3189.
        EXPECT_EQ(expected - first, 3543312);
    }
}
