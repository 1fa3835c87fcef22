/*
 * Checks how CWebInfoUtil::query talks to a local HTTPS peer and how it reads each kind of reply,
 * and how isNewerRelease judges a release stamp. The fixture is set up once. Before each test the
 * peer forgets its reply and recorded requests. Each test then sets a reply, calls query with the
 * peer's host in place of the real server, and compares the returned code, the out text and the
 * requests the peer saw.
 */
#include "CWebInfoUtil.h"
#include "ExchangeWatch.h"
#include "HttpsTestFixture.h"

#include <QTcpServer>
#include <QtTest>

using Reply = HttpsTestPeer::Reply;

// Registering Reply and CString lets them be data-table columns read back with QFETCH.
Q_DECLARE_METATYPE(Reply)
Q_DECLARE_METATYPE(CString)

namespace {
// Sentinel put in the out text before a query; if it survives, query wrote nothing there.
const CString untouched("untouched");
}

class TestCWebInfoUtil : public QObject
{
    Q_OBJECT

private:
    HttpsTestFixture m_https;
    // These references are initialised after m_https because members are built in declaration
    // order, so they bind to the fixture's own pki and peer.
    TestPki& m_pki = m_https.pki();
    HttpsTestPeer& m_peer = m_https.peer();

private slots:
    void initTestCase() { QVERIFY2(m_https.setUp(), qPrintable(m_https.errorString())); }

    // Clearing first means requests() holds only this test's exchange and no earlier reply leaks
    // in.
    void init() { QVERIFY(m_peer.clear()); }

    void queryPostsTheEditionAndKeyword()
    {
        QVERIFY(m_peer.setReply(Reply::ok("200 20250401")));
        CString latest;
        QCOMPARE(CWebInfoUtil().query(kEditionCode, kLatestKeyword, &latest, m_peer.host()), 200);

        const QList<HttpsTestPeer::Request> requests = m_peer.requests();
        QCOMPARE(requests.size(), 1);
        const HttpsTestPeer::Request& request = requests.first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QByteArray("/phpproj/cvwac/info/velorixinfo.php"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        // The form is expected to go out with no Authorization header at all.
        QVERIFY(request.header("Authorization").isEmpty());
        using Fields = QList<QPair<QString, QString>>;
        // Compared as an ordered list, so the field order kw1 then kw2 is part of the check.
        QCOMPARE(request.formFields(), Fields({{"kw1", "QLLT-E-2024"}, {"kw2", "latest"}}));
    }

    // What the server answers, what query returns and leaves in its out text,
    // and whether the user is to be told of a new release.
    void replies_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<int>("code");
        QTest::addColumn<CString>("latest");
        QTest::addColumn<bool>("newer");

        QTest::newRow("200, later stamp") << Reply::ok("200 20250401") << 200 << CString("20250401") << true;
        QTest::newRow("199, next day") << Reply::ok("199 20250328\n") << 199 << CString("20250328") << true;
        QTest::newRow("201, same stamp") << Reply::ok("201 20250327") << 201 << CString("20250327") << false;
        QTest::newRow("200, earlier stamp") << Reply::ok("200 20240101") << 200 << CString("20240101") << false;
        // Leading blanks and a CRLF between code and token are skipped; the token ends at the
        // first blank, so the trailing words are dropped.
        QTest::newRow("blanks around") << Reply::ok(" \t200\r\n 20250401 trailing words") << 200 << CString("20250401")
                                       << true;
        // A code with no token still counts as an answer: the out text is emptied, not left as the
        // sentinel.
        QTest::newRow("code without token") << Reply::ok("200") << 200 << CString() << false;
        // 500 nines come back as 63, so the token is cut to 63 characters.
        QTest::newRow("long token cut") << Reply::ok("200 " + QByteArray(500, '9')) << 200
                                        << CString(QString(63, QLatin1Char('9'))) << true;
        // Only 199, 200 and 201 count as answers; any other number is still returned but leaves
        // the out text alone.
        QTest::newRow("202 is no answer") << Reply::ok("202 20991231") << 202 << untouched << false;
        QTest::newRow("198 is no answer") << Reply::ok("198 20991231") << 198 << untouched << false;
        QTest::newRow("negative code") << Reply::ok("-5 20991231") << -5 << untouched << false;
        QTest::newRow("not a number") << Reply::ok("<html>Service moved</html>") << -1 << untouched << false;
        // A number too large for an int gives -1 rather than a wrapped value.
        QTest::newRow("code out of range") << Reply::ok("200000000000 20991231") << -1 << untouched << false;
        QTest::newRow("empty reply") << Reply::ok(QByteArray()) << -1 << untouched << false;
        // HTTP errors, cut-off bodies, non-HTTP bytes and oversized headers all give -1, like a
        // body that is not a number.
        QTest::newRow("server error page") << Reply::withStatus(500, "Internal error") << -1 << untouched << false;
        QTest::newRow("truncated") << Reply::truncated("200 20991231") << -1 << untouched << false;
        QTest::newRow("not HTTP") << Reply::garbage() << -1 << untouched << false;
        QTest::newRow("20 MiB of header lines") << Reply::headerFlood(20 * 1024 * 1024) << -1 << untouched << false;
        QTest::newRow("one header line of 100 MiB") << Reply::longHeader(100 * 1024 * 1024) << -1 << untouched
                                                    << false;
    }

    void replies()
    {
        QFETCH(Reply, reply);
        QFETCH(int, code);
        QFETCH(CString, latest);
        QFETCH(bool, newer);
        QVERIFY(m_peer.setReply(reply));
        CString out = untouched;
        // Built before the query so it watches the whole exchange; only the flooding rows check
        // it.
        ExchangeWatch watch;
        QCOMPARE(CWebInfoUtil().query(kEditionCode, kLatestKeyword, &out, m_peer.host()), code);
        if (reply.floodsItsHead())
            QVERIFY2(watch.stayedResponsive(), qPrintable(watch.summary()));
        QCOMPARE(QString(out), QString(latest));
        // The decision sees what an unanswered query leaves: the empty text.
        QCOMPARE(isNewerRelease(out == untouched ? CString() : out), newer);
    }

    void unreachableServerGivesNoAnswer()
    {
        // The port comes from a listen that is closed at once, so nothing accepts the connection;
        // query must give -1 and leave the sentinel.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QString host = QStringLiteral("127.0.0.1:%1").arg(closed.serverPort());
        closed.close();
        CString out = untouched;
        QCOMPARE(CWebInfoUtil().query(kEditionCode, kLatestKeyword, &out, host), -1);
        QCOMPARE(QString(out), QString(untouched));
    }

    void untrustedServerGivesNoAnswer()
    {
        // This peer's certificate comes from an issuer the client does not trust, so the handshake
        // fails before any request reaches it.
        HttpsTestPeer impostor;
        QVERIFY(impostor.start(m_pki, TestPki::UntrustedIssuer));
        QVERIFY(impostor.setReply(Reply::ok("200 20991231")));
        CString out = untouched;
        QCOMPARE(CWebInfoUtil().query(kEditionCode, kLatestKeyword, &out, impostor.host()), -1);
        QCOMPARE(QString(out), QString(untouched));
        QVERIFY(impostor.requests().isEmpty());
    }

    void newerRelease_data()
    {
        QTest::addColumn<CString>("latest");
        QTest::addColumn<bool>("newer");
        QTest::newRow("empty") << CString() << false;
        QTest::newRow("same") << CString("20250327") << false;
        QTest::newRow("day before") << CString("20250326") << false;
        QTest::newRow("day after") << CString("20250328") << true;
        QTest::newRow("next year") << CString("20260101") << true;
        // A seven-character stamp is not taken as newer.
        QTest::newRow("shorter prefix") << CString("2025032") << false;
    }

    void newerRelease()
    {
        QFETCH(CString, latest);
        QFETCH(bool, newer);
        QCOMPARE(isNewerRelease(latest), newer);
    }
};

QTEST_GUILESS_MAIN(TestCWebInfoUtil)
#include "tst_cwebinfoutil.moc"
