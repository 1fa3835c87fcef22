/*
 * Page two of the UHT-2900 editor, for Part 2: the property, its type, its other owners and its
 * values. The constructors build the generated widgets. AssociateFormData binds each widget to the
 * same-named TaxData_UHT2900 field, with percentages set to keep their decimals. The taxable value
 * is shown but never typed into.
 */
#include "TaxForm_UHT2900_tab2.h"

#include "TaxData_UHT2900.h"
#include "ui_TaxForm_UHT2900_tab2.h"

TaxForm_UHT2900_tab2::TaxForm_UHT2900_tab2(int pageNo, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNo, form, parent)
    , ui(new Ui_TaxForm_UHT2900_tab2)
{
    // The widgets exist only after setupUi, and AssociateFormData reads them through ui.
    ui->setupUi(this);
}

TaxForm_UHT2900_tab2::TaxForm_UHT2900_tab2(const char* name, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(name, form, parent)
    , ui(new Ui_TaxForm_UHT2900_tab2)
{
    ui->setupUi(this);
}

TaxForm_UHT2900_tab2::~TaxForm_UHT2900_tab2()
{
    // The page owns the ui object it allocated in its constructor.
    delete ui;
}

void TaxForm_UHT2900_tab2::AssociateFormData()
{
    auto* form = dynamic_cast<TaxData_UHT2900*>(getForm());
    // A form of another class has none of these fields.
    if (!form)
        return;
    bindString(ui->fld_200, form->fld_200);
    // The property's province is stored as the row of the province list.
    bindCombo(ui->fld_210, form->fld_210, &CT1ComboBox::LoadProvs);
    bindString(ui->fld_220, form->fld_220);
    bindString(ui->fld_230, form->fld_230);
    bindString(ui->fld_235, form->fld_235);
    bindBool(ui->fld_240, form->fld_240);
    bindBool(ui->fld_241, form->fld_241);
    bindBool(ui->fld_242, form->fld_242);
    bindBool(ui->fld_243, form->fld_243);
    bindBool(ui->fld_244, form->fld_244);
    bindBool(ui->fld_245, form->fld_245);
    bindString(ui->fld_260, form->fld_260);
    bindBool(ui->fld_261, form->fld_261);
    bindBool(ui->fld_262, form->fld_262);
    bindBool(ui->fld_263, form->fld_263);
    // Percentages keep their decimals: the program's amount editors show
    // whole numbers, which would store a typed 33.5 as 34.
    ui->fld_265->setDecimals(DoubleLineEdit::PERCENT_DECIMALS);
    bindFloat(ui->fld_265, form->fld_265);
    // The other owners, row by row: name, then percentage.
    const struct
    {
        StringLineEdit* nameEdit;
        CStringField& name;
        DoubleLineEdit* percentEdit;
        CPercentField& percent;
    } owners[TaxData_UHT2900::OWNER_ROWS] = {
        {ui->fld_270_1, form->fld_270_1, ui->fld_275_1, form->fld_275_1},
        {ui->fld_270_2, form->fld_270_2, ui->fld_275_2, form->fld_275_2},
        {ui->fld_270_3, form->fld_270_3, ui->fld_275_3, form->fld_275_3},
        {ui->fld_270_4, form->fld_270_4, ui->fld_275_4, form->fld_275_4},
        {ui->fld_270_5, form->fld_270_5, ui->fld_275_5, form->fld_275_5},
        {ui->fld_270_6, form->fld_270_6, ui->fld_275_6, form->fld_275_6},
        {ui->fld_270_7, form->fld_270_7, ui->fld_275_7, form->fld_275_7},
        {ui->fld_270_8, form->fld_270_8, ui->fld_275_8, form->fld_275_8},
        {ui->fld_270_9, form->fld_270_9, ui->fld_275_9, form->fld_275_9},
    };
    for (const auto& owner : owners) {
        bindString(owner.nameEdit, owner.name);
        owner.percentEdit->setDecimals(DoubleLineEdit::PERCENT_DECIMALS);
        bindFloat(owner.percentEdit, owner.percent);
    }
    bindFloat(ui->fld_280, form->fld_280);
    bindFloat(ui->fld_285, form->fld_285);
    // The form's calculation fills it.
    bindFloatDisplay(ui->fld_TaxableValue, form->fld_TaxableValue);
}
