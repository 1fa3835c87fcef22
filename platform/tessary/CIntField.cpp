/*
 * Implements the integer field's constructors, which differ only in whether they take a line code,
 * extra and flags (anything not taken is 0). Also implements its value-only assignments and its
 * storage as a 32-bit integer in every file version.
 */
#include "CIntField.h"

#include "MyDataStream.h"

CIntField::CIntField(int initial, ENUMTYPE_FIELD_ATTR attr)
    : CTypedField(0, attr, 0, initial)
    , m_extra(0)
{
}

CIntField::CIntField(int id, int initial, ENUMTYPE_FIELD_ATTR attr)
    : CTypedField(id, attr, 0, initial)
    , m_extra(0)
{
}

CIntField::CIntField(int id, int initial, ENUMTYPE_FIELD_ATTR attr, int extra, unsigned flags)
    : CTypedField(id, attr, flags, initial)
    , m_extra(extra)
{
}

CIntField& CIntField::operator=(const CIntField& other)
{
    m_val = other.m_val;
    return *this;
}

CIntField& CIntField::operator=(int value)
{
    m_val = value;
    return *this;
}

bool CIntField::serializeValue(MyDataStream& ar, unsigned int)
{
    return serializeScalar<qint32>(ar);
}
