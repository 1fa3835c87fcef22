#include "TaxForm_T106Slip_tab1.h"

#include "TaxData_T106Slip.h"
#include "ui_TaxForm_T106Slip_tab1.h"

TaxForm_T106Slip_tab1::TaxForm_T106Slip_tab1(int pageNo, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNo, form, parent)
    , ui(new Ui_TaxForm_T106Slip_tab1)
{
    // The widgets exist only after setupUi, and AssociateFormData reaches every one of them
    // through ui, so this must run before any binding.
    ui->setupUi(this);
}

TaxForm_T106Slip_tab1::TaxForm_T106Slip_tab1(const char* name, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(name, form, parent)
    , ui(new Ui_TaxForm_T106Slip_tab1)
{
    // Same setup as the numbered constructor; only the way the base identifies the page differs.
    ui->setupUi(this);
}

TaxForm_T106Slip_tab1::~TaxForm_T106Slip_tab1()
{
    // ui was allocated in the constructor and belongs to this page alone.
    delete ui;
}

void TaxForm_T106Slip_tab1::AssociateFormData()
{
    // getForm gives the base-class form; the cast picks out a slip, since only a slip has the
    // fields bound here.
    auto* form = dynamic_cast<TaxData_T106Slip*>(getForm());
    // A form of another class has none of these fields.
    if (!form)
        return;
    // One loader, a pointer to CT1ComboBox::LoadT106TPM, fills every methodology list, so all Part
    // III lists offer the same choices.
    const auto tpm = &CT1ComboBox::LoadT106TPM;

    // Action code
    bindRadio(ui->fld_slipAction, form->fld_slipAction);
    // The action code and the deletion reason are both radio groups tied to their slip fields.
    bindRadio(ui->fld_delReason, form->fld_delReason);

    // Part I. The partnership button comes after the business number and the
    // period in the layout, so it joins its group with its id there.
    ui->fld_ClaimType->removeButton(ui->fld_ClaimType_1);
    // Bound while fld_ClaimType_1 is outside the group, so the binding sees only the buttons still
    // in it; the partnership button joins again further down.
    bindRadio(ui->fld_ClaimType, form->fld_ClaimType);
    // The business number and the period are display bindings; the return fills them from the
    // summary rather than the user on this page.
    bindStringDisplay(ui->fld_BN1, form->fld_BN1);
    bindStringDisplay(ui->fld_BN2, form->fld_BN2);
    bindDateDisplay(ui->fld_fromdate, form->fld_fromdate);
    bindDateDisplay(ui->fld_todate, form->fld_todate);
    // Id 1 matches CLAIM_PARTNERSHIP in the summary's numbering, the kind of filer the return
    // carries into each slip.
    ui->fld_ClaimType->addButton(ui->fld_ClaimType_1, 1);
    bindStringDisplay(ui->fld_PN1, form->fld_PN1);
    bindStringDisplay(ui->fld_PN2, form->fld_PN2);

    // Part II
    bindString(ui->fld_NonResiName, form->fld_NonResiName);
    // Part II holds the non-resident's details; the four industry codes and the four countries are
    // plain text fields, not lists.
    bindString(ui->fld_NonResiAddr, form->fld_NonResiAddr);
    bindString(ui->fld_NonResiCountry, form->fld_NonResiCountry);
    bindRadio(ui->fld_RelType, form->fld_RelType);
    bindRadio(ui->fld_NoTreaty, form->fld_NoTreaty);
    bindString(ui->fld_NAICS_1, form->fld_NAICS_1);
    bindString(ui->fld_NAICS_2, form->fld_NAICS_2);
    bindString(ui->fld_NAICS_3, form->fld_NAICS_3);
    bindString(ui->fld_NAICS_4, form->fld_NAICS_4);
    bindString(ui->fld_Country_1, form->fld_Country_1);
    bindString(ui->fld_Country_2, form->fld_Country_2);
    bindString(ui->fld_Country_3, form->fld_Country_3);
    bindString(ui->fld_Country_4, form->fld_Country_4);
    bindRadio(ui->fld_PrepDoc, form->fld_PrepDoc);
    bindRadio(ui->fld_TPMChanged, form->fld_TPMChanged);

    // Part III: each methodology list is loaded as it is bound, before its
    // signal is connected, so loading it writes nothing into the slip.
    bindFloat(ui->fld_P3TangibleStockSold, form->fld_P3TangibleStockSold);
    // Each Part III row pairs an amount with its methodology list where the row has one,
    // alternating sold and purchased.
    bindCombo(ui->fld_P3TangibleStockSoldTPM, form->fld_P3TangibleStockSoldTPM, tpm);
    bindFloat(ui->fld_P3TangibleStockPrch, form->fld_P3TangibleStockPrch);
    bindCombo(ui->fld_P3TangibleStockPrchTPM, form->fld_P3TangibleStockPrchTPM, tpm);
    bindString(ui->fld_P3TangibleOtherSpec, form->fld_P3TangibleOtherSpec);
    bindFloat(ui->fld_P3TangibleOtherSold, form->fld_P3TangibleOtherSold);
    bindCombo(ui->fld_P3TangibleOtherSoldTPM, form->fld_P3TangibleOtherSoldTPM, tpm);
    bindFloat(ui->fld_P3TangibleOtherPrch, form->fld_P3TangibleOtherPrch);
    bindCombo(ui->fld_P3TangibleOtherPrchTPM, form->fld_P3TangibleOtherPrchTPM, tpm);
    bindFloat(ui->fld_P3RentsSold, form->fld_P3RentsSold);
    bindCombo(ui->fld_P3RentsSoldTPM, form->fld_P3RentsSoldTPM, tpm);
    bindFloat(ui->fld_P3RentsPrch, form->fld_P3RentsPrch);
    bindCombo(ui->fld_P3RentsPrchTPM, form->fld_P3RentsPrchTPM, tpm);
    bindFloat(ui->fld_P3RoyalSold, form->fld_P3RoyalSold);
    bindCombo(ui->fld_P3RoyalSoldTPM, form->fld_P3RoyalSoldTPM, tpm);
    bindFloat(ui->fld_P3RoyalPrch, form->fld_P3RoyalPrch);
    bindCombo(ui->fld_P3RoyalPrchTPM, form->fld_P3RoyalPrchTPM, tpm);
    bindFloat(ui->fld_P3LicFeeSold, form->fld_P3LicFeeSold);
    bindCombo(ui->fld_P3LicFeeSoldTPM, form->fld_P3LicFeeSoldTPM, tpm);
    bindFloat(ui->fld_P3LicFeePrch, form->fld_P3LicFeePrch);
    bindCombo(ui->fld_P3LicFeePrchTPM, form->fld_P3LicFeePrchTPM, tpm);
    bindFloat(ui->fld_P3IntangibleSold, form->fld_P3IntangibleSold);
    bindCombo(ui->fld_P3IntangibleSoldTPM, form->fld_P3IntangibleSoldTPM, tpm);
    bindFloat(ui->fld_P3IntangiblePrch, form->fld_P3IntangiblePrch);
    bindCombo(ui->fld_P3IntangiblePrchTPM, form->fld_P3IntangiblePrchTPM, tpm);
    bindFloat(ui->fld_P3MgmtSold, form->fld_P3MgmtSold);
    bindCombo(ui->fld_P3MgmtSoldTPM, form->fld_P3MgmtSoldTPM, tpm);
    bindFloat(ui->fld_P3MgmtPrch, form->fld_P3MgmtPrch);
    bindCombo(ui->fld_P3MgmtPrchTPM, form->fld_P3MgmtPrchTPM, tpm);
    bindFloat(ui->fld_P3EgnrSold, form->fld_P3EgnrSold);
    bindCombo(ui->fld_P3EgnrSoldTPM, form->fld_P3EgnrSoldTPM, tpm);
    bindFloat(ui->fld_P3EgnrPrch, form->fld_P3EgnrPrch);
    bindCombo(ui->fld_P3EgnrPrchTPM, form->fld_P3EgnrPrchTPM, tpm);
    bindFloat(ui->fld_P3RschSold, form->fld_P3RschSold);
    bindCombo(ui->fld_P3RschSoldTPM, form->fld_P3RschSoldTPM, tpm);
    bindFloat(ui->fld_P3RschPrch, form->fld_P3RschPrch);
    bindCombo(ui->fld_P3RschPrchTPM, form->fld_P3RschPrchTPM, tpm);
    bindFloat(ui->fld_P3CmsnSold, form->fld_P3CmsnSold);
    bindCombo(ui->fld_P3CmsnSoldTPM, form->fld_P3CmsnSoldTPM, tpm);
    bindFloat(ui->fld_P3CmsnPrch, form->fld_P3CmsnPrch);
    bindCombo(ui->fld_P3CmsnPrchTPM, form->fld_P3CmsnPrchTPM, tpm);
    // The Inst, Dvnd, Sale, Leas and Secu rows bind amounts only, with no methodology list.
    bindFloat(ui->fld_P3InstSold, form->fld_P3InstSold);
    bindFloat(ui->fld_P3InstPrch, form->fld_P3InstPrch);
    bindFloat(ui->fld_P3DvndSold, form->fld_P3DvndSold);
    bindFloat(ui->fld_P3DvndPrch, form->fld_P3DvndPrch);
    bindFloat(ui->fld_P3SaleSold, form->fld_P3SaleSold);
    bindFloat(ui->fld_P3SalePrch, form->fld_P3SalePrch);
    bindFloat(ui->fld_P3LeasSold, form->fld_P3LeasSold);
    bindFloat(ui->fld_P3LeasPrch, form->fld_P3LeasPrch);
    bindFloat(ui->fld_P3SecuSold, form->fld_P3SecuSold);
    bindFloat(ui->fld_P3SecuPrch, form->fld_P3SecuPrch);
    bindFloat(ui->fld_P3InsuSold, form->fld_P3InsuSold);
    // The Insu rows take methodology lists again, as do the other-financial and other rows below;
    // the Reim rows do not.
    bindCombo(ui->fld_P3InsuSoldTPM, form->fld_P3InsuSoldTPM, tpm);
    bindFloat(ui->fld_P3InsuPrch, form->fld_P3InsuPrch);
    bindCombo(ui->fld_P3InsuPrchTPM, form->fld_P3InsuPrchTPM, tpm);
    bindString(ui->fld_P3FinaOtherSpec, form->fld_P3FinaOtherSpec);
    bindFloat(ui->fld_P3FinaOtherSold, form->fld_P3FinaOtherSold);
    bindCombo(ui->fld_P3FinaOtherSoldTPM, form->fld_P3FinaOtherSoldTPM, tpm);
    bindFloat(ui->fld_P3FinaOtherPrch, form->fld_P3FinaOtherPrch);
    bindCombo(ui->fld_P3FinaOtherPrchTPM, form->fld_P3FinaOtherPrchTPM, tpm);
    bindFloat(ui->fld_P3ReimSold, form->fld_P3ReimSold);
    bindFloat(ui->fld_P3ReimPrch, form->fld_P3ReimPrch);
    bindString(ui->fld_P3OtherOtherSpec, form->fld_P3OtherOtherSpec);
    bindFloat(ui->fld_P3OtherOtherSold, form->fld_P3OtherOtherSold);
    bindCombo(ui->fld_P3OtherOtherSoldTPM, form->fld_P3OtherOtherSoldTPM, tpm);
    bindFloat(ui->fld_P3OtherOtherPrch, form->fld_P3OtherOtherPrch);
    bindCombo(ui->fld_P3OtherOtherPrchTPM, form->fld_P3OtherOtherPrchTPM, tpm);
    // Both Part III totals are display bindings; this page does not let the user edit them.
    bindFloatDisplay(ui->fld_P3TotalSold, form->fld_P3TotalSold);
    bindFloatDisplay(ui->fld_P3TotalPrch, form->fld_P3TotalPrch);
}
