#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_T1134_tab4;

// Page 4 of the T1134 summary: Part C tables iii) and iv), Part D (dormant
// foreign affiliates) and Part E (lower-tier non-controlled foreign affiliates).
class TaxForm_T1134_tab4 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_T1134_tab4(int pageNo, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1134_tab4(const char* name, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1134_tab4() override;

protected:
    void AssociateFormData() override;

private:
    Ui_TaxForm_T1134_tab4* ui;
};
