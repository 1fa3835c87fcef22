// The whole-return recalculation and the taxpayer's identity in the main
// form: IndividualTaxData::calculateAll and fillEntityIntoMainForm.
#include "IndividualTaxData.h"

#include "Checks.h"
#include "EntityEntry.h"
#include "FormEntry.h"
#include "FormFactory.h"
#include "GlobalTables.h"
#include "SoftwareCode.h"
#include "TabWndApp.h"

#include "TaxData_RC59Base.h"
#include "common/CSersCorpForm.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1135New.h"
#include "t106/TaxData_T106Slip.h"
#include "t106/TaxData_T106Summary.h"
#include "t1134/TaxData_T1134.h"
#include "t1134/TaxData_T1134Supplement.h"
#include "t183/TaxData_T183Trust.h"
#include "uht2900/TaxData_UHT2900.h"

namespace {

// Filer kinds of the T1134 and T1135 (fld_ClaimType, the T1135's filer kind).
enum ClaimType { CLAIM_INDIVIDUAL = 0, CLAIM_CORPORATION = 1, CLAIM_TRUST = 2, CLAIM_PARTNERSHIP = 3 };

// The second part of a business number the program files a corporation with.
const char* const kFirstAccount = "0001";

// The summary's identity and period as every slip holds a copy of them.
bool holdsPartI(const TaxData_T106Slip& slip, const TaxData_T106Summary& summary)
{
    return slip.fld_sumStatus.m_val == (summary.fld_Amended ? 1 : 0) &&
           slip.fld_ClaimType.sameValue(summary.fld_ClaimType) && slip.fld_BN1.sameValue(summary.fld_BN1) &&
           slip.fld_BN2.sameValue(summary.fld_BN2) && slip.fld_PN1.sameValue(summary.fld_PN1) &&
           slip.fld_PN2.sameValue(summary.fld_PN2) && slip.fld_fromdate.sameValue(summary.fld_fromdate) &&
           slip.fld_todate.sameValue(summary.fld_todate);
}

// The n-th of count slips takes its place, the count and the summary's
// identity and period, then calculates.
void syncSlip(TaxData_T106Slip& slip, int n, int count, const TaxData_T106Summary* summary)
{
    slip.fld_indexSlip = double(n);
    slip.fld_TotalSlips = double(count);
    if (summary) {
        slip.fld_sumStatus = summary->fld_Amended ? 1 : 0;
        slip.fld_ClaimType = summary->fld_ClaimType;
        slip.fld_BN1 = summary->fld_BN1;
        slip.fld_BN2 = summary->fld_BN2;
        slip.fld_PN1 = summary->fld_PN1;
        slip.fld_PN2 = summary->fld_PN2;
        slip.fld_fromdate = summary->fld_fromdate;
        slip.fld_todate = summary->fld_todate;
    } else {
        slip.fld_sumStatus = 0;
    }
    slip.Calculate();
}

// A deleted slip's total stays out of the summary's box I.
bool countsInBoxI(const TaxData_T106Slip& slip)
{
    return slip.fld_slipAction != TaxData_T106Slip::ACTION_DELETED;
}

void totalIntoSummary(TaxData_T106Summary* summary, int slips, double sum)
{
    if (!summary)
        return;
    summary->fld_NumOfT106Slips = double(slips);
    summary->fld_TotalBoxI = sum;
    summary->Calculate();
}

} // namespace

void IndividualTaxData::calculateAll(CTaxData_Form* form)
{
    recalculate(form, false);
}

void IndividualTaxData::calculateAdded(CTaxData_Form* added)
{
    recalculate(added, true);
}

void IndividualTaxData::recalculate(CTaxData_Form* form, bool added)
{
    fillEntityIntoMainForm(false);
    if (form)
        form->Calculate();
    switch (m_mainFormType) {
    case FORM_T106_SUMMARY:
        if (!added || !syncAddedT106Slip(form))
            syncT106();
        break;
    case FORM_T1134:
        syncT1134();
        break;
    default:
        for (FormEntry* entry : m_forms)
            entry->form->Calculate();
        break;
    }
}

// The summary's identity and period go into every slip before the slip
// calculates, so a slip sees the final slip count; the box I totals of the
// slips not deleted go back into the summary.
void IndividualTaxData::syncT106()
{
    const std::vector<TaxData_T106Slip*> slips = formsOfType<TaxData_T106Slip>(FORM_T106_SLIP);
    const int count = int(slips.size());
    TaxData_T106Summary* summary = formAs<TaxData_T106Summary>(findForm(FORM_T106_SUMMARY, 0));
    double sum = 0.0;
    for (int i = 0; i < count; ++i) {
        syncSlip(*slips[i], i + 1, count, summary);
        if (countsInBoxI(*slips[i]))
            sum += slips[i]->fld_Part5Total;
    }
    totalIntoSummary(summary, count, sum);
    m_syncedSlips = count;
}

// Adding a slip changes the others' count and nothing else: their totals
// and copies of the summary stand, so only the added slip calculates. That
// holds when the added slip follows exactly the slips the last whole
// recalculation counted and they still hold the summary's Part I (the
// taxpayer's identity may have changed it since); box I is added up again
// from the slips' totals in list order, as the whole recalculation does.
bool IndividualTaxData::syncAddedT106Slip(CTaxData_Form* added)
{
    TaxData_T106Summary* summary = formAs<TaxData_T106Summary>(findForm(FORM_T106_SUMMARY, 0));
    TaxData_T106Slip* addedSlip = formAs<TaxData_T106Slip>(added);
    if (!summary || !addedSlip || m_syncedSlips < 1)
        return false;
    const std::vector<TaxData_T106Slip*> slips = formsOfType<TaxData_T106Slip>(FORM_T106_SLIP);
    const int count = int(slips.size());
    if (count != m_syncedSlips + 1 || slips.back() != addedSlip || !holdsPartI(*slips[count - 2], *summary))
        return false;
    double sum = 0.0;
    for (int i = 0; i < count - 1; ++i) {
        TaxData_T106Slip& slip = *slips[i];
        slip.fld_indexSlip = double(i + 1);
        slip.fld_TotalSlips = double(count);
        if (countsInBoxI(slip))
            sum += slip.fld_Part5Total;
    }
    syncSlip(*addedSlip, count, count, summary);
    if (countsInBoxI(*addedSlip))
        sum += addedSlip->fld_Part5Total;
    totalIntoSummary(summary, count, sum);
    m_syncedSlips = count;
    return true;
}

// The T1134's reporting entity goes into every supplement; the count of
// supplements follows only after all of them are calculated, so a supplement
// calculates with the count of the recalculation before.
void IndividualTaxData::syncT1134()
{
    TaxData_T1134* main = formAs<TaxData_T1134>(findForm(FORM_T1134, 0));
    const std::vector<TaxData_T1134Supplement*> supplements =
        formsOfType<TaxData_T1134Supplement>(FORM_T1134_SUPP);
    for (size_t k = 0; k < supplements.size(); ++k) {
        TaxData_T1134Supplement* supp = supplements[k];
        const int n = int(k + 1);
        if (main) {
            supp->setSumStatus(main->isAmended() ? 1 : 0);
            supp->setIndexSlip(n);
            const int claimType = main->getClaimType();
            supp->setClaimType(claimType);
            switch (claimType) {
            case CLAIM_INDIVIDUAL:
                supp->setSIN(main->getSIN());
                supp->setFirstName(main->getFirstName());
                supp->setLastName(main->getLastName());
                supp->setBN1(CString());
                supp->setBN2(CString());
                supp->setPN1(CString());
                supp->setPN2(CString());
                break;
            case CLAIM_CORPORATION:
                supp->setBN1(main->getBN1());
                supp->setBN2(main->getBN2());
                supp->setPN1(CString());
                supp->setPN2(CString());
                break;
            case CLAIM_PARTNERSHIP:
                supp->setBN1(CString());
                supp->setBN2(CString());
                supp->setPN1(main->getPN1());
                supp->setPN2(main->getPN2());
                break;
            case CLAIM_TRUST:
                // Page 1 shows the trust's number read-only, so it comes
                // from the T1134 like the other kinds' numbers.
                supp->setTrustName(main->getTrustName());
                supp->setTrustNumber(main->getTrustNumber());
                break;
            default:
                break;
            }
            supp->setFromDate(main->getFromDate());
            supp->setToDate(main->getToDate());
        } else {
            supp->setSumStatus(0);
            supp->setIndexSlip(n);
        }
        supp->Calculate();
    }
    const int count = int(supplements.size());
    for (TaxData_T1134Supplement* supp : supplements)
        supp->setTotalSlips(count);
    if (main) {
        main->setNumOfT1134Supps(count);
        main->Calculate();
    }
}

namespace {

// The T1134's trust and partnership numbers are read-only on its first page,
// so they come from the taxpayer's government id: a trust's as it stands, a
// partnership's split into its two parts when the id is a whole partnership
// number. The kind and the names stay the preparer's.
void fillT1134AccountNumber(TaxData_T1134& t1134, const EntityEntry& who)
{
    if (who.isTrust()) {
        t1134.setTrustNumber(who.getGovID());
    } else if (who.isPartnership()) {
        const CString id = who.getGovID().trimmed();
        if (CheckPartnershipID(id.toStdStringUTF8().c_str())) {
            t1134.setPN1(id.Left(9));
            t1134.setPN2(id.Right(4));
        }
    }
}

} // namespace

int IndividualTaxData::fillEntityIntoMainForm(bool withAddress)
{
    if (!m_entity)
        return -1;
    CTaxData_Form* form = mainFormData();
    if (!form)
        return 0;
    const EntityEntry& who = *m_entity;

    switch (m_mainFormType) {
    case FORM_T106_SUMMARY:
        if (TaxData_T106Summary* t106 = formAs<TaxData_T106Summary>(form); t106 && who.isCorp()) {
            t106->fld_ClaimType = TaxData_T106Summary::CLAIM_CORPORATION;
            t106->fld_BN1 = who.getGovID();
            t106->fld_BN2 = kFirstAccount;
            t106->fld_CorpName = who.getLastName();
            if (withAddress) {
                t106->fld_addr = who.getAddr1();
                t106->fld_postcode = who.getPostal();
            }
        }
        break;
    case FORM_SCH89:
    case FORM_T2054:
        if (CSersCorpForm* corp = formAs<CSersCorpForm>(form); corp && who.isCorp()) {
            corp->fld_BN1 = who.getGovID();
            corp->fld_corp_name = who.getLastName();
            if (withAddress) {
                corp->fld_BN2 = kFirstAccount;
                corp->fld_address = who.getAddr1();
                corp->fld_postcode = who.getPostal();
            }
        }
        break;
    case FORM_UHT2900:
        if (TaxData_UHT2900* uht = formAs<TaxData_UHT2900>(form); uht && who.isCorp()) {
            uht->fld_001 = who.getGovID();
            uht->fld_LegalName = who.getLastName();
            if (withAddress) {
                uht->fld_address = who.getAddr1();
                uht->fld_PostalCode = who.getPostal();
            }
        }
        break;
    case FORM_T1134:
        if (TaxData_T1134* t1134 = formAs<TaxData_T1134>(form)) {
            if (who.isPerson()) {
                t1134->setClaimType(CLAIM_INDIVIDUAL);
                t1134->setSIN(who.getGovID());
                t1134->setFirstName(who.getFirstName());
                t1134->setLastName(who.getLastName());
            } else if (who.isCorp()) {
                t1134->setClaimType(CLAIM_CORPORATION);
                t1134->setBN1(who.getGovID());
                t1134->setCorpName(who.getLastName());
                if (withAddress) {
                    t1134->setAddr(who.getAddr1());
                    t1134->setPostcode(who.getPostal());
                }
            } else {
                fillT1134AccountNumber(*t1134, who);
            }
        }
        break;
    case FORM_T1013:
        if (TaxData_T1013New* t1013 = formAs<TaxData_T1013New>(form)) {
            t1013->setFirstName(who.getFirstName());
            t1013->setLastName(who.getLastName());
            t1013->setPhone(who.getPhone());
            t1013->setGovID(who.getGovID());
        }
        break;
    case FORM_RC59:
    case FORM_RC59X:
        if (TaxData_RC59Base* rc59 = formAs<TaxData_RC59Base>(form)) {
            if (who.isCorp()) {
                rc59->setBusinessNumber(who.getGovID());
                rc59->setBusinessName(who.getName());
            }
            rc59->setSoftwareCode(softwareCode(false, m_mainFormType, who.getEntityType()));
        }
        break;
    case FORM_T1135:
        fillEntityIntoT1135(withAddress);
        break;
    default:
        break;
    }
    return 0;
}

// A trust's T1135 return carries the trust's T183, made again when lost.
void IndividualTaxData::fillEntityIntoT1135(bool withAddress)
{
    TaxData_T1135New* t1135 = formAs<TaxData_T1135New>(mainFormData());
    if (!t1135)
        return;
    const EntityEntry& who = *m_entity;
    if (who.isPerson()) {
        t1135->setFilerKind(TaxData_T1135New::FILER_INDIVIDUAL);
        t1135->setSIN(who.getGovID());
        t1135->setFirstName(who.getFirstName());
        t1135->setLastName(who.getLastName());
    } else if (who.isCorp()) {
        t1135->setFilerKind(TaxData_T1135New::FILER_CORPORATION);
        t1135->setBusinessNumber(who.getGovID());
        t1135->setCorpName(who.getLastName());
        if (withAddress) {
            t1135->setAddress(who.getAddr1());
            t1135->setPostalCode(who.getPostal());
        }
    } else if (who.isTrust()) {
        t1135->setFilerKind(TaxData_T1135New::FILER_TRUST);
        t1135->setTrustNumber(who.getGovID());
        t1135->setTrustName(who.getLastName());
        FormEntry* entry = findOrCreate(FORM_T183_TRUST, true);
        if (TaxData_T183Trust* t183 = entry ? formAs<TaxData_T183Trust>(entry->form) : nullptr) {
            t183->fld_TN = t1135->getTrustNumber();
            t183->fld_trust_name = t1135->getTrustName();
            // The preparer's e-filer number of the preferences (the testing
            // mode's own number in testing mode).
            if (const TabWndApp* app = theApp())
                t183->fld_efilenum = app->config.BusinessEFileNum;
        }
    } else if (who.isPartnership()) {
        t1135->setFilerKind(TaxData_T1135New::FILER_PARTNERSHIP);
        t1135->setPtnrNumber(who.getGovID());
        t1135->setPtnrName(who.getLastName());
    }
}
