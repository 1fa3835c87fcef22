#pragma once

#include "pardex3_global.h"

#include "CStringField.h"
#include "CTaxData_Form.h"

// The T183 information return for the electronic filing of a trust's return
// (form type 191), which goes with a trust's T1135: the trust and the
// electronic filer. The rest of the form's fields join it as the form is
// built out.
class PARDEX3_EXPORT TaxData_T183Trust : public CTaxData_Form
{
public:
    TaxData_T183Trust();
    ~TaxData_T183Trust() override;

    CStringField fld_trust_name;
    CStringField fld_TN;
    CStringField fld_efilenum;
};
