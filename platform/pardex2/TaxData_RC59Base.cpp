#include "TaxData_RC59Base.h"

TaxData_RC59Base::TaxData_RC59Base(ENUMTYPE_FORM formType)
    : CTaxData_Form(formType)
    , fld_BusinessNumber(0, "", 20, FIELD_FLAGS)
    , fld_BusinessName(0, "", 175, FIELD_FLAGS)
    , fld_SoftwareCode(0, "", 10, FIELD_FLAGS)
    , fld_RepID(0, "", 20, FIELD_FLAGS)
    , fld_RepName(0, "", 160, FIELD_FLAGS)
    , fld_GroupID(0, "", 20, FIELD_FLAGS)
    , fld_GroupName(0, "", 175, FIELD_FLAGS)
    , fld_RepBusiNumber(0, "", 20, FIELD_FLAGS)
    , fld_RepBusiName(0, "", 175, FIELD_FLAGS)
{
    REGISTER_FIELD(fld_BusinessNumber);
    REGISTER_FIELD(fld_BusinessName);
    REGISTER_FIELD(fld_SoftwareCode);
    REGISTER_FIELD(fld_RepID);
    REGISTER_FIELD(fld_RepName);
    REGISTER_FIELD(fld_GroupID);
    REGISTER_FIELD(fld_GroupName);
    REGISTER_FIELD(fld_RepBusiNumber);
    REGISTER_FIELD(fld_RepBusiName);
}

TaxData_RC59Base::~TaxData_RC59Base() = default;
