#pragma once

#include "common/pardex3_global.h"

#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "FilingVarmap.h"
#include "common/SlipControl.h"

// One T106 slip (form type 183): the reporting corporation's or partnership's
// transactions with one non-resident in one tax year. A T106 return holds one
// summary and one or more slips; the return numbers the slips, copies the
// summary's identification into them (the Part I fields, fld_sumStatus,
// fld_indexSlip, fld_TotalSlips) before it calculates them, and totals their
// box I (fld_Part5Total) into the summary, leaving deleted slips out.
//
// The fields are public: the return reads and writes some of them directly.
// Their order is the layout of the slip's stored body.
class PARDEX3_EXPORT TaxData_T106Slip : public CTaxData_Form
{
public:
    static constexpr ENUMTYPE_FORM FORM_TYPE = FORM_T106_SLIP;
    static constexpr int FIELD_COUNT = 156;

    // fld_slipAction: what an amended filing does with the slip.
    enum SlipAction {
        ACTION_ORIGINAL = SlipControl::ACTION_ORIGINAL,
        ACTION_MODIFIED = SlipControl::ACTION_MODIFIED,
        ACTION_DELETED = SlipControl::ACTION_DELETED,
        ACTION_NEW = SlipControl::ACTION_NEW
    };
    // fld_delReason: why a deleted slip is deleted.
    enum DeleteReason {
        REASON_DUPLICATE = SlipControl::REASON_DUPLICATE,
        REASON_FILED_IN_ERROR = SlipControl::REASON_FILED_IN_ERROR,
        REASON_OTHER = SlipControl::REASON_OTHER
    };

    TaxData_T106Slip();
    ~TaxData_T106Slip() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // The non-resident's name, which tells the slips of a return apart;
    // empty while it is not filled in.
    void GetDisplayName(CString& name) override;
    // Normalises the action, the reason for deletion and the treaty answer,
    // and computes the totals; returns 0.
    int Calculate() override;
    // Appends one message per finding; returns how many it appended. The flag
    // is not read.
    int Validate(unsigned char flag, std::list<CString>& messages) override;

    // -1 when an amount stands without a transfer pricing methodology, or a
    // methodology without an amount (exactly one of: |amount| >= 0.009, code > 0),
    // else 0.
    static int validateAmtAndTPM(const CFloatField& amount, const CIntField& methodology);

    // The slip's share of the T106 e-file request, three pieces in a row:
    // template part "t106slippart1" expanded with getXmlMapVarsPart1's keys
    // (identification and Part II), the Part III groups that getXmlPart2
    // appends, and template part "t106slippart3" expanded with
    // getXmlMapVarsPart3's keys (Part III totals, Parts IV to VI). They read
    // the fields as the last calculation left them, and each returns 0.
    //
    // Every text from the user is escaped for XML on its way into a map value
    // or an element, so the joined pieces stay well-formed whatever the user
    // typed. Amounts and counts go as whole dollars: truncated toward zero to
    // a 64-bit integer.

    // For each of the nineteen Part III lines that has something to report,
    // one "t106:" group element with its amounts and methodology codes.
    int getXmlPart2(CString& out);
    // One amount element and its methodology code element ("%02d") when the
    // code field is above 0, else nothing. Returns 0.
    int writeTPMRelatedItemInPart2(CString& out, const char* amountTag, double amount, const char* codeTag,
                                   CIntField& tpm);
    // Sets actCode, DelReason (deleted slips only), seq, NonResiName,
    // NonResiAddr, NonResiCountry, RelType, TreatyInd (relationship type "1"
    // only), indu1code to indu4code and TransCountry_1 to TransCountry_4
    // (each only when its field is not blank), CtmpDoc and TPMChgd.
    int getXmlMapVarsPart1(FilingVarmap& vars);
    // Sets the 61 keys of the Part III totals and Parts IV, V and VI, always.
    int getXmlMapVarsPart3(FilingVarmap& vars);

    // Slip control
    CIntField fld_sumStatus;
    CIntField fld_slipAction;
    CIntField fld_delReason;
    CFloatField fld_indexSlip;
    CFloatField fld_TotalSlips;

    // Part I: reporting person or partnership, copied from the summary
    CIntField fld_ClaimType;
    CStringField fld_BN1;
    CStringField fld_BN2;
    CDateField fld_fromdate;
    CDateField fld_todate;
    CStringField fld_PN1;
    CStringField fld_PN2;

    // Part II: the non-resident
    CStringField fld_NonResiName;
    CStringField fld_NonResiAddr;
    CStringField fld_NonResiCountry;
    CIntField fld_iNonResiCountry;
    CIntField fld_RelType;
    CIntField fld_NoTreaty;
    CStringField fld_NAICS_1;
    CStringField fld_NAICS_2;
    CStringField fld_NAICS_3;
    CStringField fld_NAICS_4;
    CStringField fld_Country_1;
    CStringField fld_Country_2;
    CStringField fld_Country_3;
    CStringField fld_Country_4;
    CIntField fld_PrepDoc;
    CIntField fld_TPMChanged;

    // Part III: transactions with the non-resident
    CFloatField fld_P3TangibleStockSold;
    CIntField fld_P3TangibleStockSoldTPM;
    CFloatField fld_P3TangibleStockPrch;
    CIntField fld_P3TangibleStockPrchTPM;
    CStringField fld_P3TangibleOtherSpec;
    CFloatField fld_P3TangibleOtherSold;
    CIntField fld_P3TangibleOtherSoldTPM;
    CFloatField fld_P3TangibleOtherPrch;
    CIntField fld_P3TangibleOtherPrchTPM;
    CFloatField fld_P3RentsSold;
    CIntField fld_P3RentsSoldTPM;
    CFloatField fld_P3RentsPrch;
    CIntField fld_P3RentsPrchTPM;
    CFloatField fld_P3RoyalSold;
    CIntField fld_P3RoyalSoldTPM;
    CFloatField fld_P3RoyalPrch;
    CIntField fld_P3RoyalPrchTPM;
    CFloatField fld_P3LicFeeSold;
    CIntField fld_P3LicFeeSoldTPM;
    CFloatField fld_P3LicFeePrch;
    CIntField fld_P3LicFeePrchTPM;
    CFloatField fld_P3IntangibleSold;
    CIntField fld_P3IntangibleSoldTPM;
    CFloatField fld_P3IntangiblePrch;
    CIntField fld_P3IntangiblePrchTPM;
    CFloatField fld_P3MgmtSold;
    CIntField fld_P3MgmtSoldTPM;
    CFloatField fld_P3MgmtPrch;
    CIntField fld_P3MgmtPrchTPM;
    CFloatField fld_P3EgnrSold;
    CIntField fld_P3EgnrSoldTPM;
    CFloatField fld_P3EgnrPrch;
    CIntField fld_P3EgnrPrchTPM;
    CFloatField fld_P3RschSold;
    CIntField fld_P3RschSoldTPM;
    CFloatField fld_P3RschPrch;
    CIntField fld_P3RschPrchTPM;
    CFloatField fld_P3CmsnSold;
    CIntField fld_P3CmsnSoldTPM;
    CFloatField fld_P3CmsnPrch;
    CIntField fld_P3CmsnPrchTPM;
    CFloatField fld_P3InstSold;
    CFloatField fld_P3InstPrch;
    CFloatField fld_P3DvndSold;
    CFloatField fld_P3DvndPrch;
    CFloatField fld_P3SaleSold;
    CFloatField fld_P3SalePrch;
    CFloatField fld_P3LeasSold;
    CFloatField fld_P3LeasPrch;
    CFloatField fld_P3SecuSold;
    CFloatField fld_P3SecuPrch;
    CFloatField fld_P3InsuSold;
    CIntField fld_P3InsuSoldTPM;
    CFloatField fld_P3InsuPrch;
    CIntField fld_P3InsuPrchTPM;
    CStringField fld_P3FinaOtherSpec;
    CFloatField fld_P3FinaOtherSold;
    CIntField fld_P3FinaOtherSoldTPM;
    CFloatField fld_P3FinaOtherPrch;
    CIntField fld_P3FinaOtherPrchTPM;
    CFloatField fld_P3ReimSold;
    CFloatField fld_P3ReimPrch;
    CStringField fld_P3OtherOtherSpec;
    CFloatField fld_P3OtherOtherSold;
    CIntField fld_P3OtherOtherSoldTPM;
    CFloatField fld_P3OtherOtherPrch;
    CIntField fld_P3OtherOtherPrchTPM;
    CFloatField fld_P3TotalSold;
    CFloatField fld_P3TotalPrch;

    // Part IV: loans, advances, investments and similar amounts
    CFloatField fld_Part4BeginOwedBy;
    CFloatField fld_Part4IncrOwedBy;
    CFloatField fld_Part4DecrOwedBy;
    CFloatField fld_Part4EndOwedBy;
    CFloatField fld_Part4BeginOwedTo;
    CFloatField fld_Part4IncrOwedTo;
    CFloatField fld_Part4DecrOwedTo;
    CFloatField fld_Part4EndOwedTo;
    CFloatField fld_Part4BeginACB;
    CFloatField fld_Part4IncrACB;
    CFloatField fld_Part4DecrACB;
    CFloatField fld_Part4EndACB;
    CFloatField fld_Part4IncrTotal;
    CFloatField fld_Part4DecrTotal;

    // Part V: derivatives
    CFloatField fld_Part5NumCtrt101;
    CFloatField fld_Part5NotionalAmt101;
    CFloatField fld_Part5Revenue101;
    CFloatField fld_Part5Exp101;
    CFloatField fld_Part5NumCtrt102;
    CFloatField fld_Part5NotionalAmt102;
    CFloatField fld_Part5Revenue102;
    CFloatField fld_Part5Exp102;
    CFloatField fld_Part5NumCtrt103;
    CFloatField fld_Part5NotionalAmt103;
    CFloatField fld_Part5Revenue103;
    CFloatField fld_Part5Exp103;
    CFloatField fld_Part5NumCtrt104;
    CFloatField fld_Part5NotionalAmt104;
    CFloatField fld_Part5Revenue104;
    CFloatField fld_Part5Exp104;
    CFloatField fld_Part5NumCtrt105;
    CFloatField fld_Part5NotionalAmt105;
    CFloatField fld_Part5Revenue105;
    CFloatField fld_Part5Exp105;
    CFloatField fld_Part5NumCtrt106;
    CFloatField fld_Part5NotionalAmt106;
    CFloatField fld_Part5Revenue106;
    CFloatField fld_Part5Exp106;
    CFloatField fld_Part5NumCtrt107;
    CFloatField fld_Part5NotionalAmt107;
    CFloatField fld_Part5Revenue107;
    CFloatField fld_Part5Exp107;
    CFloatField fld_Part5NumCtrt108;
    CFloatField fld_Part5NotionalAmt108;
    CFloatField fld_Part5Revenue108;
    CFloatField fld_Part5Exp108;
    CFloatField fld_Part5NumCtrtTotal;
    CFloatField fld_Part5NotionalAmtTotal;
    CFloatField fld_Part5RevenueTotal;
    CFloatField fld_Part5ExpTotal;
    CFloatField fld_Part5Total;

    // Part VI: current accounts
    CFloatField fld_Part6BeginPayable;
    CFloatField fld_Part6IncrPayable;
    CFloatField fld_Part6DecrPayable;
    CFloatField fld_Part6EndPayable;
    CFloatField fld_Part6BeginRecvable;
    CFloatField fld_Part6IncrRecvable;
    CFloatField fld_Part6DecrRecvable;
    CFloatField fld_Part6EndRecvable;
};
