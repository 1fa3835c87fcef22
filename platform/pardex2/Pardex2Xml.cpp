/*
 * Holds the namespace texts and the small writers that the library's forms share when they append
 * their e-file XML to a CString.
 */
#include "Pardex2Xml.h"

#include "CStringField.h"
#include "XmlWriters.h"

namespace pardex2xml {

const char* const NS_T1135 = "http://www.cra-arc.gc.ca/xmlns/t1135/2021/1-0-0";
const char* const NS_T1013 = "http://www.cra-arc.gc.ca/xmlns/t1013/1-0-0";
const char* const NS_RC59 = "http://www.cra-arc.gc.ca/xmlns/rc59/1-0-0";
const char* const NS_RC59X = "http://www.cra-arc.gc.ca/xmlns/rc59x/1-0-0";

void openContent(CString& xml, const char* qualifiedName, const char* prefix, const char* ns)
{
    // The names are inserted without escaping. Only the opening tag is written, and the caller
    // closes it with the same qualified name.
    xml += QStringLiteral("<%1 xmlns:%2=\"%3\">")
               .arg(QString::fromLatin1(qualifiedName), QString::fromLatin1(prefix), QString::fromLatin1(ns));
}

void writeRows(CString& xml, const TextRow* rows, int count)
{
    // count must not be larger than the array; each field goes through writeXMLString under its
    // tag.
    for (int i = 0; i < count; ++i)
        writeXMLString(xml, rows[i].tag, *rows[i].field);
}

void writeDate(CString& xml, const char* tag, const QDate& date)
{
    // An invalid or null date gives an empty text, so the element is still written.
    writeXMLString(xml, tag, date.isValid() ? CString(date.toString(Qt::ISODate)) : CString());
}

} // namespace pardex2xml
