#pragma once

// The software code the revenue agency knows this program by, for a filing of
// the given form type by a taxpayer of the given entity type (1 person,
// 2 corporation, 4 partnership, 8 trust); efile tells an online filing from
// a paper one. A constant text.
const char* softwareCode(bool efile, int formType, int entityType);
