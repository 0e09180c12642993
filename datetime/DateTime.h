#pragma once
// The run-time library that the calendars and windows share, behind one header, one file
// per concern: the date value and its time stamp, the date-encode error, the Gregorian
// dates, their arithmetic, today's date and the text functions (StrToIntDef, IntToStr,
// Format). Pure C++: no toolkit, so the calendar logic builds and runs without one.

#include "datetime/ConvertError.h"
#include "datetime/DateArithmetic.h"
#include "datetime/GregorianDate.h"
#include "datetime/TextFunctions.h"
#include "datetime/TimeStamp.h"
#include "datetime/Today.h"
