/*
 * Builds the single page of a sample tax form from its generated UI class and ties each widget to
 * the matching field of TaxData_PageSample. Both constructors create the ui object and run setupUi
 * before anything else, and the destructor deletes it. AssociateFormData relies on setupUi having
 * already made the widgets it binds.
 */
#include "TaxForm_PageSample_tab1.h"

#include "TaxData_PageSample.h"
#include "ui_TaxForm_PageSample_tab1.h"

TaxForm_PageSample_tab1::TaxForm_PageSample_tab1(int pageNo, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNo, form, parent)
    , ui(new Ui_TaxForm_PageSample_tab1)
{
    ui->setupUi(this);
}

TaxForm_PageSample_tab1::TaxForm_PageSample_tab1(const char* name, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(name, form, parent)
    , ui(new Ui_TaxForm_PageSample_tab1)
{
    ui->setupUi(this);
}

TaxForm_PageSample_tab1::~TaxForm_PageSample_tab1()
{
    delete ui;
}

void TaxForm_PageSample_tab1::AssociateFormData()
{
    // The page expects its form to be a TaxData_PageSample, because the fld_ members bound below
    // belong to that class.
    auto* form = dynamic_cast<TaxData_PageSample*>(getForm());
    // The currency list is loaded here by hand, whereas the province combo below hands its loader
    // to bindCombo instead.
    ui->fld_iCurrency->LoadCurrency();
    bindCombo(ui->fld_iCurrency, form->fld_iCurrency);
    bindBool(ui->fld_Amended, form->fld_Amended);
    bindRadio(ui->fld_ClaimType, form->fld_ClaimType);
    bindStringDisplay(ui->fld_BN1, form->fld_BN1);
    bindString(ui->fld_PtnrName, form->fld_PtnrName);
    bindString(ui->fld_Code, form->fld_Code);
    bindCombo(ui->fld_iProv, form->fld_iProv, &CT1ComboBox::LoadProvs);
    bindRadio(ui->fld_FileStatus, form->fld_FileStatus);
    bindDate(ui->fld_fromdate, form->fld_fromdate);
    bindDateDisplay(ui->fld_todate, form->fld_todate);
    bindDateTime(ui->fld_Signed, form->fld_Signed);
    bindFloat(ui->fld_Amount, form->fld_Amount);
    // fld_Amount is bound twice: once as an editable field and once as a display in fld_Amount_1.
    bindFloatDisplay(ui->fld_Amount_1, form->fld_Amount);
    // The four decimal places are set before the binding, so they are in place when the rate's
    // value first reaches the widget.
    ui->fld_Rate->setDecimals(4);
    bindFloat(ui->fld_Rate, form->fld_Rate);
    bindFloat(ui->fld_Computed, form->fld_Computed);
    bindFloatDisplay(ui->fld_Total, form->fld_Total);
    bindMultiLine(ui->fld_Notes, form->fld_Notes);
}
