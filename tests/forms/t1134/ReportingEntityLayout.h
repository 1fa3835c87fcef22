#pragma once

// What the T1134 summary's first page and the supplement's first page show
// alike.

#include "LayoutDescription.h"

namespace t1134test {

// Part 1's reporting entity block, the same on both pages: the grid
// "gridLayout1" from its top to the partnership's account number (rows 0 to
// 11); each page goes on with rows of its own.
inline void reportingEntityRows(testsupport::ExpectedLayout& e)
{
    e.grid("gridLayout1");
    e.gap(0, 28);
    e.label(1, 1, 7, "Part 1 - Identification", "12pt bold");
    e.label(2, 1, 7, "Section 1 - Reporting entity information", "10pt bold");
    e.radio(3, 1, 3, "fld_ClaimType_0", "Individual");
    e.label(4, 1, "First name");
    e.label(4, 2, "Last name");
    e.label(4, 3, "Initial");
    e.label(4, 4, 5, "Social Insurance Number");
    e.widget(5, 1, "StringLineEdit", "fld_firstname");
    e.widget(5, 2, "StringLineEdit", "fld_lastname");
    e.widget(5, 3, "StringLineEdit", "fld_initial", "max 10");
    e.widget(5, 4, 5, "StringLineEdit", "fld_SIN", "max 20");
    e.radio(6, 1, 3, "fld_ClaimType_1", "Corporation's Name");
    e.label(6, 4, 6, "Business Number");
    e.widget(7, 1, 3, "StringLineEdit", "fld_CorpName");
    e.widget(7, 4, "StringLineEdit", "fld_BN1", "max 9");
    e.label(7, 5, "RC");
    e.widget(7, 6, "StringLineEdit", "fld_BN2", "max 4");
    e.radio(8, 1, 3, "fld_ClaimType_2", "Trust's Name");
    e.label(8, 4, 5, "Trust Number");
    e.namedLabel(8, 6, 7, "label_ApplyTrustNumURL", "(Apply Link)");
    e.widget(9, 1, 3, "StringLineEdit", "fld_trust_name");
    e.widget(9, 4, 7, "StringLineEdit", "fld_trust_number", "max 9");
    e.radio(10, 1, 2, "fld_ClaimType_3", "Partnership's Name");
    e.label(10, 3, "Partnership code");
    e.label(10, 4, 7, "Partnership's account Number");
    e.widget(11, 1, 2, "StringLineEdit", "fld_PtnrName");
    e.hbox(11, 3, 3, "fld_PtnrType", {"1", "2", "3"});
    e.widget(11, 4, "StringLineEdit", "fld_PN1", "max 9");
    e.label(11, 5, "RZ");
    e.widget(11, 6, "StringLineEdit", "fld_PN2", "max 4");
}

} // namespace t1134test
