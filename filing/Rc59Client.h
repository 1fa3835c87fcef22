#pragma once

#include "CString.h"
#include "FilingVarmap.h"

#include <string>

class TiXmlElement;

// The client of the revenue agency's RC59 service, which takes the RC59
// business consent and its cancellation, the RC59X.

// One submission's outcome: the reply's time stamp of an accepted filing,
// and the outcome as the user reads it.
struct CRc59Result
{
    CString timestamp;
    CString text;
    // Why the filing did not serve, beyond the text: the web client's cause
    // or a refused time stamp; empty when there is nothing to add.
    CString cause;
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
// Reads a whole reply: RC59_NOT_XML when it is not well-formed XML, else
// parseRc59Response's result; a time stamp that is not one printable line of
// a sane length is refused (RC59_REFUSED, nothing kept of it).
int readRc59Reply(bool isRc59X, const std::string& reply, CRc59Result& result);
// Wraps the form XML in the envelope parts, posts it and reads the answer;
// recreates "filingresult.txt" with the trace.
int submitRc59Filing(bool isRc59X, FilingVarmap& vars, const CString& xml, CRc59Result& result);
