#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>

#include "TestPki.h"

// A real HTTPS server for tests, run as a process of its own on 127.0.0.1
// (tests/support/https_peer.py). It records every request it receives and
// answers with scripted replies, good or bad. The process ends with this
// object.
class HttpsTestPeer
{
public:
    using HeaderList = QList<QPair<QByteArray, QByteArray>>;

    struct Reply
    {
        enum Kind {
            Normal, // status, headers and body as given
            Truncated, // announces more body than it sends, then closes
            Garbage, // bytes that are not HTTP, then closes
            Stall, // says nothing and holds the connection open
            Close, // reads the request, then closes without a word
            Huge, // a body of generatedSize bytes, body first and then bytes made by the peer
            HeaderFlood, // generatedSize bytes of short header lines, then headers and body
            LongHeader, // one header line of generatedSize bytes, then headers and body
            Endless, // status, headers and body, then made bytes without end or length
            Paced, // status, headers and generatedSize bytes of body at bytesPerSecond, perhaps stopping
        };
        enum Encoding {
            Identity,
            Gzip,
            Deflate, // with a zlib header, as the standard has it
            RawDeflate, // without one, as some servers send it
        };
        int status = 200;
        HeaderList headers;
        QByteArray body;
        Kind kind = Normal;
        qint64 generatedSize = 0; // Huge, HeaderFlood, LongHeader and Paced
        bool gzip = false; // Huge only: numbered lines, gzip-encoded as made and sent in chunks
        bool zeros = false; // Huge with gzip only: zero bytes after the body instead of lines
        bool withLength = true; // Huge only: false, the body runs to the end of the connection
        Encoding encoding = Identity; // Normal only: the body sent compressed
        qint64 cutEncodedTo = -1; // with an encoding: only this many bytes of the compressed body
        qint64 bytesPerSecond = 0; // Paced only
        qint64 stopAfter = -1; // Paced only: the body bytes sent before the peer falls silent
        qint64 readBytesPerSecond = 0; // the pace the request's body is read at (0: at once)
        enum Moment {
            AfterTheRequest, // the whole request read first
            AfterTheHead, // answers once the head is read, then closes without reading the body
            AfterTheHeadThenReads, // answers once the head is read, then reads the body and closes
            Echoing, // answers 200 once the head is read and sends the body back as it reads it
            // Nagle's algorithm left on, as most services leave it: answers from what one read of the
            // request brought, in one write, then closes at once (after a TLS close_notify)
            AfterOneRead,
            AfterOneReadThenCloseNotify,
            WhileReading, // Huge only: the whole answer while the body is read
        };
        Moment answersAt = AfterTheRequest; // Normal, or Huge with WhileReading

        static Reply ok(const QByteArray& body, const QByteArray& contentType = "text/plain; charset=utf-8");
        static Reply withStatus(int status, const QByteArray& body,
                                const QByteArray& contentType = "text/plain; charset=utf-8");
        static Reply truncated(const QByteArray& body);
        static Reply garbage();
        static Reply stall();
        static Reply closeAfterReading();
        // status 200 and a body of size bytes, plain XML-ish text or (gzip)
        // that many zero bytes sent compressed.
        static Reply huge(qint64 size, bool gzip);
        // status 200 with contentType and a body of size bytes: start, then
        // the bytes of hugeBodyBytes.
        static Reply hugeWithStart(qint64 size, const QByteArray& start, const QByteArray& contentType);
        // The bytes of a huge() body of size bytes after its start, as the
        // peer makes them.
        static QByteArray hugeBodyBytes(qint64 size, const QByteArray& start);
        // status 200 whose head holds size bytes of header lines ("X-Flood:
        // ..."), then an ordinary text answer.
        static Reply headerFlood(qint64 size);
        // status 200 whose head holds one header line of size bytes.
        static Reply longHeader(qint64 size);
        // status 200 with contentType and a body of start and then endless
        // bytes, without a length.
        static Reply endless(const QByteArray& start, const QByteArray& contentType);
        // status 200 with contentType and body sent compressed; with cutTo,
        // only the first cutTo bytes of the compressed body, whose length
        // says so.
        static Reply compressed(const QByteArray& body, Encoding encoding, const QByteArray& contentType,
                                qint64 cutTo = -1);
        // status 200 with contentType and a gzip body of size bytes: start,
        // then zero bytes.
        static Reply inflationBomb(qint64 size, const QByteArray& start, const QByteArray& contentType);
        // status 200 and a body of size bytes (as hugeBodyBytes makes them)
        // sent at bytesPerSecond; with stopAfter, the peer falls silent once
        // that many bytes of body are out.
        static Reply paced(qint64 size, qint64 bytesPerSecond, qint64 stopAfter = -1);
        // The head a paced reply sends before its body.
        QByteArray pacedHead() const;

        // A headerFlood or a longHeader.
        bool floodsItsHead() const { return kind == HeaderFlood || kind == LongHeader; }
    };

    struct Part
    {
        QByteArray name;
        QByteArray fileName;
        bool hasFileName = false;
        HeaderList headers;
        QByteArray data;
    };

    struct Request
    {
        QByteArray method;
        QByteArray path;
        HeaderList headers; // in the order received
        QByteArray body; // the bytes as sent

        // The first value of a header, whatever the case of its name.
        QByteArray header(const QByteArray& name) const;
        // The fields of an application/x-www-form-urlencoded body, decoded,
        // in order.
        QList<QPair<QString, QString>> formFields() const;
        // The parts of a multipart/form-data body, in order; empty when the
        // body is not well formed.
        QList<Part> multipartParts() const;
    };

    enum Transport {
        Tls,
        PlainHttp, // no TLS at all: a TLS hello gets an HTTP answer
        OldTls, // nothing newer than TLS 1.1
    };

    HttpsTestPeer() = default;
    ~HttpsTestPeer();
    HttpsTestPeer(const HttpsTestPeer&) = delete;
    HttpsTestPeer& operator=(const HttpsTestPeer&) = delete;

    // Starts the server with a PEM certificate and key; false (see
    // errorString) when it did not come up.
    bool start(const QString& certificatePath, const QString& keyPath, Transport transport = Tls);
    // Starts the server with one of the test certificates.
    bool start(const TestPki& pki, TestPki::ServerCertificate which = TestPki::Trusted, Transport transport = Tls);
    void stop();
    QString errorString() const;

    quint16 port() const;
    // "127.0.0.1:port", the host part of a URL.
    QString host() const;
    // "https://127.0.0.1:port" + path, as UTF-8 for the web client.
    QByteArray url(const QByteArray& path) const;

    // The reply to every request while no queued reply is left (at first: 200
    // with an empty body).
    bool setReply(const Reply& reply);
    // A reply to one request; queued replies answer in order.
    bool queueReply(const Reply& reply);
    // Every request received since the start or the last clear.
    QList<Request> requests();
    // Forgets the requests and the queued replies, and ends every exchange
    // still open (a client's abandoned upload, a stalled answer); true once
    // the peer is done with them all, so none is recorded or read after.
    bool clear();

private:
    QByteArray command(const QByteArray& line);
    QByteArray command(const QByteArray& line, int waitMsecs);
    bool sendReply(const char* cmd, const Reply& reply);

    QProcess m_process;
    quint16 m_port = 0;
    QString m_error;
};
