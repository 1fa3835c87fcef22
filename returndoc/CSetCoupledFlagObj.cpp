/*
 * Counts every entry and, when param is given, copies the pointed-to bool into each form's
 * coupled-return flag.
 */
#include "CSetCoupledFlagObj.h"

#include "FormEntry.h"

CSetCoupledFlagObj::CSetCoupledFlagObj() = default;

CSetCoupledFlagObj::~CSetCoupledFlagObj() = default;

bool CSetCoupledFlagObj::visit(FormEntry* entry, void* param)
{
    ++count;
    if (param)
        entry->form->setCoupledReturn(*static_cast<const bool*>(param));
    return true;
}
