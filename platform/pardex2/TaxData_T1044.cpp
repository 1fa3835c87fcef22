/*
 * Constructs the T1044 form, giving the common base its form type.
 */
#include "TaxData_T1044.h"

TaxData_T1044::TaxData_T1044()
    : CTaxData_Form(FORM_T1044)
{
}

TaxData_T1044::~TaxData_T1044() = default;
