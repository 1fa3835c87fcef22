#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_NR5_tab1;

// The NR5's page: the applicant and spouse (section 3) and the Canadian
// benefits (section 4).
class TaxForm_NR5_tab1 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_NR5_tab1(int pageNo, CTaxData_Form* form, QWidget* parent);
    TaxForm_NR5_tab1(const char* name, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_NR5_tab1() override;

protected:
    void AssociateFormData() override;

private:
    Ui_TaxForm_NR5_tab1* ui;
};
