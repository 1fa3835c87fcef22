/*
 * Adding trims a field's text, files it under its lower-cased key and gives it the next number of
 * the chosen map. Looking up trims and lower-cases the same way and returns the number, or 0 when
 * nothing matches. The CStringField lookup screens out a blank field first, then defers to the
 * CString lookup.
 */
#include "T1134NamesSearch.h"

#include "CStringField.h"

namespace {

using NameMap = std::map<std::string, struct_frgn_aff_name_seqid>;

// One trimming rule for adding and looking up.
QString trimmedText(const QString& text)
{
    return text.trimmed();
}

std::string nameKey(const QString& trimmed)
{
    return trimmed.toLower().toUtf8().toStdString();
}

NameMap& chosenMap(struct_t1134_names_search& search, bool affiliates)
{
    return affiliates ? search.frgnAffMap : search.acctNumMap;
}

} // namespace

bool _addFrgnAffNameIntoMap(struct_t1134_names_search& search, CStringField& field, bool toAffiliates)
{
    if (field.IsEmptyIfRemoveBlank())
        return false;
    const QString trimmed = trimmedText(field.m_val);
    NameMap& map = chosenMap(search, toAffiliates);
    // Taken before emplace, so a map of two entries numbers a new key 3. For a key already held,
    // emplace keeps the old entry and returns false, and the next new key still gets 3.
    const int seqid = int(map.size()) + 1;
    return map.emplace(nameKey(trimmed), struct_frgn_aff_name_seqid{trimmed.toUtf8().toStdString(), seqid}).second;
}

int _locFrgnAffNameIntoMap(struct_t1134_names_search& search, CString& text, bool inAffiliates)
{
    const QString trimmed = trimmedText(text);
    // Text of blanks only reports 0, as a blank field does.
    if (trimmed.isEmpty())
        return 0;
    const NameMap& map = chosenMap(search, inAffiliates);
    const auto it = map.find(nameKey(trimmed));
    return it == map.end() ? 0 : it->second.seqid;
}

int _locFrgnAffNameIntoMap(struct_t1134_names_search& search, CStringField& field, bool inAffiliates)
{
    if (field.IsEmptyIfRemoveBlank())
        return 0;
    return _locFrgnAffNameIntoMap(search, field.m_val, inAffiliates);
}
