/*
 * Validates identification texts by decoding the UTF-8 input into a QString and testing its
 * characters with Qt's Unicode classes or with anchored regular expressions. The e-mail check
 * splits the address at its single @, tests the local part as dot-separated atoms, and tests the
 * domain label by label against the length limits below.
 */
#include "Checks.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace {

QString fromUtf8(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

bool isNameSign(QChar c)
{
    static const QString signs = QStringLiteral("-'&,.()/#!%:;+@?\"*");
    return signs.contains(c);
}

const int EMAIL_MAX_LOCAL = 64;
const int EMAIL_MAX_LENGTH = 254;
const int EMAIL_MAX_LABEL = 63;
const int EMAIL_MIN_TOP_LABEL = 2;

bool isEmailLocalChar(QChar c)
{
    static const QString signs = QStringLiteral("!#$%&'*+/=?^_`{|}~-");
    return c.isLetterOrNumber() || c.isMark() || signs.contains(c);
}

// Characters between dots, none empty: every dot stands between two of them.
bool isDotAtom(const QString& text)
{
    const QStringList atoms = text.split(QLatin1Char('.'));
    for (const QString& atom : atoms) {
        // A leading, trailing or doubled dot yields an empty atom, e.g. "a..b" splits into "a",
        // "", "b" and is refused.
        if (atom.isEmpty())
            return false;
        for (const QChar c : atom) {
            if (!isEmailLocalChar(c))
                return false;
        }
    }
    return true;
}

bool isDomainLabel(const QString& label)
{
    if (label.isEmpty() || label.length() > EMAIL_MAX_LABEL || label.startsWith(QLatin1Char('-')) ||
        label.endsWith(QLatin1Char('-')))
        return false;
    for (const QChar c : label) {
        if (!(c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('-')))
            return false;
    }
    return true;
}

} // namespace

bool CheckBusiName(const char* utf8)
{
    if (!utf8)
        return false;
    const QString name = fromUtf8(utf8).trimmed();
    // Length is counted in UTF-16 units after trimming, and a leading sign such as "(" is refused
    // by the first-character test.
    if (name.isEmpty() || name.length() > 175 || !name.at(0).isLetterOrNumber())
        return false;
    for (const QChar c : name) {
        if (!(c.isLetterOrNumber() || c == QLatin1Char(' ') || isNameSign(c)))
            return false;
    }
    return true;
}

bool CheckPartnershipID(const char* utf8)
{
    if (!utf8)
        return false;
    // \A and \z anchor the whole text, so trailing blanks or a newline fail; "123456789rz0001"
    // matches.
    static const QRegularExpression re(QStringLiteral("\\A[0-9]{9}[Rr][Zz][0-9]{4}\\z"));
    return re.match(fromUtf8(utf8)).hasMatch();
}

bool CheckCAPostCode(const char* utf8)
{
    if (!utf8)
        return false;
    // Only outer blanks are trimmed, and the inner blank is required, so "K1A0B1" fails.
    static const QRegularExpression re(
        QStringLiteral("\\A[ABCEGHJ-NPRSTVXY][0-9][ABCEGHJ-NPRSTV-Z] [0-9][ABCEGHJ-NPRSTV-Z][0-9]\\z"),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(fromUtf8(utf8).trimmed()).hasMatch();
}

bool checkEmail(const char* utf8)
{
    if (!utf8)
        return false;
    const QByteArray bytes(utf8);
    const QString address = fromUtf8(utf8);
    // Bytes that are not UTF-8 do not come back the same.
    if (address.toUtf8() != bytes || address.length() > EMAIL_MAX_LENGTH)
        return false;
    const int at = address.indexOf(QLatin1Char('@'));
    // The @ index equals the local part's length: 0 means an empty local part, over 64 is too
    // long, and any second @ is refused.
    if (at <= 0 || at > EMAIL_MAX_LOCAL || address.indexOf(QLatin1Char('@'), at + 1) >= 0)
        return false;
    if (!isDotAtom(address.left(at)))
        return false;
    const QStringList labels = address.mid(at + 1).split(QLatin1Char('.'));
    // A domain with no dot gives a single label and is refused.
    if (labels.size() < 2)
        return false;
    for (const QString& label : labels) {
        if (!isDomainLabel(label))
            return false;
    }
    const QString& top = labels.last();
    if (top.length() < EMAIL_MIN_TOP_LABEL)
        return false;
    // A top-level domain in its ASCII (punycode) form.
    if (top.startsWith(QLatin1String("xn--"), Qt::CaseInsensitive))
        return true;
    for (const QChar c : top) {
        if (!c.isLetter())
            return false;
    }
    return true;
}
