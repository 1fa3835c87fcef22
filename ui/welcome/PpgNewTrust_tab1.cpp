#include "PpgNewTrust_tab1.h"

#include "DataPpgNewTrust.h"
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
    // Accepted as it is, but with what the editors show: text typed in the
    // editor that has the focus reaches its field only here when Finish
    // comes by its shortcut.
    PutDataToDoc();
    return true;
}

void PpgNewTrust_tab1::AssociateFormData()
{
    bindRecordEditors();
}
