#include "QWebClient.h"

#include "HttpAnswerReader.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QSslError>
#include <QSslSocket>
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

QString sizeText(qint64 bytes)
{
    if (bytes % (1024 * 1024) == 0)
        return QStringLiteral("%1 MiB").arg(bytes / (1024 * 1024));
    if (bytes % 1024 == 0)
        return QStringLiteral("%1 KiB").arg(bytes / 1024);
    return QStringLiteral("%1 bytes").arg(bytes);
}

// The bytes read from the socket at a time: the answer goes to its reader in
// pieces, so the event loop keeps turning between them.
constexpr qint64 READ_PIECE = 64 * 1024;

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
    if (!postForm(authorization ? QByteArray(authorization) : QByteArray(), collectInto(body)))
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

    const QByteArray bytes(body.data(), int(body.size()));
    QByteArray replyBody;
    if (!exchange(contentType.toUtf8(), bytes, authorization, collectInto(replyBody)))
        return false;
    reply.assign(replyBody.constData(), size_t(replyBody.size()));
    return true;
}

bool QWebClient::postAndExpectFileDownload(QDataStream* out)
{
    QByteArray body;
    if (!postForm(QByteArray(), collectInto(body)))
        return false;
    if (out && !body.isEmpty() && out->writeRawData(body.constData(), body.size()) != body.size()) {
        m_error = QStringLiteral("cannot write the downloaded body");
        return false;
    }
    return true;
}

bool QWebClient::postAndStreamDownload(const BodySink& sink)
{
    return postForm(QByteArray(), sink);
}

QWebClient::BodySink QWebClient::collectInto(QByteArray& body)
{
    body.clear();
    return [&body](const char* data, qint64 size) {
        body.append(data, int(size));
        return true;
    };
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

bool QWebClient::postForm(const QByteArray& authorization, const BodySink& sink)
{
    QByteArray body;
    QByteArray contentType;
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
        contentType = "multipart/form-data; boundary=" + boundary;
    } else {
        body = formUrlEncoded(m_items);
        contentType = "application/x-www-form-urlencoded";
    }
    return exchange(contentType, body, authorization, sink);
}

// One request on a connection of its own, and its answer read under bounds
// (HttpAnswerReader) as it arrives. Reading the head ourselves keeps a peer
// that floods headers from holding the event loop or memory: the answer is
// refused once its head passes HttpAnswerReader::MAX_HEAD_BYTES.
bool QWebClient::exchange(const QByteArray& contentType, const QByteArray& body, const QByteArray& authorization,
                          const BodySink& sink)
{
    m_httpStatus = 0;
    m_error.clear();

    if (!QCoreApplication::instance()) {
        m_error = QStringLiteral("no application object to run the request");
        return false;
    }
    const bool tls = m_url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    if (!m_url.isValid() || m_url.host().isEmpty() ||
        (!tls && m_url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) != 0)) {
        m_error = QStringLiteral("invalid URL");
        return false;
    }

    const quint16 port = quint16(m_url.port(tls ? 443 : 80));
    QByteArray hostHeader = m_url.host(QUrl::FullyEncoded).toLatin1();
    if (hostHeader.contains(':'))
        hostHeader = '[' + hostHeader + ']';
    if (m_url.port() != -1)
        hostHeader += ':' + QByteArray::number(m_url.port());
    QByteArray target = m_url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (m_url.hasQuery())
        target += '?' + m_url.query(QUrl::FullyEncoded).toLatin1();

    // The headers Qt's own HTTP layer sent, but for the connection, which
    // serves this one request.
    QByteArray request = "POST " + target + " HTTP/1.1\r\n";
    request += "Host: " + hostHeader + "\r\n";
    request += "Content-Type: " + contentType + "\r\n";
    request += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    if (!authorization.isEmpty())
        request += "Authorization: Basic " + authorization + "\r\n";
    request += "Connection: close\r\n";
    request += "Accept-Encoding: gzip, deflate\r\n";
    request += "Accept-Language: en,*\r\n";
    request += "User-Agent: Mozilla/5.0\r\n\r\n";
    request += body;

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QSslSocket socket;
    // The status is known to the sink from the body's first piece on.
    HttpAnswerReader answer(m_maxReplyBytes, [&](const char* data, qint64 size) {
        m_httpStatus = answer.status();
        return sink(data, size);
    });
    QStringList sslErrors;
    bool timedOut = false;
    bool socketFailed = false;
    bool connectionEnded = false;
    QAbstractSocket::SocketError socketError = QAbstractSocket::UnknownSocketError;
    QString socketErrorText;

    auto readAnswer = [&] {
        char piece[READ_PIECE];
        while (answer.state() == HttpAnswerReader::ReadingHead || answer.state() == HttpAnswerReader::ReadingBody) {
            const qint64 n = socket.read(piece, sizeof piece);
            if (n <= 0)
                break;
            answer.feed(piece, n);
        }
        if (answer.state() == HttpAnswerReader::Complete || answer.state() == HttpAnswerReader::Failed)
            loop.quit();
    };
    auto endOfConnection = [&] {
        if (connectionEnded)
            return;
        connectionEnded = true;
        readAnswer();
        answer.finish();
        loop.quit();
    };

    bool requestSent = false;
    QObject::connect(&socket, tls ? &QSslSocket::encrypted : &QSslSocket::connected, &loop, [&] {
        requestSent = true;
        socket.write(request);
    });
    QObject::connect(&socket, &QSslSocket::readyRead, &loop, readAnswer);
    QObject::connect(&socket, &QSslSocket::disconnected, &loop, endOfConnection);
    QObject::connect(&socket, QOverload<const QList<QSslError>&>::of(&QSslSocket::sslErrors), &loop,
                     [&](const QList<QSslError>& errors) {
                         for (const QSslError& e : errors)
                             sslErrors << e.errorString();
                     });
    QObject::connect(&socket, &QAbstractSocket::errorOccurred, &loop, [&](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError) {
            endOfConnection();
            return;
        }
        if (!socketFailed) {
            socketFailed = true;
            socketError = error;
            socketErrorText = socket.errorString();
        }
        loop.quit();
    });
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });

    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    socket.setSslConfiguration(ssl);
    socket.setPeerVerifyName(m_url.host());
    // The socket reads ahead of the answer's reader no further than this,
    // however fast the peer sends.
    socket.setReadBufferSize(4 * READ_PIECE);
    timer.start(m_timeoutMsecs);
    if (tls)
        socket.connectToHostEncrypted(m_url.host(), port);
    else
        socket.connectToHost(m_url.host(), port);
    if (!socketFailed && !connectionEnded)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();
    // Once the answer is read (or refused) the connection has served.
    socket.disconnect();
    socket.abort();

    const bool hadStatus = answer.status() != 0;
    m_httpStatus = 0;
    // Before the request went out, only the connection can have failed.
    const HttpAnswerReader::State state = requestSent ? answer.state() : HttpAnswerReader::ReadingHead;
    switch (state) {
    case HttpAnswerReader::Complete:
        m_httpStatus = answer.status();
        if (m_httpStatus < 200 || m_httpStatus > 299)
            m_error = QStringLiteral("HTTP status %1").arg(m_httpStatus);
        return true;
    case HttpAnswerReader::Failed:
        switch (answer.failure()) {
        case HttpAnswerReader::HeadTooLarge:
            m_error =
                QStringLiteral("answer headers too large (over %1)").arg(sizeText(HttpAnswerReader::MAX_HEAD_BYTES));
            break;
        case HttpAnswerReader::BodyTooLarge:
            m_error = QStringLiteral("answer too large (over %1)").arg(sizeText(m_maxReplyBytes));
            break;
        case HttpAnswerReader::BadFraming:
            m_error = QStringLiteral("malformed answer (its length or chunks)");
            break;
        case HttpAnswerReader::BadEncoding:
            m_error = QStringLiteral("malformed answer (its compressed body)");
            break;
        case HttpAnswerReader::SinkRefused:
            m_error = QStringLiteral("cannot write the downloaded body");
            break;
        case HttpAnswerReader::NotHttp:
            // The connection is closed on bytes that are not HTTP.
            m_error = QStringLiteral("connection closed without an answer");
            break;
        case HttpAnswerReader::CutShort:
        case HttpAnswerReader::NoFailure:
            m_error = hadStatus ? QStringLiteral("connection closed before the answer was complete")
                                : QStringLiteral("connection closed without an answer");
            break;
        }
        return false;
    case HttpAnswerReader::ReadingHead:
    case HttpAnswerReader::ReadingBody:
        break;
    }

    if (timedOut) {
        m_error = QStringLiteral("no answer within %1 s").arg((m_timeoutMsecs + 999) / 1000);
        return false;
    }
    switch (socketError) {
    case QAbstractSocket::SslHandshakeFailedError:
        m_error = QStringLiteral("certificate refused (%1)")
                      .arg(sslErrors.isEmpty() ? socketErrorText : sslErrors.join(QLatin1String("; ")));
        break;
    case QAbstractSocket::ConnectionRefusedError:
        m_error = QStringLiteral("connection refused");
        break;
    case QAbstractSocket::HostNotFoundError:
        m_error = QStringLiteral("host not found");
        break;
    default:
        if (!sslErrors.isEmpty())
            m_error = QStringLiteral("certificate refused (%1)").arg(sslErrors.join(QLatin1String("; ")));
        else if (hadStatus)
            m_error = QStringLiteral("connection closed before the answer was complete");
        else
            m_error = socketErrorText.isEmpty() ? QStringLiteral("connection closed without an answer")
                                                : socketErrorText;
        break;
    }
    return false;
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
