/*
 * Holds one return as a list of form entries, with a count per (type, instance id) key kept beside
 * it so ids can be checked without a scan. Forms are made through createForm, listed through
 * listEntry and destroyed by removeForm or clear, which keep the list and the counts in step.
 * Reading and writing go through ReturnFileFrame; loadReturn and the save methods wrap it in file
 * handling and reasons for the user. Filing information and filing results are read and set on a
 * form found by type, cast to its concrete class.
 */
#include "IndividualTaxData.h"

#include "CEnumTaxFormObj.h"
#include "EntityEntry.h"
#include "FileNames.h"
#include "FormEntry.h"
#include "FormFactory.h"
#include "Formats.h"
#include "GlobalTables.h"
#include "LocalFormsInfo.h"
#include "MyDataStream.h"
#include "ReturnFileFrame.h"
#include "WaitCursor.h"
#include "WholeFile.h"

#include "common/CSersCorpForm.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1135New.h"
#include "t106/TaxData_T106Summary.h"
#include "t1134/TaxData_T1134.h"

#include <QFile>
#include <QtDebug>
#include <algorithm>
#include <climits>
#include <memory>

namespace {

// Ids of the filing facts getFilingInfo can give; any other id gives no text.
enum FilingInfo {
    INFO_TAX_YEAR = 995,
    INFO_FILING_NAME = 996,
    INFO_PERIOD_END = 997,
    INFO_PERIOD_START = 998,
    INFO_FILING_NUMBER = 999,
};

// The filing information of a form that names its filer and its period
// (the T1135 and the T1134); 1 for the filer's name.
template <class Form>
int periodFilingInfo(const Form& form, int infoId, CString& out)
{
    // Only the filing name returns 1; every other id returns 0, and an unknown id leaves out
    // untouched.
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

} // namespace

// The counter starts at 1 because 0 means "no id" to addForm and "any id" to findForm.
IndividualTaxData::IndividualTaxData(const EntityEntry* entity, int recordId)
    : m_nextInstanceId(1)
    , m_recordId(recordId)
{
    // The entity is copied, not kept by pointer; a null entity leaves m_entity null.
    setEntity(entity);
}

IndividualTaxData::~IndividualTaxData()
{
    // clear frees the forms and entries; the owned copy of the entity is deleted here.
    clear();
    delete m_entity;
}

void IndividualTaxData::clear()
{
    // Each listed entry owns its form, so both are deleted; unlisted entries handed out by addForm
    // are not touched.
    for (FormEntry* entry : m_forms) {
        delete entry->form;
        delete entry;
    }
    m_forms.clear();
    m_instanceIds.clear();
    m_syncedSlips = -1;
}

IndividualTaxData& IndividualTaxData::copyFrom(const IndividualTaxData& other)
{
    // A self-copy would clear the source before reading it.
    if (&other == this)
        return *this;
    clear();
    m_fileVersion = other.m_fileVersion;
    m_mainFormType = other.m_mainFormType;
    for (const FormEntry* source : other.m_forms) {
        // The ids are copied as they are, so each copy pairs with its source.
        FormEntry* entry = appendEntry(source->formType, source->instanceId, source->extra);
        // Null only for a type createForm does not know; such a form is left out, so the copy may
        // hold fewer forms.
        if (entry)
            *entry->form = *source->form;
    }
    return *this;
}

FormEntry* IndividualTaxData::appendEntry(int type, int instanceId, int extra)
{
    // Made unlisted with the given id, then listed: no fresh id is taken, even for 0 or an id
    // already held.
    FormEntry* entry = addForm(type, instanceId, false, extra);
    if (entry)
        listEntry(entry);
    return entry;
}

FormEntry* IndividualTaxData::addForm(int type, int instanceId, bool append, int extra)
{
    // Made first, so an unknown type returns null before any id is taken.
    CTaxData_Form* form = createForm(type);
    if (!form)
        return nullptr;
    if (append) {
        // With append, 0 or an id already held for this type is replaced. With ids 1 and 2 held
        // and the counter at 2: 2 is taken and found held, then 3 is taken and used, and the
        // counter stands at 4.
        while (instanceId == 0 || holdsInstanceId(type, instanceId))
            instanceId = takeNextInstanceId();
    }
    FormEntry* entry = new FormEntry;
    entry->formType = type;
    entry->instanceId = instanceId;
    entry->extra = extra;
    entry->form = form;
    // Without append the entry is returned unlisted and belongs to the caller.
    if (append)
        listEntry(entry);
    return entry;
}

void IndividualTaxData::listEntry(FormEntry* entry)
{
    m_forms.push_back(entry);
    // Counted per listing, so duplicate ids read from a file are tracked, and removeForm drops the
    // key only with the last of them.
    ++m_instanceIds[instanceKey(entry->formType, entry->instanceId)];
}

quint64 IndividualTaxData::instanceKey(int type, int instanceId)
{
    // The type goes in the high 32 bits and the id in the low; the quint32 casts keep a negative
    // id's sign bits out of the type half. Type 5 with id 3 gives 0x0000000500000003.
    return (quint64(quint32(type)) << 32) | quint32(instanceId);
}

bool IndividualTaxData::holdsInstanceId(int type, int instanceId) const
{
    return m_instanceIds.count(instanceKey(type, instanceId)) != 0;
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
    // Looks for the single entry of the type: a second entry of the type makes the result null, so
    // a type held twice is never taken as one form.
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
    // Nothing found and create set: a fresh id is taken, and addForm takes more if that id is
    // already held.
    const int id = takeNextInstanceId();
    return addForm(type, id, true, 0);
}

CTaxData_Form* IndividualTaxData::findForm(int type, int instanceId) const
{
    for (const FormEntry* entry : m_forms) {
        // An instanceId of 0 matches the first entry of the type in list order.
        if (entry->formType == type && (instanceId == 0 || entry->instanceId == instanceId))
            return entry->form;
    }
    return nullptr;
}

CTaxData_Form* IndividualTaxData::mainFormData() const
{
    // The first form of the main type, whatever its instance id.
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
    // A form not in the list is deleted unless unlink is set, which leaves it to the caller. A
    // listed form is unlisted, its id count lowered (the key erased at zero), and the form and its
    // entry deleted.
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
    const auto held = m_instanceIds.find(instanceKey(entry->formType, entry->instanceId));
    if (held != m_instanceIds.end() && --held->second == 0)
        m_instanceIds.erase(held);
    delete entry->form;
    delete entry;
}

bool IndividualTaxData::sameForms(const IndividualTaxData& other) const
{
    // A form of a kind a return holds many of is matched by its instance id,
    // any other by its type alone; each is compared with the first of this
    // return's forms that matches. Looked up by key, so comparing returns of
    // thousands of slips (the first change after a save, closing) is linear.
    const auto matchKey = [](const FormEntry* entry) {
        // Forms not of a multiple kind get id 0 in their key, so they match by type whatever their
        // ids.
        return instanceKey(entry->formType, IsMultipleForm(entry->formType) ? entry->instanceId : 0);
    };
    std::unordered_map<quint64, const FormEntry*> firstOfKey;
    firstOfKey.reserve(m_forms.size());
    for (const FormEntry* entry : m_forms)
        firstOfKey.emplace(matchKey(entry), entry);
    for (const FormEntry* theirs : other.m_forms) {
        const auto mine = firstOfKey.find(matchKey(theirs));
        if (mine == firstOfKey.end() || *theirs->form != *mine->second->form)
            return false;
    }
    return true;
}

bool IndividualTaxData::operator==(const IndividualTaxData& other) const
{
    // The size check adds a count condition; sameForms only checks that each of other's forms has
    // a matching form here.
    return m_forms.size() == other.m_forms.size() && sameForms(other);
}

void IndividualTaxData::setEntity(const EntityEntry* entity)
{
    // Passing the entity already held would otherwise free it before it is copied.
    if (entity == m_entity)
        return;
    delete m_entity;
    m_entity = entity ? new EntityEntry(*entity) : nullptr;
}

int IndividualTaxData::countForms(int type) const
{
    // A type of 0 counts every form.
    if (type == 0)
        return int(m_forms.size());
    return int(std::count_if(m_forms.begin(), m_forms.end(),
                             [type](const FormEntry* entry) { return entry->formType == type; }));
}

void IndividualTaxData::forEachForm(CEnumTaxFormObj& visitor, void* param)
{
    // The result of begin is ignored, and end runs even when a visit stops the walk.
    visitor.begin(param);
    for (FormEntry* entry : m_forms) {
        if (!visitor.visit(entry, param))
            break;
    }
    visitor.end(param);
}

// ---------------------------------------------------------------------------
// Return file (the frame itself: ReturnFileFrame)

int IndividualTaxData::Serialize(MyDataStream& ar)
{
    ReturnFileFrame frame(*this);
    // One frame does both directions; the stream's mode picks store or load, and the result is the
    // frame's.
    return ar.IsStoring() ? frame.store(ar) : frame.load(ar);
}

namespace {

// What is wrong with a file the reader refused, as the user is told.
QString refusalReason(int result)
{
    // Any negative result other than these two is reported as a damaged file.
    switch (result) {
    case IndividualTaxData::FILE_NOT_RETURN_FILE:
        return QStringLiteral("it is not a return file of this program, or one of a version it cannot read");
    case IndividualTaxData::FILE_UNKNOWN_FORM:
        return QStringLiteral("it holds a form this program does not know");
    default:
        return QStringLiteral("the file is cut short or damaged");
    }
}

} // namespace

IndividualTaxData* IndividualTaxData::loadReturn(int recordId, const EntityEntry* entity, const QString& path, int* err,
                                                 QString* reason)
{
    // err is set to 0 here and to 99 on an exception.
    if (err)
        *err = 0;
    QString why;
    IndividualTaxData* loaded = nullptr;
    {
        // Inside a block, so the WaitCursor ends before the results are handed back.
        WaitCursor wait;
        try {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                why = QStringLiteral("it cannot be read (%1)").arg(file.errorString());
            } else {
                MyDataStream ar(&file);
                // Built inside unique_ptr, so a refused or throwing load deletes the return.
                auto doc = std::make_unique<IndividualTaxData>(entity, recordId);
                const int result = doc->Serialize(ar);
                // A negative result is a refusal; 0 or more means the return was read.
                if (result < 0) {
                    why = refusalReason(result);
                } else {
                    // A loaded return is recalculated before it is handed out, and the caller owns
                    // it.
                    doc->calculateAll(nullptr);
                    loaded = doc.release();
                }
            }
        } catch (...) {
            if (err)
                *err = 99;
            why = QStringLiteral("it could not be read");
        }
    }
    if (reason)
        *reason = why;
    return loaded;
}

int IndividualTaxData::writeMainFormXml(MyDataStream& ar)
{
    // When the stream is reading, nothing is done and 0 is returned.
    if (!ar.IsStoring())
        return 0;
    // The main form is made if absent; null for an unknown type or a type held twice, reported as
    // 99.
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
            // Succeeds only when Serialize returns the current FILE_VERSION and the stream reports
            // no error.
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
    // A non-zero result from writeMainFormXml, such as 99, is passed on; otherwise the failed
    // write gives FILE_WRITE_FAILED.
    return result != 0 ? result : int(FILE_WRITE_FAILED);
}
int IndividualTaxData::getFilingInfo(int formType, int infoId, CString& out) const
{
    CTaxData_Form* form = findForm(formType, 0);
    if (!form)
        return 0;
    // Only these types give filing details; for the others out is untouched, and every path
    // returns 0 except the T1135's or T1134's filing name.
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
        // The T106 summary gives only its tax year.
        if (TaxData_T106Summary* t106 = formAs<TaxData_T106Summary>(form); t106 && infoId == INFO_TAX_YEAR)
            out = CString::Formatted("%d", t106->getTaxYear());
        break;
    case FORM_SCH89:
    case FORM_T2054:
        // Both forms are taken as CSersCorpForm and give only getFullBN's text as the filing
        // number.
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
            // Status 1 stores text as the confirmation and clears the message; any other status
            // stores it as the message and keeps an earlier confirmation.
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
                // Status 1 marks the form filed, or amended-filed when it is amended; a failure on
                // a form already in STATE_FILED changes nothing, so it keeps its filed result.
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
    // Without an entity both names are empty, so the name keeps its underscores around empty
    // parts.
    const QString firstName = m_entity ? QString(m_entity->getFirstName()) : QString();
    const QString lastName = m_entity ? QString(m_entity->getLastName()) : QString();
    // One pass, so a name holding "%3" stays as it is.
    const QString name = QStringLiteral("%1_%2_%3_%4")
                             .arg(QString::fromUtf8(shortCode ? shortCode : ""), firstName, lastName,
                                  QString::number(FILE_YEAR));
    // The short code, first name, last name and FILE_YEAR, joined by underscores, pass through
    // makeValidFilename.
    return makeValidFilename(CString(name));
}
