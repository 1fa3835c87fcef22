#include "TaxData_RC59X_e.h"

TaxData_RC59X_e::TaxData_RC59X_e()
    : TaxData_RC59Base(FORM_RC59X)
{
}

TaxData_RC59X_e::~TaxData_RC59X_e() = default;
