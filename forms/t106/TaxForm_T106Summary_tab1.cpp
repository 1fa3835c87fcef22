/*
 * Binds each control of the T106 summary page to the field of the same name on a
 * TaxData_T106Summary form. Both constructors pass their arguments to BaseTaxPage and build the
 * generated widgets, which the page owns and frees in its destructor. AssociateFormData then pairs
 * widgets with fields through the base's bind helpers. Values the program computes use the
 * display-only binders, and every other field uses an editable one.
 */
#include "TaxForm_T106Summary_tab1.h"

#include "TaxData_T106Summary.h"
#include "ui_TaxForm_T106Summary_tab1.h"

TaxForm_T106Summary_tab1::TaxForm_T106Summary_tab1(int pageNo, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNo, form, parent)
    , ui(new Ui_TaxForm_T106Summary_tab1)
{
    // Builds the page's widgets. AssociateFormData reaches every control through ui, so this must
    // have run before any binding.
    ui->setupUi(this);
}

TaxForm_T106Summary_tab1::TaxForm_T106Summary_tab1(const char* name, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(name, form, parent)
    , ui(new Ui_TaxForm_T106Summary_tab1)
{
    ui->setupUi(this);
}

TaxForm_T106Summary_tab1::~TaxForm_T106Summary_tab1()
{
    // Both constructors allocate ui with new, so the page frees it here.
    delete ui;
}

void TaxForm_T106Summary_tab1::AssociateFormData()
{
    auto* form = dynamic_cast<TaxData_T106Summary*>(getForm());
    // A form of another class has none of these fields.
    if (!form)
        return;
    // The currency list is filled before anything is bound; the province list
    // just before its own entries.
    ui->fld_iCurrency->LoadCurrency();
    bindCombo(ui->fld_iCurrency, form->fld_iCurrency);
    bindBool(ui->fld_Amended, form->fld_Amended);
    bindRadio(ui->fld_ClaimType, form->fld_ClaimType);
    // The corporation's identity comes from the taxpayer record: shown only.
    bindStringDisplay(ui->fld_CorpName, form->fld_CorpName);
    bindStringDisplay(ui->fld_BN1, form->fld_BN1);
    bindStringDisplay(ui->fld_BN2, form->fld_BN2);
    // Unlike the corporation's name and business number, the partnership's name and number are
    // editable fields.
    bindString(ui->fld_PtnrName, form->fld_PtnrName);
    bindRadio(ui->fld_PtnrType, form->fld_PtnrType);
    bindString(ui->fld_PN1, form->fld_PN1);
    bindString(ui->fld_PN2, form->fld_PN2);
    bindString(ui->fld_addr_num, form->fld_addr_num);
    bindString(ui->fld_addr, form->fld_addr);
    bindString(ui->fld_city, form->fld_city);
    // Unlike the currency list, the province list is loaded through the loader handed to
    // bindCombo, not by a call made before it.
    bindCombo(ui->fld_iProv, form->fld_iProv, &CT1ComboBox::LoadProvs);
    bindString(ui->fld_postcode, form->fld_postcode);
    bindString(ui->fld_country, form->fld_country);
    bindDate(ui->fld_fromdate, form->fld_fromdate);
    bindDate(ui->fld_todate, form->fld_todate);
    bindRadio(ui->fld_FirstTime, form->fld_FirstTime);
    // The slip count and the box I total come from the return's slips.
    bindFloatDisplay(ui->fld_NumOfT106Slips, form->fld_NumOfT106Slips);
    // The last reporting year-end date stays editable, between the two computed display fields.
    bindDate(ui->fld_LastReportYEDate, form->fld_LastReportYEDate);
    bindFloatDisplay(ui->fld_TotalBoxI, form->fld_TotalBoxI);
    bindFloat(ui->fld_GrossRev, form->fld_GrossRev);
    bindString(ui->fld_NAICS_1, form->fld_NAICS_1);
    bindString(ui->fld_NAICS_2, form->fld_NAICS_2);
    bindString(ui->fld_NAICS_3, form->fld_NAICS_3);
    bindString(ui->fld_NAICS_4, form->fld_NAICS_4);
    bindRadio(ui->fld_ReqCompetentAssist, form->fld_ReqCompetentAssist);
    bindRadio(ui->fld_AssessForeignAdmin, form->fld_AssessForeignAdmin);
    bindRadio(ui->fld_TPMUsed, form->fld_TPMUsed);
    bindRadio(ui->fld_NonResiSlipsFiled, form->fld_NonResiSlipsFiled);
    bindString(ui->fld_PrimAcct1, form->fld_PrimAcct1);
    bindString(ui->fld_PrimAcct2, form->fld_PrimAcct2);
    bindRadio(ui->fld_UnderExchange, form->fld_UnderExchange);
    bindRadio(ui->fld_NilConsideration, form->fld_NilConsideration);
    bindString(ui->fld_ContactFirstName, form->fld_ContactFirstName);
    bindString(ui->fld_ContactLastName, form->fld_ContactLastName);
    bindString(ui->fld_ContactAreaCode, form->fld_ContactAreaCode);
    bindString(ui->fld_ContactPhone, form->fld_ContactPhone);
    bindString(ui->fld_CertName, form->fld_CertName);
    bindDate(ui->fld_CertDate, form->fld_CertDate);
    bindString(ui->fld_CertPosition, form->fld_CertPosition);
    // The status check box and the filing-status choice are bound separately. fld_FileDate below
    // is bound as text, not through bindDate.
    bindBool(ui->fld_bSetStatus, form->fld_bSetStatus);
    bindRadio(ui->fld_FileStatus, form->fld_FileStatus);
    bindString(ui->fld_ConfirmCode, form->fld_ConfirmCode);
    bindString(ui->fld_FileDate, form->fld_FileDate);
}
