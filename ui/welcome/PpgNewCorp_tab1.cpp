#include "PpgNewCorp_tab1.h"

#include "DataPpgNewCorp.h"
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
    PutDataToDoc();
    auto* record = static_cast<DataPpgNewCorp*>(getRecord());
    // Any 9 characters pass, blanks and letters too; the name must not be blank.
    return !record->fld_BusiName.IsEmptyIfRemoveBlank() && record->fld_bn.m_val.size() == 9;
}

void PpgNewCorp_tab1::AssociateFormData()
{
    bindRecordEditors();
}
