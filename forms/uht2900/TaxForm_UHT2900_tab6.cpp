#include "TaxForm_UHT2900_tab6.h"

#include "TaxData_UHT2900.h"
#include "ui_TaxForm_UHT2900_tab6.h"

TaxForm_UHT2900_tab6::TaxForm_UHT2900_tab6(int pageNo, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNo, form, parent)
    , ui(new Ui_TaxForm_UHT2900_tab6)
{
    ui->setupUi(this);
}

TaxForm_UHT2900_tab6::TaxForm_UHT2900_tab6(const char* name, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(name, form, parent)
    , ui(new Ui_TaxForm_UHT2900_tab6)
{
    ui->setupUi(this);
}

TaxForm_UHT2900_tab6::~TaxForm_UHT2900_tab6()
{
    delete ui;
}

void TaxForm_UHT2900_tab6::AssociateFormData()
{
    auto* form = dynamic_cast<TaxData_UHT2900*>(getForm());
    // A form of another class has none of these fields.
    if (!form)
        return;
    bindRadio(ui->fld_705, form->fld_705);
    bindFloat(ui->fld_715, form->fld_715);
    bindDate(ui->fld_720, form->fld_720);
    // Part 8 is the form's calculation: shown, never typed into.
    bindFloatDisplay(ui->fld_8A, form->fld_8A);
    // 8B is line 265's percentage and shows it as page 2 does.
    ui->fld_OwnerPcnt->setDecimals(DoubleLineEdit::PERCENT_DECIMALS);
    bindFloatDisplay(ui->fld_OwnerPcnt, form->fld_OwnerPcnt);
    bindFloatDisplay(ui->fld_TaxableAmount, form->fld_TaxableAmount);
    bindFloatDisplay(ui->fld_375_a, form->fld_375_a);
    bindFloatDisplay(ui->fld_375, form->fld_375);
    // Read-only; nothing sets it yet.
    bindFloat(ui->fld_400, form->fld_400);
    bindString(ui->fld_960, form->fld_960);
    bindString(ui->fld_961, form->fld_961);
    bindDate(ui->fld_963, form->fld_963);
}
