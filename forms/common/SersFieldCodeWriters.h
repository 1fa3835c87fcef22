#pragma once

#include "pardex3_global.h"

#include "CDateField.h"
#include "CFloatField.h"
#include "CString.h"
#include "CStringField.h"

#include <QString>

// Writers of the SERS FieldCode elements with which the election forms
// describe their filled lines. Each appends at most one element to out:
//
//   <FieldCode><Line>084</Line><Row>2</Row><Value>...</Value></FieldCode>
//
// Line is the line code as passed; Row appears only for a row greater than 0
// (the rows of a repeated line are 1, 2, ...); Value is escaped for XML by
// the element writer. The forms decide which lines to write and in which
// order; a writer that skips an empty value writes no empty element.

// The value as a UTF-8 C string; nothing for an empty one. Returns 0.
PARDEX3_EXPORT int writeSersFieldCode(CString& out, const char* line, const char* value, int row);
// A text; nothing for a text of length 0 (a text of blanks is written). Returns 0.
PARDEX3_EXPORT int writeSersText(CString& out, const char* line, const QString& text, int row);
// A text field's text as stored (not trimmed). Returns 0.
PARDEX3_EXPORT int writeSersStringField(CString& out, const char* line, const CStringField& field, int row);
// The digits of a telephone field (GetRawPhoneStr without the country code). Returns 0.
PARDEX3_EXPORT int writeSersPhoneField(CString& out, const char* line, const CStringField& field, int row);
// A date as "yyyy-MM-dd" (format 19); returns 117, writing nothing, when the
// field holds no date or the zero date, else 0.
PARDEX3_EXPORT int writeSersDateField(CString& out, const char* line, const CDateField& field, int row);
// "1" for true, "2" for false; always writes. The forms pass true for a
// question answered Yes, so an unanswered question goes as "2". Returns 0.
PARDEX3_EXPORT int writeSersYesNo(CString& out, const char* line, bool yes, int row);
// The amount in fixed notation with two decimals, rounded to the cent, a dot,
// no grouping ("1234.50", "-0.01"); always writes, 0 as "0.00". Returns 0.
PARDEX3_EXPORT int writeSersAmount(CString& out, const char* line, const CFloatField& amount, int row);
// As writeSersAmount, but nothing (and 1 returned) for an amount below
// 0.009 in absolute value; 0 when written.
PARDEX3_EXPORT int writeSersAmountNonZero(CString& out, const char* line, const CFloatField& amount, int row);
