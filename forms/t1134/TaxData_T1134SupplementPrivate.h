#pragma once

// What the supplement's files share: the gross revenue sources of Part III,
// which the calculation totals and the e-file request sends.
#include "TaxData_T1134Supplement.h"

namespace {

using Supp = TaxData_T1134Supplement;

// The gross revenue of one source: its two parts, their total, its currency
// and the name that ends its e-file keys.
struct RevenueCategory
{
    CFloatField Supp::*nonArmsLength;
    CFloatField Supp::*armsLength;
    CFloatField Supp::*total;
    CIntField Supp::*currency;
    const char* keySuffix;
};

#define T1134S_REVENUE_CATEGORY(C, suffix)                                                                             \
    {                                                                                                                  \
        &Supp::fld_part3_sec2_grossRevnueNonArm_##C, &Supp::fld_part3_sec2_grossRevnueArm_##C,                         \
            &Supp::fld_part3_sec2_totalGrossRevnue_##C, &Supp::fld_part3_sec2_currencyCode_##C, suffix                 \
    }

const RevenueCategory kRevenueCategories[] = {
    T1134S_REVENUE_CATEGORY(All, "Gross"),           T1134S_REVENUE_CATEGORY(Interest, "Interest"),
    T1134S_REVENUE_CATEGORY(Dividend, "Dividend"),   T1134S_REVENUE_CATEGORY(Royaltie, "Royalty"),
    T1134S_REVENUE_CATEGORY(Rent, "Rent"),           T1134S_REVENUE_CATEGORY(Loan, "Loan"),
    T1134S_REVENUE_CATEGORY(Insurance, "Insurance"), T1134S_REVENUE_CATEGORY(Factor, "Factor"),
    T1134S_REVENUE_CATEGORY(Dispos, "Disposition"),
};

#undef T1134S_REVENUE_CATEGORY

} // namespace
