#include "PpgNewPartnership_tab1.h"

#include "DataPpgNewPartnership.h"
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
    // Accepted as it is, but with what the editors show: text typed in the
    // editor that has the focus reaches its field only here when Finish
    // comes by its shortcut.
    PutDataToDoc();
    return true;
}

void PpgNewPartnership_tab1::AssociateFormData()
{
    bindRecordEditors();
}
