#pragma once

#include "PpgWizardPage.h"

class Ui_PpgNewCorp_tab1;

// The one page of the new-corp wizard, bound to a DataPpgNewCorp.
class PpgNewCorp_tab1 : public PpgWizardPage
{
    Q_OBJECT

public:
    PpgNewCorp_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent);
    ~PpgNewCorp_tab1() override;

    bool validatePage() override;

protected:
    void AssociateFormData() override;

private:
    Ui_PpgNewCorp_tab1* ui;
};
