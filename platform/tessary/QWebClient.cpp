#include "QWebClient.h"

#include "HttpAnswerReader.h"

#include <QByteArrayMatcher>
#include <QCoreApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QSslError>
#include <QSslSocket>
#include <QTimer>

#include <cstring>
#include <limits>

#ifdef Q_OS_LINUX
#include <linux/sockios.h>
#include <sys/ioctl.h>
#endif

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

// The multipart bytes before the file's content and after it.
QPair<QByteArray, QByteArray> multipartFrame(const QByteArray& boundary, const QList<QPair<QString, QString>>& items,
                                             const QByteArray& partName, const QByteArray& fileName)
{
    QByteArray before;
    for (const auto& item : items) {
        before += "--" + boundary + "\r\n";
        before += "Content-Disposition: form-data; name=\"" + dispositionName(item.first.toUtf8()) + "\"\r\n\r\n";
        before += item.second.toUtf8() + "\r\n";
    }
    before += "--" + boundary + "\r\n";
    before += "Content-Disposition: form-data; name=\"" + dispositionName(partName) + "\"; filename=\"" +
              dispositionName(fileName) + "\"\r\n";
    before += "Content-Type: application/octet-stream\r\n\r\n";
    return qMakePair(before, "\r\n--" + boundary + "--\r\n");
}

// Whether the rest of file holds needle. The file is read a piece at a
// time into one buffer: reading a large file whole would hold the window.
bool fileContains(QIODevice& file, const QByteArray& needle)
{
    const QByteArrayMatcher matcher(needle);
    QByteArray buffer(1024 * 1024, Qt::Uninitialized);
    const int overlap = needle.size() - 1;
    int kept = 0;
    for (;;) {
        const qint64 n = file.read(buffer.data() + kept, buffer.size() - kept);
        if (n <= 0)
            return false;
        const int size = kept + int(n);
        if (matcher.indexIn(buffer.constData(), size) >= 0)
            return true;
        // A match may start in the last bytes of this piece.
        kept = qMin(overlap, size);
        memmove(buffer.data(), buffer.constData() + size - kept, size_t(kept));
    }
}

// What Qt's HTTP layer sent for the system locale: its name with a hyphen,
// English added after any other language, and "en,*" for the C locale.
QByteArray acceptLanguage()
{
    const QByteArray name = QLocale::system().name().replace(QLatin1Char('_'), QLatin1Char('-')).toLatin1();
    if (name == "C")
        return "en,*";
    if (name.startsWith("en-"))
        return name + ",*";
    return name + ",en,*";
}

QString sizeText(qint64 bytes)
{
    if (bytes % (1024 * 1024) == 0)
        return QStringLiteral("%1 MiB").arg(bytes / (1024 * 1024));
    if (bytes % 1024 == 0)
        return QStringLiteral("%1 KiB").arg(bytes / 1024);
    return QStringLiteral("%1 bytes").arg(bytes);
}

// The bytes the socket wrote that the system has not yet sent (or seen
// taken); 0 where it cannot tell.
qint64 unsentBytes(const QSslSocket& socket)
{
#ifdef Q_OS_LINUX
    int queued = 0;
    const qintptr descriptor = socket.socketDescriptor();
    if (descriptor >= 0 && ioctl(int(descriptor), SIOCOUTQ, &queued) == 0)
        return queued;
#else
    Q_UNUSED(socket);
#endif
    return 0;
}

// Whole minutes from two minutes on, seconds (rounded up) below.
QString durationText(qint64 msecs)
{
    if (msecs >= 120000 && msecs % 60000 == 0)
        return QStringLiteral("%1 min").arg(msecs / 60000);
    return QStringLiteral("%1 s").arg((msecs + 999) / 1000);
}

// The bytes of the answer read from the socket in one turn of the event
// loop, so the window never stands still for long: the reader inflates a
// piece only so far in one call (HttpAnswerReader::MAX_INFLATE_PER_FEED).
constexpr qint64 READ_PIECE = 16 * 1024;
// The socket reads ahead of the answer's reader no further than this,
// however fast the peer sends.
constexpr qint64 READ_AHEAD = 256 * 1024;
// The request goes out a piece at a time, the next piece once the socket
// holds less than WRITE_AHEAD: encrypting a large upload in one step would
// hold the window.
constexpr qint64 WRITE_PIECE = 64 * 1024;
constexpr qint64 WRITE_AHEAD = 256 * 1024;
// However the bytes move, an exchange ends after this many time-outs.
constexpr qint64 TIMEOUTS_IN_ALL = 10;

// The request's bytes, written a piece at a time as the socket drains: the
// head and the bytes before a file, the file's content read as it goes, and
// the bytes after it.
class Outgoing
{
public:
    Outgoing(const QByteArray& before, QIODevice* file, qint64 fileSize, const QByteArray& after)
        : m_pieces{before, after}
        , m_file(file)
        , m_fileLeft(file ? fileSize : 0)
    {
    }

    // False when the file gave fewer bytes than it had at the start.
    bool writeTo(QSslSocket& socket)
    {
        while (m_step < 3 && socket.bytesToWrite() + socket.encryptedBytesToWrite() < WRITE_AHEAD) {
            if (m_step == 1) {
                if (m_fileLeft == 0) {
                    ++m_step;
                    continue;
                }
                m_buffer.resize(int(qMin(WRITE_PIECE, m_fileLeft)));
                if (m_file->read(m_buffer.data(), m_buffer.size()) != m_buffer.size())
                    return false;
                m_fileLeft -= m_buffer.size();
                if (socket.write(m_buffer) != m_buffer.size())
                    m_step = 3; // the socket's error ends the exchange
                continue;
            }
            const QByteArray& piece = m_pieces[m_step / 2];
            const qint64 n = qMin<qint64>(WRITE_PIECE, piece.size() - m_offset);
            if (n > 0 && socket.write(piece.constData() + m_offset, n) != n) {
                m_step = 3;
                break;
            }
            m_offset += n;
            if (m_offset == piece.size()) {
                ++m_step;
                m_offset = 0;
            }
        }
        return true;
    }

private:
    QByteArray m_pieces[2];
    QIODevice* m_file;
    qint64 m_fileLeft;
    int m_step = 0; // the bytes before the file, the file, the bytes after it
    qint64 m_offset = 0;
    QByteArray m_buffer;
};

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

    QByteArray replyBody;
    Body request;
    request.before = QByteArray(body.data(), int(body.size()));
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
    if (!m_multipart) {
        Body body;
        body.before = formUrlEncoded(m_items);
        return exchange("application/x-www-form-urlencoded", body, authorization, sink);
    }
    // The file goes out as it is read, from the one handle opened here.
    QFile file(m_filePath);
    QByteArray boundary = newBoundary();
    bool readable = file.open(QIODevice::ReadOnly);
    while (readable && fileContains(file, boundary)) {
        boundary = newBoundary();
        readable = file.seek(0);
    }
    if (!readable || !file.seek(0)) {
        // A request without its file would be taken for a complete one.
        m_httpStatus = 0;
        m_error = QStringLiteral("cannot read the file to upload: %1").arg(file.errorString());
        return false;
    }
    Body body;
    const auto frame = multipartFrame(boundary, m_items, m_partName, m_fileName);
    body.before = frame.first;
    body.file = &file;
    body.fileSize = file.size();
    body.after = frame.second;
    return exchange("multipart/form-data; boundary=" + boundary, body, authorization, sink);
}

// One request on a connection of its own, and its answer read under bounds
// (HttpAnswerReader) as it arrives. Reading the head ourselves keeps a peer
// that floods headers from holding the event loop or memory: the answer is
// refused once its head passes HttpAnswerReader::MAX_HEAD_BYTES.
//
// The time-out counts from the last byte that moved either way, so a large
// answer on a slow line is read whole; the whole exchange ends after
// TIMEOUTS_IN_ALL time-outs, so a peer that drips its answer cannot hold it.
bool QWebClient::exchange(const QByteArray& contentType, const Body& body, const QByteArray& authorization,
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
    const qint64 bodySize = body.before.size() + (body.file ? body.fileSize : 0) + body.after.size();

    // The headers Qt's own HTTP layer sent, but for the connection, which
    // serves this one request.
    QByteArray head = "POST " + target + " HTTP/1.1\r\n";
    head += "Host: " + hostHeader + "\r\n";
    head += "Content-Type: " + contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(bodySize) + "\r\n";
    if (!authorization.isEmpty())
        head += "Authorization: Basic " + authorization + "\r\n";
    head += "Connection: close\r\n";
    head += "Accept-Encoding: gzip, deflate\r\n";
    head += "Accept-Language: " + acceptLanguage() + "\r\n";
    head += "User-Agent: Mozilla/5.0\r\n\r\n";

    QEventLoop loop;
    QSslSocket socket;
    Outgoing request(head + body.before, body.file, body.fileSize, body.after);
    bool fileFailed = false;
    auto writeMore = [&] {
        if (!fileFailed && !request.writeTo(socket)) {
            fileFailed = true;
            loop.quit();
        }
    };
    // The status is known to the sink from the body's first piece on.
    HttpAnswerReader answer(m_maxReplyBytes, [&](const char* data, qint64 size) {
        m_httpStatus = answer.status();
        return sink(data, size);
    });
    QStringList sslErrors;
    bool requestSent = false;
    bool socketFailed = false;
    bool connectionEnded = false;
    QAbstractSocket::SocketError socketError = QAbstractSocket::UnknownSocketError;
    QString socketErrorText;
    qint64 received = 0;

    const int timeoutMsecs = qMax(m_timeoutMsecs, 1);
    QElapsedTimer sinceMovement;
    sinceMovement.start();
    bool stoodStill = false;
    // Looks now and then whether anything moved, also out of the system's
    // send queue, which holds the last of a large upload while the peer
    // takes it.
    qint64 unsent = 0;
    QTimer still;
    still.setInterval(int(qBound<qint64>(1, timeoutMsecs / 10, 1000)));
    QObject::connect(&still, &QTimer::timeout, &loop, [&] {
        const qint64 nowUnsent = unsentBytes(socket);
        if (nowUnsent < unsent)
            sinceMovement.restart();
        unsent = nowUnsent;
        if (sinceMovement.elapsed() >= timeoutMsecs) {
            stoodStill = true;
            loop.quit();
        }
    });
    const qint64 boundMsecs = TIMEOUTS_IN_ALL * timeoutMsecs;
    bool tookTooLong = false;
    QTimer whole;
    whole.setSingleShot(true);
    QObject::connect(&whole, &QTimer::timeout, &loop, [&] {
        tookTooLong = true;
        loop.quit();
    });

    // One piece of the answer a turn, while the socket or pending holds
    // any. The reader may stop inside a piece that inflates far, so that
    // the event loop turns; the rest waits in pending for the next turn, as
    // does what the socket held when the connection ended.
    QByteArray pending;
    int pendingAt = 0;
    QTimer pump;
    pump.setInterval(0);
    QObject::connect(&pump, &QTimer::timeout, &loop, [&] {
        char piece[READ_PIECE];
        const char* data = piece;
        qint64 n = 0;
        if (pendingAt < pending.size()) {
            data = pending.constData() + pendingAt;
            n = qMin<qint64>(READ_PIECE, pending.size() - pendingAt);
        } else if (!connectionEnded) {
            n = socket.read(piece, READ_PIECE);
            if (n > 0) {
                received += n;
                sinceMovement.restart();
            }
        }
        if (n > 0) {
            const qint64 used = answer.feed(data, n);
            if (data != piece) {
                pendingAt += int(used);
            } else if (used < n) {
                pending = QByteArray(piece + used, int(n - used));
                pendingAt = 0;
            }
        }
        if (answer.state() == HttpAnswerReader::Complete || answer.state() == HttpAnswerReader::Failed) {
            pump.stop();
            loop.quit();
            return;
        }
        if (pendingAt < pending.size() || (!connectionEnded && socket.bytesAvailable() > 0))
            return;
        pump.stop();
        if (connectionEnded) {
            answer.finish();
            loop.quit();
        }
    });
    auto endOfConnection = [&] {
        if (connectionEnded)
            return;
        const QByteArray rest = socket.readAll();
        received += rest.size();
        pending = pending.mid(pendingAt) + rest;
        pendingAt = 0;
        connectionEnded = true;
        pump.start();
    };

    QObject::connect(&socket, tls ? &QSslSocket::encrypted : &QSslSocket::connected, &loop, [&] {
        requestSent = true;
        sinceMovement.restart();
        writeMore();
    });
    // Under TLS, bytesWritten tells that a piece was encrypted, and
    // encryptedBytesWritten that bytes went out.
    QObject::connect(&socket, &QSslSocket::bytesWritten, &loop, [&] {
        if (!tls)
            sinceMovement.restart();
        writeMore();
    });
    QObject::connect(&socket, &QSslSocket::encryptedBytesWritten, &loop, [&] {
        sinceMovement.restart();
        writeMore();
    });
    QObject::connect(&socket, &QSslSocket::readyRead, &loop, [&] {
        sinceMovement.restart();
        if (!pump.isActive())
            pump.start();
    });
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

    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    socket.setSslConfiguration(ssl);
    socket.setPeerVerifyName(m_url.host());
    socket.setReadBufferSize(READ_AHEAD);
    still.start();
    whole.start(int(qMin<qint64>(boundMsecs, std::numeric_limits<int>::max())));
    if (tls)
        socket.connectToHostEncrypted(m_url.host(), port);
    else
        socket.connectToHost(m_url.host(), port);
    if (!socketFailed && !(connectionEnded && !pump.isActive()))
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    still.stop();
    whole.stop();
    pump.stop();
    // Once the answer is read (or refused) the connection has served.
    socket.disconnect();
    socket.abort();

    if (fileFailed) {
        // Cut short or unreadable since it was opened: the request went out
        // incomplete and the peer has no answer to it.
        m_error = QStringLiteral("cannot read the whole file to upload");
        return false;
    }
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
        case HttpAnswerReader::InflatesTooFar:
            m_error = QStringLiteral("answer too large (inflating past %1 times its compressed size)")
                          .arg(HttpAnswerReader::MAX_INFLATE_RATIO);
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

    if (tookTooLong) {
        m_error = QStringLiteral("answer took longer than %1 in all").arg(durationText(boundMsecs));
        return false;
    }
    if (stoodStill) {
        m_error =
            received == 0
                ? QStringLiteral("no answer within %1").arg(durationText(timeoutMsecs))
                : QStringLiteral("answer stopped for %1 after %2 bytes").arg(durationText(timeoutMsecs)).arg(received);
        return false;
    }
    switch (socketError) {
    case QAbstractSocket::SslHandshakeFailedError:
        // Only a handshake that met the certificate's errors is about it: an
        // old protocol or a peer that does not speak TLS says its own cause.
        if (sslErrors.isEmpty())
            m_error = QStringLiteral("TLS handshake failed (%1)").arg(socketErrorText);
        else
            m_error = QStringLiteral("certificate refused (%1)").arg(sslErrors.join(QLatin1String("; ")));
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
