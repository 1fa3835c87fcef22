#pragma once

#include "CString.h"
#include "FilingVarmap.h"

class TiXmlElement;

// The client of the revenue agency's RC59 service, which takes the RC59
// business consent and its cancellation, the RC59X.

// One submission's outcome: the reply's time stamp of an accepted filing,
// and the outcome as the user reads it.
struct CRc59Result
{
    CString timestamp;
    CString text;
};

enum Rc59Result {
    RC59_OPENING_FAILED = -19,
    RC59_CLOSING_FAILED = -20,
    RC59_POST_FAILED = 106,
    RC59_NOT_XML = 113,
    RC59_REFUSED = 130,
    RC59_EXCEPTION = 200,
};

// Reads the accepted-filing element (or the fault) under the document element.
int parseRc59Response(bool isRc59X, const TiXmlElement* document, CRc59Result& result);
// Wraps the form XML in the envelope parts, posts it and reads the answer;
// recreates "filingresult.txt" with the trace.
int submitRc59Filing(bool isRc59X, FilingVarmap& vars, const CString& xml, CRc59Result& result);
