#pragma once

#include "tessary_global.h"

#include <string>

// The name of a form field. Every form of a class has fields of the same
// names, so each name text is kept once for the whole program and a field
// holds only a reference to it: making a form costs no allocation per field.
// Reads as a const std::string.
class TESSARY_EXPORT CFieldName
{
public:
    CFieldName();
    CFieldName& operator=(const std::string& name);
    CFieldName& operator=(const char* name);
    // The name of the index-th field of a form of the type: forms of one
    // class name their fields alike, so it is found by position.
    void assign(int formType, unsigned index, const char* name);

    const std::string& str() const { return *m_text; }
    operator const std::string&() const { return *m_text; }
    const char* c_str() const { return m_text->c_str(); }
    bool empty() const { return m_text->empty(); }

    bool operator==(const std::string& other) const { return *m_text == other; }
    bool operator!=(const std::string& other) const { return *m_text != other; }

private:
    // Never null; the texts live until the program ends.
    const std::string* m_text;
};
