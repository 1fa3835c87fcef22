#pragma once

#include "CSersCorpForm.h"

// The T2054 election for a capital dividend (form type 196). So far it holds
// the identification it shares with the Schedule 89; the rest of the form's
// fields join it as the form is built out.
class PARDEX3_EXPORT TaxData_T2054 : public CSersCorpForm
{
public:
    TaxData_T2054();
    ~TaxData_T2054() override;
};
