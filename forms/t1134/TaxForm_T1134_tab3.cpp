#include "TaxForm_T1134_tab3.h"

#include "CT1ComboBox.h"
#include "TaxData_T1134.h"
#include "ui_TaxForm_T1134_tab3.h"

TaxForm_T1134_tab3::TaxForm_T1134_tab3(int pageNo, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNo, form, parent)
    , ui(new Ui_TaxForm_T1134_tab3)
{
    ui->setupUi(this);
}

TaxForm_T1134_tab3::TaxForm_T1134_tab3(const char* name, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(name, form, parent)
    , ui(new Ui_TaxForm_T1134_tab3)
{
    ui->setupUi(this);
}

TaxForm_T1134_tab3::~TaxForm_T1134_tab3()
{
    delete ui;
}

void TaxForm_T1134_tab3::AssociateFormData()
{
    // A form of another class has none of these fields.
    if (!dynamic_cast<TaxData_T1134*>(getForm()))
        return;
    // Part B, the chart question, tables i) and ii), row by row; every list is the country list.
    bindFieldRange("fld_account_num_1", "fld_sec3_partC_2_t1134_not_filed_5", &CT1ComboBox::LoadCountries);
}
