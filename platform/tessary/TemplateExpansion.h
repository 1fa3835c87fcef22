#pragma once

#include "CString.h"
#include "FilingVarmap.h"
#include "tessary_global.h"

#include <string>

// Expansion of an e-file request template part.
//
// A placeholder is "$$(" + key + ")", as in "$$(efilerID)". Each one is
// replaced by the key's value in vars, verbatim: values are not escaped
// (some are XML fragments; whoever puts a text into the map escapes it) and
// are not scanned again, so a value that itself holds "$$(...)" stays as it
// is. A key that is absent from vars expands to the empty text.
//
// The expansion is appended to out and 0 is returned. A "$$(" without a
// closing ")" makes the template malformed: TEMPLATE_ERR_UNCLOSED is returned
// and out is left as it was.
//
// The byte form appends UTF-8. Option TEMPLATE_OPT_UTF8 (64), which the
// filing road passes, names that encoding; it is the only one this expansion
// writes, and no option changes the result (the callers also pass 0 and 4).
constexpr int TEMPLATE_OPT_UTF8 = 64;
constexpr int TEMPLATE_ERR_UNCLOSED = -1;

TESSARY_EXPORT int processStringTemplatePartInString(std::string& out, const CString& templ, const FilingVarmap& vars,
                                                     int options);
TESSARY_EXPORT int processStringTemplatePartInString(CString& out, const CString& templ, const FilingVarmap& vars,
                                                     int options);
