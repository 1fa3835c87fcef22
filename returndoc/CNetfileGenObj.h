#pragma once

#include "CEnumTaxFormObj.h"

// Has every form write its netfile content. The walk's param is the
// NetfileGenObjParamStru record handed to each form (a walk without one
// writes nothing). Forms of types 19, 22, 33 and 109 and slip-summary forms
// are passed over; every form of type 35 written adds one to the record's
// form count. Counts the forms and never stops a walk.
class CNetfileGenObj : public CEnumTaxFormObj
{
public:
    CNetfileGenObj();
    ~CNetfileGenObj() override;

    bool visit(FormEntry* entry, void* param) override;
};
