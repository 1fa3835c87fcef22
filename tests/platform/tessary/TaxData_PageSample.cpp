/*
 * Builds a small sample form. The constructor gives each field its starting value and registers it
 * under its member name, in declaration order. getUIPages appends the form's single page, built
 * with this form and the given parent. Calculate derives the two computed fields from the amount
 * and the rate; fld_Computed is written first because fld_Total reads it.
 */
#include "TaxData_PageSample.h"

#include "TaxForm_PageSample_tab1.h"

TaxData_PageSample::TaxData_PageSample()
    : CTaxData_Form(FORM_TYPE)
    , fld_iCurrency(0, 0, 0)
    , fld_Amended(0, 0)
    , fld_ClaimType(-1, 0)
    , fld_BN1(0, "", 9, FIELD_FLAGS)
    , fld_PtnrName(0, "", 80, FIELD_FLAGS)
    , fld_Code(0, "", 6, FIELD_FLAGS)
    , fld_iProv(0, 0, 0)
    , fld_FileStatus(-1, 0)
    , fld_fromdate(0, 3)
    , fld_todate(0, 3)
    , fld_Signed(0)
    , fld_Amount(0.0, 0)
    , fld_Rate(0.0, 0, false, FIELD_FLAGS)
    , fld_Computed(false, 0.0, 0, true, 0, 0, FIELD_FLAGS)
    , fld_Total(true, 0.0, 0, true, 0, 0, FIELD_FLAGS)
    , fld_Notes(0, "", 8192, FIELD_FLAGS)
    , fld_Hidden(0, "", 20, FIELD_FLAGS)
{
    // Each field is registered under its exact member name, which is the name other code uses to
    // look the field up.
    registerField(fld_iCurrency, "fld_iCurrency");
    registerField(fld_Amended, "fld_Amended");
    registerField(fld_ClaimType, "fld_ClaimType");
    registerField(fld_BN1, "fld_BN1");
    registerField(fld_PtnrName, "fld_PtnrName");
    registerField(fld_Code, "fld_Code");
    registerField(fld_iProv, "fld_iProv");
    registerField(fld_FileStatus, "fld_FileStatus");
    registerField(fld_fromdate, "fld_fromdate");
    registerField(fld_todate, "fld_todate");
    registerField(fld_Signed, "fld_Signed");
    registerField(fld_Amount, "fld_Amount");
    registerField(fld_Rate, "fld_Rate");
    registerField(fld_Computed, "fld_Computed");
    registerField(fld_Total, "fld_Total");
    registerField(fld_Notes, "fld_Notes");
    registerField(fld_Hidden, "fld_Hidden");
}

int TaxData_PageSample::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    // Returns the number of pages it appended, here always one.
    pages.push_back(new TaxForm_PageSample_tab1(1, this, parent));
    return 1;
}

int TaxData_PageSample::Calculate()
{
    // The rate is a percent, so it is divided by 100. For example, an amount of 200 and a rate of
    // 15 give 30 here and a total of 230 below.
    fld_Computed = fld_Amount.m_val * fld_Rate.m_val / 100.0;
    fld_Total = fld_Amount.m_val + fld_Computed.m_val;
    return 0;
}
