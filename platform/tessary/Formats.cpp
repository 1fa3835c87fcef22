/*
 * Turns dates, postcodes, phone numbers, times and typed amounts into the fixed text forms used in
 * files and requests, using the C locale where the user's language could change the result. The
 * clock can be pinned with setFixedCurrentTime, and every current-time string follows it.
 */
#include "Formats.h"

#include "CFloatField.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

QString dateFormatPattern(int format)
{
    // 0 gives the spelled-month form, 1 eight digits without separators, and any other number
    // year-month-day with dashes.
    switch (format) {
    case 0:
        return QStringLiteral("MMM d, yyyy");
    case 1:
        return QStringLiteral("yyyyMMdd");
    default:
        return QStringLiteral("yyyy-MM-dd");
    }
}

int FormatQDate(CString& out, const QDate& date, int format)
{
    // An invalid date leaves an empty string and returns -1.
    if (!date.isValid()) {
        out.Empty();
        return -1;
    }
    // Month names must not follow the user's language in files and requests.
    out = QLocale::c().toString(date, dateFormatPattern(format));
    return 0;
}

CString GetDateStr(const QDate& date, int format)
{
    CString out;
    FormatQDate(out, date, format);
    return out;
}

CString GetCARawPostcode(const CString& postcode)
{
    QString raw;
    for (const QChar c : postcode) {
        if (c.isLetterOrNumber())
            raw += c.toUpper();
    }
    return raw;
}

CString GetRawPhoneStr(const CString& phone, bool keepCountryCode)
{
    QString digits;
    for (const QChar c : phone) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    }
    // Only an 11-digit number starting with 1 loses that digit; 10 digits or another leading digit
    // stay whole.
    if (!keepCountryCode && digits.length() == 11 && digits.startsWith(QLatin1Char('1')))
        digits.remove(0, 1);
    return digits;
}

namespace {

QDateTime s_fixedTime;

} // namespace

QDateTime currentLocalTime()
{
    // An invalid fixed time, as at start, means the real clock.
    return s_fixedTime.isValid() ? s_fixedTime : QDateTime::currentDateTime();
}

void setFixedCurrentTime(const QDateTime& time)
{
    s_fixedTime = time;
}

void GetCurTime(CString& out, int)
{
    out = getCurTimeStr("yyMMddHHmmss");
}

CString getCurTimeStr(const char* format)
{
    const QString pattern = format ? QString::fromUtf8(format) : QStringLiteral("yyyy-MM-dd HH:mm:ss");
    return QLocale::c().toString(currentLocalTime(), pattern);
}

double myStringToDouble(const char* text)
{
    if (!text)
        return 0.0;
    QString s = QString::fromUtf8(text).trimmed();
    bool negative = false;
    // A minus may come before the dollar sign: "-$1,234.50" reads as -1234.5.
    if (s.startsWith(QLatin1Char('-'))) {
        negative = true;
        s = s.mid(1).trimmed();
    }
    if (s.startsWith(QLatin1Char('$')))
        s = s.mid(1).trimmed();
    s.remove(QLatin1Char(','));
    // A second sign after the first is refused, so "--5" reads as 0.
    if (s.isEmpty() || s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+')))
        return 0.0;
    bool ok = false;
    const double value = QLocale::c().toDouble(s, &ok);
    if (!ok || !std::isfinite(value))
        return 0.0;
    return negative ? -value : value;
}

int GetPercentStringForNetfile(double value, int decimals, CString& out)
{
    out = CFloatField::fixedText(value, decimals);
    return 0;
}
