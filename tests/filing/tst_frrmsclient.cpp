/*
 * Tests the filing client end to end against a local HTTPS peer that replays a canned Reply. Each
 * filing test builds an IndividualTaxData return (a T1135, or a corporation's T1134) and wraps it
 * in a Form_Return. It loads the template parts into a FilingVarmap, builds the request, then
 * calls fileFrrms and checks the return code, the texts and link it fills, the result file
 * (runFile(true)), the log file (runFile(false)), the form's filing state and the requests the
 * peer recorded. Other tests cover the result-code classes, the filing report post and
 * CJsonObject. The shared AgencyPeer is set up once, and init resets it and the credentials before
 * every test.
 */
#include "AgencyPeer.h"
#include "ExchangeWatch.h"
#include "FilingTestFiles.h"
#include "../returndoc/ReturnTestData.h"
#include "CJsonObject.h"
#include "EscapedLine.h"
#include "FilingResultFile.h"
#include "Form_Return.h"
#include "FormFieldCheck.h"
#include "FrrmsClient.h"
#include "Hashing.h"
#include "HttpsTestFixture.h"
#include "IndividualTaxData.h"
#include "QWebClient.h"
#include "RecordingMessageSink.h"
#include "SignatureInput.h"
#include "TabWndApp.h"
#include "TemplatePartStore.h"
#include "TestSupport.h"

#include "TaxData_T1135New.h"
#include "t1134/TaxData_T1134.h"
#include "t1134/TaxData_T1134Supplement.h"

#include "../forms/t1134/T1134TestReturns.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <memory>

using namespace returntest;
using Reply = HttpsTestPeer::Reply;
// Registering Reply as a metatype lets it be a QTest data column and be read back with QFETCH in
// the filing tests.
Q_DECLARE_METATYPE(Reply)

namespace {

using filingtest::readFile;
using filingtest::runFile;

// Every canned answer below comes from the "frrms" fixture folder, so a row names only the file.
QByteArray fixture(const QString& name)
{
    return filingtest::fixture(QStringLiteral("frrms"), name);
}

// Both the T1135 and the T1134 filings must post to this one path; requestAtThePeer and
// t1134Filing compare request.path with it.
const QByteArray FRRMS_PATH = "/ebci/efes/frrms/ws/services/FileFormService";

// A T1135 return of the entity type whose names hold an accented letter.
IndividualTaxData* t1135Return(int entityType)
{
    const std::unique_ptr<EntityEntry> who = taxpayer(entityType);
    auto* doc = new IndividualTaxData(who.get(), 0);
    // The T1135 is started before fillEntityIntoMainForm, so the taxpayer is filled into the
    // T1135's main form.
    doc->startNewT1135();
    doc->fillEntityIntoMainForm(true);
    // Both the corporation and the trust name field get the same text, so whichever one an entity
    // type files carries an ampersand and an accented letter. requestAtThePeer then expects
    // "Caf\xC3\xA9 &amp; Fils" in the body: UTF-8 bytes and an escaped ampersand.
    testsupport::setFieldValues(*doc->mainFormData(),
                                "fld_CorpName=Café & Fils;fld_TrustName=Café & Fils;fld_FirstName=Zoé;"
                                "fld_ToDate=2024-12-31");
    // The document is returned as a raw pointer, and each caller passes it straight into a
    // Form_Return.
    return doc;
}

// A corporation's T1134 with three supplements: a controlled affiliate with
// every table filled, one not controlled, one without rows.
IndividualTaxData* t1134Return()
{
    const std::unique_ptr<EntityEntry> who = taxpayer(EntityEntry::ENTITY_CORP);
    auto* doc = new IndividualTaxData(who.get(), 0);
    doc->startNewT1134();
    doc->fillEntityIntoMainForm(true);
    // Two supplements are added here, and formAt below uses indexes 0 to 3: the summary at 0 and
    // three supplements at 1 to 3. t1134Filing counts three supplement elements in the body.
    doc->addForm(FORM_T1134_SUPP, 0, true, 0);
    doc->addForm(FORM_T1134_SUPP, 0, true, 0);
    testsupport::setFieldValues(*formAt<TaxData_T1134>(*doc, 0), t1134test::summaryForm());
    testsupport::setFieldValues(*formAt<TaxData_T1134Supplement>(*doc, 1), t1134test::controlledAffiliate());
    testsupport::setFieldValues(*formAt<TaxData_T1134Supplement>(*doc, 2), t1134test::kNotControlledAffiliate);
    testsupport::setFieldValues(*formAt<TaxData_T1134Supplement>(*doc, 3), t1134test::kAffiliateWithoutRows);
    // Calculation runs after every value is set, so any derived field reflects the data before the
    // request is built.
    doc->calculateAll(nullptr);
    return doc;
}

// A person's answer in that encoding, accepted (TN-5812) or rejected, with
// one message.
QString personAnswer(const char* encoding, bool accepted, const QString& message)
{
    // The kind names the element inside FileReturnResponse, and it is written as both its opening
    // and closing tag.
    const QString kind = QLatin1String(accepted ? "Confirmation" : "Rejection");
    // The arguments fill %1 to %5: the declared encoding, the result code, the transmission number
    // element (only when accepted), the kind (both places %4 appears) and the message. For
    // example, personAnswer("UTF-8", true, "Hi") gives ResultCode 5812, a TransmissionNumber of
    // TN-5812 and <t1rsp:Confirmation>…Hi…</t1rsp:Confirmation>.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?><soapenv:Envelope "
                          "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:t1rsp=\"urn:t1rsp\">"
                          "<soapenv:Body><FrrmsEfileReturnResponse><ResultCode>%2</ResultCode>%3"
                          "<t1rsp:FileReturnResponse><t1rsp:%4><t1rsp:EnglishMessage><t1rsp:MessageText>%5"
                          "</t1rsp:MessageText></t1rsp:EnglishMessage></t1rsp:%4></t1rsp:FileReturnResponse>"
                          "</FrrmsEfileReturnResponse></soapenv:Body></soapenv:Envelope>")
        .arg(QLatin1String(encoding), QLatin1String(accepted ? "5812" : "2001"),
             QLatin1String(accepted ? "<TransmissionNumber>TN-5812</TransmissionNumber>" : ""), kind, message);
}

} // namespace

// Test slots run in declaration order, with init before each one. All of them share the agency
// peer, whose recorded requests and reply are reset every time.
class TestFrrmsClient : public QObject
{
    Q_OBJECT

private:
    // m_agency must stay declared before m_peer: members are initialized in declaration order, and
    // m_peer binds to the peer that m_agency owns.
    filingtest::AgencyPeer m_agency;
    HttpsTestPeer& m_peer = m_agency.peer();

    // What filing a person's T1135 returns; -1000 when no request was built.
    int filePersonT1135()
    {
        RecordingMessageSink sink;
        // The last constructor argument is the return number shown in a failure overview; filing
        // passes 3 and expects "Return 3 submission failed".
        Form_Return view(nullptr, t1135Return(EntityEntry::ENTITY_PERSON), nullptr, nullptr, 1);
        FilingVarmap vars;
        loadTemplateParts(vars);
        CString xml;
        // The sentinel -1000 stays apart from every code fileFrrms returns in these tests: 0, 1,
        // 113, 190, -1 and -10.
        if (view.getReturn()->buildFilingRequest(xml, vars) != 0)
            return -1000;
        CString overview, text, bottom, link;
        return view.fileFrrms(vars, xml, overview, text, bottom, link);
    }

private slots:
    // The peer is set up once for the whole run, and its error string is shown if that fails.
    void initTestCase() { QVERIFY2(m_agency.setUp(), qPrintable(m_agency.errorString())); }

    void init()
    {
        // The credentials are set again before each test. The ampersand in the password lets
        // requestAtThePeer check XML escaping (pa&amp;ss), and the testing-mode tests check that
        // the trace masks it.
        QVERIFY(m_agency.reset(false));
        CT1AppConfig& config = theApp()->config;
        config.BusinessEFileNum = "E1234";
        config.BusinessEFilePassword = "pa&ss";
    }

    // These rows fix which result codes count as a success for each entity type: 1 for a person, 2
    // for a corporation and 8 for a trust, as in the filing rows. For example, 1800 is not in a
    // corporation's class, which is why the filing row "corporation with a person's class code"
    // ends in 190. Codes that are too short, and empty codes, never match.
    void successClass_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("entityType");
        QTest::addColumn<bool>("expected");
        QTest::newRow("person 5812") << "5812" << 1 << true;
        QTest::newRow("person 183") << "183" << 1 << true;
        QTest::newRow("person 480") << "4800" << 1 << false;
        QTest::newRow("corporation 180") << "1800" << 2 << false;
        QTest::newRow("corporation 481") << "4811" << 2 << true;
        QTest::newRow("trust 480") << "480" << 8 << true;
        QTest::newRow("too short") << "48" << 2 << false;
        QTest::newRow("empty") << "" << 1 << false;
    }

    void successClass()
    {
        QFETCH(QString, code);
        QFETCH(int, entityType);
        QFETCH(bool, expected);
        QCOMPARE(isResultCodeInClass(code, entityType), expected);
    }

    // One filing against the peer: result, texts and both files.
    void filing_data()
    {
        QTest::addColumn<int>("entityType");
        QTest::addColumn<bool>("wac");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("details");
        QTest::addColumn<QString>("resultTail");
        QTest::addColumn<QString>("confirmation");
        // The SOAP fault arrives with HTTP status 500, so the client must read a body from an
        // error status.
        const Reply xml500 = Reply::withStatus(500, fixture("fault.xml"), "text/xml");
        // Each row gives the entity type, whether WAC is set, the peer's reply, the expected code,
        // the text fileFrrms returns, the tail of the result file and the confirmation stored on
        // success. Across the rows the code is 0 when accepted and 190 when answered but refused.
        // It is 113 with no response element, 1 when the body is not XML, -10 when the transport
        // fails and -1 when no envelope can be made.
        QTest::newRow("person accepted")
            << 1 << false << Reply::ok(fixture("person_accepted.xml"), "text/xml") << 0
            << "Filing returns code [5812].\nDetail: Your return’s accepted\nKeep this number"
            << "Your return’s accepted\\nKeep this number\n"
            << "TN-5812";
        QTest::newRow("person, success class without a transmission number")
            << 1 << false << Reply::ok(fixture("person_no_transmission.xml")) << 190
            << "Filing returns code [5812].\nDetail: "
            << "\n"
            << "";
        // The details keep the answer's raw CRLF, while the result file's line writes them as the
        // four characters \r\n, so the message stays on one line.
        QTest::newRow("person rejected")
            << 1 << false << Reply::ok(fixture("person_rejected.xml")) << 190
            << "Filing returns code [2001].\nDetail: The filer's SIN is wrong\r\nCheck it\r\n"
            << "The filer's SIN is wrong\\r\\nCheck it\\r\\n\n"
            << "";
        // With an access code, a processing error lists the error code and every detail in the
        // text. The result file's tail keeps only the last detail.
        QTest::newRow("person processing error")
            << 1 << true << Reply::ok(fixture("person_processing_error.xml")) << 190
            << "Filing returns code [1845].\nDetail: Processing stopped\r\n"
               "Error code: (E77)\r\nError Message:\r\nFirst's detail\r\nSecond detail"
            << "Second detail\n"
            << "";
        QTest::newRow("person system error") << 1 << false << Reply::ok(fixture("person_system_error.xml")) << 190
                                             << "Filing returns code [9001].\nDetail: System unavailable\r\n"
                                             << "System unavailable\\r\\n\n"
                                             << "";
        QTest::newRow("corporation accepted") << 2 << false << Reply::ok(fixture("corporation_accepted.xml")) << 0
                                              << "Filing returns code [4810].\nDetail: "
                                              << "\n"
                                              << "TN-C1";
        // The code 1800 is outside a corporation's success class, so the filing fails with 190
        // even though the answer is otherwise well formed.
        QTest::newRow("corporation with a person's class code")
            << 2 << false << Reply::ok(fixture("corporation_person_class.xml")) << 190
            << "Filing returns code [1800].\nDetail: "
            << "\n"
            << "";
        QTest::newRow("corporation access code accepted")
            << 2 << true << Reply::ok(fixture("corporation_wac_accepted.xml")) << 0
            << "Filing returns code [4800].\nDetail: "
            << "\n"
            << "TN-W1";
        // The code 4810 lies in a corporation's class, yet an answer in a person's format is still
        // refused with 190.
        QTest::newRow("corporation answered with a person's reply")
            << 2 << false << Reply::ok(fixture("corporation_person_reply.xml")) << 190
            << "Filing returns code [4810].\nDetail: Wrong service"
            << "Wrong service\n"
            << "";
        QTest::newRow("trust accepted") << 8 << false << Reply::ok(fixture("trust_accepted.xml")) << 0
                                        << "Filing returns code [4811].\nDetail: "
                                        << "\n"
                                        << "TN-T1";
        // A fault's code shows as -100 in the text, but the method returns 190, and the Cause line
        // reports the HTTP status.
        QTest::newRow("SOAP fault in an HTTP 500")
            << 2 << false << xml500 << 190
            << "Filing returns code [-100].\nDetail: Invalid data\nCause: HTTP status 500"
            << "Invalid data\n"
            << "";
        QTest::newRow("SOAP fault without faultstring")
            << 2 << false << Reply::withStatus(500, fixture("fault_without_string.xml")) << 190
            << "Filing returns code [-100].\nDetail: XML fault error\nCause: HTTP status 500"
            << "XML fault error\n"
            << "";
        // An answer with code 132 is a refusal (190), and its message is explained in the text.
        QTest::newRow("service not operational") << 1 << false << Reply::ok(fixture("eol.xml")) << 190
                                                 << "Filing returns code [132].\nDetail: 132 means EFile system is "
                                                    "not operational at this time."
                                                 << "not operational at this time.\n"
                                                 << "";
        // From this row on, the text is "Error filing T1135, return code = N.", and filing checks
        // that the overview and link stay empty.
        QTest::newRow("no response element")
            << 1 << false << Reply::ok(fixture("no_response.xml")) << 113 << "Error filing T1135, return code = 113."
            << "Efile error, no response, nor fault error\n"
            << "";
        // A body that is not XML is copied into the result file after an empty line, so an empty
        // body leaves two empty lines.
        QTest::newRow("not XML") << 1 << false << Reply::ok("hello") << 1 << "Error filing T1135, return code = 1."
                                 << "\nhello\n"
                                 << "";
        QTest::newRow("empty body") << 1 << false << Reply::ok("") << 1 << "Error filing T1135, return code = 1."
                                    << "\n\n"
                                    << "";
        // Transport failures all return -10, with a Cause line naming what went wrong. Neither the
        // log nor the overview is written.
        QTest::newRow("garbage") << 1 << false << Reply::garbage() << -10
                                 << "Error filing T1135, return code = -10.\nCause: connection closed without an answer"
                                 << "tax form web service failed.\nCause: connection closed without an answer\n"
                                 << "";
        QTest::newRow("stall past the time-out")
            << 1 << false << Reply::stall() << -10
            << "Error filing T1135, return code = -10.\nCause: no answer within 2 s"
            << "tax form web service failed.\nCause: no answer within 2 s\n"
            << "";
        // These two flooding replies also make filing check through ExchangeWatch that the
        // exchange stayed responsive. The expected cause shows that headers are capped at 64 KiB.
        QTest::newRow("20 MiB of header lines")
            << 1 << false << Reply::headerFlood(20 * 1024 * 1024) << -10
            << "Error filing T1135, return code = -10.\nCause: answer headers too large (over 64 KiB)"
            << "tax form web service failed.\nCause: answer headers too large (over 64 KiB)\n"
            << "";
        QTest::newRow("one header line of 100 MiB")
            << 2 << false << Reply::longHeader(100 * 1024 * 1024) << -10
            << "Error filing T1135, return code = -10.\nCause: answer headers too large (over 64 KiB)"
            << "tax form web service failed.\nCause: answer headers too large (over 64 KiB)\n"
            << "";
        // For a partnership, buildFilingRequest still returns 0, but fileFrrms fails with -1
        // before sending. Filing checks that the peer recorded no request and the result file
        // holds just "Request creation failed."
        QTest::newRow("partnership: no envelope")
            << 4 << false << Reply::ok("") << -1 << "Error filing T1135, return code = -1."
            << "Request creation failed.\n"
            << "";
    }

    void filing()
    {
        QFETCH(int, entityType);
        QFETCH(bool, wac);
        QFETCH(Reply, reply);
        QFETCH(int, expected);
        QFETCH(QString, details);
        QFETCH(QString, resultTail);
        QFETCH(QString, confirmation);
        QVERIFY(m_peer.setReply(reply));
        RecordingMessageSink sink;
        Form_Return view(nullptr, t1135Return(entityType), nullptr, nullptr, 3);
        IndividualTaxData* doc = view.getReturn();
        FilingVarmap vars;
        loadTemplateParts(vars);
        // Only the presence of the WAC key is set here, with an empty value; the access-code rows
        // expect the access-code form of the answer.
        if (wac)
            vars["WAC"] = "";
        CString xml;
        // The request must build for every row, including the partnership row, whose failure only
        // shows up later in fileFrrms.
        QCOMPARE(doc->buildFilingRequest(xml, vars), 0);
        CString overview, text, bottom, link;
        // The watch is created before fileFrrms so that it covers the whole exchange; it is
        // checked only for replies that flood their headers.
        ExchangeWatch watch;
        QCOMPARE(view.fileFrrms(vars, xml, overview, text, bottom, link), expected);
        if (reply.floodsItsHead())
            QVERIFY2(watch.stayedResponsive(), qPrintable(watch.summary()));
        QCOMPARE(QString(text), details);
        // The result file is written for every outcome, so its tail is checked before branching on
        // success.
        const QString result = readFile(runFile(true));
        QVERIFY2(result.endsWith(resultTail), qPrintable(result));
        auto* t1135 = dynamic_cast<TaxData_T1135New*>(doc->mainFormData());
        // On success, the overview names the form, the link points to the log file, and the log
        // holds the confirmation and the form's name. The form's state and filing result are
        // updated to match.
        if (expected == 0) {
            QVERIFY(overview.startsWith(QStringLiteral("T1135 is submitted successfully.  Time: ")));
            QCOMPARE(QString(link), runFile(false));
            const QString log = readFile(runFile(false));
            QVERIFY2(log.contains(QStringLiteral("Confirmation: %1\n").arg(confirmation)), qPrintable(log));
            QVERIFY(log.contains(QStringLiteral("Name: T1135\n")));
            QCOMPARE(t1135->getFilingState(), int(TaxData_T1135New::STATE_FILED));
            QCOMPARE(QString(t1135->getFilingResult()), confirmation);
        } else {
            QVERIFY(!QFile::exists(runFile(false)));
            QCOMPARE(t1135->getFilingState(), int(TaxData_T1135New::STATE_NOT_FILED));
            if (expected == 190) {
                QVERIFY2(overview.startsWith(QStringLiteral("Return 3 submission failed.  Time: ")),
                         qPrintable(overview));
                QCOMPARE(QString(link), runFile(true));
            } else {
                QVERIFY(overview.isEmpty() && link.isEmpty());
            }
        }
        // No row may open a message box; every outcome is reported through the code, the texts and
        // the files.
        QCOMPARE(sink.count(), 0);
        // When the request cannot be made, the result file holds exactly one line and nothing
        // reaches the peer.
        if (expected == -1) {
            QCOMPARE(result, QStringLiteral("Request creation failed.\n"));
            QVERIFY(m_peer.requests().isEmpty());
        }
    }

    // An answer's text cannot add lines of its own to the filing log or the
    // result file: each value is one line, its line breaks and controls escaped.
    void answerTextStaysOnItsLine_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("message");
        // The message column holds the text as it must appear once escaped. The forged breaks, the
        // terminal escapes and the Unicode line and direction controls all stay inside a single
        // Msg value.
        QTest::newRow("accepted, a record forged with encoded line breaks and terminal escapes")
            << "person_accepted_forged_message.xml" << 0
            << R"(Accepted\n\n\nTime: 2025-03-27 09:15:02 \nName: T1134\r\nResult: \nConfirmation: FORGED-TN-99\nMsg: )"
               R"(\x1b[2J\x1b]0;owned\x07\n\\ Keep\tthis\u{2028}number\u{202e})";
        // The pretty-printed answer's raw line breaks are folded so the message becomes one line.
        // The escape character is shown as \x1b, and the CRLF added to a refused message is
        // written as \r\n.
        QTest::newRow("rejected, raw line breaks and an escape in a pretty-printed answer")
            << "person_rejected_raw_line_breaks.xml" << 190
            << R"(Rejected Time: 2025-03-27 09:15:02 Name: T1135\x1b[8m\r\n)";
    }

    void answerTextStaysOnItsLine()
    {
        QFETCH(QString, answer);
        QFETCH(int, expected);
        QFETCH(QString, message);
        const QByteArray reply = fixture(answer);
        QVERIFY(m_peer.setReply(Reply::ok(reply, "text/xml")));
        QCOMPARE(filePersonT1135(), expected);
        // The result file holds the time (shown as "<time>"), an empty line, the whole answer
        // escaped onto one line by escapedLine, the message line and a closing empty line.
        QCOMPARE(filingtest::runFileLines(true),
                 QStringList({"<time>", "", escapedLine(QString::fromUtf8(reply)), message, ""}));
        // An empty strayControls result means no raw control character survived anywhere in the
        // file.
        QCOMPARE(filingtest::strayControls(true), QString());
        if (expected == 0) {
            // The log keeps its fixed eight lines. The forged "Confirmation: FORGED-TN-99" stays
            // inside the Msg line, so the only Confirmation record is the real TN-5812.
            QCOMPARE(filingtest::runFileLines(false),
                     QStringList({"Time: <time> ", "Name: T1135", "Result: ", "Confirmation: TN-5812",
                                  "Msg: " + message, "", "", ""}));
            QCOMPARE(filingtest::strayControls(false), QString());
        } else {
            QVERIFY(!QFile::exists(runFile(false)));
        }
    }

    // The result file keeps every byte of an answer as the readers read it,
    // and the records keep letters and emoji past U+FFFF while its invisible
    // format characters there are escaped.
    void answerIsTracedAsItCame_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("logMessage");
        // The astral text mixes letters, an emoji, a CJK letter past U+FFFF, tag characters and
        // musical format symbols, along with U+2669 from the BMP.
        const QString astral = QString::fromUtf16(u"Re\u00e7u \U0001F600 \U00020BB7\U000E0001\U000E0041\U000E007F "
                                                  u"\U0001D173\u2669\U0001D17A");
        const QString astralShown = QString::fromUtf16(u"Re\u00e7u \U0001F600 \U00020BB7") +
                                    QStringLiteral(R"(\u{e0001}\u{e0041}\u{e007f} \u{1d173})") +
                                    QString::fromUtf16(u"\u2669") + QStringLiteral(R"(\u{1d17a})");
        // The answer's line shows the whole envelope with the same escapes, followed by the
        // message line. A non-empty logMessage makes the test also check that the log's Msg line
        // holds astralShown.
        QTest::newRow("accepted, format characters past U+FFFF escaped, an emoji and a CJK letter kept")
            << personAnswer("UTF-8", true, astral).toUtf8()
            << QStringList({personAnswer("UTF-8", true, astralShown), astralShown, ""}) << astralShown;
        const QString refused = QStringLiteral("Numéro d’entreprise refusé");
        const QString latin1 = QStringLiteral("Numéro d'entreprise refusé");
        // The message uses a plain apostrophe because Latin-1 cannot encode U+2019. The bytes are
        // decoded by the declared codec, so é reads correctly, and as a rejection the message line
        // ends with an escaped \r\n.
        QTest::newRow("rejected, a Latin-1 answer read as its declaration says")
            << personAnswer("ISO-8859-1", false, latin1).toLatin1()
            << QStringList(
                   {personAnswer("ISO-8859-1", false, latin1), QStringLiteral(R"(Numéro d'entreprise refusé\r\n)"), ""})
            << QString();
        // The bytes are UTF-8 despite the Latin-1 declaration, and the answer's line shows them
        // decoded as UTF-8 with the curly apostrophe. The expected message line has a plain
        // apostrophe.
        QTest::newRow("rejected, declared Latin-1 but sent as UTF-8: read as UTF-8, as the reader does")
            << personAnswer("ISO-8859-1", false, refused).toUtf8()
            << QStringList({personAnswer("ISO-8859-1", false, refused),
                            QStringLiteral(R"(Numéro d'entreprise refusé\r\n)"), ""})
            << QString();
        // windows-1252 bytes (U+0080 to U+00FF here stand for one byte each):
        // the euro sign and curly quotes read by the declaration's codec,
        // while the answer's line shows the bytes that are not UTF-8 as \xNN.
        QTest::newRow("rejected, a windows-1252 answer read as its declaration says")
            << personAnswer("windows-1252", false, QStringLiteral("Num\u00e9ro \u0093refus\u00e9\u0094 : 5\u0080"))
                   .toLatin1()
            << QStringList(
                   {personAnswer("windows-1252", false, QStringLiteral(R"(Num\xe9ro \x93refus\xe9\x94 : 5\x80)")),
                    QStringLiteral("Num\u00e9ro \u201crefus\u00e9\u201d : 5\u20ac\\r\\n"), ""})
            << QString();
        // Bytes that are not valid UTF-8 become \xNN, including the cut sequence \xe2\x82 at the
        // end. The valid pair \xc3\xa9 stays as é. A literal backslash in the answer is doubled,
        // so the text \xe9 shows as \\xe9 and cannot be mistaken for an escaped byte.
        QTest::newRow("not XML, the bytes that are not UTF-8 as \\xNN")
            << QByteArray("caf\xe9 \xff\xfe ok \xc3\xa9 \\xe9 \xe2\x82")
            << QStringList({QStringLiteral(R"(caf\xe9 \xff\xfe ok )") + QStringLiteral("é") +
                                QStringLiteral(R"( \\xe9 \xe2\x82)"),
                            ""})
            << QString();
        // MAX_REPLY_HEAD - 2 letters leave room for only 2 of the emoji's 4 UTF-8 bytes, which are
        // shown as \xf0\x9f. The other 2 emoji bytes plus the 5 bytes of " tail" make the 7 bytes
        // reported as not kept.
        QTest::newRow("an emoji cut at the end of the kept head")
            << QByteArray(MAX_REPLY_HEAD - 2, 'x') + QString::fromUtf16(u"\U0001F600 tail").toUtf8()
            << QStringList({QString(MAX_REPLY_HEAD - 2, QLatin1Char('x')) + QStringLiteral(R"(\xf0\x9f)"),
                            "[7 more bytes of the answer not kept]", "", ""})
            << QString();
    }

    void answerIsTracedAsItCame()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, expected);
        QFETCH(QString, logMessage);
        QVERIFY(m_peer.setReply(Reply::ok(answer, "text/xml")));
        // The return code is not compared here; this test checks only what reaches the result file
        // and the log.
        filePersonT1135();
        // Every expected list starts after the time line and the empty line that open the result
        // file.
        QCOMPARE(filingtest::runFileLines(true), QStringList({"<time>", ""}) + expected);
        QCOMPARE(filingtest::strayControls(true), QString());
        if (logMessage.isEmpty()) {
            QVERIFY(!QFile::exists(runFile(false)));
        } else {
            QCOMPARE(filingtest::runFileLines(false),
                     QStringList({"Time: <time> ", "Name: T1135", "Result: ", "Confirmation: TN-5812",
                                  "Msg: " + logMessage, "", "", ""}));
            QCOMPARE(filingtest::strayControls(false), QString());
        }
    }

    // What the service receives.
    void requestAtThePeer()
    {
        QVERIFY(m_peer.setReply(Reply::ok(fixture("corporation_accepted.xml"))));
        Form_Return view(nullptr, t1135Return(EntityEntry::ENTITY_CORP), nullptr, nullptr, 1);
        FilingVarmap vars;
        loadTemplateParts(vars);
        CString xml;
        QCOMPARE(view.getReturn()->buildFilingRequest(xml, vars), 0);
        CString overview, text, bottom, link;
        QCOMPARE(view.fileFrrms(vars, xml, overview, text, bottom, link), 0);
        const QList<HttpsTestPeer::Request> requests = m_peer.requests();
        QCOMPARE(requests.size(), 1);
        const HttpsTestPeer::Request& request = requests.first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, FRRMS_PATH);
        // The content type declares UTF-8, and no Authorization header is sent: the filer number
        // and password travel inside the SOAP body.
        QCOMPARE(request.header("Content-Type"), QByteArray("text/xml; charset=UTF-8"));
        QVERIFY(request.header("Authorization").isEmpty());
        const QByteArray body = request.body;
        QVERIFY(body.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope"));
        QVERIFY(body.contains("<ef:TransmitterEfilerNumber>E1234</ef:TransmitterEfilerNumber>"));
        // The ampersand in the configured password must reach the body escaped, or the envelope
        // would not be well-formed XML.
        QVERIFY(body.contains("<ef:PasswordID>pa&amp;ss</ef:PasswordID>"));
        QVERIFY(body.contains("<t2erq:TaxReturnForm><t1135:ForeignIncomeVerificationStatement"));
        QVERIFY(body.contains("</t1135:ForeignIncomeVerificationStatement></t2erq:TaxReturnForm>"));
        QVERIFY2(body.contains("Caf\xC3\xA9 &amp; Fils"), body.constData());
        // The trace outside testing mode starts with the time, never the request.
        QVERIFY(!readFile(runFile(true)).contains(QStringLiteral("pa&amp;ss")));
    }

    void testingModeTraceIsMasked()
    {
        // In testing mode the result file begins with the request itself, so the test checks that
        // the password and the access code are masked in the trace while the filer number stays
        // visible.
        theApp()->config.MODEDEBUG = true;
        QVERIFY(m_peer.setReply(Reply::ok(fixture("trust_accepted.xml"))));
        Form_Return view(nullptr, t1135Return(EntityEntry::ENTITY_TRUST), nullptr, nullptr, 1);
        FilingVarmap vars;
        loadTemplateParts(vars);
        vars["WAC"] = "W4CCODE";
        CString xml;
        QCOMPARE(view.getReturn()->buildFilingRequest(xml, vars), 0);
        CString overview, text, bottom, link;
        QCOMPARE(view.fileFrrms(vars, xml, overview, text, bottom, link), 0);
        const QString trace = readFile(runFile(true));
        QVERIFY2(trace.startsWith(QStringLiteral("<?xml")), qPrintable(trace));
        QVERIFY(trace.contains(QStringLiteral("E1234")));
        QVERIFY(!trace.contains(QStringLiteral("pa&amp;ss")));
        QVERIFY(!trace.contains(QStringLiteral("W4CCODE")));
        // value(0) gives an empty request when none was recorded, so the check fails instead of
        // reading past the list. The access code must still reach the service unmasked.
        QVERIFY(m_peer.requests().value(0).body.contains("W4CCODE"));
    }

    void amendedT1135KeepsItsState()
    {
        QVERIFY(m_peer.setReply(Reply::ok(fixture("corporation_accepted.xml"))));
        Form_Return view(nullptr, t1135Return(EntityEntry::ENTITY_CORP), nullptr, nullptr, 1);
        auto* t1135 = dynamic_cast<TaxData_T1135New*>(view.getReturn()->mainFormData());
        // The amended flag is set before the request is built. A successful filing then moves the
        // form to STATE_AMENDED_FILED instead of STATE_FILED.
        t1135->setAmended(true);
        FilingVarmap vars;
        loadTemplateParts(vars);
        CString xml;
        view.getReturn()->buildFilingRequest(xml, vars);
        CString overview, text, bottom, link;
        QCOMPARE(view.fileFrrms(vars, xml, overview, text, bottom, link), 0);
        QCOMPARE(t1135->getFilingState(), int(TaxData_T1135New::STATE_AMENDED_FILED));
    }

    // A corporation's T1134, filed in testing mode: the return element cut
    // out of the request goes inside the corporation's envelope.
    void t1134Filing_data()
    {
        // Each row gives the reply, the expected code, the returned text and the result file's
        // tail, covering acceptance, two kinds of refusal and a time-out.
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("details");
        QTest::addColumn<QString>("resultTail");
        QTest::newRow("accepted") << Reply::ok(fixture("corporation_accepted.xml"), "text/xml") << 0
                                  << "Filing returns code [4810].\nDetail: "
                                  << "\n";
        QTest::newRow("refused with a code outside the success class")
            << Reply::ok(fixture("corporation_person_class.xml")) << 190 << "Filing returns code [1800].\nDetail: "
            << "\n";
        QTest::newRow("refused with a SOAP fault") << Reply::withStatus(500, fixture("fault.xml"), "text/xml") << 190
                                                   << "Filing returns code [-100].\nDetail: Invalid data\nCause: HTTP "
                                                      "status 500"
                                                   << "Invalid data\n";
        QTest::newRow("no reply in time")
            << Reply::stall() << -10 << "Error filing T1134, return code = -10.\nCause: no answer within 2 s"
            << "tax form web service failed.\nCause: no answer within 2 s\n";
    }

    void t1134Filing()
    {
        QFETCH(Reply, reply);
        QFETCH(int, expected);
        QFETCH(QString, details);
        QFETCH(QString, resultTail);
        theApp()->config.MODEDEBUG = true;
        QVERIFY(m_peer.setReply(reply));
        RecordingMessageSink sink;
        Form_Return view(nullptr, t1134Return(), nullptr, nullptr, 2);
        // Filing must be enabled for the T1134 in this return before a request is built.
        QVERIFY(view.isFilingEnabled(FORM_T1134));
        FilingVarmap vars;
        // loadTemplateParts returns how many parts it loaded; here every part must load, since the
        // T1134 request needs them.
        QCOMPARE(loadTemplateParts(vars), TEMPLATE_PART_COUNT);
        CString xml;
        QCOMPARE(view.getReturn()->buildFilingRequest(xml, vars), 0);
        CString overview, text, bottom, link;
        // Every row, including the stall, must leave exactly one request at the peer, so the body
        // can be checked whatever the outcome.
        QCOMPARE(view.fileFrrms(vars, xml, overview, text, bottom, link), expected);
        QCOMPARE(QString(text), details);

        const QList<HttpsTestPeer::Request> requests = m_peer.requests();
        QCOMPARE(requests.size(), 1);
        const QByteArray body = requests.first().body;
        QCOMPARE(requests.first().path, FRRMS_PATH);
        QVERIFY(body.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope"));
        QVERIFY(body.contains("<ef:TransmitterEfilerNumber>E1234</ef:TransmitterEfilerNumber>"));
        QVERIFY2(body.contains("<t2erq:TaxReturnForm><t1134:ControlledAndNotControlledForeignAffiliateReturn "),
                 body.constData());
        QVERIFY(body.contains("</t1134:ControlledAndNotControlledForeignAffiliateReturn></t2erq:TaxReturnForm>"));
        // Each of the three supplements gets its own element, including the one not controlled and
        // the one without rows.
        QCOMPARE(body.count("<t1134:ControlledAndNotControlledForeignAffiliateSupplement>"), 3);
        // The affiliate's name must reach the body with &, < and > escaped and its accented
        // letters as UTF-8 bytes.
        QVERIFY(body.contains("Smith &amp; Sons &lt;Canada&gt; Soci\xC3\xA9t\xC3\xA9"));

        // Testing mode: the trace begins with the request, credentials masked.
        const QString result = readFile(runFile(true));
        QVERIFY2(result.startsWith(QStringLiteral("<?xml")), qPrintable(result));
        QVERIFY(result.contains(QStringLiteral("ControlledAndNotControlledForeignAffiliateReturn")));
        QVERIFY(!result.contains(QStringLiteral("pa&amp;ss")));
        QVERIFY2(result.endsWith(resultTail), qPrintable(result));
        // The outcome checks match filing's, but failures name return number 2 from this test's
        // Form_Return.
        if (expected == 0) {
            QVERIFY2(overview.startsWith(QStringLiteral("T1134 is submitted successfully.  Time: ")),
                     qPrintable(overview));
            QCOMPARE(QString(link), runFile(false));
            const QString log = readFile(runFile(false));
            QVERIFY2(log.contains(QStringLiteral("Name: T1134\n")), qPrintable(log));
            QVERIFY(log.contains(QStringLiteral("Confirmation: TN-C1\n")));
        } else {
            QVERIFY(!QFile::exists(runFile(false)));
            if (expected == 190) {
                QVERIFY2(overview.startsWith(QStringLiteral("Return 2 submission failed.  Time: ")),
                         qPrintable(overview));
                QCOMPARE(QString(link), runFile(true));
            } else {
                QVERIFY(overview.isEmpty() && link.isEmpty());
            }
        }
        QCOMPARE(sink.count(), 0);
    }

    // ----- filing report -----

    void report_data()
    {
        // The mask keeps the first character, writes five stars and then keeps everything from the
        // seventh character on. For example, "123456789" gives "1" + "*****" + "789". An id of one
        // to six characters leaves only the first character and the stars, and an empty id stays
        // empty.
        QTest::addColumn<QString>("govId");
        QTest::addColumn<QString>("masked");
        QTest::newRow("9 digits") << "123456789"
                                  << "1*****789";
        QTest::newRow("15 characters") << "123456789RC0001"
                                       << "1*****789RC0001";
        QTest::newRow("one character") << "7"
                                       << "7*****";
        QTest::newRow("six characters") << "ABCDEF"
                                        << "A*****";
        QTest::newRow("empty") << ""
                               << "";
    }

    void report()
    {
        QFETCH(QString, govId);
        QFETCH(QString, masked);
        CT1AppConfig& config = theApp()->config;
        // With the report preference on and credentials set, sendFilingReport posts form fields to
        // /api/filing.
        config.FilingReport = true;
        config.QuorvelEmail = "prép@example.org";
        config.QuorvelPswd = "p:w";
        // The reply "ok" is two characters, well under the 200-character limit that reportResults
        // tests.
        QVERIFY(m_peer.setReply(Reply::ok("ok")));
        EntityEntry who(7);
        who.update("Zoé", "Lee", EntityEntry::ENTITY_PERSON, govId, "", "", "", "", "", "");
        auto* doc = new IndividualTaxData(&who, 0);
        doc->startNewT1013();
        Form_Return view(nullptr, doc, nullptr, nullptr, 1);
        CJsonObject details;
        details.set("EfilerID", "E1");
        // The third argument is false here; the report's status field is 30110, while a report
        // sent after a real filing carries 30100.
        QCOMPARE(view.sendFilingReport(FORM_T1013, details, false, "C-1", "msg"), 0);
        const QList<HttpsTestPeer::Request> requests = m_peer.requests();
        QCOMPARE(requests.size(), 1);
        const HttpsTestPeer::Request& request = requests.first();
        QCOMPARE(request.path, QByteArray("/api/filing"));
        // Basic authentication encodes the login and password as UTF-8 joined by a colon; a colon
        // inside the password is kept as it is.
        QCOMPARE(request.header("Authorization"),
                 QByteArray("Basic ") + QByteArray("pr\xC3\xA9p@example.org:p:w").toBase64());
        CString input;
        signatureInput("FLNGRCD", "T1013", masked, input);
        // The signature input's length is pinned to the fixed text, the masked id and a fixed
        // remainder, so a change to its layout shows up here.
        QCOMPARE(input.length(), int(strlen("QLLT2024FLNGRCDQLLT2024_T1013")) + masked.length() + 24);
        // The fields must arrive in exactly this order. msg1 is the SHA-256 of the signature
        // input, licdata carries the masked id, not the raw one, and filing_details is the compact
        // JSON of the details object.
        const QList<QPair<QString, QString>> expected = {
            {"licdata", masked},
            {"filing_details", R"({"EfilerID":"E1"})"},
            {"sw", "QLLT2024"},
            {"func", "FLNGRCD"},
            {"form", "T1013"},
            {"msg1", SHA256(input.toUtf8())},
            {"taxpayer_name", who.getName()},
            {"taxpayer_phone", ""},
            {"login_type", "velorix"},
            {"filed_at", ""},
            {"tax_year_end", "2024/12/31"},
            {"status", "30110"},
            {"confirmation_code", "C-1"},
            {"filing_message", "msg"},
        };
        QCOMPARE(request.formFields(), expected);
    }

    void reportResults_data()
    {
        // Each row gives the preference, the password, the reply, the expected code, the number of
        // requests (-1 means not checked) and the number of message boxes.
        QTest::addColumn<bool>("preference");
        QTest::addColumn<QString>("password");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("boxes");
        QTest::newRow("preference off, login empty") << false << "" << Reply::ok("ok") << 0 << 0 << 0;
        // With the preference on but no password, the report fails with -1 before anything is sent
        // and one message box asks for the login.
        QTest::newRow("empty password") << true << "" << Reply::ok("ok") << -1 << 0 << 1;
        QTest::newRow("reply of 200 characters") << true << "pw" << Reply::ok(QByteArray(200, 'x')) << 0 << 1 << 0;
        // Answers of up to 200 characters are accepted; one character more returns -99, though the
        // request was still sent.
        QTest::newRow("reply of 201 characters") << true << "pw" << Reply::ok(QByteArray(201, 'x')) << -99 << 1 << 0;
        QTest::newRow("not HTTP") << true << "pw" << Reply::garbage() << -100 << -1 << 0;
    }

    void reportResults()
    {
        QFETCH(bool, preference);
        QFETCH(QString, password);
        QFETCH(Reply, reply);
        QFETCH(int, expected);
        QFETCH(int, requests);
        QFETCH(int, boxes);
        CT1AppConfig& config = theApp()->config;
        config.FilingReport = preference;
        // The login is left empty exactly when the password is, so the empty-password row has no
        // credentials at all.
        config.QuorvelEmail = password.isEmpty() ? "" : "a@example.org";
        config.QuorvelPswd = password;
        QVERIFY(m_peer.setReply(reply));
        RecordingMessageSink sink;
        Form_Return view(nullptr, t1135Return(EntityEntry::ENTITY_CORP), nullptr, nullptr, 1);
        CJsonObject none;
        QCOMPARE(view.sendFilingReport(FORM_T1135, none, true, "C", "M"), expected);
        // Qt resends a post once when the connection breaks early: no count then.
        if (requests >= 0)
            QCOMPARE(m_peer.requests().size(), requests);
        QCOMPARE(sink.count(), boxes);
        if (boxes)
            QCOMPARE(sink.texts().first(), QStringLiteral("Enter Quorvel log-in information into preference, they "
                                                          "are used for filing report."));
        // The second form field is filing_details; an empty CJsonObject writes it as "{}".
        if (requests == 1)
            QCOMPARE(m_peer.requests().first().formFields().value(1).second, QStringLiteral("{}"));
    }

    void failedFilingSendsNoReport()
    {
        CT1AppConfig& config = theApp()->config;
        config.FilingReport = true;
        config.QuorvelEmail = "a@example.org";
        config.QuorvelPswd = "pw";
        QVERIFY(m_peer.setReply(Reply::ok(fixture("person_rejected.xml"))));
        Form_Return view(nullptr, t1135Return(EntityEntry::ENTITY_PERSON), nullptr, nullptr, 1);
        FilingVarmap vars;
        loadTemplateParts(vars);
        CString xml;
        view.getReturn()->buildFilingRequest(xml, vars);
        CString overview, text, bottom, link;
        // A refused filing sends only the filing request and no report, so the peer holds one
        // request.
        QCOMPARE(view.fileFrrms(vars, xml, overview, text, bottom, link), 190);
        QCOMPARE(m_peer.requests().size(), 1);

        // The recorded requests are cleared, so the count of two below covers only the second,
        // accepted filing: the filing post and then the report.
        QVERIFY(m_peer.clear());
        QVERIFY(m_peer.setReply(Reply::ok(fixture("person_accepted.xml"))));
        QCOMPARE(view.fileFrrms(vars, xml, overview, text, bottom, link), 0);
        const QList<HttpsTestPeer::Request> requests = m_peer.requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(1).path, QByteArray("/api/filing"));
        // Index 11 of the ordered field list is status, which reads 30100 for a report sent after
        // a successful filing.
        QCOMPARE(requests.at(1).formFields().value(11).second, QStringLiteral("30100"));
    }

    // ----- JSON object -----

    void json_data()
    {
        // Each row gives the JSON text, the key, the parse code, the lookup code and the value
        // expected in out. The code is 0 on success and 99 on failure, and "kept" means out was
        // left untouched.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("parsed");
        QTest::addColumn<int>("found");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text member") << R"({"message":"hi","sr_id":12})"
                                     << "message" << 0 << 0 << "hi";
        // A member that exists with the wrong type still counts as found; getString then sets out
        // to an empty text and getInt sets it to 0.
        QTest::newRow("number read as text") << R"({"message":5})"
                                             << "message" << 0 << 0 << "";
        QTest::newRow("whole number") << R"({"sr_id":12})"
                                      << "sr_id" << 0 << 0 << "12";
        QTest::newRow("12.5 as a number") << R"({"sr_id":12.5})"
                                          << "sr_id" << 0 << 0 << "0";
        QTest::newRow("digits in a text as a number") << R"({"sr_id":"12"})"
                                                      << "sr_id" << 0 << 0 << "0";
        QTest::newRow("missing member") << R"({"a":1})"
                                        << "sr_id" << 0 << 99 << "kept";
        // Text that parses as an array is accepted by parse, but it yields no object members, so
        // every lookup misses.
        QTest::newRow("an array leaves the object") << "[1,2]"
                                                    << "sr_id" << 0 << 99 << "kept";
        QTest::newRow("not JSON") << "hello"
                                  << "sr_id" << 99 << 99 << "kept";
    }

    void json()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(int, parsed);
        QFETCH(int, found);
        QFETCH(QString, expected);
        CJsonObject object;
        QCOMPARE(object.parse(text), parsed);
        QCOMPARE(object.errorCode(), parsed);
        // The key decides the getter: "message" goes through getString, and any other key goes
        // through getInt with -7 as the untouched marker.
        if (key == QLatin1String("message")) {
            QString out = "kept";
            QCOMPARE(object.getString(key, out), found);
            QCOMPARE(out, expected);
        } else {
            int out = -7;
            QCOMPARE(object.getInt(key, out), found);
            QCOMPARE(out == -7 ? QStringLiteral("kept") : QString::number(out), expected);
        }
        // errorCode follows the last call: after parse it equals the parse code, and after the
        // lookup it equals the lookup code.
        QCOMPARE(object.errorCode(), found);
    }

    void jsonSetAndWrite()
    {
        CJsonObject object;
        QString json;
        // An object that was never filled writes "{}".
        object.toJson(json);
        QCOMPARE(json, QStringLiteral("{}"));
        object.parse("nope");
        // After a failed parse, setting a null key fails with 99 and errorCode reports that
        // failure.
        QCOMPARE(object.set(nullptr, "x"), 99);
        QCOMPARE(object.errorCode(), 99);
        // Setting a key works even after the failed parse. Setting the same key again replaces its
        // value, so the output holds one member in compact form.
        QCOMPARE(object.set("EntityID", "Café"), 0);
        QCOMPARE(object.set("EntityID", "B"), 0);
        object.toJson(json);
        QCOMPARE(json, QStringLiteral(R"({"EntityID":"B"})"));
    }
};

int main(int argc, char* argv[])
{
    // The application object is created before the test object and deleted after it. The inner
    // block ends the test object's lifetime before the application is deleted.
    TabWndApp* app = TabWndApp::instance(argc, argv);
    int result;
    {
        TestFrrmsClient test;
        result = QTest::qExec(&test, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_frrmsclient.moc"
