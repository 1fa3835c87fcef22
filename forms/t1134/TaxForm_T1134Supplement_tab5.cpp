/*
 * Builds page 5 of a T1134 supplement from its generated UI and binds its widgets to a
 * TaxData_T1134Supplement. It passes T1134S_BIND to two field lists of
 * T1134SupplementPageBinding.h: the upstream loan rows, then Section 3 Part B.
 */
#include "TaxForm_T1134Supplement_tab5.h"

#include "T1134SupplementPageBinding.h"
#include "TaxData_T1134Supplement.h"
#include "ui_TaxForm_T1134Supplement_tab5.h"

TaxForm_T1134Supplement_tab5::TaxForm_T1134Supplement_tab5(int pageNo, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNo, form, parent)
    , ui(new Ui_TaxForm_T1134Supplement_tab5)
{
    // Creates the widgets before any binding; both constructors do the same.
    ui->setupUi(this);
}

TaxForm_T1134Supplement_tab5::TaxForm_T1134Supplement_tab5(const char* name, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(name, form, parent)
    , ui(new Ui_TaxForm_T1134Supplement_tab5)
{
    ui->setupUi(this);
}

TaxForm_T1134Supplement_tab5::~TaxForm_T1134Supplement_tab5()
{
    // ui is created with new in each constructor and freed only here.
    delete ui;
}

void TaxForm_T1134Supplement_tab5::AssociateFormData()
{
    auto* form = dynamic_cast<TaxData_T1134Supplement*>(getForm());
    // A form of another class has none of these fields.
    if (!form)
        return;

    // The upstream loan rules, then Section 3 Part B
    T1134S_ROWS(T1134S_UPSTREAM_LOAN_ROW, T1134S_BIND)
    T1134S_SEC3_PART_B(T1134S_BIND)
}
