#include "CSersCorpForm.h"

CSersCorpForm::CSersCorpForm(ENUMTYPE_FORM formType)
    : CTaxData_Form(formType)
    , fld_corp_name(0, "", 80, FIELD_FLAGS)
    , fld_BN1(0, "", 80, FIELD_FLAGS)
    , fld_BN2(0, "", 80, FIELD_FLAGS)
    , fld_address(0, "", 80, FIELD_FLAGS)
    , fld_postcode(0, "", 8, FIELD_FLAGS)
{
    REGISTER_FIELD(fld_corp_name);
    REGISTER_FIELD(fld_BN1);
    REGISTER_FIELD(fld_BN2);
    REGISTER_FIELD(fld_address);
    REGISTER_FIELD(fld_postcode);
}

CSersCorpForm::~CSersCorpForm() = default;

int CSersCorpForm::getFullBN(CString& out) const
{
    out = fld_BN1.GetTrimedString() + QLatin1String("RC") + fld_BN2.GetTrimedString();
    return 0;
}
