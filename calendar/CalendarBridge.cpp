/*
 * Converts a date by encoding it as a serial day in one calendar and decoding that day in the
 * other. Shamsi and Ghamari encoding refuses an invalid date by returning false, and the outputs
 * then keep their old values.
 */
#include "CalendarBridge.h"

#include "GhamariCalendar.h"
#include "ShamsiCalendar.h"

namespace calendar {

void MiladiToShamsi(uint16_t year, uint16_t month, uint16_t day, uint16_t& shamsiYear,
                    uint16_t& shamsiMonth, uint16_t& shamsiDay) {
    const TDateTime date = datetime::EncodeDate(year, month, day);
    // A day before 1/1/1 Shamsi, such as Gregorian 0622-03-20, comes out as three zeros.
    DecodeShamsiDate(date, shamsiYear, shamsiMonth, shamsiDay);
}

bool ShamsiToMiladi(uint16_t shamsiYear, uint16_t shamsiMonth, uint16_t shamsiDay,
                    uint16_t& year, uint16_t& month, uint16_t& day) {
    TDateTime date;
    if (!EncodeShamsiDate(shamsiYear, shamsiMonth, shamsiDay, date))
        return false;
    datetime::DecodeDate(date, year, month, day);
    return true;
}

void MiladiToGhamari(uint16_t year, uint16_t month, uint16_t day, uint16_t& ghamariYear,
                     uint16_t& ghamariMonth, uint16_t& ghamariDay) {
    const TDateTime date = datetime::EncodeDate(year, month, day);
    DecodeGhamariDate(date, ghamariYear, ghamariMonth, ghamariDay);
}

bool GhamariToMiladi(uint16_t ghamariYear, uint16_t ghamariMonth, uint16_t ghamariDay,
                     uint16_t& year, uint16_t& month, uint16_t& day) {
    TDateTime date;
    // The leap scheme decides whether 30/12 exists: in year 16 set B accepts it and set A refuses
    // it.
    if (!EncodeGhamariDate(ghamariYear, ghamariMonth, ghamariDay, date))
        return false;
    datetime::DecodeDate(date, year, month, day);
    return true;
}

void DateToGhamari(datetime::TDateTime date, uint16_t& ghamariYear, uint16_t& ghamariMonth,
                   uint16_t& ghamariDay) {
    DecodeGhamariDate(date, ghamariYear, ghamariMonth, ghamariDay);
}

} // namespace calendar
