#pragma once

#include "common/pardex3_global.h"

#include "CString.h"

#include <map>
#include <string>

class CStringField;

// The numbering of foreign affiliates and account numbers in one T1134 e-file
// request. The filing code creates it empty and adds every supplement's
// affiliate name first, so the supplements take the first affiliate numbers;
// the summary then composes its own account numbers and affiliate names into
// it (TaxData_T1134::_composeFrgnAffNamesMap); everything written afterwards
// (the summary's Section 3, each supplement's variables) only looks numbers
// up. Nothing is ever removed or renumbered.
//
// A key is the text without blanks at either end (inner blanks kept),
// lower-cased with QString::toLower, as UTF-8; adding and looking up trim the
// same way, so a text found once is found again however it is spaced at the
// ends or cased.

// One entry: the text as first added (trimmed, case kept, UTF-8) and its
// number, 1 for the first entry of its map.
struct struct_frgn_aff_name_seqid
{
    std::string name;
    int seqid = 0;
};

struct struct_t1134_names_search
{
    std::map<std::string, struct_frgn_aff_name_seqid> frgnAffMap; // foreign-affiliate names
    std::map<std::string, struct_frgn_aff_name_seqid> acctNumMap; // account numbers of reporting entities
};

// Adds the field's text to frgnAffMap (toAffiliates) or acctNumMap; true when
// an entry was added, false for a blank text or one the map already holds.
PARDEX3_EXPORT bool _addFrgnAffNameIntoMap(struct_t1134_names_search& search, CStringField& field, bool toAffiliates);
// The text's number in frgnAffMap (inAffiliates) or acctNumMap; 0 for a blank
// text or one the map does not hold.
PARDEX3_EXPORT int _locFrgnAffNameIntoMap(struct_t1134_names_search& search, CString& text, bool inAffiliates);
PARDEX3_EXPORT int _locFrgnAffNameIntoMap(struct_t1134_names_search& search, CStringField& field, bool inAffiliates);
