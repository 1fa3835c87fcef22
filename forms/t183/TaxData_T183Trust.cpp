#include "TaxData_T183Trust.h"

TaxData_T183Trust::TaxData_T183Trust()
    : CTaxData_Form(FORM_T183_TRUST)
    , fld_trust_name(0, "", 80, FIELD_FLAGS)
    , fld_TN(0, "", 9, FIELD_FLAGS)
    , fld_efilenum(0, "", 20, FIELD_FLAGS)
{
    REGISTER_FIELD(fld_trust_name);
    REGISTER_FIELD(fld_TN);
    REGISTER_FIELD(fld_efilenum);
}

TaxData_T183Trust::~TaxData_T183Trust() = default;
