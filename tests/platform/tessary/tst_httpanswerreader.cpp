// The reader of an HTTP answer's bytes: framing, interim answers, inflating,
// and the bounds of the head and the body. Every answer is read both whole
// and one byte at a time, which must come to the same.
#include "HttpAnswerReader.h"

#include <QtTest>

#include <zlib.h>

Q_DECLARE_METATYPE(HttpAnswerReader::State)
Q_DECLARE_METATYPE(HttpAnswerReader::Failure)

namespace {

QByteArray gzipped(const QByteArray& bytes)
{
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&z, uLong(bytes.size()))) + 32, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    z.avail_in = uInt(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(int(z.total_out));
    deflateEnd(&z);
    return out;
}

struct Outcome
{
    HttpAnswerReader::State state;
    HttpAnswerReader::Failure failure;
    int status;
    QByteArray body;
    QByteArray contentType;
};

// Reads the answer in pieces of the given size; closed: the connection ends
// after the bytes.
Outcome readAnswer(const QByteArray& bytes, int piece, qint64 maxBody, bool closed)
{
    QByteArray body;
    HttpAnswerReader reader(maxBody, [&](const char* data, qint64 size) {
        body.append(data, int(size));
        return true;
    });
    for (int at = 0; at < bytes.size(); at += piece)
        reader.feed(bytes.constData() + at, qMin(piece, bytes.size() - at));
    if (closed)
        reader.finish();
    return {reader.state(), reader.failure(), reader.status(), body, reader.header("content-type")};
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
        const qint64 big = 1 << 20;
        const QByteArray ok = "HTTP/1.1 200 OK\r\n";

        QTest::newRow("a length, the connection left open")
            << ok + "Content-Length: 5\r\nContent-Type: text/xml\r\n\r\nhello and more" << false << big << R::Complete
            << R::NoFailure << 200 << QByteArray("hello");
        QTest::newRow("bare line feeds, HTTP/1.0, no reason")
            << QByteArray("HTTP/1.0 500\nContent-Length: 3\n\nabc") << false << big << R::Complete << R::NoFailure
            << 500 << QByteArray("abc");
        QTest::newRow("a body to the end of the connection")
            << ok + "\r\nall of it" << true << big << R::Complete << R::NoFailure << 200 << QByteArray("all of it");
        QTest::newRow("chunks with an extension and trailers")
            << ok + "Transfer-Encoding: chunked\r\n\r\n4;x=y\r\nabcd\r\nA\r\n0123456789\r\n0\r\nX-T: 1\r\n\r\n"
            << false << big << R::Complete << R::NoFailure << 200 << QByteArray("abcd0123456789");
        QTest::newRow("interim answers before the final one")
            << "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 102 Processing\r\nX: y\r\n\r\n" + ok + "Content-Length: 2\r\n\r\nhi"
            << false << big << R::Complete << R::NoFailure << 200 << QByteArray("hi");
        QTest::newRow("204 has no body") << QByteArray("HTTP/1.1 204 No Content\r\n\r\n") << false << big
                                         << R::Complete << R::NoFailure << 204 << QByteArray();
        QTest::newRow("gzip inflated, by length")
            << ok + "Content-Encoding: gzip\r\nContent-Length: " + QByteArray::number(gzipped("inflated!").size()) +
                   "\r\n\r\n" + gzipped("inflated!")
            << false << big << R::Complete << R::NoFailure << 200 << QByteArray("inflated!");
        QTest::newRow("deflate (zlib) inflated, to the end")
            << ok + "Content-Encoding: deflate\r\n\r\n" + qCompress(QByteArray("zlib body")).mid(4) << true << big
            << R::Complete << R::NoFailure << 200 << QByteArray("zlib body");

        QTest::newRow("not HTTP") << QByteArray("\x00\x17 this is not HTTP\r\n\r\n", 22) << false << big << R::Failed
                                  << R::NotHttp << 0 << QByteArray();
        QTest::newRow("a status line without a status") << QByteArray("HTTP/1.1 OK\r\n\r\n") << false << big
                                                        << R::Failed << R::NotHttp << 0 << QByteArray();
        QTest::newRow("HTTP/2 text") << QByteArray("HTTP/2 200\r\n\r\n") << false << big << R::Failed << R::NotHttp
                                     << 0 << QByteArray();
        QTest::newRow("closed before any answer") << QByteArray() << true << big << R::Failed << R::CutShort << 0
                                                  << QByteArray();
        QTest::newRow("closed inside the head") << ok + "Content-Le" << true << big << R::Failed << R::CutShort << 200
                                                << QByteArray();
        QTest::newRow("closed before the length is reached")
            << ok + "Content-Length: 10\r\n\r\nhalf" << true << big << R::Failed << R::CutShort << 200 << QByteArray("half");
        QTest::newRow("closed inside a chunk") << ok + "Transfer-Encoding: chunked\r\n\r\n10\r\nabc" << true << big
                                               << R::Failed << R::CutShort << 200 << QByteArray("abc");
        QTest::newRow("a length that is no number") << ok + "Content-Length: -5\r\n\r\n" << false << big << R::Failed
                                                    << R::BadFraming << 200 << QByteArray();
        QTest::newRow("a chunk size that is no number")
            << ok + "Transfer-Encoding: chunked\r\n\r\nzz\r\n" << false << big << R::Failed << R::BadFraming << 200
            << QByteArray();
        QTest::newRow("a chunk size line without end")
            << ok + "Transfer-Encoding: chunked\r\n\r\n" + QByteArray(2000, '1') << false << big << R::Failed
            << R::BadFraming << 200 << QByteArray();
        QTest::newRow("a chunk without its line end")
            << ok + "Transfer-Encoding: chunked\r\n\r\n2\r\nabX\r\n" << false << big << R::Failed << R::BadFraming
            << 200 << QByteArray("ab");
        QTest::newRow("gzip that is not") << ok + "Content-Encoding: gzip\r\n\r\nplain text" << true << big << R::Failed
                                          << R::BadEncoding << 200 << QByteArray();

        QTest::newRow("a body at its bound") << ok + "\r\n" + QByteArray(100, 'b') << true << qint64(100) << R::Complete
                                             << R::NoFailure << 200 << QByteArray(100, 'b');
        QTest::newRow("a body one byte over, to the end")
            << ok + "\r\n" + QByteArray(101, 'b') << true << qint64(100) << R::Failed << R::BodyTooLarge << 200
            << QByteArray(100, 'b');
        QTest::newRow("a length over the bound, refused before the body")
            << ok + "Content-Length: 101\r\n\r\nb" << false << qint64(100) << R::Failed << R::BodyTooLarge << 200
            << QByteArray();
        QTest::newRow("chunks over the bound")
            << ok + "Transfer-Encoding: chunked\r\n\r\n40\r\n" + QByteArray(64, 'c') + "\r\n40\r\n" + QByteArray(64, 'c')
            << false << qint64(100) << R::Failed << R::BodyTooLarge << 200 << QByteArray(64, 'c');
        const QByteArray zeros = gzipped(QByteArray(200000, '\0'));
        QTest::newRow("a small gzip body that inflates over the bound")
            << ok + "Content-Encoding: gzip\r\nContent-Length: " + QByteArray::number(zeros.size()) + "\r\n\r\n" + zeros
            << false << qint64(100000) << R::Failed << R::BodyTooLarge << 200 << QByteArray();

        // The head's bound: status line, headers and the blank line.
        const QByteArray filler = "X-Fill: " + QByteArray(1000, 'f') + "\r\n";
        QByteArray head = ok;
        while (head.size() + filler.size() + 2 <= HttpAnswerReader::MAX_HEAD_BYTES)
            head += filler;
        const QByteArray fits = head + QByteArray(int(HttpAnswerReader::MAX_HEAD_BYTES) - head.size() - 4, 'g') + "\r\n\r\n";
        QTest::newRow("a head exactly at the bound")
            << fits + "body" << true << big << R::Complete << R::NoFailure << 200 << QByteArray("body");
        QTest::newRow("a head one byte over the bound")
            << fits.left(fits.size() - 4) + "g\r\n\r\nbody" << true << big << R::Failed << R::HeadTooLarge << 200
            << QByteArray();
        QTest::newRow("one header line without end")
            << ok + "X-Long: " + QByteArray(200000, 'y') << false << big << R::Failed << R::HeadTooLarge << 200
            << QByteArray();
        QByteArray interim;
        while (interim.size() <= HttpAnswerReader::MAX_HEAD_BYTES)
            interim += "HTTP/1.1 100 Continue\r\n\r\n";
        QTest::newRow("endless interim answers") << interim + ok + "\r\n" << true << big << R::Failed
                                                 << R::HeadTooLarge << 0 << QByteArray();
        QByteArray trailers = ok + "Transfer-Encoding: chunked\r\n\r\n1\r\nz\r\n0\r\n";
        while (trailers.size() <= HttpAnswerReader::MAX_HEAD_BYTES)
            trailers += "X-Trailer: tttttttttttttttttttttttt\r\n";
        QTest::newRow("endless trailers") << trailers << false << big << R::Failed << R::HeadTooLarge << 200
                                          << QByteArray("z");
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
        for (int piece : {qMax(1, bytes.size()), 1}) {
            const Outcome outcome = readAnswer(bytes, piece, maxBody, closed);
            QCOMPARE(outcome.state, state);
            QCOMPARE(outcome.failure, failure);
            QCOMPARE(outcome.status, status);
            if (state == HttpAnswerReader::Complete)
                QCOMPARE(outcome.body, expected);
            else // whatever came before the failure, no more than the bound
                QVERIFY(outcome.body.size() <= maxBody);
        }
    }

    // The headers of the final answer, not of an interim one; names in any
    // case, values trimmed, a folded line joined to its header.
    void headersOfTheFinalAnswer()
    {
        const QByteArray bytes = "HTTP/1.1 100 Continue\r\nX-Early: 1\r\n\r\n"
                                 "HTTP/1.1 201 Created\r\ncontent-TYPE:  text/xml \r\nX-Folded: a\r\n b\r\n"
                                 "no colon\r\n\r\n";
        HttpAnswerReader reader(100, nullptr);
        reader.feed(bytes.constData(), bytes.size());
        QCOMPARE(reader.state(), HttpAnswerReader::ReadingBody);
        QCOMPARE(reader.status(), 201);
        QCOMPARE(reader.header("Content-Type"), QByteArray("text/xml"));
        QCOMPARE(reader.header("x-folded"), QByteArray("a b"));
        QCOMPARE(reader.header("X-Early"), QByteArray());
    }

    // A sink that refuses a piece ends the reading there.
    void sinkRefusal()
    {
        int calls = 0;
        HttpAnswerReader reader(1000, [&](const char*, qint64) { return ++calls < 2; });
        const QByteArray head = "HTTP/1.1 200 OK\r\n\r\n";
        reader.feed(head.constData(), head.size());
        reader.feed("one", 3);
        reader.feed("two", 3);
        reader.feed("three", 5);
        QCOMPARE(reader.state(), HttpAnswerReader::Failed);
        QCOMPARE(reader.failure(), HttpAnswerReader::SinkRefused);
        QCOMPARE(calls, 2);
    }
};

QTEST_GUILESS_MAIN(TestHttpAnswerReader)
#include "tst_httpanswerreader.moc"
