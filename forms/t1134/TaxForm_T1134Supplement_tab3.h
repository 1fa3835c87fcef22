#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_T1134Supplement_tab3;

// Page 3 of a T1134 supplement: Section 1 Parts C (other information) and D
// (foreign affiliate dumping rules).
class TaxForm_T1134Supplement_tab3 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_T1134Supplement_tab3(int pageNo, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1134Supplement_tab3(const char* name, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1134Supplement_tab3() override;

protected:
    void AssociateFormData() override;

private:
    Ui_TaxForm_T1134Supplement_tab3* ui;
};
