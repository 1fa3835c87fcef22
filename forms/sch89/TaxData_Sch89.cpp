#include "TaxData_Sch89.h"

TaxData_Sch89::TaxData_Sch89()
    : CSersCorpForm(195)
{
}

TaxData_Sch89::~TaxData_Sch89() = default;
