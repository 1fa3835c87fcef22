#pragma once

#include "CSersCorpForm.h"

// The T2 Schedule 89 (form type 195), a corporation's request for a capital
// dividend account balance verification. So far it holds the identification
// it shares with the T2054; the rest of the form's fields join it as the form
// is built out.
class PARDEX3_EXPORT TaxData_Sch89 : public CSersCorpForm
{
public:
    TaxData_Sch89();
    ~TaxData_Sch89() override;
};
