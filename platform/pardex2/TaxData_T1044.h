#pragma once

#include "pardex2_global.h"

#include "CTaxData_Form.h"

// The T1044 non-profit organization information return (form type 186).
// The program reaches it only through the common form interface, so it
// holds no fields of its own yet.
class PARDEX2_EXPORT TaxData_T1044 : public CTaxData_Form
{
public:
    TaxData_T1044();
    ~TaxData_T1044() override;
};
