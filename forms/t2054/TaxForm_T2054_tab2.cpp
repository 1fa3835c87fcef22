#include "TaxForm_T2054_tab2.h"

#include "TaxData_T2054.h"
#include "ui_TaxForm_T2054_tab2.h"

TaxForm_T2054_tab2::TaxForm_T2054_tab2(int pageNo, CTaxData_Form* form, QWidget* parent)
    : CSersCorpPage(pageNo, form, parent)
    , ui(new Ui_TaxForm_T2054_tab2)
{
    ui->setupUi(this);
}

TaxForm_T2054_tab2::~TaxForm_T2054_tab2()
{
    delete ui;
}

void TaxForm_T2054_tab2::AssociateFormData()
{
    // A form of another class has none of these fields.
    if (auto* form = dynamic_cast<TaxData_T2054*>(getForm()))
        bindFieldsByName(*form);
}
