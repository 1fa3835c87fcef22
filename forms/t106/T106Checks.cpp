/*
 * Holds two checks shared by the T106 forms. The first tests a stored country code. The second
 * builds the industry-code messages: it leaves the test of each code to
 * appendInvalidIndustryCodeMessages and adds one "is empty" message when that call returns false.
 */
#include "T106Checks.h"

#include "common/IndustryCodes.h"

bool isT106CountryCode(const CStringField& country)
{
    return !country.IsEmptyIfRemoveBlank() && country.m_val.GetLength() == 3 &&
           country.m_val.CompareNoCase(QStringLiteral("OTH")) != 0;
}

void appendIndustryCodeMessages(const CStringField& code1, const CStringField& code2, const CStringField& code3,
                                const CStringField& code4, const char* positionFormat, std::list<CString>& messages)
{
    const CStringField* const codes[] = {&code1, &code2, &code3, &code4};
    if (!appendInvalidIndustryCodeMessages(codes, 4, positionFormat, messages))
        messages.push_back(CString::Formatted("%s is empty.", "The industry code in section II"));
}
