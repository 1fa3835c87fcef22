#include "TcpRelay.h"

#include <QSocketNotifier>
#include <QSslSocket>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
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

// Asks the scheduler to run the calling thread soon after it wakes, for the
// short while it then runs: a thread with a short time slice may take the
// processor from one with a longer slice. Systems that know no such request
// refuse it, and the thread runs as any other.
void askForShortSlices()
{
#if defined(Q_OS_LINUX) && defined(SYS_sched_setattr)
    struct
    {
        quint32 size, policy;
        quint64 flags;
        qint32 nice;
        quint32 priority;
        quint64 runtime, deadline, period;
    } attr{};
    attr.size = sizeof attr;
    attr.policy = SCHED_OTHER;
    errno = 0;
    attr.nice = getpriority(PRIO_PROCESS, 0); // the calling thread's
    attr.runtime = 100 * 1000; // nanoseconds, the shortest slice there is
    if (errno == 0)
        syscall(SYS_sched_setattr, 0, &attr, 0);
#endif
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
    stopReader();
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
    for (int* fd : {&m_net, &m_local, &m_wake}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

// The connection stands: the relay takes its descriptor over from the
// connecting socket, puts the socket on a pair of its own and starts reading.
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
    m_wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_wake < 0) {
        ::close(pair[0]);
        m_events.failed(QAbstractSocket::UnknownSocketError, QString::fromLocal8Bit(strerror(errno)));
        return;
    }
    if (!m_socket.setSocketDescriptor(pair[0])) {
        ::close(pair[0]);
        m_events.failed(m_socket.error(), m_socket.errorString());
        return;
    }
    m_netRead.reset(new QSocketNotifier(m_net, QSocketNotifier::Read));
    m_netWrite.reset(new QSocketNotifier(m_net, QSocketNotifier::Write));
    m_localRead.reset(new QSocketNotifier(m_local, QSocketNotifier::Read));
    m_localWrite.reset(new QSocketNotifier(m_local, QSocketNotifier::Write));
    QObject::connect(m_netRead.get(), &QSocketNotifier::activated, m_netRead.get(), [this] {
        readFromNet();
        sendToLocal();
        updateNotifiers();
    });
    QObject::connect(m_netWrite.get(), &QSocketNotifier::activated, m_netWrite.get(), [this] {
        sendToNet();
        updateNotifiers();
    });
    QObject::connect(m_localRead.get(), &QSocketNotifier::activated, m_localRead.get(), [this] {
        readFromLocal();
        sendToNet();
        updateNotifiers();
    });
    QObject::connect(m_localWrite.get(), &QSocketNotifier::activated, m_localWrite.get(), [this] {
        sendToLocal();
        updateNotifiers();
    });
    m_reading = true;
    m_reader = std::thread([this] { read(); });
    updateNotifiers();
    m_events.connected();
}

// The reading thread: carries what the peer sends to the pair, as it comes,
// until the answer has begun or the connection has ended and all it brought
// is in the pair.
void TcpRelay::read()
{
    askForShortSlices();
    while (!m_readerStop && !(m_netEnded && m_toLocal.isEmpty())) {
        pollfd fds[3] = {{m_net, short(!m_netEnded && m_toLocal.size() < RELAY_BUFFER ? POLLIN : 0), 0},
                         {m_local, short(m_toLocal.isEmpty() ? 0 : POLLOUT), 0},
                         {m_wake, POLLIN, 0}};
        // A side with nothing to wait for is left out: it would wake the
        // thread again and again (an ended connection is always readable).
        for (pollfd& fd : fds)
            fd.fd = fd.events ? fd.fd : -1;
        if (::poll(fds, 3, -1) < 0 && errno != EINTR)
            return;
        readFromNet();
        sendToLocal();
    }
}

void TcpRelay::stopReader()
{
    if (!m_reader.joinable())
        return;
    m_readerStop = true;
    const quint64 one = 1;
    // Only a full counter refuses the write, and the thread wakes then too.
    [[maybe_unused]] const ssize_t woken = ::write(m_wake, &one, sizeof one);
    m_reader.join();
    m_reading = false;
}

void TcpRelay::answerBegun()
{
    if (!m_reading)
        return;
    stopReader();
    updateNotifiers();
}

void TcpRelay::stopSending()
{
    m_sendingStopped = true;
    m_toNet.clear();
    updateNotifiers();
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

// Each notifier waits only while its side has something to move: the
// connection's reading is the thread's while it runs.
void TcpRelay::updateNotifiers()
{
    const bool loopReads = !m_reading;
    setEnabled(m_localRead, !m_localEnded && m_toNet.size() < RELAY_BUFFER);
    setEnabled(m_netWrite, !m_sendingStopped && !m_toNet.isEmpty());
    setEnabled(m_netRead, loopReads && !m_netEnded && m_toLocal.size() < RELAY_BUFFER);
    setEnabled(m_localWrite, loopReads && !m_toLocal.isEmpty());
}

// The socket wrote bytes for the peer; once sending has stopped they are
// taken and dropped, so that the socket never waits on a full pair.
void TcpRelay::readFromLocal()
{
    char piece[RELAY_PIECE];
    while (!m_localEnded && m_toNet.size() < RELAY_BUFFER) {
        const ssize_t n = ::read(m_local, piece, sizeof piece);
        if (n > 0) {
            if (!m_sendingStopped)
                m_toNet.append(piece, int(n));
            continue;
        }
        if (n < 0 && wouldBlock())
            return;
        m_localEnded = true; // the socket has gone
    }
}

void TcpRelay::sendToNet()
{
    while (!m_sendingStopped && !m_toNet.isEmpty()) {
        const ssize_t n = ::send(m_net, m_toNet.constData(), size_t(m_toNet.size()), MSG_NOSIGNAL);
        ackAtOnce();
        if (n > 0) {
            m_toNet.remove(0, int(n));
            ++m_moves;
            continue;
        }
        if (n < 0 && wouldBlock())
            return;
        // The peer closed or reset the connection: nothing more goes, and
        // what it sent before is still read.
        stopSending();
    }
}

// Reads what the peer sent, as far as the relay has room, up to the end of
// the connection (orderly or reset).
void TcpRelay::readFromNet()
{
    char piece[RELAY_PIECE];
    while (!m_netEnded && m_toLocal.size() < RELAY_BUFFER) {
        const ssize_t n = ::recv(m_net, piece, sizeof piece, 0);
        if (n > 0) {
            ackAtOnce();
            m_toLocal.append(piece, int(n));
            ++m_moves;
            continue;
        }
        if (n < 0 && wouldBlock())
            return;
        m_netEnded = true;
    }
}

void TcpRelay::sendToLocal()
{
    while (!m_toLocal.isEmpty()) {
        const ssize_t n = ::send(m_local, m_toLocal.constData(), size_t(m_toLocal.size()), MSG_NOSIGNAL);
        if (n > 0) {
            m_toLocal.remove(0, int(n));
            continue;
        }
        if (n < 0 && wouldBlock())
            return;
        m_toLocal.clear(); // the socket has gone
    }
    // The socket sees the connection's end once it has every byte.
    if (m_netEnded && !m_localShut) {
        m_localShut = true;
        ::shutdown(m_local, SHUT_WR);
    }
}

// Asks the system to acknowledge what the peer sent at once, and from now on
// until it sends again; only while the thread reads.
void TcpRelay::ackAtOnce()
{
    if (!m_reading)
        return;
    const int on = 1;
    ::setsockopt(m_net, IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
}
