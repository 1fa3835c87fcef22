#pragma once

#include "CBoolField.h"
#include "CDateField.h"
#include "CDateTimeField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CPercentField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

// A small form with one field per constructor pattern of the form classes.
// A fault makes it register its fields the wrong way, for the tests of the
// field-list check.
class TestForm : public CTaxData_Form
{
public:
    enum Fault { NoFault, Unregistered, RegisteredTwice, NameWithoutPrefix, NameTwice, ForeignField };
    static constexpr int FORM_TYPE = 250;
    static constexpr int FIELD_COUNT = 14;

    explicit TestForm(Fault fault = NoFault);

    CStringField fld_Name;
    CStringField fld_Phone;
    CIntField fld_Question;
    CIntField fld_Country;
    CIntField fld_004;
    CFloatField fld_Amount;
    CFloatField fld_Total;
    CFloatField fld_Line110;
    CBoolField fld_Check;
    CDateField fld_FromDate;
    CDateField fld_SignDate;
    CPercentField fld_Percent;
    CDateTimeField fld_Signed;
    CStringField fld_Notes;
};
