#pragma once

#include "CString.h"
#include "CStringField.h"

#include <list>

// The industry (NAICS) codes of a form, up to four. One message "The industry
// code %s is invalid." for each code that is not blank and that CheckNAICS
// rejects (given the text as stored, untrimmed), %s being positionFormat (such
// as "%d in Part II") filled with the code's number from 1. Blank codes are
// not checked. Returns whether any code is filled.
bool appendInvalidIndustryCodeMessages(const CStringField* const* codes, int count, const char* positionFormat,
                                       std::list<CString>& messages);
