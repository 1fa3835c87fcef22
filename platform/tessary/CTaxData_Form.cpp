/*
 * Implements the generic part of a form: the ordered field list built by registerField, and
 * everything done through it. That covers copying and comparing values, the binary body in the
 * return file, the print XML, and the exported XML description and Java class. A body is written
 * as the form type, the field count, then for each field its kind byte and value. loadBody accepts
 * a body only for the same type and field list, and puts the old values back on any mismatch.
 * Calculate, Validate and the other hook methods here return 0, false or null, or do nothing.
 */
#include "CTaxData_Form.h"

#include "CStringField.h"
#include "CTypedField.h"
#include "FileNames.h"
#include "GlobalTables.h"
#include "MyDataStream.h"
#include "WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QVariant>
#include <QVector>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// A field list longer than this is not a form body of ours.
constexpr quint32 MAX_FIELDS = 100000;

QByteArray xmlAttribute(const char* name, const QString& value)
{
    // Example: name "type" and value 12 give ` type="12"`; the value is XML-escaped, so a quote
    // inside it becomes &quot;.
    return QByteArray(" ") + name + "=\"" + CString(value).toXmlString().toUtf8() + '"';
}

QString exportPath(const char* folder, const char* name, const char* suffix)
{
    // An empty result makes the writers return -1 before any file is opened.
    if (!folder || !*folder || !name || !*name)
        return QString();
    return QDir(QString::fromUtf8(folder)).filePath(makeValidFilename(CString(name)) + QLatin1String(suffix));
}

const char* javaType(CField::FieldKind kind)
{
    // Dates, date-times and strings all become String, holding the print text that
    // WriteJavaFileContruction writes for them.
    switch (kind) {
    case CField::KindInt:
        return "int";
    case CField::KindFloat:
    case CField::KindPercent:
        return "double";
    case CField::KindBool:
        return "boolean";
    default:
        return "String";
    }
}

// A Java string literal: quotes, backslashes and everything outside
// printable ASCII escaped.
std::string javaLiteral(const QString& text)
{
    std::string out = "\"";
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == '"' || u == '\\') {
            out += '\\';
            out += char(u);
        } else if (u >= 0x20 && u < 0x7f) {
            out += char(u);
        } else {
            out += QString::asprintf("\\u%04x", u).toStdString();
        }
    }
    return out + "\"";
}

} // namespace

CTaxData_Form::CTaxData_Form(ENUMTYPE_FORM formType)
    : m_formType(formType)
{
}

CTaxData_Form::~CTaxData_Form() = default;

void CTaxData_Form::registerField(CField& field, const char* name)
{
    // The position passed is the field's index before it is appended, so forms of one type that
    // register in the same order share each name by position.
    field.m_name.assign(m_formType, unsigned(m_fieldList.size()), name);
    m_fieldList.push_back(&field);
}

CField* CTaxData_Form::findField(const std::string& name) const
{
    // A linear search by name; when names repeat, the first registered field is returned.
    const auto it = std::find_if(m_fieldList.begin(), m_fieldList.end(),
                                 [&](const CField* f) { return f->m_name == name; });
    return it == m_fieldList.end() ? nullptr : *it;
}

int CTaxData_Form::getUIPages(std::list<BaseTaxPage*>&, QWidget*)
{
    return 0;
}

// Copies values by position over the shorter of the two lists. Each field ignores a value of
// another kind, and the extra fields of the longer form keep their values.
CTaxData_Form& CTaxData_Form::operator=(CTaxData_Form& other)
{
    if (&other == this)
        return *this;
    const size_t n = std::min(m_fieldList.size(), other.m_fieldList.size());
    for (size_t i = 0; i < n; ++i)
        m_fieldList[i]->copyValue(*other.m_fieldList[i]);
    return *this;
}

// Lists of different lengths always differ; otherwise, one field whose kind or value differs makes
// the forms differ.
bool CTaxData_Form::operator!=(CTaxData_Form& other)
{
    if (m_fieldList.size() != other.m_fieldList.size())
        return true;
    for (size_t i = 0; i < m_fieldList.size(); ++i) {
        if (!m_fieldList[i]->sameValue(*other.m_fieldList[i]))
            return true;
    }
    return false;
}

bool CTaxData_Form::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return false;
}

void CTaxData_Form::ChangeToNewYearData(bool) { }

int CTaxData_Form::SyncSharedData(CTaxData_Form*)
{
    return 0;
}

// When storing, the stream's status is checked only once, at the end. A failed field write does
// not stop the loop, but it does set the result.
int CTaxData_Form::Serialize(unsigned int version, const CString&, MyDataStream& ar)
{
    if (ar.IsLoading())
        return loadBody(version, ar);
    // Example: a form of type 12 with three fields writes 12 and 3, then a kind and a value three
    // times.
    ar << qint32(m_formType) << quint32(m_fieldList.size());
    for (CField* field : m_fieldList) {
        ar << quint8(field->kind());
        field->serializeValue(ar, version);
    }
    return ar.ok() ? SERIALIZE_OK : SERIALIZE_WRITE_FAILED;
}

namespace {

// The values of a form's fields, kept while a body is read into them so that
// a refused body can put them back. Copied by kind, without QVariant: a
// return of a thousand slips reads 150,000 values.
class FieldValues
{
public:
    // Each slot holds the value in the member its kind uses: text, number, or whole for ints,
    // bools (as 0 or 1) and dates (as a Julian day). Date-times go to a separate vector in field
    // order.
    explicit FieldValues(const std::vector<CField*>& fields)
    {
        m_values.resize(fields.size());
        for (size_t i = 0; i < fields.size(); ++i) {
            const CField* field = fields[i];
            Value& v = m_values[i];
            switch (field->kind()) {
            case CField::KindString:
                v.text = static_cast<const CTypedField<CString>*>(field)->m_val;
                break;
            case CField::KindInt:
                v.whole = static_cast<const CTypedField<int>*>(field)->m_val;
                break;
            case CField::KindFloat:
            case CField::KindPercent:
                v.number = static_cast<const CTypedField<double>*>(field)->m_val;
                break;
            case CField::KindBool:
                v.whole = static_cast<const CTypedField<bool>*>(field)->m_val ? 1 : 0;
                break;
            case CField::KindDate:
                v.whole = static_cast<const CTypedField<QDate>*>(field)->m_val.toJulianDay();
                break;
            case CField::KindDateTime:
                m_dateTimes.push_back(static_cast<const CTypedField<QDateTime>*>(field)->m_val);
                break;
            }
        }
    }

    // Must receive the same field list as the constructor: values are matched by index, and the
    // date-time vector is consumed in the order it was filled.
    void restore(const std::vector<CField*>& fields) const
    {
        size_t dateTime = 0;
        for (size_t i = 0; i < fields.size(); ++i) {
            CField* field = fields[i];
            const Value& v = m_values[i];
            switch (field->kind()) {
            case CField::KindString:
                static_cast<CTypedField<CString>*>(field)->m_val = v.text;
                break;
            case CField::KindInt:
                static_cast<CTypedField<int>*>(field)->m_val = int(v.whole);
                break;
            case CField::KindFloat:
            case CField::KindPercent:
                static_cast<CTypedField<double>*>(field)->m_val = v.number;
                break;
            case CField::KindBool:
                static_cast<CTypedField<bool>*>(field)->m_val = v.whole != 0;
                break;
            case CField::KindDate:
                static_cast<CTypedField<QDate>*>(field)->m_val = QDate::fromJulianDay(v.whole);
                break;
            case CField::KindDateTime:
                static_cast<CTypedField<QDateTime>*>(field)->m_val = m_dateTimes[dateTime++];
                break;
            }
        }
    }

private:
    struct Value
    {
        CString text;
        double number = 0.0;
        qint64 whole = 0;
    };
    std::vector<Value> m_values;
    std::vector<QDateTime> m_dateTimes;
};

} // namespace

int CTaxData_Form::loadBody(unsigned int version, MyDataStream& ar)
{
    // The values are read straight into the fields; a body that breaks off
    // puts the earlier ones back, so a refused body changes nothing.
    const FieldValues before(m_fieldList);

    bool loaded = false;
    qint32 type = 0;
    ar >> type;
    quint32 count = 0;
    // The body must carry this form's type and exactly as many fields as the list; readCount
    // refuses counts above MAX_FIELDS. Each field must then announce the same kind before its
    // value, so a reordered or changed form is caught at its first differing field.
    if (ar.ok() && type == m_formType && ar.readCount(count, MAX_FIELDS) && count == m_fieldList.size()) {
        loaded = true;
        for (CField* field : m_fieldList) {
            quint8 kind = 0;
            ar >> kind;
            if (!ar.ok() || kind != field->kind() || !field->serializeValue(ar, version)) {
                loaded = false;
                break;
            }
        }
    }
    if (loaded && ar.ok())
        return SERIALIZE_OK;

    // Any refusal marks the stream corrupt and restores every value captured above, including
    // those of fields read before the break.
    ar.markCorrupt();
    before.restore(m_fieldList);
    return SERIALIZE_DAMAGED;
}

int CTaxData_Form::SerializeXml(const std::string& formName, int instanceId, MyDataStream& ar)
{
    // Print XML is only written: when the stream is loading, the call returns success without
    // touching the stream.
    if (ar.IsLoading())
        return SERIALIZE_OK;
    // The results of the three parts are not checked here; the stream's final status decides the
    // return value.
    SerializeXmlStart(formName, instanceId, ar);
    SerializeXmlBody(ar);
    SerializeXmlEnd(ar);
    return ar.ok() ? SERIALIZE_OK : SERIALIZE_WRITE_FAILED;
}

int CTaxData_Form::SerializeXmlStart(const std::string& formName, int instanceId, MyDataStream& ar)
{
    // Example head: <form name="Form" type="12" instance="0">, with each attribute value
    // XML-escaped.
    QByteArray head("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<form");
    head += xmlAttribute("name", QString::fromStdString(formName));
    head += xmlAttribute("type", QString::number(m_formType));
    head += xmlAttribute("instance", QString::number(instanceId));
    head += ">\n";
    ar.writeBytes(head);
    return ar.ok() ? SERIALIZE_OK : SERIALIZE_WRITE_FAILED;
}

int CTaxData_Form::SerializeXmlBody(MyDataStream& ar)
{
    for (const CField* field : m_fieldList) {
        QByteArray line("  <field");
        line += xmlAttribute("name", field->objectName());
        // The text attribute appears only when a display text is set; the element content is the
        // field's printText, escaped.
        if (!field->m_text.empty())
            line += xmlAttribute("text", QString::fromStdString(field->m_text));
        line += '>' + field->printText().toXmlString().toUtf8() + "</field>\n";
        ar.writeBytes(line);
    }
    return ar.ok() ? SERIALIZE_OK : SERIALIZE_WRITE_FAILED;
}

int CTaxData_Form::SerializeXmlEnd(MyDataStream& ar)
{
    ar.writeBytes("</form>\n");
    return ar.ok() ? SERIALIZE_OK : SERIALIZE_WRITE_FAILED;
}

EntityEntry* CTaxData_Form::deduceEntity()
{
    return nullptr;
}

void CTaxData_Form::GetDisplayName(CString& name)
{
    // Indexed directly by form type, so m_formType must be a row of Global_Forms_Info; a null long
    // name gives an empty display name.
    const char* longName = Global_Forms_Info[m_formType].szLongName;
    name = CString(longName ? longName : "");
}

int CTaxData_Form::Calculate()
{
    return 0;
}

int CTaxData_Form::Calculate02()
{
    return 0;
}

int CTaxData_Form::ReFileCompareFields(CTaxData_Form*, std::map<int, _ReFileFieldCompareStru>&)
{
    return 0;
}

int CTaxData_Form::Warning(std::list<CString>&)
{
    return 0;
}

int CTaxData_Form::Validate(unsigned char, std::list<CString>&)
{
    return 0;
}

int CTaxData_Form::ValidateAndCorrect()
{
    return 0;
}

void CTaxData_Form::WriteNetfile(unsigned char, NetfileGenObjParamStru&) { }

void CTaxData_Form::SetDepInfo(DependantInfoStruct*) { }

int CTaxData_Form::WriteGlimmerFormXmlFile(const char* folder, const char* name1, const char* name2,
                                           unsigned int version)
{
    return writeDescription(folder, name1, name2, version, "glimmerform");
}

int CTaxData_Form::WriteXMLFile(const char* folder, const char* name1, const char* name2, unsigned int version)
{
    return writeDescription(folder, name1, name2, version, "formdesc");
}

int CTaxData_Form::writeDescription(const char* folder, const char* name1, const char* name2, unsigned int version,
                                    const char* root)
{
    // The file is named after name1; name2 goes only into the name attribute.
    const QString path = exportPath(folder, name1, ".xml");
    if (path.isEmpty())
        return -1;
    const auto write = [&](QIODevice& device) {
        QXmlStreamWriter xml(&device);
        xml.setAutoFormatting(true);
        xml.writeStartDocument();
        xml.writeStartElement(QLatin1String(root));
        xml.writeAttribute(QStringLiteral("class"), QString::fromUtf8(name1));
        xml.writeAttribute(QStringLiteral("name"), QString::fromUtf8(name2 ? name2 : ""));
        xml.writeAttribute(QStringLiteral("type"), QString::number(m_formType));
        xml.writeAttribute(QStringLiteral("version"), QString::number(version));
        for (const CField* field : m_fieldList) {
            xml.writeEmptyElement(QStringLiteral("field"));
            xml.writeAttribute(QStringLiteral("name"), field->objectName());
            xml.writeAttribute(QStringLiteral("kind"), QLatin1String(CField::kindName(field->kind())));
            xml.writeAttribute(QStringLiteral("id"), QString::number(field->m_id));
            // Only string-kind fields add maxlength, which is read from the field as a
            // CStringField.
            if (field->kind() == CField::KindString) {
                xml.writeAttribute(QStringLiteral("maxlength"),
                                   QString::number(static_cast<const CStringField*>(field)->GetMaxLength()));
            }
        }
        xml.writeEndElement();
        xml.writeEndDocument();
        return !xml.hasError();
    };
    // Returns 0 when writeWholeFile reports success, otherwise -1.
    return writeWholeFile(path, write) ? 0 : -1;
}

int CTaxData_Form::WriteJavaFile(const char* folder, const char* className, bool)
{
    const QString path = exportPath(folder, className, ".java");
    if (path.isEmpty())
        return -1;
    // The parts write to a stream; it gathers the text in memory, and the
    // file is then written whole.
    char* text = nullptr;
    size_t size = 0;
    // open_memstream (POSIX) grows a buffer as the parts print. The text pointer and size are up
    // to date only after fclose, which is why the bytes are copied after closing.
    FILE* file = open_memstream(&text, &size);
    if (!file)
        return -1;
    // The Java class takes the file's base name, so the public class matches the file name as Java
    // requires.
    const std::string name = QFileInfo(path).completeBaseName().toStdString();
    std::fprintf(file, "public class %s {\n", name.c_str());
    WriteJavaFileDeclaration(file);
    std::fprintf(file, "\n    public %s() {\n", name.c_str());
    WriteJavaFileContruction(file);
    std::fprintf(file, "    }\n");
    WriteJavaFileImplementation(file);
    std::fprintf(file, "}\n");
    // The error flag is read before fclose, because the stream cannot be used after closing.
    const bool failed = std::ferror(file) != 0;
    const bool closed = std::fclose(file) == 0;
    const QByteArray bytes(text, int(size));
    // After fclose the buffer belongs to the caller, so it is released with free once copied.
    std::free(text);
    return !failed && closed && writeWholeFile(path, bytes) ? 0 : -1;
}

void CTaxData_Form::WriteJavaFileDeclaration(FILE* file)
{
    for (const CField* field : m_fieldList)
        std::fprintf(file, "    public %s %s;\n", javaType(field->kind()), field->m_name.c_str());
}

void CTaxData_Form::WriteJavaFileContruction(FILE* file)
{
    for (const CField* field : m_fieldList) {
        const QVariant value = field->getVariant();
        std::string literal;
        switch (field->kind()) {
        case CField::KindInt:
            literal = std::to_string(value.toInt());
            break;
        case CField::KindFloat:
        case CField::KindPercent:
            // Example: an amount of 0.1 prints as 0.10000000000000001 (17 significant digits), so
            // the Java double reads back the same value; NaN or infinity becomes 0.0.
            literal = std::isfinite(value.toDouble()) ? QString::number(value.toDouble(), 'g', 17).toStdString()
                                                      : std::string("0.0");
            break;
        case CField::KindBool:
            literal = value.toBool() ? "true" : "false";
            break;
        default:
            // Strings, dates and date-times take their print text as a Java string literal,
            // matching the String member declared for them.
            literal = javaLiteral(field->printText());
            break;
        }
        std::fprintf(file, "        %s = %s;\n", field->m_name.c_str(), literal.c_str());
    }
}

void CTaxData_Form::WriteJavaFileImplementation(FILE* file)
{
    // Lists the names in registration order, so entry i names the i-th declared member.
    std::fprintf(file, "\n    public static final String[] FIELD_NAMES = {\n");
    for (const CField* field : m_fieldList)
        std::fprintf(file, "        %s,\n", javaLiteral(field->objectName()).c_str());
    std::fprintf(file, "    };\n");
}

void CTaxData_Form::FillTestPrintData() { }

void CTaxData_Form::GetXtraPrintFields(std::list<std::string>&) { }
