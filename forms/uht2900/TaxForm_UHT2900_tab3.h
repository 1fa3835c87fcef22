#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_UHT2900_tab3;

// Page 3 of the UHT-2900: Part 3, multiple residential properties and the
// spouses' election.
class TaxForm_UHT2900_tab3 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_UHT2900_tab3(int pageNo, CTaxData_Form* form, QWidget* parent);
    TaxForm_UHT2900_tab3(const char* name, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_UHT2900_tab3() override;

protected:
    void AssociateFormData() override;

private:
    Ui_TaxForm_UHT2900_tab3* ui;
};
