#pragma once

#include "common/CSersCorpPage.h"

class Ui_TaxForm_T2054_tab1;

// Page 1 of the T2054: Part 1 identification, the required information of Part 2 and the
// dividend tables of Parts 3 and 4.
class TaxForm_T2054_tab1 : public CSersCorpPage
{
    Q_OBJECT

public:
    TaxForm_T2054_tab1(int pageNo, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2054_tab1() override;

protected:
    void AssociateFormData() override;

private:
    Ui_TaxForm_T2054_tab1* ui;
};
