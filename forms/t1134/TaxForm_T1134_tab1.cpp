#include "TaxForm_T1134_tab1.h"

#include "CT1ComboBox.h"
#include "TaxData_T1134.h"
#include "ui_TaxForm_T1134_tab1.h"

TaxForm_T1134_tab1::TaxForm_T1134_tab1(int pageNo, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNo, form, parent)
    , ui(new Ui_TaxForm_T1134_tab1)
{
    ui->setupUi(this);
}

TaxForm_T1134_tab1::TaxForm_T1134_tab1(const char* name, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(name, form, parent)
    , ui(new Ui_TaxForm_T1134_tab1)
{
    ui->setupUi(this);
}

TaxForm_T1134_tab1::~TaxForm_T1134_tab1()
{
    delete ui;
}

void TaxForm_T1134_tab1::AssociateFormData()
{
    // A form of another class has none of these fields.
    if (!dynamic_cast<TaxData_T1134*>(getForm()))
        return;
    // Each list is loaded just before it is bound. The SIN, the business,
    // trust and partnership numbers and the count of supplements are bound
    // as editors, read-only: the program fills them.
    bindFieldRange("fld_iCurrency", "fld_iCurrency", &CT1ComboBox::LoadCurrency);
    bindFieldRange("fld_Amended", "fld_city");
    bindFieldRange("fld_iProv", "fld_iProv", &CT1ComboBox::LoadProvs);
    bindFieldRange("fld_postcode", "fld_FileDate");
}
