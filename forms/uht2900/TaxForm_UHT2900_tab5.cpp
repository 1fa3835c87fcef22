/*
 * Page five of the UHT-2900 editor, for Part 6, the other exemptions. The constructors build the
 * generated widgets. AssociateFormData binds them to the matching TaxData_UHT2900 fields: one
 * question, a run of checkboxes and four dates, bound in the form's line order.
 */
#include "TaxForm_UHT2900_tab5.h"

#include "TaxData_UHT2900.h"
#include "ui_TaxForm_UHT2900_tab5.h"

TaxForm_UHT2900_tab5::TaxForm_UHT2900_tab5(int pageNo, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNo, form, parent)
    , ui(new Ui_TaxForm_UHT2900_tab5)
{
    // The widgets that the bindings use are created here.
    ui->setupUi(this);
}

TaxForm_UHT2900_tab5::TaxForm_UHT2900_tab5(const char* name, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(name, form, parent)
    , ui(new Ui_TaxForm_UHT2900_tab5)
{
    ui->setupUi(this);
}

TaxForm_UHT2900_tab5::~TaxForm_UHT2900_tab5()
{
    // The ui object belongs to this page alone.
    delete ui;
}

void TaxForm_UHT2900_tab5::AssociateFormData()
{
    auto* form = dynamic_cast<TaxData_UHT2900*>(getForm());
    // A form of another class has none of these fields.
    if (!form)
        return;
    bindRadio(ui->fld_605, form->fld_605);
    bindBool(ui->fld_620, form->fld_620);
    bindBool(ui->fld_625, form->fld_625);
    bindBool(ui->fld_630, form->fld_630);
    bindBool(ui->fld_635, form->fld_635);
    bindBool(ui->fld_640, form->fld_640);
    // The date pair 642 and 643 comes after checkbox 640, and the pair 647 and 648 after checkbox
    // 645.
    bindDate(ui->fld_642, form->fld_642);
    bindDate(ui->fld_643, form->fld_643);
    bindBool(ui->fld_645, form->fld_645);
    bindDate(ui->fld_647, form->fld_647);
    bindDate(ui->fld_648, form->fld_648);
    bindBool(ui->fld_650, form->fld_650);
    bindBool(ui->fld_655, form->fld_655);
    bindBool(ui->fld_660, form->fld_660);
    bindBool(ui->fld_665, form->fld_665);
    bindBool(ui->fld_670, form->fld_670);
    bindBool(ui->fld_675, form->fld_675);
    bindBool(ui->fld_680, form->fld_680);
}
