/*
 * Builds page 4 of a T1134 supplement from its generated UI and binds its widgets to a
 * TaxData_T1134Supplement. It hands T1134S_BIND to the field-list macros of
 * T1134SupplementPageBinding.h, in the order the page lists them.
 */
#include "TaxForm_T1134Supplement_tab4.h"

#include "T1134SupplementPageBinding.h"
#include "TaxData_T1134Supplement.h"
#include "ui_TaxForm_T1134Supplement_tab4.h"

TaxForm_T1134Supplement_tab4::TaxForm_T1134Supplement_tab4(int pageNo, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNo, form, parent)
    , ui(new Ui_TaxForm_T1134Supplement_tab4)
{
    // setupUi fills this page with the widgets that the binding macros later refer to, so it must
    // run before AssociateFormData.
    ui->setupUi(this);
}

TaxForm_T1134Supplement_tab4::TaxForm_T1134Supplement_tab4(const char* name, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(name, form, parent)
    , ui(new Ui_TaxForm_T1134Supplement_tab4)
{
    ui->setupUi(this);
}

TaxForm_T1134Supplement_tab4::~TaxForm_T1134Supplement_tab4()
{
    // The page owns ui: both constructors create it with new, and only this destructor frees it.
    delete ui;
}

void TaxForm_T1134Supplement_tab4::AssociateFormData()
{
    auto* form = dynamic_cast<TaxData_T1134Supplement*>(getForm());
    // A form of another class has none of these fields.
    if (!form)
        return;

    // Section 2 and Section 3 Part A, questions 1 to 3
    T1134S_SEC2(T1134S_BIND)
    T1134S_BIND(question, fld_sec3_question1)
    T1134S_ROWS(T1134S_EXEMPT_ROW, T1134S_BIND)
    T1134S_ROWS(T1134S_HYBRID_ROW, T1134S_BIND)
    T1134S_ROWS(T1134S_TAXABLE_ROW, T1134S_BIND)
    T1134S_ROWS(T1134S_PREACQ_ROW, T1134S_BIND)
    T1134S_DIVIDENDS_PAID(T1134S_BIND)
}
