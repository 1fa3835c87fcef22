#pragma once

#include "common/CSersCorpPage.h"

class Ui_TaxForm_Sch89_tab3;

// Page 3 of the T2 Schedule 89: Parts 4 to 6, the CDA balance of Part 7 and the filing status.
class TaxForm_Sch89_tab3 : public CSersCorpPage
{
    Q_OBJECT

public:
    TaxForm_Sch89_tab3(int pageNo, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_Sch89_tab3() override;

protected:
    void AssociateFormData() override;

private:
    Ui_TaxForm_Sch89_tab3* ui;
};
