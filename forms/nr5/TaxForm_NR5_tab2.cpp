/*
 * A page of the NR5 holding the certification name and signing date. Either constructor, by page
 * number or by name, creates and sets up the generated widgets, which the destructor deletes.
 * AssociateFormData ties two of the widgets to the form's fields.
 */
#include "TaxForm_NR5_tab2.h"

#include "TaxData_NR5.h"
#include "ui_TaxForm_NR5_tab2.h"

TaxForm_NR5_tab2::TaxForm_NR5_tab2(int pageNo, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNo, form, parent)
    , ui(new Ui_TaxForm_NR5_tab2)
{
    ui->setupUi(this);
}

TaxForm_NR5_tab2::TaxForm_NR5_tab2(const char* name, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(name, form, parent)
    , ui(new Ui_TaxForm_NR5_tab2)
{
    ui->setupUi(this);
}

TaxForm_NR5_tab2::~TaxForm_NR5_tab2()
{
    delete ui;
}

void TaxForm_NR5_tab2::AssociateFormData()
{
    auto* form = dynamic_cast<TaxData_NR5*>(getForm());
    // A form of another class has none of these fields.
    if (!form)
        return;
    bindString(ui->fld_CertName, form->fld_CertName);
    bindDate(ui->fld_SignDate, form->fld_SignDate);
}
