#pragma once

#include "CStringField.h"

#include <string>
#include <unordered_map>

class CField;
class CTaxData_Form;

// The cells of a T1134 form's repeated tables, found by the field's name
// without its row number ("fld_sec3_partA_accountNum_") and the row (1, 2,
// ...). The e-file writers of the summary and the supplement read their rows
// through it. A name the form does not have, or a field of another kind,
// reads as blank, unanswered, zero or unticked rather than stop a filing.
class T1134RowCells
{
public:
    explicit T1134RowCells(const CTaxData_Form& form);

    // The text field, or an empty one; the reference stays good until the
    // next call.
    CStringField& text(const std::string& name, int row) const;
    // A question's or list's value; CIntField::UNANSWERED when missing.
    int number(const std::string& name, int row) const;
    double amount(const std::string& name, int row) const;
    bool ticked(const std::string& name, int row) const;

private:
    template <class Field>
    Field* field(const std::string& name, int row) const;

    std::unordered_map<std::string, CField*> m_fields;
    mutable CStringField m_blank;
};
