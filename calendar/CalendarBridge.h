#pragma once
// Conversions between the Gregorian (Miladi) calendar and the two Hijri calendars.
// Inputs are taken by value before any output is written, so a caller may convert in place.
// The Miladi side throws datetime::EConvertError for an invalid Gregorian date.

#include "datetime/DateTime.h"

#include <cstdint>

namespace calendar {

void MiladiToShamsi(uint16_t year, uint16_t month, uint16_t day, uint16_t& shamsiYear,
                    uint16_t& shamsiMonth, uint16_t& shamsiDay);
bool ShamsiToMiladi(uint16_t shamsiYear, uint16_t shamsiMonth, uint16_t shamsiDay,
                    uint16_t& year, uint16_t& month, uint16_t& day);
void MiladiToGhamari(uint16_t year, uint16_t month, uint16_t day, uint16_t& ghamariYear,
                     uint16_t& ghamariMonth, uint16_t& ghamariDay);
bool GhamariToMiladi(uint16_t ghamariYear, uint16_t ghamariMonth, uint16_t ghamariDay,
                     uint16_t& year, uint16_t& month, uint16_t& day);
void DateToGhamari(datetime::TDateTime date, uint16_t& ghamariYear, uint16_t& ghamariMonth,
                   uint16_t& ghamariDay);

} // namespace calendar
