#pragma once

#include "pardex3_global.h"

#include "CTaxData_Form.h"

// The NR5 application (form type 194). Its fields join it as the form is
// built out.
class PARDEX3_EXPORT TaxData_NR5 : public CTaxData_Form
{
public:
    TaxData_NR5();
    ~TaxData_NR5() override;
};
