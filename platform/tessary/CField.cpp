/*
 * Stores a field's line code, attribute and flags at construction, and maps each field kind to the
 * name that the form descriptions print.
 */
#include "CField.h"

CField::CField(int id, ENUMTYPE_FIELD_ATTR attr, unsigned flags)
    : m_id(id)
    , m_attr(attr)
    , m_flags(flags)
{
}

CField::~CField() = default;

const char* CField::kindName(FieldKind kind)
{
    switch (kind) {
    case KindString:
        return "string";
    case KindInt:
        return "int";
    case KindFloat:
        return "float";
    case KindPercent:
        return "percent";
    case KindBool:
        return "bool";
    case KindDate:
        return "date";
    case KindDateTime:
        return "datetime";
    }
    // Reached only for a value outside the seven listed kinds.
    return "unknown";
}
