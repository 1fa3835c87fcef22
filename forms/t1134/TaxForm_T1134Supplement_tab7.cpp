/*
 * Builds page 7 of a T1134 supplement from its generated UI. It binds Part III Section 4 and Part
 * IV to a TaxData_T1134Supplement through one field-list macro expanded with T1134S_BIND.
 */
#include "TaxForm_T1134Supplement_tab7.h"

#include "T1134SupplementPageBinding.h"
#include "TaxData_T1134Supplement.h"
#include "ui_TaxForm_T1134Supplement_tab7.h"

TaxForm_T1134Supplement_tab7::TaxForm_T1134Supplement_tab7(int pageNo, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNo, form, parent)
    , ui(new Ui_TaxForm_T1134Supplement_tab7)
{
    // The widgets exist only after setupUi, and binding needs them.
    ui->setupUi(this);
}

TaxForm_T1134Supplement_tab7::TaxForm_T1134Supplement_tab7(const char* name, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(name, form, parent)
    , ui(new Ui_TaxForm_T1134Supplement_tab7)
{
    ui->setupUi(this);
}

TaxForm_T1134Supplement_tab7::~TaxForm_T1134Supplement_tab7()
{
    // Each constructor allocates ui, and this is its only release.
    delete ui;
}

void TaxForm_T1134Supplement_tab7::AssociateFormData()
{
    auto* form = dynamic_cast<TaxData_T1134Supplement*>(getForm());
    // A form of another class has none of these fields.
    if (!form)
        return;

    // Part III Section 4 and Part IV
    T1134S_PART3_SEC4_PART4(T1134S_BIND)
}
