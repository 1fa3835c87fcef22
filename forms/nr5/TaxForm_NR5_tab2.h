#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_NR5_tab2;

// The NR5's certification (section 8): the name and the date. The form
// does not offer this page; it is complete all the same.
class TaxForm_NR5_tab2 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_NR5_tab2(int pageNo, CTaxData_Form* form, QWidget* parent);
    TaxForm_NR5_tab2(const char* name, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_NR5_tab2() override;

protected:
    void AssociateFormData() override;

private:
    Ui_TaxForm_NR5_tab2* ui;
};
