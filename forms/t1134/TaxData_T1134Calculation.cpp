// The summary's calculation: TaxData_T1134::Calculate.
#include "TaxData_T1134.h"
#include "TaxData_T1134Private.h"

namespace {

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

} // namespace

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
