#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_T1134Supplement_tab1;

// Page 1 of a T1134 supplement: the action code of an amended filing, the
// reporting entity copied from the T1134, the foreign affiliate's
// identification (Section 1 Part A) and table B i, the directly owned
// affiliate.
class TaxForm_T1134Supplement_tab1 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_T1134Supplement_tab1(int pageNo, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1134Supplement_tab1(const char* name, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1134Supplement_tab1() override;

protected:
    void AssociateFormData() override;

private:
    Ui_TaxForm_T1134Supplement_tab1* ui;
};
