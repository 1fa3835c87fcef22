#include "TaxData_T1134Supplement.h"

TaxData_T1134Supplement::TaxData_T1134Supplement()
    : CTaxData_Form(FORM_T1134_SUPP)
    , fld_sumStatus(0, 0, FIELD_ATTR_NONE)
    , fld_indexSlip(0.0, 0)
    , fld_TotalSlips(0.0, 0)
    , fld_ClaimType(-1, FIELD_ATTR_NONE)
    , fld_firstname(0, "", 80, FIELD_FLAGS)
    , fld_lastname(0, "", 80, FIELD_FLAGS)
    , fld_SIN(0, "", 20, FIELD_FLAGS)
    , fld_BN1(0, "", 9, FIELD_FLAGS)
    , fld_BN2(0, "", 4, FIELD_FLAGS)
    , fld_PN1(0, "", 9, FIELD_FLAGS)
    , fld_PN2(0, "", 4, FIELD_FLAGS)
    , fld_fromdate(0, FIELD_ATTR_PERIOD)
    , fld_todate(0, FIELD_ATTR_PERIOD)
{
    REGISTER_FIELD(fld_sumStatus);
    REGISTER_FIELD(fld_indexSlip);
    REGISTER_FIELD(fld_TotalSlips);
    REGISTER_FIELD(fld_ClaimType);
    REGISTER_FIELD(fld_firstname);
    REGISTER_FIELD(fld_lastname);
    REGISTER_FIELD(fld_SIN);
    REGISTER_FIELD(fld_BN1);
    REGISTER_FIELD(fld_BN2);
    REGISTER_FIELD(fld_PN1);
    REGISTER_FIELD(fld_PN2);
    REGISTER_FIELD(fld_fromdate);
    REGISTER_FIELD(fld_todate);
}

TaxData_T1134Supplement::~TaxData_T1134Supplement() = default;
