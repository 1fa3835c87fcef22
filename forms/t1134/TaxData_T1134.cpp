#include "TaxData_T1134.h"

#include <QStringList>

namespace {
constexpr unsigned FIELD_FLAGS = 0x10000;

enum ClaimType { CLAIM_CORPORATION = 1, CLAIM_TRUST = 2, CLAIM_PARTNERSHIP = 3 };
} // namespace

TaxData_T1134::TaxData_T1134()
    : CTaxData_Form(177)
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
    registerField(fld_ws_entType, "fld_ws_entType");
    registerField(fld_Amended, "fld_Amended");
    registerField(fld_ClaimType, "fld_ClaimType");
    registerField(fld_firstname, "fld_firstname");
    registerField(fld_lastname, "fld_lastname");
    registerField(fld_initial, "fld_initial");
    registerField(fld_SIN, "fld_SIN");
    registerField(fld_CorpName, "fld_CorpName");
    registerField(fld_BN1, "fld_BN1");
    registerField(fld_BN2, "fld_BN2");
    registerField(fld_trust_name, "fld_trust_name");
    registerField(fld_trust_number, "fld_trust_number");
    registerField(fld_PtnrName, "fld_PtnrName");
    registerField(fld_PN1, "fld_PN1");
    registerField(fld_PN2, "fld_PN2");
    registerField(fld_addr, "fld_addr");
    registerField(fld_postcode, "fld_postcode");
    registerField(fld_fromdate, "fld_fromdate");
    registerField(fld_todate, "fld_todate");
    registerField(fld_NumOfT1134Supps, "fld_NumOfT1134Supps");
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
