#include "TaxForm_T1134_tab4.h"

#include "CT1ComboBox.h"
#include "TaxData_T1134.h"
#include "ui_TaxForm_T1134_tab4.h"

TaxForm_T1134_tab4::TaxForm_T1134_tab4(int pageNo, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNo, form, parent)
    , ui(new Ui_TaxForm_T1134_tab4)
{
    ui->setupUi(this);
}

TaxForm_T1134_tab4::TaxForm_T1134_tab4(const char* name, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(name, form, parent)
    , ui(new Ui_TaxForm_T1134_tab4)
{
    ui->setupUi(this);
}

TaxForm_T1134_tab4::~TaxForm_T1134_tab4()
{
    delete ui;
}

void TaxForm_T1134_tab4::AssociateFormData()
{
    // A form of another class has none of these fields.
    if (!dynamic_cast<TaxData_T1134*>(getForm()))
        return;
    // Tables iii) and iv), Parts D and E, row by row; every list is the country list.
    bindFieldRange("fld_sec3_partC_partner_name_1", "fld_sec3_partE_isElection_3", &CT1ComboBox::LoadCountries);
}
