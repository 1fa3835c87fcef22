#include "CFieldName.h"

#include <cstring>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// Never destroyed, so a form that outlives the static data at the program's
// end still has its names.
const std::string* keep(const char* name)
{
    static auto* mutex = new std::mutex;
    static auto* texts = new std::unordered_set<std::string>;
    const std::lock_guard<std::mutex> lock(*mutex);
    return &*texts->insert(name).first;
}

// Forms name their fields with literals, so the same pointer comes again with
// each form of a class; those are found without a lock. The text is compared
// all the same, for a name held in a buffer that is later reused.
const std::string* shared(const char* name)
{
    thread_local std::unordered_map<const char*, const std::string*> recent;
    const auto it = recent.find(name);
    if (it != recent.end() && std::strcmp(it->second->c_str(), name) == 0)
        return it->second;
    const std::string* text = keep(name);
    if (recent.size() >= 8192)
        recent.clear();
    recent[name] = text;
    return text;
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

void CFieldName::assign(int formType, unsigned index, const char* name)
{
    if (!name)
        name = "";
    // One thread-local record, so a field costs a single look-up of it.
    struct ByForm
    {
        std::unordered_map<int, std::vector<const std::string*>> names;
        int lastType = 0;
        std::vector<const std::string*>* last = nullptr;
    };
    thread_local ByForm byForm;
    if (!byForm.last || formType != byForm.lastType) {
        byForm.last = &byForm.names[formType];
        byForm.lastType = formType;
    }
    std::vector<const std::string*>& names = *byForm.last;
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

CFieldName& CFieldName::operator=(const char* name)
{
    m_text = shared(name ? name : "");
    return *this;
}
