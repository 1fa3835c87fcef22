#pragma once

#include "pardex3_global.h"

#include "CStringField.h"
#include "CTaxData_Form.h"

// The UHT-2900 underused housing tax return (form type 204): the owner's
// identification. The rest of the form's fields join it as the form is built
// out.
class PARDEX3_EXPORT TaxData_UHT2900 : public CTaxData_Form
{
public:
    TaxData_UHT2900();
    ~TaxData_UHT2900() override;

    CStringField fld_LegalName;
    CStringField fld_001;
    CStringField fld_address;
    CStringField fld_PostalCode;
};
