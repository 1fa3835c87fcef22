#pragma once

#include "CFilingResult.h"
#include "CString.h"
#include "FilingVarmap.h"

#include <string>

class FilingResultFile;

// The client of the revenue agency's form-filing service (FRRMS), which takes
// the T1135, T1134 and T106 returns of persons, corporations and trusts.

// Request building results.
enum FrrmsRequestResult {
    FRRMS_NO_ELEMENT = 99, // no return element of the form type in the XML
    FRRMS_NO_ENVELOPE = 118, // no envelope for the entity type
    FRRMS_OPENING_FAILED = -1, // the opening part did not expand
    FRRMS_CLOSING_FAILED = -10, // the closing part did not expand
};

// Submission results besides 0 (a reply was read; the outcome is in the
// result) and the reader's non-zero results.
enum FrrmsSubmitResult {
    FRRMS_REQUEST_FAILED = -1,
    FRRMS_POST_FAILED = -10,
    FRRMS_EXCEPTION = -99,
};

// Reply reading results.
enum FrrmsParseResult {
    FRRMS_NOT_XML = 1,
    FRRMS_NO_RESPONSE = 113,
};

// Number of reply slots: 0 result code, 1 confirmation, 5 message.
constexpr int FRRMS_SLOTS = 6;

// Whether the code's first three characters are in the success class of the
// entity type (a person: 180-183, 580-582; any other: 480, 481).
bool isResultCodeInClass(const CString& code, int entityType);

// The request: the envelope parts of the entity type and route expanded with
// vars around the element, UTF-8.
int wrapFrrmsEnvelope(int entityType, bool wac, std::string& request, FilingVarmap& vars, const std::string& element);
// The return element of the form type cut out of the form XML and wrapped.
int buildFrrmsRequest(int entityType, bool wac, int formType, FilingVarmap& vars, const std::string& formXml,
                      std::string& request);
// Reads the reply into the slots; writes the message to the log (when given).
int parseFrrmsResponse(FilingResultFile* log, const std::string& reply, int entityType, bool wac,
                       CString replySlots[FRRMS_SLOTS]);
// Posts the request to the service and reads the answer into result;
// recreates "filingresult.txt" with the trace.
int submitFrrmsFiling(int entityType, bool wac, int formType, FilingVarmap& vars, const std::string& formXml,
                      CFilingResult& result);
