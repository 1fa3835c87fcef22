#include "TaxForm_T1134_tab2.h"

#include "CT1ComboBox.h"
#include "TaxData_T1134.h"
#include "ui_TaxForm_T1134_tab2.h"

TaxForm_T1134_tab2::TaxForm_T1134_tab2(int pageNo, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNo, form, parent)
    , ui(new Ui_TaxForm_T1134_tab2)
{
    ui->setupUi(this);
}

TaxForm_T1134_tab2::TaxForm_T1134_tab2(const char* name, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(name, form, parent)
    , ui(new Ui_TaxForm_T1134_tab2)
{
    ui->setupUi(this);
}

TaxForm_T1134_tab2::~TaxForm_T1134_tab2()
{
    delete ui;
}

void TaxForm_T1134_tab2::AssociateFormData()
{
    // A form of another class has none of these fields.
    if (!dynamic_cast<TaxData_T1134*>(getForm()))
        return;
    // Tables i) to iv), row by row; every list is the country list.
    bindFieldRange("fld_sec3_tb1_first_name_1", "fld_sec3_tb4_naics4_3", &CT1ComboBox::LoadCountries);
}
