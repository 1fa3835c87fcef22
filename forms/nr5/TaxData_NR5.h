#pragma once

#include "common/pardex3_global.h"

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

// The NR5 application (form type 194): the applicant and spouse (section 3),
// the Canadian benefits the applicant will receive (section 4) and the
// certification (section 8). The form holds data only: it computes, checks
// and files nothing. Its one page edits sections 3 and 4; the certification
// page exists but the form does not offer it, so fld_CertName, fld_SignDate
// and fld_TaxYearPrint are only stored.
//
// The fields' order is the layout of the stored body. Check boxes, account
// numbers and amounts are independent of one another.
class PARDEX3_EXPORT TaxData_NR5 : public CTaxData_Form
{
public:
    static constexpr ENUMTYPE_FORM FORM_TYPE = FORM_NR5;
    static constexpr int FIELD_COUNT = 37;

    TaxData_NR5();
    ~TaxData_NR5() override;

    // Appends the identification and benefits page, numbered 1; returns 1.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // Nothing to check: appends nothing and returns 0.
    int Validate(unsigned char flag, std::list<CString>& messages) override;
    // The NR5 is not e-filed: writes nothing.
    void WriteNetfile(unsigned char flag, NetfileGenObjParamStru& param) override;
    // Nothing to compute; returns 0.
    int Calculate01();

    CStringField fld_TaxYearPrint;

    // Section 3: identification
    CStringField fld_fn;
    CStringField fld_ln;
    CStringField fld_SIN;
    CStringField fld_mailaddr;
    CDateField fld_DateOfBirth;
    CStringField fld_city;
    CIntField fld_country; // row of Global_Countries_Info
    CStringField fld_postcode;
    CDateField fld_DateOfDeparture;
    CStringField fld_phone;
    CStringField fld_SpouseName;
    CStringField fld_SpouseSIN;

    // Section 4 a): social security benefits, each with its account number
    // and estimated annual amount
    CBoolField fld_bCPPBenefit;
    CStringField fld_AcctCPPBenefit;
    CFloatField fld_AmtCPPBenefit;
    CBoolField fld_bQPPBenefit;
    CStringField fld_AcctQPPBenefit;
    CFloatField fld_AmtQPPBenefit;
    CBoolField fld_bDeathBenefit;
    CStringField fld_AcctDeathBenefit;
    CFloatField fld_AmtDeathBenefit;
    CBoolField fld_bOASBenefit;
    CStringField fld_AcctOASBenefit;
    CFloatField fld_AmtOASBenefit;

    // Section 4 b): other Canadian benefits
    CFloatField fld_AmtOther;
    CBoolField fld_bPensionPmt;
    CBoolField fld_bPeriodic;
    CBoolField fld_bLumpsum;
    CBoolField fld_bRRSP;
    CFloatField fld_AmtRRSP;
    CBoolField fld_bRRIF;
    CFloatField fld_AmtRRIF;
    CBoolField fld_bOther;
    CStringField fld_OtherSpec;

    // Section 8: certification
    CStringField fld_CertName;
    CDateField fld_SignDate;
};
