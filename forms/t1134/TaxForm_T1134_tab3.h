#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_T1134_tab3;

// Page 3 of the T1134 summary: Part B, other information on each reporting
// entity, and Part C's organizational chart with its tables i) and ii).
class TaxForm_T1134_tab3 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_T1134_tab3(int pageNo, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1134_tab3(const char* name, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1134_tab3() override;

protected:
    void AssociateFormData() override;

private:
    Ui_TaxForm_T1134_tab3* ui;
};
