#include "TaxData_Sch89.h"

TaxData_Sch89::TaxData_Sch89()
    : CSersCorpForm(FORM_SCH89)
{
}

TaxData_Sch89::~TaxData_Sch89() = default;
