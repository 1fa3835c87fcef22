#pragma once

#include "tessary_global.h"

#include <QByteArray>
#include <QList>
#include <QPair>

#include <functional>
#include <memory>

class HttpInflater;

// Reads an HTTP/1.x answer from the bytes of a connection, piece by piece as
// they arrive, under bounds: the status line and headers together (interim
// 1xx answers and chunk trailers included) are at most MAX_HEAD_BYTES, and the
// body, counted after inflating a gzip or deflate encoding, at most the
// bound given. A peer that floods headers or sends one endless header line is
// refused after MAX_HEAD_BYTES, with nothing more kept than that.
//
// A compressed body (gzip, zlib or raw deflate, as a content coding or as a
// transfer coding under chunked) is complete only when both its framing and
// its compressed stream end; gzip members one after another are read as one
// body, as gzip reads them. Bytes within the framing after the stream has
// ended and checked (a line break, zero padding) that do not start another
// gzip member are dropped, as Qt's HTTP layer dropped them, and counted
// (droppedBytes()), against the body's bound as well. A body that inflates
// past MAX_INFLATE_RATIO times the compressed bytes read so far, once past
// INFLATE_RATIO_FROM bytes, is refused (InflatesTooFar). A transfer coding
// other than these and chunked is refused (UnknownCoding); a content coding
// this reader does not know is handed on as it came.
//
// The outcome does not depend on how the bytes are split into pieces.
//
// The body goes to the sink as it comes; nothing of it is kept here.
class TESSARY_EXPORT HttpAnswerReader
{
public:
    static constexpr qint64 MAX_HEAD_BYTES = 64 * 1024;
    static constexpr qint64 MAX_INFLATE_RATIO = 200;
    static constexpr qint64 INFLATE_RATIO_FROM = 1024 * 1024;
    // One call of feed() returns once it has inflated this much; the last
    // 4 KiB of compressed bytes it took may add up to about 4 MiB more.
    static constexpr qint64 MAX_INFLATE_PER_FEED = 1024 * 1024;

    enum State { ReadingHead, ReadingBody, Complete, Failed };
    enum Failure {
        NoFailure,
        NotHttp, // the bytes are not an HTTP/1.x answer
        HeadTooLarge, // status line and headers over MAX_HEAD_BYTES
        BodyTooLarge, // the body over its bound
        BadFraming, // a malformed length or chunk, or two different lengths
        BadEncoding, // a compressed body that does not inflate, or whose stream goes on past its framing
        SinkRefused, // the sink did not take a piece of the body
        CutShort, // the connection ended before the answer did
        InflatesTooFar, // a compressed body past MAX_INFLATE_RATIO
        UnknownCoding, // a transfer coding this reader cannot undo
    };

    // Takes a piece of the body; false stops the reading (SinkRefused).
    using BodySink = std::function<bool(const char* data, qint64 size)>;

    HttpAnswerReader(qint64 maxBodyBytes, BodySink sink);
    ~HttpAnswerReader();
    HttpAnswerReader(const HttpAnswerReader&) = delete;
    HttpAnswerReader& operator=(const HttpAnswerReader&) = delete;

    // Reads the next bytes of the connection and returns how many it used.
    // It uses them all unless it stopped after inflating MAX_INFLATE_PER_FEED
    // in this call, so that the caller's event loop can turn: the caller then
    // gives it the rest (and what follows) in a later call. Bytes after the
    // end of the answer are used and ignored.
    qint64 feed(const char* data, qint64 size);
    // The connection has ended: a body that runs to the end of the
    // connection is complete if its compressed stream, if any, has ended too;
    // any other unfinished answer is cut short.
    State finish();

    State state() const { return m_state; }
    Failure failure() const { return m_failure; }
    // The status of the final answer; 0 until its status line is read.
    int status() const { return m_status; }
    // The first value of a header of the final answer (names in any case).
    QByteArray header(const QByteArray& name) const;
    // The body bytes handed to the sink so far (after inflating).
    qint64 bodyBytes() const { return m_bodyBytes; }
    // The bytes after a compressed stream's end dropped so far.
    qint64 droppedBytes() const { return m_droppedBytes; }

private:
    enum Framing { ByLength, Chunked, ToClose, NoBody };
    enum ChunkStep { ChunkSize, ChunkData, ChunkDataEnd, Trailer };

    void fail(Failure failure);
    qint64 readHead(const char* data, qint64 size);
    qint64 appendLine(const char* data, qint64 size, bool& ended);
    QByteArray takeLine();
    bool takeHeadLine(const QByteArray& line);
    QList<QByteArray> headerList(const QByteArray& name, bool* present = nullptr) const;
    bool startBody();
    bool chooseFraming(QList<QByteArray>& transferCodings);
    qint64 readBody(const char* data, qint64 size);
    qint64 readChunked(const char* data, qint64 size);
    qint64 deliver(const char* data, qint64 size);
    bool inflateUnit();
    bool countDropped();
    bool endBody(Failure unfinished);
    bool handOver(const char* data, qint64 size);
    void complete();

    qint64 m_maxBodyBytes;
    BodySink m_sink;
    State m_state = ReadingHead;
    Failure m_failure = NoFailure;

    QByteArray m_line;
    qint64 m_headBytes = 0;
    bool m_statusRead = false;
    int m_status = 0;
    QList<QPair<QByteArray, QByteArray>> m_headers;

    Framing m_framing = ToClose;
    qint64 m_left = 0; // body bytes of the length, or of the current chunk
    ChunkStep m_chunkStep = ChunkSize;
    qint64 m_bodyBytes = 0;
    qint64 m_droppedBytes = 0;
    qint64 m_inflatedInFeed = 0;

    std::unique_ptr<HttpInflater> m_inflater;
};
