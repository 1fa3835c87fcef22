// The HTTPS test peer itself: a clear ends every exchange a client left
// open, so the next test function's record holds only its own requests,
// however slowly the peer took the one before.
#include "HttpsTestFixture.h"
#include "QWebClient.h"

#include <QSslSocket>
#include <QtTest>

using Reply = HttpsTestPeer::Reply;

Q_DECLARE_METATYPE(Reply)

namespace {

// Far past a clear on a loaded machine, far short of what any exchange
// below holds its connection for without one.
constexpr int ENDED_WITHIN_MSECS = 30000;

} // namespace

class TestHttpsTestPeer : public QObject
{
    Q_OBJECT

private:
    HttpsTestFixture m_https;

private slots:
    void initTestCase() { QVERIFY2(m_https.setUp(), qPrintable(m_https.errorString())); }

    void clearEndsWhatAClientLeftOpen_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<int>("uploadBytes");
        QTest::addColumn<bool>("recordedBeforeTheAnswer");
        Reply slowReader = Reply::ok("late");
        // 20 MB at this pace would hold the connection for 200 s.
        slowReader.readBytesPerSecond = 100 * 1000;
        QTest::newRow("an answer that never comes") << Reply::stall() << 3 << true;
        QTest::newRow("an upload read slowly") << slowReader << 20 * 1000 * 1000 << false;
        QTest::newRow("an endless answer nobody reads") << Reply::endless("<a>", "text/xml") << 3 << true;
    }

    void clearEndsWhatAClientLeftOpen()
    {
        QFETCH(Reply, reply);
        QFETCH(int, uploadBytes);
        QFETCH(bool, recordedBeforeTheAnswer);
        HttpsTestPeer& peer = m_https.peer();
        QVERIFY(peer.clear());
        QVERIFY(peer.setReply(reply));

        // A client that starts an exchange and then neither finishes nor
        // leaves it: it reads at most a little of the answer.
        QSslSocket client;
        client.setReadBufferSize(16 * 1024);
        client.connectToHostEncrypted(QStringLiteral("127.0.0.1"), peer.port());
        QVERIFY2(client.waitForEncrypted(ENDED_WITHIN_MSECS), qPrintable(client.errorString()));
        const QByteArray head = "POST /left HTTP/1.1\r\nHost: " + peer.host().toUtf8() +
                                "\r\nContent-Length: " + QByteArray::number(uploadBytes) + "\r\n\r\n";
        const QByteArray request = head + QByteArray(uploadBytes, 'u');
        client.write(request);
        // Under way: the peer has the request, or has begun taking it.
        if (recordedBeforeTheAnswer)
            QTRY_COMPARE_WITH_TIMEOUT(peer.requests().size(), 1, ENDED_WITHIN_MSECS);
        else
            QTRY_VERIFY_WITH_TIMEOUT(client.bytesToWrite() < request.size() - 1000 * 1000, ENDED_WITHIN_MSECS);

        QVERIFY(peer.clear());
        // Reading all that comes, the client meets the end the peer gave.
        QObject::connect(&client, &QIODevice::readyRead, &client, [&client] { client.readAll(); });
        client.readAll();
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), QAbstractSocket::UnconnectedState, ENDED_WITHIN_MSECS);
        QVERIFY(peer.requests().isEmpty());

        // The next exchange's record is its own alone.
        QVERIFY(peer.setReply(Reply::ok("next")));
        QWebClient next(peer.url("/next"), false);
        QString text;
        QVERIFY2(next.post(text), qPrintable(next.errorString()));
        QCOMPARE(text, QStringLiteral("next"));
        const QList<HttpsTestPeer::Request> requests = peer.requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).path, QByteArray("/next"));
    }
};

QTEST_GUILESS_MAIN(TestHttpsTestPeer)

#include "tst_httpstestpeer.moc"
