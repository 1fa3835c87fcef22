#pragma once

#include "CString.h"

#include <QDate>

class CStringField;

// The e-file content of the forms of this library: one element per form, in a
// namespace of its own that the element declares, so the content stands
// whole inside whatever envelope or statement the program wraps it in. Texts
// go through the escaping element writers.
namespace pardex2xml {

// Namespaces of the four contents.
extern const char* const NS_T1135;
extern const char* const NS_T1013;
extern const char* const NS_RC59;
extern const char* const NS_RC59X;

// One text element of a content: its tag and the field it carries.
struct TextRow
{
    const char* tag;
    const CStringField* field;
};

// "<prefix:name xmlns:prefix="ns">"
void openContent(CString& xml, const char* qualifiedName, const char* prefix, const char* ns);
// Each row as "<tag>text</tag>", the text as stored.
void writeRows(CString& xml, const TextRow* rows, int count);
// "<tag>yyyy-MM-dd</tag>", or the empty element without a date.
void writeDate(CString& xml, const char* tag, const QDate& date);

} // namespace pardex2xml
