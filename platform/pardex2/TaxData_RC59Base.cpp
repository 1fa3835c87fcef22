#include "TaxData_RC59Base.h"

namespace {
constexpr unsigned FIELD_FLAGS = 0x10000;
}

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
    registerField(fld_BusinessNumber, "fld_BusinessNumber");
    registerField(fld_BusinessName, "fld_BusinessName");
    registerField(fld_SoftwareCode, "fld_SoftwareCode");
    registerField(fld_RepID, "fld_RepID");
    registerField(fld_RepName, "fld_RepName");
    registerField(fld_GroupID, "fld_GroupID");
    registerField(fld_GroupName, "fld_GroupName");
    registerField(fld_RepBusiNumber, "fld_RepBusiNumber");
    registerField(fld_RepBusiName, "fld_RepBusiName");
}

TaxData_RC59Base::~TaxData_RC59Base() = default;
