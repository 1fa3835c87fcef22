#pragma once

#include <string>

// One software registration with the revenue agency: the return type it is
// registered for (T1 person, T2 corporation, T3 trust), its id, its revision
// date as eight digits (year, month, day) and the tax year of the registration.
struct SoftwareInfo
{
    const char* swftType;
    const char* softwareID;
    const char* softwareRevDate;
    const char* taxyear;
};

// The registrations, searched in this order; an id found twice ("095V")
// always yields its first row.
extern const SoftwareInfo Global_Software_Info[];
extern const int SOFTWARE_INFO_ROWS;

// The software code the revenue agency knows this program by, for a filing of
// the given form type by a taxpayer of the given entity type (1 person,
// 2 corporation, 4 partnership, 8 trust); efile tells an online filing from
// a paper one. A constant text.
const char* softwareCode(bool efile, int formType, int entityType);

// out = the tax year (wantTaxYear) or the revision date of the id's first row,
// the id compared without regard to case; true when the id has a row. An id
// without one gives "0000" or "00000000" and false.
bool getSoftwareRevInfo(bool wantTaxYear, const char* softwareID, std::string& out);

// One field of the id's registration by its name, compared without regard to
// case: "softwareID" (the id itself, registered or not), "swftType" (out left
// as it was for an id without a row), "taxyear" and "softwareRevDate" (as
// getSoftwareRevInfo). Any other name leaves out as it was. True when out
// holds a text afterwards.
bool getSoftwareField(const char* softwareID, const char* fieldName, std::string& out);
