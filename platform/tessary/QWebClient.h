#pragma once

#include "tessary_global.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>
#include <string>

class QDataStream;
class RequestBody;

// A synchronous HTTPS client: each post runs a local event loop (user input
// held back) until the reply is complete or the time-out passes. The
// time-out counts from the last byte that moved, sent or received; the whole
// exchange ends after ten time-outs however the bytes move.
//
// Any HTTP reply counts as a reply, whatever its status (a SOAP fault comes
// with 500, other refusals with 400, 407 or 418): the caller reads it. Only
// transport failures fail: no connection, a refused certificate or a failed
// TLS handshake, a reply that is not HTTP, a body cut short, the time-out, a
// head or a body over its bound. A failed post leaves the reply empty and
// throws nothing.
//
// One post is one request: when the peer closes the connection after reading
// the request (or answers bytes that are not HTTP), the post fails; the
// request is never sent a second time by itself.
//
// What is read is bounded: the status line and headers together by
// HttpAnswerReader::MAX_HEAD_BYTES, the body by maxReplySize, counted after
// inflating a compressed body, which is refused too once it inflates past
// HttpAnswerReader::MAX_INFLATE_RATIO times what came; reading stops at a
// bound and the post fails.
//
// The request is written and the answer read piece by piece, so the event
// loop (and the time-out) keeps running whatever the size of either. The
// answer is read while the request goes out: a peer that answers before the
// upload ends (a refusal of it from its head alone) and closes without
// reading the rest is read like any other. Once an answer that refuses the
// request (300 or more) has begun nothing more of it is sent; after an early
// 2xx the request goes on, and the answer (which may stream while the peer
// reads) is read to its end.
//
// Certificates and host names are always verified against the trusted CAs of
// the default SSL configuration.
class TESSARY_EXPORT QWebClient
{
public:
    static constexpr int defaultTimeoutMsecs = 60000;
    // The bound of an XML, JSON or text answer (a PDF streamed to disk has
    // its own, far larger bound).
    static constexpr qint64 maxTextReplyBytes = 4 * 1024 * 1024;

    // A client for form posts and raw bodies. The flag is part of the callers'
    // contract; every caller passes false and it changes nothing.
    QWebClient(const char* url, bool flag);
    // A client for a multipart upload: the file at filePath is sent under
    // fileName in the part named partName, after the form fields.
    QWebClient(const char* url, const char* filePath, const char* fileName, const char* partName);

    QWebClient(const QWebClient&) = delete;
    QWebClient& operator=(const QWebClient&) = delete;

    // Adds a form field; fields go in the order they were added.
    void addQueryItem(const QString& name, const QString& value);

    // Posts the form fields (urlencoded, or multipart with the file) and puts
    // the reply body, read as UTF-8, into reply. A non-empty authorization is
    // sent as "Authorization: Basic <authorization>"; it is the Base64 text of
    // "user:password".
    bool post(QString& reply, const char* authorization = nullptr);

    // Posts body as it is with the given content type. When user is given the
    // request carries Basic authorization for user and password (an absent
    // password is an empty one). The reply body goes into reply as bytes.
    bool postSoapXML(const std::string& body, const QString& contentType, const char* user, const char* password,
                     std::string& reply);

    // Posts like post() without authorization and writes the reply body, byte
    // for byte, into out. Nothing is written when the post fails; false also
    // when out does not take the whole body.
    bool postAndExpectFileDownload(QDataStream* out);

    // Takes a piece of a reply body; false ends the post as failed.
    using BodySink = std::function<bool(const char* data, qint64 size)>;
    // Posts like postAndExpectFileDownload and hands the reply body to sink
    // piece by piece as it arrives, keeping none of it; httpStatus() gives
    // the reply's status from the first piece on. When the post fails, what
    // the sink took is to be thrown away.
    bool postAndStreamDownload(const BodySink& sink);

    // The time-out of every client made from now on (tests shorten it);
    // defaultTimeoutMsecs at start.
    static void setDefaultTimeout(int msecs);
    static int defaultTimeout();

    void setTimeout(int msecs);
    int timeout() const;

    // The most bytes of a reply body this client reads (maxTextReplyBytes
    // unless set); a longer body fails the post.
    void setMaxReplySize(qint64 bytes);
    qint64 maxReplySize() const;

    // The HTTP status of the last reply, 0 when the last post got none.
    int httpStatus() const;
    // Why the last post did not serve, in a few words for the user: the cause
    // of a failure ("certificate refused (...)", "TLS handshake failed
    // (...)", "no answer within 60 s", "answer stopped for 60 s after N
    // bytes", "answer took longer than 10 min in all", or "exchange took longer than
    // 10 min in all" while the request still went out, "connection closed
    // ...", "answer too large ..."), or "HTTP status N" after a reply whose
    // status is not 2xx. Empty after a 2xx reply.
    QString errorString() const;
    // What is worth noting of the last reply though it served: "N bytes
    // after the compressed body dropped" when bytes followed the body's
    // compressed stream within its framing. Empty otherwise, and after a
    // failed post.
    QString remark() const;

private:
    static BodySink collectInto(QByteArray& body);
    bool postForm(const QByteArray& authorization, const BodySink& sink);
    bool exchange(const QByteArray& contentType, RequestBody& body, const QByteArray& authorization,
                  const BodySink& sink);

    QUrl m_url;
    QList<QPair<QString, QString>> m_items;
    bool m_multipart = false;
    QString m_filePath;
    QByteArray m_fileName;
    QByteArray m_partName;
    int m_timeoutMsecs = defaultTimeout();
    qint64 m_maxReplyBytes = maxTextReplyBytes;
    int m_httpStatus = 0;
    QString m_error;
    QString m_remark;
};
