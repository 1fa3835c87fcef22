#include "TaxForm_T1134Supplement_tab2.h"

#include "T1134SupplementPageBinding.h"
#include "TaxData_T1134Supplement.h"
#include "ui_TaxForm_T1134Supplement_tab2.h"

TaxForm_T1134Supplement_tab2::TaxForm_T1134Supplement_tab2(int pageNo, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNo, form, parent)
    , ui(new Ui_TaxForm_T1134Supplement_tab2)
{
    ui->setupUi(this);
}

TaxForm_T1134Supplement_tab2::TaxForm_T1134Supplement_tab2(const char* name, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(name, form, parent)
    , ui(new Ui_TaxForm_T1134Supplement_tab2)
{
    ui->setupUi(this);
}

TaxForm_T1134Supplement_tab2::~TaxForm_T1134Supplement_tab2()
{
    delete ui;
}

void TaxForm_T1134Supplement_tab2::AssociateFormData()
{
    auto* form = dynamic_cast<TaxData_T1134Supplement*>(getForm());
    // A form of another class has none of these fields.
    if (!form)
        return;

    // Section 1 B ii to iv, each table row by row
    T1134S_ROWS(T1134S_COMMON_SHARE_ROW, T1134S_BIND)
    T1134S_ROWS(T1134S_PREFERRED_SHARE_ROW, T1134S_BIND)
    T1134S_ROWS(T1134S_INDIRECT_ROW, T1134S_BIND)
}
