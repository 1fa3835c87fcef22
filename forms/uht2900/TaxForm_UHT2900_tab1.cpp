/*
 * Page one of the UHT-2900 editor. Each constructor, by page number or by name, builds the
 * generated widget set. AssociateFormData then ties the amended flag, the year and the Part 1
 * widgets to the fields of the same name on the TaxData_UHT2900 the page was given. If the page
 * was given any other form, nothing is bound.
 */
#include "TaxForm_UHT2900_tab1.h"

#include "TaxData_UHT2900.h"
#include "ui_TaxForm_UHT2900_tab1.h"

TaxForm_UHT2900_tab1::TaxForm_UHT2900_tab1(int pageNo, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNo, form, parent)
    , ui(new Ui_TaxForm_UHT2900_tab1)
{
    // setupUi creates every widget that AssociateFormData reaches through ui, so both constructors
    // must run it before any binding happens.
    ui->setupUi(this);
}

TaxForm_UHT2900_tab1::TaxForm_UHT2900_tab1(const char* name, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(name, form, parent)
    , ui(new Ui_TaxForm_UHT2900_tab1)
{
    ui->setupUi(this);
}

TaxForm_UHT2900_tab1::~TaxForm_UHT2900_tab1()
{
    // Each constructor allocates ui, and the page alone owns it, so it is freed here.
    delete ui;
}

void TaxForm_UHT2900_tab1::AssociateFormData()
{
    auto* form = dynamic_cast<TaxData_UHT2900*>(getForm());
    // A form of another class has none of these fields.
    if (!form)
        return;
    bindBool(ui->fld_Amended, form->fld_Amended);
    bindString(ui->fld_Year, form->fld_Year);
    bindString(ui->fld_LegalName, form->fld_LegalName);
    bindString(ui->fld_001, form->fld_001);
    bindString(ui->fld_address, form->fld_address);
    // Combo boxes store the row chosen in the list their loader fills. Here iprovince and 027 use
    // the province list, and iCountryCode, 029 and iCtzCountry use the country list.
    bindCombo(ui->fld_iprovince, form->fld_iprovince, &CT1ComboBox::LoadProvs);
    bindCombo(ui->fld_iCountryCode, form->fld_iCountryCode, &CT1ComboBox::LoadCountries);
    bindString(ui->fld_PostalCode, form->fld_PostalCode);
    bindString(ui->fld_phone, form->fld_phone);
    bindString(ui->fld_phone_ext, form->fld_phone_ext);
    bindString(ui->fld_PersonName, form->fld_PersonName);
    bindString(ui->fld_FirmName, form->fld_FirmName);
    bindString(ui->fld_026, form->fld_026);
    bindCombo(ui->fld_027, form->fld_027, &CT1ComboBox::LoadProvs);
    bindCombo(ui->fld_029, form->fld_029, &CT1ComboBox::LoadCountries);
    bindString(ui->fld_028, form->fld_028);
    bindString(ui->fld_030, form->fld_030);
    bindString(ui->fld_031, form->fld_031);
    bindCombo(ui->fld_iCtzCountry, form->fld_iCtzCountry, &CT1ComboBox::LoadCountries);
    // Radio groups hold a question's answer as -1 for unanswered, 0 for Yes and 1 for No.
    bindRadio(ui->fld_110, form->fld_110);
    bindString(ui->fld_115, form->fld_115);
    bindRadio(ui->fld_120, form->fld_120);
    bindString(ui->fld_125, form->fld_125);
}
