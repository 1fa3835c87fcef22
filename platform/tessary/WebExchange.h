#pragma once

#include "HttpAnswerReader.h"
#include "TcpRelay.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSslSocket>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <memory>

class RequestBody;

// One request on a connection of its own, and its answer read under bounds
// (HttpAnswerReader) as it arrives, in a local event loop that holds back
// user input. Reading the head ourselves keeps a peer that floods headers
// from holding the event loop or memory.
//
// The time-out counts from the last byte that moved either way, so a large
// answer on a slow line is read whole; the whole exchange ends after
// TIMEOUTS_IN_ALL time-outs, so a peer that drips its answer cannot hold it.
//
// Where the bytes wait on their way. The request is handed to the socket a
// piece at a time while the socket holds less than WRITE_AHEAD; the socket
// encrypts it into its end of a local socket pair; the relay (TcpRelay) takes
// it from the pair's other end into a buffer of its own and sends it on the
// TCP connection, where the system holds it until the peer takes it. All of
// this is the event loop's work.
// The answer waits in the system until the relay reads it, in the relay until
// the pair takes it, and in the socket, which reads (and decrypts) up to
// READ_AHEAD ahead of the answer's reader; the reader takes READ_PIECE a turn
// of the event loop. Until the answer has begun, the relay reads in a thread
// of its own, which wakes as the peer's bytes come however busy the event
// loop is encrypting, and has them acknowledged at once: a service that
// answers early and closes has its answer wait on that acknowledgement. Then
// the event loop reads, which carries a large answer faster alone.
//
// Sending the request stops (stopSending, at each step the same) once it is
// all out; when an answer that refuses it (status 300 or more) has begun, as
// the service wants no more of it; when the peer closes or resets the
// connection (the relay's send fails, or the socket sees the end); or when
// the file to upload fails. After an early 2xx answer the request goes on:
// a service that streams its answer while it reads (an echo) waits for it.
// Reading the answer stops once it is complete or refused, or once the
// connection has ended and everything it brought is read; the time-outs end
// both.
class WebExchange
{
public:
    static constexpr qint64 TIMEOUTS_IN_ALL = 10;

    // What an exchange came to.
    struct Outcome
    {
        bool sendingBegun = false; // the connection was made and the request began to go out
        bool sentWhole = false; // every byte of the request left the system
        bool fileFailed = false; // the file to upload gave fewer bytes than it had
        bool stoodStill = false; // nothing moved for the time-out
        bool tookTooLong = false; // TIMEOUTS_IN_ALL time-outs passed
        qint64 received = 0; // bytes read from the connection
        HttpAnswerReader::State state = HttpAnswerReader::ReadingHead;
        HttpAnswerReader::Failure failure = HttpAnswerReader::NoFailure;
        int status = 0; // of the answer, once its status line is read
        qint64 droppedBytes = 0; // after the answer's compressed stream (HttpAnswerReader::droppedBytes)
        QAbstractSocket::SocketError socketError = QAbstractSocket::UnknownSocketError;
        QString socketErrorText;
        QStringList sslErrors;
    };

    // The exchange reads at most maxReplyBytes of body and hands it to sink;
    // timeoutMsecs is at least 1.
    WebExchange(const QUrl& url, int timeoutMsecs, qint64 maxReplyBytes, const HttpAnswerReader::BodySink& sink);
    ~WebExchange();
    WebExchange(const WebExchange&) = delete;
    WebExchange& operator=(const WebExchange&) = delete;

    // Sends request (its head put in) and reads the answer.
    Outcome run(RequestBody& request);
    // The status of the answer so far, for the sink.
    int status() const { return m_answer.status(); }

private:
    void attached();
    void connected();
    void readable();
    void ended();
    void tick();
    void pump();
    void failed(QAbstractSocket::SocketError error, const QString& text);
    void sendMore();
    void stopSending();
    void quit();

    const QUrl m_url;
    const bool m_tls;
    const int m_timeoutMsecs;
    HttpAnswerReader m_answer;
    RequestBody* m_request = nullptr;
    Outcome m_outcome;

    QEventLoop m_loop;
    QSslSocket m_socket;
    TcpRelay m_relay;
    bool m_socketFailed = false;
    bool m_connectionEnded = false;
    bool m_sendingStopped = false; // the rest of the request stays unsent

    QElapsedTimer m_sinceMovement;
    qint64 m_unsent = 0;
    quint64 m_moves = 0;
    QTimer m_still;
    QTimer m_whole;

    // What the answer's reader has yet to take: the rest of a piece it
    // stopped in, or what the socket held when the connection ended.
    QByteArray m_pending;
    int m_pendingAt = 0;
    QTimer m_pump;
};
