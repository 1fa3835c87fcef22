#pragma once

#include "CField.h"
#include "CString.h"
#include "GlobalTables.h"
#include "tessary_global.h"

#include <QObject>

#include <cstdio>
#include <list>
#include <map>
#include <string>
#include <vector>

class BaseTaxPage;
class EntityEntry;
class MyDataStream;
class QWidget;

// Form type codes (FormType, GlobalTables.h) and province codes.
typedef int ENUMTYPE_FORM;
typedef int ENUMTYPE_PROVINCE;

// Records of operations the program never calls with content of its own.
struct _ReFileFieldCompareStru
{
};
struct DependantInfoStruct
{
};
struct STRUCT_NETFILE_TIA_FIELD_TYPE
{
};
struct NetfileGenObjParamStru
{
    unsigned char cFlag = 0; // handed to WriteNetfile as its first argument
    int nFormCount = 0; // forms of type 35 written so far
};

// Base class of every form. A form class derives from it, holds its data as
// public field members and registers each field once, in its constructor,
// in the field list (registerField, or append to m_fieldList and set the
// name). Everything generic is done here over that list: storing and
// loading the form body in a return file, copying, comparing, the print XML
// and the developer export. So the number, order and classes of the fields
// are the layout of the form's stored body.
//
// Form body, from the stream's current position (MyDataStream: big-endian):
//   qint32 form type, quint32 number of fields,
//   then per field: quint8 field kind (CField::FieldKind) and the value:
//     text       CStringField::serializeValue (depends on the file version)
//     int        qint32
//     amount, percentage   IEEE double
//     check box  quint8 0 or 1
//     date       qint64 Julian day (smallest qint64 = no date)
//     date-time  the date as above, then qint32 ms since midnight (-1 = none)
// Registers a form's field member under the member's own name ("fld_...").
#define REGISTER_FIELD(field) registerField(field, #field)

class TESSARY_EXPORT CTaxData_Form : public QObject
{
    Q_OBJECT

public:
    // Results of Serialize and SerializeXml.
    enum SerializeResult {
        SERIALIZE_OK = 0,
        // Loading: the stream failed or ended early, or the body is not one of
        // this form (another type, another field list, a value out of range).
        // The form keeps the values it had and the stream is marked failed.
        SERIALIZE_DAMAGED = -2,
        // Storing: the device did not take every byte.
        SERIALIZE_WRITE_FAILED = -4,
    };

    explicit CTaxData_Form(ENUMTYPE_FORM formType);
    ~CTaxData_Form() override;

    ENUMTYPE_FORM getFormType() const { return m_formType; }
    // Every form of the program is a tax form (FormKind); the slips and
    // supplements too, which are named by their long names.
    int getFormKind() const { return FORM_KIND_TAX; }
    const std::vector<CField*>& getFieldList() const { return m_fieldList; }
    // The registered field of that name, or null.
    CField* findField(const std::string& name) const;

    bool isCoupledReturn() const { return m_coupledReturn; }
    void setCoupledReturn(bool coupled) { m_coupledReturn = coupled; }

    // Creates the form's pages, appending each to pages (the caller owns
    // them); returns 1. The base has no pages and returns 0.
    virtual int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent);
    // Copies every field value of a form of the same class. Fields are paired
    // by position; a pair of different kinds is skipped.
    virtual CTaxData_Form& operator=(CTaxData_Form& other);
    // True when any field value differs, or the field lists differ.
    virtual bool operator!=(CTaxData_Form& other);
    virtual bool ShouldBeImported(unsigned char flag, ENUMTYPE_PROVINCE province);
    // Carries the form over to a new tax year; the base keeps every value.
    virtual void ChangeToNewYearData(bool keep);
    virtual int SyncSharedData(CTaxData_Form* other);
    // A yes/no query that no form answers with yes.
    virtual bool IsFlagged() const { return false; }
    // Stores or loads the form body by the stream's direction; the layout
    // follows the file version. The marker (the return file's) is not part of
    // the body. Returns a SerializeResult.
    virtual int Serialize(unsigned int version, const CString& marker, MyDataStream& ar);
    // Writes the print XML, UTF-8:
    //   <form name="..." type="..." instance="...">
    //     <field name="fld_..." [text="second text"]>value</field> ...
    //   </form>
    // Nothing on a loading stream (returns 0). Returns a SerializeResult.
    virtual int SerializeXml(const std::string& formName, int instanceId, MyDataStream& ar);
    virtual int SerializeXmlStart(const std::string& formName, int instanceId, MyDataStream& ar);
    virtual int SerializeXmlBody(MyDataStream& ar);
    virtual int SerializeXmlEnd(MyDataStream& ar);
    // A new taxpayer record (id 0) describing the filer, owned by the caller,
    // or null; the base gives null.
    virtual EntityEntry* deduceEntity();
    // Names one instance of the form; the base gives the form type's long name.
    virtual void GetDisplayName(CString& name);
    // Brings computed fields up to date; returns 0.
    virtual int Calculate();
    virtual int Calculate02();
    virtual int ReFileCompareFields(CTaxData_Form* other, std::map<int, _ReFileFieldCompareStru>& changes);
    virtual int Warning(std::list<CString>& messages);
    // Appends one message per finding to messages; returns how many it appended.
    virtual int Validate(unsigned char flag, std::list<CString>& messages);
    virtual int ValidateAndCorrect();
    virtual void WriteNetfile(unsigned char flag, NetfileGenObjParamStru& param);
    virtual void SetDepInfo(DependantInfoStruct* info);
    // Developer export of the form's description, into files named after the
    // first name (made a valid file name) in the given folder: "<name>.xml"
    // for WriteGlimmerFormXmlFile and WriteXMLFile, "<name>.java" for
    // WriteJavaFile (whose flag is not read). Each returns 0, or -1 when the
    // file cannot be written.
    virtual int WriteGlimmerFormXmlFile(const char* folder, const char* name1, const char* name2, unsigned int version);
    virtual int WriteJavaFile(const char* folder, const char* className, bool flag);
    virtual int WriteXMLFile(const char* folder, const char* name1, const char* name2, unsigned int version);
    virtual void FillTestPrintData();
    virtual void GetXtraPrintFields(std::list<std::string>& names);
    virtual void WriteJavaFileDeclaration(FILE* file);
    virtual void WriteJavaFileContruction(FILE* file);
    virtual void WriteJavaFileImplementation(FILE* file);

protected:
    // Appends the field to the field list and names it. Forms register a
    // member under its own name with REGISTER_FIELD.
    void registerField(CField& field, const char* name);

    ENUMTYPE_FORM m_formType;
    // The form's fields in registration order; the form owns them as members.
    std::vector<CField*> m_fieldList;

private:
    int loadBody(unsigned int version, MyDataStream& ar);
    int writeDescription(const char* folder, const char* name1, const char* name2, unsigned int version,
                         const char* root);

    bool m_coupledReturn = false;
};
