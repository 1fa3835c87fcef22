/*
 * A yes/no field: its assignments copy only the value, and its body is one byte. Loading refuses
 * any byte other than 0 or 1.
 */
#include "CBoolField.h"

#include "MyDataStream.h"

CBoolField::CBoolField(int id, int initial)
    : CTypedField(id, FIELD_ATTR_NONE, 0, initial != 0)
{
}

CBoolField& CBoolField::operator=(const CBoolField& other)
{
    m_val = other.m_val;
    return *this;
}

CBoolField& CBoolField::operator=(bool value)
{
    m_val = value;
    return *this;
}

bool CBoolField::serializeValue(MyDataStream& ar, unsigned int)
{
    if (ar.IsStoring()) {
        ar << quint8(m_val ? 1 : 0);
        return ar.ok();
    }
    quint8 v = 0;
    ar >> v;
    if (!ar.ok())
        return false;
    // A byte such as 2 marks the stream corrupt and keeps the old value.
    if (v > 1) {
        ar.markCorrupt();
        return false;
    }
    m_val = v == 1;
    return true;
}
