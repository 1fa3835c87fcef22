#include "HttpAnswerReader.h"

#include "HttpInflater.h"

#include <algorithm>
#include <cstring>

namespace {

// A chunk-size line is a few hex digits and perhaps an extension.
constexpr int MAX_CHUNK_SIZE_LINE = 1024;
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

bool isCompression(const QByteArray& coding)
{
    return coding == "gzip" || coding == "x-gzip" || coding == "deflate";
}

// The codings a header names, in the order they were applied, without
// identity (which changes nothing).
QList<QByteArray> codings(const QList<QByteArray>& values)
{
    QList<QByteArray> list;
    for (const QByteArray& value : values) {
        const QByteArray coding = value.toLower();
        if (coding != "identity")
            list.append(coding);
    }
    return list;
}

} // namespace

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

// The elements of a header given as a comma-separated list, over all its
// lines, trimmed, empty ones left out.
QList<QByteArray> HttpAnswerReader::headerList(const QByteArray& name, bool* present) const
{
    QList<QByteArray> list;
    if (present)
        *present = false;
    for (const auto& header : m_headers) {
        if (header.first != name)
            continue;
        if (present)
            *present = true;
        for (const QByteArray& element : header.second.split(',')) {
            const QByteArray trimmed = element.trimmed();
            if (!trimmed.isEmpty())
                list.append(trimmed);
        }
    }
    return list;
}

void HttpAnswerReader::fail(Failure failure)
{
    m_state = Failed;
    m_failure = failure;
    m_line.clear();
}

void HttpAnswerReader::complete()
{
    m_state = Complete;
    m_line.clear();
    m_inflater.reset();
}

qint64 HttpAnswerReader::feed(const char* data, qint64 size)
{
    m_inflatedInFeed = 0;
    qint64 used = 0;
    while (used < size && (m_state == ReadingHead || m_state == ReadingBody)) {
        if (m_inflatedInFeed >= MAX_INFLATE_PER_FEED)
            return used;
        used += m_state == ReadingHead ? readHead(data + used, size - used) : readBody(data + used, size - used);
    }
    return size;
}

HttpAnswerReader::State HttpAnswerReader::finish()
{
    if (m_state == ReadingBody && m_framing == ToClose) {
        // The connection's end is the body's end; a compressed stream that
        // has not ended there was cut short.
        if (endBody(CutShort))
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
    // The first bytes show soon whether this is HTTP at all: byte by byte,
    // so that the head's bound and this check meet in the same order
    // however the bytes arrive.
    if (!m_statusRead && m_line.size() < 7) {
        static const char prefix[] = "HTTP/1.";
        const int at = m_line.size();
        const qint64 n = qMin<qint64>(7 - at, size);
        for (qint64 i = 0; i < n; ++i) {
            if (data[i] != prefix[at + i]) {
                bool ended = false;
                appendLine(data, i, ended);
                if (m_state != Failed)
                    fail(NotHttp);
                return size;
            }
        }
    }
    bool ended = false;
    const qint64 taken = appendLine(data, size, ended);
    if (m_state == Failed)
        return size;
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
    if (m_status == 204 || m_status == 304) {
        complete();
        return true;
    }
    QList<QByteArray> transfer = codings(headerList("transfer-encoding"));
    if (!chooseFraming(transfer))
        return false;

    // At most one compression is undone: one transfer coding left under
    // chunked, or the content coding. A content coding this reader does not
    // know is handed on as it came; a transfer coding it does not know is
    // refused rather than handed on still coded.
    QList<QByteArray> compressions;
    for (const QByteArray& coding : transfer) {
        if (!isCompression(coding)) {
            fail(UnknownCoding);
            return false;
        }
        compressions.append(coding);
    }
    const QList<QByteArray> content = codings(headerList("content-encoding"));
    if (std::all_of(content.begin(), content.end(), isCompression))
        compressions += content;
    if (compressions.size() > 1) {
        fail(BadEncoding);
        return false;
    }
    if (!compressions.isEmpty())
        m_inflater.reset(new HttpInflater(compressions.first() == "deflate"));

    if (m_framing == ByLength) {
        // A plain body announced over the bound is refused before it comes.
        if (!m_inflater && m_left > m_maxBodyBytes) {
            fail(BodyTooLarge);
            return false;
        }
        if (m_left == 0)
            m_framing = NoBody;
    }
    if (m_framing == NoBody)
        complete();
    return true;
}

// Sets the framing from Transfer-Encoding (its codings, chunked taken off
// the end) or Content-Length.
bool HttpAnswerReader::chooseFraming(QList<QByteArray>& transferCodings)
{
    if (!transferCodings.isEmpty()) {
        // Without chunked last, the body runs to the connection's end.
        m_framing = ToClose;
        if (transferCodings.last() == "chunked") {
            m_framing = Chunked;
            m_chunkStep = ChunkSize;
            transferCodings.removeLast();
        }
        if (transferCodings.contains("chunked")) {
            fail(BadFraming);
            return false;
        }
        return true;
    }
    bool present = false;
    const QList<QByteArray> lengths = headerList("content-length", &present);
    if (!present) {
        m_framing = ToClose;
        return true;
    }
    // The same length may be repeated; two different ones leave the body's
    // end unknown.
    if (lengths.isEmpty() || !parseLength(lengths.first(), &m_left)) {
        fail(BadFraming);
        return false;
    }
    for (const QByteArray& length : lengths) {
        qint64 value = 0;
        if (!parseLength(length, &value) || value != m_left) {
            fail(BadFraming);
            return false;
        }
    }
    m_framing = ByLength;
    return true;
}

qint64 HttpAnswerReader::readBody(const char* data, qint64 size)
{
    switch (m_framing) {
    case ByLength: {
        const qint64 used = deliver(data, qMin(size, m_left));
        m_left -= used;
        if (m_state == ReadingBody && m_left == 0 && endBody(BadEncoding))
            complete();
        return m_state == Failed ? size : used;
    }
    case Chunked:
        return readChunked(data, size);
    case ToClose: {
        const qint64 used = deliver(data, size);
        return m_state == Failed ? size : used;
    }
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
        if (m_line.size() + taken > MAX_CHUNK_SIZE_LINE) {
            fail(BadFraming);
            return size;
        }
        m_line.append(data, int(taken));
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
        if (m_left == 0) {
            // The last chunk: the body ends here, the trailers follow.
            if (!endBody(BadEncoding))
                return size;
            m_chunkStep = Trailer;
        } else {
            m_chunkStep = ChunkData;
        }
        return taken;
    }
    case ChunkData: {
        const qint64 used = deliver(data, qMin(size, m_left));
        if (m_state == Failed)
            return size;
        m_left -= used;
        if (m_left == 0)
            m_chunkStep = ChunkDataEnd;
        return used;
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

// Hands body bytes on, through the inflater when the body is compressed;
// returns how many it used, fewer than given once this feed has inflated
// its share.
qint64 HttpAnswerReader::deliver(const char* data, qint64 size)
{
    if (size <= 0)
        return 0;
    if (!m_inflater) {
        handOver(data, size);
        return size;
    }
    qint64 used = 0;
    while (used < size && m_inflatedInFeed < MAX_INFLATE_PER_FEED) {
        used += m_inflater->add(data + used, size - used);
        if (m_inflater->unitIsFull() && !inflateUnit())
            return size;
    }
    return used;
}

// Inflates the compressed bytes held and hands the result on; false when
// the answer failed.
bool HttpAnswerReader::inflateUnit()
{
    const HttpInflater::Result result = m_inflater->inflateUnit([this](const char* data, qint64 size) {
        m_inflatedInFeed += size;
        if (!handOver(data, size))
            return false;
        // The bound sees what came out first, in the same order whatever the
        // pieces.
        if (m_bodyBytes > INFLATE_RATIO_FROM && m_bodyBytes > MAX_INFLATE_RATIO * m_inflater->consumed()) {
            fail(InflatesTooFar);
            return false;
        }
        return true;
    });
    if (result == HttpInflater::Broken)
        fail(BadEncoding);
    return result == HttpInflater::Inflated && countDropped();
}

// Bytes dropped after the stream's end are read from the peer all the same:
// they count against the body's bound.
bool HttpAnswerReader::countDropped()
{
    m_droppedBytes = m_inflater->dropped();
    if (m_bodyBytes + m_droppedBytes > m_maxBodyBytes) {
        fail(BodyTooLarge);
        return false;
    }
    return true;
}

// The framing has ended: the compressed stream, if the body has one, must
// end with it (unfinished: the failure when it has not).
bool HttpAnswerReader::endBody(Failure unfinished)
{
    if (!m_inflater)
        return true;
    if (!inflateUnit())
        return false;
    m_inflater->endBody();
    if (!countDropped())
        return false;
    if (!m_inflater->streamEnded()) {
        fail(unfinished);
        return false;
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
