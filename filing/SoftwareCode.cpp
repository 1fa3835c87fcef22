#include "SoftwareCode.h"

const char* softwareCode(bool efile, int formType, int entityType)
{
    if (entityType == 8)
        return "095";
    if (formType == 184 || formType == 185 || entityType == 2)
        return "EX28";
    if (formType == 177)
        return efile ? "095Y" : "095W";
    if (formType == 101)
        return efile ? "095K" : "095M";
    return "007?";
}
