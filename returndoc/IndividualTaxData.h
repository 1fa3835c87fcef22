#pragma once

#include "CReservedArea.h"
#include "CString.h"
#include "CTaxData_Form.h"
#include "FilingVarmap.h"
#include "FormEntry.h"

#include <QString>
#include <QtGlobal>

#include <climits>
#include <list>
#include <unordered_map>
#include <vector>

class CEnumTaxFormObj;
class EntityEntry;
class MyDataStream;
class QWidget;
struct ValidationRecord;

// One open return: its taxpayer, the type of its main form and the ordered
// list of its forms. The return owns its entries, their forms and its own
// copy of the taxpayer record (the taxpayer list rebuilds its records on
// every reload, so a return never points into it).
//
// The order of the list is the order of the return file, of every walk over
// the forms, of the form tree and of slip and supplement numbering; "the form
// of a type" always means the first one in this order.
class IndividualTaxData
{
public:
    // The return-file frame this program writes: format version, tax year,
    // and the marker handed to every form body (kept in reserved slot 2; the
    // note is slot 1).
    static constexpr quint32 FILE_VERSION = 66098;
    static constexpr int FILE_YEAR = 2024;
    static constexpr const char* FILE_MARKER = "2020quorbellindale";
    static constexpr int NOTE_SLOT = 1;
    static constexpr int MARKER_SLOT = 2;
    // Written after the year and skipped when read.
    static constexpr int FILE_CONSTANT = 5959;
    // Versions this program reads: those whose upper 16 bits are 1.
    static constexpr quint32 OLDEST_VERSION = 0x10000;
    static constexpr quint32 NEWEST_VERSION = 0x1FFFF;
    // Entries carry their instance id and extra from this version on; older
    // files number their entries from the stored next instance id.
    static constexpr quint32 INSTANCE_ID_VERSION = 65856;
    // Files up to this version open with an empty note.
    static constexpr quint32 LAST_VERSION_WITHOUT_NOTE = 66033;
    // More entries than this only a damaged file claims.
    static constexpr qint32 MAX_ENTRIES = 1000000;

    // What Serialize returns when it does not return the file version.
    enum FileResult {
        // Loading: the version is outside OLDEST_VERSION to NEWEST_VERSION.
        FILE_NOT_RETURN_FILE = -1,
        // Loading: the file is truncated or damaged: the stream failed inside
        // the frame or a form body, or a count is out of range.
        FILE_DAMAGED = -2,
        // Loading: an entry has a form type the form factory does not make.
        FILE_UNKNOWN_FORM = -3,
        // Storing: the device did not take every byte.
        FILE_WRITE_FAILED = -4,
        // Saving to a path: the file was written whole and replaced the old one.
        FILE_SAVED = 0,
    };

    // An empty return of the current file version for a copy of the taxpayer
    // (none when given none) and the id of its return-file row (0: none yet).
    IndividualTaxData(const EntityEntry* entity, int recordId);
    // Deletes every form and entry, then the taxpayer copy.
    virtual ~IndividualTaxData();

    IndividualTaxData(const IndividualTaxData&) = delete;
    IndividualTaxData& operator=(const IndividualTaxData&) = delete;

    // Deletes every form and entry; everything else stays.
    void clear();
    // Makes this return hold copies of the other's forms: same types,
    // instance ids and extras in the same order, form values assigned with
    // the form's operator=. Takes the file version and main form type too;
    // the next instance id, taxpayer, record id, year and note stay this
    // return's own.
    IndividualTaxData& copyFrom(const IndividualTaxData& other);

    // A new entry with a new form of the type, or null (nothing changes) for
    // a type the form factory does not make. Appended, the entry joins the
    // list, and when no id or one that another form of the type already holds
    // is given (0 for the slips and supplements the user adds), it takes a
    // fresh one from the next instance id: two forms of one type never share
    // an id, so a return always equals an unchanged copy of it. Not appended,
    // the entry is the caller's, with the id given.
    FormEntry* addForm(int type, int instanceId, bool append, int extra);
    // The one entry of the type. With several: null, nothing created. With
    // none: null unless create is set; then the next instance id is taken
    // (even when the type cannot be made) and a new entry appended with it.
    FormEntry* findOrCreate(int type, bool create);
    // The form of the first entry of the type whose instance id is the given
    // one (any id when it is 0), or null.
    CTaxData_Form* findForm(int type, int instanceId) const;
    // The first form of the main form type, or null.
    CTaxData_Form* mainFormData() const;
    // The taxpayer the main form describes, a new record owned by the caller;
    // null when the form tells none or the return has no main form (logged).
    EntityEntry* deduceEntity() const;
    // Deletes the form. With unlink, its entry leaves the list and is deleted
    // too; a form no entry holds is left alone. Without unlink only the form
    // is deleted (one whose entry is not listed); a form that a listed entry
    // still holds is unlinked all the same, so the list never keeps a deleted
    // form. Null does nothing.
    void removeForm(CTaxData_Form* form, bool unlink);

    // Every form of the other return has an unchanged counterpart here: the
    // first entry of its type (and, for a type a return holds several of, of
    // its instance id). Entries that only this return has are not looked for.
    bool sameForms(const IndividualTaxData& other) const;
    // Same number of entries and sameForms.
    bool operator==(const IndividualTaxData& other) const;
    bool operator!=(const IndividualTaxData& other) const { return !(*this == other); }

    bool isT1013Return() const { return m_mainFormType == FORM_T1013; }
    bool isMainFormType(int type) const { return m_mainFormType == type; }

    int getMainFormType() const { return m_mainFormType; }
    void setMainFormType(int type) { m_mainFormType = type; }
    // The return's own record (null without taxpayer). Ids found or assigned
    // in the database are set on this record.
    EntityEntry* getEntity() const { return m_entity; }
    // Replaces the return's record with a copy of the given one (none: no taxpayer).
    void setEntity(const EntityEntry* entity);
    int getRecordId() const { return m_recordId; }
    void setRecordId(int id) { m_recordId = id; }
    int getNextInstanceId() const { return m_nextInstanceId; }
    // The next instance id; the counter moves on by one.
    int takeNextInstanceId();
    quint32 getFileVersion() const { return m_fileVersion; }
    const std::vector<FormEntry*>& getForms() const { return m_forms; }
    // The forms of a type, as the class that type is made of, in list order.
    template <class Form>
    std::vector<Form*> formsOfType(int type) const
    {
        std::vector<Form*> forms;
        for (const FormEntry* entry : m_forms) {
            if (entry->formType == type)
                if (Form* form = dynamic_cast<Form*>(entry->form))
                    forms.push_back(form);
        }
        return forms;
    }
    const CString& getNote() const { return m_note; }
    // The number of entries of the type; of all entries for type 0.
    int countForms(int type) const;

    // Writes the whole return file, or reads one into a freshly constructed
    // return, by the stream's direction. Storing: the current frame, with the
    // note and the marker in the reserved area; returns FILE_VERSION, or
    // FILE_WRITE_FAILED when the device refused bytes (a caller writing
    // through a QSaveFile then does not commit). Loading: returns the file's
    // version or a negative FileResult (no message: the caller tells the
    // user). A refused return may hold the entries read before the fault;
    // callers discard it.
    int Serialize(MyDataStream& ar);
    // Opens the file and reads it into a new return for the taxpayer (a copy
    // of it; none for none) and the return-file row, recalculated, owned by
    // the caller. Null when the file cannot be opened or is refused; err (when
    // given) is 99 when an exception ended the reading, else 0; reason (when
    // given) says in a user's words what is wrong with the file.
    static IndividualTaxData* loadReturn(int recordId, const EntityEntry* entity, const QString& path, int* err,
                                         QString* reason = nullptr);
    // The main form's print XML under its short name, the main form made
    // first when the return has none. 0 and nothing written on a loading
    // stream; 99 when the return holds the main form more than once or it
    // cannot be made; FILE_WRITE_FAILED when the device refused bytes; else 0.
    int writeMainFormXml(MyDataStream& ar);

    // Writes the return file (Serialize) or the print XML (writeMainFormXml)
    // whole to the path: the file there is replaced only once everything is
    // written. FILE_SAVED, else the failure's code (FILE_WRITE_FAILED when
    // the file could not be written), the old file unchanged and the reason
    // in reason when given.
    int saveReturnFile(const QString& path, QString* reason = nullptr);
    int saveMainFormXml(const QString& path, QString* reason = nullptr);

    // Hands every entry, in list order, to the visitor: begin, visit until a
    // visit returns false, end (also after such a stop). param passes through
    // to all three unchanged. The visitor must not add or remove forms.
    void forEachForm(CEnumTaxFormObj& visitor, void* param);

    // New returns. startNew makes the return one of the main form type and
    // adds the main form: the entry, or null with the return emptied when the
    // form cannot be made. The starters run once, on a freshly constructed
    // return that holds its taxpayer, and add the companion forms of their
    // type: a trust's T183, the first T1134 supplement, the first T106 slip.
    FormEntry* startNew(int type);
    void startNewT1135();
    void startNewT1013();
    void startNewT1134();
    void startNewT2200();
    void startNewT106();
    void startNewRC59();
    void startNewRC59X();
    void startNewT1044();
    void startNewT3010();
    void startNewNR5();
    void startNewSch89();
    void startNewT2054();
    void startNewUHT2900();

    // The whole-return recalculation after an edit of the given form (null
    // when no form was edited): the taxpayer's identity into the main form,
    // the edited form, then the slips and summary of a T106 return, the
    // supplements and T1134 of a T1134 return, or every form of any other.
    void calculateAll(CTaxData_Form* form);
    // The recalculation after the form was added at the end of the list, on
    // a return recalculated (calculateAll) since its last change: as
    // calculateAll, but on a T106 return whose slips the last recalculation
    // counted, with the summary's Part I as the slips hold it, the other
    // slips only take their place and the new count; their totals stand as
    // that recalculation left them. Anything else is recalculated whole.
    void calculateAdded(CTaxData_Form* added);
    // Writes the taxpayer's identity into the main form, by main form type
    // and kind of taxpayer; the address only when asked (a new return).
    // -1 without taxpayer (nothing written), else 0.
    int fillEntityIntoMainForm(bool withAddress);
    // One item of filing information from the first form of the type:
    // 995 tax year, 996 filing name, 997 period end, 998 period start,
    // 999 filing number. An item the form type does not give leaves out as
    // it was. 1 when a filing name was delivered, else 0.
    int getFilingInfo(int formType, int infoId, CString& out) const;
    // Validates the first form of the type and, for a T106 summary or a
    // T1134, every slip or supplement of the return in list order (also when
    // the main form had nothing to say). Appends a record (kind tax form,
    // owned by the list) for each form with messages; a return without such
    // a form gets one record with "No form is in the filing package.".
    // Returns the number of messages appended.
    int collectMessages(unsigned char flag, int formType, std::list<ValidationRecord*>& records);
    // The sub-form a return of the main form type holds several of (the
    // T106 slip, the T1134 supplement); 0 for none.
    static int subFormTypeOf(int mainFormType);
    // Stores the outcome of an online filing in the first T1013 or T1135.
    void setFilingResult(int formType, int status, const QString& text);
    // The name part of an untitled return's file name: the main form's short
    // code, the taxpayer's first and last name and the tax year, joined by
    // underscores and made a valid file name.
    CString defaultFileName() const;

    // ---- Online filing (filing/FilingRequest.cpp)

    // What the request assembly returns besides 0 and the codes it passes on
    // from the template expansion and the form classes.
    enum FilingRequestResult {
        // No form of the main form type, or not of the class that type needs.
        REQUEST_NO_FORM = -100,
        // The taxpayer is a trust and the return holds no T183.
        REQUEST_NO_T183 = -105,
        // The user did not confirm the payment a T2054 has due.
        REQUEST_PAYMENT_NOT_CONFIRMED = 111,
    };

    // Appends the return's e-file XML to xml, built from the template parts
    // in vars, after writing the request variables (tax year, software
    // identification, a trust's T183 keys) into vars. 0, or the first
    // failure's code; whatever was appended before a failure stays in xml.
    int buildFilingRequest(CString& xml, FilingVarmap& vars);
    // The e-filer's keys: number and password, representative id, a trust's
    // account number for its T1135, the test case (testing mode) and the
    // first-time flag. Values are XML text.
    void fillFilingVars(FilingVarmap& vars) const;
    // "test_qlt_" + the main form's short code + ".xml"; returns 0.
    int testRequestFileName(CString& name) const;
    // The RC59's or RC59X's content for a return of that main form type;
    // 0 with xml untouched for any other; REQUEST_NO_FORM without its form.
    int getRc59Xml(CString& xml) const;
    // For a T2054 owing a payment, asks the user to confirm it will be made:
    // 0, or REQUEST_PAYMENT_NOT_CONFIRMED after a No. 0 for any other return.
    int confirmPaymentDue(QWidget* parent) const;

private:
    friend class ReturnFileFrame;

    int writeRequestVars(FilingVarmap& vars);
    int getT1013Xml(CString& xml, FilingVarmap& vars);
    int getSersBody(CString& xml, FilingVarmap& vars);
    int getT1135Xml(CString& xml, FilingVarmap& vars);
    int getT106Xml(CString& xml, FilingVarmap& vars);
    int getT1134Xml(CString& xml, FilingVarmap& vars);

    // Appends a new entry with exactly the given id; null when the type
    // cannot be made.
    FormEntry* appendEntry(int type, int instanceId, int extra);
    // Adds the entry at the end of the list.
    void listEntry(FormEntry* entry);
    // Whether a listed entry of the type holds the id: one look-up in
    // m_instanceIds, so a file of many entries loads in time linear in them.
    bool holdsInstanceId(int type, int instanceId) const;
    static quint64 instanceKey(int type, int instanceId);
    void recalculate(CTaxData_Form* form, bool added);
    void syncT106();
    // The slips' share of calculateAdded; false, with nothing changed, when
    // the return is not as that asks and must be recalculated whole.
    bool syncAddedT106Slip(CTaxData_Form* added);
    void syncT1134();
    void fillEntityIntoT1135(bool withAddress);

    int m_nextInstanceId;
    ENUMTYPE_FORM m_mainFormType = 0;
    EntityEntry* m_entity = nullptr;
    int m_recordId;
    quint32 m_fileVersion = FILE_VERSION;
    // The year of the file last written or read; nothing reads it.
    int m_fileYear = FILE_YEAR;
    std::vector<FormEntry*> m_forms;
    CReservedArea m_reservedArea;
    CString m_note;
    // How many listed entries hold each (form type, instance id).
    std::unordered_map<quint64, int> m_instanceIds;
    // The slips the last whole recalculation of a T106 return counted; -1
    // before one, and once the list is emptied.
    int m_syncedSlips = -1;
};
