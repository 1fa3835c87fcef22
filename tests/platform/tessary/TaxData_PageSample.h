#pragma once

#include "CBoolField.h"
#include "CDateField.h"
#include "CDateTimeField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CPercentField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

// A small form whose one page binds a widget of every binding kind, for the
// tests of the page base and of the page-test helper. fld_Computed and
// fld_Total are computed; fld_Hidden has no widget.
class TaxData_PageSample : public CTaxData_Form
{
public:
    static constexpr int FORM_TYPE = 251;

    TaxData_PageSample();

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // fld_Computed = fld_Amount x fld_Rate %, fld_Total = fld_Amount + fld_Computed.
    int Calculate() override;

    CIntField fld_iCurrency;
    CBoolField fld_Amended;
    CIntField fld_ClaimType;
    CStringField fld_BN1;
    CStringField fld_PtnrName;
    CStringField fld_Code;
    CIntField fld_iProv;
    CIntField fld_FileStatus;
    CDateField fld_fromdate;
    CDateField fld_todate;
    CDateTimeField fld_Signed;
    CFloatField fld_Amount;
    CPercentField fld_Rate;
    CFloatField fld_Computed;
    CFloatField fld_Total;
    CStringField fld_Notes;
    CStringField fld_Hidden;
};
