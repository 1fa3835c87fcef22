#include "TaxData_RC59_e.h"

namespace {
const char* const NO_PHONE = "(000)-0000000";
}

TaxData_RC59_e::TaxData_RC59_e()
    : TaxData_RC59Base(FORM_RC59)
    , fld_RepPhone(0, NO_PHONE, 20, FIELD_FLAGS)
    , fld_Phone(0, NO_PHONE, 20, FIELD_FLAGS)
{
    REGISTER_FIELD(fld_RepPhone);
    REGISTER_FIELD(fld_Phone);
}

TaxData_RC59_e::~TaxData_RC59_e() = default;
