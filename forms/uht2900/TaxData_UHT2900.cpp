#include "TaxData_UHT2900.h"

TaxData_UHT2900::TaxData_UHT2900()
    : CTaxData_Form(FORM_UHT2900)
    , fld_LegalName(0, "", 80, FIELD_FLAGS)
    , fld_001(1, "", 20, FIELD_FLAGS)
    , fld_address(0, "", 80, FIELD_FLAGS)
    , fld_PostalCode(0, "", 80, FIELD_FLAGS)
{
    REGISTER_FIELD(fld_LegalName);
    REGISTER_FIELD(fld_001);
    REGISTER_FIELD(fld_address);
    REGISTER_FIELD(fld_PostalCode);
}

TaxData_UHT2900::~TaxData_UHT2900() = default;
