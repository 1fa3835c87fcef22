#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_UHT2900_tab1;

// The first page of the UHT-2900: the amended flag and year, then Part 1,
// the owner's identification, the contact person, citizenship and the
// partnership and trust questions.
class TaxForm_UHT2900_tab1 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_UHT2900_tab1(int pageNo, CTaxData_Form* form, QWidget* parent);
    TaxForm_UHT2900_tab1(const char* name, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_UHT2900_tab1() override;

protected:
    void AssociateFormData() override;

private:
    Ui_TaxForm_UHT2900_tab1* ui;
};
