#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_T106Summary_tab1;

// The one page of the T106 summary: currency and amended return, the filer's
// identification and address, the summary questions, the certification and
// the filing status.
class TaxForm_T106Summary_tab1 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_T106Summary_tab1(int pageNo, CTaxData_Form* form, QWidget* parent);
    TaxForm_T106Summary_tab1(const char* name, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T106Summary_tab1() override;

protected:
    void AssociateFormData() override;

private:
    Ui_TaxForm_T106Summary_tab1* ui;
};
