/*
 * Formats single values as e-file template text: whole numbers, Yes flags and XML-escaped strings.
 */
#include "EfileValues.h"

CString wholeNumberText(double value)
{
    return CString(QString::number(CFloatField::ToWholeAmount(value)));
}

CString yesFlagText(const CIntField& question)
{
    return CString(question.IsYes() ? "1" : "0");
}

CString xmlText(const CStringField& field)
{
    return field.m_val.toXmlString();
}
