/*
 * Builds a percentage as an amount that is neither a total nor computed; only its kind and its
 * four-decimal print text differ from an amount.
 */
#include "CPercentField.h"

CPercentField::CPercentField(double initial, int id, bool flag, unsigned flags)
    : CFloatField(false, initial, id, false, FIELD_ATTR_NONE, 0, flags)
    , m_bFlag(flag)
{
}

CPercentField& CPercentField::operator=(const CPercentField& other)
{
    m_val = other.m_val;
    return *this;
}

CPercentField& CPercentField::operator=(double value)
{
    m_val = value;
    return *this;
}

CString CPercentField::printText() const
{
    return fixedText(m_val, 4);
}
