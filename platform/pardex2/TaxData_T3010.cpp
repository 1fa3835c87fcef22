/*
 * Constructs the T3010 form, giving the common base its form type.
 */
#include "TaxData_T3010.h"

TaxData_T3010::TaxData_T3010()
    : CTaxData_Form(FORM_T3010)
{
}

TaxData_T3010::~TaxData_T3010() = default;
