#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_T1134Supplement_tab5;

// Page 5 of a T1134 supplement: the upstream loan rules of Section 3 Part A
// and Section 3 Part B (controlled foreign affiliates).
class TaxForm_T1134Supplement_tab5 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_T1134Supplement_tab5(int pageNo, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1134Supplement_tab5(const char* name, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1134Supplement_tab5() override;

protected:
    void AssociateFormData() override;

private:
    Ui_TaxForm_T1134Supplement_tab5* ui;
};
