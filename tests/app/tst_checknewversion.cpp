/*
 * Tests TabWndApp::checkNewVersion against a local HTTPS peer set up once by HttpsTestFixture,
 * with message boxes captured by a RecordingMessageSink. Before each test VersionInfoServer is
 * pointed at the peer and MODEDEBUG and Netfile20 are reset. The tests check which replies lead to
 * the new-version message, that every call asks the server again, that nothing is sent in testing
 * mode or without Netfile20, and that an unreachable server gives no message. main builds the
 * application object before the test object, since the tests read theApp(), and deletes it after.
 */
#include "HttpsTestFixture.h"
#include "RecordingMessageSink.h"
#include "TabWndApp.h"

#include <QtTest>

using Reply = HttpsTestPeer::Reply;
Q_DECLARE_METATYPE(Reply)

namespace {
const QString kNewVersion = QStringLiteral("A new version is avaiable for download/install.");
}

// The new-version check of the running program against a local server that
// plays the maker's web server.
class TestCheckNewVersion : public QObject
{
    Q_OBJECT

private:
    HttpsTestFixture m_https;
    HttpsTestPeer& m_peer = m_https.peer();

private slots:
    void initTestCase() { QVERIFY2(m_https.setUp(), qPrintable(m_https.errorString())); }

    void init()
    {
        QVERIFY(m_peer.clear());
        CT1AppConfig& config = theApp()->config;
        config.VersionInfoServer = m_peer.host();
        config.MODEDEBUG = false;
        config.Netfile20 = true;
    }

    void tellsOnlyOfANewerRelease_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("told");
        QTest::newRow("newer") << Reply::ok("200 20250401") << true;
        QTest::newRow("same") << Reply::ok("200 20250327") << false;
        QTest::newRow("older") << Reply::ok("201 20240101") << false;
        QTest::newRow("no answer code") << Reply::ok("404 20991231") << false;
        QTest::newRow("garbage text") << Reply::ok("<html>oops</html>") << false;
        // The body decides, not the HTTP status: a 500 reply carrying a newer 200 line still gives
        // the message.
        QTest::newRow("server error") << Reply::withStatus(500, "200 20991231\n") << true;
        QTest::newRow("not HTTP") << Reply::garbage() << false;
        QTest::newRow("truncated") << Reply::truncated("200 20991231") << false;
    }

    void tellsOnlyOfANewerRelease()
    {
        QFETCH(Reply, reply);
        QFETCH(bool, told);
        QVERIFY(m_peer.setReply(reply));
        RecordingMessageSink sink;
        // checkNewVersion returns 0 in every row, told or not, so only the recorded messages tell
        // the cases apart.
        QCOMPARE(theApp()->checkNewVersion(), 0);
        QCOMPARE(sink.texts(), told ? QStringList{kNewVersion} : QStringList{});
        if (told)
            QCOMPARE(sink.records().first().title, appTitle);
    }

    void asksAgainAtEveryCall()
    {
        QVERIFY(m_peer.setReply(Reply::ok("200 20260101")));
        RecordingMessageSink sink;
        theApp()->checkNewVersion();
        theApp()->checkNewVersion();
        QCOMPARE(sink.count(), 2);
        QCOMPARE(m_peer.requests().size(), 2);
    }

    void sendsNothingInTestingModeOrWithoutNetfile()
    {
        QVERIFY(m_peer.setReply(Reply::ok("200 20260101")));
        RecordingMessageSink sink;
        theApp()->config.MODEDEBUG = true;
        theApp()->checkNewVersion();
        theApp()->config.MODEDEBUG = false;
        theApp()->config.Netfile20 = false;
        theApp()->checkNewVersion();
        QCOMPARE(sink.count(), 0);
        QVERIFY(m_peer.requests().isEmpty());
    }

    void unreachableServerStaysQuiet()
    {
        // Port 1 on the loopback address refuses the connection here, so the call fails before any
        // reply and must stay silent.
        theApp()->config.VersionInfoServer = QStringLiteral("127.0.0.1:1");
        RecordingMessageSink sink;
        QCOMPARE(theApp()->checkNewVersion(), 0);
        QCOMPARE(sink.count(), 0);
    }
};

int main(int argc, char* argv[])
{
    TabWndApp* app = TabWndApp::instance(argc, argv);
    int result;
    {
        TestCheckNewVersion test;
        result = QTest::qExec(&test, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_checknewversion.moc"
