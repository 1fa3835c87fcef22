#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_T106Slip_tab1;

// First page of a T106 slip: the action code, Part I (identification, shown
// as the return's summary gives it), Part II (the non-resident) and Part III
// (the transactions, with their transfer pricing methodologies and totals).
class TaxForm_T106Slip_tab1 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_T106Slip_tab1(int pageNo, CTaxData_Form* form, QWidget* parent);
    TaxForm_T106Slip_tab1(const char* name, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T106Slip_tab1() override;

protected:
    void AssociateFormData() override;

private:
    Ui_TaxForm_T106Slip_tab1* ui;
};
