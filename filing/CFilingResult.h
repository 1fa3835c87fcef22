#pragma once

#include "CString.h"

// The outcome of one FRRMS or SERS submission, filled by the submitting
// function: status 1 when the service accepted the filing (the confirmation
// then set), else 0; the service's result code and message, or after a reply
// that could not be read the reader's result code and "result parse error".
struct CFilingResult
{
    int status = 0;
    CString confirmation;
    CString code;
    CString message;
    // Why the submission did not serve, beyond the service's own words: the
    // web client's cause (certificate, time-out, HTTP status ...) or a
    // refused confirmation; empty when there is nothing to add.
    CString cause;
};
