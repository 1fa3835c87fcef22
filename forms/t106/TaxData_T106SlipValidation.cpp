// The slip's checks: TaxData_T106Slip::Validate and validateAmtAndTPM.
#include "TaxData_T106Slip.h"

#include "T106Checks.h"

namespace {

// A Part III amount with the methodology code beside it, and how the
// messages name them.
struct MethodologyPair
{
    // Member pointers resolved against the slip in Validate; item and group fill the two %s slots
    // of the message.
    CFloatField TaxData_T106Slip::*amount;
    CIntField TaxData_T106Slip::*code;
    const char* item;
    const char* group;
};

// Both sides of each of the thirteen coded Part III lines, 26 pairs in message order; lines
// without codes are not checked here. The same item text appears under two groups, so the group
// tells those messages apart.
const MethodologyPair kMethodologyPairs[] = {
    {&TaxData_T106Slip::fld_P3TangibleStockSold, &TaxData_T106Slip::fld_P3TangibleStockSoldTPM,
     "Stock/raw materials sold to non-resident", "Tangible Property"},
    {&TaxData_T106Slip::fld_P3TangibleStockPrch, &TaxData_T106Slip::fld_P3TangibleStockPrchTPM,
     "Stock/raw materials purchased from non-resident", "Tangible Property"},
    {&TaxData_T106Slip::fld_P3TangibleOtherSold, &TaxData_T106Slip::fld_P3TangibleOtherSoldTPM,
     "Other sold to non-resident", "Tangible Property"},
    {&TaxData_T106Slip::fld_P3TangibleOtherPrch, &TaxData_T106Slip::fld_P3TangibleOtherPrchTPM,
     "Other purchased from non-resident", "Tangible Property"},
    {&TaxData_T106Slip::fld_P3RentsSold, &TaxData_T106Slip::fld_P3RentsSoldTPM, "Rents revenue from non-resident",
     "Rents"},
    {&TaxData_T106Slip::fld_P3RentsPrch, &TaxData_T106Slip::fld_P3RentsPrchTPM, "Rents expenditure to non-resident",
     "Rents"},
    {&TaxData_T106Slip::fld_P3RoyalSold, &TaxData_T106Slip::fld_P3RoyalSoldTPM, "Royalties revenue from non-resident",
     "Rents"},
    {&TaxData_T106Slip::fld_P3RoyalPrch, &TaxData_T106Slip::fld_P3RoyalPrchTPM, "Royalties expenditure to non-resident",
     "Rents"},
    {&TaxData_T106Slip::fld_P3LicFeeSold, &TaxData_T106Slip::fld_P3LicFeeSoldTPM,
     "License fee revenue from non-resident", "Rents"},
    {&TaxData_T106Slip::fld_P3LicFeePrch, &TaxData_T106Slip::fld_P3LicFeePrchTPM,
     "License fee expenditure to non-resident", "Rents"},
    {&TaxData_T106Slip::fld_P3IntangibleSold, &TaxData_T106Slip::fld_P3IntangibleSoldTPM,
     "Intangible prop. revenue from non-resident", "Rents"},
    {&TaxData_T106Slip::fld_P3IntangiblePrch, &TaxData_T106Slip::fld_P3IntangiblePrchTPM,
     "Intangible prop. expenditure to non-resident", "Rents"},
    {&TaxData_T106Slip::fld_P3MgmtSold, &TaxData_T106Slip::fld_P3MgmtSoldTPM, "Management revenue from non-resident",
     "Services"},
    {&TaxData_T106Slip::fld_P3MgmtPrch, &TaxData_T106Slip::fld_P3MgmtPrchTPM, "Management expenditure to non-resident",
     "Services"},
    {&TaxData_T106Slip::fld_P3EgnrSold, &TaxData_T106Slip::fld_P3EgnrSoldTPM, "Engineering revenue from non-resident",
     "Services"},
    {&TaxData_T106Slip::fld_P3EgnrPrch, &TaxData_T106Slip::fld_P3EgnrPrchTPM, "Engineering expenditure to non-resident",
     "Services"},
    {&TaxData_T106Slip::fld_P3RschSold, &TaxData_T106Slip::fld_P3RschSoldTPM, "Research revenue from non-resident",
     "Services"},
    {&TaxData_T106Slip::fld_P3RschPrch, &TaxData_T106Slip::fld_P3RschPrchTPM, "Research expenditure to non-resident",
     "Services"},
    {&TaxData_T106Slip::fld_P3CmsnSold, &TaxData_T106Slip::fld_P3CmsnSoldTPM, "Commissions revenue from non-resident",
     "Services"},
    {&TaxData_T106Slip::fld_P3CmsnPrch, &TaxData_T106Slip::fld_P3CmsnPrchTPM, "Commissions expenditure to non-resident",
     "Services"},
    {&TaxData_T106Slip::fld_P3InsuSold, &TaxData_T106Slip::fld_P3InsuSoldTPM, "Insurance revenue from non-resident",
     "Financial"},
    {&TaxData_T106Slip::fld_P3InsuPrch, &TaxData_T106Slip::fld_P3InsuPrchTPM, "Insurance expenditure to non-resident",
     "Financial"},
    {&TaxData_T106Slip::fld_P3FinaOtherSold, &TaxData_T106Slip::fld_P3FinaOtherSoldTPM,
     "Other revenue from non-resident", "Financial"},
    {&TaxData_T106Slip::fld_P3FinaOtherPrch, &TaxData_T106Slip::fld_P3FinaOtherPrchTPM,
     "Other expenditure to non-resident", "Financial"},
    {&TaxData_T106Slip::fld_P3OtherOtherSold, &TaxData_T106Slip::fld_P3OtherOtherSoldTPM,
     "Other revenue from non-resident", "Other"},
    {&TaxData_T106Slip::fld_P3OtherOtherPrch, &TaxData_T106Slip::fld_P3OtherOtherPrchTPM,
     "Other expenditure to non-resident", "Other"},
};

} // namespace

// Messages come in a fixed order: the non-resident's country, industry codes, transaction
// countries, then methodology pairs in table order.
int TaxData_T106Slip::Validate(unsigned char flag, std::list<CString>& messages)
{
    Q_UNUSED(flag);
    // The list may already hold messages, so the count is taken as a difference from this size.
    const std::size_t before = messages.size();

    // A non-resident country that isT106CountryCode rejects adds this message, whether the field
    // is blank or holds some other text.
    if (!isT106CountryCode(fld_NonResiCountry))
        messages.push_back(CString::Formatted("%s is empty.", "The country code in Identification section"));

    appendIndustryCodeMessages(fld_NAICS_1, fld_NAICS_2, fld_NAICS_3, fld_NAICS_4, "%d in Part II", messages);

    const CStringField* const countries[] = {&fld_Country_1, &fld_Country_2, &fld_Country_3, &fld_Country_4};
    // Blank transaction countries are optional; only a filled entry that isT106CountryCode rejects
    // adds a message, numbered from 1 as TransCountry_k is in the e-file.
    for (int k = 1; k <= 4; ++k) {
        const CStringField& country = *countries[k - 1];
        if (!country.IsEmptyIfRemoveBlank() && !isT106CountryCode(country)) {
            const CString which = CString::Formatted("The country code %d in item 5 of Part II", k);
            // The formatted label is converted to a UTF-8 char buffer because the %s slot takes a
            // C string.
            messages.push_back(CString::Formatted("%s is empty.", which.toStdStringUTF8().c_str()));
        }
    }

    for (const MethodologyPair& pair : kMethodologyPairs) {
        // Every pair is checked independently, so a slip can add up to 26 messages here.
        if (validateAmtAndTPM(this->*pair.amount, this->*pair.code) != 0)
            messages.push_back(CString::Formatted("%s in [%s] is empty or invalid.", pair.item, pair.group));
    }

    // Only the messages appended by this call are counted.
    return int(messages.size() - before);
}

// Examples: amount 100 with code 0 returns -1, amount absent with code 2 returns -1, amount 100
// with code 3 returns 0, and amount absent with code 0 returns 0.
int TaxData_T106Slip::validateAmtAndTPM(const CFloatField& amount, const CIntField& methodology)
{
    const bool hasAmount = amount.IsPresent();
    // A code of 0 or below counts as no methodology, the same test getXmlPart2 uses to skip a
    // side.
    const bool hasMethodology = methodology.m_val > 0;
    // Comparing the two booleans with != acts as an exclusive or.
    return hasAmount != hasMethodology ? -1 : 0;
}
