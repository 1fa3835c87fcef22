#include "TaxData_NR5.h"

TaxData_NR5::TaxData_NR5()
    : CTaxData_Form(FORM_NR5)
{
}

TaxData_NR5::~TaxData_NR5() = default;
