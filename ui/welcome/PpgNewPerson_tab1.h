#pragma once

#include "PpgWizardPage.h"

class Ui_PpgNewPerson_tab1;

// The one page of the new-person wizard, bound to a DataPpgNewPerson.
class PpgNewPerson_tab1 : public PpgWizardPage
{
    Q_OBJECT

public:
    PpgNewPerson_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent);
    ~PpgNewPerson_tab1() override;

    bool validatePage() override;

protected:
    void AssociateFormData() override;

private:
    Ui_PpgNewPerson_tab1* ui;
};
