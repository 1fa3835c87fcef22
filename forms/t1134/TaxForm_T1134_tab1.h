#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_T1134_tab1;

// Page 1 of the T1134 summary: functional currency, amended return, one
// entity or a group, the reporting entity (Section 1), the certification
// (Section 2) and the filing status.
class TaxForm_T1134_tab1 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_T1134_tab1(int pageNo, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1134_tab1(const char* name, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1134_tab1() override;

protected:
    void AssociateFormData() override;

private:
    Ui_TaxForm_T1134_tab1* ui;
};
