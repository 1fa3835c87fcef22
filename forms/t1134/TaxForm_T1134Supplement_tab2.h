#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_T1134Supplement_tab2;

// Page 2 of a T1134 supplement: tables B ii to iv of Section 1, the common and
// preferred shares and the indirectly owned affiliate.
class TaxForm_T1134Supplement_tab2 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_T1134Supplement_tab2(int pageNo, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1134Supplement_tab2(const char* name, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1134Supplement_tab2() override;

protected:
    void AssociateFormData() override;

private:
    Ui_TaxForm_T1134Supplement_tab2* ui;
};
