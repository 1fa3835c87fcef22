#include "TaxForm_T1134Supplement_tab6.h"

#include "T1134SupplementPageBinding.h"
#include "TaxData_T1134Supplement.h"
#include "ui_TaxForm_T1134Supplement_tab6.h"

TaxForm_T1134Supplement_tab6::TaxForm_T1134Supplement_tab6(int pageNo, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNo, form, parent)
    , ui(new Ui_TaxForm_T1134Supplement_tab6)
{
    ui->setupUi(this);
}

TaxForm_T1134Supplement_tab6::TaxForm_T1134Supplement_tab6(const char* name, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(name, form, parent)
    , ui(new Ui_TaxForm_T1134Supplement_tab6)
{
    ui->setupUi(this);
}

TaxForm_T1134Supplement_tab6::~TaxForm_T1134Supplement_tab6()
{
    delete ui;
}

void TaxForm_T1134Supplement_tab6::AssociateFormData()
{
    auto* form = dynamic_cast<TaxData_T1134Supplement*>(getForm());
    // A form of another class has none of these fields.
    if (!form)
        return;

    // Part III Sections 1 to 3; the totals are display amounts
    T1134S_PART3_SEC1_SEC2(T1134S_BIND)
    T1134S_PART3_SEC3(T1134S_BIND)
}
