#include "TaxForm_Sch89_tab1.h"

#include "TaxData_Sch89.h"
#include "ui_TaxForm_Sch89_tab1.h"

TaxForm_Sch89_tab1::TaxForm_Sch89_tab1(int pageNo, CTaxData_Form* form, QWidget* parent)
    : CSersCorpPage(pageNo, form, parent)
    , ui(new Ui_TaxForm_Sch89_tab1)
{
    ui->setupUi(this);
}

TaxForm_Sch89_tab1::~TaxForm_Sch89_tab1()
{
    delete ui;
}

void TaxForm_Sch89_tab1::AssociateFormData()
{
    // A form of another class has none of these fields.
    if (auto* form = dynamic_cast<TaxData_Sch89*>(getForm()))
        bindFieldsByName(*form);
}
