#pragma once

#include "PpgWizardPage.h"

class Ui_PpgNewPartnership_tab1;

// The one page of the new-partnership wizard, bound to a DataPpgNewPartnership.
class PpgNewPartnership_tab1 : public PpgWizardPage
{
    Q_OBJECT

public:
    PpgNewPartnership_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent);
    ~PpgNewPartnership_tab1() override;

    bool validatePage() override;

protected:
    void AssociateFormData() override;

private:
    Ui_PpgNewPartnership_tab1* ui;
};
