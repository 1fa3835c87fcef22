#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QString>
#include <QTcpSocket>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class QSocketNotifier;
class QSslSocket;

// Carries the bytes of a socket over a TCP connection of the relay's own: the
// socket (TLS or not) sits on one end of a local socket pair, and the relay
// moves bytes between the pair's other end and the connection. The event loop
// sends; until the answer has begun (answerBegun), a thread of the relay's
// own reads, the event loop after.
//
// The relay owns the connection's descriptor, so it decides when to read:
// whatever the peer sends is read as it comes, however the sending goes, and
// when sending fails because the peer closed (a service that refuses an
// upload from its head alone answers and resets the connection), what the
// peer sent before is still read to its end. A socket that writes to the
// connection itself loses those bytes with the descriptor it closes on the
// failed write.
//
// Until the answer has begun, what the peer sends is acknowledged at once. A
// service that answers early and closes with our request unread resets the
// connection, dropping whatever of its answer still waits in its own send
// queue; and its small writes wait there (Nagle's algorithm) until what it
// sent before is acknowledged. The system delays an acknowledgement while we
// send, and forgets a request for a prompt one whenever it sends again: so
// one is asked for after each send, and after each read by the thread, which
// wakes as the peer's bytes come however busy the event loop is encrypting.
class TcpRelay
{
public:
    struct Events
    {
        std::function<void()> connected; // the socket is attached and can talk
        std::function<void(QAbstractSocket::SocketError, const QString&)> failed; // no connection
    };

    TcpRelay(QSslSocket& socket, Events events);
    ~TcpRelay();
    TcpRelay(const TcpRelay&) = delete;
    TcpRelay& operator=(const TcpRelay&) = delete;

    void connectToHost(const QString& host, quint16 port);
    // The answer has begun: the event loop reads from now on, and the
    // system acknowledges as it sees fit.
    void answerBegun();
    // Sends nothing more (what waits is dropped); reading goes on.
    void stopSending();
    // Whether bytes of the socket wait in the relay or the pair to be sent.
    bool holdsOutgoing() const;
    // The bytes the system has not yet sent (or seen taken) on the connection.
    qint64 unsentBytes() const;
    // Grows whenever bytes go to the peer or come from it.
    quint64 moves() const { return m_moves; }

private:
    void attach();
    void read();
    void stopReader();
    void readFromLocal();
    void sendToNet();
    void readFromNet();
    void sendToLocal();
    void updateNotifiers();
    void ackAtOnce();
    void closeDescriptors();

    QSslSocket& m_socket;
    Events m_events;
    QTcpSocket m_connector;

    int m_net = -1; // the connection
    int m_local = -1; // the pair's end the relay serves
    int m_wake = -1; // ends the reading thread's wait
    std::thread m_reader;
    std::atomic<bool> m_readerStop{false};
    std::atomic<bool> m_reading{false}; // the thread reads (and asks for prompt acknowledgements)
    std::atomic<quint64> m_moves{0};
    std::unique_ptr<QSocketNotifier> m_netRead;
    std::unique_ptr<QSocketNotifier> m_netWrite;
    std::unique_ptr<QSocketNotifier> m_localRead;
    std::unique_ptr<QSocketNotifier> m_localWrite;

    // The event loop's: the request on its way.
    QByteArray m_toNet;
    bool m_sendingStopped = false;
    bool m_localEnded = false;
    // The reading thread's while it runs, the event loop's after: the answer
    // on its way.
    QByteArray m_toLocal;
    bool m_netEnded = false;
    bool m_localShut = false;
};
