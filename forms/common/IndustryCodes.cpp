/*
 * Checks each filled industry code in turn and reports every rejected one by its position.
 */
#include "IndustryCodes.h"

#include "CheckNAICS.h"

bool appendInvalidIndustryCodeMessages(const CStringField* const* codes, int count, const char* positionFormat,
                                       std::list<CString>& messages)
{
    bool anyCode = false;
    for (int k = 1; k <= count; ++k) {
        const CStringField& code = *codes[k - 1];
        if (code.IsEmptyIfRemoveBlank())
            continue;
        anyCode = true;
        if (!CheckNAICS(code.m_val.toStdStringUTF8().c_str())) {
            // With "%d in Part II", a rejected second code gives "The industry code 2 in Part II
            // is invalid."
            const CString position = CString::Formatted(positionFormat, k);
            messages.push_back(
                CString::Formatted("The industry code %s is invalid.", position.toStdStringUTF8().c_str()));
        }
    }
    return anyCode;
}
