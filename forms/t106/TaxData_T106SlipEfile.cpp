// The slip's share of the T106 e-file request: TaxData_T106Slip::getXmlMapVarsPart1,
// getXmlPart2 and getXmlMapVarsPart3.
#include "TaxData_T106Slip.h"

#include "common/EfileValues.h"
#include "XmlWriters.h"

namespace {

using Slip = TaxData_T106Slip;

// The element names of one side pair of a Part III line.
struct Part3Naming
{
    // Element names for the first side (sold or revenue) and the second side (purchase or
    // expenditure), each an amount and its methodology code.
    const char* firstAmount;
    const char* firstCode;
    const char* secondAmount;
    const char* secondCode;
};

// Only the two tangible property lines use the sold/purchase names; the other seventeen lines use
// revenue/expenditure.
const Part3Naming kSoldPurchase = {
    "t106:SoldToNonResidentAmount", "t106:SoldToNonResidentTransferPricingMethodologyCode",
    "t106:PurchaseFromNonResidentAmount", "t106:PurchaseFromNonResidentTransferPricingMethodologyCode"};
const Part3Naming kRevenueExpenditure = {
    "t106:RevenueFromNonResidentAmount", "t106:RevenueFromNonResidentTransferPricingMethodologyCode",
    "t106:ExpenditureToNonResidentAmount", "t106:ExpenditureToNonResidentTransferPricingMethodologyCode"};

// One Part III line. A line with methodology codes is reported when either
// code is chosen, and then only the sides with a code; a line without codes
// (the code members null) is reported, both amounts, when either amount is
// present.
struct Part3Line
{
    const char* group;
    const Part3Naming* naming;
    // Pointers to members, resolved against the slip in getXmlPart2 so one table serves every slip
    // object.
    CFloatField Slip::*first;
    // A null firstCode selects the no-code branch; when it is set, secondCode must be set too,
    // because getXmlPart2 dereferences it without a check.
    CIntField Slip::*firstCode;
    CFloatField Slip::*second;
    CIntField Slip::*secondCode;
    // Set both or neither: getXmlPart2 tests only description before writing descriptionTag, and
    // writes it only for lines with codes.
    const char* descriptionTag;
    CStringField Slip::*description;
};

// The table order is the output order of the groups; thirteen lines carry codes and six (interest,
// dividend, sale of financial property, lease payment, securities lending, reimbursement) do not.
const Part3Line kPart3Lines[] = {
    {"t106:TangiblePropertyStockInTradeRawMaterial", &kSoldPurchase, &Slip::fld_P3TangibleStockSold,
     &Slip::fld_P3TangibleStockSoldTPM, &Slip::fld_P3TangibleStockPrch, &Slip::fld_P3TangibleStockPrchTPM, nullptr,
     nullptr},
    {"t106:TangiblePropertyOther", &kSoldPurchase, &Slip::fld_P3TangibleOtherSold, &Slip::fld_P3TangibleOtherSoldTPM,
     &Slip::fld_P3TangibleOtherPrch, &Slip::fld_P3TangibleOtherPrchTPM, "t106:OtherTangiblePropertyDescription",
     &Slip::fld_P3TangibleOtherSpec},
    {"t106:Rent", &kRevenueExpenditure, &Slip::fld_P3RentsSold, &Slip::fld_P3RentsSoldTPM, &Slip::fld_P3RentsPrch,
     &Slip::fld_P3RentsPrchTPM, nullptr, nullptr},
    {"t106:Royalty", &kRevenueExpenditure, &Slip::fld_P3RoyalSold, &Slip::fld_P3RoyalSoldTPM, &Slip::fld_P3RoyalPrch,
     &Slip::fld_P3RoyalPrchTPM, nullptr, nullptr},
    {"t106:LicenseOrFranchiseFee", &kRevenueExpenditure, &Slip::fld_P3LicFeeSold, &Slip::fld_P3LicFeeSoldTPM,
     &Slip::fld_P3LicFeePrch, &Slip::fld_P3LicFeePrchTPM, nullptr, nullptr},
    {"t106:IntangiblePropertyOrRights", &kRevenueExpenditure, &Slip::fld_P3IntangibleSold,
     &Slip::fld_P3IntangibleSoldTPM, &Slip::fld_P3IntangiblePrch, &Slip::fld_P3IntangiblePrchTPM, nullptr, nullptr},
    {"t106:Management", &kRevenueExpenditure, &Slip::fld_P3MgmtSold, &Slip::fld_P3MgmtSoldTPM, &Slip::fld_P3MgmtPrch,
     &Slip::fld_P3MgmtPrchTPM, nullptr, nullptr},
    {"t106:Engineering", &kRevenueExpenditure, &Slip::fld_P3EgnrSold, &Slip::fld_P3EgnrSoldTPM, &Slip::fld_P3EgnrPrch,
     &Slip::fld_P3EgnrPrchTPM, nullptr, nullptr},
    {"t106:ResearchAndDevelopment", &kRevenueExpenditure, &Slip::fld_P3RschSold, &Slip::fld_P3RschSoldTPM,
     &Slip::fld_P3RschPrch, &Slip::fld_P3RschPrchTPM, nullptr, nullptr},
    {"t106:Commission", &kRevenueExpenditure, &Slip::fld_P3CmsnSold, &Slip::fld_P3CmsnSoldTPM, &Slip::fld_P3CmsnPrch,
     &Slip::fld_P3CmsnPrchTPM, nullptr, nullptr},
    {"t106:Interest", &kRevenueExpenditure, &Slip::fld_P3InstSold, nullptr, &Slip::fld_P3InstPrch, nullptr, nullptr,
     nullptr},
    {"t106:Dividend", &kRevenueExpenditure, &Slip::fld_P3DvndSold, nullptr, &Slip::fld_P3DvndPrch, nullptr, nullptr,
     nullptr},
    {"t106:SaleOfFinancialProperty", &kRevenueExpenditure, &Slip::fld_P3SaleSold, nullptr, &Slip::fld_P3SalePrch,
     nullptr, nullptr, nullptr},
    {"t106:LeasePayment", &kRevenueExpenditure, &Slip::fld_P3LeasSold, nullptr, &Slip::fld_P3LeasPrch, nullptr, nullptr,
     nullptr},
    {"t106:SecuritiesLending", &kRevenueExpenditure, &Slip::fld_P3SecuSold, nullptr, &Slip::fld_P3SecuPrch, nullptr,
     nullptr, nullptr},
    {"t106:Insurance", &kRevenueExpenditure, &Slip::fld_P3InsuSold, &Slip::fld_P3InsuSoldTPM, &Slip::fld_P3InsuPrch,
     &Slip::fld_P3InsuPrchTPM, nullptr, nullptr},
    {"t106:FinancialOther", &kRevenueExpenditure, &Slip::fld_P3FinaOtherSold, &Slip::fld_P3FinaOtherSoldTPM,
     &Slip::fld_P3FinaOtherPrch, &Slip::fld_P3FinaOtherPrchTPM, "t106:FinancialOtherDescription",
     &Slip::fld_P3FinaOtherSpec},
    {"t106:ReimbursementOfExpense", &kRevenueExpenditure, &Slip::fld_P3ReimSold, nullptr, &Slip::fld_P3ReimPrch,
     nullptr, nullptr, nullptr},
    {"t106:OtherTransaction", &kRevenueExpenditure, &Slip::fld_P3OtherOtherSold, &Slip::fld_P3OtherOtherSoldTPM,
     &Slip::fld_P3OtherOtherPrch, &Slip::fld_P3OtherOtherPrchTPM, "t106:OtherTransactionDescription",
     &Slip::fld_P3OtherOtherSpec},
};

// The keys of piece 3, each the whole-number text of its amount.
struct Part3Key
{
    const char* key;
    CFloatField Slip::*amount;
};

// The keys are distinct, so the order only affects the order of assignment; 2 Part III totals, 14
// Part IV, 37 Part V and 8 Part VI entries make up the 61 keys.
const Part3Key kPart3Keys[] = {
    {"TotalSold", &Slip::fld_P3TotalSold},
    {"TotalPrch", &Slip::fld_P3TotalPrch},
    {"OwedByBeginAmt", &Slip::fld_Part4BeginOwedBy},
    {"OwedByIncrAmt", &Slip::fld_Part4IncrOwedBy},
    {"OwedByDecrAmt", &Slip::fld_Part4DecrOwedBy},
    {"OwedByEndAmt", &Slip::fld_Part4EndOwedBy},
    {"OwedToBeginAmt", &Slip::fld_Part4BeginOwedTo},
    {"OwedToIncrAmt", &Slip::fld_Part4IncrOwedTo},
    {"OwedToDecrAmt", &Slip::fld_Part4DecrOwedTo},
    {"OwedToEndAmt", &Slip::fld_Part4EndOwedTo},
    {"InvBeginAmt", &Slip::fld_Part4BeginACB},
    {"InvIncrAmt", &Slip::fld_Part4IncrACB},
    {"InvDecrAmt", &Slip::fld_Part4DecrACB},
    {"InvEndAmt", &Slip::fld_Part4EndACB},
    {"LoanIncrTotal", &Slip::fld_Part4IncrTotal},
    {"LoanDecrTotal", &Slip::fld_Part4DecrTotal},
    {"101CtrtCnt", &Slip::fld_Part5NumCtrt101},
    {"101Ntnl", &Slip::fld_Part5NotionalAmt101},
    {"101Rev", &Slip::fld_Part5Revenue101},
    {"101Exp", &Slip::fld_Part5Exp101},
    {"102CtrtCnt", &Slip::fld_Part5NumCtrt102},
    {"102Ntnl", &Slip::fld_Part5NotionalAmt102},
    {"102Rev", &Slip::fld_Part5Revenue102},
    {"102Exp", &Slip::fld_Part5Exp102},
    {"103CtrtCnt", &Slip::fld_Part5NumCtrt103},
    {"103Ntnl", &Slip::fld_Part5NotionalAmt103},
    {"103Rev", &Slip::fld_Part5Revenue103},
    {"103Exp", &Slip::fld_Part5Exp103},
    {"104CtrtCnt", &Slip::fld_Part5NumCtrt104},
    {"104Ntnl", &Slip::fld_Part5NotionalAmt104},
    {"104Rev", &Slip::fld_Part5Revenue104},
    {"104Exp", &Slip::fld_Part5Exp104},
    {"105CtrtCnt", &Slip::fld_Part5NumCtrt105},
    {"105Ntnl", &Slip::fld_Part5NotionalAmt105},
    {"105Rev", &Slip::fld_Part5Revenue105},
    {"105Exp", &Slip::fld_Part5Exp105},
    {"106CtrtCnt", &Slip::fld_Part5NumCtrt106},
    {"106Ntnl", &Slip::fld_Part5NotionalAmt106},
    {"106Rev", &Slip::fld_Part5Revenue106},
    {"106Exp", &Slip::fld_Part5Exp106},
    {"107CtrtCnt", &Slip::fld_Part5NumCtrt107},
    {"107Ntnl", &Slip::fld_Part5NotionalAmt107},
    {"107Rev", &Slip::fld_Part5Revenue107},
    {"107Exp", &Slip::fld_Part5Exp107},
    {"108CtrtCnt", &Slip::fld_Part5NumCtrt108},
    {"108Ntnl", &Slip::fld_Part5NotionalAmt108},
    {"108Rev", &Slip::fld_Part5Revenue108},
    {"108Exp", &Slip::fld_Part5Exp108},
    {"Part5CtrtTotal", &Slip::fld_Part5NumCtrtTotal},
    {"Part5NtnlTotal", &Slip::fld_Part5NotionalAmtTotal},
    {"Part5RevTotal", &Slip::fld_Part5RevenueTotal},
    {"Part5ExpTotal", &Slip::fld_Part5ExpTotal},
    {"Part5Total", &Slip::fld_Part5Total},
    {"Part6BeginPay", &Slip::fld_Part6BeginPayable},
    {"Part6IncrPay", &Slip::fld_Part6IncrPayable},
    {"Part6DecrPay", &Slip::fld_Part6DecrPayable},
    {"Part6EndPay", &Slip::fld_Part6EndPayable},
    {"Part6BeginRecv", &Slip::fld_Part6BeginRecvable},
    {"Part6IncrRecv", &Slip::fld_Part6IncrRecvable},
    {"Part6DecrRecv", &Slip::fld_Part6DecrRecvable},
    {"Part6EndRecv", &Slip::fld_Part6EndRecvable},
};

} // namespace

// Appends to out without clearing it. For a coded line, an amount with no chosen code is dropped
// and, if neither code is chosen, the whole group is skipped even when amounts are filled.
int TaxData_T106Slip::getXmlPart2(CString& out)
{
    for (const Part3Line& line : kPart3Lines) {
        CFloatField& first = this->*line.first;
        CFloatField& second = this->*line.second;
        if (line.firstCode) {
            CIntField& firstCode = this->*line.firstCode;
            CIntField& secondCode = this->*line.secondCode;
            // A code of 0 or below counts as not chosen. Example: rent revenue 5000 with code 3
            // and expenditure 800 with code 0 gives a t106:Rent group holding only the revenue
            // amount and the code "03".
            if (firstCode.m_val <= 0 && secondCode.m_val <= 0)
                continue;
            writeXMLOpenTagString(out, line.group);
            // The description element, when the line has one, comes first inside the group, before
            // the amounts.
            if (line.description)
                writeXMLString(out, line.descriptionTag, (this->*line.description).m_val);
            // The float fields pass as their double values; each call writes its side only when
            // that side's code is above 0.
            writeTPMRelatedItemInPart2(out, line.naming->firstAmount, first, line.naming->firstCode, firstCode);
            writeTPMRelatedItemInPart2(out, line.naming->secondAmount, second, line.naming->secondCode, secondCode);
            writeXMLCloseTagString(out, line.group);
        } else {
            // Lines without codes have no code to test, so the presence of either amount decides.
            if (!first.IsPresent() && !second.IsPresent())
                continue;
            writeXMLOpenTagString(out, line.group);
            // Both amounts are written once the group is open, even if only one side is present.
            writeXMLForLong(out, line.naming->firstAmount, first, false);
            writeXMLForLong(out, line.naming->secondAmount, second, false);
            writeXMLCloseTagString(out, line.group);
        }
    }
    return 0;
}

int TaxData_T106Slip::writeTPMRelatedItemInPart2(CString& out, const char* amountTag, double amount,
                                                 const char* codeTag, CIntField& tpm)
{
    // The amount is left out together with its code, whatever its size.
    if (tpm.m_val <= 0)
        return 0;
    writeXMLForLong(out, amountTag, amount, false);
    // Zero padding to two digits: code 3 goes out as "03", code 12 as "12".
    writeXMLString(out, codeTag, CString::Formatted("%02d", tpm.m_val));
    return 0;
}

// Only writes keys; keys skipped by a condition below are neither set nor erased, so a reused map
// keeps whatever it held for them.
int TaxData_T106Slip::getXmlMapVarsPart1(FilingVarmap& vars)
{
    vars["actCode"] = CString(SlipControl::actionCode(fld_slipAction, fld_sumStatus));
    if (fld_slipAction == ACTION_DELETED)
        vars["DelReason"] = CString::Formatted("%d", fld_delReason.m_val + 1);
    // The slip number that the return assigned, as whole-number text.
    vars["seq"] = wholeNumberText(fld_indexSlip);
    vars["NonResiName"] = xmlText(fld_NonResiName);
    vars["NonResiAddr"] = xmlText(fld_NonResiAddr);
    vars["NonResiCountry"] = xmlText(fld_NonResiCountry);
    // Unanswered goes out as "0", otherwise the stored value plus one, so stored 0, 1 and 2 become
    // "1", "2" and "3".
    vars["RelType"] = CString::Formatted("%d", fld_RelType.IsUnanswered() ? 0 : fld_RelType.m_val + 1);
    // Stored 0 is the value sent as "1", the same relationship for which Calculate keeps the
    // treaty answer.
    if (fld_RelType == 0)
        vars["TreatyInd"] = yesFlagText(fld_NoTreaty);

    const CStringField* const industryCodes[] = {&fld_NAICS_1, &fld_NAICS_2, &fld_NAICS_3, &fld_NAICS_4};
    const CStringField* const countries[] = {&fld_Country_1, &fld_Country_2, &fld_Country_3, &fld_Country_4};
    for (int k = 1; k <= 4; ++k) {
        // Keys keep their field's position: with only the third code filled, only indu3code is
        // set, without renumbering.
        if (!industryCodes[k - 1]->IsEmptyIfRemoveBlank())
            vars[CString::Formatted("indu%dcode", k).toStdString()] = xmlText(*industryCodes[k - 1]);
    }
    for (int k = 1; k <= 4; ++k) {
        if (!countries[k - 1]->IsEmptyIfRemoveBlank())
            vars[CString::Formatted("TransCountry_%d", k).toStdString()] = xmlText(*countries[k - 1]);
    }

    // These two flags are set on every call, unlike the conditional keys above.
    vars["CtmpDoc"] = yesFlagText(fld_PrepDoc);
    vars["TPMChgd"] = yesFlagText(fld_TPMChanged);
    return 0;
}

int TaxData_T106Slip::getXmlMapVarsPart3(FilingVarmap& vars)
{
    // Whole-number text truncates toward zero, so 1234.99 becomes "1234" and -5.7 becomes "-5".
    for (const Part3Key& entry : kPart3Keys)
        vars[entry.key] = wholeNumberText(this->*entry.amount);
    return 0;
}
