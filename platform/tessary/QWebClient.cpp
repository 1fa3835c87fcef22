#include "QWebClient.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>

#include <cstring>

namespace {

QByteArray formUrlEncoded(const QList<QPair<QString, QString>>& items)
{
    // Everything but the unreserved characters is escaped, so '+', '&' and
    // '=' inside a value reach the server as themselves.
    QByteArray body;
    for (const auto& item : items) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(item.first) + '=' + QUrl::toPercentEncoding(item.second);
    }
    return body;
}

// A name inside a quoted Content-Disposition parameter: quotes and line
// breaks are escaped the way browsers do, so a file name cannot end the
// parameter or start a header of its own.
QByteArray dispositionName(const QByteArray& name)
{
    QByteArray out = name;
    out.replace('"', "%22");
    out.replace('\r', "%0D");
    out.replace('\n', "%0A");
    return out;
}

QByteArray newBoundary()
{
    QByteArray random(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
    return "----QuilletFormBoundary" + random.toHex();
}

QByteArray multipartBody(const QByteArray& boundary, const QList<QPair<QString, QString>>& items,
                         const QByteArray& partName, const QByteArray& fileName, const QByteArray& content)
{
    QByteArray body;
    for (const auto& item : items) {
        body += "--" + boundary + "\r\n";
        body += "Content-Disposition: form-data; name=\"" + dispositionName(item.first.toUtf8()) + "\"\r\n\r\n";
        body += item.second.toUtf8() + "\r\n";
    }
    body += "--" + boundary + "\r\n";
    body += "Content-Disposition: form-data; name=\"" + dispositionName(partName) + "\"; filename=\"" +
            dispositionName(fileName) + "\"\r\n";
    body += "Content-Type: application/octet-stream\r\n\r\n";
    body += content + "\r\n";
    body += "--" + boundary + "--\r\n";
    return body;
}

// The request body, read once. Qt's HTTP layer sends a request again by
// itself when the connection breaks before a status line (the peer closed
// after reading, or answered bytes that are not HTTP), after resetting the
// body; a body that refuses to reset makes that resend fail instead, so one
// post is one request.
class OneShotBody : public QIODevice
{
public:
    explicit OneShotBody(const QByteArray& data)
        : m_data(data)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool reset() override { return false; }
    bool seek(qint64 pos) override { return pos == m_offset && QIODevice::seek(pos); }
    qint64 size() const override { return m_data.size(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = qMin(maxSize, qint64(m_data.size()) - m_offset);
        if (n <= 0)
            return m_offset >= m_data.size() ? -1 : 0;
        memcpy(data, m_data.constData() + m_offset, size_t(n));
        m_offset += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_offset = 0;
};

// Failures of the transport. With a valid status every other error is the
// one Qt derives from that status (400, 401, 407, 418, 500 ...): a reply.
bool isTransportError(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::NoError:
        return false;
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ContentReSendError:
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolFailure:
    case QNetworkReply::UnknownProxyError:
    case QNetworkReply::UnknownNetworkError:
        return true;
    default:
        return error < QNetworkReply::ProxyConnectionRefusedError;
    }
}

QString sizeText(qint64 bytes)
{
    return bytes % (1024 * 1024) == 0 ? QStringLiteral("%1 MiB").arg(bytes / (1024 * 1024))
                                      : QStringLiteral("%1 bytes").arg(bytes);
}

// The cause of a transport failure in a few words for the user.
QString failureCause(QNetworkReply* reply, bool hadStatus, const QStringList& sslErrors)
{
    switch (reply->error()) {
    case QNetworkReply::SslHandshakeFailedError:
        return sslErrors.isEmpty() ? QStringLiteral("certificate refused (%1)").arg(reply->errorString())
                                   : QStringLiteral("certificate refused (%1)").arg(sslErrors.join(QLatin1String("; ")));
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("connection refused");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("host not found");
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ContentReSendError:
    case QNetworkReply::ProtocolFailure:
        return hadStatus ? QStringLiteral("connection closed before the answer was complete")
                         : QStringLiteral("connection closed without an answer");
    default:
        return reply->errorString();
    }
}

} // namespace

QWebClient::QWebClient(const char* url, bool /*flag*/)
    : m_url(QString::fromUtf8(url ? url : ""))
{
}

QWebClient::QWebClient(const char* url, const char* filePath, const char* fileName, const char* partName)
    : m_url(QString::fromUtf8(url ? url : ""))
    , m_multipart(true)
    , m_filePath(QString::fromUtf8(filePath ? filePath : ""))
    , m_fileName(fileName ? fileName : "")
    , m_partName(partName ? partName : "")
{
}

void QWebClient::addQueryItem(const QString& name, const QString& value)
{
    m_items.append(qMakePair(name, value));
}

bool QWebClient::post(QString& reply, const char* authorization)
{
    reply.clear();
    QByteArray body;
    if (!postForm(authorization ? QByteArray(authorization) : QByteArray(), body))
        return false;
    reply = QString::fromUtf8(body);
    return true;
}

bool QWebClient::postSoapXML(const std::string& body, const QString& contentType, const char* user,
                             const char* password, std::string& reply)
{
    reply.clear();
    QByteArray authorization;
    if (user)
        authorization = (QByteArray(user) + ':' + QByteArray(password ? password : "")).toBase64();

    QNetworkRequest request(m_url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType.toUtf8());
    const QByteArray bytes(body.data(), int(body.size()));
    QByteArray replyBody;
    if (!exchange(request, bytes, authorization, replyBody))
        return false;
    reply.assign(replyBody.constData(), size_t(replyBody.size()));
    return true;
}

bool QWebClient::postAndExpectFileDownload(QDataStream* out)
{
    QByteArray body;
    if (!postForm(QByteArray(), body))
        return false;
    if (out && !body.isEmpty() && out->writeRawData(body.constData(), body.size()) != body.size()) {
        m_error = QStringLiteral("cannot write the downloaded body");
        return false;
    }
    return true;
}

void QWebClient::setTimeout(int msecs)
{
    m_timeoutMsecs = msecs;
}

int QWebClient::timeout() const
{
    return m_timeoutMsecs;
}

int QWebClient::httpStatus() const
{
    return m_httpStatus;
}

QString QWebClient::errorString() const
{
    return m_error;
}

bool QWebClient::postForm(const QByteArray& authorization, QByteArray& replyBody)
{
    QNetworkRequest request(m_url);
    QByteArray body;
    if (m_multipart) {
        QFile file(m_filePath);
        if (!file.open(QIODevice::ReadOnly)) {
            // A request without its file would be taken for a complete one.
            m_httpStatus = 0;
            m_error = QStringLiteral("cannot read the file to upload: %1").arg(file.errorString());
            return false;
        }
        const QByteArray content = file.readAll();
        QByteArray boundary = newBoundary();
        while (content.contains(boundary))
            boundary = newBoundary();
        body = multipartBody(boundary, m_items, m_partName, m_fileName, content);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "multipart/form-data; boundary=" + boundary);
    } else {
        body = formUrlEncoded(m_items);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    }
    return exchange(request, body, authorization, replyBody);
}

bool QWebClient::exchange(QNetworkRequest& request, const QByteArray& body, const QByteArray& authorization,
                          QByteArray& replyBody)
{
    replyBody.clear();
    m_httpStatus = 0;
    m_error.clear();

    if (!QCoreApplication::instance()) {
        m_error = QStringLiteral("no application object to run the request");
        return false;
    }
    if (!m_url.isValid() || m_url.host().isEmpty()) {
        m_error = QStringLiteral("invalid URL");
        return false;
    }

    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(ssl);
    if (!authorization.isEmpty())
        request.setRawHeader("Authorization", "Basic " + authorization);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    // The body goes out as it is, never buffered into a copy Qt could resend.
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);

    OneShotBody upload(body);
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.post(request, &upload);
    // Qt reads ahead of us no further than this; what it hands over is
    // counted against the bound as it comes (after inflating a compressed
    // body), so a huge or inflating answer stops at the bound.
    reply->setReadBufferSize(64 * 1024);

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool tooLarge = false;
    QStringList sslErrors;
    auto take = [&] {
        if (tooLarge)
            return;
        const qint64 available = reply->bytesAvailable();
        if (replyBody.size() + available > m_maxReplyBytes) {
            tooLarge = true;
            replyBody.clear();
            reply->abort();
            loop.quit();
            return;
        }
        replyBody += reply->read(available);
    };
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, take);
    QObject::connect(reply, &QNetworkReply::sslErrors, &loop, [&](const QList<QSslError>& errors) {
        for (const QSslError& e : errors)
            sslErrors << e.errorString();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(m_timeoutMsecs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    bool ok = false;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (tooLarge) {
        m_error = QStringLiteral("answer too large (over %1)").arg(sizeText(m_maxReplyBytes));
    } else if (!reply->isFinished()) {
        reply->abort();
        replyBody.clear();
        m_error = QStringLiteral("no answer within %1 s").arg((m_timeoutMsecs + 999) / 1000);
    } else if (status.isValid() && !isTransportError(reply->error())) {
        take();
        if (tooLarge) {
            m_error = QStringLiteral("answer too large (over %1)").arg(sizeText(m_maxReplyBytes));
        } else {
            m_httpStatus = status.toInt();
            if (m_httpStatus < 200 || m_httpStatus > 299)
                m_error = QStringLiteral("HTTP status %1").arg(m_httpStatus);
            ok = true;
        }
    } else {
        m_error = failureCause(reply, status.isValid(), sslErrors);
    }
    if (!ok)
        replyBody.clear();
    delete reply;
    return ok;
}

void QWebClient::setMaxReplySize(qint64 bytes)
{
    m_maxReplyBytes = bytes;
}

qint64 QWebClient::maxReplySize() const
{
    return m_maxReplyBytes;
}

namespace {
int s_defaultTimeoutMsecs = QWebClient::defaultTimeoutMsecs;
}

void QWebClient::setDefaultTimeout(int msecs)
{
    s_defaultTimeoutMsecs = msecs;
}

int QWebClient::defaultTimeout()
{
    return s_defaultTimeoutMsecs;
}
