#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QString>
#include <QTcpSocket>

#include <functional>
#include <memory>

class QSocketNotifier;
class QSslSocket;

// Carries the bytes of a socket over a TCP connection of the relay's own: the
// socket (TLS or not) sits on one end of a local socket pair, and the relay
// moves bytes between the pair's other end and the connection.
//
// The relay owns the connection's descriptor, so it decides the order of
// reading and writing: whatever the peer sent is read before anything more
// is sent, and when sending fails because the peer closed (a service that
// refuses an upload from its head alone answers and resets the connection),
// what the peer sent before is still read to its end. A socket that writes
// to the connection itself loses those bytes with the descriptor it closes
// on the failed write.
class TcpRelay
{
public:
    struct Events
    {
        std::function<void()> connected; // the socket is attached and can talk
        std::function<void(QAbstractSocket::SocketError, const QString&)> failed; // no connection
        std::function<void()> moved; // bytes went to the peer or came from it
    };

    TcpRelay(QSslSocket& socket, Events events);
    ~TcpRelay();
    TcpRelay(const TcpRelay&) = delete;
    TcpRelay& operator=(const TcpRelay&) = delete;

    void connectToHost(const QString& host, quint16 port);
    // Sends nothing more (what waits is dropped); reading goes on.
    void stopSending();
    // Whether bytes of the socket wait in the relay or the pair to be sent.
    bool holdsOutgoing() const;
    // The bytes the system has not yet sent (or seen taken) on the connection.
    qint64 unsentBytes() const;

private:
    void attach();
    void localReadable();
    void sendToNet();
    void readFromNet();
    void sendToLocal();
    void closeDescriptors();

    QSslSocket& m_socket;
    Events m_events;
    QTcpSocket m_connector;

    int m_net = -1; // the connection
    int m_local = -1; // the pair's end the relay serves
    std::unique_ptr<QSocketNotifier> m_netRead;
    std::unique_ptr<QSocketNotifier> m_netWrite;
    std::unique_ptr<QSocketNotifier> m_localRead;
    std::unique_ptr<QSocketNotifier> m_localWrite;
    QByteArray m_toNet;
    QByteArray m_toLocal;
    bool m_sendStopped = false;
    bool m_netEnded = false;
    bool m_localShut = false;
};
