#include "PpgNewCorp_tab1.h"

#include "DataPpgNewCorp.h"
#include "TaxpayerPageCheck.h"
#include "ui_PpgNewCorp_tab1.h"

PpgNewCorp_tab1::PpgNewCorp_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : PpgWizardPage(record, form, parent)
    , ui(new Ui_PpgNewCorp_tab1)
{
    ui->setupUi(this);
}

PpgNewCorp_tab1::~PpgNewCorp_tab1()
{
    delete ui;
}

bool PpgNewCorp_tab1::validatePage()
{
    // With what the editors show: text typed in the focused editor reaches
    // its field only here when Finish comes by its shortcut.
    PutDataToDoc();
    using namespace taxpayercheck;
    auto* record = static_cast<DataPpgNewCorp*>(getRecord());
    return acceptName(this, record->fld_BusiName, "fld_BusiName", "Business Name") &&
           acceptNumber(this, record->fld_bn, "fld_bn", "Business Number", NumberForm::NineDigits);
}

void PpgNewCorp_tab1::AssociateFormData()
{
    bindRecordEditors();
}
