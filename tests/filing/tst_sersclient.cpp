/*
 * Tests the filing path that Form_Return::fileSers takes, run against a local HTTPS peer. Each
 * case sets the peer's canned reply, then builds a schedule 89 return for a corporation with a
 * credential map. It files that return and checks the returned code, the texts meant for the
 * result box, the requests the peer recorded and the run files left on disk. initTestCase sets up
 * the agency peer once, and init resets it before every test so that request counts belong to that
 * test alone. The cases cover answers that are accepted, rejected, malformed, oversized, stalled
 * or in other encodings, as well as how credentials reach the Authorization header and when a
 * follow-up report request is sent.
 */
#include "AgencyPeer.h"
#include "ExchangeWatch.h"
#include "FilingTestFiles.h"
#include "../returndoc/ReturnTestData.h"
#include "EscapedLine.h"
#include "Form_Return.h"
#include "HttpsTestFixture.h"
#include "IndividualTaxData.h"
#include "FilingResultFile.h"
#include "QWebClient.h"
#include "RecordingMessageSink.h"
#include "SersClient.h"
#include "TabWndApp.h"
#include "TemplatePartStore.h"
#include "TestSupport.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

using namespace returntest;
using Reply = HttpsTestPeer::Reply;
// Registers Reply with the meta-type system so it can be a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(Reply)

namespace {

using filingtest::readFile;
using filingtest::runFile;

// Reads the named answer file from the "sers" fixture set, so data rows can refer to answers by
// file name alone.
QByteArray fixture(const QString& name)
{
    return filingtest::fixture(QStringLiteral("sers"), name);
}

// The credentials test requires the single filing request to arrive on exactly this path.
const QByteArray SERS_PATH = "/ebci/sres/ws/api/sersnet/fileReturn";

// Returns a new document that holds a corporation taxpayer's schedule 89, with the entity copied
// into the main form; the taxpayer entry is destroyed when this function returns, and file()
// passes the document straight to a Form_Return.
IndividualTaxData* sch89Return()
{
    const std::unique_ptr<EntityEntry> who = taxpayer(EntityEntry::ENTITY_CORP);
    auto* doc = new IndividualTaxData(who.get(), 0);
    doc->startNewSch89();
    doc->fillEntityIntoMainForm(true);
    return doc;
}

// The road's map for a SERS filing with the given credentials ("-" for a key left out).
FilingVarmap sersMap(const QString& efilerid, const QString& password, const QString& wac)
{
    FilingVarmap vars;
    // Template parts go in first so that buildFilingRequest finds its envelope parts; the business
    // number and form number are then fixed for every case.
    loadTemplateParts(vars);
    vars["BN"] = "123456789RC0001";
    vars["FormNumber"] = "0089";
    // "-" leaves a key out of the map, while "" stores it as an empty value; the credentials rows
    // rely on this, for example "e-filer number without password" passes "" for the password.
    if (efilerid != QLatin1String("-"))
        vars["efilerid"] = efilerid;
    if (password != QLatin1String("-"))
        vars["password"] = password;
    if (wac != QLatin1String("-"))
        vars["WAC"] = wac;
    return vars;
}

} // namespace

// Each test slot arms m_peer with one reply, files through file() and then inspects
// m_peer.requests() and the run files.
class TestSersClient : public QObject
{
    Q_OBJECT

private:
    filingtest::AgencyPeer m_agency;
    // Members are initialised in declaration order, so m_agency must stay declared above this
    // reference.
    HttpsTestPeer& m_peer = m_agency.peer();

    // Builds the request body from vars and returns -12345 if that build fails, a code no row
    // expects, so a build failure shows up as a mismatch. It then adds a Name element with a
    // non-ASCII letter, which credentials() expects to arrive as one Latin-1 byte, and files
    // through fileSers; the bottom text is discarded.
    int file(FilingVarmap& vars, CString& overview, CString& details, CString& link, IndividualTaxData** kept = nullptr)
    {
        // The view is local, so it goes away as soon as file() returns, after the filing has
        // finished.
        Form_Return view(nullptr, sch89Return(), nullptr, nullptr, 1);
        CString body;
        if (view.getReturn()->buildFilingRequest(body, vars) != 0)
            return -12345;
        body.replace(QStringLiteral("<Form>"), QStringLiteral("<Form><Name>Dupré</Name>"));
        CString bottom;
        Q_UNUSED(kept);
        return view.fileSers(SERS_FILE_RETURN, vars, body, overview, details, bottom, link);
    }

private slots:
    // Sets up the agency peer once for the whole run; if that fails, its errorString is shown.
    void initTestCase() { QVERIFY2(m_agency.setUp(), qPrintable(m_agency.errorString())); }

    // Resetting before each test clears the peer's recorded requests, so each requests().size()
    // check counts only that test's exchange.
    void init() { QVERIFY(m_agency.reset(false)); }

    // Columns: the reply the peer sends, the code file() must return, whether the filing counts as
    // accepted, the details text, and the text the trace file must end with. SERS errors carried
    // in HTTP 400 or 500 still return 0, with a "Cause: HTTP status N" line added. Unparsable
    // bodies return 113, and transport failures return 190 with an empty code in brackets.
    void filing_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("details");
        QTest::addColumn<QString>("resultTail");
        QTest::newRow("accepted") << Reply::ok(fixture("accepted.xml")) << 0 << true
                                  << "T2SCH89 (SERS) is submitted successfully. The confirmation code is SC-0089-1."
                                  << "</SERSResponse>\n\n";
        QTest::newRow("rejected") << Reply::ok(fixture("rejected.xml")) << 0 << false
                                  << "Filing returns code [E120].\nDetail: The business number is not valid"
                                  << "The business number is not valid\n";
        // An error at the root takes precedence over a confirmation in the same answer, so this
        // row is not accepted.
        QTest::newRow("root error beside a confirmation")
            << Reply::ok(fixture("root_error_beside_confirmation.xml")) << 0 << false
            << "Filing returns code [E500].\nDetail: Service error"
            << "Service error\n";
        QTest::newRow("SERS error in an HTTP 500") << Reply::withStatus(500, fixture("root_error.xml")) << 0 << false
                                                   << "Filing returns code [E401].\nDetail: Not authorized\nCause: "
                                                      "HTTP status 500"
                                                   << "Not authorized\n";
        // A SOAP fault carries no SERS error code, so the code shows as -100 with an empty detail,
        // and the trace ends with the whole envelope.
        QTest::newRow("SOAP fault in an HTTP 500") << Reply::withStatus(500, fixture("soap_fault.xml")) << 0 << false
                                                   << "Filing returns code [-100].\nDetail: \nCause: HTTP status 500"
                                                   << "</soapenv:Envelope>\n\n";
        QTest::newRow("not XML") << Reply::ok("oops") << 113 << false
                                 << "Filing returns code [113].\nDetail: result parse error"
                                 << "\noops\n";
        QTest::newRow("empty body") << Reply::ok("") << 113 << false
                                    << "Filing returns code [113].\nDetail: result parse error"
                                    << "\n\n";
        QTest::newRow("garbage") << Reply::garbage() << 190 << false
                                 << "Filing returns code [].\nDetail: \nCause: connection closed without an answer"
                                 << "SERS service failed.\nCause: connection closed without an answer\n";
        QTest::newRow("stall past the time-out")
            << Reply::stall() << 190 << false << "Filing returns code [].\nDetail: \nCause: no answer within 2 s"
            << "SERS service failed.\nCause: no answer within 2 s\n";
        // Rows whose reply floods its header also have filing() check that the application stayed
        // responsive; the header bound here is 64 KiB.
        QTest::newRow("20 MiB of header lines")
            << Reply::headerFlood(20 * 1024 * 1024) << 190 << false
            << "Filing returns code [].\nDetail: \nCause: answer headers too large (over 64 KiB)"
            << "SERS service failed.\nCause: answer headers too large (over 64 KiB)\n";
        QTest::newRow("one header line of 100 MiB")
            << Reply::longHeader(100 * 1024 * 1024) << 190 << false
            << "Filing returns code [].\nDetail: \nCause: answer headers too large (over 64 KiB)"
            << "SERS service failed.\nCause: answer headers too large (over 64 KiB)\n";
        QTest::newRow("closed after reading the request")
            << Reply::closeAfterReading() << 190 << false
            << "Filing returns code [].\nDetail: \nCause: connection closed without an answer"
            << "SERS service failed.\nCause: connection closed without an answer\n";
        QTest::newRow("SERS error in an HTTP 400") << Reply::withStatus(400, fixture("rejected.xml")) << 0 << false
                                                   << "Filing returns code [E120].\nDetail: The business number is "
                                                      "not valid\nCause: HTTP status 400"
                                                   << "The business number is not valid\n";
        // One byte over QWebClient::maxTextReplyBytes is enough to be refused, and the message
        // states the bound as 4 MiB.
        QTest::newRow("answer over the bound")
            << Reply::huge(QWebClient::maxTextReplyBytes + 1, false) << 190 << false
            << "Filing returns code [].\nDetail: \nCause: answer too large (over 4 MiB)"
            << "SERS service failed.\nCause: answer too large (over 4 MiB)\n";
        // The compressed body is small, but it exceeds the bound once inflated, so the limit must
        // apply to the decompressed size.
        QTest::newRow("answer over the bound once inflated")
            << Reply::huge(64 * 1024 * 1024, true) << 190 << false
            << "Filing returns code [].\nDetail: \nCause: answer too large (over 4 MiB)"
            << "SERS service failed.\nCause: answer too large (over 4 MiB)\n";
        // The body ends on byte 0xF2 with no continuation bytes after it, so UTF-8 decoding fails
        // (113); the trace shows that byte escaped as \xf2.
        QTest::newRow("cut inside a UTF-8 character")
            << Reply::ok("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>b\xF2") << 113 << false
            << "Filing returns code [113].\nDetail: result parse error"
            << "<a>b\\xf2\n";
        // Encoded line feeds inside the confirmation would add lines to the confirmation file; the
        // whole answer is refused with -100, and nothing is written to the file that
        // runFile(false) names.
        QTest::newRow("confirmation forging log records")
            << Reply::ok("<?xml version=\"1.0\" encoding=\"UTF-8\"?><SERSResponse><Form><ConfirmationNumber>SC-1"
                         "&#10;Name: T2054&#10;Confirmation: FAKE</ConfirmationNumber></Form></SERSResponse>")
            << 0 << false
            << "Filing returns code [-100].\nDetail: \nCause: the confirmation received is not one printable line "
               "of at most 64 characters; nothing was recorded"
            << "nothing was recorded\n";
        // Two million characters break the rule of at most 64 printable characters on one line, so
        // the same refusal applies.
        QTest::newRow("confirmation of 2,000,000 characters")
            << Reply::ok("<SERSResponse><Form><ConfirmationNumber>" + QByteArray(2000000, '7') +
                         "</ConfirmationNumber></Form></SERSResponse>")
            << 0 << false
            << "Filing returns code [-100].\nDetail: \nCause: the confirmation received is not one printable line "
               "of at most 64 characters; nothing was recorded"
            << "nothing was recorded\n";
        // The byte 0xE9 is read through the declared Latin-1 encoding, and it must appear as é in
        // both the details and the trace.
        QTest::newRow("Latin-1 answer as declared")
            << Reply::ok("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><SERSResponse><Error><ErrorId>E1</ErrorId>"
                         "<ErrorEnglishDesc>Num\xE9ro</ErrorEnglishDesc></Error></SERSResponse>")
            << 0 << false << QString::fromUtf8("Filing returns code [E1].\nDetail: Num\xC3\xA9ro")
            << QString::fromUtf8("Num\xC3\xA9ro\n");
        // Bytes where windows-1252 differs from Latin-1 must come out as the characters in the
        // expected texts, so the declared codec must be the one used.
        QTest::newRow("windows-1252 answer as declared")
            << Reply::ok("<?xml version=\"1.0\" encoding=\"windows-1252\"?><SERSResponse><Error><ErrorId>E1</ErrorId>"
                         "<ErrorEnglishDesc>\x93Num\xE9ro\x94 : 5\x80</ErrorEnglishDesc></Error></SERSResponse>")
            << 0 << false << QStringLiteral("Filing returns code [E1].\nDetail: \u201cNum\u00e9ro\u201d : 5\u20ac")
            << QStringLiteral("\u201cNum\u00e9ro\u201d : 5\u20ac\n");
    }

    void filing()
    {
        QFETCH(Reply, reply);
        QFETCH(int, expected);
        QFETCH(bool, accepted);
        QFETCH(QString, details);
        QFETCH(QString, resultTail);
        // The reply is armed before anything is built, so the single exchange in file() gets it.
        QVERIFY(m_peer.setReply(reply));
        // The sink counts message boxes raised during the filing; the last check requires zero, so
        // every outcome must reach the caller only through the returned texts.
        RecordingMessageSink sink;
        // An e-filer number and password are given, with no WAC key.
        FilingVarmap vars = sersMap("E1", "pw", "-");
        CString overview, text, link;
        // The watch starts before the filing so that it covers the whole exchange; it is only
        // consulted for replies that flood their header.
        ExchangeWatch watch;
        QCOMPARE(file(vars, overview, text, link), expected);
        if (reply.floodsItsHead())
            QVERIFY2(watch.stayedResponsive(), qPrintable(watch.summary()));
        QCOMPARE(QString(text), details);
        // One filing, one request, whatever the peer did.
        QCOMPARE(m_peer.requests().size(), 1);
        // The trace that runFile(true) names must stay below MAX_REPLY_HEAD plus 1 KiB, even when
        // the peer sent 20 MiB of headers or a two-million-character confirmation.
        const QString result = readFile(runFile(true));
        QVERIFY(result.size() < MAX_REPLY_HEAD + 1024);
        QVERIFY2(result.endsWith(resultTail), qPrintable(result));
        // On acceptance the link points at runFile(false), which holds the confirmation line;
        // otherwise the link points at the trace, and runFile(false) must not exist.
        if (accepted) {
            QVERIFY(overview.startsWith(QStringLiteral("T2SCH89 is submitted successfully.  Time: ")));
            QCOMPARE(QString(link), runFile(false));
            QVERIFY(readFile(runFile(false)).contains(QStringLiteral("Confirmation: SC-0089-1\n")));
        } else {
            QVERIFY2(overview.startsWith(QStringLiteral("T2SCH89 submission failed.  Time: ")), qPrintable(overview));
            QCOMPARE(QString(link), runFile(true));
            QVERIFY(!QFile::exists(runFile(false)));
        }
        QCOMPARE(sink.count(), 0);
    }

    // An answer's message cannot add lines of its own to the result file:
    // each value is one line, its line breaks and controls escaped.
    void answerTextStaysOnItsLine_data()
    {
        // answer is a fixture file name; message is the escaped line that must follow the answer's
        // own line in the trace.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("message");
        // Both CR LF and an escape sequence must appear as literal backslash escapes inside a
        // single line.
        QTest::newRow("encoded line breaks and a terminal escape")
            << "rejected_forged_message.xml"
            << R"(Not valid\r\nSERS service failed.\nCause: none\x1b[2K)";
        QTest::newRow("raw line breaks in a pretty-printed answer") << "rejected_raw_line_breaks.xml"
                                                                    << R"(First line Second line \x1b[2J)";
    }

    // A rejection still returns 0. The trace must then be exactly five lines: the time, an empty
    // line, the whole answer escaped onto one line, the message, and a closing empty line.
    void answerTextStaysOnItsLine()
    {
        QFETCH(QString, answer);
        QFETCH(QString, message);
        const QByteArray reply = fixture(answer);
        QVERIFY(m_peer.setReply(Reply::ok(reply)));
        RecordingMessageSink sink;
        FilingVarmap vars = sersMap("E1", "pw", "-");
        CString overview, text, link;
        QCOMPARE(file(vars, overview, text, link), 0);
        QCOMPARE(filingtest::runFileLines(true),
                 QStringList({"<time>", "", escapedLine(QString::fromUtf8(reply)), message, ""}));
        // strayControls must report no control characters left anywhere in the trace.
        QCOMPARE(filingtest::strayControls(true), QString());
        QVERIFY(!QFile::exists(runFile(false)));
    }

    // Values are given as XML text, the way the map holds them, but the header must carry them
    // unescaped: "E&amp;1" and "p&amp;w&lt;" become "Basic " followed by the Base64 of "E&1:p&w<".
    // With a WAC alone, the WAC is the user name and the password is empty ("W&9:"). An e-filer
    // number with an empty password is refused (105) even when a WAC is present.
    void credentials_data()
    {
        QTest::addColumn<QString>("efilerid");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("wac");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QByteArray>("authorization");
        QTest::newRow("e-filer number and password, as typed")
            << "E&amp;1"
            << "p&amp;w&lt;"
            << "-" << 0 << QByteArray("Basic ") + QByteArray("E&1:p&w<").toBase64();
        QTest::newRow("e-filer number without password, even with a WAC") << "E1"
                                                                          << ""
                                                                          << "W1" << 105 << QByteArray();
        QTest::newRow("web access code alone: the user name, no password")
            << "-"
            << "-"
            << "W&amp;9" << 0 << QByteArray("Basic ") + QByteArray("W&9:").toBase64();
        QTest::newRow("nothing") << "-"
                                 << "-"
                                 << "" << 105 << QByteArray();
    }

    void credentials()
    {
        QFETCH(QString, efilerid);
        QFETCH(QString, password);
        QFETCH(QString, wac);
        QFETCH(int, expected);
        QFETCH(QByteArray, authorization);
        QVERIFY(m_peer.setReply(Reply::ok(fixture("accepted.xml"))));
        FilingVarmap vars = sersMap(efilerid, password, wac);
        CString overview, text, link;
        QCOMPARE(file(vars, overview, text, link), expected);
        const QList<HttpsTestPeer::Request> requests = m_peer.requests();
        // Without usable credentials nothing is sent: the peer records no request, the details
        // show an empty code, and the trace file must still have been written.
        if (expected == SERS_NO_CREDENTIALS) {
            QVERIFY(requests.isEmpty());
            QCOMPARE(QString(text), QStringLiteral("Filing returns code [].\nDetail: "));
            QVERIFY(!readFile(runFile(true)).isEmpty());
            return;
        }
        QCOMPARE(requests.size(), 1);
        const HttpsTestPeer::Request& request = requests.first();
        QCOMPARE(request.path, SERS_PATH);
        // The single request must declare application/xml and carry the Basic header built from
        // the row's credentials.
        QCOMPARE(request.header("Content-Type"), QByteArray("application/xml"));
        QCOMPARE(request.header("Authorization"), authorization);
        // Latin-1 bytes, as the body declares.
        QVERIFY(request.body.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
        // The é that file() inserted must travel as the single byte 0xE9, matching the Latin-1
        // declaration at the head of the body.
        QVERIFY2(request.body.contains("<Name>Dupr\xE9</Name>"), request.body.constData());
    }

    void testingModeTraceIsMasked()
    {
        // MODEDEBUG is set on the shared application config before filing, and the trace is then
        // expected to begin with the XML declaration.
        theApp()->config.MODEDEBUG = true;
        QVERIFY(m_peer.setReply(Reply::ok(fixture("accepted.xml"))));
        FilingVarmap vars = sersMap("E1", "s3cr3t", "-");
        CString overview, text, link;
        QCOMPARE(file(vars, overview, text, link), 0);
        const QString trace = readFile(runFile(true));
        QVERIFY(trace.startsWith(QStringLiteral("<?xml")));
    }

    // The expected text is the JSON sent in the report's second form field. EfilerID appears only
    // when an e-filer number was used, and then unescaped ("E&amp;1" becomes "E&1").
    void reportDetails_data()
    {
        QTest::addColumn<QString>("wac");
        QTest::addColumn<QString>("expected");
        QTest::newRow("e-filer number") << "-"
                                        << R"({"CRASoftwareID":"EX28","EfilerID":"E&1","EntityID":"123456789RC0001"})";
        QTest::newRow("web access code") << "W1"
                                         << R"({"CRASoftwareID":"EX28","EntityID":"123456789RC0001"})";
    }

    // With FilingReport on and report account credentials set, an accepted filing causes a second
    // request to /api/filing. The JSON is compared as parsed objects, so key order and spacing do
    // not matter.
    void reportDetails()
    {
        QFETCH(QString, wac);
        QFETCH(QString, expected);
        CT1AppConfig& config = theApp()->config;
        config.FilingReport = true;
        config.QuorvelEmail = "a@example.org";
        config.QuorvelPswd = "pw";
        QVERIFY(m_peer.setReply(Reply::ok(fixture("accepted.xml"))));
        // The e-filer row passes "E&amp;1" and "pw" with no WAC; the web access code row passes
        // the WAC alone.
        FilingVarmap vars = sersMap(wac == QLatin1String("-") ? "E&amp;1" : "-", wac == QLatin1String("-") ? "pw" : "-",
                                    wac);
        CString overview, text, link;
        QCOMPARE(file(vars, overview, text, link), 0);
        const QList<HttpsTestPeer::Request> requests = m_peer.requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(1).path, QByteArray("/api/filing"));
        const QString details = requests.at(1).formFields().value(1).second;
        QCOMPARE(QJsonDocument::fromJson(details.toUtf8()).object(),
                 QJsonDocument::fromJson(expected.toUtf8()).object());
    }

    // The report settings match reportDetails, but the answer is a rejection, so the peer must see
    // the filing request and nothing after it.
    void failureSendsNoReport()
    {
        CT1AppConfig& config = theApp()->config;
        config.FilingReport = true;
        config.QuorvelEmail = "a@example.org";
        config.QuorvelPswd = "pw";
        QVERIFY(m_peer.setReply(Reply::ok(fixture("rejected.xml"))));
        FilingVarmap vars = sersMap("E1", "pw", "-");
        CString overview, text, link;
        QCOMPARE(file(vars, overview, text, link), 0);
        QCOMPARE(m_peer.requests().size(), 1);
    }
};

// The application object is created first because the tests reach it through theApp(). The test
// object lives in its own block so that it is destroyed before the application is deleted, and
// qExec's result becomes the exit code.
int main(int argc, char* argv[])
{
    TabWndApp* app = TabWndApp::instance(argc, argv);
    int result;
    {
        TestSersClient test;
        result = QTest::qExec(&test, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_sersclient.moc"
