#include "ExchangeWatch.h"
#include "HttpAnswerReader.h"
#include "HttpsTestFixture.h"
#include "QWebClient.h"

#include <QBuffer>
#include <QDataStream>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QtTest>

using Reply = HttpsTestPeer::Reply;
using Fields = QList<QPair<QString, QString>>;

Q_DECLARE_METATYPE(Reply)

namespace {

// A document read into memory, far past the bound of a text answer.
constexpr qint64 DOCUMENT_BYTES = 40 * 1024 * 1024;

const QByteArray soapFault = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope xmlns:soapenv="
                             "\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body><soapenv:Fault><faultcode>"
                             "soapenv:Server</faultcode><faultstring>Invalid data</faultstring></soapenv:Fault>"
                             "</soapenv:Body></soapenv:Envelope>";

} // namespace

class TestQWebClient : public QObject
{
    Q_OBJECT

private:
    HttpsTestFixture m_https;
    TestPki& m_pki = m_https.pki();
    HttpsTestPeer& m_peer = m_https.peer();

    // The one request the peer got since the last init().
    HttpsTestPeer::Request onlyRequest()
    {
        const QList<HttpsTestPeer::Request> requests = m_peer.requests();
        if (requests.size() != 1)
            qWarning("expected one request, the peer has %d", int(requests.size()));
        return requests.value(0);
    }

    // A file of content, or of size bytes of content over and over, written
    // a piece at a time.
    QString writeFile(const QString& name, const QByteArray& content, qint64 size = -1)
    {
        QFile file(m_https.filePath(name));
        bool written = file.open(QIODevice::WriteOnly);
        for (qint64 left = size < 0 ? content.size() : size; written && left > 0; left -= content.size()) {
            const qint64 piece = qMin<qint64>(left, content.size());
            written = file.write(content.constData(), piece) == piece;
        }
        if (!written)
            qFatal("cannot write %s", qPrintable(file.fileName()));
        return file.fileName();
    }

private slots:
    void initTestCase() { QVERIFY2(m_https.setUp(), qPrintable(m_https.errorString())); }

    void init()
    {
        QVERIFY(m_peer.clear());
        QVERIFY(m_peer.setReply(Reply::ok(QByteArray())));
    }

    void formPostArrivesAsFields()
    {
        QVERIFY(m_peer.setReply(Reply::ok("r\xC3\xA9ponse \xE2\x9C\x93")));
        QWebClient client(m_peer.url("/api/filing"), false);
        const Fields fields{{"licdata", "1*****789"},
                            {"filing_details", R"({"EntityID":"123456789RC0001","x":"a+b&c=d"})"},
                            {"taxpayer_name", QString::fromUtf8("Soci\xC3\xA9t\xC3\xA9 G\xC3\xA9n\xC3\xA9rale")},
                            {"taxpayer_phone", ""},
                            {"sw", "QLLT2024"}};
        for (const auto& field : fields)
            client.addQueryItem(field.first, field.second);

        QString reply = "left over";
        QVERIFY(client.post(reply, "dXNlcjpwYXNz"));
        QCOMPARE(reply, QString::fromUtf8("r\xC3\xA9ponse \xE2\x9C\x93"));
        QCOMPARE(client.httpStatus(), 200);

        const HttpsTestPeer::Request request = onlyRequest();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QByteArray("/api/filing"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(request.header("Authorization"), QByteArray("Basic dXNlcjpwYXNz"));
        QCOMPARE(request.formFields(), fields);
        // A '+' in a value must not reach the server as a blank.
        QVERIFY(request.body.contains("a%2Bb%26c%3Dd"));
    }

    void authorizationHeader_data()
    {
        QTest::addColumn<QByteArray>("authorization");
        QTest::addColumn<bool>("isNull");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("none") << QByteArray() << true << QByteArray();
        QTest::newRow("empty") << QByteArray("") << false << QByteArray();
        QTest::newRow("long credentials") << QByteArray(600, 'Q') << false << "Basic " + QByteArray(600, 'Q');
    }

    void authorizationHeader()
    {
        QFETCH(QByteArray, authorization);
        QFETCH(bool, isNull);
        QFETCH(QByteArray, expected);
        QWebClient client(m_peer.url("/phpproj/cvwac/info/velorixinfo.php"), false);
        client.addQueryItem("kw1", "QLLT-E-2024");
        QString reply;
        QVERIFY(client.post(reply, isNull ? nullptr : authorization.constData()));
        const HttpsTestPeer::Request request = onlyRequest();
        QCOMPARE(request.header("Authorization"), expected);
        QCOMPARE(request.formFields(), Fields({{"kw1", "QLLT-E-2024"}}));
    }

    void soapPostSendsBodyAsIs_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("authorization");
        QTest::newRow("SOAP, credentials in the envelope")
            << QByteArray("text/xml; charset=UTF-8") << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("REST with an EFiler number")
            << QByteArray("application/xml") << QByteArray("EF12345") << QByteArray("s3cr\xC3\xA9t:x")
            << "Basic " + QByteArray("EF12345:s3cr\xC3\xA9t:x").toBase64();
        QTest::newRow("REST with a web access code only") << QByteArray("application/xml") << QByteArray("WAC9")
                                                          << QByteArray() << "Basic " + QByteArray("WAC9:").toBase64();
    }

    void soapPostSendsBodyAsIs()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, authorization);
        QVERIFY(m_peer.setReply(Reply::ok("<ok/>", "text/xml")));

        const std::string body(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<e:Envelope>Caf\xC3\xA9 \x01 &amp;</e:Envelope>");
        QWebClient client(m_peer.url("/ebci/sres/ws/api/sersnet/fileReturn"), false);
        std::string reply = "left over";
        QVERIFY(client.postSoapXML(body, QString::fromUtf8(contentType), user.isNull() ? nullptr : user.constData(),
                                   password.isNull() ? nullptr : password.constData(), reply));
        QCOMPARE(reply, std::string("<ok/>"));

        const HttpsTestPeer::Request request = onlyRequest();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QByteArray("/ebci/sres/ws/api/sersnet/fileReturn"));
        QCOMPARE(request.header("Content-Type"), contentType);
        QCOMPARE(request.header("Authorization"), authorization);
        QCOMPARE(request.body, QByteArray::fromStdString(body));
    }

    void multipartUploadSendsFieldsThenFile_data()
    {
        QTest::addColumn<QByteArray>("fileName");
        QTest::addColumn<QByteArray>("sentFileName");
        QTest::newRow("plain") << QByteArray("qllt001.xml") << QByteArray("qllt001.xml");
        QTest::newRow("accents and blanks")
            << QByteArray("R\xC3\xA9sum\xC3\xA9 2024.pdf") << QByteArray("R\xC3\xA9sum\xC3\xA9 2024.pdf");
        QTest::newRow("quotes and line breaks escaped")
            << QByteArray("a\"b\r\nX-Evil: 1;.pdf") << QByteArray("a%22b%0D%0AX-Evil: 1;.pdf");
    }

    void multipartUploadSendsFieldsThenFile()
    {
        QFETCH(QByteArray, fileName);
        QFETCH(QByteArray, sentFileName);
        // Binary content with NUL bytes and a line that looks like a boundary.
        const QByteArray content = QByteArray("%PDF-1.4\r\n--boundary\r\n\x00\x01\xFF", 25) + QByteArray(70000, 'z');
        const QString path = writeFile(QStringLiteral("upload.bin"), content);

        QWebClient client(m_peer.url("/api/signature-requests"), path.toUtf8().constData(), fileName.constData(),
                          "document_file");
        const Fields fields{{"email", "client+tax@example.org"},
                            {"date_pos", R"([{"page": 0}])"},
                            {"sender_note", QString::fromUtf8("This is for Andr\xC3\xA9 (tax year 2024)")},
                            {"login_type", "velorix"}};
        for (const auto& field : fields)
            client.addQueryItem(field.first, field.second);
        QString reply;
        QVERIFY(client.post(reply, "YTpi"));

        const HttpsTestPeer::Request request = onlyRequest();
        QCOMPARE(request.method, QByteArray("POST"));
        QVERIFY2(request.header("Content-Type").startsWith("multipart/form-data; boundary="),
                 request.header("Content-Type").constData());
        QCOMPARE(request.header("Authorization"), QByteArray("Basic YTpi"));
        const QList<HttpsTestPeer::Part> parts = request.multipartParts();
        QCOMPARE(parts.size(), fields.size() + 1);
        for (int i = 0; i < fields.size(); ++i) {
            QCOMPARE(QString::fromUtf8(parts.at(i).name), fields.at(i).first);
            QCOMPARE(QString::fromUtf8(parts.at(i).data), fields.at(i).second);
            QVERIFY(!parts.at(i).hasFileName);
        }
        const HttpsTestPeer::Part file = parts.last();
        QCOMPARE(file.name, QByteArray("document_file"));
        QVERIFY(file.hasFileName);
        QCOMPARE(file.fileName, sentFileName);
        QCOMPARE(file.data, content);
        // No header line may have been smuggled into the part.
        for (const auto& header : file.headers)
            QVERIFY(header.first != "X-Evil");
    }

    void uploadOfMissingFileSendsNothing()
    {
        QWebClient client(m_peer.url("/fileupload.php"), m_https.filePath("absent.qlt").toUtf8().constData(),
                          "qllt002.qlt", "file");
        client.addQueryItem("uploaded", "Quillet 2024");
        QString reply = "left over";
        QVERIFY(!client.post(reply));
        QVERIFY(reply.isEmpty());
        QVERIFY(m_peer.requests().isEmpty());
    }

    void downloadWritesRawBody()
    {
        const QByteArray pdf = QByteArray("%PDF-1.7\n\x00\x01\x02\xFF", 13) + QByteArray(100000, '\x7f');
        QVERIFY(m_peer.setReply(Reply::ok(pdf, "application/pdf")));
        const QString path = writeFile(QStringLiteral("qllt001.xml"), "<forms/>");

        QWebClient client(m_peer.url("/print/xml"), path.toUtf8().constData(), "qllt001.xml", "xmlforpdf");
        client.addQueryItem("formname", "E-Auth");
        client.addQueryItem("sfwrver", "QLLT2024");
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QDataStream stream(&out);
        QVERIFY(client.postAndExpectFileDownload(&stream));
        QCOMPARE(out.data(), pdf);

        const HttpsTestPeer::Request request = onlyRequest();
        QVERIFY(request.header("Authorization").isEmpty());
        const QList<HttpsTestPeer::Part> parts = request.multipartParts();
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts.at(0).name, QByteArray("formname"));
        QCOMPARE(parts.at(0).data, QByteArray("E-Auth"));
        QCOMPARE(parts.at(1).name, QByteArray("sfwrver"));
        QCOMPARE(parts.at(2).name, QByteArray("xmlforpdf"));
        QCOMPARE(parts.at(2).fileName, QByteArray("qllt001.xml"));
        QCOMPARE(parts.at(2).data, QByteArray("<forms/>"));
    }

    // A download that cannot be written out is no download: the caller would
    // otherwise go on with a file that is empty or cut short.
    void downloadThatCannotBeWrittenFails()
    {
        QVERIFY(m_peer.setReply(Reply::ok(QByteArray("%PDF-1.7 body"), "application/pdf")));
        QWebClient client(m_peer.url("/print/xml"), false);
        QBuffer out;
        out.open(QIODevice::ReadOnly);
        QDataStream stream(&out);
        QVERIFY(!client.postAndExpectFileDownload(&stream));
        QVERIFY(!client.errorString().isEmpty());
        QCOMPARE(client.httpStatus(), 200);
    }

    // Every post kind treats each reply the same way: an HTTP reply of any
    // status is a reply; a broken one is a failure with nothing returned.
    void replyKinds_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("status");
        QTest::newRow("200") << Reply::ok("200 20250401") << true << 200;
        QTest::newRow("200 empty") << Reply::ok(QByteArray()) << true << 200;
        QTest::newRow("500 SOAP fault") << Reply::withStatus(500, soapFault, "text/xml") << true << 500;
        QTest::newRow("404") << Reply::withStatus(404, "not here") << true << 404;
        QTest::newRow("503") << Reply::withStatus(503, "busy") << true << 503;
        QTest::newRow("400 with the agency's error text")
            << Reply::withStatus(400, "<Error><ErrorId>E1</ErrorId></Error>", "application/xml") << true << 400;
        QTest::newRow("401") << Reply::withStatus(401, "who are you") << true << 401;
        QTest::newRow("407") << Reply::withStatus(407, "{\"message\":\"proxy?\"}", "application/json") << true << 407;
        QTest::newRow("418") << Reply::withStatus(418, "teapot") << true << 418;
        QTest::newRow("closed after reading the request") << Reply::closeAfterReading() << false << 0;
        QTest::newRow("truncated body") << Reply::truncated("<reply>cut short</reply>") << false << 0;
        QTest::newRow("truncated 500") << [] {
            Reply r = Reply::truncated(soapFault);
            r.status = 500;
            return r;
        }() << false << 0;
        QTest::newRow("not HTTP") << Reply::garbage() << false << 0;
    }

    void replyKinds()
    {
        QFETCH(Reply, reply);
        QFETCH(bool, ok);
        QFETCH(int, status);
        const QByteArray expectedBody = ok ? reply.body : QByteArray();
        QVERIFY(m_peer.setReply(reply));
        const QString path = writeFile(QStringLiteral("part.bin"), "data");

        {
            QWebClient client(m_peer.url("/form"), false);
            client.addQueryItem("a", "b");
            QString text = "left over";
            QCOMPARE(client.post(text, "YTpi"), ok);
            QCOMPARE(text, QString::fromUtf8(expectedBody));
            QCOMPARE(client.httpStatus(), status);
            // Only a 2xx reply leaves nothing to say.
            QCOMPARE(client.errorString().isEmpty(), status >= 200 && status <= 299);
        }
        {
            QWebClient client(m_peer.url("/soap"), false);
            std::string bytes = "left over";
            QCOMPARE(client.postSoapXML("<x/>", "text/xml; charset=UTF-8", nullptr, nullptr, bytes), ok);
            QCOMPARE(QByteArray::fromStdString(bytes), expectedBody);
            QCOMPARE(client.httpStatus(), status);
        }
        {
            QWebClient client(m_peer.url("/download"), path.toUtf8().constData(), "part.bin", "file");
            QBuffer out;
            out.open(QIODevice::WriteOnly);
            QDataStream stream(&out);
            QCOMPARE(client.postAndExpectFileDownload(&stream), ok);
            QCOMPARE(out.data(), expectedBody);
        }
        // One request per post, whatever the peer did: Qt's HTTP layer would
        // send it again by itself after a close or bytes that are not HTTP.
        QCOMPARE(m_peer.requests().size(), 3);
    }

    // What the user is told of each failure, and of a reply that is no
    // success.
    void failureCauses_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<int>("certificate");
        QTest::addColumn<QString>("expected");
        const int trusted = int(TestPki::Trusted);
        QTest::newRow("silence") << Reply::stall() << trusted << "no answer within 3 s";
        QTest::newRow("closed after reading")
            << Reply::closeAfterReading() << trusted << "connection closed without an answer";
        QTest::newRow("not HTTP") << Reply::garbage() << trusted << "connection closed without an answer";
        QTest::newRow("cut short") << Reply::truncated("<a>half") << trusted
                                   << "connection closed before the answer was complete";
        QTest::newRow("too large") << Reply::huge(QWebClient::maxTextReplyBytes + 1, false) << trusted
                                   << "answer too large (over 4 MiB)";
        QTest::newRow("too large once inflated")
            << Reply::huge(QWebClient::maxTextReplyBytes + 1, true) << trusted << "answer too large (over 4 MiB)";
        QTest::newRow("HTTP status") << Reply::withStatus(418, "teapot") << trusted << "HTTP status 418";
        // Each coding the answer's framing names has its own cause.
        const auto coded = [](const QByteArray& transferCodings, const QByteArray& contentCoding) {
            Reply reply = Reply::ok("3\r\nxyz\r\n0\r\n\r\n");
            reply.headers.append(qMakePair(QByteArray("Transfer-Encoding"), transferCodings));
            if (!contentCoding.isEmpty())
                reply.headers.append(qMakePair(QByteArray("Content-Encoding"), contentCoding));
            return reply;
        };
        QTest::newRow("an unknown transfer coding")
            << coded("foo, chunked", "") << trusted << "malformed answer (its transfer coding)";
        QTest::newRow("a transfer coding named like chunked")
            << coded("xchunked", "") << trusted << "malformed answer (its transfer coding)";
        QTest::newRow("gzip applied twice")
            << coded("gzip, chunked", "gzip") << trusted << "malformed answer (its compressed body)";
        QTest::newRow("chunked before another coding")
            << coded("chunked, gzip", "") << trusted << "malformed answer (its length or chunks)";
        QTest::newRow("certificate of an unknown issuer")
            << Reply::ok("x") << int(TestPki::UntrustedIssuer) << "certificate refused (";
        QTest::newRow("certificate of another host")
            << Reply::ok("x") << int(TestPki::WrongHostName) << "certificate refused (";
    }

    void failureCauses()
    {
        QFETCH(Reply, reply);
        QFETCH(int, certificate);
        QFETCH(QString, expected);
        HttpsTestPeer other;
        HttpsTestPeer* peer = &m_peer;
        if (certificate != int(TestPki::Trusted)) {
            QVERIFY2(other.start(m_pki, TestPki::ServerCertificate(certificate)), qPrintable(other.errorString()));
            peer = &other;
        }
        QVERIFY(peer->setReply(reply));
        QWebClient client(peer->url("/x"), false);
        // Far past a handshake and an answer on a loaded machine, which
        // would otherwise end as silence.
        client.setTimeout(3000);
        std::string bytes;
        client.postSoapXML("<x/>", "text/xml", nullptr, nullptr, bytes);
        QVERIFY2(client.errorString().startsWith(expected), qPrintable(client.errorString()));
    }

    // A body is read up to the bound and no further, plain or inflated; the
    // bound is the client's own.
    void replyIsBounded_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("gzip");
        QTest::addColumn<qint64>("bound");
        QTest::addColumn<bool>("ok");
        const qint64 mib = 1024 * 1024;
        QTest::newRow("at the bound") << QWebClient::maxTextReplyBytes << false << QWebClient::maxTextReplyBytes
                                      << true;
        QTest::newRow("one byte over") << QWebClient::maxTextReplyBytes + 1 << false << QWebClient::maxTextReplyBytes
                                       << false;
        QTest::newRow("inflates to the bound")
            << QWebClient::maxTextReplyBytes << true << QWebClient::maxTextReplyBytes << true;
        QTest::newRow("a document under its own bound") << 20 * mib << false << DOCUMENT_BYTES << true;
        QTest::newRow("100 MiB") << 100 * mib << false << QWebClient::maxTextReplyBytes << false;
        QTest::newRow("200 MiB once inflated") << 200 * mib << true << QWebClient::maxTextReplyBytes << false;
    }

    void replyIsBounded()
    {
        QFETCH(qint64, size);
        QFETCH(bool, gzip);
        QFETCH(qint64, bound);
        QFETCH(bool, ok);
        QVERIFY(m_peer.setReply(Reply::huge(size, gzip)));
        const qint64 before = ExchangeWatch::memoryKiB("VmRSS:");
        QWebClient client(m_peer.url("/big"), false);
        client.setTimeout(30000);
        if (bound != client.maxReplySize())
            client.setMaxReplySize(bound);
        std::string bytes;
        QCOMPARE(client.postSoapXML("<x/>", "text/xml", nullptr, nullptr, bytes), ok);
        QCOMPARE(qint64(bytes.size()), ok ? size : 0);
        QCOMPARE(m_peer.requests().size(), 1);
        // Loosely: the peak stays far below what the whole answer would take.
        const qint64 grewMiB = (ExchangeWatch::memoryKiB("VmHWM:") - before) / 1024;
        qInfo("peak memory growth %lld MiB", grewMiB);
        if (!ok)
            QVERIFY2(grewMiB < 96, qPrintable(QString::number(grewMiB)));
    }

    // A peer that floods the head of its answer: the post fails at the
    // head's bound as a transport failure, long before its time-out, the
    // event loop turning all along and memory bounded. A head within the
    // bound is read as usual.
    void headerFloodIsRefused_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("expected");
        const qint64 mib = 1024 * 1024;
        const QString tooLarge = QStringLiteral("answer headers too large (over 64 KiB)");
        QTest::newRow("20 MiB of header lines") << Reply::headerFlood(20 * mib) << tooLarge;
        QTest::newRow("one header line of 100 MiB") << Reply::longHeader(100 * mib) << tooLarge;
        QTest::newRow("header lines just past the bound")
            << Reply::headerFlood(HttpAnswerReader::MAX_HEAD_BYTES) << tooLarge;
        QTest::newRow("32 KiB of header lines, read") << Reply::headerFlood(32 * 1024) << QString();
        QTest::newRow("a header line of 32 KiB, read") << Reply::longHeader(32 * 1024) << QString();
    }

    void headerFloodIsRefused()
    {
        QFETCH(Reply, reply);
        QFETCH(QString, expected);
        QVERIFY(m_peer.setReply(reply));
        ExchangeWatch watch;
        QWebClient client(m_peer.url("/flood"), false);
        client.setTimeout(20000);
        QString text = "left over";
        QCOMPARE(client.post(text), expected.isEmpty());
        QCOMPARE(client.errorString(), expected);
        QCOMPARE(text, expected.isEmpty() ? QString::fromUtf8(reply.body) : QString());
        QCOMPARE(client.httpStatus(), expected.isEmpty() ? 200 : 0);
        QCOMPARE(m_peer.requests().size(), 1);
        QVERIFY2(watch.stayedResponsive(), qPrintable(watch.summary()));
    }

    // Every way of posting reads the answer under the same bounds.
    void everyPostBoundsTheHead()
    {
        QVERIFY(m_peer.setReply(Reply::headerFlood(20 * 1024 * 1024)));
        const QString tooLarge = QStringLiteral("answer headers too large (over 64 KiB)");
        const QString path = writeFile(QStringLiteral("part.bin"), "data");
        {
            QWebClient client(m_peer.url("/soap"), false);
            std::string bytes = "left over";
            QVERIFY(!client.postSoapXML("<x/>", "text/xml", "user", "pw", bytes));
            QCOMPARE(client.errorString(), tooLarge);
            QVERIFY(bytes.empty());
        }
        {
            QWebClient client(m_peer.url("/download"), path.toUtf8().constData(), "part.bin", "file");
            QBuffer out;
            out.open(QIODevice::WriteOnly);
            QDataStream stream(&out);
            QVERIFY(!client.postAndExpectFileDownload(&stream));
            QCOMPARE(client.errorString(), tooLarge);
            QVERIFY(out.data().isEmpty());
        }
        {
            QWebClient client(m_peer.url("/stream"), path.toUtf8().constData(), "part.bin", "file");
            int pieces = 0;
            QVERIFY(!client.postAndStreamDownload([&](const char*, qint64) { return ++pieces > 0; }));
            QCOMPARE(client.errorString(), tooLarge);
            QCOMPARE(pieces, 0);
        }
        QCOMPARE(m_peer.requests().size(), 3);
    }

    // A streamed body comes in pieces, whole and in order, with the status
    // known from the first piece on; a sink that refuses ends the post.
    void streamedDownload_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("withLength");
        QTest::addColumn<int>("refuseAt");
        QTest::addColumn<bool>("ok");
        const qint64 size = 3 * 1024 * 1024;
        QTest::newRow("3 MiB, every piece taken") << size << true << 0 << true;
        QTest::newRow("3 MiB to the end of the connection") << size << false << 0 << true;
        QTest::newRow("the sink refuses its third piece") << size << true << 3 << false;
    }

    void streamedDownload()
    {
        QFETCH(qint64, size);
        QFETCH(bool, withLength);
        QFETCH(int, refuseAt);
        QFETCH(bool, ok);
        Reply reply = Reply::hugeWithStart(size, "%PDF-1.7\n", "application/pdf");
        reply.withLength = withLength;
        QVERIFY(m_peer.setReply(reply));
        const QString path = writeFile(QStringLiteral("part.bin"), "data");
        QWebClient client(m_peer.url("/stream"), path.toUtf8().constData(), "part.bin", "file");
        client.setMaxReplySize(size);
        QByteArray body;
        int pieces = 0;
        QList<int> statuses;
        const bool posted = client.postAndStreamDownload([&](const char* data, qint64 n) {
            statuses << client.httpStatus();
            body.append(data, int(n));
            return ++pieces != refuseAt;
        });
        QCOMPARE(posted, ok);
        QVERIFY(!statuses.isEmpty());
        QCOMPARE(statuses.count(200), statuses.size());
        if (ok) {
            QVERIFY(pieces > 1);
            QCOMPARE(body, Reply::hugeBodyBytes(size, "%PDF-1.7\n"));
        } else {
            QCOMPARE(pieces, refuseAt);
            QCOMPARE(client.errorString(), QStringLiteral("cannot write the downloaded body"));
        }
    }

    void queuedRepliesAnswerInOrder()
    {
        QVERIFY(m_peer.setReply(Reply::ok("default")));
        QVERIFY(m_peer.queueReply(Reply::withStatus(500, "first")));
        QVERIFY(m_peer.queueReply(Reply::ok("second")));
        QStringList replies;
        for (int i = 0; i < 3; ++i) {
            QWebClient client(m_peer.url("/n" + QByteArray::number(i)), false);
            QString reply;
            QVERIFY(client.post(reply));
            replies << reply;
        }
        QCOMPARE(replies, QStringList({"first", "second", "default"}));
        const QList<HttpsTestPeer::Request> requests = m_peer.requests();
        QCOMPARE(requests.size(), 3);
        QCOMPARE(requests.at(2).path, QByteArray("/n2"));
    }

    void stallEndsAtTheTimeOut()
    {
        QVERIFY(m_peer.setReply(Reply::stall()));
        QWebClient client(m_peer.url("/slow"), false);
        QCOMPARE(client.timeout(), QWebClient::defaultTimeoutMsecs);
        client.setTimeout(300);
        QElapsedTimer clock;
        clock.start();
        QString reply = "left over";
        QVERIFY(!client.post(reply));
        QVERIFY(reply.isEmpty());
        QCOMPARE(client.httpStatus(), 0);
        // Well under the default time-out: the short one was applied.
        QVERIFY(clock.elapsed() < 20000);
        QCOMPARE(m_peer.requests().size(), 1);

        // The peer and a new client carry on normally afterwards.
        QVERIFY(m_peer.setReply(Reply::ok("back")));
        QWebClient next(m_peer.url("/again"), false);
        QVERIFY(next.post(reply));
        QCOMPARE(reply, QStringLiteral("back"));
    }

    // The request's head is what Qt's HTTP layer sent, header by header.
    void requestHeadKeepsItsHeaders()
    {
        QWebClient client(m_peer.url("/api/filing?x=1"), false);
        client.addQueryItem("a", "b");
        QString reply;
        QVERIFY(client.post(reply, "YTpi"));
        const HttpsTestPeer::Request request = onlyRequest();
        QCOMPARE(request.path, QByteArray("/api/filing?x=1"));
        QList<QByteArray> names;
        for (const auto& header : request.headers)
            names << header.first;
        QCOMPARE(names, QList<QByteArray>({"Host", "Content-Type", "Content-Length", "Authorization", "Connection",
                                           "Accept-Encoding", "Accept-Language", "User-Agent"}));
        QCOMPARE(request.header("Host"), m_peer.host().toUtf8());
        QCOMPARE(request.header("Content-Length"), QByteArray("3"));
        QCOMPARE(request.header("Connection"), QByteArray("close"));
        QCOMPARE(request.header("Accept-Encoding"), QByteArray("gzip, deflate"));
        QCOMPARE(request.header("User-Agent"), QByteArray("Mozilla/5.0"));
    }

    // The user's languages as Qt's HTTP layer sent them, from the system
    // locale of a process of its own (a process reads its locale once).
    void acceptLanguageIsTheSystemLocales_data()
    {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("French Canadian") << "LANG=fr_CA.UTF-8" << QByteArray("fr-CA,en,*");
        QTest::newRow("English Canadian") << "LANG=en_CA.UTF-8" << QByteArray("en-CA,*");
        QTest::newRow("no locale") << "LANG=C" << QByteArray("en,*");
        QTest::newRow("LC_ALL over LANG") << "LANG=en_CA.UTF-8;LC_ALL=fr_CA.UTF-8" << QByteArray("fr-CA,en,*");
    }

    void acceptLanguageIsTheSystemLocales()
    {
        QFETCH(QString, environment);
        QFETCH(QByteArray, expected);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& name : env.keys()) {
            if (name.startsWith(QLatin1String("LC_")) || name == QLatin1String("LANG") ||
                name == QLatin1String("LANGUAGE"))
                env.remove(name);
        }
        for (const QString& setting : environment.split(QLatin1Char(';')))
            env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
        env.insert(QStringLiteral("QUILLET_POST_TO"), QString::fromUtf8(m_peer.url("/lang")));
        env.insert(QStringLiteral("QUILLET_TEST_PKI"), m_https.filePath(QStringLiteral("pki")));
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(onlyRequest().header("Accept-Language"), expected);
    }

    // Every encoding the client offers is read; a compressed body whose
    // stream is cut short is no answer, though its length was reached.
    void compressedAnswers_data()
    {
        QTest::addColumn<int>("encoding");
        QTest::addColumn<qint64>("cutTo");
        QTest::addColumn<QString>("expected");
        const QString malformed = QStringLiteral("malformed answer (its compressed body)");
        QTest::newRow("gzip") << int(Reply::Gzip) << qint64(-1) << QString();
        QTest::newRow("deflate with a zlib header") << int(Reply::Deflate) << qint64(-1) << QString();
        QTest::newRow("raw deflate") << int(Reply::RawDeflate) << qint64(-1) << QString();
        QTest::newRow("gzip cut inside its stream") << int(Reply::Gzip) << qint64(3000) << malformed;
        QTest::newRow("raw deflate cut inside its stream") << int(Reply::RawDeflate) << qint64(3000) << malformed;
    }

    void compressedAnswers()
    {
        QFETCH(int, encoding);
        QFETCH(qint64, cutTo);
        QFETCH(QString, expected);
        QByteArray body;
        for (int i = 0; i < 20000; ++i)
            body += "<line n=\"" + QByteArray::number(i * 7919 % 100003) + "\"/>\n";
        QVERIFY(m_peer.setReply(Reply::compressed(body, Reply::Encoding(encoding), "text/xml", cutTo)));
        QWebClient client(m_peer.url("/packed"), false);
        std::string reply = "left over";
        QCOMPARE(client.postSoapXML("<x/>", "text/xml", nullptr, nullptr, reply), expected.isEmpty());
        QCOMPARE(client.errorString(), expected);
        QCOMPARE(QByteArray::fromStdString(reply), expected.isEmpty() ? body : QByteArray());
    }

    // Bytes after a compressed stream that ended whole are dropped, as Qt's
    // HTTP layer dropped them: the answer serves, and the client says so.
    void bytesAfterTheCompressedBodyAreNoted_data()
    {
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing") << QByteArray() << QString();
        QTest::newRow("a line break") << QByteArray("\n") << "1 byte after the compressed body dropped";
        QTest::newRow("zero padding") << QByteArray(512, '\0') << "512 bytes after the compressed body dropped";
    }

    void bytesAfterTheCompressedBodyAreNoted()
    {
        QFETCH(QByteArray, after);
        QFETCH(QString, expected);
        const QByteArray body = "<reply>" + QByteArray(3000, 'r') + "</reply>";
        Reply reply = Reply::ok(qCompress(body).mid(4) + after, "text/xml");
        reply.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("deflate")));
        QVERIFY(m_peer.setReply(reply));
        QWebClient client(m_peer.url("/packed"), false);
        std::string bytes;
        QVERIFY2(client.postSoapXML("<x/>", "text/xml", nullptr, nullptr, bytes), qPrintable(client.errorString()));
        QCOMPARE(QByteArray::fromStdString(bytes), body);
        QCOMPARE(client.errorString(), QString());
        QCOMPARE(client.remark(), expected);
    }

    // The time-out counts from the last byte that moved, either way: an
    // answer or an upload twice as long as the time-out at its pace goes
    // through whole. The peer moves bytes every 20 ms; the time-out leaves
    // seconds for a loaded machine to hold either side back.
    void slowExchangeGoesThrough_data()
    {
        QTest::addColumn<qint64>("answerBytes");
        QTest::addColumn<qint64>("answerBytesPerSecond");
        QTest::addColumn<int>("uploadBytes");
        QTest::addColumn<qint64>("uploadBytesPerSecond");
        QTest::addColumn<int>("timeout");
        const int mib = 1024 * 1024;
        QTest::newRow("3 MiB of answer at 500 kB/s") << qint64(3 * mib) << qint64(500 * 1000) << 4 << qint64(0) << 3000;
        QTest::newRow("6 MiB of upload at 1 MB/s")
            << qint64(1000) << qint64(1000 * 1000) << 6 * mib << qint64(1000 * 1000) << 3000;
    }

    void slowExchangeGoesThrough()
    {
        QFETCH(qint64, answerBytes);
        QFETCH(qint64, answerBytesPerSecond);
        QFETCH(int, uploadBytes);
        QFETCH(qint64, uploadBytesPerSecond);
        QFETCH(int, timeout);
        Reply reply = Reply::paced(answerBytes, answerBytesPerSecond);
        reply.readBytesPerSecond = uploadBytesPerSecond;
        QVERIFY(m_peer.setReply(reply));
        const QByteArray upload(uploadBytes, 'u');
        QWebClient client(m_peer.url("/slow"), false);
        client.setTimeout(timeout);
        std::string bytes;
        QElapsedTimer clock;
        clock.start();
        QVERIFY2(client.postSoapXML(upload.toStdString(), "text/xml", nullptr, nullptr, bytes),
                 qPrintable(client.errorString()));
        QVERIFY2(clock.elapsed() > timeout, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(QByteArray::fromStdString(bytes), Reply::hugeBodyBytes(answerBytes, QByteArray()));
        QCOMPARE(onlyRequest().body.size(), upload.size());
    }

    // An answer that does not come, stops or drips ends with its cause. A
    // time-out that some bytes must beat leaves a loaded machine time for
    // the handshake and the head; the drip moves a byte every 20 ms, until
    // long after its ten time-outs in all.
    void stoppedAnswers_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<int>("timeout");
        QTest::addColumn<QString>("expected");
        const Reply stopped = Reply::paced(1024 * 1024, 1000 * 1000, 1000);
        QTest::newRow("nothing comes") << Reply::stall() << 300 << "no answer within 1 s";
        QTest::newRow("stops after 1000 bytes of body")
            << stopped << 2000
            << QStringLiteral("answer stopped for 2 s after %1 bytes").arg(stopped.pacedHead().size() + 1000);
        QTest::newRow("a drip of 50 bytes a second")
            << Reply::paced(1000, 50) << 1000 << "answer took longer than 10 s in all";
    }

    void stoppedAnswers()
    {
        QFETCH(Reply, reply);
        QFETCH(int, timeout);
        QFETCH(QString, expected);
        QVERIFY(m_peer.setReply(reply));
        QWebClient client(m_peer.url("/stops"), false);
        client.setTimeout(timeout);
        std::string bytes = "left over";
        QVERIFY(!client.postSoapXML("<x/>", "text/xml", nullptr, nullptr, bytes));
        QCOMPARE(client.errorString(), expected);
        QVERIFY(bytes.empty());
        QCOMPARE(client.httpStatus(), 0);
    }

    // A peer that takes an upload so slowly that the exchange's bound passes
    // before the request is out: the cause names the exchange, not the
    // answer, which has not begun.
    void slowUploadEndsWithTheExchangesCause()
    {
        // Read steadily (the peer's window opens every 65 ms or so, a
        // fifteenth of the time-out), and for twice the bound: its 10 s take
        // 20 of the 40 MB.
        Reply reply = Reply::ok("late");
        reply.readBytesPerSecond = 2 * 1000 * 1000;
        QVERIFY(m_peer.setReply(reply));
        QWebClient client(m_peer.url("/slow-upload"), false);
        client.setTimeout(1000);
        std::string bytes = "left over";
        QVERIFY(!client.postSoapXML(std::string(40 * 1000 * 1000, 'u'), "text/xml", nullptr, nullptr, bytes));
        QCOMPARE(client.errorString(), QStringLiteral("exchange took longer than 10 s in all"));
        QVERIFY(bytes.empty());
    }

    // A large upload goes out a piece at a time as the peer reads it: the
    // event loop keeps turning, and the file arrives whole.
    void largeUploadKeepsTheLoopTurning()
    {
        QByteArray content(20 * 1024 * 1024, Qt::Uninitialized);
        QRandomGenerator(66).fillRange(reinterpret_cast<quint32*>(content.data()), content.size() / 4);
        const QString path = writeFile(QStringLiteral("large.pdf"), content);
        QWebClient client(m_peer.url("/api/signature-requests"), path.toUtf8().constData(), "large.pdf",
                          "document_file");
        client.addQueryItem("email", "client@example.org");
        ExchangeWatch watch;
        QString reply;
        QVERIFY2(client.post(reply, "YTpi"), qPrintable(client.errorString()));
        qInfo("%s", qPrintable(watch.summary()));
        QVERIFY2(watch.keptTurning(), qPrintable(watch.summary()));

        const QList<HttpsTestPeer::Part> parts = onlyRequest().multipartParts();
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts.at(0).data, QByteArray("client@example.org"));
        QVERIFY(parts.at(1).data == content);
    }

    // A service that refuses an upload from its head alone answers before
    // the upload ends, often closing without reading the rest: its answer
    // reaches the caller every time, status and body. One that answers early
    // and then reads the rest is read too.
    void earlyAnswerIsRead_data()
    {
        QTest::addColumn<int>("mib");
        QTest::addColumn<int>("moment");
        QTest::addColumn<int>("status");
        QTest::newRow("413 to 5 MB, the rest unread") << 5 << int(Reply::AfterTheHead) << 413;
        QTest::newRow("413 to 60 MB, the rest unread") << 60 << int(Reply::AfterTheHead) << 413;
        QTest::newRow("401 to 5 MB, the rest unread") << 5 << int(Reply::AfterTheHead) << 401;
        QTest::newRow("200 to 5 MB, the rest read") << 5 << int(Reply::AfterTheHeadThenReads) << 200;
    }

    void earlyAnswerIsRead()
    {
        QFETCH(int, mib);
        QFETCH(int, moment);
        QFETCH(int, status);
        const QByteArray said = "<error>the upload is over 1 MB</error>";
        Reply reply = Reply::withStatus(status, said, "text/xml");
        reply.answersAt = Reply::Moment(moment);
        QVERIFY(m_peer.setReply(reply));
        const QString path = writeFile(QStringLiteral("upload.pdf"), QByteArray(mib * 1024 * 1024, 'q'));
        for (int run = 1; run <= 10; ++run) {
            QWebClient client(m_peer.url("/api/signature-requests"), path.toUtf8().constData(), "upload.pdf",
                              "document_file");
            client.addQueryItem("email", "client@example.org");
            QString text;
            QVERIFY2(client.post(text, "YTpi"),
                     qPrintable(QStringLiteral("run %1: %2").arg(run).arg(client.errorString())));
            QCOMPARE(client.httpStatus(), status);
            QCOMPARE(text, QString::fromUtf8(said));
        }
    }

    // A service that answers from what its first read brought and closes at
    // once, with the upload unread, resets the connection, dropping what of
    // its answer still waits in its send queue; its last small writes wait
    // there (Nagle's algorithm) until we acknowledge what it sent before (its
    // TLS session tickets). The client acknowledges at once while the
    // request goes out, and reads the answer from every such service on an
    // idle machine; beside busy processes its thread may wait longer for a
    // processor than such a service waits before it resets, so the test asks
    // for at least half of them, where a client that leaves its
    // acknowledgements to the system reads none at 100 KB.
    void earlyAnswerFromOneReadIsRead_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("moment");
        const qint64 kb = 1000;
        const qint64 mb = 1000 * kb;
        for (const qint64 size : {100 * kb, 5 * mb, 60 * mb}) {
            const QString upload = size < mb ? QStringLiteral("%1 KB").arg(size / kb)
                                             : QStringLiteral("%1 MB").arg(size / mb);
            QTest::addRow("%s, closed at once", qPrintable(upload)) << size << int(Reply::AfterOneRead);
            QTest::addRow("%s, closed after a close_notify", qPrintable(upload))
                << size << int(Reply::AfterOneReadThenCloseNotify);
        }
    }

    void earlyAnswerFromOneReadIsRead()
    {
        QFETCH(qint64, size);
        QFETCH(int, moment);
        const QByteArray said = "<error>the upload is over 1 MB</error>";
        Reply reply = Reply::withStatus(413, said, "text/xml");
        reply.answersAt = Reply::Moment(moment);
        QVERIFY(m_peer.setReply(reply));
        const QString path = writeFile(QStringLiteral("upload.pdf"), QByteArray(1024 * 1024, 'q'), size);
        const int runs = 10;
        QStringList lost;
        for (int run = 1; run <= runs; ++run) {
            QWebClient client(m_peer.url("/api/signature-requests"), path.toUtf8().constData(), "upload.pdf",
                              "document_file");
            client.addQueryItem("email", "client@example.org");
            QString text;
            if (!client.post(text, "YTpi")) {
                lost << QStringLiteral("run %1: %2").arg(run).arg(client.errorString());
                continue;
            }
            // An answer that is read is read whole.
            QCOMPARE(client.httpStatus(), 413);
            QCOMPARE(text, QString::fromUtf8(said));
        }
        qInfo("%lld of %d answers read", qint64(runs - lost.size()), runs);
        QVERIFY2(lost.size() <= runs / 2, qPrintable(lost.join(QStringLiteral("; "))));
    }

    // An early refusal stops the upload: a service that refuses it and
    // reads on while its long answer goes out gets what was on its way when
    // the refusal was read, not the whole upload, which would go out long
    // before the end of the answer.
    void earlyRefusalStopsTheUpload()
    {
        const qint64 upload = 100 * 1000 * 1000;
        const qint64 answer = 128 * 1024 * 1024;
        Reply reply = Reply::huge(answer, false);
        reply.status = 413;
        reply.answersAt = Reply::WhileReading;
        QVERIFY(m_peer.setReply(reply));
        const QString path = writeFile(QStringLiteral("upload.pdf"), QByteArray(1024 * 1024, 'q'), upload);
        QWebClient client(m_peer.url("/api/signature-requests"), path.toUtf8().constData(), "upload.pdf",
                          "document_file");
        client.setMaxReplySize(answer);
        qint64 read = 0;
        QVERIFY2(client.postAndStreamDownload([&](const char*, qint64 n) { return (read += n) > 0; }),
                 qPrintable(client.errorString()));
        QCOMPARE(client.httpStatus(), 413);
        QCOMPARE(read, answer);
        // The peer records what it took once the client has gone.
        QTRY_COMPARE(m_peer.requests().size(), 1);
        const qint64 taken = onlyRequest().body.size();
        qInfo("the peer took %lld bytes of the upload", taken);
        QVERIFY2(taken < upload, qPrintable(QString::number(taken)));
    }

    // A service that accepts an upload and streams its answer while it
    // reads (an echo) has its answer read to the end: the upload goes on
    // under an early 2xx answer.
    void earlyAnswerThatStreamsIsReadWhole_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("1 MB") << 1000 * 1000;
        QTest::newRow("5 MB") << 5 * 1000 * 1000;
    }

    void earlyAnswerThatStreamsIsReadWhole()
    {
        QFETCH(int, size);
        QByteArray upload(size, Qt::Uninitialized);
        QRandomGenerator(74).fillRange(reinterpret_cast<quint32*>(upload.data()), size / 4);
        Reply reply = Reply::ok(QByteArray(), "application/octet-stream");
        reply.answersAt = Reply::Echoing;
        QVERIFY(m_peer.setReply(reply));
        QWebClient client(m_peer.url("/echo"), false);
        client.setMaxReplySize(size);
        client.setTimeout(10000);
        std::string bytes;
        QVERIFY2(client.postSoapXML(upload.toStdString(), "application/octet-stream", nullptr, nullptr, bytes),
                 qPrintable(client.errorString()));
        QVERIFY(QByteArray::fromStdString(bytes) == upload);
        // The peer records the request once it has sent the last of it back.
        QTRY_COMPARE_WITH_TIMEOUT(m_peer.requests().size(), 1, 30000);
        QCOMPARE(onlyRequest().body.size(), size);
    }

    // A handshake that fails for another reason than the certificate says
    // so.
    void tlsFailureSaysItsCause_data()
    {
        QTest::addColumn<int>("transport");
        QTest::newRow("a plain HTTP port") << int(HttpsTestPeer::PlainHttp);
        QTest::newRow("TLS 1.1 at most") << int(HttpsTestPeer::OldTls);
    }

    void tlsFailureSaysItsCause()
    {
        QFETCH(int, transport);
        HttpsTestPeer peer;
        QVERIFY2(peer.start(m_pki, TestPki::Trusted, HttpsTestPeer::Transport(transport)),
                 qPrintable(peer.errorString()));
        QWebClient client(peer.url("/x"), false);
        QString reply;
        QVERIFY(!client.post(reply));
        QVERIFY2(client.errorString().startsWith(QLatin1String("TLS handshake failed (")),
                 qPrintable(client.errorString()));
        QVERIFY(peer.requests().isEmpty());
    }

    void unreachableHostFails_data()
    {
        QTest::addColumn<QByteArray>("url");
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        QTest::newRow("nobody listening") << "https://127.0.0.1:" + QByteArray::number(port) + "/x";
        QTest::newRow("empty URL") << QByteArray("");
        QTest::newRow("no host") << QByteArray("https:///phpproj");
    }

    void unreachableHostFails()
    {
        QFETCH(QByteArray, url);
        QWebClient client(url.constData(), false);
        QString reply = "left over";
        QVERIFY(!client.post(reply));
        QVERIFY(reply.isEmpty());
        QVERIFY(!client.errorString().isEmpty());
    }

    void certificateIsVerified_data()
    {
        QTest::addColumn<int>("certificate");
        QTest::addColumn<QString>("hostName");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("trusted, by name") << int(TestPki::Trusted) << "localhost" << true;
        QTest::newRow("issuer not trusted") << int(TestPki::UntrustedIssuer) << "127.0.0.1" << false;
        QTest::newRow("issued for another host") << int(TestPki::WrongHostName) << "127.0.0.1" << false;
    }

    void certificateIsVerified()
    {
        QFETCH(int, certificate);
        QFETCH(QString, hostName);
        QFETCH(bool, accepted);
        const auto which = TestPki::ServerCertificate(certificate);
        HttpsTestPeer peer;
        QVERIFY2(peer.start(m_pki, which), qPrintable(peer.errorString()));
        QVERIFY(peer.setReply(Reply::ok("secret reply")));

        const QByteArray url = "https://" + hostName.toUtf8() + ':' + QByteArray::number(peer.port()) + "/x";
        QWebClient client(url.constData(), false);
        client.addQueryItem("password", "do not leak");
        QString reply;
        QCOMPARE(client.post(reply, "YTpi"), accepted);
        QCOMPARE(reply, accepted ? QStringLiteral("secret reply") : QString());
        // A refused peer never sees the request.
        QCOMPARE(peer.requests().size(), accepted ? 1 : 0);
    }
};

// A child run of this test (acceptLanguageIsTheSystemLocales): one post from
// a process whose locale its environment sets.
int postOnce(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (!TestPki(qEnvironmentVariable("QUILLET_TEST_PKI")).trustTestCa())
        return 2;
    QWebClient client(qgetenv("QUILLET_POST_TO").constData(), false);
    QString reply;
    if (!client.post(reply)) {
        qWarning("%s", qPrintable(client.errorString()));
        return 1;
    }
    return 0;
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet("QUILLET_POST_TO"))
        return postOnce(argc, argv);
    QCoreApplication app(argc, argv);
    TestQWebClient test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qwebclient.moc"
