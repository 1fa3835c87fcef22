#pragma once

#include "common/CSersCorpPage.h"

class Ui_TaxForm_T2054_tab2;

// Page 2 of the T2054: the eligible capital property of Part 5 with its gains and totals,
// and the shareholders of Part 6.
class TaxForm_T2054_tab2 : public CSersCorpPage
{
    Q_OBJECT

public:
    TaxForm_T2054_tab2(int pageNo, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2054_tab2() override;

protected:
    void AssociateFormData() override;

private:
    Ui_TaxForm_T2054_tab2* ui;
};
