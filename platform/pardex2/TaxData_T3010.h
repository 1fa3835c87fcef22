#pragma once

#include "pardex2_global.h"

#include "CTaxData_Form.h"

// The T3010 registered charity information return (form type 187).
// The program reaches it only through the common form interface, so it
// holds no fields of its own yet.
class PARDEX2_EXPORT TaxData_T3010 : public CTaxData_Form
{
public:
    TaxData_T3010();
    ~TaxData_T3010() override;
};
