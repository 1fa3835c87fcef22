/*
 * Base visitor behaviour: each visit counts one entry and lets the walk continue.
 */
#include "CEnumTaxFormObj.h"

CEnumTaxFormObj::~CEnumTaxFormObj() = default;

bool CEnumTaxFormObj::visit(FormEntry*, void*)
{
    ++count;
    return true;
}

bool CEnumTaxFormObj::begin(void*)
{
    return true;
}

int CEnumTaxFormObj::end(void*)
{
    return 1;
}
