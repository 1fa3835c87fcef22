#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_T1134Supplement_tab6;

// Page 6 of a T1134 supplement: Part III Sections 1 to 3 (employees, gross
// revenue by source, FAPI, FAPL and FACL).
class TaxForm_T1134Supplement_tab6 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_T1134Supplement_tab6(int pageNo, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1134Supplement_tab6(const char* name, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1134Supplement_tab6() override;

protected:
    void AssociateFormData() override;

private:
    Ui_TaxForm_T1134Supplement_tab6* ui;
};
