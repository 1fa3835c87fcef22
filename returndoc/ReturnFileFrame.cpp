/*
 * Writes and reads the frame of a return file around each form's body, working directly on the
 * IndividualTaxData it was given. store stamps the current version and year into the document,
 * then writes the header, the reserved area and, for each entry, its type, instance id and extra
 * before the form's own Serialize. load reads the same fields back in that order, checking the
 * stream after each read, and rebuilds the forms through addForm. Files older than
 * INSTANCE_ID_VERSION carry only the type per entry, so their ids are handed out afresh.
 */
#include "ReturnFileFrame.h"

#include "FormEntry.h"
#include "IndividualTaxData.h"
#include "MyDataStream.h"

#include <QtDebug>

namespace {

using Doc = IndividualTaxData;

} // namespace

int ReturnFileFrame::store(MyDataStream& ar)
{
    Doc& d = m_doc;
    d.m_fileVersion = Doc::FILE_VERSION;
    d.m_fileYear = Doc::FILE_YEAR;
    const CString marker(Doc::FILE_MARKER);
    ar << qint32(d.m_fileVersion) << qint32(d.m_fileYear) << qint32(Doc::FILE_CONSTANT);
    // The note and the marker travel in the reserved area; the same marker is also passed to every
    // form's Serialize.
    d.m_reservedArea.setSlot(Doc::NOTE_SLOT, d.m_note);
    d.m_reservedArea.setSlot(Doc::MARKER_SLOT, marker);
    d.m_reservedArea.writeToArchive(ar);
    ar << qint32(d.m_nextInstanceId) << qint32(d.m_mainFormType) << qint32(d.m_forms.size());
    for (const FormEntry* entry : d.m_forms) {
        ar << qint32(entry->formType) << qint32(entry->instanceId) << qint32(entry->extra);
        if (entry->form->Serialize(d.m_fileVersion, marker, ar) != CTaxData_Form::SERIALIZE_OK || !ar.ok())
            return Doc::FILE_WRITE_FAILED;
    }
    return ar.ok() ? int(Doc::FILE_VERSION) : Doc::FILE_WRITE_FAILED;
}

int ReturnFileFrame::load(MyDataStream& ar)
{
    Doc& d = m_doc;
    qint32 version = 0;
    qint32 year = 0;
    ar >> version;
    if (!ar.ok())
        return Doc::FILE_DAMAGED;
    ar >> year;
    d.m_fileVersion = quint32(version);
    d.m_fileYear = year;
    // The range check comes before any further read, so a file of another kind is reported as not
    // a return file rather than as damaged.
    if (d.m_fileVersion < Doc::OLDEST_VERSION || d.m_fileVersion > Doc::NEWEST_VERSION) {
        return Doc::FILE_NOT_RETURN_FILE;
    }
    qint32 constant = 0;
    ar >> constant;
    if (!ar.ok() || !d.m_reservedArea.readFromArchive(ar))
        return Doc::FILE_DAMAGED;
    d.m_note = d.m_reservedArea.getSlot(Doc::NOTE_SLOT);
    if (d.m_fileVersion <= Doc::LAST_VERSION_WITHOUT_NOTE)
        d.m_note.Empty();
    const CString marker = d.m_reservedArea.getSlot(Doc::MARKER_SLOT);

    qint32 nextInstanceId = 0;
    qint32 mainFormType = 0;
    qint32 count = 0;
    ar >> nextInstanceId >> mainFormType >> count;
    if (!ar.ok())
        return Doc::FILE_DAMAGED;
    d.m_nextInstanceId = nextInstanceId;
    d.m_mainFormType = mainFormType;
    qInfo("mainFormType - [%d]\n", d.m_mainFormType);
    // A count of zero or less leaves the return with no forms and is not an error.
    if (count <= 0)
        return version;
    if (count > Doc::MAX_ENTRIES) {
        ar.markCorrupt();
        return Doc::FILE_DAMAGED;
    }

    const bool withIds = d.m_fileVersion >= Doc::INSTANCE_ID_VERSION;
    for (qint32 i = 0; i < count; ++i) {
        qint32 type = 0;
        qint32 instanceId = 0;
        qint32 extra = 0;
        ar >> type;
        if (withIds)
            ar >> instanceId >> extra;
        if (!ar.ok())
            return Doc::FILE_DAMAGED;
        if (!withIds)
            instanceId = d.takeNextInstanceId();
        FormEntry* entry = d.addForm(type, instanceId, true, extra);
        if (!entry)
            return Doc::FILE_UNKNOWN_FORM;
        if (entry->form->Serialize(d.m_fileVersion, marker, ar) != CTaxData_Form::SERIALIZE_OK || !ar.ok())
            return Doc::FILE_DAMAGED;
    }
    return version;
}
