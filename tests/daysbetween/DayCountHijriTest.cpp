#include "daysbetween/DayCountHijri.h"

#include "calendar/CalendarBridge.h"

#include "support/Triple.h"

#include <gtest/gtest.h>

using namespace daysbetween;

namespace {

Triple convert(Triple t) {
    GhamariToMiladiByDayCount(t.y, t.m, t.d);
    return t;
}
} // namespace

TEST(DayCountHijri, ConvertsByDayNumber) {
    struct Case { const char* what; Triple ghamari, gregorian; };
    // The day is not checked against the month's length: 30 Safar 1430 lies 30 + 29 = 59 days
    // after 2008-12-28, on 2009-02-25. Month 13 adds 355 days, which in this year of 354 days is
    // the second day of 1431.
    const Case cases[] = {
        {"the epoch, day number 227014", {1, 1, 1}, {622, 7, 18}},
        {"1 Muharram 1430", {1430, 1, 1}, {2008, 12, 28}},
        {"1 Ramadan 1430", {1430, 9, 1}, {2009, 8, 21}},
        {"1430 has 354 days (position 19)", {1431, 1, 1}, {2009, 12, 17}},
        {"first year of a cycle (position 0)", {1411, 1, 1}, {1990, 7, 23}},
        {"1 Muharram 1441", {1441, 1, 1}, {2019, 8, 31}},
        {"a leap day out of the month search", {1429, 2, 23}, {2008, 2, 29}},
        {"30 Safar counts on into the next month", {1430, 2, 30}, {2009, 2, 25}},
        {"month 13 takes the offset 355", {1430, 13, 1}, {2009, 12, 18}},
        {"1 Muharram 9666", {9666, 1, 1}, {9999, 9, 30}},
        {"a Gregorian year above 9999 is returned unchanged", {9666, 12, 30}, {10000, 9, 18}},
        {"largest year whose day number fits", {14510, 1, 1}, {14699, 7, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(convert(c.ghamari), c.gregorian);
    }
}

// A year's length is the distance between its 1 Muharram and the next one's.
TEST(DayCountHijri, YearLengthsFollowTheLeapPositions) {
    const auto daysOfYear = [](int year) {
        const Triple first = convert({uint16_t(year), 1, 1});
        const Triple next = convert({uint16_t(year + 1), 1, 1});
        return int(datetime::EncodeDate(next.y, next.m, next.d) -
                   datetime::EncodeDate(first.y, first.m, first.d));
    };
    // Position 15 has 355 days here (1426); 14 and 16 have 354.
    EXPECT_EQ(daysOfYear(1425), 354);
    EXPECT_EQ(daysOfYear(1426), 355);
    EXPECT_EQ(daysOfYear(1427), 354);
    const int expected[30] = {354, 354, 355, 354, 354, 355, 354, 355, 354, 354,
                              355, 354, 354, 355, 354, 355, 354, 354, 355, 354,
                              354, 355, 354, 354, 355, 354, 355, 354, 354, 355};
    int cycle = 0;
    for (int k = 0; k < 30; ++k) {
        EXPECT_EQ(daysOfYear(1411 + k), expected[k]) << k;
        cycle += daysOfYear(1411 + k);
    }
    EXPECT_EQ(cycle, 10631);
}

// Outside its domain the conversion reads no table out of range, does not overflow,
// and returns a triple that is no Gregorian date.
TEST(DayCountHijri, OutOfDomainGivesNoDate) {
    // 0 and 14 lie just outside the months that have an offset, and 14511 just above the largest
    // year.
    const Triple cases[] = {
        {1430, 0, 1}, {1430, 14, 1}, {1430, 65535, 65535}, {14511, 1, 1}, {65535, 13, 65535},
    };
    for (const Triple& c : cases) {
        SCOPED_TRACE(::testing::Message() << c);
        EXPECT_EQ(convert(c), (Triple{0, 0, 0}));
    }
}

// The day-count family starts a day earlier and puts one leap year elsewhere:
// it always lands one or two days before the calendar core.
TEST(DayCountHijri, OneOrTwoDaysBeforeTheCalendarCore) {
    // Stops at 9665 because 9666 runs on into Gregorian year 10000, where EncodeDate throws.
    for (int y = 1; y <= 9665; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 30; ++d) {
                uint16_t cy, cm, cd;
                // The calendar core refuses day 30 of a 29-day month, which ends that month; the
                // day count would accept it.
                if (!calendar::GhamariToMiladi(uint16_t(y), uint16_t(m), uint16_t(d), cy, cm, cd))
                    break;
                const Triple ours = convert({uint16_t(y), uint16_t(m), uint16_t(d)});
                const int difference = int(datetime::EncodeDate(cy, cm, cd) -
                                           datetime::EncodeDate(ours.y, ours.m, ours.d));
                ASSERT_TRUE(difference == 1 || difference == 2)
                    << y << "/" << m << "/" << d << " differs by " << difference;
            }
}
