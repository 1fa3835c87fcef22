#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_UHT2900_tab5;

// Page 5 of the UHT-2900: Part 6, the other exemptions (lines 605 to 680).
class TaxForm_UHT2900_tab5 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_UHT2900_tab5(int pageNo, CTaxData_Form* form, QWidget* parent);
    TaxForm_UHT2900_tab5(const char* name, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_UHT2900_tab5() override;

protected:
    void AssociateFormData() override;

private:
    Ui_TaxForm_UHT2900_tab5* ui;
};
