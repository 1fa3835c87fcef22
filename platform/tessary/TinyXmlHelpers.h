#pragma once

#include "CString.h"
#include "tessary_global.h"

#include <tinyxml.h>

#include <cstddef>
#include <string>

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

// The length of the well-formed UTF-8 character at the start of data (1 for
// any ASCII byte, NUL too); 0 when data does not start with one or ends
// inside it.
TESSARY_EXPORT size_t wellFormedUtf8Length(const char* data, size_t size);
// Whether the bytes are complete, well-formed UTF-8 without NUL bytes.
TESSARY_EXPORT bool isWellFormedUtf8(const char* data, size_t size);
// Whether the text is an answer declared ISO-8859-1 that parseXmlReply reads
// as such: its XML declaration names Latin-1, it is not well-formed UTF-8
// and holds no NUL byte.
TESSARY_EXPORT bool readsAsLatin1(const std::string& text);
// Parses a reply of a web service by its own XML declaration: bytes in an
// encoding a Qt codec knows are decoded by it, an encoding no codec knows is
// read byte for byte as ISO-8859-1, and bytes past ASCII that are well-formed
// UTF-8 are read as UTF-8 whatever the declaration names. TinyXML gets the
// text as well-formed UTF-8 only: TinyXML 2.6 steps over a multi-byte
// character by its lead byte and so reads past the end of a text cut inside
// one, and would stop silently at a NUL byte. False, with nothing parsed, for
// a text undeclared or declared UTF-8 that is not well-formed UTF-8, for a
// NUL in the text, or on a parse error.
TESSARY_EXPORT bool parseXmlReply(TiXmlDocument& document, const std::string& text);
