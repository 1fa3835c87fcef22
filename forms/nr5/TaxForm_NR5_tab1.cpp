/*
 * Builds the NR5 page from its designer layout and binds each widget to the NR5 field of the same
 * name. Both constructors create the layout object and set it up on the page. AssociateFormData
 * then connects the widgets to the fields, so it needs the widgets made by setupUi.
 */
#include "TaxForm_NR5_tab1.h"

#include "TaxData_NR5.h"
#include "ui_TaxForm_NR5_tab1.h"

TaxForm_NR5_tab1::TaxForm_NR5_tab1(int pageNo, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNo, form, parent)
    , ui(new Ui_TaxForm_NR5_tab1)
{
    // setupUi creates the child widgets that AssociateFormData later binds, so it must run first.
    ui->setupUi(this);
}

TaxForm_NR5_tab1::TaxForm_NR5_tab1(const char* name, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(name, form, parent)
    , ui(new Ui_TaxForm_NR5_tab1)
{
    ui->setupUi(this);
}

TaxForm_NR5_tab1::~TaxForm_NR5_tab1()
{
    // The page deletes the layout object that its constructor created.
    delete ui;
}

void TaxForm_NR5_tab1::AssociateFormData()
{
    auto* form = dynamic_cast<TaxData_NR5*>(getForm());
    // A form of another class has none of these fields.
    if (!form)
        return;
    // Binding follows the form's field order, from section 3 through section 4 b).
    bindString(ui->fld_fn, form->fld_fn);
    bindString(ui->fld_ln, form->fld_ln);
    bindString(ui->fld_SIN, form->fld_SIN);
    bindString(ui->fld_mailaddr, form->fld_mailaddr);
    bindDate(ui->fld_DateOfBirth, form->fld_DateOfBirth);
    bindString(ui->fld_city, form->fld_city);
    // The list is loaded with the countries, and fld_country keeps the chosen row.
    bindCombo(ui->fld_country, form->fld_country, &CT1ComboBox::LoadCountries);
    bindString(ui->fld_postcode, form->fld_postcode);
    bindDate(ui->fld_DateOfDeparture, form->fld_DateOfDeparture);
    bindString(ui->fld_phone, form->fld_phone);
    bindString(ui->fld_SpouseName, form->fld_SpouseName);
    bindString(ui->fld_SpouseSIN, form->fld_SpouseSIN);
    bindBool(ui->fld_bCPPBenefit, form->fld_bCPPBenefit);
    bindString(ui->fld_AcctCPPBenefit, form->fld_AcctCPPBenefit);
    bindFloat(ui->fld_AmtCPPBenefit, form->fld_AmtCPPBenefit);
    bindBool(ui->fld_bQPPBenefit, form->fld_bQPPBenefit);
    bindString(ui->fld_AcctQPPBenefit, form->fld_AcctQPPBenefit);
    bindFloat(ui->fld_AmtQPPBenefit, form->fld_AmtQPPBenefit);
    bindBool(ui->fld_bDeathBenefit, form->fld_bDeathBenefit);
    bindString(ui->fld_AcctDeathBenefit, form->fld_AcctDeathBenefit);
    bindFloat(ui->fld_AmtDeathBenefit, form->fld_AmtDeathBenefit);
    bindBool(ui->fld_bOASBenefit, form->fld_bOASBenefit);
    bindString(ui->fld_AcctOASBenefit, form->fld_AcctOASBenefit);
    bindFloat(ui->fld_AmtOASBenefit, form->fld_AmtOASBenefit);
    // fld_AmtOther has no check box of its own; each amount is bound apart from any box.
    bindFloat(ui->fld_AmtOther, form->fld_AmtOther);
    bindBool(ui->fld_bPensionPmt, form->fld_bPensionPmt);
    bindBool(ui->fld_bPeriodic, form->fld_bPeriodic);
    bindBool(ui->fld_bLumpsum, form->fld_bLumpsum);
    bindBool(ui->fld_bRRSP, form->fld_bRRSP);
    bindFloat(ui->fld_AmtRRSP, form->fld_AmtRRSP);
    bindBool(ui->fld_bRRIF, form->fld_bRRIF);
    bindFloat(ui->fld_AmtRRIF, form->fld_AmtRRIF);
    bindBool(ui->fld_bOther, form->fld_bOther);
    // fld_CertName, fld_SignDate and fld_TaxYearPrint get no widget here and stay unbound.
    bindString(ui->fld_OtherSpec, form->fld_OtherSpec);
}
