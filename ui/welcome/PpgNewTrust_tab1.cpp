#include "PpgNewTrust_tab1.h"

#include "DataPpgNewTrust.h"
#include "TaxpayerPageCheck.h"
#include "ui_PpgNewTrust_tab1.h"

PpgNewTrust_tab1::PpgNewTrust_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : PpgWizardPage(record, form, parent)
    , ui(new Ui_PpgNewTrust_tab1)
{
    ui->setupUi(this);
}

PpgNewTrust_tab1::~PpgNewTrust_tab1()
{
    delete ui;
}

bool PpgNewTrust_tab1::validatePage()
{
    // With what the editors show: text typed in the focused editor reaches
    // its field only here when Finish comes by its shortcut.
    PutDataToDoc();
    using namespace taxpayercheck;
    auto* record = static_cast<DataPpgNewTrust*>(getRecord());
    return acceptName(this, record->fld_TrustName, "fld_TrustName", "Trust Name") &&
           acceptNumber(this, record->fld_tn, "fld_tn", "Trust Number", NumberForm::TrustAccount);
}

void PpgNewTrust_tab1::AssociateFormData()
{
    bindRecordEditors();
}
