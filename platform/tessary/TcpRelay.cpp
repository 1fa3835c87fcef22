#include "TcpRelay.h"

#include <QSocketNotifier>
#include <QSslSocket>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#ifdef Q_OS_LINUX
#include <linux/sockios.h>
#endif

namespace {

// What the relay holds each way before it stops taking more.
constexpr int RELAY_BUFFER = 256 * 1024;
constexpr int RELAY_PIECE = 64 * 1024;

bool wouldBlock()
{
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

void setEnabled(const std::unique_ptr<QSocketNotifier>& notifier, bool enabled)
{
    if (notifier && notifier->isEnabled() != enabled)
        notifier->setEnabled(enabled);
}

} // namespace

TcpRelay::TcpRelay(QSslSocket& socket, Events events)
    : m_socket(socket)
    , m_events(std::move(events))
{
    QObject::connect(&m_connector, &QTcpSocket::connected, &m_connector, [this] { attach(); });
    QObject::connect(&m_connector, &QAbstractSocket::errorOccurred, &m_connector,
                     [this](QAbstractSocket::SocketError error) {
                         if (m_net < 0)
                             m_events.failed(error, m_connector.errorString());
                     });
}

TcpRelay::~TcpRelay()
{
    closeDescriptors();
}

void TcpRelay::connectToHost(const QString& host, quint16 port)
{
    m_connector.connectToHost(host, port);
}

void TcpRelay::closeDescriptors()
{
    m_netRead.reset();
    m_netWrite.reset();
    m_localRead.reset();
    m_localWrite.reset();
    if (m_net >= 0)
        ::close(m_net);
    if (m_local >= 0)
        ::close(m_local);
    m_net = m_local = -1;
}

// The connection stands: the relay takes its descriptor over from the
// connecting socket and puts the socket on a pair of its own.
void TcpRelay::attach()
{
    m_net = int(fcntl(int(m_connector.socketDescriptor()), F_DUPFD_CLOEXEC, 0));
    m_connector.disconnect();
    m_connector.abort();
    int pair[2];
    if (m_net < 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair) != 0) {
        m_events.failed(QAbstractSocket::UnknownSocketError, QString::fromLocal8Bit(strerror(errno)));
        return;
    }
    m_local = pair[1];
    if (!m_socket.setSocketDescriptor(pair[0])) {
        ::close(pair[0]);
        m_events.failed(m_socket.error(), m_socket.errorString());
        return;
    }
    m_netRead.reset(new QSocketNotifier(m_net, QSocketNotifier::Read));
    m_netWrite.reset(new QSocketNotifier(m_net, QSocketNotifier::Write));
    m_localRead.reset(new QSocketNotifier(m_local, QSocketNotifier::Read));
    m_localWrite.reset(new QSocketNotifier(m_local, QSocketNotifier::Write));
    m_netWrite->setEnabled(false);
    m_localWrite->setEnabled(false);
    QObject::connect(m_netRead.get(), &QSocketNotifier::activated, m_netRead.get(), [this] { readFromNet(); });
    QObject::connect(m_netWrite.get(), &QSocketNotifier::activated, m_netWrite.get(), [this] { sendToNet(); });
    QObject::connect(m_localRead.get(), &QSocketNotifier::activated, m_localRead.get(), [this] { localReadable(); });
    QObject::connect(m_localWrite.get(), &QSocketNotifier::activated, m_localWrite.get(), [this] { sendToLocal(); });
    m_events.connected();
}

void TcpRelay::stopSending()
{
    m_sendStopped = true;
    m_toNet.clear();
    setEnabled(m_netWrite, false);
}

bool TcpRelay::holdsOutgoing() const
{
    int pending = 0;
    return !m_toNet.isEmpty() || (m_local >= 0 && ioctl(m_local, FIONREAD, &pending) == 0 && pending > 0);
}

qint64 TcpRelay::unsentBytes() const
{
#ifdef Q_OS_LINUX
    int queued = 0;
    if (m_net >= 0 && ioctl(m_net, SIOCOUTQ, &queued) == 0)
        return queued;
#endif
    return 0;
}

// The socket wrote bytes for the peer.
void TcpRelay::localReadable()
{
    if (m_toNet.size() >= RELAY_BUFFER) {
        // Taken again once the connection has taken some.
        setEnabled(m_localRead, false);
        return;
    }
    char piece[RELAY_PIECE];
    const ssize_t n = ::read(m_local, piece, sizeof piece);
    if (n > 0 && !m_sendStopped)
        m_toNet.append(piece, int(n));
    else if (n == 0 || (n < 0 && !wouldBlock()))
        setEnabled(m_localRead, false); // the socket has gone
    sendToNet();
}

// Sends what waits, each time after reading what the peer sent: an answer
// that came is in hand before the next byte goes.
void TcpRelay::sendToNet()
{
    readFromNet();
    while (!m_sendStopped && !m_toNet.isEmpty()) {
        const ssize_t n = ::send(m_net, m_toNet.constData(), size_t(m_toNet.size()), MSG_NOSIGNAL);
        if (n > 0) {
            m_toNet.remove(0, int(n));
            m_events.moved();
            continue;
        }
        if (n < 0 && wouldBlock()) {
            setEnabled(m_netWrite, true);
            return;
        }
        // The peer closed or reset the connection: what it sent before is
        // still read.
        stopSending();
        readFromNet();
        return;
    }
    setEnabled(m_netWrite, false);
    if (!m_sendStopped && m_toNet.size() < RELAY_BUFFER)
        setEnabled(m_localRead, true);
}

void TcpRelay::readFromNet()
{
    if (m_netEnded || m_net < 0)
        return;
    char piece[RELAY_PIECE];
    while (m_toLocal.size() < RELAY_BUFFER) {
        const ssize_t n = ::recv(m_net, piece, sizeof piece, 0);
        if (n > 0) {
            m_toLocal.append(piece, int(n));
            m_events.moved();
            continue;
        }
        if (n < 0 && wouldBlock())
            break;
        // The end of the connection, orderly or reset: everything it held
        // has been read.
        m_netEnded = true;
        setEnabled(m_netRead, false);
        break;
    }
    // Read on once the socket has taken what waits.
    if (m_toLocal.size() >= RELAY_BUFFER)
        setEnabled(m_netRead, false);
    sendToLocal();
}

void TcpRelay::sendToLocal()
{
    while (!m_toLocal.isEmpty()) {
        const ssize_t n = ::send(m_local, m_toLocal.constData(), size_t(m_toLocal.size()), MSG_NOSIGNAL);
        if (n > 0) {
            m_toLocal.remove(0, int(n));
            continue;
        }
        if (n < 0 && wouldBlock()) {
            setEnabled(m_localWrite, true);
            return;
        }
        m_toLocal.clear(); // the socket has gone
    }
    setEnabled(m_localWrite, false);
    if (m_netEnded) {
        // The socket sees the connection's end once it has every byte.
        if (!m_localShut) {
            m_localShut = true;
            ::shutdown(m_local, SHUT_WR);
        }
    } else {
        setEnabled(m_netRead, true);
    }
}
