#pragma once

#include "CFilingResult.h"
#include "CString.h"
#include "FilingVarmap.h"

#include <string>

class FilingResultFile;

// The client of the revenue agency's elections service (SERS), which takes
// the T2 Schedule 89 and the T2054.

// The one mode with a caller: filing a return.
constexpr int SERS_FILE_RETURN = 1;

enum SersResult {
    SERS_NO_CREDENTIALS = 105,
    SERS_POST_FAILED = 190,
    SERS_EXCEPTION = -99,
    SERS_NOT_XML = 113,
};

// A map value (XML text) as the user typed it, for use outside XML.
QString fromXmlText(const QString& text);

// Reads the reply: a root "Error" wins over "Form/Error", which wins over
// "Form/ConfirmationNumber". 0, or SERS_NOT_XML. Writes the message to the log.
int parseSersResponse(FilingResultFile* log, const std::string& reply, CString& code, CString& confirmation,
                      CString& message);
// Posts the body (Latin-1 bytes) with the filer's credentials and reads the
// answer into result; recreates "filingresult.txt" with the trace.
int submitSersFiling(int mode, FilingVarmap& vars, const std::string& body, CFilingResult& result);
