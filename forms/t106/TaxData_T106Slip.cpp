#include "TaxData_T106Slip.h"

#include "common/EfileValues.h"
#include "T106Checks.h"
#include "TaxForm_T106Slip_tab1.h"
#include "TaxForm_T106Slip_tab2.h"
#include "XmlWriters.h"

#include <initializer_list>

namespace {

// Amounts added one after the other, in the order given, as the form adds them.
double sumInOrder(std::initializer_list<double> amounts)
{
    double total = 0.0;
    bool first = true;
    for (double amount : amounts) {
        total = first ? amount : total + amount;
        first = false;
    }
    return total;
}

// A Part III amount with the methodology code beside it, and how the
// messages name them.
struct MethodologyPair
{
    CFloatField TaxData_T106Slip::*amount;
    CIntField TaxData_T106Slip::*code;
    const char* item;
    const char* group;
};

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

TaxData_T106Slip::TaxData_T106Slip()
    : CTaxData_Form(FORM_TYPE)
    , fld_sumStatus(0, 0, 0)
    , fld_slipAction(-1, 0)
    , fld_delReason(-1, 0)
    , fld_indexSlip(0.0, 0)
    , fld_TotalSlips(0.0, 0)
    , fld_ClaimType(-1, 0)
    , fld_BN1(0, "", 9, FIELD_FLAGS)
    , fld_BN2(0, "", 4, FIELD_FLAGS)
    , fld_fromdate(0, 3)
    , fld_todate(0, 3)
    , fld_PN1(0, "", 9, FIELD_FLAGS)
    , fld_PN2(0, "", 4, FIELD_FLAGS)
    , fld_NonResiName(0, "", 80, FIELD_FLAGS)
    , fld_NonResiAddr(0, "", 80, FIELD_FLAGS)
    , fld_NonResiCountry(0, "", 3, FIELD_FLAGS)
    , fld_iNonResiCountry(0, 0, 0)
    , fld_RelType(-1, 0)
    , fld_NoTreaty(-1, 0)
    , fld_NAICS_1(0, "", 6, FIELD_FLAGS)
    , fld_NAICS_2(0, "", 6, FIELD_FLAGS)
    , fld_NAICS_3(0, "", 6, FIELD_FLAGS)
    , fld_NAICS_4(0, "", 6, FIELD_FLAGS)
    , fld_Country_1(0, "", 3, FIELD_FLAGS)
    , fld_Country_2(0, "", 3, FIELD_FLAGS)
    , fld_Country_3(0, "", 3, FIELD_FLAGS)
    , fld_Country_4(0, "", 3, FIELD_FLAGS)
    , fld_PrepDoc(-1, 0)
    , fld_TPMChanged(-1, 0)
    , fld_P3TangibleStockSold(0.0, 0)
    , fld_P3TangibleStockSoldTPM(0, 0, 0)
    , fld_P3TangibleStockPrch(0.0, 0)
    , fld_P3TangibleStockPrchTPM(0, 0, 0)
    , fld_P3TangibleOtherSpec(0, "", 80, FIELD_FLAGS)
    , fld_P3TangibleOtherSold(0.0, 0)
    , fld_P3TangibleOtherSoldTPM(0, 0, 0)
    , fld_P3TangibleOtherPrch(0.0, 0)
    , fld_P3TangibleOtherPrchTPM(0, 0, 0)
    , fld_P3RentsSold(0.0, 0)
    , fld_P3RentsSoldTPM(0, 0, 0)
    , fld_P3RentsPrch(0.0, 0)
    , fld_P3RentsPrchTPM(0, 0, 0)
    , fld_P3RoyalSold(0.0, 0)
    , fld_P3RoyalSoldTPM(0, 0, 0)
    , fld_P3RoyalPrch(0.0, 0)
    , fld_P3RoyalPrchTPM(0, 0, 0)
    , fld_P3LicFeeSold(0.0, 0)
    , fld_P3LicFeeSoldTPM(0, 0, 0)
    , fld_P3LicFeePrch(0.0, 0)
    , fld_P3LicFeePrchTPM(0, 0, 0)
    , fld_P3IntangibleSold(0.0, 0)
    , fld_P3IntangibleSoldTPM(0, 0, 0)
    , fld_P3IntangiblePrch(0.0, 0)
    , fld_P3IntangiblePrchTPM(0, 0, 0)
    , fld_P3MgmtSold(0.0, 0)
    , fld_P3MgmtSoldTPM(0, 0, 0)
    , fld_P3MgmtPrch(0.0, 0)
    , fld_P3MgmtPrchTPM(0, 0, 0)
    , fld_P3EgnrSold(0.0, 0)
    , fld_P3EgnrSoldTPM(0, 0, 0)
    , fld_P3EgnrPrch(0.0, 0)
    , fld_P3EgnrPrchTPM(0, 0, 0)
    , fld_P3RschSold(0.0, 0)
    , fld_P3RschSoldTPM(0, 0, 0)
    , fld_P3RschPrch(0.0, 0)
    , fld_P3RschPrchTPM(0, 0, 0)
    , fld_P3CmsnSold(0.0, 0)
    , fld_P3CmsnSoldTPM(0, 0, 0)
    , fld_P3CmsnPrch(0.0, 0)
    , fld_P3CmsnPrchTPM(0, 0, 0)
    , fld_P3InstSold(0.0, 0)
    , fld_P3InstPrch(0.0, 0)
    , fld_P3DvndSold(0.0, 0)
    , fld_P3DvndPrch(0.0, 0)
    , fld_P3SaleSold(0.0, 0)
    , fld_P3SalePrch(0.0, 0)
    , fld_P3LeasSold(0.0, 0)
    , fld_P3LeasPrch(0.0, 0)
    , fld_P3SecuSold(0.0, 0)
    , fld_P3SecuPrch(0.0, 0)
    , fld_P3InsuSold(0.0, 0)
    , fld_P3InsuSoldTPM(0, 0, 0)
    , fld_P3InsuPrch(0.0, 0)
    , fld_P3InsuPrchTPM(0, 0, 0)
    , fld_P3FinaOtherSpec(0, "", 80, FIELD_FLAGS)
    , fld_P3FinaOtherSold(0.0, 0)
    , fld_P3FinaOtherSoldTPM(0, 0, 0)
    , fld_P3FinaOtherPrch(0.0, 0)
    , fld_P3FinaOtherPrchTPM(0, 0, 0)
    , fld_P3ReimSold(0.0, 0)
    , fld_P3ReimPrch(0.0, 0)
    , fld_P3OtherOtherSpec(0, "", 80, FIELD_FLAGS)
    , fld_P3OtherOtherSold(0.0, 0)
    , fld_P3OtherOtherSoldTPM(0, 0, 0)
    , fld_P3OtherOtherPrch(0.0, 0)
    , fld_P3OtherOtherPrchTPM(0, 0, 0)
    , fld_P3TotalSold(true, 0.0, 0, true, 0, 0, FIELD_FLAGS)
    , fld_P3TotalPrch(true, 0.0, 0, true, 0, 0, FIELD_FLAGS)
    , fld_Part4BeginOwedBy(0.0, 0)
    , fld_Part4IncrOwedBy(0.0, 0)
    , fld_Part4DecrOwedBy(0.0, 0)
    , fld_Part4EndOwedBy(true, 0.0, 0, true, 0, 0, FIELD_FLAGS)
    , fld_Part4BeginOwedTo(0.0, 0)
    , fld_Part4IncrOwedTo(0.0, 0)
    , fld_Part4DecrOwedTo(0.0, 0)
    , fld_Part4EndOwedTo(true, 0.0, 0, true, 0, 0, FIELD_FLAGS)
    , fld_Part4BeginACB(0.0, 0)
    , fld_Part4IncrACB(0.0, 0)
    , fld_Part4DecrACB(0.0, 0)
    , fld_Part4EndACB(true, 0.0, 0, true, 0, 0, FIELD_FLAGS)
    , fld_Part4IncrTotal(true, 0.0, 0, true, 0, 0, FIELD_FLAGS)
    , fld_Part4DecrTotal(true, 0.0, 0, true, 0, 0, FIELD_FLAGS)
    , fld_Part5NumCtrt101(0.0, 0)
    , fld_Part5NotionalAmt101(0.0, 0)
    , fld_Part5Revenue101(0.0, 0)
    , fld_Part5Exp101(0.0, 0)
    , fld_Part5NumCtrt102(0.0, 0)
    , fld_Part5NotionalAmt102(0.0, 0)
    , fld_Part5Revenue102(0.0, 0)
    , fld_Part5Exp102(0.0, 0)
    , fld_Part5NumCtrt103(0.0, 0)
    , fld_Part5NotionalAmt103(0.0, 0)
    , fld_Part5Revenue103(0.0, 0)
    , fld_Part5Exp103(0.0, 0)
    , fld_Part5NumCtrt104(0.0, 0)
    , fld_Part5NotionalAmt104(0.0, 0)
    , fld_Part5Revenue104(0.0, 0)
    , fld_Part5Exp104(0.0, 0)
    , fld_Part5NumCtrt105(0.0, 0)
    , fld_Part5NotionalAmt105(0.0, 0)
    , fld_Part5Revenue105(0.0, 0)
    , fld_Part5Exp105(0.0, 0)
    , fld_Part5NumCtrt106(0.0, 0)
    , fld_Part5NotionalAmt106(0.0, 0)
    , fld_Part5Revenue106(0.0, 0)
    , fld_Part5Exp106(0.0, 0)
    , fld_Part5NumCtrt107(0.0, 0)
    , fld_Part5NotionalAmt107(0.0, 0)
    , fld_Part5Revenue107(0.0, 0)
    , fld_Part5Exp107(0.0, 0)
    , fld_Part5NumCtrt108(0.0, 0)
    , fld_Part5NotionalAmt108(0.0, 0)
    , fld_Part5Revenue108(0.0, 0)
    , fld_Part5Exp108(0.0, 0)
    , fld_Part5NumCtrtTotal(true, 0.0, 0, true, 0, 0, FIELD_FLAGS)
    , fld_Part5NotionalAmtTotal(true, 0.0, 0, true, 0, 0, FIELD_FLAGS)
    , fld_Part5RevenueTotal(true, 0.0, 0, true, 0, 0, FIELD_FLAGS)
    , fld_Part5ExpTotal(true, 0.0, 0, true, 0, 0, FIELD_FLAGS)
    , fld_Part5Total(true, 0.0, 0, true, 0, 0, FIELD_FLAGS)
    , fld_Part6BeginPayable(0.0, 0)
    , fld_Part6IncrPayable(0.0, 0)
    , fld_Part6DecrPayable(0.0, 0)
    , fld_Part6EndPayable(true, 0.0, 0, true, 0, 0, FIELD_FLAGS)
    , fld_Part6BeginRecvable(0.0, 0)
    , fld_Part6IncrRecvable(0.0, 0)
    , fld_Part6DecrRecvable(0.0, 0)
    , fld_Part6EndRecvable(true, 0.0, 0, true, 0, 0, FIELD_FLAGS)
{
    REGISTER_FIELD(fld_sumStatus);
    REGISTER_FIELD(fld_slipAction);
    REGISTER_FIELD(fld_delReason);
    REGISTER_FIELD(fld_indexSlip);
    REGISTER_FIELD(fld_TotalSlips);
    REGISTER_FIELD(fld_ClaimType);
    REGISTER_FIELD(fld_BN1);
    REGISTER_FIELD(fld_BN2);
    REGISTER_FIELD(fld_fromdate);
    REGISTER_FIELD(fld_todate);
    REGISTER_FIELD(fld_PN1);
    REGISTER_FIELD(fld_PN2);
    REGISTER_FIELD(fld_NonResiName);
    REGISTER_FIELD(fld_NonResiAddr);
    REGISTER_FIELD(fld_NonResiCountry);
    REGISTER_FIELD(fld_iNonResiCountry);
    REGISTER_FIELD(fld_RelType);
    REGISTER_FIELD(fld_NoTreaty);
    REGISTER_FIELD(fld_NAICS_1);
    REGISTER_FIELD(fld_NAICS_2);
    REGISTER_FIELD(fld_NAICS_3);
    REGISTER_FIELD(fld_NAICS_4);
    REGISTER_FIELD(fld_Country_1);
    REGISTER_FIELD(fld_Country_2);
    REGISTER_FIELD(fld_Country_3);
    REGISTER_FIELD(fld_Country_4);
    REGISTER_FIELD(fld_PrepDoc);
    REGISTER_FIELD(fld_TPMChanged);
    REGISTER_FIELD(fld_P3TangibleStockSold);
    REGISTER_FIELD(fld_P3TangibleStockSoldTPM);
    REGISTER_FIELD(fld_P3TangibleStockPrch);
    REGISTER_FIELD(fld_P3TangibleStockPrchTPM);
    REGISTER_FIELD(fld_P3TangibleOtherSpec);
    REGISTER_FIELD(fld_P3TangibleOtherSold);
    REGISTER_FIELD(fld_P3TangibleOtherSoldTPM);
    REGISTER_FIELD(fld_P3TangibleOtherPrch);
    REGISTER_FIELD(fld_P3TangibleOtherPrchTPM);
    REGISTER_FIELD(fld_P3RentsSold);
    REGISTER_FIELD(fld_P3RentsSoldTPM);
    REGISTER_FIELD(fld_P3RentsPrch);
    REGISTER_FIELD(fld_P3RentsPrchTPM);
    REGISTER_FIELD(fld_P3RoyalSold);
    REGISTER_FIELD(fld_P3RoyalSoldTPM);
    REGISTER_FIELD(fld_P3RoyalPrch);
    REGISTER_FIELD(fld_P3RoyalPrchTPM);
    REGISTER_FIELD(fld_P3LicFeeSold);
    REGISTER_FIELD(fld_P3LicFeeSoldTPM);
    REGISTER_FIELD(fld_P3LicFeePrch);
    REGISTER_FIELD(fld_P3LicFeePrchTPM);
    REGISTER_FIELD(fld_P3IntangibleSold);
    REGISTER_FIELD(fld_P3IntangibleSoldTPM);
    REGISTER_FIELD(fld_P3IntangiblePrch);
    REGISTER_FIELD(fld_P3IntangiblePrchTPM);
    REGISTER_FIELD(fld_P3MgmtSold);
    REGISTER_FIELD(fld_P3MgmtSoldTPM);
    REGISTER_FIELD(fld_P3MgmtPrch);
    REGISTER_FIELD(fld_P3MgmtPrchTPM);
    REGISTER_FIELD(fld_P3EgnrSold);
    REGISTER_FIELD(fld_P3EgnrSoldTPM);
    REGISTER_FIELD(fld_P3EgnrPrch);
    REGISTER_FIELD(fld_P3EgnrPrchTPM);
    REGISTER_FIELD(fld_P3RschSold);
    REGISTER_FIELD(fld_P3RschSoldTPM);
    REGISTER_FIELD(fld_P3RschPrch);
    REGISTER_FIELD(fld_P3RschPrchTPM);
    REGISTER_FIELD(fld_P3CmsnSold);
    REGISTER_FIELD(fld_P3CmsnSoldTPM);
    REGISTER_FIELD(fld_P3CmsnPrch);
    REGISTER_FIELD(fld_P3CmsnPrchTPM);
    REGISTER_FIELD(fld_P3InstSold);
    REGISTER_FIELD(fld_P3InstPrch);
    REGISTER_FIELD(fld_P3DvndSold);
    REGISTER_FIELD(fld_P3DvndPrch);
    REGISTER_FIELD(fld_P3SaleSold);
    REGISTER_FIELD(fld_P3SalePrch);
    REGISTER_FIELD(fld_P3LeasSold);
    REGISTER_FIELD(fld_P3LeasPrch);
    REGISTER_FIELD(fld_P3SecuSold);
    REGISTER_FIELD(fld_P3SecuPrch);
    REGISTER_FIELD(fld_P3InsuSold);
    REGISTER_FIELD(fld_P3InsuSoldTPM);
    REGISTER_FIELD(fld_P3InsuPrch);
    REGISTER_FIELD(fld_P3InsuPrchTPM);
    REGISTER_FIELD(fld_P3FinaOtherSpec);
    REGISTER_FIELD(fld_P3FinaOtherSold);
    REGISTER_FIELD(fld_P3FinaOtherSoldTPM);
    REGISTER_FIELD(fld_P3FinaOtherPrch);
    REGISTER_FIELD(fld_P3FinaOtherPrchTPM);
    REGISTER_FIELD(fld_P3ReimSold);
    REGISTER_FIELD(fld_P3ReimPrch);
    REGISTER_FIELD(fld_P3OtherOtherSpec);
    REGISTER_FIELD(fld_P3OtherOtherSold);
    REGISTER_FIELD(fld_P3OtherOtherSoldTPM);
    REGISTER_FIELD(fld_P3OtherOtherPrch);
    REGISTER_FIELD(fld_P3OtherOtherPrchTPM);
    REGISTER_FIELD(fld_P3TotalSold);
    REGISTER_FIELD(fld_P3TotalPrch);
    REGISTER_FIELD(fld_Part4BeginOwedBy);
    REGISTER_FIELD(fld_Part4IncrOwedBy);
    REGISTER_FIELD(fld_Part4DecrOwedBy);
    REGISTER_FIELD(fld_Part4EndOwedBy);
    REGISTER_FIELD(fld_Part4BeginOwedTo);
    REGISTER_FIELD(fld_Part4IncrOwedTo);
    REGISTER_FIELD(fld_Part4DecrOwedTo);
    REGISTER_FIELD(fld_Part4EndOwedTo);
    REGISTER_FIELD(fld_Part4BeginACB);
    REGISTER_FIELD(fld_Part4IncrACB);
    REGISTER_FIELD(fld_Part4DecrACB);
    REGISTER_FIELD(fld_Part4EndACB);
    REGISTER_FIELD(fld_Part4IncrTotal);
    REGISTER_FIELD(fld_Part4DecrTotal);
    REGISTER_FIELD(fld_Part5NumCtrt101);
    REGISTER_FIELD(fld_Part5NotionalAmt101);
    REGISTER_FIELD(fld_Part5Revenue101);
    REGISTER_FIELD(fld_Part5Exp101);
    REGISTER_FIELD(fld_Part5NumCtrt102);
    REGISTER_FIELD(fld_Part5NotionalAmt102);
    REGISTER_FIELD(fld_Part5Revenue102);
    REGISTER_FIELD(fld_Part5Exp102);
    REGISTER_FIELD(fld_Part5NumCtrt103);
    REGISTER_FIELD(fld_Part5NotionalAmt103);
    REGISTER_FIELD(fld_Part5Revenue103);
    REGISTER_FIELD(fld_Part5Exp103);
    REGISTER_FIELD(fld_Part5NumCtrt104);
    REGISTER_FIELD(fld_Part5NotionalAmt104);
    REGISTER_FIELD(fld_Part5Revenue104);
    REGISTER_FIELD(fld_Part5Exp104);
    REGISTER_FIELD(fld_Part5NumCtrt105);
    REGISTER_FIELD(fld_Part5NotionalAmt105);
    REGISTER_FIELD(fld_Part5Revenue105);
    REGISTER_FIELD(fld_Part5Exp105);
    REGISTER_FIELD(fld_Part5NumCtrt106);
    REGISTER_FIELD(fld_Part5NotionalAmt106);
    REGISTER_FIELD(fld_Part5Revenue106);
    REGISTER_FIELD(fld_Part5Exp106);
    REGISTER_FIELD(fld_Part5NumCtrt107);
    REGISTER_FIELD(fld_Part5NotionalAmt107);
    REGISTER_FIELD(fld_Part5Revenue107);
    REGISTER_FIELD(fld_Part5Exp107);
    REGISTER_FIELD(fld_Part5NumCtrt108);
    REGISTER_FIELD(fld_Part5NotionalAmt108);
    REGISTER_FIELD(fld_Part5Revenue108);
    REGISTER_FIELD(fld_Part5Exp108);
    REGISTER_FIELD(fld_Part5NumCtrtTotal);
    REGISTER_FIELD(fld_Part5NotionalAmtTotal);
    REGISTER_FIELD(fld_Part5RevenueTotal);
    REGISTER_FIELD(fld_Part5ExpTotal);
    REGISTER_FIELD(fld_Part5Total);
    REGISTER_FIELD(fld_Part6BeginPayable);
    REGISTER_FIELD(fld_Part6IncrPayable);
    REGISTER_FIELD(fld_Part6DecrPayable);
    REGISTER_FIELD(fld_Part6EndPayable);
    REGISTER_FIELD(fld_Part6BeginRecvable);
    REGISTER_FIELD(fld_Part6IncrRecvable);
    REGISTER_FIELD(fld_Part6DecrRecvable);
    REGISTER_FIELD(fld_Part6EndRecvable);
}

TaxData_T106Slip::~TaxData_T106Slip() = default;

int TaxData_T106Slip::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T106Slip_tab1(1, this, parent));
    pages.push_back(new TaxForm_T106Slip_tab2(2, this, parent));
    return 1;
}

void TaxData_T106Slip::GetDisplayName(CString& name)
{
    name = fld_NonResiName.GetTrimedString();
}

int TaxData_T106Slip::Calculate()
{
    // Only an amended return says what becomes of each slip; a deleted slip
    // always carries one of the three reasons.
    SlipControl::normalise(fld_sumStatus, fld_slipAction, fld_delReason);

    // The treaty question belongs to relationship "1" only.
    if (fld_RelType != 0)
        fld_NoTreaty = CIntField::UNANSWERED;

    fld_P3TotalSold = sumInOrder({fld_P3TangibleStockSold, fld_P3TangibleOtherSold, fld_P3RentsSold, fld_P3RoyalSold,
                                  fld_P3LicFeeSold, fld_P3IntangibleSold, fld_P3MgmtSold, fld_P3EgnrSold,
                                  fld_P3RschSold, fld_P3CmsnSold, fld_P3InstSold, fld_P3DvndSold, fld_P3SaleSold,
                                  fld_P3LeasSold, fld_P3SecuSold, fld_P3InsuSold, fld_P3FinaOtherSold, fld_P3ReimSold,
                                  fld_P3OtherOtherSold});
    fld_P3TotalPrch = sumInOrder({fld_P3TangibleStockPrch, fld_P3TangibleOtherPrch, fld_P3RentsPrch, fld_P3RoyalPrch,
                                  fld_P3LicFeePrch, fld_P3IntangiblePrch, fld_P3MgmtPrch, fld_P3EgnrPrch,
                                  fld_P3RschPrch, fld_P3CmsnPrch, fld_P3InstPrch, fld_P3DvndPrch, fld_P3SalePrch,
                                  fld_P3LeasPrch, fld_P3SecuPrch, fld_P3InsuPrch, fld_P3FinaOtherPrch, fld_P3ReimPrch,
                                  fld_P3OtherOtherPrch});

    fld_Part4EndOwedBy = fld_Part4BeginOwedBy + fld_Part4IncrOwedBy - fld_Part4DecrOwedBy;
    fld_Part4EndOwedTo = fld_Part4BeginOwedTo + fld_Part4IncrOwedTo - fld_Part4DecrOwedTo;
    fld_Part4EndACB = fld_Part4BeginACB + fld_Part4IncrACB - fld_Part4DecrACB;
    fld_Part4IncrTotal = sumInOrder({fld_Part4IncrOwedBy, fld_Part4IncrOwedTo, fld_Part4IncrACB});
    fld_Part4DecrTotal = sumInOrder({fld_Part4DecrOwedBy, fld_Part4DecrOwedTo, fld_Part4DecrACB});

    fld_Part5NumCtrtTotal = sumInOrder({fld_Part5NumCtrt101, fld_Part5NumCtrt102, fld_Part5NumCtrt103,
                                        fld_Part5NumCtrt104, fld_Part5NumCtrt105, fld_Part5NumCtrt106,
                                        fld_Part5NumCtrt107, fld_Part5NumCtrt108});
    fld_Part5NotionalAmtTotal = sumInOrder({fld_Part5NotionalAmt101, fld_Part5NotionalAmt102, fld_Part5NotionalAmt103,
                                            fld_Part5NotionalAmt104, fld_Part5NotionalAmt105, fld_Part5NotionalAmt106,
                                            fld_Part5NotionalAmt107, fld_Part5NotionalAmt108});
    fld_Part5RevenueTotal = sumInOrder({fld_Part5Revenue101, fld_Part5Revenue102, fld_Part5Revenue103,
                                        fld_Part5Revenue104, fld_Part5Revenue105, fld_Part5Revenue106,
                                        fld_Part5Revenue107, fld_Part5Revenue108});
    fld_Part5ExpTotal = sumInOrder({fld_Part5Exp101, fld_Part5Exp102, fld_Part5Exp103, fld_Part5Exp104, fld_Part5Exp105,
                                    fld_Part5Exp106, fld_Part5Exp107, fld_Part5Exp108});

    // Box I: what changed hands with the non-resident; the number of
    // derivative contracts and their notional amounts do not count.
    fld_Part5Total = sumInOrder({fld_P3TotalSold, fld_P3TotalPrch, fld_Part4IncrTotal, fld_Part4DecrTotal,
                                 fld_Part5RevenueTotal, fld_Part5ExpTotal});

    fld_Part6EndPayable = fld_Part6BeginPayable + fld_Part6IncrPayable - fld_Part6DecrPayable;
    fld_Part6EndRecvable = fld_Part6BeginRecvable + fld_Part6IncrRecvable - fld_Part6DecrRecvable;
    return 0;
}

int TaxData_T106Slip::Validate(unsigned char flag, std::list<CString>& messages)
{
    Q_UNUSED(flag);
    const std::size_t before = messages.size();

    if (!isT106CountryCode(fld_NonResiCountry))
        messages.push_back(CString::Formatted("%s is empty.", "The country code in Identification section"));

    appendIndustryCodeMessages(fld_NAICS_1, fld_NAICS_2, fld_NAICS_3, fld_NAICS_4, "%d in Part II", messages);

    const CStringField* const countries[] = {&fld_Country_1, &fld_Country_2, &fld_Country_3, &fld_Country_4};
    for (int k = 1; k <= 4; ++k) {
        const CStringField& country = *countries[k - 1];
        if (!country.IsEmptyIfRemoveBlank() && !isT106CountryCode(country)) {
            const CString which = CString::Formatted("The country code %d in item 5 of Part II", k);
            messages.push_back(CString::Formatted("%s is empty.", which.toStdStringUTF8().c_str()));
        }
    }

    for (const MethodologyPair& pair : kMethodologyPairs) {
        if (validateAmtAndTPM(this->*pair.amount, this->*pair.code) != 0)
            messages.push_back(CString::Formatted("%s in [%s] is empty or invalid.", pair.item, pair.group));
    }

    return int(messages.size() - before);
}

int TaxData_T106Slip::validateAmtAndTPM(const CFloatField& amount, const CIntField& methodology)
{
    const bool hasAmount = amount.IsPresent();
    const bool hasMethodology = methodology.m_val > 0;
    return hasAmount != hasMethodology ? -1 : 0;
}

namespace {

using Slip = TaxData_T106Slip;

// The element names of one side pair of a Part III line.
struct Part3Naming
{
    const char* firstAmount;
    const char* firstCode;
    const char* secondAmount;
    const char* secondCode;
};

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
    CFloatField Slip::*first;
    CIntField Slip::*firstCode;
    CFloatField Slip::*second;
    CIntField Slip::*secondCode;
    const char* descriptionTag;
    CStringField Slip::*description;
};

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

int TaxData_T106Slip::getXmlPart2(CString& out)
{
    for (const Part3Line& line : kPart3Lines) {
        CFloatField& first = this->*line.first;
        CFloatField& second = this->*line.second;
        if (line.firstCode) {
            CIntField& firstCode = this->*line.firstCode;
            CIntField& secondCode = this->*line.secondCode;
            if (firstCode.m_val <= 0 && secondCode.m_val <= 0)
                continue;
            writeXMLOpenTagString(out, line.group);
            if (line.description)
                writeXMLString(out, line.descriptionTag, (this->*line.description).m_val);
            writeTPMRelatedItemInPart2(out, line.naming->firstAmount, first, line.naming->firstCode, firstCode);
            writeTPMRelatedItemInPart2(out, line.naming->secondAmount, second, line.naming->secondCode, secondCode);
            writeXMLCloseTagString(out, line.group);
        } else {
            if (!first.IsPresent() && !second.IsPresent())
                continue;
            writeXMLOpenTagString(out, line.group);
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
    if (tpm.m_val <= 0)
        return 0;
    writeXMLForLong(out, amountTag, amount, false);
    writeXMLString(out, codeTag, CString::Formatted("%02d", tpm.m_val));
    return 0;
}

int TaxData_T106Slip::getXmlMapVarsPart1(FilingVarmap& vars)
{
    vars["actCode"] = CString(SlipControl::actionCode(fld_slipAction, fld_sumStatus));
    if (fld_slipAction == ACTION_DELETED)
        vars["DelReason"] = CString::Formatted("%d", fld_delReason.m_val + 1);
    vars["seq"] = wholeNumberText(fld_indexSlip);
    vars["NonResiName"] = xmlText(fld_NonResiName);
    vars["NonResiAddr"] = xmlText(fld_NonResiAddr);
    vars["NonResiCountry"] = xmlText(fld_NonResiCountry);
    vars["RelType"] = CString::Formatted("%d", fld_RelType.IsUnanswered() ? 0 : fld_RelType.m_val + 1);
    if (fld_RelType == 0)
        vars["TreatyInd"] = yesFlagText(fld_NoTreaty);

    const CStringField* const industryCodes[] = {&fld_NAICS_1, &fld_NAICS_2, &fld_NAICS_3, &fld_NAICS_4};
    const CStringField* const countries[] = {&fld_Country_1, &fld_Country_2, &fld_Country_3, &fld_Country_4};
    for (int k = 1; k <= 4; ++k) {
        if (!industryCodes[k - 1]->IsEmptyIfRemoveBlank())
            vars[CString::Formatted("indu%dcode", k).toStdString()] = xmlText(*industryCodes[k - 1]);
    }
    for (int k = 1; k <= 4; ++k) {
        if (!countries[k - 1]->IsEmptyIfRemoveBlank())
            vars[CString::Formatted("TransCountry_%d", k).toStdString()] = xmlText(*countries[k - 1]);
    }

    vars["CtmpDoc"] = yesFlagText(fld_PrepDoc);
    vars["TPMChgd"] = yesFlagText(fld_TPMChanged);
    return 0;
}

int TaxData_T106Slip::getXmlMapVarsPart3(FilingVarmap& vars)
{
    for (const Part3Key& entry : kPart3Keys)
        vars[entry.key] = wholeNumberText(this->*entry.amount);
    return 0;
}
