#include "TaxData_T1135New.h"

#include <QStringList>

TaxData_T1135New::TaxData_T1135New()
    : CTaxData_Form(FORM_T1135)
    , fld_FilerKind(-1, FIELD_ATTR_NONE)
    , fld_SIN(0, "", 20, FIELD_FLAGS)
    , fld_FirstName(0, "", 80, FIELD_FLAGS)
    , fld_LastName(0, "", 80, FIELD_FLAGS)
    , fld_BusinessNumber(0, "", 20, FIELD_FLAGS)
    , fld_CorpName(0, "", 175, FIELD_FLAGS)
    , fld_Address(0, "", 160, FIELD_FLAGS)
    , fld_PostalCode(0, "", 20, FIELD_FLAGS)
    , fld_TrustNumber(0, "", 20, FIELD_FLAGS)
    , fld_TrustName(0, "", 125, FIELD_FLAGS)
    , fld_PtnrNumber(0, "", 20, FIELD_FLAGS)
    , fld_PtnrName(0, "", 175, FIELD_FLAGS)
    , fld_FromDate(0, FIELD_ATTR_PERIOD)
    , fld_ToDate(0, FIELD_ATTR_PERIOD)
    , fld_Amended(0, 0)
    , fld_FilingState(0, STATE_NOT_FILED, FIELD_ATTR_NONE)
    , fld_FilingResult(0, "", 2000, FIELD_FLAGS)
    , fld_FilingTime(0, "", 40, FIELD_FLAGS)
{
    REGISTER_FIELD(fld_FilerKind);
    REGISTER_FIELD(fld_SIN);
    REGISTER_FIELD(fld_FirstName);
    REGISTER_FIELD(fld_LastName);
    REGISTER_FIELD(fld_BusinessNumber);
    REGISTER_FIELD(fld_CorpName);
    REGISTER_FIELD(fld_Address);
    REGISTER_FIELD(fld_PostalCode);
    REGISTER_FIELD(fld_TrustNumber);
    REGISTER_FIELD(fld_TrustName);
    REGISTER_FIELD(fld_PtnrNumber);
    REGISTER_FIELD(fld_PtnrName);
    REGISTER_FIELD(fld_FromDate);
    REGISTER_FIELD(fld_ToDate);
    REGISTER_FIELD(fld_Amended);
    REGISTER_FIELD(fld_FilingState);
    REGISTER_FIELD(fld_FilingResult);
    REGISTER_FIELD(fld_FilingTime);
}

TaxData_T1135New::~TaxData_T1135New() = default;

int TaxData_T1135New::getTaxYear() const
{
    return fld_ToDate.IsValid() ? fld_ToDate.m_val.year() : 0;
}

const CStringField* TaxData_T1135New::filerField(const CStringField& corporation, const CStringField& trust,
                                                 const CStringField& partnership) const
{
    switch (fld_FilerKind) {
    case FILER_CORPORATION:
        return &corporation;
    case FILER_TRUST:
        return &trust;
    case FILER_PARTNERSHIP:
        return &partnership;
    default:
        return nullptr;
    }
}

void TaxData_T1135New::getFilingName(CString& out) const
{
    if (const CStringField* name = filerField(fld_CorpName, fld_TrustName, fld_PtnrName)) {
        out = *name;
        return;
    }
    QStringList parts;
    for (const CStringField* part : {&fld_FirstName, &fld_LastName}) {
        if (!part->IsEmptyIfRemoveBlank())
            parts << part->GetTrimedString();
    }
    out = parts.join(QLatin1Char(' '));
}

void TaxData_T1135New::getFilingNumber(CString& out) const
{
    const CStringField* number = filerField(fld_BusinessNumber, fld_TrustNumber, fld_PtnrNumber);
    out = number ? *number : fld_SIN;
}
