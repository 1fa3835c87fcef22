#include "TaxForm_Sch89_tab3.h"

#include "TaxData_Sch89.h"
#include "ui_TaxForm_Sch89_tab3.h"

TaxForm_Sch89_tab3::TaxForm_Sch89_tab3(int pageNo, CTaxData_Form* form, QWidget* parent)
    : CSersCorpPage(pageNo, form, parent)
    , ui(new Ui_TaxForm_Sch89_tab3)
{
    ui->setupUi(this);
}

TaxForm_Sch89_tab3::~TaxForm_Sch89_tab3()
{
    delete ui;
}

void TaxForm_Sch89_tab3::AssociateFormData()
{
    // A form of another class has none of these fields.
    if (auto* form = dynamic_cast<TaxData_Sch89*>(getForm()))
        bindFieldsByName(*form);
}
