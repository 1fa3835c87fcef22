#pragma once

#include "pardex3_global.h"

#include "CStringField.h"
#include "CTaxData_Form.h"

// What the two corporation forms filed through SERS (the T2 Schedule 89 and
// the T2054) share: the corporation's identification, first in both field
// lists, which the program fills from the taxpayer, and the business number
// filed with it.
class PARDEX3_EXPORT CSersCorpForm : public CTaxData_Form
{
public:
    ~CSersCorpForm() override;

    // out := fld_BN1 trimmed + "RC" + fld_BN2 trimmed; returns 0.
    int getFullBN(CString& out) const;

    CStringField fld_corp_name;
    CStringField fld_BN1;
    CStringField fld_BN2;
    CStringField fld_address;
    CStringField fld_postcode;

protected:
    // Registers the identification fields; the form's own follow them.
    explicit CSersCorpForm(ENUMTYPE_FORM formType);
};
