#include "PpgNewPerson_tab1.h"

#include "DataPpgNewPerson.h"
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
    PutDataToDoc();
    auto* record = static_cast<DataPpgNewPerson*>(getRecord());
    // Any 9 characters pass, blanks and letters too; the name must not be blank.
    return !record->fld_FirstName.IsEmptyIfRemoveBlank() && record->fld_sin.m_val.size() == 9;
}

void PpgNewPerson_tab1::AssociateFormData()
{
    bindRecordEditors();
}
