#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_T1134_tab2;

// Page 2 of the T1134 summary: Section 3 Part A, the individuals,
// corporations, trusts and partnerships of the related Canadian group.
class TaxForm_T1134_tab2 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_T1134_tab2(int pageNo, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1134_tab2(const char* name, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1134_tab2() override;

protected:
    void AssociateFormData() override;

private:
    Ui_TaxForm_T1134_tab2* ui;
};
