#pragma once

#include "CString.h"
#include "tessary_global.h"

#include <tinyxml.h>

// Reading helpers over TinyXML documents for the replies of the filing
// services. Element names are compared literally, namespace prefixes
// included; every search takes the first child element of that name.

// A handle that walks down by child element names; a missing step gives a
// handle to nothing, and every later step stays on nothing.
class TESSARY_EXPORT MyTiXmlHandle
{
public:
    explicit MyTiXmlHandle(TiXmlNode* node)
        : m_node(node)
    {
    }
    MyTiXmlHandle child(const char* name) const;
    TiXmlElement* element() const { return m_node ? m_node->ToElement() : nullptr; }

private:
    TiXmlNode* m_node;
};

// The element's text as UTF-8, empty when it has none.
TESSARY_EXPORT CString elementText(const TiXmlElement* element);
// out = the text of parent's first child element of that name; false (out
// left as it was) without one.
TESSARY_EXPORT bool getElementSubEleStringText(const TiXmlElement* parent, const char* name, CString& out);
// The same child's text as a decimal integer (0 when it is not one).
TESSARY_EXPORT bool getElementSubEleStringTextAsInt(const TiXmlElement* parent, const char* name, int& out);
