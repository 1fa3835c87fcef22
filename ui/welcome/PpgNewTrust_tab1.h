#pragma once

#include "PpgWizardPage.h"

class Ui_PpgNewTrust_tab1;

// The one page of the new-trust wizard, bound to a DataPpgNewTrust.
class PpgNewTrust_tab1 : public PpgWizardPage
{
    Q_OBJECT

public:
    PpgNewTrust_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent);
    ~PpgNewTrust_tab1() override;

    bool validatePage() override;

protected:
    void AssociateFormData() override;

private:
    Ui_PpgNewTrust_tab1* ui;
};
