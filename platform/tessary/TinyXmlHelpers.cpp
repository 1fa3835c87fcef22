#include "TinyXmlHelpers.h"

MyTiXmlHandle MyTiXmlHandle::child(const char* name) const
{
    return MyTiXmlHandle(m_node ? m_node->FirstChildElement(name) : nullptr);
}

CString elementText(const TiXmlElement* element)
{
    const char* text = element ? element->GetText() : nullptr;
    return CString(text ? text : "");
}

bool getElementSubEleStringText(const TiXmlElement* parent, const char* name, CString& out)
{
    const TiXmlElement* child = parent ? parent->FirstChildElement(name) : nullptr;
    if (!child)
        return false;
    out = elementText(child);
    return true;
}

bool getElementSubEleStringTextAsInt(const TiXmlElement* parent, const char* name, int& out)
{
    CString text;
    if (!getElementSubEleStringText(parent, name, text))
        return false;
    out = text.trimmed().toInt();
    return true;
}
