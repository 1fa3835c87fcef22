/*
 * Ties the widgets of page 1 of a T1134 supplement to the fields of a TaxData_T1134Supplement.
 * Each constructor creates the ui object and builds its widgets on this page, and the destructor
 * deletes it. AssociateFormData does nothing unless the page's form is a TaxData_T1134Supplement.
 * The Section 1 Part A and table B i bindings come from the same binding macros that page 2 uses.
 */
#include "TaxForm_T1134Supplement_tab1.h"

#include "T1134SupplementPageBinding.h"
#include "TaxData_T1134Supplement.h"
#include "ui_TaxForm_T1134Supplement_tab1.h"

TaxForm_T1134Supplement_tab1::TaxForm_T1134Supplement_tab1(int pageNo, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNo, form, parent)
    , ui(new Ui_TaxForm_T1134Supplement_tab1)
{
    // The widgets AssociateFormData binds through ui exist only after setupUi has run.
    ui->setupUi(this);
}

TaxForm_T1134Supplement_tab1::TaxForm_T1134Supplement_tab1(const char* name, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(name, form, parent)
    , ui(new Ui_TaxForm_T1134Supplement_tab1)
{
    ui->setupUi(this);
}

TaxForm_T1134Supplement_tab1::~TaxForm_T1134Supplement_tab1()
{
    // ui is owned by this page, created in whichever constructor ran.
    delete ui;
}

void TaxForm_T1134Supplement_tab1::AssociateFormData()
{
    auto* form = dynamic_cast<TaxData_T1134Supplement*>(getForm());
    // A form of another class has none of these fields.
    if (!form)
        return;

    bindRadio(ui->fld_slipAction, form->fld_slipAction);
    bindRadio(ui->fld_delReason, form->fld_delReason);

    // Part 1: the reporting entity and the taxation year
    bindRadio(ui->fld_ClaimType, form->fld_ClaimType);
    // The fields of every reporting entity type are bound at once: individual, corporation, trust
    // and partnership. fld_ClaimType does not change which ones are bound.
    bindString(ui->fld_firstname, form->fld_firstname);
    bindString(ui->fld_lastname, form->fld_lastname);
    bindString(ui->fld_initial, form->fld_initial);
    bindString(ui->fld_SIN, form->fld_SIN);
    bindString(ui->fld_CorpName, form->fld_CorpName);
    bindString(ui->fld_BN1, form->fld_BN1);
    bindString(ui->fld_BN2, form->fld_BN2);
    bindString(ui->fld_trust_name, form->fld_trust_name);
    bindString(ui->fld_trust_number, form->fld_trust_number);
    bindString(ui->fld_PtnrName, form->fld_PtnrName);
    bindRadio(ui->fld_PtnrType, form->fld_PtnrType);
    bindString(ui->fld_PN1, form->fld_PN1);
    bindString(ui->fld_PN2, form->fld_PN2);
    bindDate(ui->fld_fromdate, form->fld_fromdate);
    bindDate(ui->fld_todate, form->fld_todate);

    // Part II Section 1: A, identification, and B i, directly owned
    T1134S_SEC1_PART_A(T1134S_BIND)
    T1134S_ROWS(T1134S_DIRECT_ROW, T1134S_BIND)
}
