#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_T2200Covid19_tab1;

// The T2200's one page: the employee, the conditions of employment, the
// employer's declaration and the employee's section.
class TaxForm_T2200Covid19_tab1 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_T2200Covid19_tab1(int pageNo, CTaxData_Form* form, QWidget* parent);
    TaxForm_T2200Covid19_tab1(const char* name, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2200Covid19_tab1() override;

protected:
    void AssociateFormData() override;

private:
    Ui_TaxForm_T2200Covid19_tab1* ui;
};
