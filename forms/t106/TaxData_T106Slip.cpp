/*
 * Holds one T106 slip's fields, supplies its two pages and names the slip after its non-resident.
 * The constructor gives each field its starting value. Its body then registers each field once, in
 * the same order as the initializer list. The Part 3 to Part 6 totals and end balances are built
 * with the seven-argument CFloatField form, with true as the first and fourth arguments. The
 * entered amounts use the plain (0.0, 0) form.
 */
#include "TaxData_T106Slip.h"

#include "TaxForm_T106Slip_tab1.h"
#include "TaxForm_T106Slip_tab2.h"

// Amounts start at 0.0. Dates take (0, 3). The slip action, deletion reason, claim type, RelType,
// NoTreaty, PrepDoc and TPMChanged ints start at -1. The status, fld_iNonResiCountry and every TPM
// int use a three-argument form of all zeros. Text fields take 0, an empty string, a number and
// FIELD_FLAGS.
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
    // The text fields' number is 9 for BN1 and PN1, 4 for BN2 and PN2, 6 for each NAICS code, 3
    // for each country and 80 for the name, address and the three Spec fields.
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
    // Part 3 has Sold and Prch amounts per line. TangibleStock, TangibleOther, Rents, Royal,
    // LicFee, Intangible, Mgmt, Egnr, Rsch, Cmsn, Insu, FinaOther and OtherOther follow each
    // amount with a TPM int. Inst, Dvnd, Sale, Leas, Secu and Reim have amounts only.
    // TangibleOther, FinaOther and OtherOther open with a Spec text field.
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
    // Part 4 tracks three balances, OwedBy, OwedTo and ACB, each as Begin, Incr, Decr and End,
    // followed by IncrTotal and DecrTotal.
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
    // Part 5 has eight rows, 101 to 108, each with NumCtrt, NotionalAmt, Revenue and Exp. They are
    // registered row by row, then come the four column totals and fld_Part5Total.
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
    // Part 6 repeats the Begin, Incr, Decr and End pattern for Payable and then Recvable.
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

// Adds two pages, numbered 1 and 2, each given this slip and the parent; returns 1 in every case.
int TaxData_T106Slip::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T106Slip_tab1(1, this, parent));
    pages.push_back(new TaxForm_T106Slip_tab2(2, this, parent));
    return 1;
}

// Overwrites whatever name held with the trimmed text of fld_NonResiName; no other field plays a
// part.
void TaxData_T106Slip::GetDisplayName(CString& name)
{
    name = fld_NonResiName.GetTrimedString();
}
