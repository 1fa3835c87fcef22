/*
 * Shows the T2200 declaration page. Either constructor builds the widgets from the generated Ui
 * class. AssociateFormData binds each widget to the same-named field of a TaxData_T2200Covid19:
 * text as strings, the Part B answers as radio groups and the two signature dates as dates.
 */
#include "TaxForm_T2200Covid19_tab1.h"

#include "TaxData_T2200Covid19.h"
#include "ui_TaxForm_T2200Covid19_tab1.h"

TaxForm_T2200Covid19_tab1::TaxForm_T2200Covid19_tab1(int pageNo, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNo, form, parent)
    , ui(new Ui_TaxForm_T2200Covid19_tab1)
{
    // Both constructors set up the same widgets; only the argument passed to the base class
    // differs.
    ui->setupUi(this);
}

TaxForm_T2200Covid19_tab1::TaxForm_T2200Covid19_tab1(const char* name, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(name, form, parent)
    , ui(new Ui_TaxForm_T2200Covid19_tab1)
{
    ui->setupUi(this);
}

TaxForm_T2200Covid19_tab1::~TaxForm_T2200Covid19_tab1()
{
    // The page owns ui and frees it here.
    delete ui;
}

void TaxForm_T2200Covid19_tab1::AssociateFormData()
{
    auto* form = dynamic_cast<TaxData_T2200Covid19*>(getForm());
    // A form of another class has none of these fields.
    if (!form)
        return;
    bindString(ui->fld_Lastname, form->fld_Lastname);
    bindString(ui->fld_Firstname, form->fld_Firstname);
    bindString(ui->fld_Taxyear, form->fld_Taxyear);
    bindString(ui->fld_EmpAddr, form->fld_EmpAddr);
    // The three Part B answers bind as radio groups, so an unanswered value can be shown with none
    // selected.
    bindRadio(ui->fld_iWorkHome, form->fld_iWorkHome);
    bindRadio(ui->fld_iReimburse, form->fld_iReimburse);
    bindRadio(ui->fld_iIncT4Slip, form->fld_iIncT4Slip);
    bindString(ui->fld_NameEmployer, form->fld_NameEmployer);
    bindString(ui->fld_PhoneNum, form->fld_PhoneNum);
    bindString(ui->fld_PhoneExt, form->fld_PhoneExt);
    bindString(ui->fld_NameAuthPerson, form->fld_NameAuthPerson);
    bindDate(ui->fld_SignDateEmployer, form->fld_SignDateEmployer);
    bindString(ui->fld_NameEmployee, form->fld_NameEmployee);
    bindString(ui->fld_SIN, form->fld_SIN);
    bindDate(ui->fld_SignDateTaxpayer, form->fld_SignDateTaxpayer);
}
