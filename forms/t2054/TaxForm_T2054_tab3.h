#pragma once

#include "common/CSersCorpPage.h"

class Ui_TaxForm_T2054_tab3;

// Page 3 of the T2054: the policies of Part 7, the penalty, tax and payment of Parts 8 to 10,
// the certification of Part 11 and the filing status.
class TaxForm_T2054_tab3 : public CSersCorpPage
{
    Q_OBJECT

public:
    TaxForm_T2054_tab3(int pageNo, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2054_tab3() override;

protected:
    void AssociateFormData() override;

private:
    Ui_TaxForm_T2054_tab3* ui;
};
