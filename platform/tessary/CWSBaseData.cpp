/*
 * Registers a wizard record's fields and finds one by name; with duplicate names the first
 * registered wins.
 */
#include "CWSBaseData.h"

#include "CField.h"

CWSBaseData::~CWSBaseData() = default;

CField* CWSBaseData::findField(const std::string& name) const
{
    for (CField* field : m_fieldList) {
        if (field->m_name == name)
            return field;
    }
    return nullptr;
}

void CWSBaseData::registerField(CField& field, const char* name)
{
    field.setName(name);
    m_fieldList.push_back(&field);
}
