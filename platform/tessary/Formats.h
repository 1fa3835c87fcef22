#pragma once

#include "CString.h"
#include "tessary_global.h"

#include <QDate>
#include <QDateTime>

// Date texts by format number:
//   0        "MMM d, yyyy"   (Dec 31, 2024) for display
//   1        "yyyyMMdd"      (20241231)
//   2        "yyyy-MM-dd"    the XML date of the e-file requests
//   18       "yyyy-MM-dd"    the period dates of the filing services
//   19       "yyyy-MM-dd"    the SERS FieldCode date
// Any other number gives the "yyyy-MM-dd" form too. An invalid date gives the
// empty text.
TESSARY_EXPORT QString dateFormatPattern(int format);

// out := the date's text in the given format; returns 0, or -1 (out emptied)
// when the date is not valid.
TESSARY_EXPORT int FormatQDate(CString& out, const QDate& date, int format);
TESSARY_EXPORT CString GetDateStr(const QDate& date, int format);

// A postal code without separators, in capitals: "k1a 0b1" gives "K1A0B1".
TESSARY_EXPORT CString GetCARawPostcode(const CString& postcode);

// The digits of a telephone text, every other character dropped:
// "(613)-555-0100" gives "6135550100". When keepCountryCode is false the
// leading 1 of an eleven-digit North American number is dropped as well.
TESSARY_EXPORT CString GetRawPhoneStr(const CString& phone, bool keepCountryCode);

// The current local time that GetCurTime and getCurTimeStr give: the system
// clock, unless setFixedCurrentTime fixed it (a test does; an invalid time
// gives the system clock back).
TESSARY_EXPORT QDateTime currentLocalTime();
TESSARY_EXPORT void setFixedCurrentTime(const QDateTime& time);

// The current local time as "yyMMddHHmmss" (241231235959): its characters at
// indexes 6, 8 and 9 (hours' tens, minutes) change within a day, which the
// T183's document control numbers rely on. The option is kept for callers
// that pass it; every value gives this form.
TESSARY_EXPORT void GetCurTime(CString& out, int option);
// The current local time in a QDateTime format, "yyyy-MM-dd HH:mm:ss" when no
// format is given.
TESSARY_EXPORT CString getCurTimeStr(const char* format = nullptr);

// A number typed by a person or kept as text: blanks, thousands commas and a
// dollar sign are allowed around the digits ("$1,234.50" gives 1234.5). Any
// text that is not such a number, or a number out of range, gives 0.
TESSARY_EXPORT double myStringToDouble(const char* text);

// A percentage for the e-file requests: fixed notation with the given number
// of decimals, a dot, no grouping, no sign when it rounds to zero (12.5 with
// 2 decimals gives "12.50"). Returns 0.
TESSARY_EXPORT int GetPercentStringForNetfile(double value, int decimals, CString& out);
