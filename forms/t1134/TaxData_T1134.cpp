#include "TaxData_T1134.h"

#include "EntityEntry.h"
#include "T1134NamesSearch.h"

#include <QStringList>

#define T1134_FIELD_ARGS_S(length) (0, "", length, FIELD_FLAGS)
#define T1134_FIELD_ARGS_Q(length) (-1, FIELD_ATTR_NONE)
#define T1134_FIELD_ARGS_X(length) (0, 0, FIELD_ATTR_NONE)
#define T1134_FIELD_ARGS_B(length) (0, 0)
#define T1134_FIELD_ARGS_P(length) (0.0, 0, false, FIELD_FLAGS)
#define T1134_FIELD_ARGS_A(length) (0.0, 0)
#define T1134_FIELD_ARGS_C(length) (false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FLAGS)
#define T1134_FIELD_ARGS_D3(length) (0, FIELD_ATTR_PERIOD)
#define T1134_FIELD_ARGS_D0(length) (0, FIELD_ATTR_NONE)
#define T1134_CONSTRUCT_FIELD(kind, name, length) , name T1134_FIELD_ARGS_##kind(length)
#define T1134_REGISTER_FIELD(kind, name, length) REGISTER_FIELD(name);

// The members of one column of a table, row 1 first.
#define T1134_ROWS3_OF(column) {&TaxData_T1134::column##1, &TaxData_T1134::column##2, &TaxData_T1134::column##3}
#define T1134_ROWS5_OF(column)                                                                                        \
    {&TaxData_T1134::column##1, &TaxData_T1134::column##2, &TaxData_T1134::column##3, &TaxData_T1134::column##4,      \
     &TaxData_T1134::column##5}

namespace {

using TextMember = CStringField TaxData_T1134::*;
using AnswerMember = CIntField TaxData_T1134::*;

const TextMember kAccountNumbers[TaxData_T1134::PART_B_ROWS] = T1134_ROWS5_OF(fld_account_num_);
// The five questions of Part B, each column row 1 first.
const AnswerMember kPartBQuestions[][TaxData_T1134::PART_B_ROWS] = {
    T1134_ROWS5_OF(fld_sec3_partB_sec85_transfer_),    T1134_ROWS5_OF(fld_sec3_partB_sec85_1_),
    T1134_ROWS5_OF(fld_sec3_partB_sec86_1_election_), T1134_ROWS5_OF(fld_sec3_partB_sec87_amalg_),
    T1134_ROWS5_OF(fld_sec3_partB_sec88_),
};

// The summary's own foreign-affiliate names, in the order they are numbered.
// The shareholder column of Part C table ii) is not among them: it names an
// affiliate that a supplement or one of these columns already brings in.
const TextMember kChartAffiliates[][TaxData_T1134::CHART_ROWS] = {
    T1134_ROWS5_OF(fld_sec3_partC_name_foreignAffiliate_),
    T1134_ROWS5_OF(fld_sec3_partC_name_other_foreign_),
};
const TextMember kOtherAffiliates[][TaxData_T1134::AFFILIATE_ROWS] = {
    T1134_ROWS3_OF(fld_sec3_partC_4_foreign_affiliate_),
    T1134_ROWS3_OF(fld_sec3_partD_foreign_affiliate_name_),
    T1134_ROWS3_OF(fld_sec3_partE_foreign_name_),
};

// The identity of each kind of filer, emptied while another kind is chosen.
// The SIN, the initial and the partnership code stay whatever the kind.
struct KindIdentity
{
    int claimType;
    TextMember fields[3];
};
const KindIdentity kKindIdentities[] = {
    {TaxData_T1134::CLAIM_INDIVIDUAL, {&TaxData_T1134::fld_firstname, &TaxData_T1134::fld_lastname, nullptr}},
    {TaxData_T1134::CLAIM_CORPORATION,
     {&TaxData_T1134::fld_CorpName, &TaxData_T1134::fld_BN1, &TaxData_T1134::fld_BN2}},
    {TaxData_T1134::CLAIM_TRUST, {&TaxData_T1134::fld_trust_name, &TaxData_T1134::fld_trust_number, nullptr}},
    {TaxData_T1134::CLAIM_PARTNERSHIP,
     {&TaxData_T1134::fld_PtnrName, &TaxData_T1134::fld_PN1, &TaxData_T1134::fld_PN2}},
};

const char* const kPleaseAnswer = "Please answer %s.";

void appendPleaseAnswer(std::list<CString>& messages, const char* what)
{
    messages.push_back(CString(QString::asprintf(kPleaseAnswer, what)));
}

} // namespace

TaxData_T1134::TaxData_T1134()
    : CTaxData_Form(FORM_TYPE) T1134_FIELDS(T1134_CONSTRUCT_FIELD)
{
    T1134_FIELDS(T1134_REGISTER_FIELD)
}

TaxData_T1134::~TaxData_T1134() = default;

int TaxData_T1134::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    Q_UNUSED(pages);
    Q_UNUSED(parent);
    return 1;
}

EntityEntry* TaxData_T1134::deduceEntity()
{
    const CString none;
    switch (fld_ClaimType) {
    case CLAIM_INDIVIDUAL: {
        auto* entity = new EntityEntry(0);
        entity->update(fld_firstname, fld_lastname, EntityEntry::ENTITY_PERSON, fld_SIN.GetTrimedString(), none, none,
                       none, none, none, none);
        return entity;
    }
    case CLAIM_CORPORATION: {
        // The entity's number is the business number's root alone.
        auto* entity = new EntityEntry(0);
        entity->update(none, fld_CorpName, EntityEntry::ENTITY_CORP, fld_BN1.GetTrimedString(), none, none, none,
                       none, none, none);
        return entity;
    }
    default:
        return nullptr;
    }
}

int TaxData_T1134::Calculate()
{
    for (const KindIdentity& kind : kKindIdentities) {
        if (kind.claimType == fld_ClaimType)
            continue;
        for (TextMember field : kind.fields) {
            if (field)
                (this->*field).m_val.Empty();
        }
    }
    // After the emptying, so a kind's number never outlives the kind.
    if (fld_OneEntOrGrp == FILED_FOR_ONE_ENTITY) {
        CString number;
        getFilingNumber(number);
        fld_account_num_1 = number;
    }
    return 0;
}

int TaxData_T1134::Validate(unsigned char flag, std::list<CString>& messages)
{
    Q_UNUSED(flag);
    const std::size_t before = messages.size();
    if (fld_ClaimType < 0)
        appendPleaseAnswer(messages, "the choice of reporting entity type in Section 1");
    if (fld_naics_1.IsEmptyIfRemoveBlank() && fld_naics_2.IsEmptyIfRemoveBlank() && fld_naics_3.IsEmptyIfRemoveBlank()
        && fld_naics_4.IsEmptyIfRemoveBlank())
        appendPleaseAnswer(messages, "with at least one NAICS code");
    if (!fld_fromdate.IsValid() || !fld_todate.IsValid())
        appendPleaseAnswer(messages, "the from and to date of the reporting period");
    if (fld_bShortYear < 0)
        appendPleaseAnswer(messages, "whether it has 2 or more short taxation years in Section 1");
    for (int row = 0; row < PART_B_ROWS; ++row) {
        if ((this->*kAccountNumbers[row]).IsEmptyIfRemoveBlank())
            continue;
        bool unanswered = false;
        for (const auto& question : kPartBQuestions)
            unanswered = unanswered || (this->*question[row]) < 0;
        if (unanswered)
            appendPleaseAnswer(messages, "all the questions in the non-empty row of part B");
    }
    if (fld_isSubmitGroupChart < 0)
        appendPleaseAnswer(messages, "whether submitting org. chart in part C");
    return int(messages.size() - before);
}

int TaxData_T1134::_composeFrgnAffNamesMap(struct_t1134_names_search& search)
{
    for (TextMember account : kAccountNumbers)
        _addFrgnAffNameIntoMap(search, this->*account, false);
    for (const auto& column : kChartAffiliates) {
        for (TextMember name : column)
            _addFrgnAffNameIntoMap(search, this->*name, true);
    }
    for (const auto& column : kOtherAffiliates) {
        for (TextMember name : column)
            _addFrgnAffNameIntoMap(search, this->*name, true);
    }
    return int(search.frgnAffMap.size());
}

bool TaxData_T1134::isClaimType(int entityType) const
{
    switch (entityType) {
    case EntityEntry::ENTITY_PERSON:
        return isIndividual();
    case EntityEntry::ENTITY_CORP:
        return isCorp();
    case EntityEntry::ENTITY_TRUST:
        return isTrust();
    case EntityEntry::ENTITY_PARTNERSHIP:
        return isPartnership();
    case ANY_CLAIM_TYPE:
        return true;
    default:
        return false;
    }
}

int TaxData_T1134::getTaxYear() const
{
    return fld_todate.IsValid() ? fld_todate.m_val.year() : 0;
}

void TaxData_T1134::getFilingNumber(CString& out) const
{
    switch (fld_ClaimType) {
    case CLAIM_CORPORATION:
        getBusiNumber(out);
        break;
    case CLAIM_TRUST:
        out = fld_trust_number;
        break;
    case CLAIM_PARTNERSHIP:
        getPtnrNumber(out);
        break;
    default:
        out = fld_SIN;
        break;
    }
}

void TaxData_T1134::getBusiNumber(CString& out) const
{
    out = fld_BN1.m_val + QLatin1String("RC") + fld_BN2.m_val;
}

void TaxData_T1134::getPtnrNumber(CString& out) const
{
    out = fld_PN1.m_val + QLatin1String("RZ") + fld_PN2.m_val;
}

void TaxData_T1134::getFilingName(CString& out) const
{
    switch (fld_ClaimType) {
    case CLAIM_CORPORATION:
        out = fld_CorpName;
        break;
    case CLAIM_TRUST:
        out = fld_trust_name;
        break;
    case CLAIM_PARTNERSHIP:
        out = fld_PtnrName;
        break;
    default: {
        QStringList parts;
        for (const CStringField* part : {&fld_firstname, &fld_initial, &fld_lastname}) {
            if (!part->IsEmptyIfRemoveBlank())
                parts << part->GetTrimedString();
        }
        out = parts.join(QLatin1Char(' '));
        break;
    }
    }
}
