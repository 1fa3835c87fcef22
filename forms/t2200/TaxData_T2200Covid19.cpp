#include "TaxData_T2200Covid19.h"

TaxData_T2200Covid19::TaxData_T2200Covid19()
    : CTaxData_Form(FORM_T2200)
{
}

TaxData_T2200Covid19::~TaxData_T2200Covid19() = default;
