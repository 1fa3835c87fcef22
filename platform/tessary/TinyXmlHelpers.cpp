#include "TinyXmlHelpers.h"

#include <QRegularExpression>
#include <QTextCodec>

#include <algorithm>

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

namespace {

const int MIB_LATIN1 = 4;
const int MIB_UTF8 = 106;

// What the XML declaration at the start of a text says of its encoding.
struct DeclaredEncoding
{
    // Whether it names one at all.
    bool named = false;
    // The codec of that name; null when no codec knows the name, or when the
    // declaration does not read under it as the ASCII it is written in
    // (UTF-16 named in an ASCII declaration): it is not the bytes' encoding.
    QTextCodec* codec = nullptr;
};

DeclaredEncoding declaredEncoding(const std::string& text)
{
    DeclaredEncoding declared;
    if (text.compare(0, 5, "<?xml") != 0)
        return declared;
    const size_t end = text.find("?>");
    if (end == std::string::npos)
        return declared;
    const QByteArray declaration(text.data(), int(end));
    static const QRegularExpression encoding(QStringLiteral("\\sencoding\\s*=\\s*([\"'])([^\"']*)\\1"));
    const QRegularExpressionMatch match = encoding.match(QString::fromLatin1(declaration));
    if (!match.hasMatch())
        return declared;
    declared.named = true;
    QTextCodec* codec = QTextCodec::codecForName(match.captured(2).toLatin1());
    if (codec && codec->toUnicode(declaration) == QString::fromLatin1(declaration))
        declared.codec = codec;
    return declared;
}

bool hasByteBeyondAscii(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The codec that reads a reply's bytes: the one its declaration names, or
// Latin-1 for a name no codec knows (TinyXML too reads such a text byte for
// byte); UTF-8 when it names none, and for bytes past ASCII that are
// well-formed UTF-8 whatever it names, as the readers always read them.
const QTextCodec* replyCodec(const std::string& text)
{
    const DeclaredEncoding declared = declaredEncoding(text);
    if (!declared.named || (hasByteBeyondAscii(text) && isWellFormedUtf8(text.data(), text.size())))
        return QTextCodec::codecForMib(MIB_UTF8);
    return declared.codec ? declared.codec : QTextCodec::codecForMib(MIB_LATIN1);
}

} // namespace

bool readsAsLatin1(const std::string& text)
{
    const DeclaredEncoding declared = declaredEncoding(text);
    return declared.codec && declared.codec->mibEnum() == MIB_LATIN1 && text.find('\0') == std::string::npos &&
           !isWellFormedUtf8(text.data(), text.size());
}

bool parseXmlReply(TiXmlDocument& document, const std::string& text)
{
    const QTextCodec* codec = replyCodec(text);
    std::string utf8;
    const std::string* parsed = &text;
    if (codec->mibEnum() != MIB_UTF8) {
        utf8 = codec->toUnicode(text.data(), int(text.size())).toUtf8().toStdString();
        parsed = &utf8;
    }
    if (!isWellFormedUtf8(parsed->data(), parsed->size()))
        return false;
    // TinyXML is told the text is UTF-8: its declaration still names the
    // encoding the bytes came in.
    document.Parse(parsed->c_str(), nullptr, TIXML_ENCODING_UTF8);
    return !document.Error();
}
