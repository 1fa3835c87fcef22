/*
 * Picks the code the revenue agency knows this program by from the form and entity type, and reads
 * the fields of a software registration from the table by id. The lookups here (softwareID,
 * swftType, taxyear, softwareRevDate) all go through one case-blind linear scan of that table.
 */
#include "SoftwareCode.h"

#include "EntityEntry.h"
#include "GlobalTables.h"

#include <QString>

const SoftwareInfo Global_Software_Info[] = {
    {"T2", "EX28", "20250210", "2024"}, {"T2", "EM09", "20250210", "2024"}, {"T3", "095", "20250314", "2024"},
    {"T3", "097", "20250314", "2024"},  {"T1", "095V", "20220314", "2021"}, {"T1", "095V", "20230314", "2022"},
    {"T1", "095W", "20230314", "2023"}, {"T1", "095Y", "20230315", "2023"}, {"T1", "095M", "20230314", "2023"},
    {"T1", "095K", "20230315", "2023"},
};
// The count comes from the array itself, so a row added above needs no other change.
const int SOFTWARE_INFO_ROWS = int(sizeof(Global_Software_Info) / sizeof(Global_Software_Info[0]));

namespace {

bool sameText(const char* a, const char* b)
{
    // A null pointer compares as empty text, so null and "" count as the same.
    return QLatin1String(a ? a : "").compare(QLatin1String(b ? b : ""), Qt::CaseInsensitive) == 0;
}

const SoftwareInfo* findSoftware(const char* softwareID)
{
    if (!softwareID)
        return nullptr;
    for (int i = 0; i < SOFTWARE_INFO_ROWS; ++i) {
        if (sameText(Global_Software_Info[i].softwareID, softwareID))
            return &Global_Software_Info[i];
    }
    return nullptr;
}

} // namespace

const char* softwareCode(bool efile, int formType, int entityType)
{
    // The trust test comes first, so a trust gets "095" even for an RC59 form.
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

bool getSoftwareRevInfo(bool wantTaxYear, const char* softwareID, std::string& out)
{
    const SoftwareInfo* row = findSoftware(softwareID);
    if (!row) {
        out = wantTaxYear ? "0000" : "00000000";
        return false;
    }
    out = wantTaxYear ? row->taxyear : row->softwareRevDate;
    return true;
}

bool getSoftwareField(const char* softwareID, const char* fieldName, std::string& out)
{
    // Answered before any lookup, so an unregistered id is still given back.
    if (sameText(fieldName, "softwareID")) {
        out = softwareID ? softwareID : "";
    } else if (sameText(fieldName, "swftType")) {
        if (const SoftwareInfo* row = findSoftware(softwareID))
            out = row->swftType;
    } else if (sameText(fieldName, "taxyear")) {
        getSoftwareRevInfo(true, softwareID, out);
    } else if (sameText(fieldName, "softwareRevDate")) {
        getSoftwareRevInfo(false, softwareID, out);
    }
    // The result is read from out, so text it held before the call also counts as true.
    return !out.empty();
}
