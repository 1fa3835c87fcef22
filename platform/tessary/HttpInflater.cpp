#include "HttpInflater.h"

#include <zlib.h>

#include <cstring>

namespace {

constexpr int INFLATE_OUT = 64 * 1024;
constexpr int GZIP_WINDOW_BITS = 15 + 16;
constexpr int ZLIB_WINDOW_BITS = 15;
constexpr int RAW_DEFLATE_WINDOW_BITS = -15;

// The two bytes a zlib stream starts with: deflate, a window of at most 32 KiB,
// and the check that makes them a multiple of 31.
bool isZlibHeader(unsigned char cmf, unsigned char flg)
{
    return (cmf & 0x0f) == 8 && (cmf >> 4) <= 7 && ((cmf << 8) | flg) % 31 == 0;
}

} // namespace

struct HttpInflater::Stream
{
    z_stream z;
};

HttpInflater::HttpInflater(bool rawAllowed)
    : m_stream(new Stream)
    , m_rawAllowed(rawAllowed)
{
    memset(&m_stream->z, 0, sizeof m_stream->z);
    m_unit.reserve(INFLATE_UNIT);
}

HttpInflater::~HttpInflater()
{
    if (m_started)
        inflateEnd(&m_stream->z);
}

qint64 HttpInflater::add(const char* data, qint64 size)
{
    const qint64 n = qMin<qint64>(size, INFLATE_UNIT - m_unit.size());
    m_unit.append(data, int(n));
    return n;
}

// Picks the stream's kind from its first bytes: gzip by its magic, a zlib
// stream by its header, and for deflate without that header raw deflate,
// which Qt's HTTP layer and curl read too.
bool HttpInflater::start()
{
    const bool two = m_unit.size() >= 2;
    const auto b0 = two ? static_cast<unsigned char>(m_unit.at(0)) : 0;
    const auto b1 = two ? static_cast<unsigned char>(m_unit.at(1)) : 0;
    int windowBits = ZLIB_WINDOW_BITS;
    if (b0 == 0x1f && b1 == 0x8b) {
        m_gzip = true;
        windowBits = GZIP_WINDOW_BITS;
    } else if (m_rawAllowed && !isZlibHeader(b0, b1)) {
        windowBits = RAW_DEFLATE_WINDOW_BITS;
    }
    if (inflateInit2(&m_stream->z, windowBits) != Z_OK)
        return false;
    m_started = true;
    return true;
}

HttpInflater::Result HttpInflater::inflateUnit(const Output& output)
{
    if (m_unit.isEmpty())
        return Inflated;
    if (m_dropping) {
        m_dropped += m_unit.size();
        m_unit.clear();
        return Inflated;
    }
    if (!m_started && !start())
        return Broken;
    if (m_held) {
        // The byte held goes before this unit's, as it came.
        m_unit.prepend(char(0x1f));
        m_held = false;
    }
    z_stream& z = m_stream->z;
    z.next_in = reinterpret_cast<Bytef*>(m_unit.data());
    z.avail_in = uInt(m_unit.size());
    char out[INFLATE_OUT];
    for (;;) {
        if (m_ended && (z.avail_in == 0 || !readOnAfterEnd()))
            break;
        z.next_out = reinterpret_cast<Bytef*>(out);
        z.avail_out = uInt(sizeof out);
        const uInt before = z.avail_in;
        const int result = inflate(&z, Z_NO_FLUSH);
        m_consumed += before - z.avail_in;
        // What came out before any fault is the body's: the output sees it
        // first, in the same order whatever the pieces.
        if (!output(out, qint64(sizeof out) - z.avail_out))
            return Refused;
        if (result == Z_STREAM_END) {
            m_ended = true;
            continue;
        }
        if (result != Z_OK && result != Z_BUF_ERROR)
            return Broken;
        if (z.avail_out != 0) {
            // Everything taken that can be; bytes left would be lost.
            if (z.avail_in != 0)
                return Broken;
            break;
        }
    }
    m_unit.clear();
    return Inflated;
}

// Bytes follow the stream's end: true when they start another gzip member,
// which is then read on as gzip does; otherwise they and all that follows
// are dropped, or a lone 0x1f at the unit's end is held for the next byte.
bool HttpInflater::readOnAfterEnd()
{
    z_stream& z = m_stream->z;
    if (m_gzip && z.next_in[0] == 0x1f && (z.avail_in == 1 || z.next_in[1] == 0x8b)) {
        if (z.avail_in == 1) {
            m_held = true;
            return false;
        }
        // A reset that fails leaves the stream in error, which the next
        // inflate reports.
        inflateReset2(&z, GZIP_WINDOW_BITS);
        m_ended = false;
        return true;
    }
    m_dropped += z.avail_in;
    z.avail_in = 0;
    m_dropping = true;
    return false;
}

void HttpInflater::endBody()
{
    if (m_held) {
        m_dropped += 1;
        m_held = false;
    }
}
