#include "TaxData_T1134.h"

#include <QStringList>

namespace {
enum ClaimType { CLAIM_CORPORATION = 1, CLAIM_TRUST = 2, CLAIM_PARTNERSHIP = 3 };
} // namespace

TaxData_T1134::TaxData_T1134()
    : CTaxData_Form(FORM_T1134)
    , fld_ws_entType(-1, FIELD_ATTR_NONE)
    , fld_Amended(0, 0)
    , fld_ClaimType(-1, FIELD_ATTR_NONE)
    , fld_firstname(0, "", 80, FIELD_FLAGS)
    , fld_lastname(0, "", 80, FIELD_FLAGS)
    , fld_initial(0, "", 10, FIELD_FLAGS)
    , fld_SIN(0, "", 20, FIELD_FLAGS)
    , fld_CorpName(0, "", 175, FIELD_FLAGS)
    , fld_BN1(0, "", 9, FIELD_FLAGS)
    , fld_BN2(0, "", 4, FIELD_FLAGS)
    , fld_trust_name(0, "", 125, FIELD_FLAGS)
    , fld_trust_number(0, "", 9, FIELD_FLAGS)
    , fld_PtnrName(0, "", 175, FIELD_FLAGS)
    , fld_PN1(0, "", 9, FIELD_FLAGS)
    , fld_PN2(0, "", 4, FIELD_FLAGS)
    , fld_addr(0, "", 160, FIELD_FLAGS)
    , fld_postcode(0, "", 20, FIELD_FLAGS)
    , fld_fromdate(0, FIELD_ATTR_PERIOD)
    , fld_todate(0, FIELD_ATTR_PERIOD)
    , fld_NumOfT1134Supps(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FLAGS)
{
    REGISTER_FIELD(fld_ws_entType);
    REGISTER_FIELD(fld_Amended);
    REGISTER_FIELD(fld_ClaimType);
    REGISTER_FIELD(fld_firstname);
    REGISTER_FIELD(fld_lastname);
    REGISTER_FIELD(fld_initial);
    REGISTER_FIELD(fld_SIN);
    REGISTER_FIELD(fld_CorpName);
    REGISTER_FIELD(fld_BN1);
    REGISTER_FIELD(fld_BN2);
    REGISTER_FIELD(fld_trust_name);
    REGISTER_FIELD(fld_trust_number);
    REGISTER_FIELD(fld_PtnrName);
    REGISTER_FIELD(fld_PN1);
    REGISTER_FIELD(fld_PN2);
    REGISTER_FIELD(fld_addr);
    REGISTER_FIELD(fld_postcode);
    REGISTER_FIELD(fld_fromdate);
    REGISTER_FIELD(fld_todate);
    REGISTER_FIELD(fld_NumOfT1134Supps);
}

TaxData_T1134::~TaxData_T1134() = default;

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
