/*
 * Implements the named CString operations on top of QString. The Make and Trim calls change the
 * string in place and return it for chaining. Format and Formatted build text from a printf
 * format. The std::string views convert through UTF-8 or Latin-1 bytes, and toXmlString filters
 * and escapes text for XML.
 */
#include "CString.h"

#include <cstdarg>

CString& CString::MakeLower()
{
    *this = toLower();
    return *this;
}

CString& CString::MakeUpper()
{
    *this = toUpper();
    return *this;
}

CString& CString::TrimLeft()
{
    int i = 0;
    // Removes only the leading run of white space; an all-blank string becomes empty because i
    // reaches length().
    while (i < length() && at(i).isSpace())
        ++i;
    remove(0, i);
    return *this;
}

CString& CString::TrimRight()
{
    int n = length();
    while (n > 0 && at(n - 1).isSpace())
        --n;
    truncate(n);
    return *this;
}

CString& CString::Trim()
{
    *this = trimmed();
    return *this;
}

CString& CString::Format(const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    *this = QString::vasprintf(format, ap);
    va_end(ap);
    return *this;
}

CString CString::Formatted(const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    CString s(QString::vasprintf(format, ap));
    va_end(ap);
    return s;
}

std::string CString::toStdStringUTF8(int) const
{
    const QByteArray bytes = toUtf8();
    // Built from a pointer and a size, so embedded NUL characters survive into the std::string.
    return std::string(bytes.constData(), size_t(bytes.size()));
}

std::string CString::toStdStringLatin1(int) const
{
    const QByteArray bytes = toLatin1();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

static bool isXmlChar(uint c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

CString CString::toXmlString() const
{
    QString out;
    // Leaves room for an eighth more, since entities lengthen the text.
    out.reserve(length() + length() / 8);
    for (int i = 0; i < length(); ++i) {
        const QChar ch = at(i);
        uint code = ch.unicode();
        // A valid surrogate pair is copied whole, both units, and skips the checks below; a lone
        // surrogate is dropped by the next test.
        if (ch.isHighSurrogate() && i + 1 < length() && at(i + 1).isLowSurrogate()) {
            out += ch;
            out += at(++i);
            continue;
        }
        if (ch.isSurrogate() || !isXmlChar(code))
            continue;
        switch (code) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\'':
            out += QLatin1String("&apos;");
            break;
        default:
            out += ch;
        }
    }
    return CString(out);
}
