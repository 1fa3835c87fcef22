/*
 * Defines the NR5 form's data. The constructor creates and registers its fields, and the overrides
 * supply one editing page while leaving checks, calculation and e-filing empty.
 */
#include "TaxData_NR5.h"

#include "TaxForm_NR5_tab1.h"

// Every field starts empty, zero or unchecked. The text lengths cap the SIN at 9 characters, the
// postal code at 8 and the tax year at 4.
TaxData_NR5::TaxData_NR5()
    : CTaxData_Form(FORM_TYPE)
    , fld_TaxYearPrint(0, "", 4, FIELD_FLAGS)
    , fld_fn(0, "", 40, FIELD_FLAGS)
    , fld_ln(0, "", 40, FIELD_FLAGS)
    , fld_SIN(0, "", 9, FIELD_FLAGS)
    , fld_mailaddr(0, "", 80, FIELD_FLAGS)
    , fld_DateOfBirth(0, FIELD_ATTR_NONE)
    , fld_city(0, "", 80, FIELD_FLAGS)
    , fld_country(0, 0, FIELD_ATTR_NONE)
    , fld_postcode(0, "", 8, FIELD_FLAGS)
    , fld_DateOfDeparture(0, FIELD_ATTR_NONE)
    , fld_phone(0, "", 40, FIELD_FLAGS)
    , fld_SpouseName(0, "", 80, FIELD_FLAGS)
    , fld_SpouseSIN(0, "", 9, FIELD_FLAGS)
    , fld_bCPPBenefit(0, 0)
    , fld_AcctCPPBenefit(0, "", 40, FIELD_FLAGS)
    , fld_AmtCPPBenefit(0.0, 0)
    , fld_bQPPBenefit(0, 0)
    , fld_AcctQPPBenefit(0, "", 40, FIELD_FLAGS)
    , fld_AmtQPPBenefit(0.0, 0)
    , fld_bDeathBenefit(0, 0)
    , fld_AcctDeathBenefit(0, "", 40, FIELD_FLAGS)
    , fld_AmtDeathBenefit(0.0, 0)
    , fld_bOASBenefit(0, 0)
    , fld_AcctOASBenefit(0, "", 40, FIELD_FLAGS)
    , fld_AmtOASBenefit(0.0, 0)
    , fld_AmtOther(0.0, 0)
    , fld_bPensionPmt(0, 0)
    , fld_bPeriodic(0, 0)
    , fld_bLumpsum(0, 0)
    , fld_bRRSP(0, 0)
    , fld_AmtRRSP(0.0, 0)
    , fld_bRRIF(0, 0)
    , fld_AmtRRIF(0.0, 0)
    , fld_bOther(0, 0)
    , fld_OtherSpec(0, "", 80, FIELD_FLAGS)
    , fld_CertName(0, "", 80, FIELD_FLAGS)
    , fld_SignDate(0, FIELD_ATTR_NONE)
{
    // Registration order is the layout of the stored body, so adding or moving a field here
    // changes how saved forms are read. The 37 registrations match FIELD_COUNT.
    REGISTER_FIELD(fld_TaxYearPrint);
    REGISTER_FIELD(fld_fn);
    REGISTER_FIELD(fld_ln);
    REGISTER_FIELD(fld_SIN);
    REGISTER_FIELD(fld_mailaddr);
    REGISTER_FIELD(fld_DateOfBirth);
    REGISTER_FIELD(fld_city);
    REGISTER_FIELD(fld_country);
    REGISTER_FIELD(fld_postcode);
    REGISTER_FIELD(fld_DateOfDeparture);
    REGISTER_FIELD(fld_phone);
    REGISTER_FIELD(fld_SpouseName);
    REGISTER_FIELD(fld_SpouseSIN);
    REGISTER_FIELD(fld_bCPPBenefit);
    REGISTER_FIELD(fld_AcctCPPBenefit);
    REGISTER_FIELD(fld_AmtCPPBenefit);
    REGISTER_FIELD(fld_bQPPBenefit);
    REGISTER_FIELD(fld_AcctQPPBenefit);
    REGISTER_FIELD(fld_AmtQPPBenefit);
    REGISTER_FIELD(fld_bDeathBenefit);
    REGISTER_FIELD(fld_AcctDeathBenefit);
    REGISTER_FIELD(fld_AmtDeathBenefit);
    REGISTER_FIELD(fld_bOASBenefit);
    REGISTER_FIELD(fld_AcctOASBenefit);
    REGISTER_FIELD(fld_AmtOASBenefit);
    REGISTER_FIELD(fld_AmtOther);
    REGISTER_FIELD(fld_bPensionPmt);
    REGISTER_FIELD(fld_bPeriodic);
    REGISTER_FIELD(fld_bLumpsum);
    REGISTER_FIELD(fld_bRRSP);
    REGISTER_FIELD(fld_AmtRRSP);
    REGISTER_FIELD(fld_bRRIF);
    REGISTER_FIELD(fld_AmtRRIF);
    REGISTER_FIELD(fld_bOther);
    REGISTER_FIELD(fld_OtherSpec);
    REGISTER_FIELD(fld_CertName);
    REGISTER_FIELD(fld_SignDate);
}

TaxData_NR5::~TaxData_NR5() = default;

int TaxData_NR5::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    // Only the section 3 and 4 page is added, so the certification fields get no page.
    pages.push_back(new TaxForm_NR5_tab1(1, this, parent));
    return 1;
}

// Always returns 0 and appends no message, whatever the flag.
int TaxData_NR5::Validate(unsigned char, std::list<CString>&)
{
    return 0;
}

// Left empty, so an NR5 adds nothing to a netfile.
void TaxData_NR5::WriteNetfile(unsigned char, NetfileGenObjParamStru&) { }

int TaxData_NR5::Calculate01()
{
    return 0;
}
