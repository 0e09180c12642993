/*
 * Checks the conversions between Gregorian dates and the two Hijri calendars in both directions.
 * Tables of known dates pin the start of each era, the top of the range and the refused dates, and
 * a sweep then ties the two directions together. The three kinds of failure differ: a Gregorian
 * date that does not exist throws, an invalid Hijri date makes the call return false, and a day
 * before an era gives 0/0/0.
 */
#include "calendar/CalendarBridge.h"

#include "support/Triple.h"

#include <gtest/gtest.h>

using namespace calendar;
using datetime::EConvertError;

namespace {

using ToHijri = void (*)(uint16_t, uint16_t, uint16_t, uint16_t&, uint16_t&, uint16_t&);
using FromHijri = bool (*)(uint16_t, uint16_t, uint16_t, uint16_t&, uint16_t&, uint16_t&);
} // namespace

TEST(CalendarBridge, MiladiToHijri) {
    struct Case { const char* what; ToHijri convert; Triple in, out; };
    const Case cases[] = {
        {"Shamsi 1403 new year", MiladiToShamsi, {2024, 3, 20}, {1403, 1, 1}},
        {"2000-01-01", MiladiToShamsi, {2000, 1, 1}, {1378, 10, 11}},
        {"serial zero", MiladiToShamsi, {1899, 12, 30}, {1278, 10, 9}},
        {"top of the Gregorian range", MiladiToShamsi, {9999, 12, 31}, {9378, 10, 10}},
        {"Shamsi era", MiladiToShamsi, {622, 3, 21}, {1, 1, 1}},
        {"day before the Shamsi era", MiladiToShamsi, {622, 3, 20}, {0, 0, 0}},
        {"0001-01-01", MiladiToShamsi, {1, 1, 1}, {0, 0, 0}},
        {"Ghamari 1445 new year", MiladiToGhamari, {2023, 7, 19}, {1445, 1, 1}},
        {"1 Ramadan 1445", MiladiToGhamari, {2024, 3, 11}, {1445, 9, 1}},
        {"top, Ghamari", MiladiToGhamari, {9999, 12, 31}, {9666, 4, 2}},
        {"Ghamari era", MiladiToGhamari, {622, 7, 19}, {1, 1, 1}},
        {"day before the Ghamari era", MiladiToGhamari, {622, 7, 18}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The nines cannot pass for a result. A day before the era must overwrite them with zeros,
        // so a conversion that merely returned early would fail here.
        Triple separate{9, 9, 9};
        c.convert(c.in.y, c.in.m, c.in.d, separate.y, separate.m, separate.d);
        EXPECT_EQ(separate, c.out);
        // The inputs go by value and the results by reference, so one set of variables may serve
        // as both. This second call holds the conversions to that.
        Triple inPlace = c.in;
        c.convert(inPlace.y, inPlace.m, inPlace.d, inPlace.y, inPlace.m, inPlace.d);
        EXPECT_EQ(inPlace, c.out);
    }
}

TEST(CalendarBridge, InvalidGregorianDateThrowsBeforeWriting) {
    for (ToHijri convert : {ToHijri(MiladiToShamsi), ToHijri(MiladiToGhamari)})
        for (Triple in : {Triple{2023, 2, 29}, Triple{10000, 1, 1}, Triple{0, 0, 0}}) {
            SCOPED_TRACE(::testing::Message() << in);
            // The nines must survive the exception: the date is checked before any of the three
            // results is written.
            Triple out{9, 9, 9};
            EXPECT_THROW(convert(in.y, in.m, in.d, out.y, out.m, out.d), EConvertError);
            EXPECT_EQ(out, (Triple{9, 9, 9}));
        }
}

TEST(CalendarBridge, HijriToMiladi) {
    struct Case { const char* what; FromHijri convert; Triple in; bool ok; Triple out; };
    const Case cases[] = {
        {"Shamsi 1403 new year", ShamsiToMiladi, {1403, 1, 1}, true, {2024, 3, 20}},
        {"Shamsi era", ShamsiToMiladi, {1, 1, 1}, true, {622, 3, 21}},
        {"Gregorian year above 9999", ShamsiToMiladi, {9999, 12, 29}, true, {10621, 3, 19}},
        {"invalid Shamsi date", ShamsiToMiladi, {1400, 12, 30}, false, {}},
        {"1 Ramadan 1445", GhamariToMiladi, {1445, 9, 1}, true, {2024, 3, 11}},
        {"Ghamari era", GhamariToMiladi, {1, 1, 1}, true, {622, 7, 19}},
        {"Ghamari top", GhamariToMiladi, {9999, 12, 29}, true, {10323, 10, 21}},
        {"invalid Ghamari date", GhamariToMiladi, {1444, 12, 30}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Triple inPlace = c.in;
        // The Gregorian result may lie past the range accepted as input: Shamsi 9999/12/29 gives
        // 10621/3/19, while 10000/1/1 makes the opposite conversions throw.
        EXPECT_EQ(c.convert(inPlace.y, inPlace.m, inPlace.d, inPlace.y, inPlace.m, inPlace.d), c.ok);
        // A rejected date leaves the caller's variables holding what it passed in.
        EXPECT_EQ(inPlace, c.ok ? c.out : c.in);
    }
}

TEST(CalendarBridge, DateToGhamari) {
    struct Case { double date; Triple out; };
    // A time of day is dropped, so 45126.75 reads as the same date as 45126. Serial -466579 is the
    // first day of the era, and one day less gives zeros.
    for (const Case& c : {Case{45126, {1445, 1, 1}}, Case{45126.75, {1445, 1, 1}},
                          Case{0, {1317, 8, 26}}, Case{-466579, {1, 1, 1}},
                          Case{-466580, {0, 0, 0}}}) {
        SCOPED_TRACE(c.date);
        Triple out{9, 9, 9};
        DateToGhamari(c.date, out.y, out.m, out.d);
        EXPECT_EQ(out, c.out);
    }
}

// Every Gregorian day of the Hijri eras goes there and back unchanged.
TEST(CalendarBridge, EveryGregorianDayGoesThereAndBack) {
    struct Pair { const char* what; ToHijri to; FromHijri from; Triple first; };
    for (const Pair& p : {Pair{"Shamsi", MiladiToShamsi, ShamsiToMiladi, {622, 3, 21}},
                          Pair{"Ghamari", MiladiToGhamari, GhamariToMiladi, {622, 7, 19}}}) {
        SCOPED_TRACE(p.what);
        const datetime::TDateTime last = datetime::EncodeDate(9999, 12, 31);
        for (auto date = datetime::EncodeDate(p.first.y, p.first.m, p.first.d); date <= last; ++date) {
            Triple g;
            datetime::DecodeDate(date, g.y, g.m, g.d);
            // Both conversions run in place on t, while g keeps the starting day for the
            // comparison. The Shamsi sweep alone covers 3425165 days, so the assertions stop at
            // the first bad one.
            Triple t = g;
            p.to(t.y, t.m, t.d, t.y, t.m, t.d);
            ASSERT_TRUE(p.from(t.y, t.m, t.d, t.y, t.m, t.d)) << g;
            ASSERT_EQ(t, g);
        }
    }
}
