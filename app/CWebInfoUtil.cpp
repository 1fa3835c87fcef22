#include "CWebInfoUtil.h"

#include "QWebClient.h"

#include <QtDebug>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

bool isBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

} // namespace

// A code out of the int range is taken as no number at all.
int CWebInfoUtil::readReply(const QByteArray& reply, CString* out)
{
    const char* text = reply.constData();
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(text, &end, 10);
    if (end == text || errno == ERANGE || number < INT_MIN || number > INT_MAX)
        return -1;
    const int code = int(number);

    const char* token = end;
    while (*token && isBlank(*token))
        ++token;
    int length = 0;
    while (token[length] && !isBlank(token[length]) && length < CWebInfoUtil::maxTokenLength)
        ++length;

    if (code >= 199 && code <= 201 && out)
        *out = CString(QString::fromUtf8(token, length));
    return code;
}

CWebInfoUtil::~CWebInfoUtil() = default;

int CWebInfoUtil::query(const char* kw1, const char* kw2, CString* out, const CString& host)
{
    try {
        const QByteArray url = QStringLiteral("https://%1%2").arg(host, QLatin1String(infoPath)).toUtf8();
        QWebClient client(url.constData(), false);
        client.addQueryItem(QStringLiteral("kw1"), QString::fromUtf8(kw1));
        client.addQueryItem(QStringLiteral("kw2"), QString::fromUtf8(kw2));
        // Whether the post got through is not asked: a failed one leaves the
        // reply empty, which reads as no number.
        QString reply;
        if (!client.post(reply, nullptr))
            qDebug().noquote() << "no new-version answer:" << client.errorString();
        return readReply(reply.toUtf8(), out);
    } catch (...) {
        return -100;
    }
}

bool isNewerRelease(const CString& latest)
{
    return !latest.IsEmpty() && latest.Compare(QLatin1String(kBuildStamp)) > 0;
}
