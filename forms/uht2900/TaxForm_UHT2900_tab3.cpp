/*
 * Page three of the UHT-2900 editor, for Part 3: multiple properties and the spouses' election.
 * The constructors build the generated widgets, and AssociateFormData binds them to the matching
 * TaxData_UHT2900 fields.
 */
#include "TaxForm_UHT2900_tab3.h"

#include "TaxData_UHT2900.h"
#include "ui_TaxForm_UHT2900_tab3.h"

TaxForm_UHT2900_tab3::TaxForm_UHT2900_tab3(int pageNo, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNo, form, parent)
    , ui(new Ui_TaxForm_UHT2900_tab3)
{
    // AssociateFormData relies on setupUi having created the widgets.
    ui->setupUi(this);
}

TaxForm_UHT2900_tab3::TaxForm_UHT2900_tab3(const char* name, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(name, form, parent)
    , ui(new Ui_TaxForm_UHT2900_tab3)
{
    ui->setupUi(this);
}

TaxForm_UHT2900_tab3::~TaxForm_UHT2900_tab3()
{
    delete ui;
}

void TaxForm_UHT2900_tab3::AssociateFormData()
{
    auto* form = dynamic_cast<TaxData_UHT2900*>(getForm());
    // A form of another class has none of these fields.
    if (!form)
        return;
    bindRadio(ui->fld_300, form->fld_300);
    bindFloat(ui->fld_305, form->fld_305);
    bindRadio(ui->fld_310, form->fld_310);
    bindRadio(ui->fld_315, form->fld_315);
    bindRadio(ui->fld_320, form->fld_320);
    bindRadio(ui->fld_325, form->fld_325);
    bindString(ui->fld_330, form->fld_330);
    bindString(ui->fld_335, form->fld_335);
    bindRadio(ui->fld_345, form->fld_345);
    bindRadio(ui->fld_355, form->fld_355);
    bindRadio(ui->fld_360, form->fld_360);
}
