// The supplement's checks: TaxData_T1134Supplement::Validate.
#include "TaxData_T1134Supplement.h"
#include "TaxData_T1134SupplementPrivate.h"

#include "common/IndustryCodes.h"
#include "GlobalTables.h"

#include <initializer_list>

namespace {

// Whether any of the country fields names a country that has a code; all are
// looked up, in order.
bool anyCountryCode(std::initializer_list<const CIntField*> countries)
{
    // The loop never stops early, so every field is looked up even after a match. The result is
    // true if any lookup returns a positive value. An empty list gives false.
    bool found = false;
    CString code;
    for (const CIntField* country : countries) {
        if (getCountryCode(code, country->m_val, 3) > 0)
            found = true;
    }
    return found;
}

// A question the affiliate's identification or Part IV needs answered, and
// how the message names it.
struct RequiredQuestion
{
    CIntField Supp::*question;
    const char* what;
};

// Validate reads each entry through its member pointer on the form being checked, and a negative
// value counts as unanswered. Adding a row here adds a check with no change to Validate.
const RequiredQuestion kRequiredQuestions[] = {
    {&Supp::fld_sec1_partA_firstTimeT1134, "the question of first-time T1134 in identification"},
    {&Supp::fld_sec1_partA_isSubsection95, "the question of controlled foreign affiliate in identification"},
    {&Supp::fld_sec1_partA_moreThan1_YearEnd, "the question of more than one tax year ending in identification"},
    {&Supp::fld_part4_info_not_available, "the disclosure question in part IV"},
};

void appendCountryMessage(const char* what, std::list<CString>& messages)
{
    // All three country checks name the identification section, for example "residence country
    // code in [identification] is empty or invalid."
    messages.push_back(CString::Formatted("%s in [%s] is empty or invalid.", what, "identification"));
}

} // namespace

int TaxData_T1134Supplement::Validate(unsigned char flag, std::list<CString>& messages)
{
    Q_UNUSED(flag);
    // messages may already hold other entries when this runs. The return value counts only the
    // messages this call adds.
    const std::size_t before = messages.size();

    if (fld_sec1_partA_foreignName.IsEmptyIfRemoveBlank())
        messages.push_back(CString::Formatted("%s is empty.", "Foregin affiliate name"));
    if (fld_sec1_partA_address.IsEmptyIfRemoveBlank())
        messages.push_back(CString::Formatted("%s is empty.", "Foregin affiliate address"));

    const CStringField* const codes[] = {&fld_sec1_partA_naics1, &fld_sec1_partA_naics2, &fld_sec1_partA_naics3,
                                         &fld_sec1_partA_naics4};
    // The count 4 must match the length of codes.
    appendInvalidIndustryCodeMessages(codes, 4, "%d in identification", messages);

    // Each group of four passes if any one field has a code. For example, country1 left empty and
    // country3 valid gives no message.
    if (!anyCountryCode({&fld_sec1_partA_busi_country1, &fld_sec1_partA_busi_country2, &fld_sec1_partA_busi_country3,
                         &fld_sec1_partA_busi_country4}))
        appendCountryMessage("business country code", messages);
    if (!anyCountryCode({&fld_sec1_partA_tax_country1, &fld_sec1_partA_tax_country2, &fld_sec1_partA_tax_country3,
                         &fld_sec1_partA_tax_country4}))
        appendCountryMessage("tax payable country code", messages);
    if (!anyCountryCode({&fld_sce1_partA_resi_country}))
        appendCountryMessage("residence country code", messages);

    // Only an unanswered question is reported; Yes and No both pass.
    for (const RequiredQuestion& required : kRequiredQuestions) {
        if ((this->*required.question).m_val < 0)
            messages.push_back(CString::Formatted("Please answer %s.", required.what));
    }

    // Returns the number of messages added by this call, so 0 means the supplement passed.
    return int(messages.size() - before);
}
