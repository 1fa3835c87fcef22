#include "T106Checks.h"

#include "CheckNAICS.h"

bool isT106CountryCode(const CStringField& country)
{
    return !country.IsEmptyIfRemoveBlank() && country.m_val.GetLength() == 3
        && country.m_val.CompareNoCase(QStringLiteral("OTH")) != 0;
}

void appendIndustryCodeMessages(const CStringField& code1, const CStringField& code2, const CStringField& code3,
                                const CStringField& code4, const char* positionFormat,
                                std::list<CString>& messages)
{
    const CStringField* const codes[] = {&code1, &code2, &code3, &code4};
    bool anyCode = false;
    for (int k = 1; k <= 4; ++k) {
        const CStringField& code = *codes[k - 1];
        if (code.IsEmptyIfRemoveBlank())
            continue;
        anyCode = true;
        if (!CheckNAICS(code.m_val.toStdStringUTF8().c_str())) {
            const CString position = CString::Formatted(positionFormat, k);
            messages.push_back(
                CString::Formatted("The industry code %s is invalid.", position.toStdStringUTF8().c_str()));
        }
    }
    if (!anyCode)
        messages.push_back(CString::Formatted("%s is empty.", "The industry code in section II"));
}
