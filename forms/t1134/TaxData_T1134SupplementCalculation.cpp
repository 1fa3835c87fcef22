// The supplement's calculation: TaxData_T1134Supplement::Calculate.
#include "TaxData_T1134Supplement.h"
#include "TaxData_T1134SupplementPrivate.h"

#include "common/SlipControl.h"

namespace {

// The income lines of the FAPI total and the loss lines of the FACL total,
// in the order they are added; line I has no loss counterpart.
CFloatField Supp::*const kFapiLines[] = {
    &Supp::fld_part3_sec3_FAPI_a, &Supp::fld_part3_sec3_FAPI_b,      &Supp::fld_part3_sec3_FAPI_c,
    &Supp::fld_part3_sec3_FAPI_d, &Supp::fld_part3_sec3_FAPI_e,      &Supp::fld_part3_sec3_FAPI_f,
    &Supp::fld_part3_sec3_FAPI_g, &Supp::fld_part3_sec3_FAPI_shares, &Supp::fld_part3_sec3_FAPI_not_shares,
    &Supp::fld_part3_sec3_FAPI_I,
};
CFloatField Supp::*const kFaclLines[] = {
    &Supp::fld_part3_sec3_FAPL_a, &Supp::fld_part3_sec3_FAPL_b,      &Supp::fld_part3_sec3_FAPL_c,
    &Supp::fld_part3_sec3_FAPL_d, &Supp::fld_part3_sec3_FAPL_e,      &Supp::fld_part3_sec3_FAPL_f,
    &Supp::fld_part3_sec3_FAPL_g, &Supp::fld_part3_sec3_FACL_shares, &Supp::fld_part3_sec3_FACL_not_shares,
};

} // namespace

int TaxData_T1134Supplement::Calculate()
{
    SlipControl::normalise(fld_sumStatus, fld_slipAction, fld_delReason);

    for (const RevenueCategory& category : kRevenueCategories)
        this->*category.total = (this->*category.nonArmsLength).m_val + (this->*category.armsLength).m_val;

    // Every line is added as it stands, losses included; nothing is rounded.
    double fapi = 0.0;
    for (CFloatField Supp::*line : kFapiLines)
        fapi += (this->*line).m_val;
    fld_part3_sec3_FAPI_total = fapi;

    double facl = 0.0;
    for (CFloatField Supp::*line : kFaclLines)
        facl += (this->*line).m_val;
    fld_part3_sec3_FACL_total = facl;
    return 0;
}
