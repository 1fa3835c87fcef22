#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_UHT2900_tab4;

// Page 4 of the UHT-2900: the exemption Parts 4 and 5 (lines 405 to 550).
class TaxForm_UHT2900_tab4 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_UHT2900_tab4(int pageNo, CTaxData_Form* form, QWidget* parent);
    TaxForm_UHT2900_tab4(const char* name, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_UHT2900_tab4() override;

protected:
    void AssociateFormData() override;

private:
    Ui_TaxForm_UHT2900_tab4* ui;
};
