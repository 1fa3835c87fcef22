#include "TaxData_T106Slip.h"

#include "CheckNAICS.h"
#include "TaxForm_T106Slip_tab1.h"
#include "TaxForm_T106Slip_tab2.h"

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

// A three-letter country code, and not "OTH" (which is no country).
bool isCountryCode(const CStringField& country)
{
    return country.m_val.GetLength() == 3 && country.m_val.CompareNoCase(QStringLiteral("OTH")) != 0;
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
    {&TaxData_T106Slip::fld_P3RentsSold, &TaxData_T106Slip::fld_P3RentsSoldTPM,
     "Rents revenue from non-resident", "Rents"},
    {&TaxData_T106Slip::fld_P3RentsPrch, &TaxData_T106Slip::fld_P3RentsPrchTPM,
     "Rents expenditure to non-resident", "Rents"},
    {&TaxData_T106Slip::fld_P3RoyalSold, &TaxData_T106Slip::fld_P3RoyalSoldTPM,
     "Royalties revenue from non-resident", "Rents"},
    {&TaxData_T106Slip::fld_P3RoyalPrch, &TaxData_T106Slip::fld_P3RoyalPrchTPM,
     "Royalties expenditure to non-resident", "Rents"},
    {&TaxData_T106Slip::fld_P3LicFeeSold, &TaxData_T106Slip::fld_P3LicFeeSoldTPM,
     "License fee revenue from non-resident", "Rents"},
    {&TaxData_T106Slip::fld_P3LicFeePrch, &TaxData_T106Slip::fld_P3LicFeePrchTPM,
     "License fee expenditure to non-resident", "Rents"},
    {&TaxData_T106Slip::fld_P3IntangibleSold, &TaxData_T106Slip::fld_P3IntangibleSoldTPM,
     "Intangible prop. revenue from non-resident", "Rents"},
    {&TaxData_T106Slip::fld_P3IntangiblePrch, &TaxData_T106Slip::fld_P3IntangiblePrchTPM,
     "Intangible prop. expenditure to non-resident", "Rents"},
    {&TaxData_T106Slip::fld_P3MgmtSold, &TaxData_T106Slip::fld_P3MgmtSoldTPM,
     "Management revenue from non-resident", "Services"},
    {&TaxData_T106Slip::fld_P3MgmtPrch, &TaxData_T106Slip::fld_P3MgmtPrchTPM,
     "Management expenditure to non-resident", "Services"},
    {&TaxData_T106Slip::fld_P3EgnrSold, &TaxData_T106Slip::fld_P3EgnrSoldTPM,
     "Engineering revenue from non-resident", "Services"},
    {&TaxData_T106Slip::fld_P3EgnrPrch, &TaxData_T106Slip::fld_P3EgnrPrchTPM,
     "Engineering expenditure to non-resident", "Services"},
    {&TaxData_T106Slip::fld_P3RschSold, &TaxData_T106Slip::fld_P3RschSoldTPM,
     "Research revenue from non-resident", "Services"},
    {&TaxData_T106Slip::fld_P3RschPrch, &TaxData_T106Slip::fld_P3RschPrchTPM,
     "Research expenditure to non-resident", "Services"},
    {&TaxData_T106Slip::fld_P3CmsnSold, &TaxData_T106Slip::fld_P3CmsnSoldTPM,
     "Commissions revenue from non-resident", "Services"},
    {&TaxData_T106Slip::fld_P3CmsnPrch, &TaxData_T106Slip::fld_P3CmsnPrchTPM,
     "Commissions expenditure to non-resident", "Services"},
    {&TaxData_T106Slip::fld_P3InsuSold, &TaxData_T106Slip::fld_P3InsuSoldTPM,
     "Insurance revenue from non-resident", "Financial"},
    {&TaxData_T106Slip::fld_P3InsuPrch, &TaxData_T106Slip::fld_P3InsuPrchTPM,
     "Insurance expenditure to non-resident", "Financial"},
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
    , fld_BN1(0, "", 9, 65536)
    , fld_BN2(0, "", 4, 65536)
    , fld_fromdate(0, 3)
    , fld_todate(0, 3)
    , fld_PN1(0, "", 9, 65536)
    , fld_PN2(0, "", 4, 65536)
    , fld_NonResiName(0, "", 80, 65536)
    , fld_NonResiAddr(0, "", 80, 65536)
    , fld_NonResiCountry(0, "", 3, 65536)
    , fld_iNonResiCountry(0, 0, 0)
    , fld_RelType(-1, 0)
    , fld_NoTreaty(-1, 0)
    , fld_NAICS_1(0, "", 6, 65536)
    , fld_NAICS_2(0, "", 6, 65536)
    , fld_NAICS_3(0, "", 6, 65536)
    , fld_NAICS_4(0, "", 6, 65536)
    , fld_Country_1(0, "", 3, 65536)
    , fld_Country_2(0, "", 3, 65536)
    , fld_Country_3(0, "", 3, 65536)
    , fld_Country_4(0, "", 3, 65536)
    , fld_PrepDoc(-1, 0)
    , fld_TPMChanged(-1, 0)
    , fld_P3TangibleStockSold(0.0, 0)
    , fld_P3TangibleStockSoldTPM(0, 0, 0)
    , fld_P3TangibleStockPrch(0.0, 0)
    , fld_P3TangibleStockPrchTPM(0, 0, 0)
    , fld_P3TangibleOtherSpec(0, "", 80, 65536)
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
    , fld_P3FinaOtherSpec(0, "", 80, 65536)
    , fld_P3FinaOtherSold(0.0, 0)
    , fld_P3FinaOtherSoldTPM(0, 0, 0)
    , fld_P3FinaOtherPrch(0.0, 0)
    , fld_P3FinaOtherPrchTPM(0, 0, 0)
    , fld_P3ReimSold(0.0, 0)
    , fld_P3ReimPrch(0.0, 0)
    , fld_P3OtherOtherSpec(0, "", 80, 65536)
    , fld_P3OtherOtherSold(0.0, 0)
    , fld_P3OtherOtherSoldTPM(0, 0, 0)
    , fld_P3OtherOtherPrch(0.0, 0)
    , fld_P3OtherOtherPrchTPM(0, 0, 0)
    , fld_P3TotalSold(true, 0.0, 0, true, 0, 0, 65536)
    , fld_P3TotalPrch(true, 0.0, 0, true, 0, 0, 65536)
    , fld_Part4BeginOwedBy(0.0, 0)
    , fld_Part4IncrOwedBy(0.0, 0)
    , fld_Part4DecrOwedBy(0.0, 0)
    , fld_Part4EndOwedBy(true, 0.0, 0, true, 0, 0, 65536)
    , fld_Part4BeginOwedTo(0.0, 0)
    , fld_Part4IncrOwedTo(0.0, 0)
    , fld_Part4DecrOwedTo(0.0, 0)
    , fld_Part4EndOwedTo(true, 0.0, 0, true, 0, 0, 65536)
    , fld_Part4BeginACB(0.0, 0)
    , fld_Part4IncrACB(0.0, 0)
    , fld_Part4DecrACB(0.0, 0)
    , fld_Part4EndACB(true, 0.0, 0, true, 0, 0, 65536)
    , fld_Part4IncrTotal(true, 0.0, 0, true, 0, 0, 65536)
    , fld_Part4DecrTotal(true, 0.0, 0, true, 0, 0, 65536)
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
    , fld_Part5NumCtrtTotal(true, 0.0, 0, true, 0, 0, 65536)
    , fld_Part5NotionalAmtTotal(true, 0.0, 0, true, 0, 0, 65536)
    , fld_Part5RevenueTotal(true, 0.0, 0, true, 0, 0, 65536)
    , fld_Part5ExpTotal(true, 0.0, 0, true, 0, 0, 65536)
    , fld_Part5Total(true, 0.0, 0, true, 0, 0, 65536)
    , fld_Part6BeginPayable(0.0, 0)
    , fld_Part6IncrPayable(0.0, 0)
    , fld_Part6DecrPayable(0.0, 0)
    , fld_Part6EndPayable(true, 0.0, 0, true, 0, 0, 65536)
    , fld_Part6BeginRecvable(0.0, 0)
    , fld_Part6IncrRecvable(0.0, 0)
    , fld_Part6DecrRecvable(0.0, 0)
    , fld_Part6EndRecvable(true, 0.0, 0, true, 0, 0, 65536)
{
#define REGISTER(field) registerField(field, #field)
    REGISTER(fld_sumStatus);
    REGISTER(fld_slipAction);
    REGISTER(fld_delReason);
    REGISTER(fld_indexSlip);
    REGISTER(fld_TotalSlips);
    REGISTER(fld_ClaimType);
    REGISTER(fld_BN1);
    REGISTER(fld_BN2);
    REGISTER(fld_fromdate);
    REGISTER(fld_todate);
    REGISTER(fld_PN1);
    REGISTER(fld_PN2);
    REGISTER(fld_NonResiName);
    REGISTER(fld_NonResiAddr);
    REGISTER(fld_NonResiCountry);
    REGISTER(fld_iNonResiCountry);
    REGISTER(fld_RelType);
    REGISTER(fld_NoTreaty);
    REGISTER(fld_NAICS_1);
    REGISTER(fld_NAICS_2);
    REGISTER(fld_NAICS_3);
    REGISTER(fld_NAICS_4);
    REGISTER(fld_Country_1);
    REGISTER(fld_Country_2);
    REGISTER(fld_Country_3);
    REGISTER(fld_Country_4);
    REGISTER(fld_PrepDoc);
    REGISTER(fld_TPMChanged);
    REGISTER(fld_P3TangibleStockSold);
    REGISTER(fld_P3TangibleStockSoldTPM);
    REGISTER(fld_P3TangibleStockPrch);
    REGISTER(fld_P3TangibleStockPrchTPM);
    REGISTER(fld_P3TangibleOtherSpec);
    REGISTER(fld_P3TangibleOtherSold);
    REGISTER(fld_P3TangibleOtherSoldTPM);
    REGISTER(fld_P3TangibleOtherPrch);
    REGISTER(fld_P3TangibleOtherPrchTPM);
    REGISTER(fld_P3RentsSold);
    REGISTER(fld_P3RentsSoldTPM);
    REGISTER(fld_P3RentsPrch);
    REGISTER(fld_P3RentsPrchTPM);
    REGISTER(fld_P3RoyalSold);
    REGISTER(fld_P3RoyalSoldTPM);
    REGISTER(fld_P3RoyalPrch);
    REGISTER(fld_P3RoyalPrchTPM);
    REGISTER(fld_P3LicFeeSold);
    REGISTER(fld_P3LicFeeSoldTPM);
    REGISTER(fld_P3LicFeePrch);
    REGISTER(fld_P3LicFeePrchTPM);
    REGISTER(fld_P3IntangibleSold);
    REGISTER(fld_P3IntangibleSoldTPM);
    REGISTER(fld_P3IntangiblePrch);
    REGISTER(fld_P3IntangiblePrchTPM);
    REGISTER(fld_P3MgmtSold);
    REGISTER(fld_P3MgmtSoldTPM);
    REGISTER(fld_P3MgmtPrch);
    REGISTER(fld_P3MgmtPrchTPM);
    REGISTER(fld_P3EgnrSold);
    REGISTER(fld_P3EgnrSoldTPM);
    REGISTER(fld_P3EgnrPrch);
    REGISTER(fld_P3EgnrPrchTPM);
    REGISTER(fld_P3RschSold);
    REGISTER(fld_P3RschSoldTPM);
    REGISTER(fld_P3RschPrch);
    REGISTER(fld_P3RschPrchTPM);
    REGISTER(fld_P3CmsnSold);
    REGISTER(fld_P3CmsnSoldTPM);
    REGISTER(fld_P3CmsnPrch);
    REGISTER(fld_P3CmsnPrchTPM);
    REGISTER(fld_P3InstSold);
    REGISTER(fld_P3InstPrch);
    REGISTER(fld_P3DvndSold);
    REGISTER(fld_P3DvndPrch);
    REGISTER(fld_P3SaleSold);
    REGISTER(fld_P3SalePrch);
    REGISTER(fld_P3LeasSold);
    REGISTER(fld_P3LeasPrch);
    REGISTER(fld_P3SecuSold);
    REGISTER(fld_P3SecuPrch);
    REGISTER(fld_P3InsuSold);
    REGISTER(fld_P3InsuSoldTPM);
    REGISTER(fld_P3InsuPrch);
    REGISTER(fld_P3InsuPrchTPM);
    REGISTER(fld_P3FinaOtherSpec);
    REGISTER(fld_P3FinaOtherSold);
    REGISTER(fld_P3FinaOtherSoldTPM);
    REGISTER(fld_P3FinaOtherPrch);
    REGISTER(fld_P3FinaOtherPrchTPM);
    REGISTER(fld_P3ReimSold);
    REGISTER(fld_P3ReimPrch);
    REGISTER(fld_P3OtherOtherSpec);
    REGISTER(fld_P3OtherOtherSold);
    REGISTER(fld_P3OtherOtherSoldTPM);
    REGISTER(fld_P3OtherOtherPrch);
    REGISTER(fld_P3OtherOtherPrchTPM);
    REGISTER(fld_P3TotalSold);
    REGISTER(fld_P3TotalPrch);
    REGISTER(fld_Part4BeginOwedBy);
    REGISTER(fld_Part4IncrOwedBy);
    REGISTER(fld_Part4DecrOwedBy);
    REGISTER(fld_Part4EndOwedBy);
    REGISTER(fld_Part4BeginOwedTo);
    REGISTER(fld_Part4IncrOwedTo);
    REGISTER(fld_Part4DecrOwedTo);
    REGISTER(fld_Part4EndOwedTo);
    REGISTER(fld_Part4BeginACB);
    REGISTER(fld_Part4IncrACB);
    REGISTER(fld_Part4DecrACB);
    REGISTER(fld_Part4EndACB);
    REGISTER(fld_Part4IncrTotal);
    REGISTER(fld_Part4DecrTotal);
    REGISTER(fld_Part5NumCtrt101);
    REGISTER(fld_Part5NotionalAmt101);
    REGISTER(fld_Part5Revenue101);
    REGISTER(fld_Part5Exp101);
    REGISTER(fld_Part5NumCtrt102);
    REGISTER(fld_Part5NotionalAmt102);
    REGISTER(fld_Part5Revenue102);
    REGISTER(fld_Part5Exp102);
    REGISTER(fld_Part5NumCtrt103);
    REGISTER(fld_Part5NotionalAmt103);
    REGISTER(fld_Part5Revenue103);
    REGISTER(fld_Part5Exp103);
    REGISTER(fld_Part5NumCtrt104);
    REGISTER(fld_Part5NotionalAmt104);
    REGISTER(fld_Part5Revenue104);
    REGISTER(fld_Part5Exp104);
    REGISTER(fld_Part5NumCtrt105);
    REGISTER(fld_Part5NotionalAmt105);
    REGISTER(fld_Part5Revenue105);
    REGISTER(fld_Part5Exp105);
    REGISTER(fld_Part5NumCtrt106);
    REGISTER(fld_Part5NotionalAmt106);
    REGISTER(fld_Part5Revenue106);
    REGISTER(fld_Part5Exp106);
    REGISTER(fld_Part5NumCtrt107);
    REGISTER(fld_Part5NotionalAmt107);
    REGISTER(fld_Part5Revenue107);
    REGISTER(fld_Part5Exp107);
    REGISTER(fld_Part5NumCtrt108);
    REGISTER(fld_Part5NotionalAmt108);
    REGISTER(fld_Part5Revenue108);
    REGISTER(fld_Part5Exp108);
    REGISTER(fld_Part5NumCtrtTotal);
    REGISTER(fld_Part5NotionalAmtTotal);
    REGISTER(fld_Part5RevenueTotal);
    REGISTER(fld_Part5ExpTotal);
    REGISTER(fld_Part5Total);
    REGISTER(fld_Part6BeginPayable);
    REGISTER(fld_Part6IncrPayable);
    REGISTER(fld_Part6DecrPayable);
    REGISTER(fld_Part6EndPayable);
    REGISTER(fld_Part6BeginRecvable);
    REGISTER(fld_Part6IncrRecvable);
    REGISTER(fld_Part6DecrRecvable);
    REGISTER(fld_Part6EndRecvable);
#undef REGISTER
}

TaxData_T106Slip::~TaxData_T106Slip() = default;

int TaxData_T106Slip::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T106Slip_tab1(1, this, parent));
    pages.push_back(new TaxForm_T106Slip_tab2(2, this, parent));
    return 1;
}

int TaxData_T106Slip::Calculate()
{
    // Only an amended return says what becomes of each slip; a deleted slip
    // always carries one of the three reasons.
    if (fld_sumStatus == 0 || fld_slipAction < 0) {
        fld_slipAction = ACTION_ORIGINAL;
        fld_delReason = CIntField::UNANSWERED;
    } else if (fld_slipAction != ACTION_DELETED) {
        fld_delReason = CIntField::UNANSWERED;
    } else if (fld_delReason < REASON_DUPLICATE || fld_delReason > REASON_OTHER) {
        fld_delReason = REASON_DUPLICATE;
    }

    // The treaty question belongs to relationship "1" only.
    if (fld_RelType != 0)
        fld_NoTreaty = CIntField::UNANSWERED;

    fld_P3TotalSold = sumInOrder({fld_P3TangibleStockSold, fld_P3TangibleOtherSold, fld_P3RentsSold,
                                  fld_P3RoyalSold, fld_P3LicFeeSold, fld_P3IntangibleSold, fld_P3MgmtSold,
                                  fld_P3EgnrSold, fld_P3RschSold, fld_P3CmsnSold, fld_P3InstSold, fld_P3DvndSold,
                                  fld_P3SaleSold, fld_P3LeasSold, fld_P3SecuSold, fld_P3InsuSold,
                                  fld_P3FinaOtherSold, fld_P3ReimSold, fld_P3OtherOtherSold});
    fld_P3TotalPrch = sumInOrder({fld_P3TangibleStockPrch, fld_P3TangibleOtherPrch, fld_P3RentsPrch,
                                  fld_P3RoyalPrch, fld_P3LicFeePrch, fld_P3IntangiblePrch, fld_P3MgmtPrch,
                                  fld_P3EgnrPrch, fld_P3RschPrch, fld_P3CmsnPrch, fld_P3InstPrch, fld_P3DvndPrch,
                                  fld_P3SalePrch, fld_P3LeasPrch, fld_P3SecuPrch, fld_P3InsuPrch,
                                  fld_P3FinaOtherPrch, fld_P3ReimPrch, fld_P3OtherOtherPrch});

    fld_Part4EndOwedBy = fld_Part4BeginOwedBy + fld_Part4IncrOwedBy - fld_Part4DecrOwedBy;
    fld_Part4EndOwedTo = fld_Part4BeginOwedTo + fld_Part4IncrOwedTo - fld_Part4DecrOwedTo;
    fld_Part4EndACB = fld_Part4BeginACB + fld_Part4IncrACB - fld_Part4DecrACB;
    fld_Part4IncrTotal = sumInOrder({fld_Part4IncrOwedBy, fld_Part4IncrOwedTo, fld_Part4IncrACB});
    fld_Part4DecrTotal = sumInOrder({fld_Part4DecrOwedBy, fld_Part4DecrOwedTo, fld_Part4DecrACB});

    fld_Part5NumCtrtTotal = sumInOrder({fld_Part5NumCtrt101, fld_Part5NumCtrt102, fld_Part5NumCtrt103,
                                        fld_Part5NumCtrt104, fld_Part5NumCtrt105, fld_Part5NumCtrt106,
                                        fld_Part5NumCtrt107, fld_Part5NumCtrt108});
    fld_Part5NotionalAmtTotal = sumInOrder({fld_Part5NotionalAmt101, fld_Part5NotionalAmt102,
                                            fld_Part5NotionalAmt103, fld_Part5NotionalAmt104,
                                            fld_Part5NotionalAmt105, fld_Part5NotionalAmt106,
                                            fld_Part5NotionalAmt107, fld_Part5NotionalAmt108});
    fld_Part5RevenueTotal = sumInOrder({fld_Part5Revenue101, fld_Part5Revenue102, fld_Part5Revenue103,
                                        fld_Part5Revenue104, fld_Part5Revenue105, fld_Part5Revenue106,
                                        fld_Part5Revenue107, fld_Part5Revenue108});
    fld_Part5ExpTotal = sumInOrder({fld_Part5Exp101, fld_Part5Exp102, fld_Part5Exp103, fld_Part5Exp104,
                                    fld_Part5Exp105, fld_Part5Exp106, fld_Part5Exp107, fld_Part5Exp108});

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

    if (fld_NonResiCountry.IsEmptyIfRemoveBlank() || !isCountryCode(fld_NonResiCountry))
        messages.push_back(CString::Formatted("%s is empty.", "The country code in Identification section"));

    const CStringField* const industryCodes[] = {&fld_NAICS_1, &fld_NAICS_2, &fld_NAICS_3, &fld_NAICS_4};
    bool anyIndustryCode = false;
    for (int k = 1; k <= 4; ++k) {
        const CStringField& code = *industryCodes[k - 1];
        if (code.IsEmptyIfRemoveBlank())
            continue;
        anyIndustryCode = true;
        if (!CheckNAICS(code.m_val.toStdStringUTF8().c_str())) {
            const CString which = CString::Formatted("%d in Part II", k);
            messages.push_back(CString::Formatted("The industry code %s is invalid.", which.toStdStringUTF8().c_str()));
        }
    }
    if (!anyIndustryCode)
        messages.push_back(CString::Formatted("%s is empty.", "The industry code in section II"));

    const CStringField* const countries[] = {&fld_Country_1, &fld_Country_2, &fld_Country_3, &fld_Country_4};
    for (int k = 1; k <= 4; ++k) {
        const CStringField& country = *countries[k - 1];
        if (!country.IsEmptyIfRemoveBlank() && !isCountryCode(country)) {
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
