#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_UHT2900_tab2;

// Page 2 of the UHT-2900: Part 2, the residential property, its type and
// ownership, the other owners and the values that give the taxable value.
class TaxForm_UHT2900_tab2 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_UHT2900_tab2(int pageNo, CTaxData_Form* form, QWidget* parent);
    TaxForm_UHT2900_tab2(const char* name, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_UHT2900_tab2() override;

protected:
    void AssociateFormData() override;

private:
    Ui_TaxForm_UHT2900_tab2* ui;
};
