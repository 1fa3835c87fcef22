#include "CFieldName.h"

#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// Never destroyed, so a form that outlives the static data at the program's
// end still has its names.
const std::string* keep(const char* name)
{
    static auto* texts = new std::unordered_set<std::string>;
    return &*texts->insert(name).first;
}

} // namespace

CFieldName::CFieldName()
{
    static const std::string* const empty = keep("");
    m_text = empty;
}

CFieldName& CFieldName::operator=(const std::string& name)
{
    m_text = keep(name.c_str());
    return *this;
}

CFieldName& CFieldName::operator=(const char* name)
{
    m_text = keep(name ? name : "");
    return *this;
}

void CFieldName::assign(int formType, unsigned index, const char* name)
{
    if (!name)
        name = "";
    // The names of each form type by position, with the type last used at
    // hand: a field costs one comparison of its name.
    static auto* byForm = new std::unordered_map<int, std::vector<const std::string*>>;
    static int lastType = 0;
    static std::vector<const std::string*>* last = nullptr;
    if (!last || formType != lastType) {
        last = &(*byForm)[formType];
        lastType = formType;
    }
    std::vector<const std::string*>& names = *last;
    if (index < names.size()) {
        const std::string* text = names[index];
        if (text && std::strcmp(text->c_str(), name) == 0) {
            m_text = text;
            return;
        }
    } else {
        names.resize(index + 1, nullptr);
    }
    m_text = keep(name);
    names[index] = m_text;
}
