/*
 * Appends XML to a CString: the open and close tag writers build "<tag>" and "</tag>" from the
 * UTF-8 tag, and every value writer goes through appendElement, which puts its text between the
 * two.
 */
#include "XmlWriters.h"

#include "CFloatField.h"
#include "GlobalTables.h"

namespace {

void appendElement(CString& out, const char* tag, const QString& escapedText)
{
    writeXMLOpenTagString(out, tag);
    out += escapedText;
    writeXMLCloseTagString(out, tag);
}

} // namespace

void writeXMLOpenTagString(CString& out, const char* tag)
{
    out += QLatin1Char('<');
    out += QString::fromUtf8(tag);
    out += QLatin1Char('>');
}

void writeXMLCloseTagString(CString& out, const char* tag)
{
    out += QLatin1String("</");
    out += QString::fromUtf8(tag);
    out += QLatin1Char('>');
}

void writeXMLString(CString& out, const char* tag, const CString& value)
{
    // toXmlString does the escaping; appendElement adds whatever text it is given as it is.
    appendElement(out, tag, value.toXmlString());
}

void writeXMLString(CString& out, const char* tag, const CString& value, int option)
{
    // The option is ignored, so both forms give the same element.
    Q_UNUSED(option);
    writeXMLString(out, tag, value);
}

void writeXMLInteger(CString& out, const char* tag, int value)
{
    appendElement(out, tag, QString::number(value));
}

void writeXMLForBool(CString& out, const char* tag, bool value, bool skipIfFalse)
{
    if (!value && skipIfFalse)
        return;
    appendElement(out, tag, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void writeXMLForLong(CString& out, const char* tag, double value, bool skipIfZero)
{
    // The skip test applies to the whole amount, so 0.4 with skipIfZero set writes nothing.
    writeXMLForLong64(out, tag, CFloatField::ToWholeAmount(value), skipIfZero);
}

void writeXMLForLong64(CString& out, const char* tag, long long value, bool skipIfZero)
{
    if (value == 0 && skipIfZero)
        return;
    appendElement(out, tag, QString::number(value));
}

void xmlWriteTagForCountryCode(CString& out, const char* tag, int countryIndex)
{
    CString code;
    // The element is written only when getCountryCode returns more than 0 for the row.
    if (getCountryCode(code, countryIndex, 3) > 0)
        writeXMLString(out, tag, code);
}
