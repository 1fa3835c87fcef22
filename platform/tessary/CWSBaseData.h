#pragma once

#include "tessary_global.h"

#include <string>
#include <vector>

class CField;

// The data record of a wizard: named fields in a fixed order. A record
// class holds its fields as members and registers each once, in its
// constructor; the wizard page binds the editors named after them.
class TESSARY_EXPORT CWSBaseData
{
public:
    CWSBaseData() = default;
    virtual ~CWSBaseData();

    CWSBaseData(const CWSBaseData&) = delete;
    CWSBaseData& operator=(const CWSBaseData&) = delete;

    const std::vector<CField*>& getFieldList() const { return m_fieldList; }
    // The registered field of that name, or null.
    CField* findField(const std::string& name) const;

protected:
    // Appends the field to the list and gives it its name ("fld_...").
    void registerField(CField& field, const char* name);

private:
    std::vector<CField*> m_fieldList;
};
