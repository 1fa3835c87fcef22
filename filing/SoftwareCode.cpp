/*
 * Checks run in order: trust, then RC59 forms or corporations, then T1134 and T1135 by efile.
 * Example: a trust filing RC59 gets "095".
 */
#include "SoftwareCode.h"

#include "EntityEntry.h"
#include "GlobalTables.h"

const char* softwareCode(bool efile, int formType, int entityType)
{
    if (entityType == EntityEntry::ENTITY_TRUST)
        return "095";
    if (formType == FORM_RC59 || formType == FORM_RC59X || entityType == EntityEntry::ENTITY_CORP)
        return "EX28";
    if (formType == FORM_T1134)
        return efile ? "095Y" : "095W";
    if (formType == FORM_T1135)
        return efile ? "095K" : "095M";
    return "007?";
}
