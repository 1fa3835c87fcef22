#include "TaxData_T106Summary.h"

#include "EntityEntry.h"
#include "GlobalTables.h"
#include "TaxForm_T106Summary_tab1.h"

TaxData_T106Summary::TaxData_T106Summary()
    : CTaxData_Form(FORM_TYPE)
    , fld_Currency(0, "", 3, 65536)
    , fld_iCurrency(0, 0, 0)
    , fld_Amended(0, 0)
    , fld_ClaimType(-1, 0)
    , fld_CorpName(0, "", 175, 65536)
    , fld_BN1(0, "", 9, 65536)
    , fld_BN2(0, "", 4, 65536)
    , fld_PtnrName(0, "", 175, 65536)
    , fld_PtnrType(-1, 0)
    , fld_PN1(0, "", 9, 65536)
    , fld_PN2(0, "", 4, 65536)
    , fld_addr_num(0, "", 20, 65536)
    , fld_addr(0, "", 160, 65536)
    , fld_city(0, "", 80, 65536)
    , fld_prov(0, "", 40, 65536)
    , fld_iProv(0, 0, 0)
    , fld_postcode(0, "", 20, 65536)
    , fld_country(0, "", 3, 65536)
    , fld_fromdate(0, 3)
    , fld_todate(0, 3)
    , fld_FirstTime(-1, 0)
    , fld_NumOfT106Slips(true, 0.0, 0, true, 0, 0, 65536)
    , fld_LastReportYEDate(0, 0)
    , fld_TotalBoxI(true, 0.0, 0, true, 0, 0, 65536)
    , fld_GrossRev(0.0, 0)
    , fld_NAICS_1(0, "", 6, 65536)
    , fld_NAICS_2(0, "", 6, 65536)
    , fld_NAICS_3(0, "", 6, 65536)
    , fld_NAICS_4(0, "", 6, 65536)
    , fld_ReqCompetentAssist(-1, 0)
    , fld_AssessForeignAdmin(-1, 0)
    , fld_TPMUsed(-1, 0)
    , fld_NonResiSlipsFiled(-1, 0)
    , fld_PrimAcct1(0, "", 15, 65536)
    , fld_PrimAcct2(0, "", 15, 65536)
    , fld_UnderExchange(-1, 0)
    , fld_NilConsideration(-1, 0)
    , fld_ContactFirstName(0, "", 80, 65536)
    , fld_ContactLastName(0, "", 80, 65536)
    , fld_ContactAreaCode(0, "", 10, 65536)
    , fld_ContactPhone(0, "", 20, 65536)
    , fld_CertName(0, "", 125, 65536)
    , fld_CertDate(0, 0)
    , fld_CertPosition(0, "", 80, 65536)
    , fld_bSetStatus(0, 0)
    , fld_FileStatus(-1, 0)
    , fld_ConfirmCode(0, "", 80, 65536)
    , fld_FileDate(0, "", 80, 65536)
{
#define REGISTER(field) registerField(field, #field)
    REGISTER(fld_Currency);
    REGISTER(fld_iCurrency);
    REGISTER(fld_Amended);
    REGISTER(fld_ClaimType);
    REGISTER(fld_CorpName);
    REGISTER(fld_BN1);
    REGISTER(fld_BN2);
    REGISTER(fld_PtnrName);
    REGISTER(fld_PtnrType);
    REGISTER(fld_PN1);
    REGISTER(fld_PN2);
    REGISTER(fld_addr_num);
    REGISTER(fld_addr);
    REGISTER(fld_city);
    REGISTER(fld_prov);
    REGISTER(fld_iProv);
    REGISTER(fld_postcode);
    REGISTER(fld_country);
    REGISTER(fld_fromdate);
    REGISTER(fld_todate);
    REGISTER(fld_FirstTime);
    REGISTER(fld_NumOfT106Slips);
    REGISTER(fld_LastReportYEDate);
    REGISTER(fld_TotalBoxI);
    REGISTER(fld_GrossRev);
    REGISTER(fld_NAICS_1);
    REGISTER(fld_NAICS_2);
    REGISTER(fld_NAICS_3);
    REGISTER(fld_NAICS_4);
    REGISTER(fld_ReqCompetentAssist);
    REGISTER(fld_AssessForeignAdmin);
    REGISTER(fld_TPMUsed);
    REGISTER(fld_NonResiSlipsFiled);
    REGISTER(fld_PrimAcct1);
    REGISTER(fld_PrimAcct2);
    REGISTER(fld_UnderExchange);
    REGISTER(fld_NilConsideration);
    REGISTER(fld_ContactFirstName);
    REGISTER(fld_ContactLastName);
    REGISTER(fld_ContactAreaCode);
    REGISTER(fld_ContactPhone);
    REGISTER(fld_CertName);
    REGISTER(fld_CertDate);
    REGISTER(fld_CertPosition);
    REGISTER(fld_bSetStatus);
    REGISTER(fld_FileStatus);
    REGISTER(fld_ConfirmCode);
    REGISTER(fld_FileDate);
#undef REGISTER
}

TaxData_T106Summary::~TaxData_T106Summary() = default;

int TaxData_T106Summary::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T106Summary_tab1(1, this, parent));
    return 1;
}

EntityEntry* TaxData_T106Summary::deduceEntity()
{
    if (fld_ClaimType != CLAIM_CORPORATION)
        return nullptr;
    EntityEntry* entity = new EntityEntry(0);
    entity->update(CString(), fld_CorpName.m_val, EntityEntry::ENTITY_CORP, fld_BN1.GetTrimedString(), CString(),
                   CString(), CString(), CString(), CString(), CString());
    return entity;
}

int TaxData_T106Summary::Calculate()
{
    // A row outside its table (a damaged file) reads as the table's empty
    // record, so it gives an empty code.
    if (fld_iCurrency > 0)
        fld_Currency = Global_Currency_Info[fld_iCurrency].szCode;
    else
        fld_Currency.m_val.Empty();

    if (fld_ClaimType < 0)
        fld_ClaimType = CLAIM_CORPORATION;
    if (fld_ClaimType == CLAIM_CORPORATION) {
        fld_PtnrName.m_val.Empty();
        fld_PN1.m_val.Empty();
        fld_PN2.m_val.Empty();
    } else {
        fld_CorpName.m_val.Empty();
        fld_BN1.m_val.Empty();
        fld_BN2.m_val.Empty();
    }

    fld_prov = Global_Provs_Info[fld_iProv].szCode;
    return 0;
}

int TaxData_T106Summary::getTaxYear() const
{
    return fld_todate.m_val.year();
}

void TaxData_T106Summary::getBusiNumber(CString& out) const
{
    out = fld_BN1.m_val + QStringLiteral("RC") + fld_BN2.m_val;
}

void TaxData_T106Summary::getPtnrNumber(CString& out) const
{
    out = fld_PN1.m_val + QStringLiteral("RZ") + fld_PN2.m_val;
}

void TaxData_T106Summary::getFilingNumber(CString& out) const
{
    if (fld_ClaimType == CLAIM_CORPORATION)
        getBusiNumber(out);
    else
        getPtnrNumber(out);
}

void TaxData_T106Summary::getFilingName(CString& out) const
{
    out = fld_ClaimType == CLAIM_CORPORATION ? fld_CorpName.m_val : fld_PtnrName.m_val;
}
