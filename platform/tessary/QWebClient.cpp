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
#include <QTimer>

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

// Errors that still carry a complete HTTP reply (4xx and 5xx statuses);
// everything else is a failure of the transport.
bool isHttpStatusError(QNetworkReply::NetworkError error)
{
    return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
           (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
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
    if (!exchange(request, &bytes, authorization, replyBody))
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
    return exchange(request, &body, authorization, replyBody);
}

bool QWebClient::exchange(QNetworkRequest& request, const QByteArray* body, const QByteArray& authorization,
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

    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.post(request, *body);

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(m_timeoutMsecs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    bool ok = false;
    if (!reply->isFinished()) {
        reply->abort();
        m_error = QStringLiteral("no complete reply within %1 ms").arg(m_timeoutMsecs);
    } else {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QNetworkReply::NetworkError error = reply->error();
        if (status.isValid() && (error == QNetworkReply::NoError || isHttpStatusError(error))) {
            m_httpStatus = status.toInt();
            replyBody = reply->readAll();
            ok = true;
        } else {
            m_error = reply->errorString();
        }
    }
    delete reply;
    return ok;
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
