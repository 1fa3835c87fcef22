#pragma once

#include "CEnumTaxFormObj.h"

// Sets every form's coupled-return flag to the bool that the walk's param
// points to (a walk without one changes no flag). Counts the forms and never
// stops a walk.
class CSetCoupledFlagObj : public CEnumTaxFormObj
{
public:
    CSetCoupledFlagObj();
    ~CSetCoupledFlagObj() override;

    bool visit(FormEntry* entry, void* param) override;
};
