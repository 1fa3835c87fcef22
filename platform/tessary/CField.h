#pragma once

#include "CFieldName.h"
#include "CString.h"
#include "tessary_global.h"

#include <QVariant>
#include <string>

class MyDataStream;

// The attribute a form hands to a field constructor. A plain int, so the
// forms' literals 0 and 3 pass as they are.
typedef int ENUMTYPE_FIELD_ATTR;
constexpr ENUMTYPE_FIELD_ATTR FIELD_ATTR_NONE = 0;
constexpr ENUMTYPE_FIELD_ATTR FIELD_ATTR_PERIOD = 3; // start or end date of a reporting period

// The flags every form gives its fields (texts, questions, amounts, computed
// lines); nothing in the program reads them back.
constexpr unsigned FIELD_FLAGS = 0x10000;

// One typed value of a form. A form owns its fields as data members and
// registers them, in a fixed order, in the field list of CTaxData_Form, which
// stores, copies, compares and prints the form through the virtual
// operations below; so everything generic about a field lives here.
//
// Every field class keeps its value in a public member m_val, which the forms
// read and set directly (or through the class's conversion and assignment
// operators). Assigning one field to another copies the value only, never the
// name or the construction arguments.
class TESSARY_EXPORT CField
{
public:
    // Stored before each value in a form body, so a body that does not match
    // the form's field list is refused instead of misread. Each kind is one
    // CTypedField value type (CString, int, double for amounts and
    // percentages, bool, QDate, QDateTime), which the form base relies on.
    enum FieldKind : quint8 {
        KindString = 1,
        KindInt = 2,
        KindFloat = 3,
        KindPercent = 4,
        KindBool = 5,
        KindDate = 6,
        KindDateTime = 7,
    };

    virtual ~CField();

    // "fld_" followed by the field's own name; the page widget that edits the
    // field has it as its object name.
    CFieldName m_name;
    // Second text: a display text a form may compute for the value (a
    // country's name for a country index). Printed, never stored.
    std::string m_text;
    int m_id; // line code, 0 for most fields
    ENUMTYPE_FIELD_ATTR m_attr;
    unsigned m_flags;

    const std::string& getName() const { return m_name.str(); }
    void setName(const std::string& name) { m_name = name; }
    QString objectName() const { return QString::fromUtf8(m_name.c_str()); }
    const std::string& getText() const { return m_text; }
    void setText(const std::string& text) { m_text = text; }

    virtual FieldKind kind() const = 0;
    static const char* kindName(FieldKind kind);

    // The value as the page widgets see it: a QString, int, double, bool,
    // QDate or QDateTime. setVariant returns false and keeps the value when
    // the variant cannot be taken as the field's type.
    virtual QVariant getVariant() const = 0;
    virtual bool setVariant(const QVariant& value) = 0;

    // Between fields of the same kind; a field of another kind never equals.
    virtual bool sameValue(const CField& other) const = 0;
    // Takes the value of a field of the same kind; another kind is ignored.
    virtual void copyValue(const CField& other) = 0;

    // Stores or loads the value, by the stream's direction, in the layout of
    // the given file version. False when the stream failed or a loaded value
    // is out of range (the stream is then marked corrupt).
    virtual bool serializeValue(MyDataStream& ar, unsigned int version) = 0;

    // The value as text in the print XML.
    virtual CString printText() const = 0;

protected:
    CField(int id, ENUMTYPE_FIELD_ATTR attr, unsigned flags);
    CField(const CField&) = default;
    CField& operator=(const CField&) = default;
};
