// Round trips (date to day count and back) per date: ours against ICU and QCalendar.
// Every contender converts the same dates: Shamsi 1300-1499 and Ghamari 1350-1549.

#include "calendar/GhamariCalendar.h"
#include "calendar/ShamsiCalendar.h"

#include <QCalendar>
#include <QDate>
#include <benchmark/benchmark.h>
#include <unicode/calendar.h>
#include <unicode/locid.h>

#include <memory>
#include <vector>

namespace {
// The fields are uint16_t so that decode can write straight into them by reference.
struct Ymd { uint16_t y, m, d; };

using Decode = void (*)(datetime::TDateTime, uint16_t&, uint16_t&, uint16_t&);
using Encode = bool (*)(uint16_t, uint16_t, uint16_t, datetime::TDateTime&);

// Lists the days from 1/1 of firstYear up to, not including, 1/1 of firstYear + years, in order.
// Both years must lie in 1..9999, or encode leaves first or last unwritten.
std::vector<Ymd> datesOf(Encode encode, Decode decode, uint16_t firstYear, uint16_t years) {
    datetime::TDateTime first, last;
    encode(firstYear, 1, 1, first);
    encode(uint16_t(firstYear + years), 1, 1, last);
    std::vector<Ymd> dates;
    for (auto serial = first; serial < last; ++serial) {
        Ymd t;
        decode(serial, t.y, t.m, t.d);
        dates.push_back(t);
    }
    return dates;
}

const std::vector<Ymd>& shamsiDates() {
    // The first call builds the list, before the caller's timed loop starts; later calls reuse it.
    // 200 years of 365 days plus 49 leap days make 73049 dates.
    static const auto dates = datesOf(calendar::EncodeShamsiDate, calendar::DecodeShamsiDate, 1300, 200);
    return dates;
}
const std::vector<Ymd>& ghamariDates() {
    // GhamariLeapScheme stays 0 here, so leap set B applies: 200 years of 354 days plus 73 leap
    // days make 70873 dates.
    static const auto dates = datesOf(calendar::EncodeGhamariDate, calendar::DecodeGhamariDate, 1350, 200);
    return dates;
}

// The loop alone, so its share can be taken off the figures below.
void loopOnly(benchmark::State& state, const std::vector<Ymd>& dates) {
    size_t i = 0;
    for (auto _ : state) {
        Ymd t = dates[i];
        // Wraps to the first date by a comparison; a modulo could add a division to each timed
        // pass.
        i = i + 1 == dates.size() ? 0 : i + 1;
        // Without this the compiler could drop the unused copy, and the loop with it.
        benchmark::DoNotOptimize(t);
    }
}

// Direct calls, as a program makes them (the library calls below are direct too).
template <Encode encode, Decode decode>
void roundTrips(benchmark::State& state, const std::vector<Ymd>& dates) {
    size_t i = 0;
    for (auto _ : state) {
        const Ymd& t = dates[i];
        i = i + 1 == dates.size() ? 0 : i + 1;
        datetime::TDateTime serial;
        // The date came from decode, so encode accepts it and writes serial.
        encode(t.y, t.m, t.d, serial);
        Ymd back;
        decode(serial, back.y, back.m, back.d);
        benchmark::DoNotOptimize(back);
    }
}

void viaSolvara(benchmark::State& state, const std::vector<Ymd>& dates, bool shamsi) {
    // The calendar is chosen once, ahead of the timed loop, so the branch costs nothing per date.
    if (shamsi)
        roundTrips<calendar::EncodeShamsiDate, calendar::DecodeShamsiDate>(state, dates);
    else
        roundTrips<calendar::EncodeGhamariDate, calendar::DecodeGhamariDate>(state, dates);
}

void viaIcu(benchmark::State& state, const std::vector<Ymd>& dates, const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(icu::Locale(locale), status));
    size_t i = 0;
    for (auto _ : state) {
        const Ymd& t = dates[i];
        i = i + 1 == dates.size() ? 0 : i + 1;
        // Drops the fields left by the previous pass, time of day included, so that set() alone
        // determines the instant.
        calendar->clear();
        // ICU counts months from 0: month 1 goes in as 0, and the 1 is added back on reading.
        calendar->set(t.y, t.m - 1, t.d);
        const UDate instant = calendar->getTime(status);
        // Setting the instant discards the fields set above, so the get() calls must compute them
        // from it. That is the return half of the round trip.
        calendar->setTime(instant, status);
        Ymd back{uint16_t(calendar->get(UCAL_EXTENDED_YEAR, status)),
                 uint16_t(calendar->get(UCAL_MONTH, status) + 1), uint16_t(calendar->get(UCAL_DATE, status))};
        benchmark::DoNotOptimize(back);
    }
    // ICU calls leave an earlier failure in status, so one check after the loop covers the calls
    // inside it.
    if (U_FAILURE(status))
        state.SkipWithError(u_errorName(status));
}

void viaQCalendar(benchmark::State& state, const std::vector<Ymd>& dates, QCalendar::System system) {
    const QCalendar calendar(system);
    size_t i = 0;
    for (auto _ : state) {
        const Ymd& t = dates[i];
        i = i + 1 == dates.size() ? 0 : i + 1;
        // QCalendar counts months from 1, so nothing is shifted; the QDate is the day count in
        // between.
        const QDate date = calendar.dateFromParts(t.y, t.m, t.d);
        const QCalendar::YearMonthDay back = calendar.partsFromDate(date);
        benchmark::DoNotOptimize(back);
    }
}
} // namespace

BENCHMARK_CAPTURE(loopOnly, Baseline, shamsiDates());
BENCHMARK_CAPTURE(viaSolvara, Shamsi, shamsiDates(), true);
BENCHMARK_CAPTURE(viaIcu, Persian, shamsiDates(), "fa_IR@calendar=persian");
BENCHMARK_CAPTURE(viaQCalendar, Jalali, shamsiDates(), QCalendar::System::Jalali);
BENCHMARK_CAPTURE(viaSolvara, Ghamari, ghamariDates(), false);
BENCHMARK_CAPTURE(viaIcu, IslamicCivil, ghamariDates(), "ar@calendar=islamic-civil");
BENCHMARK_CAPTURE(viaQCalendar, IslamicCivil, ghamariDates(), QCalendar::System::IslamicCivil);

BENCHMARK_MAIN();
