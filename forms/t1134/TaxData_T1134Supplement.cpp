#include "TaxData_T1134Supplement.h"

#include "IndustryCodes.h"
#include "SlipControl.h"
#include "TaxForm_T1134Supplement_tab1.h"
#include "TaxForm_T1134Supplement_tab2.h"
#include "TaxForm_T1134Supplement_tab3.h"
#include "TaxForm_T1134Supplement_tab4.h"
#include "TaxForm_T1134Supplement_tab5.h"
#include "TaxForm_T1134Supplement_tab6.h"
#include "TaxForm_T1134Supplement_tab7.h"

#include <initializer_list>

namespace {

using Supp = TaxData_T1134Supplement;

// The gross revenue of one source: its two parts and their total.
struct RevenueCategory
{
    CFloatField Supp::*nonArmsLength;
    CFloatField Supp::*armsLength;
    CFloatField Supp::*total;
};

#define T1134S_REVENUE_CATEGORY(C)                                                                                   \
    {&Supp::fld_part3_sec2_grossRevnueNonArm_##C, &Supp::fld_part3_sec2_grossRevnueArm_##C,                          \
     &Supp::fld_part3_sec2_totalGrossRevnue_##C}

const RevenueCategory kRevenueCategories[] = {
    T1134S_REVENUE_CATEGORY(All),       T1134S_REVENUE_CATEGORY(Interest), T1134S_REVENUE_CATEGORY(Dividend),
    T1134S_REVENUE_CATEGORY(Royaltie),  T1134S_REVENUE_CATEGORY(Rent),     T1134S_REVENUE_CATEGORY(Loan),
    T1134S_REVENUE_CATEGORY(Insurance), T1134S_REVENUE_CATEGORY(Factor),   T1134S_REVENUE_CATEGORY(Dispos),
};

#undef T1134S_REVENUE_CATEGORY

// The income lines of the FAPI total and the loss lines of the FACL total,
// in the order they are added; line I has no loss counterpart.
CFloatField Supp::* const kFapiLines[] = {
    &Supp::fld_part3_sec3_FAPI_a,      &Supp::fld_part3_sec3_FAPI_b,          &Supp::fld_part3_sec3_FAPI_c,
    &Supp::fld_part3_sec3_FAPI_d,      &Supp::fld_part3_sec3_FAPI_e,          &Supp::fld_part3_sec3_FAPI_f,
    &Supp::fld_part3_sec3_FAPI_g,      &Supp::fld_part3_sec3_FAPI_shares,     &Supp::fld_part3_sec3_FAPI_not_shares,
    &Supp::fld_part3_sec3_FAPI_I,
};
CFloatField Supp::* const kFaclLines[] = {
    &Supp::fld_part3_sec3_FAPL_a, &Supp::fld_part3_sec3_FAPL_b,      &Supp::fld_part3_sec3_FAPL_c,
    &Supp::fld_part3_sec3_FAPL_d, &Supp::fld_part3_sec3_FAPL_e,      &Supp::fld_part3_sec3_FAPL_f,
    &Supp::fld_part3_sec3_FAPL_g, &Supp::fld_part3_sec3_FACL_shares, &Supp::fld_part3_sec3_FACL_not_shares,
};

// Whether any of the country fields names a country that has a code; all are
// looked up, in order.
bool anyCountryCode(std::initializer_list<const CIntField*> countries)
{
    bool found = false;
    CString code;
    for (const CIntField* country : countries) {
        if (getCountryCode(code, country->m_val, 3) > 0)
            found = true;
    }
    return found;
}

// A question the affiliate's identification or Part IV needs answered, and
// how the message names it.
struct RequiredQuestion
{
    CIntField Supp::*question;
    const char* what;
};

const RequiredQuestion kRequiredQuestions[] = {
    {&Supp::fld_sec1_partA_firstTimeT1134, "the question of first-time T1134 in identification"},
    {&Supp::fld_sec1_partA_isSubsection95, "the question of controlled foreign affiliate in identification"},
    {&Supp::fld_sec1_partA_moreThan1_YearEnd, "the question of more than one tax year ending in identification"},
    {&Supp::fld_part4_info_not_available, "the disclosure question in part IV"},
};

void appendCountryMessage(const char* what, std::list<CString>& messages)
{
    messages.push_back(CString::Formatted("%s in [%s] is empty or invalid.", what, "identification"));
}

} // namespace

#define T1134S_CONSTRUCT(kind, name) , name(T1134S_ARGS_##kind)
#define T1134S_REGISTER(kind, name) REGISTER_FIELD(name);

TaxData_T1134Supplement::TaxData_T1134Supplement()
    : CTaxData_Form(FORM_TYPE) T1134_SUPPLEMENT_FIELDS(T1134S_CONSTRUCT)
{
    // A new supplement is an original one; every other choice starts unanswered.
    fld_slipAction = SlipControl::ACTION_ORIGINAL;
    m_fieldList.reserve(FIELD_COUNT);
    T1134_SUPPLEMENT_FIELDS(T1134S_REGISTER)
}

#undef T1134S_CONSTRUCT
#undef T1134S_REGISTER

TaxData_T1134Supplement::~TaxData_T1134Supplement() = default;

int TaxData_T1134Supplement::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1134Supplement_tab1(1, this, parent));
    pages.push_back(new TaxForm_T1134Supplement_tab2(2, this, parent));
    pages.push_back(new TaxForm_T1134Supplement_tab3(3, this, parent));
    pages.push_back(new TaxForm_T1134Supplement_tab4(4, this, parent));
    pages.push_back(new TaxForm_T1134Supplement_tab5(5, this, parent));
    pages.push_back(new TaxForm_T1134Supplement_tab6(6, this, parent));
    pages.push_back(new TaxForm_T1134Supplement_tab7(7, this, parent));
    return 1;
}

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

int TaxData_T1134Supplement::Validate(unsigned char flag, std::list<CString>& messages)
{
    Q_UNUSED(flag);
    const std::size_t before = messages.size();

    if (fld_sec1_partA_foreignName.IsEmptyIfRemoveBlank())
        messages.push_back(CString::Formatted("%s is empty.", "Foregin affiliate name"));
    if (fld_sec1_partA_address.IsEmptyIfRemoveBlank())
        messages.push_back(CString::Formatted("%s is empty.", "Foregin affiliate address"));

    const CStringField* const codes[] = {&fld_sec1_partA_naics1, &fld_sec1_partA_naics2, &fld_sec1_partA_naics3,
                                         &fld_sec1_partA_naics4};
    appendInvalidIndustryCodeMessages(codes, 4, "%d in identification", messages);

    if (!anyCountryCode({&fld_sec1_partA_busi_country1, &fld_sec1_partA_busi_country2, &fld_sec1_partA_busi_country3,
                         &fld_sec1_partA_busi_country4}))
        appendCountryMessage("business country code", messages);
    if (!anyCountryCode({&fld_sec1_partA_tax_country1, &fld_sec1_partA_tax_country2, &fld_sec1_partA_tax_country3,
                         &fld_sec1_partA_tax_country4}))
        appendCountryMessage("tax payable country code", messages);
    if (!anyCountryCode({&fld_sce1_partA_resi_country}))
        appendCountryMessage("residence country code", messages);

    // Only an unanswered question is reported; Yes and No both pass.
    for (const RequiredQuestion& required : kRequiredQuestions) {
        if ((this->*required.question).m_val < 0)
            messages.push_back(CString::Formatted("Please answer %s.", required.what));
    }

    return int(messages.size() - before);
}
