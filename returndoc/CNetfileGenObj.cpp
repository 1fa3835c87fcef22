/*
 * Netfile visitor: it counts every entry and, given a record, has each form not skipped write into
 * that shared record.
 */
#include "CNetfileGenObj.h"

#include "FormEntry.h"
#include "GlobalTables.h"

CNetfileGenObj::CNetfileGenObj() = default;

CNetfileGenObj::~CNetfileGenObj() = default;

bool CNetfileGenObj::visit(FormEntry* entry, void* param)
{
    ++count;
    const int type = entry->formType;
    // Counted before the skip, so count includes passed-over entries and walks without a record.
    if (!param || type == 19 || type == 22 || type == 33 || type == 109 || IsSFDForm(type))
        return true;
    NetfileGenObjParamStru& record = *static_cast<NetfileGenObjParamStru*>(param);
    entry->form->WriteNetfile(record.cFlag, record);
    if (type == 35)
        ++record.nFormCount;
    return true;
}
