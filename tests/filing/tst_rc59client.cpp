/*
 * Tests the RC59 and RC59X filing road end to end against a local HTTPS peer that plays the
 * agency. Rc59Filing builds a return for one entity type, makes its XML and hands it to the
 * Form_Return view, which sends it and fills the texts of the result box. Each row of the main
 * test gives the peer a canned reply, then checks the return code, the box texts, the run file's
 * tail and the requests the peer received. The other tests look at the trace beside compressed
 * answers, the keys a trust filing writes into the variable map, and that testing-mode traces
 * carry no password.
 */
#include "AgencyPeer.h"
#include "ExchangeWatch.h"
#include "FilingTestFiles.h"
#include "../returndoc/ReturnTestData.h"
#include "EscapedLine.h"
#include "Form_Return.h"
#include "HttpsTestFixture.h"
#include "IndividualTaxData.h"
#include "QWebClient.h"
#include "Rc59Client.h"
#include "RecordingMessageSink.h"
#include "TabWndApp.h"
#include "TemplatePartStore.h"
#include "TestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

using namespace returntest;
using Reply = HttpsTestPeer::Reply;
// Registering Reply as a metatype lets QTest columns and QFETCH carry it by value.
Q_DECLARE_METATYPE(Reply)

namespace {

using filingtest::readFile;
using filingtest::runFile;

// Every fixture in this file comes from the "rc59" set, so callers give only the file name.
QByteArray fixture(const QString& name)
{
    return filingtest::fixture(QStringLiteral("rc59"), name);
}

} // namespace

class TestRc59Client : public QObject
{
    Q_OBJECT

private:
    filingtest::AgencyPeer m_agency;
    // m_agency is declared first and so is built first; the reference is bound only once peer()
    // has an object to return.
    HttpsTestPeer& m_peer = m_agency.peer();

    // An RC59, or an RC59X, of a taxpayer of the entity type filed to the
    // peer as the user does; the texts the result box shows are kept.
    struct Rc59Filing
    {
        bool isRc59X;
        std::unique_ptr<EntityEntry> who;
        // Members are initialized in declaration order, so who must stay declared above doc: doc
        // is created with who.get(), and the constructor's initializer list fills who before this
        // default initializer runs.
        IndividualTaxData* doc = new IndividualTaxData(who.get(), 0);
        std::unique_ptr<Form_Return> view;
        FilingVarmap vars;
        CString xml, overview, text, bottom, link;

        // The cancellation flag decides which form the document starts, and the view is made only
        // after that, so it sees the started form; the template parts then fill vars before a test
        // overrides single keys.
        Rc59Filing(int entityType, bool cancellation)
            : isRc59X(cancellation)
            , who(taxpayer(entityType))
        {
            if (isRc59X)
                doc->startNewRC59X();
            else
                doc->startNewRC59();
            view = std::make_unique<Form_Return>(nullptr, doc, nullptr, nullptr, 1);
            loadTemplateParts(vars);
        }
        // getRc59Xml writes the request XML into xml, and 0 counts as success; file() sends
        // whatever xml then holds.
        bool built() { return doc->getRc59Xml(xml) == 0; }
        // The four strings after xml are out values the call fills with the result box texts; the
        // returned code is what each row's expected column is compared with.
        int file() { return view->fileRc59(isRc59X, vars, xml, overview, text, bottom, link); }
    };

private slots:
    // The agency peer is set up once for the whole run, and a failure reports the peer's own
    // reason.
    void initTestCase() { QVERIFY2(m_agency.setUp(), qPrintable(m_agency.errorString())); }

    void init()
    {
        // Each test function and row starts from a reset peer, which the request counts checked in
        // filing rely on.
        QVERIFY(m_agency.reset(true));
        // theApp() is one object for the whole run, so these account settings are written before
        // every test rather than once.
        CT1AppConfig& config = theApp()->config;
        config.QuorvelEmail = "a@example.org";
        config.QuorvelPswd = "pw";
    }

    // details is the exact result text, and resultTail is the end of the run file; a row's
    // expected code also picks the Successful or Failed overview, since only 0 counts as success.
    void filing_data()
    {
        QTest::addColumn<bool>("isRc59X");
        QTest::addColumn<int>("entityType");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("details");
        QTest::addColumn<QString>("resultTail");
        QTest::newRow("RC59 accepted") << false << 2 << Reply::ok(fixture("rc59_accepted.xml")) << 0
                                       << "RC59\nFiling is successful!\nTime Stamp: 2025-03-01T10:00:00\nEFiler ID: "
                                          "E5678\nBusiness Number: 123456789RC0001\nInstruction: Keep a copy"
                                       << "\n";
        QTest::newRow("RC59X accepted, no instruction")
            << true << 2 << Reply::ok(fixture("rc59x_accepted.xml")) << 0
            << "RC59X\nFiling is successful!\nTime Stamp: 2025-03-02T11:00:00\nEFiler ID: E5678\nBusiness Number: "
               "123456789RC0001"
            << "\n";
        // An RC59X whose answer carries the RC59 element is refused, so the element must match the
        // form kind that was filed.
        QTest::newRow("RC59X answered with the RC59 element")
            << true << 2 << Reply::ok(fixture("rc59_accepted.xml")) << 130 << "RC59X\n"
            << "</soapenv:Envelope>.\n";
        // Even a fault sent with HTTP 500 is read for its fault code and details, and the status
        // is added as the cause in both the text and the run file.
        QTest::newRow("fault in an HTTP 500") << false << 2 << Reply::withStatus(500, fixture("fault.xml")) << 130
                                              << "RC59\n Fault code: soapenv:Client\n Details: System says no Bad "
                                                 "password\n First\n Second\n Third\n \nCause: HTTP status 500"
                                              << "</soapenv:Envelope>.\nCause: HTTP status 500\n";
        QTest::newRow("no element") << false << 2 << Reply::ok(fixture("no_element.xml")) << 130 << "RC59\n"
                                    << "</soapenv:Envelope>.\n";
        QTest::newRow("not XML") << false << 2 << Reply::ok("oops") << 113 << "RC59\nresponse parse failed."
                                 << "cannot parse returned response.\n";
        QTest::newRow("empty body") << false << 2 << Reply::ok("") << 113 << "RC59\nresponse parse failed."
                                    << "cannot parse returned response.\n";
        QTest::newRow("garbage") << false << 2 << Reply::garbage() << 106
                                 << "RC59\nweb service failed.\nCause: connection closed without an answer"
                                 << "RC59E web service failed.\nCause: connection closed without an answer\n";
        QTest::newRow("closed after reading the request")
            << false << 2 << Reply::closeAfterReading() << 106
            << "RC59\nweb service failed.\nCause: connection closed without an answer"
            << "RC59E web service failed.\nCause: connection closed without an answer\n";
        // The body ends on a UTF-8 lead byte with no continuation bytes, which has to fail parsing
        // rather than be cut or replaced quietly.
        QTest::newRow("cut inside a UTF-8 character")
            << false << 2 << Reply::ok("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>b\xF2") << 113
            << "RC59\nresponse parse failed."
            << "cannot parse returned response.\n";
        // The character reference &#10; makes the parsed time stamp hold a line break, so the
        // confirmation is not one printable line and nothing is recorded.
        QTest::newRow("forged time stamp")
            << false << 2 << Reply::ok(fixture("rc59_accepted.xml").replace("2025-03-01T10:00:00", "2025&#10;Name: X"))
            << 130
            << "RC59\nFiling is not confirmed.\nCause: the confirmation received is not one printable line of at "
               "most 64 characters; nothing was recorded"
            << "nothing was recorded\n";
        QTest::newRow("stall past the time-out")
            << false << 2 << Reply::stall() << 106 << "RC59\nweb service failed.\nCause: no answer within 2 s"
            << "RC59E web service failed.\nCause: no answer within 2 s\n";
        // Both flood rows must stop at the 64 KiB header limit named in the expected text, whether
        // the bytes come as many lines or as a single line.
        QTest::newRow("20 MiB of header lines")
            << false << 2 << Reply::headerFlood(20 * 1024 * 1024) << 106
            << "RC59\nweb service failed.\nCause: answer headers too large (over 64 KiB)"
            << "RC59E web service failed.\nCause: answer headers too large (over 64 KiB)\n";
        QTest::newRow("one header line of 100 MiB")
            << false << 2 << Reply::longHeader(100 * 1024 * 1024) << 106
            << "RC59\nweb service failed.\nCause: answer headers too large (over 64 KiB)"
            << "RC59E web service failed.\nCause: answer headers too large (over 64 KiB)\n";
    }

    void filing()
    {
        QFETCH(bool, isRc59X);
        QFETCH(int, entityType);
        QFETCH(Reply, reply);
        QFETCH(int, expected);
        QFETCH(QString, details);
        QFETCH(QString, resultTail);
        // The reply is queued before the filing is built, so the first request the view sends
        // meets it.
        QVERIFY(m_peer.setReply(reply));
        RecordingMessageSink sink;
        Rc59Filing filing(entityType, isRc59X);
        // These keys are set after the constructor has loaded the template parts, so they override
        // the stored values.
        filing.vars["efilerid"] = "E5678";
        filing.vars["password"] = "pa&amp;ss";
        QVERIFY(filing.built());
        // The watch runs across the exchange; stayedResponsive is checked only for replies that
        // flood their headers.
        ExchangeWatch watch;
        QCOMPARE(filing.file(), expected);
        if (reply.floodsItsHead())
            QVERIFY2(watch.stayedResponsive(), qPrintable(watch.summary()));
        const CString& text = filing.text;
        QCOMPARE(QString(text), details);
        // The overview depends only on whether the code is 0, whatever the cause of failure.
        QCOMPARE(QString(filing.overview),
                 QStringLiteral("RC59/RC59X Filing ") + (expected == 0 ? "Successful" : "Failed"));
        QCOMPARE(QString(filing.bottom), QStringLiteral("Log File"));
        QVERIFY(filing.link.isEmpty());
        // The run file named by runFile(true) must begin with two blank lines and end with the
        // row's tail; the file runFile(false) names must not be created at all.
        const QString result = readFile(runFile(true));
        QVERIFY2(result.startsWith(QStringLiteral("\n\n")) && result.endsWith(resultTail), qPrintable(result));
        QVERIFY(!QFile::exists(runFile(false)));
        const QList<HttpsTestPeer::Request> requests = m_peer.requests();
        // Only normal replies are sure to have reached the peer with a full request to inspect.
        if (reply.kind == Reply::Normal) {
            // The report follows a success only, with the time stamp as confirmation.
            QCOMPARE(requests.size(), expected == 0 ? 2 : 1);
            const HttpsTestPeer::Request& request = requests.first();
            QCOMPARE(request.path, QByteArray("/ebci/klco/webservices/services/ERC59Service"));
            QCOMPARE(request.header("Content-Type"), QByteArray("text/xml; charset=UTF-8"));
            QVERIFY(request.header("Authorization").isEmpty());
            // The form XML that built() produced goes into the envelope unchanged, inside the
            // erc59:Form element.
            QVERIFY(request.body.contains("<erc59:Form>" + filing.xml.toUtf8() + "</erc59:Form>"));
            QVERIFY(request.body.contains("<erc59:SoftwareID>EX28</erc59:SoftwareID>"));
            // The password is given already holding &amp;, and this check fails if it is escaped a
            // second time, which would give &amp;amp;.
            QVERIFY(request.body.contains("<erc59:Password>pa&amp;ss</erc59:Password>"));
            if (expected == 0)
                QCOMPARE(requests.at(1).formFields().value(12).second, text.mid(text.indexOf("Stamp: ") + 7, 19));
        }
        // No message may reach the sink on any row, failures included; everything is reported
        // through the returned texts and the run file.
        QCOMPARE(sink.count(), 0);
    }

    // Bytes after the answer's compressed stream are dropped, and the trace
    // notes it beside the answer, only where it holds the answer: in testing
    // mode, and otherwise after a refusal.
    void droppedBytesAreNotedBesideTheAnswer_data()
    {
        // testing stands for MODEDEBUG, and traceTail holds the last lines of the trace; "<time>"
        // rows stand where the trace holds a time line.
        QTest::addColumn<bool>("testing");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QStringList>("traceTail");
        const QByteArray accepted = fixture("rc59_accepted.xml");
        const QByteArray refused = fixture("no_element.xml");
        // The peer sends one extra byte after the compressed stream, so the note always counts one
        // byte.
        const QString note = QStringLiteral("Note: 1 byte after the compressed body dropped");
        QTest::newRow("accepted: neither the answer nor a note")
            << false << accepted << 0 << QStringList({"", "", "<time>", ""});
        QTest::newRow("refused: the note after the answer")
            << false << refused << 130 << QStringList({escapedLine(QString::fromUtf8(refused)) + ".", note, ""});
        // A body that does not parse gets neither its text nor a note in the trace, only the parse
        // failure.
        QTest::newRow("not XML: neither the answer nor a note")
            << false << QByteArray("oops") << 113 << QStringList({"<time>", "cannot parse returned response.", ""});
        QTest::newRow("testing mode, accepted: the note after the answer")
            << true << accepted << 0 << QStringList({escapedLine(QString::fromUtf8(accepted)) + ".", note, ""});
    }

    void droppedBytesAreNotedBesideTheAnswer()
    {
        QFETCH(bool, testing);
        QFETCH(QByteArray, answer);
        QFETCH(int, expected);
        QFETCH(QStringList, traceTail);
        // init does not touch MODEDEBUG, so every row sets it itself rather than inherit the last
        // row's value.
        theApp()->config.MODEDEBUG = testing;
        QVERIFY(m_peer.setReply(filingtest::deflatedWithAByteAfter(answer)));
        RecordingMessageSink sink;
        Rc59Filing filing(EntityEntry::ENTITY_CORP, false);
        QVERIFY(filing.built());
        QCOMPARE(filing.file(), expected);
        const QStringList trace = filingtest::runFileLines(true);
        QVERIFY2(trace.size() >= traceTail.size(), qPrintable(trace.join(QLatin1Char('\n'))));
        // The trace has to end with exactly the row's tail lines.
        QCOMPARE(trace.mid(trace.size() - traceTail.size()), traceTail);
        // Every Note line anywhere in the trace must be one the tail expects, so a note written
        // elsewhere, or twice, also fails.
        QCOMPARE(trace.filter(QRegularExpression(QStringLiteral("^Note: "))),
                 traceTail.filter(QStringLiteral("Note: ")));
        QCOMPARE(sink.count(), 0);
    }

    void trustKeys()
    {
        QVERIFY(m_peer.setReply(Reply::ok(fixture("rc59_accepted.xml"))));
        Rc59Filing filing(EntityEntry::ENTITY_TRUST, false);
        QVERIFY(filing.built());
        // The return code is not checked here: the keys tested are the ones file() writes into
        // vars for a trust.
        filing.file();
        QCOMPARE(QString(filing.vars["softwareID"]), QStringLiteral("095"));
        QCOMPARE(QString(filing.vars["swftType"]), QStringLiteral("T3"));
        QCOMPARE(QString(filing.vars["taxyear"]), QStringLiteral("2024"));
    }

    // Testing mode writes the request into the trace; the efiler number may appear there but the
    // password given in vars must not.
    void testingModeTraceIsMasked()
    {
        theApp()->config.MODEDEBUG = true;
        QVERIFY(m_peer.setReply(Reply::ok(fixture("rc59_accepted.xml"))));
        Rc59Filing filing(EntityEntry::ENTITY_CORP, false);
        filing.vars["efilerid"] = "E5678";
        filing.vars["password"] = "s3cr3t";
        QVERIFY(filing.built());
        QCOMPARE(filing.file(), 0);
        const QString trace = readFile(runFile(true));
        QVERIFY(trace.contains(QStringLiteral("<erc59:EfilerNumber>E5678")));
        QVERIFY(!trace.contains(QStringLiteral("s3cr3t")));
    }
};

int main(int argc, char* argv[])
{
    // The application object is created before the test object, which uses theApp() during its
    // tests.
    TabWndApp* app = TabWndApp::instance(argc, argv);
    int result;
    {
        // The block ends the test object's life before the application is deleted.
        TestRc59Client test;
        result = QTest::qExec(&test, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_rc59client.moc"
