#pragma once

#include "common/CSersCorpPage.h"

class Ui_TaxForm_Sch89_tab2;

// Page 2 of the T2 Schedule 89: Part 3, the eligible capital property tables of
// Sections A and B.
class TaxForm_Sch89_tab2 : public CSersCorpPage
{
    Q_OBJECT

public:
    TaxForm_Sch89_tab2(int pageNo, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_Sch89_tab2() override;

protected:
    void AssociateFormData() override;

private:
    Ui_TaxForm_Sch89_tab2* ui;
};
