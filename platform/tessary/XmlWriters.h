#pragma once

#include "CString.h"
#include "tessary_global.h"

// Writers of e-file XML. Each call appends one complete element (or one
// opening or closing tag) to out, with nothing between elements: no blanks,
// no line breaks. Tags are the program's own constants and go in as they are;
// every value is escaped for XML element content here, so callers pass texts
// as the user typed them and never escape them first.

// "<tag>"
TESSARY_EXPORT void writeXMLOpenTagString(CString& out, const char* tag);
// "</tag>"
TESSARY_EXPORT void writeXMLCloseTagString(CString& out, const char* tag);

// "<tag>value</tag>" with the value escaped (CString::toXmlString); an empty
// value gives the empty element "<tag></tag>". The option of the four-argument
// form is kept for the callers that pass it (0); no value changes the result.
TESSARY_EXPORT void writeXMLString(CString& out, const char* tag, const CString& value);
TESSARY_EXPORT void writeXMLString(CString& out, const char* tag, const CString& value, int option);

// "<tag>123</tag>": the number in decimal, "-" before a negative one.
TESSARY_EXPORT void writeXMLInteger(CString& out, const char* tag, int value);

// An indicator: "<tag>1</tag>" for true, "<tag>0</tag>" for false. With
// skipIfFalse set, false writes nothing (the optional indicators of check
// boxes, which are sent only when ticked).
TESSARY_EXPORT void writeXMLForBool(CString& out, const char* tag, bool value, bool skipIfFalse);

// A whole-dollar amount: the value truncated toward zero to a 64-bit integer
// (CFloatField::ToWholeAmount: 12.99 gives 12, -7.5 gives -7, -0.4 gives 0),
// in decimal. With skipIfZero set, a whole amount of 0 writes nothing.
TESSARY_EXPORT void writeXMLForLong(CString& out, const char* tag, double value, bool skipIfZero);
TESSARY_EXPORT void writeXMLForLong64(CString& out, const char* tag, long long value, bool skipIfZero);

// "<tag>CAN</tag>": the three-letter code of the row of Global_Countries_Info;
// a row that names no country (0, the "none chosen" row, or any row outside
// the table) writes nothing, as an empty code is never a valid country code.
TESSARY_EXPORT void xmlWriteTagForCountryCode(CString& out, const char* tag, int countryIndex);
