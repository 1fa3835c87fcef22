#pragma once

#include "CString.h"

#include <list>

// The messages of one validated form. Made with new by the return's
// collectMessages and owned by the list it is appended to; the caller
// deletes every record once the messages have been shown.
struct ValidationRecord
{
    // The section of the messages dialog the record is listed in.
    enum Kind { KIND_TAX_SLIP = 1, KIND_TAX_FORM = 2, KIND_CROSS_FORM = 4, KIND_SPOUSE_RETURN = 5 };

    int kind = KIND_TAX_FORM;
    // The validated form's type; for tax forms and slips it names the form.
    int formType = 0;
    std::list<CString> messages;
};

using ValidationRecords = std::list<ValidationRecord*>;

// Deletes every record of the list and empties it.
inline void deleteValidationRecords(ValidationRecords& records)
{
    for (ValidationRecord* record : records)
        delete record;
    records.clear();
}
