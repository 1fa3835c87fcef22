#pragma once

#include <QByteArray>

#include <functional>
#include <memory>

// Inflates the compressed body of an HTTP answer (gzip, zlib or raw
// deflate) as its bytes come. The bytes are inflated a unit of INFLATE_UNIT
// at a time, units counted from the body's start, so inflating and every
// check between its steps go the same however the bytes arrive. gzip members
// one after another are read as one body, as gzip reads them. Once the
// stream has ended and checked, bytes after it that do not start another
// gzip member (a line break, zero padding) are dropped, as Qt's HTTP layer
// dropped them, and counted.
class HttpInflater
{
public:
    // Deflate inflates a byte to at most 1032, so a unit inflates to at most
    // about 4 MiB.
    static constexpr int INFLATE_UNIT = 4 * 1024;

    enum Result {
        Inflated,
        Broken, // bytes that do not inflate
        Refused, // the output refused a piece
    };
    // Takes a piece of the inflated body; false stops inflating (Refused).
    using Output = std::function<bool(const char* data, qint64 size)>;

    // rawAllowed: the body was sent as "deflate", which some servers send
    // without the zlib header.
    explicit HttpInflater(bool rawAllowed);
    ~HttpInflater();
    HttpInflater(const HttpInflater&) = delete;
    HttpInflater& operator=(const HttpInflater&) = delete;

    // Adds compressed bytes to the unit that waits; returns how many it
    // took, at most what fills the unit.
    qint64 add(const char* data, qint64 size);
    bool unitIsFull() const { return m_unit.size() == INFLATE_UNIT; }
    // Inflates the bytes that wait and hands what comes out to output.
    Result inflateUnit(const Output& output);
    // The body has ended after the bytes inflated: a byte held to see
    // whether it starts another gzip member starts none.
    void endBody();
    // Whether the stream has ended where the body ends: true for a body
    // without any bytes, which has no stream to end.
    bool streamEnded() const { return !m_started || m_ended; }
    // The compressed bytes inflated so far.
    qint64 consumed() const { return m_consumed; }
    // The bytes after the stream's end dropped so far.
    qint64 dropped() const { return m_dropped; }

private:
    bool start();
    bool readOnAfterEnd();

    struct Stream;
    std::unique_ptr<Stream> m_stream;
    bool m_rawAllowed;
    bool m_started = false;
    bool m_gzip = false;
    bool m_ended = false; // the stream, or its last gzip member, has ended
    bool m_dropping = false; // bytes after the end started no member: the rest is dropped
    QByteArray m_unit; // compressed bytes waiting for a whole unit
    // A 0x1f that ended the last unit after the stream's end: whether it
    // starts a member shows only with the next byte.
    bool m_held = false;
    qint64 m_consumed = 0;
    qint64 m_dropped = 0;
};
