#include "TaxData_T1134Supplement.h"

namespace {
constexpr unsigned FIELD_FLAGS = 0x10000;
}

TaxData_T1134Supplement::TaxData_T1134Supplement()
    : CTaxData_Form(178)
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
    registerField(fld_sumStatus, "fld_sumStatus");
    registerField(fld_indexSlip, "fld_indexSlip");
    registerField(fld_TotalSlips, "fld_TotalSlips");
    registerField(fld_ClaimType, "fld_ClaimType");
    registerField(fld_firstname, "fld_firstname");
    registerField(fld_lastname, "fld_lastname");
    registerField(fld_SIN, "fld_SIN");
    registerField(fld_BN1, "fld_BN1");
    registerField(fld_BN2, "fld_BN2");
    registerField(fld_PN1, "fld_PN1");
    registerField(fld_PN2, "fld_PN2");
    registerField(fld_fromdate, "fld_fromdate");
    registerField(fld_todate, "fld_todate");
}

TaxData_T1134Supplement::~TaxData_T1134Supplement() = default;
