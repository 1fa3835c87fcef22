#pragma once

#include "common/CSersCorpPage.h"

class Ui_TaxForm_Sch89_tab1;

// Page 1 of the T2 Schedule 89: Part 1 identification, lines 003 to 005 and the
// Part 2A and 2B tables with their column totals.
class TaxForm_Sch89_tab1 : public CSersCorpPage
{
    Q_OBJECT

public:
    TaxForm_Sch89_tab1(int pageNo, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_Sch89_tab1() override;

protected:
    void AssociateFormData() override;

private:
    Ui_TaxForm_Sch89_tab1* ui;
};
