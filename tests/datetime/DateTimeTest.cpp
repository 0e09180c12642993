/*
 * Checks the date library's conversions between a serial (whole days from 1899-12-30, with the
 * time of day as the fraction), a calendar date, a date and time stamp, and text. Most tests walk
 * a table of cases and name the current one through SCOPED_TRACE, so a failure tells which row
 * broke. The arithmetic tests build their inputs and expected results with EncodeDate, so a fault
 * there shows up in them as well; the literal serials in the encode test pin it independently. The
 * tests of the current day replace the clock through a scoped FixedToday object.
 */
#include "datetime/DateTime.h"

#include "support/FixedToday.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace datetime;

TEST(DateTimeToTimeStamp, SplitsDayNumberAndTime) {
    struct Case { const char* what; TDateTime value; int32_t date, time; };
    // The stamp's date is the serial's whole part plus 693594, and its time is the size of the
    // fraction in milliseconds. For -1.25 the whole part is -1, giving 693593, and 0.25 of
    // 86400000 ms gives 21600000. The fraction's sign is dropped, so the time counts forward from
    // midnight on negative serials too.
    const Case cases[] = {
        {"serial zero is 1899-12-30", 0.0, 693594, 0},
        {"noon", 1.5, 693595, 43200000},
        {"negative: day toward zero, fraction is still the time", -1.25, 693593, 21600000},
        {"negative whole day", -466699.0, 226895, 0},
        {"negative noon of the Shamsi epoch", -466699.5, 226895, 43200000},
        {"a tie rounds to even, up (42187.5 ms)", 1.0 / 2048, 693594, 42188},
        {"a tie rounds to even, down (126562.5 ms)", 3.0 / 2048, 693594, 126562},
        {"last millisecond of a day rounds into the next", 1.0 - 0.4 / 86400000.0, 693595, 0},
        {"wild value saturates", 1e300, std::numeric_limits<int32_t>::max(), 0},
        {"NaN is day zero's time zero", std::nan(""), 693594, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TTimeStamp ts = DateTimeToTimeStamp(c.value);
        EXPECT_EQ(ts.Date, c.date);
        // The saturated row pins only the date; its time is left open.
        if (c.date != std::numeric_limits<int32_t>::max()) {
            EXPECT_EQ(ts.Time, c.time);
        }
    }
}

TEST(GregorianDate, EncodeAndDecode) {
    struct Case { const char* what; int y, m, d; double serial; };
    // Serial and day number differ by 693594: 0001-01-01 is serial -693593, which is day number 1.
    const Case cases[] = {
        {"serial zero", 1899, 12, 30, 0},
        {"first day", 1, 1, 1, -693593},
        {"last day of the encode range", 9999, 12, 31, 2958465},
        {"leap day of a 400-year leap", 2000, 2, 29, 36585},
        {"Shamsi 1403 new year", 2024, 3, 20, 45371},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Whole serials of this size are exact in a double, so plain equality is enough here and
        // below.
        EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.serial);
        uint16_t y, m, d;
        DecodeDate(c.serial, y, m, d);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(d, c.d);
        // And back, for a whole day that has a date.
        if (c.y != 0 && c.serial == std::trunc(c.serial)) {
            EXPECT_EQ(SerialOfDay(uint16_t(c.y), uint16_t(c.m), uint16_t(c.d)), c.serial);
        }
    }
    // An impossible date gives 0 instead of throwing. That is also the serial of 1899-12-30, so a
    // caller cannot tell the two apart by the result alone.
    EXPECT_EQ(SerialOfDay(10001, 2, 29), 0) << "no real date";
}

TEST(GregorianDate, EncodeRejectsInvalidDates) {
    struct Case { const char* what; int64_t y, m, d; };
    // 1900 is divisible by 100 but not by 400, so it has no 29 February, while 2000 has one.
    const Case cases[] = {
        {"year 0", 0, 1, 1},          {"year 10000", 10000, 1, 1},  {"month 0", 2000, 0, 1},
        {"month 13", 2000, 13, 1},    {"day 0", 2000, 1, 0},        {"April 31", 2000, 4, 31},
        {"29 Feb common", 2023, 2, 29}, {"29 Feb 1900", 1900, 2, 29}, {"negative year", -1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(EncodeDate(c.y, c.m, c.d), EConvertError);
        // 42 is a marker: a failed TryEncodeDate must leave the caller's variable as it was.
        TDateTime untouched = 42;
        EXPECT_FALSE(TryEncodeDate(c.y, c.m, c.d, untouched));
        EXPECT_EQ(untouched, 42);
    }
    // The inner handler checks the message and rethrows, so the outer check still sees the
    // exception and also fails if none was thrown.
    EXPECT_THROW(
        {
            try {
                EncodeDate(2023, 2, 29);
            } catch (const EConvertError& e) {
                EXPECT_STREQ(e.what(), "Invalid argument to date encode");
                throw;
            }
        },
        EConvertError);
}

TEST(GregorianDate, DecodeBeyondTheEncodeRange) {
    struct Case { const char* what; double serial; int y, m, d; };
    // Decoding reaches further than encoding: it goes on to year 65535, the largest a uint16_t
    // holds. Outside its range it reports 0, 0, 0 without throwing. The last row needs truncation
    // toward zero: -693593.75 becomes -693593, which is 0001-01-01, whereas rounding down would
    // give a day with no date.
    const Case cases[] = {
        {"day after 9999-12-31", 2958466, 10000, 1, 1},
        {"last day whose year fits 16 bits", 23242572, 65535, 12, 31},
        {"one day later has no 16-bit year", 23242573, 0, 0, 0},
        {"day before 0001-01-01", -693594, 0, 0, 0},
        {"time of day on a negative serial", -693593.75, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from 9 proves that the zeros of a failed decode are really written.
        uint16_t y = 9, m = 9, d = 9;
        DecodeDate(c.serial, y, m, d);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(d, c.d);
    }
}

// Every day that encodes round-trips, and every later day up to 65535-12-31 decodes in
// order: consecutive serials, consecutive dates.
TEST(GregorianDate, EveryDayRoundTripsInOrder) {
    // Carries the serial that the next date must have; it grows by one per day and is never
    // recomputed from the date.
    TDateTime expected = EncodeDate(1, 1, 1);
    for (int y = 1; y <= 65535; ++y)
        for (int m = 1; m <= 12; ++m) {
            // The month length is worked out here so that DaysInMonth is checked against something
            // other than itself.
            const int len = m == 2 ? (IsLeapYear(y) ? 29 : 28)
                                   : (m == 4 || m == 6 || m == 9 || m == 11 ? 30 : 31);
            // The assertions in these loops stop at the first mismatch; with some 24 million days,
            // one slip would otherwise repeat without end.
            ASSERT_EQ(DaysInMonth(y, m), len);
            for (int d = 1; d <= len; ++d) {
                // EncodeDate refuses years above 9999, so from there on only decoding is checked.
                if (y <= 9999) {
                    ASSERT_EQ(EncodeDate(y, m, d), expected) << y << "-" << m << "-" << d;
                }
                uint16_t dy, dm, dd;
                DecodeDate(expected, dy, dm, dd);
                ASSERT_TRUE(dy == y && dm == m && dd == d) << y << "-" << m << "-" << d;
                ++expected;
            }
        }
    // The loop has already stepped past 65535-12-31, hence the minus one.
    EXPECT_EQ(expected - 1, kLastDecodableSerial);
}

TEST(GregorianDate, DayOfWeek) {
    EXPECT_EQ(DayOfWeek(EncodeDate(2024, 3, 25)), 2); // Monday
    EXPECT_EQ(DayOfWeek(0), 7);                       // 1899-12-30, Saturday
    EXPECT_EQ(DayOfWeek(EncodeDate(1, 1, 1)), 2);     // Monday
    // The results equal the remainder of the day number by 7, plus 1, with Sunday as 1. The
    // remainder keeps the sign of the day number, so days before number 0 give values from 0 down
    // to -5 instead of 1 to 7.
    EXPECT_EQ(DayOfWeek(-693594), 1);                 // day number 0
    EXPECT_EQ(DayOfWeek(-693595), 0);                 // day number -1
    EXPECT_EQ(DayOfWeek(-693594 - 6), -5);
}

TEST(DateArithmetic, IncMonthAndIncYear) {
    struct Case { const char* what; int y, m, d; int64_t years, months; int ry, rm, rd; };
    const Case cases[] = {
        {"year before month: Jan 31 +1y +1m", 2023, 1, 31, 1, 1, 2024, 2, 29},
        {"day lowered to month length", 2023, 1, 31, 0, 1, 2023, 2, 28},
        {"negative months borrow a year", 2024, 3, 31, 0, -13, 2023, 2, 28},
        {"leap day plus a year", 2024, 2, 29, 1, 0, 2025, 2, 28},
        {"December plus one month", 2024, 12, 15, 0, 1, 2025, 1, 15},
        {"January minus one month", 2024, 1, 15, 0, -1, 2023, 12, 15},
        {"minus 12 months is a whole year", 2024, 5, 5, 0, -12, 2023, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The order matters: 2023-01-31 plus a year is 2024-01-31, and a month later is 29
        // February. Adding the month first would lower the day to 28 and keep it there.
        const TDateTime moved = IncMonth(IncYear(EncodeDate(c.y, c.m, c.d), c.years), c.months);
        EXPECT_EQ(moved, EncodeDate(c.ry, c.rm, c.rd));
    }
}

TEST(DateArithmetic, IncMonthFailsOutsideTheYearRangeWithoutWrapping) {
    const TDateTime date = EncodeDate(2024, 3, 20);
    EXPECT_THROW(IncMonth(EncodeDate(1, 1, 1), -1), EConvertError);
    EXPECT_THROW(IncMonth(EncodeDate(9999, 12, 1), 1), EConvertError);
    EXPECT_THROW(IncYear(date, 65536), EConvertError); // would wrap to 2024 in 16 bits
    // 786432 months are exactly 65536 years, so a year cut to 16 bits would come back as 2024 and
    // pass for valid.
    EXPECT_THROW(IncMonth(date, 65536LL * 12), EConvertError);
    EXPECT_THROW(IncYear(date, std::numeric_limits<int64_t>::max()), EConvertError);
    EXPECT_THROW(IncYear(date, std::numeric_limits<int64_t>::min()), EConvertError);
    // The smallest int64_t has no positive counterpart, so the month count cannot simply be
    // negated.
    EXPECT_THROW(IncMonth(date, std::numeric_limits<int64_t>::min()), EConvertError);
    // 10000-01-01 can be decoded but not encoded, so even a move by zero months throws.
    EXPECT_THROW(IncMonth(EncodeDate(9999, 12, 31) + 1, 0), EConvertError);
}

TEST(DateArithmetic, IncMonthCarriesTheTimeOfDay) {
    struct Case { const char* what; TDateTime date; int64_t months; TDateTime moved; };
    // The time is rounded to the millisecond before the move. 45000.9999999999 is under 0.01 ms
    // short of 45001 and becomes 2023-03-16; -1.9999999999 becomes -2, or 1899-12-28, and a month
    // later is 1900-01-28.
    const Case cases[] = {
        {"a quarter day", EncodeDate(2024, 1, 10) + 0.25, 1, EncodeDate(2024, 2, 10) + 0.25},
        // Before 1899-12-30 the fraction still means the time of that day.
        {"a quarter day before serial 0", EncodeDate(1800, 1, 10) - 0.25, 1,
         EncodeDate(1800, 2, 10) - 0.25},
        // A time that rounds to midnight belongs to the next day and leaves no time.
        {"rounds up to midnight", 45000.9999999999, 0, EncodeDate(2023, 3, 16)},
        {"rounds up to midnight before serial 0", -0.999999999863, 0, EncodeDate(1899, 12, 29)},
        {"rounds to midnight, then a month", -1.9999999999, 1, EncodeDate(1900, 1, 28)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IncMonth(c.date, c.months), c.moved);
        // A move by zero still rounds the time, and both functions must do so alike.
        EXPECT_EQ(IncYear(c.date, 0), IncMonth(c.date, 0));
    }
}

TEST(DateArithmetic, DaysBetween) {
    EXPECT_EQ(DaysBetween(10, 15), 5);
    EXPECT_EQ(DaysBetween(15, 10), 5);
    // Only whole days count: the 0.9 is dropped, not rounded up.
    EXPECT_EQ(DaysBetween(10, 15.9), 5);
    EXPECT_EQ(DaysBetween(-3, 2), 5);
    // Three billion days exceed an int32_t, so the count stops at its maximum instead of wrapping.
    EXPECT_EQ(DaysBetween(0, 3e9), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(IncDay(45000, -45001), -1);
}

TEST(Today, ReadsTheSeam) {
    {
        // The fixed day holds only within this block; the next block sets its own.
        FixedToday today{march25th2024};
        EXPECT_EQ(Today(), 45376);
    }
    {
        // Past the encode's range the clock's date still reads, and its day is the one
        // after 9999-12-31.
        FixedToday today{january1st10000};
        const LocalDate date = TodaysDate();
        EXPECT_EQ(date.year, 10000);
        EXPECT_EQ(date.month, 1);
        EXPECT_EQ(date.day, 1);
        // EncodeDate would throw for year 10000, so the expected serial is reached from the last
        // day it accepts.
        EXPECT_EQ(Today(), EncodeDate(9999, 12, 31) + 1);
    }
    const TDateTime now = Today(); // the system clock again
    EXPECT_EQ(now, std::trunc(now));
    // Needs a machine whose clock is past 2024-03-25.
    EXPECT_GT(now, 45376);
}

TEST(TextFunctions, StrToIntDef) {
    struct Case { const char* what; const char* text; int32_t value; };
    // No row's text parses to -77, so getting it back means the text was rejected.
    constexpr int32_t D = -77;
    // Hexadecimal digits are a 32-bit pattern, so $FFFFFFFF is -1 and a minus sign turns it into
    // 1. Negating 0x80000000 gives the same minimum again. Decimal text has to fit the signed
    // range instead: 2147483648 is rejected.
    const Case cases[] = {
        {"plain", "123", 123},
        {"leading blanks", "   5", 5},
        {"trailing blank", "5 ", D},
        {"tab is not a blank", "\t5", D},
        {"plus sign", "+7", 7},
        {"minus sign", "-1", -1},
        {"leading zeros", "0000000000000012", 12},
        {"int32 max", "2147483647", 2147483647},
        {"int32 min", "-2147483648", std::numeric_limits<int32_t>::min()},
        {"above int32 max", "2147483648", D},
        {"below int32 min", "-2147483649", D},
        {"many digits overflow", "99999999999999999999", D},
        {"dollar hex", "$A", 10},
        {"x hex", "x1F", 31},
        {"X hex", "X1f", 31},
        {"0x hex", "0x1F", 31},
        {"0X hex", "0X1F", 31},
        {"negated hex", "-$A", -10},
        {"32-bit pattern", "$FFFFFFFF", -1},
        {"negated pattern", "-$FFFFFFFF", 1},
        {"negated minimum pattern", "-0x80000000", std::numeric_limits<int32_t>::min()},
        {"leading zeros do not count as bits", "$000000000FF", 255},
        {"hex above 32 bits", "$100000000", D},
        {"lone dollar", "$", D},
        {"lone 0x", "0x", D},
        {"lone sign", "-", D},
        {"empty", "", D},
        {"only blanks", "   ", D},
        {"blank after sign", "- 5", D},
        {"letters", "abc", D},
        {"bad hex digit", "$G", D},
        {"Persian digits", "\xDB\xB1\xDB\xB2", D},
        {"Arabic-Indic digit", "\xD9\xA1", D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StrToIntDef(c.text, D), c.value);
    }
}

TEST(TextFunctions, IntToStrAndFormat) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-2147483648LL), "-2147483648");
    EXPECT_EQ(IntToStr(65535), "65535");
    // The last percent sign has no letter after it and is copied as it stands, taking no argument.
    EXPECT_EQ(Format("%s : %d/%d/%d %s\r\n%d 100%", {"a", 2024, 3, -5, "b", 7}),
              "a : 2024/3/-5 b\r\n7 100%");
}
