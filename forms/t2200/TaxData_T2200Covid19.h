#pragma once

#include "pardex3_global.h"

#include "CTaxData_Form.h"

// The T2200 declaration of conditions of employment for working at home due
// to COVID-19 (form type 180). Its fields join it as the form is built out.
class PARDEX3_EXPORT TaxData_T2200Covid19 : public CTaxData_Form
{
public:
    TaxData_T2200Covid19();
    ~TaxData_T2200Covid19() override;
};
