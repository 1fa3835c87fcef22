/*
 * Page four of the UHT-2900 editor, for the exemptions in Parts 4 and 5. The constructors build
 * the generated widgets. AssociateFormData binds each widget to the TaxData_UHT2900 field of the
 * same line, using radio groups for questions, checkboxes for yes-or-no boxes and number editors
 * for amounts.
 */
#include "TaxForm_UHT2900_tab4.h"

#include "TaxData_UHT2900.h"
#include "ui_TaxForm_UHT2900_tab4.h"

TaxForm_UHT2900_tab4::TaxForm_UHT2900_tab4(int pageNo, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNo, form, parent)
    , ui(new Ui_TaxForm_UHT2900_tab4)
{
    // setupUi must come first, because every binding reaches the widgets through ui.
    ui->setupUi(this);
}

TaxForm_UHT2900_tab4::TaxForm_UHT2900_tab4(const char* name, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(name, form, parent)
    , ui(new Ui_TaxForm_UHT2900_tab4)
{
    ui->setupUi(this);
}

TaxForm_UHT2900_tab4::~TaxForm_UHT2900_tab4()
{
    delete ui;
}

void TaxForm_UHT2900_tab4::AssociateFormData()
{
    auto* form = dynamic_cast<TaxData_UHT2900*>(getForm());
    // A form of another class has none of these fields.
    if (!form)
        return;
    bindRadio(ui->fld_405, form->fld_405);
    bindBool(ui->fld_415, form->fld_415);
    bindBool(ui->fld_425, form->fld_425);
    bindRadio(ui->fld_505, form->fld_505);
    bindBool(ui->fld_510, form->fld_510);
    bindFloat(ui->fld_515, form->fld_515);
    bindBool(ui->fld_520, form->fld_520);
    bindFloat(ui->fld_525, form->fld_525);
    bindBool(ui->fld_530, form->fld_530);
    bindFloat(ui->fld_535, form->fld_535);
    bindBool(ui->fld_540, form->fld_540);
    bindFloat(ui->fld_545, form->fld_545);
    bindFloat(ui->fld_547, form->fld_547);
    // Read-only; nothing computes it yet.
    bindFloat(ui->fld_550, form->fld_550);
}
