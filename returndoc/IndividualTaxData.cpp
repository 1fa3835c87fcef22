#include "IndividualTaxData.h"

#include "CEnumTaxFormObj.h"
#include "Checks.h"
#include "EntityEntry.h"
#include "FileNames.h"
#include "FormEntry.h"
#include "FormFactory.h"
#include "Formats.h"
#include "GlobalTables.h"
#include "LocalFormsInfo.h"
#include "MessageSink.h"
#include "MyDataStream.h"
#include "SoftwareCode.h"
#include "TabWndApp.h"
#include "WaitCursor.h"
#include "WholeFile.h"

#include "TaxData_RC59Base.h"
#include "TaxData_RC59_e.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1135New.h"
#include "sch89/TaxData_Sch89.h"
#include "t106/TaxData_T106Slip.h"
#include "t106/TaxData_T106Summary.h"
#include "t1134/TaxData_T1134.h"
#include "t1134/TaxData_T1134Supplement.h"
#include "t183/TaxData_T183Trust.h"
#include "t2054/TaxData_T2054.h"
#include "uht2900/TaxData_UHT2900.h"

#include <QFile>
#include <QtDebug>

#include <algorithm>
#include <climits>
#include <memory>

namespace {

enum FilingInfo {
    INFO_TAX_YEAR = 995,
    INFO_FILING_NAME = 996,
    INFO_PERIOD_END = 997,
    INFO_PERIOD_START = 998,
    INFO_FILING_NUMBER = 999,
};

// Filer kinds of the T1134 and T1135 (fld_ClaimType, the T1135's filer kind).
enum ClaimType { CLAIM_INDIVIDUAL = 0, CLAIM_CORPORATION = 1, CLAIM_TRUST = 2, CLAIM_PARTNERSHIP = 3 };

// Taken as the class the factory makes for the form's type; null for none.
template <class Form>
Form* formAs(CTaxData_Form* form)
{
    return dynamic_cast<Form*>(form);
}

// The filing information of a form that names its filer and its period
// (the T1135 and the T1134); 1 for the filer's name.
template <class Form>
int periodFilingInfo(const Form& form, int infoId, CString& out)
{
    switch (infoId) {
    case INFO_TAX_YEAR:
        out = CString::Formatted("%d", form.getTaxYear());
        break;
    case INFO_FILING_NAME:
        form.getFilingName(out);
        return 1;
    case INFO_PERIOD_END:
        FormatQDate(out, form.getToDate(), 18);
        break;
    case INFO_PERIOD_START:
        FormatQDate(out, form.getFromDate(), 18);
        break;
    case INFO_FILING_NUMBER:
        form.getFilingNumber(out);
        break;
    default:
        break;
    }
    return 0;
}

// The second part of a business number the program files a corporation with.
const char* const kFirstAccount = "0001";

void refuseReturnFile()
{
    MessageRequest box;
    box.kind = MessageRequest::Information;
    box.parent = nullptr;
    box.title = QStringLiteral("Talvero 2020");
    box.text = QStringLiteral("IDS_ERR_RETURN_FILE_NOTVALID");
    box.buttons = QMessageBox::Ok;
    sendMessage(box);
}

} // namespace

IndividualTaxData::IndividualTaxData(const EntityEntry* entity, int recordId)
    : m_nextInstanceId(1), m_recordId(recordId)
{
    setEntity(entity);
}

IndividualTaxData::~IndividualTaxData()
{
    clear();
    delete m_entity;
}

void IndividualTaxData::clear()
{
    for (FormEntry* entry : m_forms) {
        delete entry->form;
        delete entry;
    }
    m_forms.clear();
    m_instanceIdBound = INT_MIN;
}

IndividualTaxData& IndividualTaxData::copyFrom(const IndividualTaxData& other)
{
    if (&other == this)
        return *this;
    clear();
    m_fileVersion = other.m_fileVersion;
    m_mainFormType = other.m_mainFormType;
    for (const FormEntry* source : other.m_forms) {
        // The ids are copied as they are, so each copy pairs with its source.
        FormEntry* entry = appendEntry(source->formType, source->instanceId, source->extra);
        if (entry)
            *entry->form = *source->form;
    }
    return *this;
}

FormEntry* IndividualTaxData::appendEntry(int type, int instanceId, int extra)
{
    FormEntry* entry = addForm(type, instanceId, false, extra);
    if (entry)
        listEntry(entry);
    return entry;
}

FormEntry* IndividualTaxData::addForm(int type, int instanceId, bool append, int extra)
{
    CTaxData_Form* form = createForm(type);
    if (!form)
        return nullptr;
    if (append) {
        while (instanceId == 0 || holdsInstanceId(type, instanceId))
            instanceId = takeNextInstanceId();
    }
    FormEntry* entry = new FormEntry;
    entry->formType = type;
    entry->instanceId = instanceId;
    entry->extra = extra;
    entry->form = form;
    if (append)
        listEntry(entry);
    return entry;
}

void IndividualTaxData::listEntry(FormEntry* entry)
{
    m_forms.push_back(entry);
    m_instanceIdBound = std::max(m_instanceIdBound, entry->instanceId);
}

bool IndividualTaxData::holdsInstanceId(int type, int instanceId) const
{
    if (instanceId > m_instanceIdBound)
        return false;
    return std::any_of(m_forms.begin(), m_forms.end(), [&](const FormEntry* entry) {
        return entry->formType == type && entry->instanceId == instanceId;
    });
}

int IndividualTaxData::takeNextInstanceId()
{
    const int id = m_nextInstanceId;
    // A counter read from a file may stand anywhere; it wraps instead of
    // overflowing.
    m_nextInstanceId = id == INT_MAX ? 1 : id + 1;
    return id;
}

FormEntry* IndividualTaxData::findOrCreate(int type, bool create)
{
    FormEntry* found = nullptr;
    for (FormEntry* entry : m_forms) {
        if (entry->formType != type)
            continue;
        if (found)
            return nullptr;
        found = entry;
    }
    if (found || !create)
        return found;
    const int id = takeNextInstanceId();
    return addForm(type, id, true, 0);
}

CTaxData_Form* IndividualTaxData::findForm(int type, int instanceId) const
{
    for (const FormEntry* entry : m_forms) {
        if (entry->formType == type && (instanceId == 0 || entry->instanceId == instanceId))
            return entry->form;
    }
    return nullptr;
}

CTaxData_Form* IndividualTaxData::mainFormData() const
{
    return findForm(m_mainFormType, 0);
}

EntityEntry* IndividualTaxData::deduceEntity() const
{
    CTaxData_Form* form = mainFormData();
    if (!form) {
        qInfo("main form data NOT found");
        return nullptr;
    }
    return form->deduceEntity();
}

void IndividualTaxData::removeForm(CTaxData_Form* form, bool unlink)
{
    if (!form)
        return;
    auto it = std::find_if(m_forms.begin(), m_forms.end(),
                           [form](const FormEntry* entry) { return entry->form == form; });
    if (it == m_forms.end()) {
        if (!unlink)
            delete form;
        return;
    }
    FormEntry* entry = *it;
    m_forms.erase(it);
    delete entry->form;
    delete entry;
}

bool IndividualTaxData::sameForms(const IndividualTaxData& other) const
{
    for (const FormEntry* theirs : other.m_forms) {
        const bool byInstance = IsMultipleForm(theirs->formType);
        auto mine = std::find_if(m_forms.begin(), m_forms.end(), [&](const FormEntry* entry) {
            return entry->formType == theirs->formType && (!byInstance || entry->instanceId == theirs->instanceId);
        });
        if (mine == m_forms.end() || *theirs->form != *(*mine)->form)
            return false;
    }
    return true;
}

bool IndividualTaxData::operator==(const IndividualTaxData& other) const
{
    return m_forms.size() == other.m_forms.size() && sameForms(other);
}

void IndividualTaxData::setEntity(const EntityEntry* entity)
{
    if (entity == m_entity)
        return;
    delete m_entity;
    m_entity = entity ? new EntityEntry(*entity) : nullptr;
}

int IndividualTaxData::countForms(int type) const
{
    if (type == 0)
        return int(m_forms.size());
    return int(std::count_if(m_forms.begin(), m_forms.end(),
                             [type](const FormEntry* entry) { return entry->formType == type; }));
}

void IndividualTaxData::forEachForm(CEnumTaxFormObj& visitor, void* param)
{
    visitor.begin(param);
    for (FormEntry* entry : m_forms) {
        if (!visitor.visit(entry, param))
            break;
    }
    visitor.end(param);
}

// ---------------------------------------------------------------------------
// Return file
//
// Frame, in 32-bit integers of the stream: version, year, FILE_CONSTANT, the
// reserved area (note, marker), next instance id, main form type, entry
// count; then per entry its form type, instance id and extra (the last two
// from INSTANCE_ID_VERSION on) and the form body.

int IndividualTaxData::Serialize(MyDataStream& ar)
{
    return ar.IsStoring() ? storeFile(ar) : loadFile(ar);
}

int IndividualTaxData::storeFile(MyDataStream& ar)
{
    m_fileVersion = FILE_VERSION;
    m_fileYear = FILE_YEAR;
    const CString marker(FILE_MARKER);
    ar << qint32(m_fileVersion) << qint32(m_fileYear) << qint32(FILE_CONSTANT);
    m_reservedArea.setSlot(NOTE_SLOT, m_note);
    m_reservedArea.setSlot(MARKER_SLOT, marker);
    m_reservedArea.writeToArchive(ar);
    ar << qint32(m_nextInstanceId) << qint32(m_mainFormType) << qint32(m_forms.size());
    for (const FormEntry* entry : m_forms) {
        ar << qint32(entry->formType) << qint32(entry->instanceId) << qint32(entry->extra);
        if (entry->form->Serialize(m_fileVersion, marker, ar) != CTaxData_Form::SERIALIZE_OK || !ar.ok())
            return FILE_WRITE_FAILED;
    }
    return ar.ok() ? int(FILE_VERSION) : FILE_WRITE_FAILED;
}

// Every read is checked before its value is used: a file cut short or
// damaged anywhere is refused, never taken with zeros for what is missing.
int IndividualTaxData::loadFile(MyDataStream& ar)
{
    qint32 version = 0;
    qint32 year = 0;
    ar >> version;
    if (!ar.ok())
        return FILE_DAMAGED;
    ar >> year;
    m_fileVersion = quint32(version);
    m_fileYear = year;
    if (m_fileVersion < OLDEST_VERSION || m_fileVersion > NEWEST_VERSION) {
        refuseReturnFile();
        return FILE_NOT_RETURN_FILE;
    }
    qint32 constant = 0;
    ar >> constant;
    if (!ar.ok() || !m_reservedArea.readFromArchive(ar))
        return FILE_DAMAGED;
    m_note = m_reservedArea.getSlot(NOTE_SLOT);
    if (m_fileVersion <= LAST_VERSION_WITHOUT_NOTE)
        m_note.Empty();
    const CString marker = m_reservedArea.getSlot(MARKER_SLOT);

    qint32 nextInstanceId = 0;
    qint32 mainFormType = 0;
    qint32 count = 0;
    ar >> nextInstanceId >> mainFormType >> count;
    if (!ar.ok())
        return FILE_DAMAGED;
    m_nextInstanceId = nextInstanceId;
    m_mainFormType = mainFormType;
    qInfo("mainFormType - [%d]\n", m_mainFormType);
    if (count <= 0)
        return version;
    if (count > MAX_ENTRIES) {
        ar.markCorrupt();
        return FILE_DAMAGED;
    }

    const bool withIds = m_fileVersion >= INSTANCE_ID_VERSION;
    for (qint32 i = 0; i < count; ++i) {
        qint32 type = 0;
        qint32 instanceId = 0;
        qint32 extra = 0;
        ar >> type;
        if (withIds)
            ar >> instanceId >> extra;
        if (!ar.ok())
            return FILE_DAMAGED;
        if (!withIds)
            instanceId = takeNextInstanceId();
        FormEntry* entry = addForm(type, instanceId, true, extra);
        if (!entry)
            return FILE_UNKNOWN_FORM;
        if (entry->form->Serialize(m_fileVersion, marker, ar) != CTaxData_Form::SERIALIZE_OK || !ar.ok())
            return FILE_DAMAGED;
    }
    return version;
}

IndividualTaxData* IndividualTaxData::loadReturn(int recordId, const EntityEntry* entity, const QString& path,
                                                 int* err)
{
    if (err)
        *err = 0;
    WaitCursor wait;
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return nullptr;
        MyDataStream ar(&file);
        auto doc = std::make_unique<IndividualTaxData>(entity, recordId);
        if (doc->Serialize(ar) < 0)
            return nullptr;
        doc->calculateAll(nullptr);
        return doc.release();
    } catch (...) {
        if (err)
            *err = 99;
        return nullptr;
    }
}

int IndividualTaxData::writeMainFormXml(MyDataStream& ar)
{
    if (!ar.IsStoring())
        return 0;
    FormEntry* entry = findOrCreate(m_mainFormType, true);
    if (!entry || !entry->form)
        return 99;
    entry->form->SerializeXml(getFormShortName(m_mainFormType), entry->instanceId, ar);
    return ar.ok() ? 0 : FILE_WRITE_FAILED;
}

int IndividualTaxData::saveReturnFile(const QString& path, QString* reason)
{
    const bool saved = writeWholeFile(
        path,
        [this](QIODevice& device) {
            MyDataStream ar(&device);
            return Serialize(ar) == int(FILE_VERSION) && ar.ok();
        },
        reason);
    return saved ? FILE_SAVED : FILE_WRITE_FAILED;
}

int IndividualTaxData::saveMainFormXml(const QString& path, QString* reason)
{
    int result = FILE_SAVED;
    const bool saved = writeWholeFile(
        path,
        [this, &result](QIODevice& device) {
            MyDataStream ar(&device);
            result = writeMainFormXml(ar);
            return result == 0 && ar.ok();
        },
        reason);
    if (saved)
        return FILE_SAVED;
    return result != 0 ? result : int(FILE_WRITE_FAILED);
}

// ---------------------------------------------------------------------------
// New returns

FormEntry* IndividualTaxData::startNew(int type)
{
    m_fileVersion = FILE_VERSION;
    m_mainFormType = type;
    FormEntry* entry = findOrCreate(type, true);
    if (entry && entry->form)
        return entry;
    clear();
    return nullptr;
}

void IndividualTaxData::startNewT1135()
{
    if (startNew(FORM_T1135) && m_entity && m_entity->isTrust())
        findOrCreate(FORM_T183_TRUST, true);
}

void IndividualTaxData::startNewT1013()
{
    startNew(FORM_T1013);
}

void IndividualTaxData::startNewT1134()
{
    FormEntry* entry = startNew(FORM_T1134);
    if (!entry)
        return;
    if (TaxData_T1134* t1134 = formAs<TaxData_T1134>(entry->form); t1134 && m_entity)
        t1134->setWsEntType(m_entity->getEntityType());
    findOrCreate(FORM_T1134_SUPP, true);
}

void IndividualTaxData::startNewT2200()
{
    startNew(FORM_T2200);
}

void IndividualTaxData::startNewT106()
{
    if (startNew(FORM_T106_SUMMARY))
        findOrCreate(FORM_T106_SLIP, true);
}

void IndividualTaxData::startNewRC59()
{
    FormEntry* entry = startNew(FORM_RC59);
    if (!entry || !m_entity)
        return;
    if (TaxData_RC59_e* rc59 = formAs<TaxData_RC59_e>(entry->form))
        rc59->setPhone(m_entity->getPhone());
}

void IndividualTaxData::startNewRC59X()
{
    startNew(FORM_RC59X);
}

void IndividualTaxData::startNewT1044()
{
    startNew(FORM_T1044);
}

void IndividualTaxData::startNewT3010()
{
    startNew(FORM_T3010);
}

void IndividualTaxData::startNewNR5()
{
    startNew(FORM_NR5);
}

void IndividualTaxData::startNewSch89()
{
    startNew(FORM_SCH89);
}

void IndividualTaxData::startNewT2054()
{
    startNew(FORM_T2054);
}

void IndividualTaxData::startNewUHT2900()
{
    startNew(FORM_UHT2900);
}

// ---------------------------------------------------------------------------
// Recalculation

void IndividualTaxData::calculateAll(CTaxData_Form* form)
{
    fillEntityIntoMainForm(false);
    if (form)
        form->Calculate();
    switch (m_mainFormType) {
    case FORM_T106_SUMMARY:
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
    const int count = countForms(FORM_T106_SLIP);
    TaxData_T106Summary* summary = formAs<TaxData_T106Summary>(findForm(FORM_T106_SUMMARY, 0));
    int n = 0;
    double sum = 0.0;
    for (FormEntry* entry : m_forms) {
        if (entry->formType != FORM_T106_SLIP)
            continue;
        TaxData_T106Slip* slip = formAs<TaxData_T106Slip>(entry->form);
        if (!slip)
            continue;
        ++n;
        slip->fld_indexSlip = double(n);
        slip->fld_TotalSlips = double(count);
        if (summary) {
            slip->fld_sumStatus = summary->fld_Amended ? 1 : 0;
            slip->fld_ClaimType = summary->fld_ClaimType;
            slip->fld_BN1 = summary->fld_BN1;
            slip->fld_BN2 = summary->fld_BN2;
            slip->fld_PN1 = summary->fld_PN1;
            slip->fld_PN2 = summary->fld_PN2;
            slip->fld_fromdate = summary->fld_fromdate;
            slip->fld_todate = summary->fld_todate;
        } else {
            slip->fld_sumStatus = 0;
        }
        slip->Calculate();
        if (slip->fld_slipAction != TaxData_T106Slip::ACTION_DELETED)
            sum += slip->fld_Part5Total;
    }
    if (summary) {
        summary->fld_NumOfT106Slips = double(n);
        summary->fld_TotalBoxI = sum;
        summary->Calculate();
    }
}

// The T1134's reporting entity goes into every supplement; the count of
// supplements follows only after all of them are calculated, so a supplement
// calculates with the count of the recalculation before.
void IndividualTaxData::syncT1134()
{
    TaxData_T1134* main = formAs<TaxData_T1134>(findForm(FORM_T1134, 0));
    std::vector<TaxData_T1134Supplement*> supplements;
    for (FormEntry* entry : m_forms) {
        if (entry->formType != FORM_T1134_SUPP)
            continue;
        TaxData_T1134Supplement* supp = formAs<TaxData_T1134Supplement>(entry->form);
        if (!supp)
            continue;
        supplements.push_back(supp);
        const int n = int(supplements.size());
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

int IndividualTaxData::getFilingInfo(int formType, int infoId, CString& out) const
{
    CTaxData_Form* form = findForm(formType, 0);
    if (!form)
        return 0;
    switch (formType) {
    case FORM_T1135:
        if (TaxData_T1135New* t1135 = formAs<TaxData_T1135New>(form))
            return periodFilingInfo(*t1135, infoId, out);
        break;
    case FORM_T1134:
        if (TaxData_T1134* t1134 = formAs<TaxData_T1134>(form))
            return periodFilingInfo(*t1134, infoId, out);
        break;
    case FORM_T106_SUMMARY:
        if (TaxData_T106Summary* t106 = formAs<TaxData_T106Summary>(form); t106 && infoId == INFO_TAX_YEAR)
            out = CString::Formatted("%d", t106->getTaxYear());
        break;
    case FORM_SCH89:
    case FORM_T2054:
        if (CSersCorpForm* corp = formAs<CSersCorpForm>(form); corp && infoId == INFO_FILING_NUMBER)
            corp->getFullBN(out);
        break;
    default:
        break;
    }
    return 0;
}

void IndividualTaxData::setFilingResult(int formType, int status, const QString& text)
{
    CTaxData_Form* form = findForm(formType, 0);
    if (!form)
        return;
    if (formType == FORM_T1013) {
        if (TaxData_T1013New* t1013 = formAs<TaxData_T1013New>(form)) {
            t1013->setFilingStatus(status);
            t1013->setFilingTime(getCurTimeStr());
            if (status == 1) {
                t1013->setConfirmation(text);
                t1013->setMessage(CString());
            } else {
                t1013->setMessage(text);
            }
        }
    } else if (formType == FORM_T1135) {
        if (TaxData_T1135New* t1135 = formAs<TaxData_T1135New>(form)) {
            if (status == 1) {
                t1135->setFilingState(t1135->isAmended() ? TaxData_T1135New::STATE_AMENDED_FILED
                                                         : TaxData_T1135New::STATE_FILED);
            } else if (t1135->getFilingState() == TaxData_T1135New::STATE_FILED) {
                return;
            }
            t1135->setFilingResult(text);
            t1135->setFilingTime(getCurTimeStr());
        }
    }
}

CString IndividualTaxData::defaultFileName() const
{
    const char* shortCode = Global_Forms_Info[m_mainFormType].szShortCode;
    const QString firstName = m_entity ? QString(m_entity->getFirstName()) : QString();
    const QString lastName = m_entity ? QString(m_entity->getLastName()) : QString();
    // One pass, so a name holding "%3" stays as it is.
    const QString name = QStringLiteral("%1_%2_%3_%4")
                             .arg(QString::fromUtf8(shortCode ? shortCode : ""), firstName, lastName,
                                  QString::number(FILE_YEAR));
    return makeValidFilename(CString(name));
}
