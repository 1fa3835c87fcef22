/*
 * Holds the T2200 home-working declaration as plain data. The constructor builds fifteen fields,
 * with the three Part B answers starting unanswered, and registers them. Validate, WriteNetfile
 * and Calculate01 do nothing.
 */
#include "TaxData_T2200Covid19.h"

#include "TaxForm_T2200Covid19_tab1.h"

// Only the text fields carry a maximum length, from 4 for the tax year to 120 for the address.
TaxData_T2200Covid19::TaxData_T2200Covid19()
    : CTaxData_Form(FORM_TYPE)
    , fld_Lastname(0, "", 80, FIELD_FLAGS)
    , fld_Firstname(0, "", 80, FIELD_FLAGS)
    , fld_Taxyear(0, "", 4, FIELD_FLAGS)
    , fld_EmpAddr(0, "", 120, FIELD_FLAGS)
    , fld_iWorkHome(CIntField::UNANSWERED, FIELD_ATTR_NONE)
    , fld_iReimburse(CIntField::UNANSWERED, FIELD_ATTR_NONE)
    , fld_iIncT4Slip(CIntField::UNANSWERED, FIELD_ATTR_NONE)
    , fld_NameEmployer(0, "", 80, FIELD_FLAGS)
    , fld_PhoneNum(0, "", 20, FIELD_FLAGS)
    , fld_PhoneExt(0, "", 8, FIELD_FLAGS)
    , fld_NameAuthPerson(0, "", 80, FIELD_FLAGS)
    , fld_SignDateEmployer(0, FIELD_ATTR_NONE)
    , fld_NameEmployee(0, "", 80, FIELD_FLAGS)
    , fld_SIN(0, "", 20, FIELD_FLAGS)
    , fld_SignDateTaxpayer(0, FIELD_ATTR_NONE)
{
    // Fields are registered in the order they are declared, fifteen in all, matching FIELD_COUNT.
    REGISTER_FIELD(fld_Lastname);
    REGISTER_FIELD(fld_Firstname);
    REGISTER_FIELD(fld_Taxyear);
    REGISTER_FIELD(fld_EmpAddr);
    REGISTER_FIELD(fld_iWorkHome);
    REGISTER_FIELD(fld_iReimburse);
    REGISTER_FIELD(fld_iIncT4Slip);
    REGISTER_FIELD(fld_NameEmployer);
    REGISTER_FIELD(fld_PhoneNum);
    REGISTER_FIELD(fld_PhoneExt);
    REGISTER_FIELD(fld_NameAuthPerson);
    REGISTER_FIELD(fld_SignDateEmployer);
    REGISTER_FIELD(fld_NameEmployee);
    REGISTER_FIELD(fld_SIN);
    REGISTER_FIELD(fld_SignDateTaxpayer);
}

TaxData_T2200Covid19::~TaxData_T2200Covid19() = default;

int TaxData_T2200Covid19::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    // The page is numbered with PAGE_NUMBER rather than 1.
    pages.push_back(new TaxForm_T2200Covid19_tab1(PAGE_NUMBER, this, parent));
    return 1;
}

int TaxData_T2200Covid19::Validate(unsigned char, std::list<CString>&)
{
    return 0;
}

void TaxData_T2200Covid19::WriteNetfile(unsigned char, NetfileGenObjParamStru&) { }

// Not an override of any base method; it returns 0 and changes nothing.
int TaxData_T2200Covid19::Calculate01()
{
    return 0;
}
