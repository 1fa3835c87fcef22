#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_T1134Supplement_tab4;

// Page 4 of a T1134 supplement: Section 2 (the affiliate's financial
// information) and Section 3 Part A (surplus accounts, dividends paid).
class TaxForm_T1134Supplement_tab4 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_T1134Supplement_tab4(int pageNo, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1134Supplement_tab4(const char* name, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1134Supplement_tab4() override;

protected:
    void AssociateFormData() override;

private:
    Ui_TaxForm_T1134Supplement_tab4* ui;
};
