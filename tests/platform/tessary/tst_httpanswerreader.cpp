// The reader of an HTTP answer's bytes: framing, interim answers, inflating,
// and the bounds of the head and the body. Every answer is read whole, one
// byte at a time and in random splits, which must all come to the same.
#include "HttpAnswerReader.h"

#include <QRandomGenerator>
#include <QtTest>

#include <zlib.h>

// Lets State and Failure serve as QTest columns and QFETCH types.
Q_DECLARE_METATYPE(HttpAnswerReader::State)
Q_DECLARE_METATYPE(HttpAnswerReader::Failure)

namespace {

// zlib's window bits: 15 is a 32 KiB window with the zlib wrapper, adding 16 asks for a gzip
// wrapper, and a negative value writes raw deflate with no wrapper.
constexpr int GZIP = 15 + 16;
constexpr int ZLIB = 15;
constexpr int RAW_DEFLATE = -15;

// The bytes compressed as one stream of the given kind (zlib's window bits).
QByteArray deflated(const QByteArray& bytes, int windowBits)
{
    // Zero-initialised, so zlib uses its default allocator.
    z_stream z{};
    // Level 9, memLevel 8, with the wrapper chosen by windowBits.
    deflateInit2(&z, 9, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound is the largest output deflate can make for this input and setup, so one
    // Z_FINISH call writes the whole stream; 32 bytes more are spare.
    QByteArray out(int(deflateBound(&z, uLong(bytes.size()))) + 32, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    z.avail_in = uInt(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    // Cut to what deflate actually wrote.
    out.resize(int(z.total_out));
    deflateEnd(&z);
    return out;
}

QByteArray gzipped(const QByteArray& bytes)
{
    return deflated(bytes, GZIP);
}

void appendLittleEndian(QByteArray& out, quint32 value)
{
    // Low byte first, as the gzip trailer stores its numbers: 0x12345678 becomes 78 56 34 12.
    for (int i = 0; i < 4; ++i)
        out += char(value >> (8 * i) & 0xff);
}

// A gzip member of exactly size bytes: a file name in its header takes up
// what the stream leaves, so the member can end at a given place.
QByteArray gzipMemberOf(const QByteArray& bytes, int size)
{
    const QByteArray stream = deflated(bytes, RAW_DEFLATE);
    // The member is a 10-byte header, the name, its ending zero, the raw stream and an 8-byte
    // trailer; with size 4095 and a 3000-byte stream the name takes 4095 - 10 - 1 - 3000 - 8 =
    // 1076 bytes.
    const int nameLength = size - 10 - 1 - stream.size() - 8;
    if (nameLength < 0)
        qFatal("a gzip member of %d bytes cannot hold that stream", size);
    // A gzip header with the file name flag set, so the bytes up to the zero that follows are read
    // as a name and skipped.
    QByteArray member("\x1f\x8b\x08\x08\0\0\0\0\0\x03", 10);
    member += QByteArray(nameLength, 'n') + '\0' + stream;
    // The trailer: CRC-32 of the uncompressed bytes, then their count, both little-endian.
    appendLittleEndian(member,
                       quint32(crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size()))));
    appendLittleEndian(member, quint32(bytes.size()));
    return member;
}

// Bytes that do not compress, the same in every run.
QByteArray noise(int size, quint32 seed)
{
    // The seed fixes the bytes, so a row built on them is the same in every run.
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

// The bytes as chunks of the given size and the last chunk.
QByteArray chunked(const QByteArray& bytes, int size)
{
    QByteArray out;
    // Each chunk is its size in hex, CRLF, the bytes and CRLF; 2500 bytes by 1000 give chunks of
    // 3e8, 3e8 and 1f4, then the last chunk with no trailers; empty input gives the last chunk
    // alone.
    for (int at = 0; at < bytes.size(); at += size) {
        const QByteArray chunk = bytes.mid(at, size);
        out += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
    }
    return out + "0\r\n\r\n";
}

// A 200 answer with the headers given and the body by its length.
QByteArray byLength(const QByteArray& headers, const QByteArray& body)
{
    // Each header given must end in CRLF; the length always matches the body given.
    return "HTTP/1.1 200 OK\r\n" + headers + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// What readAnswer saw: the reader's end state, failure, status, content type and dropped count,
// with the body as the sink collected it.
struct Outcome
{
    HttpAnswerReader::State state;
    HttpAnswerReader::Failure failure;
    int status;
    QByteArray body;
    QByteArray contentType;
    qint64 dropped;
};

// Reads the answer in pieces of the given sizes, the last size repeated; a
// piece the reader does not use whole is given again with what follows, as
// the web client does. closed: the connection ends after the bytes.
Outcome readAnswer(const QByteArray& bytes, const QList<int>& pieces, qint64 maxBody, bool closed)
{
    QByteArray body;
    // The sink keeps every piece and never refuses one.
    HttpAnswerReader reader(maxBody, [&](const char* data, qint64 size) {
        body.append(data, int(size));
        return true;
    });
    int at = 0;
    for (int i = 0; at < bytes.size(); ++i) {
        // The i-th size, the last one repeated, cut to what is left: sizes {5, 3} over 12 bytes
        // give pieces of 5, 3, 3 and 1.
        const int piece = qMin(pieces.at(qMin(i, pieces.size() - 1)), bytes.size() - at);
        qint64 used = 0;
        // feed may use fewer bytes than it was given, so the rest of the piece is offered again
        // until all of it is used.
        while (used < piece)
            used += reader.feed(bytes.constData() + at + used, piece - used);
        at += piece;
    }
    // finish tells the reader the connection ended; an answer left open is judged on its bytes
    // alone, so a body framed by its length completes without it.
    if (closed)
        reader.finish();
    // Asked for in lower case; headersOfTheFinalAnswer shows lookup ignores the case a name was
    // sent in.
    return {reader.state(),       reader.failure(), reader.status(), body, reader.header("content-type"),
            reader.droppedBytes()};
}

// The ways the tests split an answer: whole, one byte at a time, and in a
// few splits at random (the same in every run).
QList<QPair<QString, QList<int>>> splits(int size)
{
    // Whole is one piece the answer's size, at least 1.
    QList<QPair<QString, QList<int>>> ways = {{"whole", {qMax(1, size)}}, {"byte by byte", {1}}};
    // Seeded by the size, so each answer gets its own splits, the same in every run.
    QRandomGenerator random{quint32(size)};
    for (int n = 1; n <= 3; ++n) {
        QList<int> pieces;
        for (int total = 0; total < size;) {
            // Pieces of 1 to 9000 bytes until they cover the answer; the last may overreach and is
            // cut in readAnswer.
            pieces.append(1 + int(random.bounded(9000)));
            total += pieces.last();
        }
        ways.append({QStringLiteral("split at random %1").arg(n), pieces});
    }
    return ways;
}

} // namespace

class TestHttpAnswerReader : public QObject
{
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<qint64>("maxBody");
        QTest::addColumn<HttpAnswerReader::State>("state");
        QTest::addColumn<HttpAnswerReader::Failure>("failure");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("expected");
        using R = HttpAnswerReader;
        // 1 MiB, a bound no row using it comes near.
        const qint64 big = 1 << 20;
        const QByteArray ok = "HTTP/1.1 200 OK\r\n";

        // Bytes past the 5 the length names are not body; the answer completes with the connection
        // still open.
        QTest::newRow("a length, the connection left open")
            << ok + "Content-Length: 5\r\nContent-Type: text/xml\r\n\r\nhello and more" << false << big << R::Complete
            << R::NoFailure << 200 << QByteArray("hello");
        // Bare line feeds as line ends, HTTP/1.0 and a status line without a reason are all read.
        QTest::newRow("bare line feeds, HTTP/1.0, no reason")
            << QByteArray("HTTP/1.0 500\nContent-Length: 3\n\nabc") << false << big << R::Complete << R::NoFailure
            << 500 << QByteArray("abc");
        // With neither length nor chunks the body runs to the connection's end, so the row is
        // closed.
        QTest::newRow("a body to the end of the connection")
            << ok + "\r\nall of it" << true << big << R::Complete << R::NoFailure << 200 << QByteArray("all of it");
        // The extension after the size is skipped, A is 10 bytes in hex, and the trailer after the
        // last chunk is read but not kept as body.
        QTest::newRow("chunks with an extension and trailers")
            << ok + "Transfer-Encoding: chunked\r\n\r\n4;x=y\r\nabcd\r\nA\r\n0123456789\r\n0\r\nX-T: 1\r\n\r\n"
            << false << big << R::Complete << R::NoFailure << 200 << QByteArray("abcd0123456789");
        // The 100 and 102 answers, headers and all, are passed over; only the final 200 counts.
        QTest::newRow("interim answers before the final one")
            << "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 102 Processing\r\nX: y\r\n\r\n" + ok +
                   "Content-Length: 2\r\n\r\nhi"
            << false << big << R::Complete << R::NoFailure << 200 << QByteArray("hi");
        // 204 has no body though no length is given, so it completes with the connection open.
        QTest::newRow("204 has no body") << QByteArray("HTTP/1.1 204 No Content\r\n\r\n") << false << big << R::Complete
                                         << R::NoFailure << 204 << QByteArray();
        QTest::newRow("gzip inflated, by length")
            << ok + "Content-Encoding: gzip\r\nContent-Length: " + QByteArray::number(gzipped("inflated!").size()) +
                   "\r\n\r\n" + gzipped("inflated!")
            << false << big << R::Complete << R::NoFailure << 200 << QByteArray("inflated!");
        // qCompress puts a 4-byte length before its zlib stream; mid(4) leaves the stream alone.
        QTest::newRow("deflate (zlib) inflated, to the end")
            << ok + "Content-Encoding: deflate\r\n\r\n" + qCompress(QByteArray("zlib body")).mid(4) << true << big
            << R::Complete << R::NoFailure << 200 << QByteArray("zlib body");

        // The size is given as 22 because the text starts with a zero byte.
        QTest::newRow("not HTTP") << QByteArray("\x00\x17 this is not HTTP\r\n\r\n", 22) << false << big << R::Failed
                                  << R::NotHttp << 0 << QByteArray();
        QTest::newRow("a status line without a status")
            << QByteArray("HTTP/1.1 OK\r\n\r\n") << false << big << R::Failed << R::NotHttp << 0 << QByteArray();
        // The text of an HTTP/2 status line is not taken as an answer.
        QTest::newRow("HTTP/2 text") << QByteArray("HTTP/2 200\r\n\r\n") << false << big << R::Failed << R::NotHttp << 0
                                     << QByteArray();
        // Nothing arrived, so there is no status and it stays 0.
        QTest::newRow("closed before any answer")
            << QByteArray() << true << big << R::Failed << R::CutShort << 0 << QByteArray();
        // The status line is whole, so 200 is known though the head is not.
        QTest::newRow("closed inside the head")
            << ok + "Content-Le" << true << big << R::Failed << R::CutShort << 200 << QByteArray();
        QTest::newRow("closed before the length is reached") << ok + "Content-Length: 10\r\n\r\nhalf" << true << big
                                                             << R::Failed << R::CutShort << 200 << QByteArray("half");
        QTest::newRow("closed inside a chunk") << ok + "Transfer-Encoding: chunked\r\n\r\n10\r\nabc" << true << big
                                               << R::Failed << R::CutShort << 200 << QByteArray("abc");
        // A length with a sign is refused as framing.
        QTest::newRow("a length that is no number")
            << ok + "Content-Length: -5\r\n\r\n"
            << false << big << R::Failed << R::BadFraming << 200 << QByteArray();
        QTest::newRow("a chunk size that is no number")
            << ok + "Transfer-Encoding: chunked\r\n\r\nzz\r\n"
            << false << big << R::Failed << R::BadFraming << 200 << QByteArray();
        // 2000 digits with no line end: the chunk size line is refused as framing long before the
        // head's bound.
        QTest::newRow("a chunk size line without end")
            << ok + "Transfer-Encoding: chunked\r\n\r\n" + QByteArray(2000, '1') << false << big << R::Failed
            << R::BadFraming << 200 << QByteArray();
        // The two bytes of the chunk come, then X where its CRLF belongs.
        QTest::newRow("a chunk without its line end")
            << ok + "Transfer-Encoding: chunked\r\n\r\n2\r\nabX\r\n"
            << false << big << R::Failed << R::BadFraming << 200 << QByteArray("ab");
        // A gzip content coding over text that is no gzip stream.
        QTest::newRow("gzip that is not") << ok + "Content-Encoding: gzip\r\n\r\nplain text" << true << big << R::Failed
                                          << R::BadEncoding << 200 << QByteArray();

        // A body of exactly maxBody completes; one byte more fails with no more than 100 handed
        // on.
        QTest::newRow("a body at its bound") << ok + "\r\n" + QByteArray(100, 'b') << true << qint64(100) << R::Complete
                                             << R::NoFailure << 200 << QByteArray(100, 'b');
        QTest::newRow("a body one byte over, to the end")
            << ok + "\r\n" + QByteArray(101, 'b') << true << qint64(100) << R::Failed << R::BodyTooLarge << 200
            << QByteArray(100, 'b');
        // The stated length of 101 is over the bound, so the answer fails once the head is read,
        // before any body byte.
        QTest::newRow("a length over the bound, refused before the body")
            << ok + "Content-Length: 101\r\n\r\nb" << false << qint64(100) << R::Failed << R::BodyTooLarge << 200
            << QByteArray();
        // 0x40 is 64: the first chunk fits, the second takes the total to 128, over 100.
        QTest::newRow("chunks over the bound")
            << ok + "Transfer-Encoding: chunked\r\n\r\n40\r\n" + QByteArray(64, 'c') + "\r\n40\r\n" +
                   QByteArray(64, 'c')
            << false << qint64(100) << R::Failed << R::BodyTooLarge << 200 << QByteArray(64, 'c');
        // 200000 zeros compress to a small stream; the bound applies to the inflated bytes, so
        // 100000 is passed.
        const QByteArray zeros = gzipped(QByteArray(200000, '\0'));
        QTest::newRow("a small gzip body that inflates over the bound")
            << ok + "Content-Encoding: gzip\r\nContent-Length: " + QByteArray::number(zeros.size()) + "\r\n\r\n" + zeros
            << false << qint64(100000) << R::Failed << R::BodyTooLarge << 200 << QByteArray();

        // The head's bound: status line, headers and the blank line.
        const QByteArray filler = "X-Fill: " + QByteArray(1000, 'f') + "\r\n";
        // Filler lines of 1010 bytes are added while one more and the blank line still fit the
        // bound.
        QByteArray head = ok;
        while (head.size() + filler.size() + 2 <= HttpAnswerReader::MAX_HEAD_BYTES)
            head += filler;
        // A last line of g bytes with no colon pads the head so that with its CRLF and the blank
        // line it is exactly MAX_HEAD_BYTES long.
        const QByteArray fits = head + QByteArray(int(HttpAnswerReader::MAX_HEAD_BYTES) - head.size() - 4, 'g') +
                                "\r\n\r\n";
        QTest::newRow("a head exactly at the bound")
            << fits + "body" << true << big << R::Complete << R::NoFailure << 200 << QByteArray("body");
        // One more g makes the head one byte too long.
        QTest::newRow("a head one byte over the bound") << fits.left(fits.size() - 4) + "g\r\n\r\nbody" << true << big
                                                        << R::Failed << R::HeadTooLarge << 200 << QByteArray();
        // A line that never ends fails at the bound without waiting for the connection.
        QTest::newRow("one header line without end") << ok + "X-Long: " + QByteArray(200000, 'y') << false << big
                                                     << R::Failed << R::HeadTooLarge << 200 << QByteArray();
        QByteArray interim;
        // Interim heads count toward one bound together: 25-byte 100 answers repeated past
        // MAX_HEAD_BYTES fail before any final answer, so the status stays 0.
        while (interim.size() <= HttpAnswerReader::MAX_HEAD_BYTES)
            interim += "HTTP/1.1 100 Continue\r\n\r\n";
        QTest::newRow("endless interim answers") << interim + ok + "\r\n"
                                                 << true << big << R::Failed << R::HeadTooLarge << 0 << QByteArray();
        QByteArray trailers = ok + "Transfer-Encoding: chunked\r\n\r\n1\r\nz\r\n0\r\n";
        // Trailers after the last chunk count against the head's bound; the body z was already
        // handed on.
        while (trailers.size() <= HttpAnswerReader::MAX_HEAD_BYTES)
            trailers += "X-Trailer: tttttttttttttttttttttttt\r\n";
        QTest::newRow("endless trailers")
            << trailers << false << big << R::Failed << R::HeadTooLarge << 200 << QByteArray("z");

        // Text that is not HTTP fails as such, however long its first line,
        // unless the head's bound ran out before its first wrong byte.
        QTest::newRow("not HTTP, no line break in 64 KiB")
            << "<html>" + QByteArray(70000, 'x') << true << big << R::Failed << R::NotHttp << 0 << QByteArray();
        QByteArray interimToTheBound = "HTTP/1.1 100 Continue\r\nX: \r\n\r\n";
        // The p bytes go into the X header's value, so the interim head is exactly MAX_HEAD_BYTES
        // long.
        interimToTheBound.insert(interimToTheBound.indexOf("\r\n\r\n"),
                                 QByteArray(int(R::MAX_HEAD_BYTES) - interimToTheBound.size(), 'p'));
        QTest::newRow("the head's bound reached before the first byte that is not HTTP")
            << interimToTheBound + "HX" << true << big << R::Failed << R::HeadTooLarge << 0 << QByteArray();

        // The framing's length: the same one repeated is read, two different
        // ones are refused.
        QTest::newRow("the same length twice") << ok + "Content-Length: 3\r\nContent-Length: 3, 3\r\n\r\nabc" << false
                                               << big << R::Complete << R::NoFailure << 200 << QByteArray("abc");
        // Two different lengths fail as framing, though the connection closes after the longer
        // body.
        QTest::newRow("two lengths in two headers") << ok + "Content-Length: 3\r\nContent-Length: 5\r\n\r\nabcde"
                                                    << true << big << R::Failed << R::BadFraming << 200 << QByteArray();
        QTest::newRow("two lengths in one list") << ok + "Content-Length: 5, 3\r\n\r\nabcde" << true << big << R::Failed
                                                 << R::BadFraming << 200 << QByteArray();

        // A compressed body is whole only when its framing and its stream
        // both end.
        const QByteArray text = noise(3000, 1).toBase64(); // compresses about 4 to 3, over a few units
        const QByteArray gz = gzipped(text);
        // Half the gzip stream, its end and trailer gone.
        const QByteArray cut = gz.left(gz.size() / 2);
        const QByteArray gzipHeader = "Content-Encoding: gzip\r\n";
        const QByteArray chunkedHeader = "Transfer-Encoding: chunked\r\n";
        QTest::newRow("gzip by length") << byLength(gzipHeader, gz) << false << big << R::Complete << R::NoFailure
                                        << 200 << text;
        // The length ends the body while the stream is unfinished: a coding failure.
        QTest::newRow("gzip cut short, by length")
            << byLength(gzipHeader, cut) << false << big << R::Failed << R::BadEncoding << 200 << QByteArray();
        QTest::newRow("gzip cut short, by the last chunk")
            << ok + gzipHeader + chunkedHeader + "\r\n" + chunked(cut, 1000) << false << big << R::Failed
            << R::BadEncoding << 200 << QByteArray();
        // With the body running to the connection's end, that end comes too early: cut short
        // rather than bad coding.
        QTest::newRow("gzip cut short by the connection's end")
            << ok + gzipHeader + "\r\n" + cut << true << big << R::Failed << R::CutShort << 200 << QByteArray();
        QTest::newRow("gzip to the connection's end")
            << ok + gzipHeader + "\r\n" + gz << true << big << R::Complete << R::NoFailure << 200 << text;
        // A second member right after the first is inflated and appended.
        QTest::newRow("two gzip members, read as one body")
            << byLength(gzipHeader, gz + gzipped("and more")) << false << big << R::Complete << R::NoFailure << 200
            << text + "and more";
        // Only the second member's first 12 bytes: the whole body fails, the first member's text
        // included.
        QTest::newRow("a gzip member, then one cut short")
            << byLength(gzipHeader, gz + gzipped("and more").left(12)) << false << big << R::Failed << R::BadEncoding
            << 200 << QByteArray();
        // trailing cannot begin a gzip member, so it is dropped and the body completes.
        QTest::newRow("a gzip member, then bytes that are no member")
            << byLength(gzipHeader, gz + "trailing") << false << big << R::Complete << R::NoFailure << 200 << text;
        // The last chunk at once: an empty body needs no gzip stream.
        QTest::newRow("an empty gzip body in chunks")
            << ok + gzipHeader + chunkedHeader + "\r\n0\r\n\r\n"
            << false << big << R::Complete << R::NoFailure << 200 << QByteArray();
        // gz.size() - 6 lies in the trailer's 4-byte CRC-32, so the data inflates but its check
        // fails.
        QTest::newRow("a corrupt gzip body within its bound")
            << byLength(gzipHeader, QByteArray(gz).replace(gz.size() - 6, 1, "\x55")) << false << big << R::Failed
            << R::BadEncoding << 200 << QByteArray();
        const QByteArray zeros100k = gzipped(QByteArray(100000, '\0'));
        // The same change in a body whose 100000 inflated bytes pass the 50000 bound: the bound
        // fails before the trailer is reached.
        QTest::newRow("a corrupt gzip body past its bound")
            << byLength(gzipHeader, QByteArray(zeros100k).replace(zeros100k.size() - 6, 1, "\x55")) << false
            << qint64(50000) << R::Failed << R::BodyTooLarge << 200 << QByteArray();

        // Transfer codings: gzip under chunked is undone; what this reader
        // cannot undo is refused, never handed on coded. An unknown content
        // coding is the caller's to read.
        QTest::newRow("gzip as a transfer coding under chunked")
            << ok + "Transfer-Encoding: gzip, chunked\r\n\r\n" + chunked(gz, 700) << false << big << R::Complete
            << R::NoFailure << 200 << text;
        QTest::newRow("gzip as a transfer coding, to the end")
            << ok + "Transfer-Encoding: gzip\r\n\r\n" + gz << true << big << R::Complete << R::NoFailure << 200 << text;
        // br is no transfer coding this reader knows: refused rather than passed on coded.
        QTest::newRow("a transfer coding this reader does not know")
            << ok + "Transfer-Encoding: br, chunked\r\n\r\n" + chunked("xyz", 3) << false << big << R::Failed
            << R::UnknownCoding << 200 << QByteArray();
        QTest::newRow("an unknown transfer coding after gzip")
            << ok + "Transfer-Encoding: gzip, foo, chunked\r\n\r\n" + chunked(gz, 700) << false << big << R::Failed
            << R::UnknownCoding << 200 << QByteArray();
        // A name merely containing chunked is not chunked.
        QTest::newRow("a transfer coding named like chunked")
            << ok + "Transfer-Encoding: xchunked\r\n\r\n" + chunked("xyz", 3) << true << big << R::Failed
            << R::UnknownCoding << 200 << QByteArray();
        // An unknown content coding is left to the caller: the bytes are handed on as they came.
        QTest::newRow("a content coding this reader does not know")
            << byLength("Content-Encoding: br\r\n", "\x0b\x01\x80xyz\x03") << false << big << R::Complete
            << R::NoFailure << 200 << QByteArray("\x0b\x01\x80xyz\x03");
        // Both codings name gzip; the reader refuses the pair with BadEncoding though the body is
        // gzipped twice to match.
        QTest::newRow("gzip twice, as transfer and as content coding")
            << ok + gzipHeader + "Transfer-Encoding: gzip, chunked\r\n\r\n" + chunked(gzipped(gz), 700) << false << big
            << R::Failed << R::BadEncoding << 200 << QByteArray();
        // chunked must be the last transfer coding; one after it is a framing failure.
        QTest::newRow("chunked before another coding")
            << ok + "Transfer-Encoding: chunked, gzip\r\n\r\n" + gzipped(chunked("xyz", 3)) << true << big << R::Failed
            << R::BadFraming << 200 << QByteArray();

        // deflate: a zlib stream, or raw deflate without the zlib header.
        const QByteArray deflateHeader = "Content-Encoding: deflate\r\n";
        // The deflate content coding takes a zlib stream and a raw one alike.
        QTest::newRow("zlib deflate by length") << byLength(deflateHeader, deflated(text, ZLIB)) << false << big
                                                << R::Complete << R::NoFailure << 200 << text;
        QTest::newRow("raw deflate by length") << byLength(deflateHeader, deflated(text, RAW_DEFLATE)) << false << big
                                               << R::Complete << R::NoFailure << 200 << text;
        // 2-byte chunks split the raw stream across many chunk boundaries.
        QTest::newRow("raw deflate in chunks")
            << ok + deflateHeader + chunkedHeader + "\r\n" + chunked(deflated("short", RAW_DEFLATE), 2) << false << big
            << R::Complete << R::NoFailure << 200 << QByteArray("short");
        QTest::newRow("raw deflate cut short") << byLength(deflateHeader, deflated(text, RAW_DEFLATE).left(100))
                                               << false << big << R::Failed << R::BadEncoding << 200 << QByteArray();
        // The x after the zlib stream's end is dropped and the body completes.
        QTest::newRow("zlib deflate with bytes after its end")
            << byLength(deflateHeader, deflated(text, ZLIB) + "x") << false << big << R::Complete << R::NoFailure << 200
            << text;

        // A body may inflate to 200 times the compressed bytes read so far,
        // once past 1 MiB.
        const qint64 gib = 1 << 30;
        // 8 MiB of zeros inflate from a few KiB, far past the ratio, while the 1 GiB bound is
        // never reached.
        QTest::newRow("a bomb past the ratio") << byLength(gzipHeader, gzipped(QByteArray(8 << 20, '\0'))) << false
                                               << gib << R::Failed << R::InflatesTooFar << 200 << QByteArray();
        // INFLATE_RATIO_FROM zeros inflate whole before the ratio applies, so no ratio limit is
        // met.
        const QByteArray floor(int(R::INFLATE_RATIO_FROM), '\0');
        QTest::newRow("inflated a thousand times, up to where the ratio starts")
            << byLength(gzipHeader, gzipped(floor)) << false << gib << R::Complete << R::NoFailure << 200 << floor;
        QByteArray sparse;
        // Blocks of 64 random bytes and 6336 zeros, 6400 in all; the random bytes barely compress,
        // so a block inflates at most about 100 times, under 200.
        for (quint32 block = 0; sparse.size() < 2 * R::INFLATE_RATIO_FROM; ++block)
            sparse += noise(64, block) + QByteArray(6336, '\0');
        QTest::newRow("past where the ratio starts, under it")
            << byLength(gzipHeader, gzipped(sparse)) << false << gib << R::Complete << R::NoFailure << 200 << sparse;
    }

    void answers()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, closed);
        QFETCH(qint64, maxBody);
        QFETCH(HttpAnswerReader::State, state);
        QFETCH(HttpAnswerReader::Failure, failure);
        QFETCH(int, status);
        QFETCH(QByteArray, expected);
        // Every split must give the same outcome.
        for (const auto& split : splits(bytes.size())) {
            const Outcome outcome = readAnswer(bytes, split.second, maxBody, closed);
            const QByteArray way = split.first.toUtf8();
            QVERIFY2(outcome.state == state, way);
            QVERIFY2(outcome.failure == failure, way + ": failure " + QByteArray::number(outcome.failure));
            QVERIFY2(outcome.status == status, way);
            // A failed row's expected column is not compared; only that no more than maxBody was
            // handed on.
            if (state == HttpAnswerReader::Complete)
                QVERIFY2(outcome.body == expected, way);
            else // whatever came before the failure, no more than the bound
                QVERIFY2(outcome.body.size() <= maxBody, way);
        }
    }

    // Bytes after a compressed stream that has ended and checked, within the
    // body's framing, are dropped and counted, unless they start another
    // gzip member; a stream cut short is no body, whatever follows it.
    void bytesAfterTheStream_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<qint64>("maxBody");
        QTest::addColumn<HttpAnswerReader::State>("state");
        QTest::addColumn<HttpAnswerReader::Failure>("failure");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qint64>("expected"); // the bytes dropped
        using R = HttpAnswerReader;
        const qint64 big = 1 << 20;
        const QByteArray text = noise(3000, 2).toBase64();
        const QByteArray gz = gzipped(text);
        const QByteArray zlib = deflated(text, ZLIB);
        const QByteArray gzipHeader = "Content-Encoding: gzip\r\n";
        const QByteArray deflateHeader = "Content-Encoding: deflate\r\n";
        const QByteArray zeros(5000, '\0'); // past the end of an inflating unit
        // Text that is neither a gzip member nor a zlib stream.
        const QByteArray other = "<!-- served by the test -->\r\n";
        const QByteArray ok = "HTTP/1.1 200 OK\r\n";
        // Chunks of 1000 bytes, so the bytes after the stream may sit in later chunks.
        const auto inChunks = [&](const QByteArray& header, const QByteArray& body) {
            return ok + header + "Transfer-Encoding: chunked\r\n\r\n" + chunked(body, 1000);
        };
        const auto toTheEnd = [&](const QByteArray& header, const QByteArray& body) {
            return ok + header + "\r\n" + body;
        };

        const struct
        {
            const char* name;
            QByteArray header;
            QByteArray packed;
        } streams[] = {{"gzip", gzipHeader, gz}, {"zlib", deflateHeader, zlib}};
        const struct
        {
            const char* name;
            QByteArray bytes;
        } afters[] = {{"a line break", "\n"}, {"zero padding", zeros}, {"other bytes", other}};
        // Two streams by three kinds of trailing bytes by three framings: 18 rows, each dropping
        // exactly the bytes after the stream.
        for (const auto& stream : streams) {
            for (const auto& after : afters) {
                const QByteArray name = QByteArray(stream.name) + ", then " + after.name;
                const QByteArray body = stream.packed + after.bytes;
                const qint64 dropped = after.bytes.size();
                QTest::newRow(name + ", by length")
                    << byLength(stream.header, body) << false << big << R::Complete << R::NoFailure << text << dropped;
                QTest::newRow(name + ", in chunks")
                    << inChunks(stream.header, body) << false << big << R::Complete << R::NoFailure << text << dropped;
                QTest::newRow(name + ", to the end")
                    << toTheEnd(stream.header, body) << true << big << R::Complete << R::NoFailure << text << dropped;
            }
        }
        // Raw deflate ends too, and the byte after it is dropped.
        QTest::newRow("raw deflate, then a line break")
            << byLength(deflateHeader, deflated(text, RAW_DEFLATE) + "\n") << false << big << R::Complete
            << R::NoFailure << text << qint64(1);

        // Another member is read on; whatever follows dropped bytes is
        // dropped too, a member among it.
        const QByteArray more = gzipped("and more");
        QTest::newRow("two gzip members, then a line break")
            << byLength(gzipHeader, gz + more + "\n") << false << big << R::Complete << R::NoFailure
            << text + "and more" << qint64(1);
        // Once a byte is dropped the member after it is dropped too, so 1 plus its size.
        QTest::newRow("a gzip member, a line break, then another member")
            << byLength(gzipHeader, gz + "\n" + more) << false << big << R::Complete << R::NoFailure << text
            << qint64(1 + more.size());
        // 0x1f then 0x8c, not the gzip magic 0x1f 0x8b, so both bytes are dropped.
        QTest::newRow("a gzip member, then 0x1f and a byte that is no member's")
            << byLength(gzipHeader, gz + "\x1f\x8c") << false << big << R::Complete << R::NoFailure << text
            << qint64(2);

        // The reader inflates 4 KiB units counted from the body's start: a
        // 0x1f that ends a unit starts a member only with the next byte.
        const int unit = 4096;
        // A member of 4095 bytes ends one byte before the first unit does, so the byte after it is
        // the unit's last.
        const QByteArray toUnitEnd = gzipMemberOf(text, unit - 1);
        // more starts with 0x1f in the unit's last byte and goes on in the next unit: read as a
        // member, nothing dropped.
        QTest::newRow("0x1f at a unit's end, a member with the next byte")
            << byLength(gzipHeader, toUnitEnd + more) << false << big << R::Complete << R::NoFailure
            << text + "and more" << qint64(0);
        // 0x1f and a line break are no member: both dropped.
        QTest::newRow("0x1f at a unit's end, no member with the next byte")
            << byLength(gzipHeader, toUnitEnd + "\x1f\n") << false << big << R::Complete << R::NoFailure << text
            << qint64(2);
        // A lone 0x1f ending the body is one dropped byte whether the body ends by length, by the
        // connection or by the last chunk.
        QTest::newRow("0x1f at a unit's end, the body's last byte")
            << byLength(gzipHeader, toUnitEnd + "\x1f") << false << big << R::Complete << R::NoFailure << text
            << qint64(1);
        QTest::newRow("0x1f at a unit's end, the last byte to the connection's end")
            << toTheEnd(gzipHeader, toUnitEnd + "\x1f") << true << big << R::Complete << R::NoFailure << text
            << qint64(1);
        QTest::newRow("0x1f at a unit's end, then the last chunk")
            << inChunks(gzipHeader, toUnitEnd + "\x1f") << false << big << R::Complete << R::NoFailure << text
            << qint64(1);
        // A member filling the first unit exactly; the line break opens the next unit and is
        // dropped.
        QTest::newRow("a member to a unit's end, then a line break")
            << byLength(gzipHeader, gzipMemberOf(text, unit) + "\n") << false << big << R::Complete << R::NoFailure
            << text << qint64(1);

        // What is cut short stays refused; dropped bytes count against the
        // body's bound.
        QTest::newRow("gzip cut short, then a line break")
            << byLength(gzipHeader, gz.left(gz.size() - 8) + "\n") << false << big << R::Failed << R::BadEncoding
            << QByteArray() << qint64(0);
        // A cut second member fails the whole body even after a complete first one, and nothing
        // counts as dropped.
        QTest::newRow("a second member cut short after the first")
            << toTheEnd(gzipHeader, gz + more.left(12)) << true << big << R::Failed << R::CutShort << QByteArray()
            << qint64(0);
        // Dropped zeros count toward maxBody: 4000 bytes of text and 5000 zeros exceed 4000 +
        // 4096.
        QTest::newRow("zero padding past the body's bound")
            << toTheEnd(gzipHeader, gz + zeros) << true << qint64(text.size() + 4096) << R::Failed << R::BodyTooLarge
            << QByteArray() << qint64(zeros.size());
    }

    void bytesAfterTheStream()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, closed);
        QFETCH(qint64, maxBody);
        QFETCH(HttpAnswerReader::State, state);
        QFETCH(HttpAnswerReader::Failure, failure);
        QFETCH(QByteArray, body);
        QFETCH(qint64, expected);
        for (const auto& split : splits(bytes.size())) {
            const Outcome outcome = readAnswer(bytes, split.second, maxBody, closed);
            const QByteArray way = split.first.toUtf8();
            QVERIFY2(outcome.state == state, way);
            QVERIFY2(outcome.failure == failure, way + ": failure " + QByteArray::number(outcome.failure));
            if (state == HttpAnswerReader::Complete)
                QVERIFY2(outcome.body == body, way);
            // The dropped count is checked in failed rows as well.
            QVERIFY2(outcome.dropped == expected, way + ": dropped " + QByteArray::number(outcome.dropped));
        }
    }

    // The headers of the final answer, not of an interim one; names in any
    // case, values trimmed, a folded line joined to its header.
    void headersOfTheFinalAnswer()
    {
        // The interim answer's X-Early must not show through; the final head has a mixed-case name
        // with spaces round its value, a line folded by a leading space, and a line without a
        // colon, which is skipped.
        const QByteArray bytes = "HTTP/1.1 100 Continue\r\nX-Early: 1\r\n\r\n"
                                 "HTTP/1.1 201 Created\r\ncontent-TYPE:  text/xml \r\nX-Folded: a\r\n b\r\n"
                                 "no colon\r\n\r\n";
        // No sink: this test never reaches body bytes.
        HttpAnswerReader reader(100, nullptr);
        reader.feed(bytes.constData(), bytes.size());
        // No length and no chunks, so the body runs until the connection ends and the reader waits
        // in ReadingBody.
        QCOMPARE(reader.state(), HttpAnswerReader::ReadingBody);
        QCOMPARE(reader.status(), 201);
        QCOMPARE(reader.header("Content-Type"), QByteArray("text/xml"));
        // The folded continuation joins with one space.
        QCOMPARE(reader.header("x-folded"), QByteArray("a b"));
        QCOMPARE(reader.header("X-Early"), QByteArray());
    }

    // One call of feed() inflates a bounded share and says how much it used,
    // so the web client's event loop turns between calls; a body under the
    // ratio, 17 MiB from 1 MiB, still arrives whole.
    void inflatingIsBoundedPerFeed()
    {
        // 1 MiB of noise, then 16 MiB of zeros: 17 MiB from a gzip stream of about 1 MiB, under
        // the ratio.
        const QByteArray expected = noise(1 << 20, 7) + QByteArray(16 << 20, '\0');
        const QByteArray answer = byLength("Content-Encoding: gzip\r\n", gzipped(expected));
        QByteArray body;
        qint64 inFeed = 0;
        HttpAnswerReader reader(1 << 30, [&](const char* data, qint64 size) {
            body.append(data, int(size));
            inFeed += size;
            return true;
        });
        qint64 mostInFeed = 0;
        // Each round offers everything left; feed returns what it used, and the loop ends early on
        // failure.
        for (qint64 at = 0; at < answer.size() && reader.state() != HttpAnswerReader::Failed;) {
            inFeed = 0;
            at += reader.feed(answer.constData() + at, answer.size() - at);
            mostInFeed = qMax(mostInFeed, inFeed);
        }
        QCOMPARE(reader.state(), HttpAnswerReader::Complete);
        QVERIFY(body == expected);
        // The share, and what one more unit of compressed bytes inflates to.
        QVERIFY2(mostInFeed <= HttpAnswerReader::MAX_INFLATE_PER_FEED + (5 << 20),
                 qPrintable(QString::number(mostInFeed)));
    }

    // A sink that refuses a piece ends the reading there.
    void sinkRefusal()
    {
        int calls = 0;
        // The sink accepts its first piece and refuses the second.
        HttpAnswerReader reader(1000, [&](const char*, qint64) { return ++calls < 2; });
        const QByteArray head = "HTTP/1.1 200 OK\r\n\r\n";
        // No length, so every later feed is body.
        reader.feed(head.constData(), head.size());
        reader.feed("one", 3);
        reader.feed("two", 3);
        reader.feed("three", 5);
        QCOMPARE(reader.state(), HttpAnswerReader::Failed);
        QCOMPARE(reader.failure(), HttpAnswerReader::SinkRefused);
        // three never reaches the sink after the refusal: two calls only.
        QCOMPARE(calls, 2);
    }
};

// Runs with a core application and no GUI.
QTEST_GUILESS_MAIN(TestHttpAnswerReader)
#include "tst_httpanswerreader.moc"
