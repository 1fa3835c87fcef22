/*
 * Escapes outside text one code point at a time. codePoints first joins surrogate pairs, so a
 * character past U+FFFF is judged and written as a single unit. escapedLine then tries its fixed
 * escapes before the Unicode category test.
 */
#include "EscapedLine.h"

namespace {

// Pairs are joined before this is called, so Other_Surrogate only ever meets a lone surrogate
// here.
bool needsEscape(uint code)
{
    switch (QChar::category(code)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

QString escapedLine(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const uint code : codePoints(text)) {
        if (code == '\\')
            out += QLatin1String("\\\\");
        else if (code == '\n')
            out += QLatin1String("\\n");
        else if (code == '\r')
            out += QLatin1String("\\r");
        else if (code == '\t')
            out += QLatin1String("\\t");
        else if (needsEscape(code) && code <= 0xff)
            out += QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'));
        else if (needsEscape(code))
            out += QStringLiteral("\\u{%1}").arg(code, 4, 16, QLatin1Char('0'));
        else if (QChar::requiresSurrogates(code))
            out += QString::fromUcs4(&code, 1);
        else
            out += QChar(code);
    }
    return out;
}

QVector<uint> codePoints(const QString& text)
{
    QVector<uint> codes;
    codes.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A high surrogate at the end, or before anything but a low surrogate, stays alone. The
        // pair D83D DE00 becomes 1F600.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            codes.append(QChar::surrogateToUcs4(c, text.at(i + 1)));
            ++i;
        } else {
            codes.append(c.unicode());
        }
    }
    return codes;
}
