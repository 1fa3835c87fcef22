/*
 * Sends one HTTP/1.1 POST per call and hands the answer's body to a sink. The public post methods
 * build a RequestBody: URL-encoded items, a multipart body with a file, or a given SOAP body.
 * exchange then writes the request head, runs a WebExchange with the client's timeout and size
 * limit, and turns its outcome into the status, an error text and a remark. Each exchange clears
 * these three first. A complete answer with a non-2xx status still returns true, but leaves the
 * status text in errorString.
 */
#include "QWebClient.h"

#include "HttpAnswerReader.h"
#include "RequestBody.h"
#include "WebExchange.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QLocale>

namespace {

// What Qt's HTTP layer sent for the system locale: its name with a hyphen,
// English added after any other language, and "en,*" for the C locale.
QByteArray acceptLanguage()
{
    // QLocale names use an underscore; e.g. de_DE becomes "de-DE,en,*", and en_GB becomes
    // "en-GB,*".
    const QByteArray name = QLocale::system().name().replace(QLatin1Char('_'), QLatin1Char('-')).toLatin1();
    if (name == "C")
        return "en,*";
    if (name.startsWith("en-"))
        return name + ",*";
    return name + ",en,*";
}

// The headers Qt's own HTTP layer sent, but for the connection, which
// serves this one request.
QByteArray requestHead(const QUrl& url, const QByteArray& contentType, qint64 bodySize, const QByteArray& authorization)
{
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    // An IPv6 address contains colons and must be bracketed so a port can follow, as in
    // [::1]:8080.
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port() != -1)
        host += ':' + QByteArray::number(url.port());
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    // An empty path still needs a request target; the query keeps its encoded form.
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();

    QByteArray head = "POST " + target + " HTTP/1.1\r\n";
    head += "Host: " + host + "\r\n";
    head += "Content-Type: " + contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(bodySize) + "\r\n";
    if (!authorization.isEmpty())
        head += "Authorization: Basic " + authorization + "\r\n";
    // Connection: close asks the peer to end the connection after this one answer; the blank line
    // after User-Agent ends the head.
    head += "Connection: close\r\n";
    head += "Accept-Encoding: gzip, deflate\r\n";
    head += "Accept-Language: " + acceptLanguage() + "\r\n";
    head += "User-Agent: Mozilla/5.0\r\n\r\n";
    return head;
}

QString sizeText(qint64 bytes)
{
    // Picks the largest unit that divides the value exactly: 4194304 gives "4 MiB", 65536 gives
    // "64 KiB", 1000 gives "1000 bytes".
    if (bytes % (1024 * 1024) == 0)
        return QStringLiteral("%1 MiB").arg(bytes / (1024 * 1024));
    if (bytes % 1024 == 0)
        return QStringLiteral("%1 KiB").arg(bytes / 1024);
    return QStringLiteral("%1 bytes").arg(bytes);
}

// Whole minutes from two minutes on, seconds (rounded up) below.
QString durationText(qint64 msecs)
{
    // E.g. 180000 gives "3 min", 90000 gives "90 s" (below two minutes), and 1500 gives "2 s".
    if (msecs >= 120000 && msecs % 60000 == 0)
        return QStringLiteral("%1 min").arg(msecs / 60000);
    return QStringLiteral("%1 s").arg((msecs + 999) / 1000);
}

// Why an answer the reader refused does not serve.
QString refusalText(HttpAnswerReader::Failure failure, bool hadStatus, qint64 maxReplyBytes)
{
    switch (failure) {
    case HttpAnswerReader::HeadTooLarge:
        return QStringLiteral("answer headers too large (over %1)").arg(sizeText(HttpAnswerReader::MAX_HEAD_BYTES));
    case HttpAnswerReader::BodyTooLarge:
        return QStringLiteral("answer too large (over %1)").arg(sizeText(maxReplyBytes));
    case HttpAnswerReader::InflatesTooFar:
        return QStringLiteral("answer too large (inflating past %1 times its compressed size)")
            .arg(HttpAnswerReader::MAX_INFLATE_RATIO);
    case HttpAnswerReader::BadFraming:
        return QStringLiteral("malformed answer (its length or chunks)");
    case HttpAnswerReader::BadEncoding:
        return QStringLiteral("malformed answer (its compressed body)");
    case HttpAnswerReader::UnknownCoding:
        return QStringLiteral("malformed answer (its transfer coding)");
    case HttpAnswerReader::SinkRefused:
        return QStringLiteral("cannot write the downloaded body");
    case HttpAnswerReader::NotHttp:
        // The connection is closed on bytes that are not HTTP.
        return QStringLiteral("connection closed without an answer");
    // For a cut-short answer, the text depends only on whether a status line had arrived.
    case HttpAnswerReader::CutShort:
    case HttpAnswerReader::NoFailure:
        break;
    }
    return hadStatus ? QStringLiteral("connection closed before the answer was complete")
                     : QStringLiteral("connection closed without an answer");
}

// Why the connection did not serve.
QString connectionText(const WebExchange::Outcome& outcome)
{
    const bool hadStatus = outcome.status != 0;
    const QString certificate =
        QStringLiteral("certificate refused (%1)").arg(outcome.sslErrors.join(QLatin1String("; ")));
    switch (outcome.socketError) {
    case QAbstractSocket::SslHandshakeFailedError:
        // Only a handshake that met the certificate's errors is about it: an
        // old protocol or a peer that does not speak TLS says its own cause.
        if (outcome.sslErrors.isEmpty())
            return QStringLiteral("TLS handshake failed (%1)").arg(outcome.socketErrorText);
        return certificate;
    case QAbstractSocket::ConnectionRefusedError:
        return QStringLiteral("connection refused");
    case QAbstractSocket::HostNotFoundError:
        return QStringLiteral("host not found");
    default:
        break;
    }
    // Any other socket error that still came with certificate errors is reported as the
    // certificate refused.
    if (!outcome.sslErrors.isEmpty())
        return certificate;
    if (hadStatus)
        return QStringLiteral("connection closed before the answer was complete");
    // A status already read means the answer began, so the connection ended mid-answer.
    return outcome.socketErrorText.isEmpty() ? QStringLiteral("connection closed without an answer")
                                             : outcome.socketErrorText;
}

// What the user is told of an exchange: its failure's cause, or for an
// answer whose status is not 2xx, the status; empty after a 2xx answer.
QString outcomeText(const WebExchange::Outcome& outcome, int timeoutMsecs, qint64 maxReplyBytes)
{
    if (outcome.fileFailed) {
        // Cut short or unreadable since it was opened: the request went out
        // incomplete and the peer has no answer to it.
        return QStringLiteral("cannot read the whole file to upload");
    }
    // Before the request went out, only the connection can have failed.
    const HttpAnswerReader::State state = outcome.sendingBegun ? outcome.state : HttpAnswerReader::ReadingHead;
    // A complete answer is a success for the exchange; only its status decides whether there is
    // any text.
    if (state == HttpAnswerReader::Complete) {
        if (outcome.status < 200 || outcome.status > 299)
            return QStringLiteral("HTTP status %1").arg(outcome.status);
        return QString();
    }
    if (state == HttpAnswerReader::Failed)
        return refusalText(outcome.failure, outcome.status != 0, maxReplyBytes);
    if (outcome.tookTooLong) {
        // Until the request is out, it is the exchange that takes long, not
        // the answer.
        return QStringLiteral("%1 took longer than %2 in all")
            .arg(outcome.sentWhole ? QStringLiteral("answer") : QStringLiteral("exchange"),
                 durationText(WebExchange::TIMEOUTS_IN_ALL * timeoutMsecs));
    }
    if (outcome.stoodStill) {
        // With no byte received, the wait was for the answer to begin.
        if (outcome.received == 0)
            return QStringLiteral("no answer within %1").arg(durationText(timeoutMsecs));
        return QStringLiteral("answer stopped for %1 after %2 bytes")
            .arg(durationText(timeoutMsecs))
            .arg(outcome.received);
    }
    return connectionText(outcome);
}

// What the user may note of an answer that served.
QString remarkText(const WebExchange::Outcome& outcome)
{
    if (outcome.droppedBytes == 0)
        return QString();
    if (outcome.droppedBytes == 1)
        return QStringLiteral("1 byte after the compressed body dropped");
    return QStringLiteral("%1 bytes after the compressed body dropped").arg(outcome.droppedBytes);
}

} // namespace

// A null URL becomes an empty one, which exchange refuses as invalid since it has no host.
QWebClient::QWebClient(const char* url, bool /*flag*/)
    : m_url(QString::fromUtf8(url ? url : ""))
{
}

// Makes every post a multipart body, built from the query items and the file when the exchange
// starts.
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
    // The reply is decoded as UTF-8 only after a complete answer; on failure it stays empty.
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
    // Basic credentials are the base64 of user:password. A null password counts as empty, and a
    // null user sends no Authorization header.
    if (user)
        authorization = (QByteArray(user) + ':' + QByteArray(password ? password : "")).toBase64();

    QByteArray replyBody;
    RequestBody request(QByteArray(body.data(), int(body.size())));
    if (!exchange(contentType.toUtf8(), request, authorization, collectInto(replyBody)))
        return false;
    reply.assign(replyBody.constData(), size_t(replyBody.size()));
    return true;
}

bool QWebClient::postAndExpectFileDownload(QDataStream* out)
{
    QByteArray body;
    if (!postForm(QByteArray(), collectInto(body)))
        return false;
    // The body is collected whole and written in one go. An empty body or null stream writes
    // nothing and still succeeds. A short write fails the call, though the status from the
    // exchange stays set.
    if (out && !body.isEmpty() && out->writeRawData(body.constData(), body.size()) != body.size()) {
        m_error = QStringLiteral("cannot write the downloaded body");
        m_remark.clear();
        return false;
    }
    return true;
}

bool QWebClient::postAndStreamDownload(const BodySink& sink)
{
    // Pieces reach the sink as they come, not after the whole answer is collected.
    return postForm(QByteArray(), sink);
}

QWebClient::BodySink QWebClient::collectInto(QByteArray& body)
{
    // The lambda holds a reference, so body must outlive the exchange. Clearing it makes a reused
    // buffer start empty.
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

QString QWebClient::remark() const
{
    return m_remark;
}

bool QWebClient::postForm(const QByteArray& authorization, const BodySink& sink)
{
    if (!m_multipart) {
        RequestBody body(RequestBody::urlEncoded(m_items));
        return exchange("application/x-www-form-urlencoded", body, authorization, sink);
    }
    RequestBody body;
    QString error;
    // A multipart body that cannot be built fails before any connection is made, with
    // setMultipart's own error text.
    if (!body.setMultipart(m_items, m_filePath, m_partName, m_fileName, error)) {
        m_httpStatus = 0;
        m_error = error;
        m_remark.clear();
        return false;
    }
    return exchange(body.multipartType(), body, authorization, sink);
}

bool QWebClient::exchange(const QByteArray& contentType, RequestBody& body, const QByteArray& authorization,
                          const BodySink& sink)
{
    m_httpStatus = 0;
    m_error.clear();
    m_remark.clear();

    // The exchange needs a Qt application object; without one it fails at once.
    if (!QCoreApplication::instance()) {
        m_error = QStringLiteral("no application object to run the request");
        return false;
    }
    // Only http and https URLs with a host are accepted, with the scheme in any letter case.
    const bool tls = m_url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    if (!m_url.isValid() || m_url.host().isEmpty() ||
        (!tls && m_url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) != 0)) {
        m_error = QStringLiteral("invalid URL");
        return false;
    }
    // Content-Length is the body's size as measured here, before any byte is sent.
    body.putHead(requestHead(m_url, contentType, body.size(), authorization));

    // A timeout of zero or below is raised to 1 ms.
    const int timeoutMsecs = qMax(m_timeoutMsecs, 1);
    WebExchange exchange(m_url, timeoutMsecs, m_maxReplyBytes, [&](const char* data, qint64 size) {
        // The status is known to the sink from the body's first piece on.
        m_httpStatus = exchange.status();
        return sink(data, size);
    });
    const WebExchange::Outcome outcome = exchange.run(body);
    m_error = outcomeText(outcome, timeoutMsecs, m_maxReplyBytes);
    // Success needs an intact upload file, sending begun and the answer read to completion. The
    // status is kept only then, even if it is not 2xx.
    const bool answered = !outcome.fileFailed && outcome.sendingBegun && outcome.state == HttpAnswerReader::Complete;
    m_httpStatus = answered ? outcome.status : 0;
    // Only an answered exchange gets a remark, namely the count of bytes dropped after the
    // compressed body.
    if (answered)
        m_remark = remarkText(outcome);
    return answered;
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
// Process-wide default, starting from the class constant and changed by setDefaultTimeout.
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
