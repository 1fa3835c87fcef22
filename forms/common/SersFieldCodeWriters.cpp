/*
 * Appends SERS FieldCode elements to an XML string. Each typed writer turns its field into value
 * text and drops empty values. The text then reaches the element builder directly or through
 * writeSersFieldCode.
 */
#include "SersFieldCodeWriters.h"

#include "Formats.h"
#include "XmlWriters.h"

namespace {

// One complete FieldCode element around a value text.
void writeFieldCode(CString& out, const char* line, const CString& value, int row)
{
    writeXMLOpenTagString(out, "FieldCode");
    writeXMLString(out, "Line", CString(line));
    // A row of 0 or below leaves out the Row element.
    if (row > 0)
        writeXMLInteger(out, "Row", row);
    writeXMLString(out, "Value", value);
    writeXMLCloseTagString(out, "FieldCode");
}

} // namespace

int writeSersFieldCode(CString& out, const char* line, const char* value, int row)
{
    if (!value || value[0] == '\0')
        return 0;
    writeFieldCode(out, line, CString(value), row);
    return 0;
}

int writeSersText(CString& out, const char* line, const QString& text, int row)
{
    if (text.length() > 0)
        writeSersFieldCode(out, line, CString(text).toStdStringUTF8(0).c_str(), row);
    return 0;
}

int writeSersStringField(CString& out, const char* line, const CStringField& field, int row)
{
    return writeSersText(out, line, field.m_val, row);
}

int writeSersPhoneField(CString& out, const char* line, const CStringField& field, int row)
{
    return writeSersText(out, line, GetRawPhoneStr(field.m_val, false), row);
}

int writeSersDateField(CString& out, const char* line, const CDateField& field, int row)
{
    if (!field.IsValid() || field.IsZero())
        return 117;
    CString text;
    FormatQDate(text, field.m_val, 19);
    writeSersText(out, line, text, row);
    return 0;
}

int writeSersYesNo(CString& out, const char* line, bool yes, int row)
{
    return writeSersFieldCode(out, line, yes ? "1" : "2", row);
}

int writeSersAmount(CString& out, const char* line, const CFloatField& amount, int row)
{
    // QString::arg with 'f' and 2 decimals is not localized, so the separator is always a dot.
    writeFieldCode(out, line, CString(QStringLiteral("%1").arg(amount.m_val, 0, 'f', 2)), row);
    return 0;
}

int writeSersAmountNonZero(CString& out, const char* line, const CFloatField& amount, int row)
{
    // Returns 1 without writing, so a caller can tell a skipped amount from a written one.
    if (!amount.IsPresent())
        return 1;
    return writeSersAmount(out, line, amount, row);
}
