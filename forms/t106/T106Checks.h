#pragma once

#include "CString.h"
#include "CStringField.h"

#include <list>

// Checks that the T106 summary and its slips share.

// A country code as the T106 takes it: not blank, three characters long and
// not "OTH" (in any case), which names no country.
bool isT106CountryCode(const CStringField& country);

// The four industry codes of a form: one message "The industry code %s is
// invalid." for each filled code that CheckNAICS rejects (its text as stored,
// untrimmed), %s being positionFormat ("%d in Part II") filled with the code's
// number 1 to 4; when all four are blank, the one message "%s is empty." with
// "The industry code in section II" instead.
void appendIndustryCodeMessages(const CStringField& code1, const CStringField& code2, const CStringField& code3,
                                const CStringField& code4, const char* positionFormat, std::list<CString>& messages);
