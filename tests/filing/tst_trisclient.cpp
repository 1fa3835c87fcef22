/*
 * Tests the T1013 filing path that Form_Return::fileT1013 takes, run against a local HTTPS peer.
 * T1013Filing builds a person's T1013 return with e-filer credentials and files it. init resets
 * the peer before every test and sets the config entries that filing reports and the help link
 * depend on, so a response from the service is followed by a report request. The tests check the
 * returned code, the overview and details texts, the filing status kept on the T1013 form data,
 * the escaped one-line-per-value trace and record files, how the fault text is decoded from
 * different declared encodings, and the fields of the report request.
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
#include "RecordingMessageSink.h"
#include "TabWndApp.h"
#include "TemplatePartStore.h"
#include "TestSupport.h"
#include "TrisClient.h"

#include "TaxData_T1013New.h"

#include <QFile>
#include <QtTest>

#include <climits>
#include <memory>

using namespace returntest;
using Reply = HttpsTestPeer::Reply;
// Registers Reply with the meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(Reply)

namespace {

using filingtest::readFile;
using filingtest::runFile;

// Reads the named answer from the "tris" fixture set.
QByteArray fixture(const QString& name)
{
    return filingtest::fixture(QStringLiteral("tris"), name);
}

// An answer's line in the trace when it is not UTF-8: each byte past ASCII
// as \xNN.
QString bytesLine(const QByteArray& answer)
{
    // Latin-1 turns each byte into one character, so every byte from 0xa0 to 0xff can then be
    // rewritten as \x and two lowercase hex digits; for example, 0xE9 becomes "\xe9".
    QString line = escapedLine(QString::fromLatin1(answer));
    for (int byte = 0xa0; byte <= 0xff; ++byte)
        line.replace(QChar(byte), QStringLiteral("\\x%1").arg(byte, 2, 16));
    return line;
}

} // namespace

class TestTrisClient : public QObject
{
    Q_OBJECT

private:
    filingtest::AgencyPeer m_agency;
    // Bound to the peer inside m_agency, which must therefore stay declared first.
    HttpsTestPeer& m_peer = m_agency.peer();

    // A person's T1013 filed to the peer as the user does, signed in with
    // the password given; the texts the result box shows are kept.
    struct T1013Filing
    {
        // who is declared before doc so that it exists when doc is constructed, and view is
        // declared after both, so the view is destroyed before the entity entry.
        std::unique_ptr<EntityEntry> who = taxpayer(EntityEntry::ENTITY_PERSON);
        IndividualTaxData* doc = new IndividualTaxData(who.get(), 0);
        std::unique_ptr<Form_Return> view;
        FilingVarmap vars;
        CString body, overview, details, bottom, link;

        // The T1013 is started and filled before the view is created on doc. The template parts
        // are loaded before the e-filer number and the password, which is given as XML text.
        explicit T1013Filing(const char* password)
        {
            doc->startNewT1013();
            doc->fillEntityIntoMainForm(true);
            view = std::make_unique<Form_Return>(nullptr, doc, nullptr, nullptr, 1);
            loadTemplateParts(vars);
            vars["efilerid"] = "E5678";
            vars["password"] = password;
        }
        // Builds the request body into body from vars; 0 means success.
        bool built() { return doc->buildFilingRequest(body, vars) == 0; }
        // Files the built body, with the returned texts landing in overview, details, bottom and
        // link.
        int file() { return view->fileT1013(vars, body, overview, details, bottom, link); }
    };

    // Files a T1013 signed in with "pw"; the details the result box shows go
    // into details. No message box comes up.
    int fileAT1013(CString& details)
    {
        RecordingMessageSink sink;
        T1013Filing filing("pw");
        // INT_MIN means either the build failed or a message box came up, a value no caller
        // expects, so both cases show as a mismatch.
        if (!filing.built())
            return INT_MIN;
        const int rc = filing.file();
        details = filing.details;
        return sink.count() == 0 ? rc : INT_MIN;
    }

private slots:
    void initTestCase() { QVERIFY2(m_agency.setUp(), qPrintable(m_agency.errorString())); }

    // The web server host set in config is what the error-code help link is built on, and the
    // report account settings enable the report request that follows a response.
    void init()
    {
        QVERIFY(m_agency.reset(true));
        CT1AppConfig& config = theApp()->config;
        config.TalveroWebServer = "maker.example.org";
        config.QuorvelEmail = "a@example.org";
        config.QuorvelPswd = "pw";
    }

    // reports is the number of report requests expected after the filing request. Accepted answers
    // return 0, answers the service refuses return 190, transport failures return -10, and
    // unparsable answers return -100. A report is sent only when an answer was parsed.
    void filing_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("overview");
        QTest::addColumn<QString>("details");
        QTest::addColumn<QString>("resultTail");
        QTest::addColumn<int>("reports");
        const QString failed = QStringLiteral("Filing Error Occured");
        QTest::newRow("confirmed") << Reply::ok(fixture("confirmed.xml")) << 0
                                   << "T1013E is submitted successfully. The confirmation code is TR-1013."
                                   << "Filing services return these codes: 100"
                                   << "response codes: 100 \n\n"
                                   << 1;
        QTest::newRow("confirmed without codes") << Reply::ok(fixture("confirmed_no_codes.xml")) << 0
                                                 << "T1013E is submitted successfully. The confirmation code is TR-0."
                                                 << "response codes: "
                                                 << "response codes: \n\n"
                                                 << 1;
        // An answer with two received forms is treated as a failure (190), with no codes listed.
        QTest::newRow("two received forms") << Reply::ok(fixture("two_forms.xml")) << 190 << failed
                                            << "T1013E submission failed. The error message is:\nresponse codes: \n"
                                               "The error codes are []."
                                            << "response codes: \n\n"
                                            << 1;
        QTest::newRow("several codes") << Reply::ok(fixture("several_codes.xml")) << 0
                                       << "T1013E is submitted successfully. The confirmation code is TR-3."
                                       << "Filing services return these codes: 100,101,200,201"
                                       << "response codes: 100 101 200 201 \n\n"
                                       << 1;
        QTest::newRow("rejected") << Reply::ok(fixture("rejected.xml")) << 190 << failed
                                  << "T1013E submission failed. The error message is:\nresponse codes: E1 E2 \n"
                                     "The error codes are [E1,E2]."
                                  << "response codes: E1 E2 \n\n"
                                  << 1;
        // A SOAP fault in an HTTP 500 becomes a failure whose message lists the fault code,
        // details and description, followed by a Cause line.
        QTest::newRow("SOAP fault in an HTTP 500")
            << Reply::withStatus(500, fixture("fault.xml")) << 190 << failed
            << "T1013E submission failed. The error message is:\nresponse codes:  Fault code: soapenv:Server "
               "details:Bad batch description:System down\nThe error codes are [].\nCause: HTTP status 500"
            << "description:System down\n\nCause: HTTP status 500\n"
            << 1;
        // Text around the SOAP envelope must not stop it from being found and parsed.
        QTest::newRow("text around the envelope")
            << Reply::ok(fixture("text_around.xml")) << 0
            << "T1013E is submitted successfully. The confirmation code is TR-1013."
            << "Filing services return these codes: 100"
            << "response codes: 100 \n\n"
            << 1;
        QTest::newRow("garbage") << Reply::garbage() << -10 << ""
                                 << "T1013E form submission failed. The error code is -10.\nCause: connection closed "
                                    "without an answer"
                                 << "\n\nweb service failed.\n\nCause: connection closed without an answer\n"
                                 << 0;
        QTest::newRow("not XML") << Reply::ok("no xml here") << -100 << ""
                                 << "T1013E form submission failed. The error code is -100."
                                 << "cannot parse returned response.\n"
                                 << 0;
        // Bytes that are not UTF-8 in an answer that declares UTF-8, or no
        // encoding, are refused rather than guessed at.
        const QByteArray latin1 = fixture("fault_latin1.xml");
        QTest::newRow("declared UTF-8, Latin-1 letters")
            << Reply::withStatus(500, QByteArray(latin1).replace("ISO-8859-1", "UTF-8")) << -100 << ""
            << "T1013E form submission failed. The error code is -100.\nCause: HTTP status 500"
            << "cannot parse returned response.\nCause: HTTP status 500\n"
            << 0;
        QTest::newRow("no encoding declared, Latin-1 letters")
            << Reply::withStatus(500, QByteArray(latin1).replace(" encoding=\"ISO-8859-1\"", "")) << -100 << ""
            << "T1013E form submission failed. The error code is -100.\nCause: HTTP status 500"
            << "cannot parse returned response.\nCause: HTTP status 500\n"
            << 0;
        QTest::newRow("stall past the time-out") << Reply::stall() << -10 << ""
                                                 << "T1013E form submission failed. The error code is -10.\nCause: "
                                                    "no answer within 2 s"
                                                 << "web service failed.\n\nCause: no answer within 2 s\n"
                                                 << 0;
        QTest::newRow("20 MiB of header lines")
            << Reply::headerFlood(20 * 1024 * 1024) << -10 << ""
            << "T1013E form submission failed. The error code is -10.\nCause: answer headers too large (over 64 KiB)"
            << "web service failed.\n\nCause: answer headers too large (over 64 KiB)\n"
            << 0;
        QTest::newRow("one header line of 100 MiB")
            << Reply::longHeader(100 * 1024 * 1024) << -10 << ""
            << "T1013E form submission failed. The error code is -10.\nCause: answer headers too large (over 64 KiB)"
            << "web service failed.\n\nCause: answer headers too large (over 64 KiB)\n"
            << 0;
    }

    void filing()
    {
        QFETCH(Reply, reply);
        QFETCH(int, expected);
        QFETCH(QString, overview);
        QFETCH(QString, details);
        QFETCH(QString, resultTail);
        QFETCH(int, reports);
        QVERIFY(m_peer.setReply(reply));
        RecordingMessageSink sink;
        // The password is given as XML text and must appear unchanged in the request body.
        T1013Filing filing("p&amp;w&lt;");
        QVERIFY(filing.built());
        ExchangeWatch watch;
        // The watch spans the filing call; it is only consulted for replies that flood their
        // header.
        QCOMPARE(filing.file(), expected);
        if (reply.floodsItsHead())
            QVERIFY2(watch.stayedResponsive(), qPrintable(watch.summary()));
        QCOMPARE(QString(filing.details), details);
        QCOMPARE(QString(filing.overview), overview);
        const QString result = readFile(runFile(true));
        // Every trace must begin with two empty lines and end with the row's tail.
        QVERIFY2(result.startsWith(QStringLiteral("\n\n")) && result.endsWith(resultTail), qPrintable(result));
        // The filing outcome is also stored on the main form data: on success the status is 1,
        // with a confirmation and a time and no message, and on failure the status is 0.
        auto* t1013 = dynamic_cast<TaxData_T1013New*>(filing.doc->mainFormData());
        if (expected == 0) {
            QCOMPARE(QString(filing.link), runFile(false));
            QCOMPARE(t1013->getFilingStatus(), 1);
            QVERIFY(!t1013->getConfirmation().isEmpty());
            QVERIFY(t1013->getMessage().isEmpty());
            QVERIFY(!t1013->getFilingTime().isEmpty());
            QVERIFY(readFile(runFile(false)).contains(QStringLiteral("Result: ") + details + "\n"));
        } else {
            QVERIFY(!QFile::exists(runFile(false)));
            QCOMPARE(t1013->getFilingStatus(), 0);
            // Only code 190 sets the help link and the bottom text pointing to it.
            if (expected == 190) {
                QCOMPARE(QString(filing.link), QStringLiteral("https://maker.example.org/help/t1013errorcodes.html"));
                QCOMPARE(QString(filing.bottom),
                         QStringLiteral("To find out what the error code means, follow the link below"));
            }
        }
        // Request contents are checked only for Normal replies. Credentials travel in the body
        // rather than in an Authorization header, and the built body must sit inside tris:Forms.
        if (reply.kind == Reply::Normal) {
            const QList<HttpsTestPeer::Request> requests = m_peer.requests();
            QCOMPARE(requests.size(), 1 + reports);
            const HttpsTestPeer::Request& request = requests.first();
            QCOMPARE(request.path, QByteArray("/ebci/tdws/esub/services/TRISWebService"));
            QCOMPARE(request.header("Content-Type"), QByteArray("text/xml; charset=UTF-8"));
            QVERIFY(request.header("Authorization").isEmpty());
            QVERIFY(request.body.contains("<tris:Forms>" + filing.body.toUtf8() + "</tris:Forms>"));
            QVERIFY(request.body.contains("<tris:Password>p&amp;w&lt;</tris:Password>"));
            // Report field 11 must differ between an accepted filing and a failed one.
            if (reports)
                QCOMPARE(requests.at(1).formFields().value(11).second,
                         QString::fromLatin1(expected == 0 ? "30100" : "30110"));
        }
        QCOMPARE(sink.count(), 0);
    }

    // A response code cannot add lines of its own to the filing log or the
    // result file: each value is one line, its line breaks and controls escaped.
    void responseCodeStaysOnItsLine()
    {
        const QByteArray reply = fixture("confirmed_forged_code.xml");
        QVERIFY(m_peer.setReply(Reply::ok(reply)));
        RecordingMessageSink sink;
        T1013Filing filing("pw");
        QVERIFY(filing.built());
        QCOMPARE(filing.file(), 0);
        // This is the forged response code exactly as it must appear after escaping: all on one
        // line, with its CR, LF and escape written as backslash sequences.
        const QString code = QStringLiteral(
            R"(100\n\n\nTime: 2025-03-27 09:15:02 \nName: T1013\r\nConfirmation: FORGED-TN-99\nMsg: \x1b[31m)");
        const QString codes = QStringLiteral("response codes: ") + code + QLatin1Char(' ');
        // In the record file, the forged Time, Name and Confirmation text stays inside the Result
        // and Msg lines, and the only Confirmation line carries the real TR-1013.
        QCOMPARE(filingtest::runFileLines(false),
                 QStringList({"Time: <time> ", "Name: T1013E", "Result: Filing services return these codes: " + code,
                              "Confirmation: TR-1013", "Msg: " + codes, "", "", ""}));
        const QString answer = escapedLine(QString::fromUtf8(reply));
        QCOMPARE(filingtest::runFileLines(true),
                 QStringList({"", "", "<time>", answer, "", "xml=>", answer + codes, "", ""}));
        // Neither file may contain a raw control character.
        QCOMPARE(filingtest::strayControls(false), QString());
        QCOMPARE(filingtest::strayControls(true), QString());
    }

    // The fault text keeps its letters in whatever encoding the answer
    // declares: the XML is read by its own declaration, an encoding no codec
    // knows byte for byte as Latin-1, in the texts the user sees, in the
    // filing report and in the trace. The trace's answer line keeps every
    // byte as it came.
    void faultKeepsItsLetters_data()
    {
        // answerLine is how the whole answer appears in the trace, cutLine is how the envelope cut
        // out of it appears before the response text, and fault is the decoded fault text.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("answerLine");
        QTest::addColumn<QString>("cutLine");
        QTest::addColumn<QString>("fault");
        const QString french = QStringLiteral("Num\u00e9ro d'entreprise invalide \u00e0 la ligne 3");
        const QByteArray latin1 = fixture("fault_latin1.xml");
        const QByteArray utf8 = fixture("fault_accented.xml");
        const QString latin1Line = escapedLine(QString::fromLatin1(latin1));
        QTest::newRow("ISO-8859-1") << latin1 << latin1Line << latin1Line << french;
        QTest::newRow("UTF-8") << utf8 << escapedLine(QString::fromUtf8(utf8)) << escapedLine(QString::fromUtf8(utf8))
                               << french;
        // With text around the envelope the answer as a whole declares no
        // encoding: its line shows each byte that is not UTF-8 as \xNN.
        const QByteArray around = "--boundary\r\nContent-Type: text/xml\r\n\r\n" + latin1 + "\r\n--boundary--\r\n";
        // The envelope inside is still read by its own Latin-1 declaration, so cutLine is the
        // Latin-1 line, while answerLine escapes the bytes.
        QTest::newRow("ISO-8859-1 with text around the envelope")
            << around << bytesLine(around) << latin1Line << french;
        // Answers in other encodings than Latin-1 show each byte past ASCII
        // as \xNN in their lines.
        const struct
        {
            const char* name;
            const char* file;
            QString fault;
        } kEncodings[] = {
            {"windows-1252: curly quotes and the euro sign", "fault_windows1252.xml",
             QStringLiteral("Num\u00e9ro \u201cinvalide\u201d \u00e0 la ligne 3 : amende de 5\u20ac")},
            {"ISO-8859-15: the euro sign where Latin-1 has another", "fault_iso885915.xml",
             QStringLiteral("Num\u00e9ro invalide \u00e0 la ligne 3 : amende de 5\u20ac")},
            {"KOI8-R", "fault_koi8r.xml",
             QStringLiteral("\u041d\u0435\u0432\u0435\u0440\u043d\u044b\u0439 \u043d\u043e\u043c\u0435\u0440 "
                            "\u0432 \u0441\u0442\u0440\u043e\u043a\u0435 3")},
            {"a name no codec knows: read as Latin-1", "fault_unknown_encoding.xml", french},
        };
        // For these encodings, both trace lines show the raw bytes escaped, while the fault text
        // must still be decoded by the declared codec.
        for (const auto& encoding : kEncodings) {
            const QByteArray answer = fixture(QLatin1String(encoding.file));
            QTest::newRow(encoding.name) << answer << bytesLine(answer) << bytesLine(answer) << encoding.fault;
        }
    }

    void faultKeepsItsLetters()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, answerLine);
        QFETCH(QString, cutLine);
        QFETCH(QString, fault);
        // The peer returns the answer as text/xml with HTTP status 500.
        QVERIFY(m_peer.setReply(Reply::withStatus(500, answer, "text/xml")));
        CString details;
        // The fault is a failure (190) that still sends a report. Report field 13, filing_message,
        // must carry the same decoded response text that the details show.
        QCOMPARE(fileAT1013(details), 190);
        const QString responseText = QStringLiteral("response codes:  Fault code: soapenv:Client details:") + fault;
        QCOMPARE(QString(details), "T1013E submission failed. The error message is:\n" + responseText +
                                       "\nThe error codes are [].\nCause: HTTP status 500");
        const QList<HttpsTestPeer::Request> requests = m_peer.requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(1).formFields().value(13), qMakePair(QStringLiteral("filing_message"), responseText));
        QCOMPARE(filingtest::runFileLines(true),
                 QStringList({"", "", "<time>", answerLine, "", "xml=>", cutLine + responseText, "",
                              "Cause: HTTP status 500", ""}));
    }

    // Bytes after the answer's compressed stream are dropped, and the trace
    // says so after the answer.
    void droppedBytesAreNotedInTheTrace()
    {
        const QByteArray answer = fixture("confirmed.xml");
        // The peer's answer is compressed, with one extra byte after the compressed stream.
        QVERIFY(m_peer.setReply(filingtest::deflatedWithAByteAfter(answer)));
        CString details;
        // The extra byte must not stop parsing: the filing succeeds, and the trace adds a note
        // line right after the answer.
        QCOMPARE(fileAT1013(details), 0);
        const QString line = escapedLine(QString::fromUtf8(answer));
        QCOMPARE(filingtest::runFileLines(true),
                 QStringList({"", "", "<time>", line, "Note: 1 byte after the compressed body dropped", "", "xml=>",
                              line + "response codes: 100 ", "", ""}));
    }

    void testingModeKeepsTimeAndMaskedRequest()
    {
        // With MODEDEBUG set, the trace must end with the returned envelope, contain no password,
        // and have no response codes line.
        theApp()->config.MODEDEBUG = true;
        QVERIFY(m_peer.setReply(Reply::ok(fixture("confirmed.xml"))));
        T1013Filing filing("s3cr3t");
        QVERIFY(filing.built());
        QCOMPARE(filing.file(), 0);
        const QString trace = readFile(runFile(true));
        QVERIFY(trace.endsWith(QStringLiteral("</soapenv:Envelope>")));
        QVERIFY(!trace.contains(QStringLiteral("s3cr3t")));
        QVERIFY(!trace.contains(QStringLiteral("response codes")));
    }
};

// The application object is created first because the tests reach it through theApp(). The test
// object is destroyed at the end of its block, before the application is deleted.
int main(int argc, char* argv[])
{
    TabWndApp* app = TabWndApp::instance(argc, argv);
    int result;
    {
        TestTrisClient test;
        result = QTest::qExec(&test, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_trisclient.moc"
