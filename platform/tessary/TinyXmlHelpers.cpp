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

size_t wellFormedUtf8Length(const char* data, size_t size)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    if (size == 0)
        return 0;
    const unsigned char c = p[0];
    if (c < 0x80)
        return 1;
    // The length of the sequence and the range of its second byte, which
    // shuts out overlong forms, surrogates and code points past U+10FFFF.
    size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0)
            low = 0xA0;
        else if (c == 0xED)
            high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0)
            low = 0x90;
        else if (c == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (size < length || p[1] < low || p[1] > high)
        return 0;
    for (size_t k = 2; k < length; ++k) {
        if (p[k] < 0x80 || p[k] > 0xBF)
            return 0;
    }
    return length;
}

bool isWellFormedUtf8(const char* data, size_t size)
{
    size_t i = 0;
    while (i < size) {
        const size_t length = wellFormedUtf8Length(data + i, size - i);
        if (length == 0 || data[i] == 0)
            return false;
        i += length;
    }
    return true;
}

bool readsAsLatin1(const std::string& text)
{
    // The XML declaration at the start names Latin-1.
    const size_t end = text.find("?>");
    if (text.compare(0, 5, "<?xml") != 0 || end == std::string::npos)
        return false;
    const QString declaration = QString::fromLatin1(text.data(), int(end)).toLower();
    if (!declaration.contains(QLatin1String("iso-8859-1")) && !declaration.contains(QLatin1String("latin1")))
        return false;
    return text.find('\0') == std::string::npos && !isWellFormedUtf8(text.data(), text.size());
}

bool parseXmlReply(TiXmlDocument& document, const std::string& text)
{
    std::string utf8;
    const std::string* parsed = &text;
    if (readsAsLatin1(text)) {
        // TinyXML reads the text byte by byte and its texts are read as
        // UTF-8: it gets UTF-8 of the same characters.
        utf8 = QString::fromLatin1(text.data(), int(text.size())).toUtf8().toStdString();
        parsed = &utf8;
    } else if (!isWellFormedUtf8(text.data(), text.size())) {
        return false;
    }
    document.Parse(parsed->c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
    return !document.Error();
}
