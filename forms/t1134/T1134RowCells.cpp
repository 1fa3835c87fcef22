/*
 * The constructor indexes every field of the form by name once. Each getter then pastes the row
 * number onto a base name and casts the field found to the class it expects. When the name is
 * missing or the class differs, it falls back to a blank text, CIntField::UNANSWERED, 0.0 or
 * false.
 */
#include "T1134RowCells.h"

#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CTaxData_Form.h"

T1134RowCells::T1134RowCells(const CTaxData_Form& form)
    : m_blank(0, "", 0, FIELD_FLAGS)
{
    // For a name that occurs twice, emplace keeps the first field.
    for (CField* field : form.getFieldList())
        m_fields.emplace(field->getName(), field);
}

template <class Field>
Field* T1134RowCells::field(const std::string& name, int row) const
{
    // The base name must carry any separator, so ("fld_sec3_partD_cost_amount_", 2) finds
    // fld_sec3_partD_cost_amount_2.
    const auto found = m_fields.find(name + std::to_string(row));
    return found == m_fields.end() ? nullptr : dynamic_cast<Field*>(found->second);
}

CStringField& T1134RowCells::text(const std::string& name, int row) const
{
    auto* found = field<CStringField>(name, row);
    // Cleared on every call, so text an earlier caller left in the shared blank never shows as a
    // missing cell's value.
    m_blank.m_val.Empty();
    return found ? *found : m_blank;
}

int T1134RowCells::number(const std::string& name, int row) const
{
    const auto* found = field<CIntField>(name, row);
    return found ? found->m_val : int(CIntField::UNANSWERED);
}

double T1134RowCells::amount(const std::string& name, int row) const
{
    const auto* found = field<CFloatField>(name, row);
    return found ? found->m_val : 0.0;
}

bool T1134RowCells::ticked(const std::string& name, int row) const
{
    const auto* found = field<CBoolField>(name, row);
    return found && found->m_val;
}
