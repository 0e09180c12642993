// An independent oracle: ICU's Persian and civil Islamic calendars, compared day by day.
// Both calendars are compared through the Julian day number, so ICU's Julian-Gregorian
// switch in 1582 plays no part.

#include "calendar/GhamariCalendar.h"
#include "calendar/ShamsiCalendar.h"

#include <gtest/gtest.h>
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/uversion.h>

#include <memory>

using namespace calendar;

namespace {
// Serial 0 (1899-12-30) is Julian day 2415019.
constexpr int32_t kJulianDayOfSerialZero = 2415019;

using Decode = void (*)(TDateTime, uint16_t&, uint16_t&, uint16_t&);

void compareDayByDay(const char* locale, Decode decode, TDateTime first, TDateTime last) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> icu(
        icu::Calendar::createInstance(icu::Locale(locale), status));
    ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    for (TDateTime date = first; date <= last; ++date) {
        icu->clear();
        icu->set(UCAL_JULIAN_DAY, int32_t(date) + kJulianDayOfSerialZero);
        const int32_t year = icu->get(UCAL_EXTENDED_YEAR, status);
        const int32_t month = icu->get(UCAL_MONTH, status) + 1;
        const int32_t day = icu->get(UCAL_DATE, status);
        ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
        uint16_t y, m, d;
        decode(date, y, m, d);
        ASSERT_TRUE(y == year && m == month && d == day)
            << "serial " << date << ": ours " << y << "/" << m << "/" << d << ", ICU " << year
            << "/" << month << "/" << day;
    }
}
} // namespace

// ICU up to version 73 computes the Persian calendar by the same 33-year arithmetic rule,
// so every day from 1/1/1 to 9999/12/29 is trusted. Later ICU versions replace the rule
// by astronomical corrections for some years; there the sweep is not an oracle.
TEST(IcuOracle, ShamsiMatchesIcuPersian) {
    if (U_ICU_VERSION_MAJOR_NUM > 73)
        GTEST_SKIP() << "ICU " << U_ICU_VERSION << " departs from the 33-year rule";
    compareDayByDay("fa_IR@calendar=persian", DecodeShamsiDate, -466699, 3185359);
}

// ICU's civil Islamic calendar is the tabular calendar with the default leap set
// and the Friday epoch: every day from 1/1/1 to 9999/12/29 is trusted.
TEST(IcuOracle, GhamariMatchesIcuIslamicCivil) {
    ASSERT_EQ(GhamariAdjustment, 0);
    ASSERT_EQ(GhamariLeapScheme, 0);
    compareDayByDay("ar@calendar=islamic-civil", DecodeGhamariDate, -466579, 3076732);
}
