#pragma once

#include "common/pardex3_global.h"

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "FilingVarmap.h"

// The T106 summary (form type 182), the main form of a T106 return: who
// reports (a corporation or a partnership), the reporting period, the totals
// of the return's slips and the questions of sections 2 and 3. The return
// copies the filer's identity and period from here into every slip and
// writes the slip count and the box I total back (fld_NumOfT106Slips,
// fld_TotalBoxI).
//
// The fields are public: the return reads and writes some of them directly.
// Their order is the layout of the summary's stored body.
class PARDEX3_EXPORT TaxData_T106Summary : public CTaxData_Form
{
public:
    static constexpr ENUMTYPE_FORM FORM_TYPE = FORM_T106_SUMMARY;
    static constexpr int FIELD_COUNT = 48;

    // fld_ClaimType: who files.
    enum ClaimType { CLAIM_CORPORATION = 0, CLAIM_PARTNERSHIP = 1 };

    TaxData_T106Summary();
    ~TaxData_T106Summary() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // A corporation filer as a new taxpayer record (owned by the caller); null
    // for a partnership or an unanswered kind of filer.
    EntityEntry* deduceEntity() override;
    // Derives the currency and province codes from their list rows and clears
    // the identity of the kind of filer not chosen; returns 0.
    int Calculate() override;
    // Checks the summary before filing: a partnership's identity, the
    // country with province and postal code, that the return holds a slip,
    // and the industry codes. Appends one message per finding and returns how
    // many it appended; the flag is not read.
    int Validate(unsigned char flag, std::list<CString>& messages) override;

    // The keys of the e-file template part "t106part1", as the last
    // calculation left the fields; returns 0. Texts from the user are escaped
    // for XML (values and the fragments corppart, ptnrpart and PrmAcct), so
    // the expanded part stays well-formed; amounts and counts are whole
    // numbers, truncated toward zero to 64 bits; dates are "yyyy-MM-dd".
    int getXmlMapVars(FilingVarmap& vars);

    // The year of the period's end (fld_todate).
    int getTaxYear() const;
    // The identity texts, joined from the fields as they stand (not trimmed):
    // BN1 "RC" BN2, PN1 "RZ" PN2; the filing number and name are the
    // corporation's when fld_ClaimType is 0, else the partnership's.
    void getBusiNumber(CString& out) const;
    void getPtnrNumber(CString& out) const;
    void getFilingNumber(CString& out) const;
    void getFilingName(CString& out) const;

    // Functional currency and amended flag
    CStringField fld_Currency;
    CIntField fld_iCurrency;
    CBoolField fld_Amended;

    // Section 1: identification and taxation year
    CIntField fld_ClaimType;
    CStringField fld_CorpName;
    CStringField fld_BN1;
    CStringField fld_BN2;
    CStringField fld_PtnrName;
    CIntField fld_PtnrType;
    CStringField fld_PN1;
    CStringField fld_PN2;
    CStringField fld_addr_num;
    CStringField fld_addr;
    CStringField fld_city;
    CStringField fld_prov;
    CIntField fld_iProv;
    CStringField fld_postcode;
    CStringField fld_country;
    CDateField fld_fromdate;
    CDateField fld_todate;

    // Sections 2 and 3: the questions
    CIntField fld_FirstTime;
    CFloatField fld_NumOfT106Slips;
    CDateField fld_LastReportYEDate;
    CFloatField fld_TotalBoxI;
    CFloatField fld_GrossRev;
    CStringField fld_NAICS_1;
    CStringField fld_NAICS_2;
    CStringField fld_NAICS_3;
    CStringField fld_NAICS_4;
    CIntField fld_ReqCompetentAssist;
    CIntField fld_AssessForeignAdmin;
    CIntField fld_TPMUsed;
    CIntField fld_NonResiSlipsFiled;
    CStringField fld_PrimAcct1;
    CStringField fld_PrimAcct2;
    CIntField fld_UnderExchange;
    CIntField fld_NilConsideration;

    // Contact person and certification
    CStringField fld_ContactFirstName;
    CStringField fld_ContactLastName;
    CStringField fld_ContactAreaCode;
    CStringField fld_ContactPhone;
    CStringField fld_CertName;
    CDateField fld_CertDate;
    CStringField fld_CertPosition;

    // Filing status
    CBoolField fld_bSetStatus;
    CIntField fld_FileStatus;
    CStringField fld_ConfirmCode;
    CStringField fld_FileDate;
};
