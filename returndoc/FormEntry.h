#pragma once

#include "CTaxData_Form.h"

// One form of a return. A plain record: the return that lists it owns the
// entry and its form and deletes both; an entry handed out unlisted
// (IndividualTaxData::addForm without append) belongs to its caller.
class FormEntry
{
public:
    ENUMTYPE_FORM formType = 0;
    // Tells apart the forms of one type that a return may hold several of
    // (slips, supplements); a return compares them with another return's.
    int instanceId = 0;
    // Kept in the return file with the entry and carried through unchanged;
    // the program sets 0 and reads it nowhere else.
    int extra = 0;
    // Never null for a listed entry.
    CTaxData_Form* form = nullptr;
};
