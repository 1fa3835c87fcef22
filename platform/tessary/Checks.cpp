#include "Checks.h"

#include <QRegularExpression>
#include <QString>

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

} // namespace

bool CheckBusiName(const char* utf8)
{
    if (!utf8)
        return false;
    const QString name = fromUtf8(utf8).trimmed();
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
    static const QRegularExpression re(QStringLiteral("\\A[0-9]{9}[Rr][Zz][0-9]{4}\\z"));
    return re.match(fromUtf8(utf8)).hasMatch();
}

bool CheckCAPostCode(const char* utf8)
{
    if (!utf8)
        return false;
    static const QRegularExpression re(
        QStringLiteral("\\A[ABCEGHJ-NPRSTVXY][0-9][ABCEGHJ-NPRSTV-Z] [0-9][ABCEGHJ-NPRSTV-Z][0-9]\\z"),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(fromUtf8(utf8).trimmed()).hasMatch();
}
