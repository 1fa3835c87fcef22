#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_UHT2900_tab6;

// Page 6 of the UHT-2900: Part 7, the tax calculation of Part 8 as the
// form computes it, and the certification of Part 9.
class TaxForm_UHT2900_tab6 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_UHT2900_tab6(int pageNo, CTaxData_Form* form, QWidget* parent);
    TaxForm_UHT2900_tab6(const char* name, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_UHT2900_tab6() override;

protected:
    void AssociateFormData() override;

private:
    Ui_TaxForm_UHT2900_tab6* ui;
};
