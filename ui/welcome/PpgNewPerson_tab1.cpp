#include "PpgNewPerson_tab1.h"

#include "DataPpgNewPerson.h"
#include "TaxpayerPageCheck.h"
#include "ui_PpgNewPerson_tab1.h"

PpgNewPerson_tab1::PpgNewPerson_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : PpgWizardPage(record, form, parent)
    , ui(new Ui_PpgNewPerson_tab1)
{
    ui->setupUi(this);
}

PpgNewPerson_tab1::~PpgNewPerson_tab1()
{
    delete ui;
}

bool PpgNewPerson_tab1::validatePage()
{
    // With what the editors show: text typed in the focused editor reaches
    // its field only here when Finish comes by its shortcut.
    PutDataToDoc();
    using namespace taxpayercheck;
    auto* record = static_cast<DataPpgNewPerson*>(getRecord());
    return acceptName(this, record->fld_FirstName, "fld_FirstName", "First Name") &&
           acceptNumber(this, record->fld_sin, "fld_sin", "Social Insurance Number", NumberForm::NineDigits);
}

void PpgNewPerson_tab1::AssociateFormData()
{
    bindRecordEditors();
}
