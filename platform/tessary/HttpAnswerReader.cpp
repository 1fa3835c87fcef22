#include "HttpAnswerReader.h"

#include <zlib.h>

#include <cstring>

namespace {

// A chunk-size line is a few hex digits and perhaps an extension.
constexpr int MAX_CHUNK_SIZE_LINE = 1024;
constexpr qint64 INFLATE_PIECE = 64 * 1024;

bool isStatusLine(const QByteArray& line, int* status)
{
    // "HTTP/1.x NNN reason"; the reason may be empty or absent.
    if (line.size() < 12 || !line.startsWith("HTTP/1.") || line.at(8) != ' ')
        return false;
    if (!(line.at(7) >= '0' && line.at(7) <= '9'))
        return false;
    int value = 0;
    for (int i = 9; i < 12; ++i) {
        const char c = line.at(i);
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    if (line.size() > 12 && line.at(12) != ' ')
        return false;
    if (value < 100)
        return false;
    *status = value;
    return true;
}

// A decimal length without sign or blanks inside, at most 18 digits.
bool parseLength(const QByteArray& text, qint64* length)
{
    const QByteArray digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > 18)
        return false;
    qint64 value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    *length = value;
    return true;
}

// The hex size at the start of a chunk-size line (before any ';' extension).
bool parseChunkSize(const QByteArray& line, qint64* size)
{
    const int semicolon = line.indexOf(';');
    const QByteArray digits = (semicolon < 0 ? line : line.left(semicolon)).trimmed();
    if (digits.isEmpty() || digits.size() > 15)
        return false;
    qint64 value = 0;
    for (char c : digits) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        value = value * 16 + digit;
    }
    *size = value;
    return true;
}

} // namespace

struct HttpAnswerReader::Inflater
{
    z_stream stream;
    bool ended = false;

    Inflater() { memset(&stream, 0, sizeof stream); }
    ~Inflater() { inflateEnd(&stream); }
};

HttpAnswerReader::HttpAnswerReader(qint64 maxBodyBytes, BodySink sink)
    : m_maxBodyBytes(maxBodyBytes)
    , m_sink(std::move(sink))
{
}

HttpAnswerReader::~HttpAnswerReader() = default;

QByteArray HttpAnswerReader::header(const QByteArray& name) const
{
    const QByteArray lower = name.toLower();
    for (const auto& header : m_headers) {
        if (header.first == lower)
            return header.second;
    }
    return QByteArray();
}

void HttpAnswerReader::fail(Failure failure)
{
    m_state = Failed;
    m_failure = failure;
    m_line.clear();
    m_inflater.reset();
}

void HttpAnswerReader::complete()
{
    m_state = Complete;
    m_line.clear();
    m_inflater.reset();
}

HttpAnswerReader::State HttpAnswerReader::feed(const char* data, qint64 size)
{
    while (size > 0 && (m_state == ReadingHead || m_state == ReadingBody)) {
        const qint64 used = m_state == ReadingHead ? readHead(data, size) : readBody(data, size);
        data += used;
        size -= used;
    }
    return m_state;
}

HttpAnswerReader::State HttpAnswerReader::finish()
{
    if (m_state == ReadingBody && m_framing == ToClose) {
        // The connection's end is the body's end; an unfinished compressed
        // stream is taken as it stands, as browsers do.
        complete();
    } else if (m_state == ReadingHead || m_state == ReadingBody) {
        fail(CutShort);
    }
    return m_state;
}

// Reads head bytes up to the end of the head (or of an interim answer's
// head); returns how many it used.
qint64 HttpAnswerReader::readHead(const char* data, qint64 size)
{
    bool ended = false;
    const qint64 taken = appendLine(data, size, ended);
    if (m_state == Failed)
        return size;
    // The first bytes show soon whether this is HTTP at all.
    if (!m_statusRead) {
        const int n = qMin(m_line.size(), 7);
        if (memcmp(m_line.constData(), "HTTP/1.", size_t(n)) != 0) {
            fail(NotHttp);
            return size;
        }
    }
    if (!ended)
        return taken;
    if (!takeHeadLine(takeLine()))
        return size;
    return taken;
}

// Adds the bytes of a head or trailer line up to its end, counted against
// the head's bound; returns how many it used.
qint64 HttpAnswerReader::appendLine(const char* data, qint64 size, bool& ended)
{
    const char* newline = static_cast<const char*>(memchr(data, '\n', size_t(size)));
    const qint64 taken = newline ? newline - data + 1 : size;
    ended = newline != nullptr;
    m_headBytes += taken;
    if (m_headBytes > MAX_HEAD_BYTES) {
        fail(HeadTooLarge);
        return size;
    }
    m_line.append(data, int(taken));
    return taken;
}

// The line appendLine completed, without its line break.
QByteArray HttpAnswerReader::takeLine()
{
    QByteArray line = m_line;
    m_line.clear();
    line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

bool HttpAnswerReader::takeHeadLine(const QByteArray& line)
{
    if (m_state == ReadingBody) {
        // A trailer line of a chunked body: read and dropped.
        if (line.isEmpty())
            complete();
        return m_state != Failed;
    }
    if (!m_statusRead) {
        if (!isStatusLine(line, &m_status)) {
            fail(NotHttp);
            return false;
        }
        m_statusRead = true;
        m_headers.clear();
        return true;
    }
    if (!line.isEmpty()) {
        if ((line.startsWith(' ') || line.startsWith('\t')) && !m_headers.isEmpty()) {
            // A folded line continues the header before it.
            m_headers.last().second += ' ' + line.trimmed();
            return true;
        }
        const int colon = line.indexOf(':');
        if (colon > 0)
            m_headers.append(qMakePair(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()));
        return true;
    }
    // The end of a head. An interim answer (100 Continue and the like) is
    // followed by another head.
    if (m_status < 200) {
        m_statusRead = false;
        m_status = 0;
        m_headers.clear();
        return true;
    }
    return startBody();
}

bool HttpAnswerReader::startBody()
{
    m_state = ReadingBody;
    const QByteArray encoding = header("content-encoding").trimmed().toLower();
    if (encoding == "gzip" || encoding == "x-gzip" || encoding == "deflate") {
        m_inflater.reset(new Inflater);
        // 15 + 32: a zlib or a gzip stream, told by its first bytes.
        if (inflateInit2(&m_inflater->stream, 15 + 32) != Z_OK) {
            fail(BadEncoding);
            return false;
        }
    }

    const QByteArray transfer = header("transfer-encoding").trimmed().toLower();
    const QByteArray length = header("content-length");
    if (m_status == 204 || m_status == 304) {
        m_framing = NoBody;
    } else if (transfer.endsWith("chunked")) {
        m_framing = Chunked;
        m_chunkStep = ChunkSize;
    } else if (!transfer.isEmpty() && transfer != "identity") {
        m_framing = ToClose;
    } else if (!length.isNull()) {
        if (!parseLength(length, &m_left)) {
            fail(BadFraming);
            return false;
        }
        m_framing = ByLength;
        // A plain body announced over the bound is refused before it comes.
        if (!m_inflater && m_left > m_maxBodyBytes) {
            fail(BodyTooLarge);
            return false;
        }
        if (m_left == 0)
            m_framing = NoBody;
    } else {
        m_framing = ToClose;
    }
    if (m_framing == NoBody)
        complete();
    return true;
}

qint64 HttpAnswerReader::readBody(const char* data, qint64 size)
{
    switch (m_framing) {
    case ByLength: {
        const qint64 n = qMin(size, m_left);
        m_left -= n;
        if (deliver(data, n) && m_left == 0)
            complete();
        return m_state == Failed ? size : n;
    }
    case Chunked:
        return readChunked(data, size);
    case ToClose:
        deliver(data, size);
        return size;
    case NoBody:
        break;
    }
    return size;
}

qint64 HttpAnswerReader::readChunked(const char* data, qint64 size)
{
    switch (m_chunkStep) {
    case ChunkSize:
    case ChunkDataEnd: {
        const char* newline = static_cast<const char*>(memchr(data, '\n', size_t(size)));
        const qint64 taken = newline ? newline - data + 1 : size;
        m_line.append(data, int(taken));
        if (m_line.size() > MAX_CHUNK_SIZE_LINE) {
            fail(BadFraming);
            return size;
        }
        if (!newline)
            return taken;
        QByteArray line = m_line.trimmed();
        m_line.clear();
        if (m_chunkStep == ChunkDataEnd) {
            if (!line.isEmpty()) {
                fail(BadFraming);
                return size;
            }
            m_chunkStep = ChunkSize;
            return taken;
        }
        if (!parseChunkSize(line, &m_left)) {
            fail(BadFraming);
            return size;
        }
        m_chunkStep = m_left == 0 ? Trailer : ChunkData;
        return taken;
    }
    case ChunkData: {
        const qint64 n = qMin(size, m_left);
        m_left -= n;
        if (!deliver(data, n))
            return size;
        if (m_left == 0)
            m_chunkStep = ChunkDataEnd;
        return n;
    }
    case Trailer: {
        // Trailer lines count against the head's bound.
        bool ended = false;
        const qint64 taken = appendLine(data, size, ended);
        if (m_state == Failed)
            return size;
        if (!ended)
            return taken;
        takeHeadLine(takeLine());
        return m_state == Failed ? size : taken;
    }
    }
    return size;
}

// Inflates when the body is encoded, and hands the bytes on.
bool HttpAnswerReader::deliver(const char* data, qint64 size)
{
    if (size <= 0)
        return true;
    if (!m_inflater)
        return handOver(data, size);
    if (m_inflater->ended)
        return true; // bytes after the compressed stream
    z_stream& z = m_inflater->stream;
    char out[INFLATE_PIECE];
    while (size > 0) {
        const uInt slice = uInt(qMin<qint64>(size, 1 << 20));
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        z.avail_in = slice;
        for (;;) {
            z.next_out = reinterpret_cast<Bytef*>(out);
            z.avail_out = uInt(sizeof out);
            const int result = inflate(&z, Z_NO_FLUSH);
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) {
                fail(BadEncoding);
                return false;
            }
            if (!handOver(out, qint64(sizeof out) - z.avail_out))
                return false;
            if (result == Z_STREAM_END) {
                m_inflater->ended = true;
                return true;
            }
            // All input taken and nothing more waiting to come out.
            if (result == Z_BUF_ERROR || (z.avail_in == 0 && z.avail_out != 0))
                break;
        }
        data += slice;
        size -= slice;
    }
    return true;
}

bool HttpAnswerReader::handOver(const char* data, qint64 size)
{
    if (size <= 0)
        return true;
    if (m_bodyBytes + size > m_maxBodyBytes) {
        fail(BodyTooLarge);
        return false;
    }
    m_bodyBytes += size;
    if (m_sink && !m_sink(data, size)) {
        fail(SinkRefused);
        return false;
    }
    return true;
}
