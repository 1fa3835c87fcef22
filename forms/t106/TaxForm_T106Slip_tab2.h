#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_T106Slip_tab2;

// Second page of a T106 slip: Part IV (loans, advances and investments),
// Part V (derivatives) and Part VI (current accounts), all amounts; the
// ending balances and totals are the slip's own calculation, shown only.
class TaxForm_T106Slip_tab2 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_T106Slip_tab2(int pageNo, CTaxData_Form* form, QWidget* parent);
    TaxForm_T106Slip_tab2(const char* name, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T106Slip_tab2() override;

protected:
    void AssociateFormData() override;

private:
    Ui_TaxForm_T106Slip_tab2* ui;
};
