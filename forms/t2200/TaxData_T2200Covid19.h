#pragma once

#include "common/pardex3_global.h"

#include "CDateField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

// The T2200 declaration of conditions of employment for working at home due
// to COVID-19 (form type 180): the employee (part A), three yes/no
// conditions of employment (part B, 0 yes, 1 no, -1 unanswered), the
// employer's declaration and the employee's section. The form holds data
// only: it computes, checks and files nothing. Its one page is numbered 2.
//
// The fields' order is the layout of the stored body.
class PARDEX3_EXPORT TaxData_T2200Covid19 : public CTaxData_Form
{
public:
    static constexpr ENUMTYPE_FORM FORM_TYPE = FORM_T2200;
    static constexpr int FIELD_COUNT = 15;
    // The number its one page carries.
    static constexpr int PAGE_NUMBER = 2;

    TaxData_T2200Covid19();
    ~TaxData_T2200Covid19() override;

    // Appends the declaration page, numbered 2; returns 1.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // Nothing to check: appends nothing and returns 0.
    int Validate(unsigned char flag, std::list<CString>& messages) override;
    // The T2200 is not e-filed: writes nothing.
    void WriteNetfile(unsigned char flag, NetfileGenObjParamStru& param) override;
    // Nothing to compute; returns 0.
    int Calculate01();

    // Part A: the employee
    CStringField fld_Lastname;
    CStringField fld_Firstname;
    CStringField fld_Taxyear;
    CStringField fld_EmpAddr;

    // Part B: conditions of employment
    CIntField fld_iWorkHome;
    CIntField fld_iReimburse;
    CIntField fld_iIncT4Slip;

    // The employer's declaration
    CStringField fld_NameEmployer;
    CStringField fld_PhoneNum;
    CStringField fld_PhoneExt;
    CStringField fld_NameAuthPerson;
    CDateField fld_SignDateEmployer;

    // The employee's section
    CStringField fld_NameEmployee;
    CStringField fld_SIN;
    CDateField fld_SignDateTaxpayer;
};
