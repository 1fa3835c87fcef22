#include "PpgNewPartnership_tab1.h"

#include "DataPpgNewPartnership.h"
#include "TaxpayerPageCheck.h"
#include "ui_PpgNewPartnership_tab1.h"

PpgNewPartnership_tab1::PpgNewPartnership_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : PpgWizardPage(record, form, parent)
    , ui(new Ui_PpgNewPartnership_tab1)
{
    ui->setupUi(this);
}

PpgNewPartnership_tab1::~PpgNewPartnership_tab1()
{
    delete ui;
}

bool PpgNewPartnership_tab1::validatePage()
{
    // With what the editors show: text typed in the focused editor reaches
    // its field only here when Finish comes by its shortcut.
    PutDataToDoc();
    using namespace taxpayercheck;
    auto* record = static_cast<DataPpgNewPartnership*>(getRecord());
    return acceptName(this, record->fld_PtnrName, "fld_PtnrName", "Partnership Name") &&
           acceptNumber(this, record->fld_pn, "fld_pn", "Partnership Number", NumberForm::NineDigits);
}

void PpgNewPartnership_tab1::AssociateFormData()
{
    bindRecordEditors();
}
