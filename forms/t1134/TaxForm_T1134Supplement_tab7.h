#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_T1134Supplement_tab7;

// Page 7 of a T1134 supplement: Part III Section 4 and Part IV, the
// disclosure with its free text.
class TaxForm_T1134Supplement_tab7 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_T1134Supplement_tab7(int pageNo, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1134Supplement_tab7(const char* name, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1134Supplement_tab7() override;

protected:
    void AssociateFormData() override;

private:
    Ui_TaxForm_T1134Supplement_tab7* ui;
};
