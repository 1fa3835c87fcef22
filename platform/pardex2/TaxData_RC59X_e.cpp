#include "TaxData_RC59X_e.h"

TaxData_RC59X_e::TaxData_RC59X_e()
    : TaxData_RC59Base(185)
{
}

TaxData_RC59X_e::~TaxData_RC59X_e() = default;
