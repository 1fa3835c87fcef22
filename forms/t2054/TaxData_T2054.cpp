#include "TaxData_T2054.h"

TaxData_T2054::TaxData_T2054()
    : CSersCorpForm(FORM_T2054)
{
    registerFilingStatus();
}

TaxData_T2054::~TaxData_T2054() = default;
