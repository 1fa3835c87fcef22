#include "WebExchange.h"

#include "RequestBody.h"

#include <QSslConfiguration>
#include <QSslError>

#include <limits>

namespace {

// The bytes of the answer read from the socket in one turn of the event
// loop, so the window never stands still for long: the reader inflates a
// piece only so far in one call (HttpAnswerReader::MAX_INFLATE_PER_FEED).
constexpr qint64 READ_PIECE = 16 * 1024;
// The socket reads ahead of the answer's reader no further than this,
// however fast the peer sends.
constexpr qint64 READ_AHEAD = 256 * 1024;

// The request goes out a piece at a time, the next piece once the socket
// holds less than WRITE_AHEAD.
constexpr qint64 WRITE_AHEAD = 256 * 1024;

} // namespace

WebExchange::WebExchange(const QUrl& url, int timeoutMsecs, qint64 maxReplyBytes,
                         const HttpAnswerReader::BodySink& sink)
    : m_url(url)
    , m_tls(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
    , m_timeoutMsecs(timeoutMsecs)
    , m_answer(maxReplyBytes, sink)
    , m_relay(m_socket, {[this] { attached(); },
                         [this](QAbstractSocket::SocketError error, const QString& text) { failed(error, text); }})
{
}

WebExchange::~WebExchange() = default;

WebExchange::Outcome WebExchange::run(RequestBody& request)
{
    m_request = &request;
    QObject::connect(&m_socket, &QSslSocket::encrypted, &m_loop, [this] { connected(); });
    // Under TLS, bytesWritten tells that a piece was encrypted, and
    // encryptedBytesWritten that it went to the relay.
    QObject::connect(&m_socket, &QSslSocket::bytesWritten, &m_loop, [this] { sendMore(); });
    QObject::connect(&m_socket, &QSslSocket::encryptedBytesWritten, &m_loop, [this] { sendMore(); });
    QObject::connect(&m_socket, &QSslSocket::readyRead, &m_loop, [this] { readable(); });
    QObject::connect(&m_socket, &QSslSocket::disconnected, &m_loop, [this] { ended(); });
    QObject::connect(&m_socket, QOverload<const QList<QSslError>&>::of(&QSslSocket::sslErrors), &m_loop,
                     [this](const QList<QSslError>& errors) {
                         for (const QSslError& e : errors)
                             m_outcome.sslErrors << e.errorString();
                     });
    QObject::connect(&m_socket, &QAbstractSocket::errorOccurred, &m_loop,
                     [this](QAbstractSocket::SocketError error) { failed(error, m_socket.errorString()); });

    // Looks now and then whether anything moved, also out of the system's
    // send queue, which holds the last of a large upload while the peer
    // takes it.
    m_still.setInterval(int(qBound<qint64>(1, m_timeoutMsecs / 10, 1000)));
    QObject::connect(&m_still, &QTimer::timeout, &m_loop, [this] { tick(); });
    m_whole.setSingleShot(true);
    QObject::connect(&m_whole, &QTimer::timeout, &m_loop, [this] {
        m_outcome.tookTooLong = true;
        quit();
    });
    m_pump.setInterval(0);
    QObject::connect(&m_pump, &QTimer::timeout, &m_loop, [this] { pump(); });

    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    m_socket.setSslConfiguration(ssl);
    m_socket.setPeerVerifyName(m_url.host());
    m_socket.setReadBufferSize(READ_AHEAD);
    m_sinceMovement.start();
    m_still.start();
    m_whole.start(int(qMin<qint64>(TIMEOUTS_IN_ALL * m_timeoutMsecs, std::numeric_limits<int>::max())));
    m_relay.connectToHost(m_url.host(), quint16(m_url.port(m_tls ? 443 : 80)));
    if (!m_socketFailed && !(m_connectionEnded && !m_pump.isActive()))
        m_loop.exec(QEventLoop::ExcludeUserInputEvents);
    m_still.stop();
    m_whole.stop();
    m_pump.stop();
    m_outcome.sentWhole = m_request->isOut() && m_socket.bytesToWrite() + m_socket.encryptedBytesToWrite() == 0 &&
                          !m_relay.holdsOutgoing() && m_relay.unsentBytes() == 0;
    // Once the answer is read (or refused) the connection has served.
    m_socket.disconnect();
    m_socket.abort();

    m_outcome.state = m_answer.state();
    m_outcome.failure = m_answer.failure();
    m_outcome.status = m_answer.status();
    m_outcome.droppedBytes = m_answer.droppedBytes();
    return m_outcome;
}

void WebExchange::quit()
{
    m_loop.quit();
}

// The relay stands: a TLS socket shakes hands first.
void WebExchange::attached()
{
    if (m_tls)
        m_socket.startClientEncryption();
    else
        connected();
}

void WebExchange::connected()
{
    m_outcome.sendingBegun = true;
    m_sinceMovement.restart();
    sendMore();
}

// The request goes out a piece at a time as the socket drains, while the
// answer is read as it comes.
void WebExchange::sendMore()
{
    if (!m_outcome.sendingBegun || m_sendingStopped || m_connectionEnded || m_socketFailed)
        return;
    while (m_socket.bytesToWrite() + m_socket.encryptedBytesToWrite() < WRITE_AHEAD) {
        if (!m_request->preparePiece()) {
            m_sendingStopped = true;
            m_outcome.fileFailed = true;
            quit();
            return;
        }
        const QByteArray& piece = m_request->piece();
        if (piece.isEmpty())
            return;
        if (m_socket.write(piece) != piece.size()) {
            m_sendingStopped = true; // the socket's error ends the exchange
            return;
        }
        m_request->pieceTaken();
    }
}

void WebExchange::stopSending()
{
    m_sendingStopped = true;
    m_relay.stopSending();
}

void WebExchange::readable()
{
    m_sinceMovement.restart();
    if (!m_pump.isActive())
        m_pump.start();
}

// The connection has ended: what the socket still holds waits for the
// pump, which then finishes the answer.
void WebExchange::ended()
{
    if (m_connectionEnded)
        return;
    const QByteArray rest = m_socket.readAll();
    m_outcome.received += rest.size();
    m_pending = m_pending.mid(m_pendingAt) + rest;
    m_pendingAt = 0;
    m_connectionEnded = true;
    m_pump.start();
}

void WebExchange::tick()
{
    const qint64 nowUnsent = m_relay.unsentBytes();
    const quint64 moves = m_relay.moves();
    if (nowUnsent < m_unsent || moves != m_moves)
        m_sinceMovement.restart();
    m_unsent = nowUnsent;
    m_moves = moves;
    if (m_sinceMovement.elapsed() >= m_timeoutMsecs) {
        m_outcome.stoodStill = true;
        quit();
    }
}

// One piece of the answer a turn, while the socket or what is pending holds
// any. The reader may stop inside a piece that inflates far, so that the
// event loop turns; the rest waits in m_pending for the next turn.
void WebExchange::pump()
{
    char piece[READ_PIECE];
    const char* data = piece;
    qint64 n = 0;
    if (m_pendingAt < m_pending.size()) {
        data = m_pending.constData() + m_pendingAt;
        n = qMin<qint64>(READ_PIECE, m_pending.size() - m_pendingAt);
    } else if (!m_connectionEnded) {
        n = m_socket.read(piece, READ_PIECE);
        if (n > 0) {
            m_outcome.received += n;
            m_sinceMovement.restart();
        }
    }
    if (n > 0) {
        const qint64 used = m_answer.feed(data, n);
        if (data != piece) {
            m_pendingAt += int(used);
        } else if (used < n) {
            m_pending = QByteArray(piece + used, int(n - used));
            m_pendingAt = 0;
        }
        // A service that refuses the request from its head alone wants no
        // more of it (and often closes without reading it); one that
        // accepts it and answers early may stream its answer as it reads.
        if (m_answer.status() >= 300 && !m_sendingStopped)
            stopSending();
        // What comes after the head (a large download) goes fastest
        // without the relay's thread.
        if (m_answer.state() != HttpAnswerReader::ReadingHead)
            m_relay.answerBegun();
    }
    if (m_answer.state() == HttpAnswerReader::Complete || m_answer.state() == HttpAnswerReader::Failed) {
        m_pump.stop();
        quit();
        return;
    }
    if (m_pendingAt < m_pending.size() || (!m_connectionEnded && m_socket.bytesAvailable() > 0))
        return;
    m_pump.stop();
    if (m_connectionEnded) {
        m_answer.finish();
        quit();
    }
}

void WebExchange::failed(QAbstractSocket::SocketError error, const QString& text)
{
    if (error == QAbstractSocket::RemoteHostClosedError) {
        ended();
        return;
    }
    if (!m_socketFailed) {
        m_socketFailed = true;
        m_outcome.socketError = error;
        m_outcome.socketErrorText = text;
    }
    quit();
}
