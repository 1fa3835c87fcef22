// The e-signature request of a return view at a local HTTPS peer standing in
// for the Quorvel service: the question, the upload as the service receives
// it, and the message each kind of reply gives.
#include "../../returndoc/ReturnTestData.h"
#include "Form_Return.h"
#include "GlobalTables.h"
#include "ExchangeWatch.h"
#include "HttpsTestFixture.h"
#include "ModalDriver.h"
#include "QWebClient.h"
#include "RecordingMessageSink.h"
#include "TabWndApp.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QTcpServer>
#include <QtTest>

#include <memory>

// Registers the peer's reply type with Qt's meta-type system, so headerFlood_data can hold a
// HttpsTestPeer::Reply in a QTest column and headerFlood can take it back out with QFETCH.
Q_DECLARE_METATYPE(HttpsTestPeer::Reply)

using namespace testsupport;

namespace {

using FieldList = QList<QPair<QString, QString>>;

// The key the service knows this program by when the settings name none
// (part of the digest input).
const QString BUILT_IN_CLIENT_KEY = QStringLiteral("QV7K2M9TQLLT4R8X6N3W5P1Z");
// The head of every network-failure message; replies and headerFlood expect it followed by
// "\nCause: " and the reason, on a line of its own.
const QString NETWORK_FAILED = QStringLiteral("Network query failed, check firewall settings.");
const QString RECEIVER = QStringLiteral("ann.lee@example.org");
// A name with a non-ASCII letter and an ampersand: it reaches the service inside sender_note, so
// the comparison in upload shows both pass through as UTF-8, unescaped.
const QString TAXPAYER = QString::fromUtf8("Société Tremblay & Fils");
// The PDF's name, with spaces and an ampersand; upload expects the file part to carry exactly this
// name, so neither escaping nor shortening of it passes.
const QString PDF_NAME = QStringLiteral("Tremblay & Fils 2024.qlt.pdf");

// The confirmation text, built as the view must word it: the receiver and the signer's password
// spliced between fixed phrases. upload compares the box's text with it character for character,
// so a change of wording in the view must be made here too.
QString question(const QString& receiver, const QString& password)
{
    return QStringLiteral("An E-Signature link email will be sent to ") + receiver +
           QStringLiteral(". Client can access to sign the file using ") + password +
           QStringLiteral(" (last 4 digits of SIN/BN/TN) as password.");
}

// The request fields the service must receive, in order; the digest
// computed here from the protocol's own words.
FieldList expectedFields(const QString& form, bool isT1013, const QString& govId, const QString& password,
                         const QString& clientKey)
{
    // The digest input is the fixed protocol words, then the form code, the government number and
    // the client key, joined and encoded as UTF-8; for form "T1013", number "046454286" and key K
    // it is "QLLT2024QUORVELQLLT2024_T1013046454286K". msg1 is its SHA-256 in lowercase hex.
    const QByteArray input = (QStringLiteral("QLLT2024") + "QUORVEL" + "QLLT2024_" + form + govId + clientKey).toUtf8();
    // These four fields lead every request. The list is compared whole and in order, so a field
    // that moves fails the comparison even when its value is right.
    FieldList fields = {{"email", RECEIVER}, {"password", password}, {"licdata", govId}, {"expires_in_days", "30"}};
    // Only a T1013 adds date_pos, placing the signature on page 0; it sits between the first four
    // fields and the fixed protocol ones.
    if (isT1013)
        fields.append(qMakePair(QStringLiteral("date_pos"), QStringLiteral("[{\"page\": 0}]")));
    fields += FieldList{
        {"sw", "QLLT2024"},
        {"func", "QUORVEL"},
        {"form", form},
        {"sender_note",
         "This is for " + TAXPAYER + " (tax year 2024), default password is last 4 digits of SIN/BN/TN/PN"},
        {"msg1", QString::fromLatin1(QCryptographicHash::hash(input, QCryptographicHash::Sha256).toHex())},
        {"login_type", "velorix"},
    };
    return fields;
}

// A port on 127.0.0.1 where nothing listens.
quint16 closedPort()
{
    // Listening without a port lets the system choose a free one; the server is closed again, so a
    // connection to that port is refused. replies uses it for its "no server" row, which expects
    // "connection refused".
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

} // namespace

// Drives Form_Return::requestESignature against the local peer. The view and the PDF are made once
// in initTestCase and shared by every test function, while init resets the sink, the peer's log
// and reply, and the account settings before each of them.
class TestRequestESignature : public QObject
{
    Q_OBJECT

private:
    RecordingMessageSink* m_sink = nullptr;
    HttpsTestFixture m_https;
    // The PDF's path and its exact bytes; upload compares the uploaded file part with m_pdfBytes
    // byte for byte.
    QString m_pdfPath;
    QByteArray m_pdfBytes;
    std::unique_ptr<QWidget> m_mainWindow;
    std::unique_ptr<Form_Return> m_view;

    // Runs the request, the question answered by `answer`; the question's
    // title and text into the strings.
    void request(int formType, bool isT1013, const QString& govId, QMessageBox::StandardButton answer,
                 QString* title = nullptr, QString* text = nullptr)
    {
        // The driver expects exactly one QMessageBox. The lambda captures by value, so the
        // pointers and the answer are still valid when the box opens inside requestESignature.
        ModalDriver driver;
        driver.expect<QMessageBox>([=](QMessageBox* box) {
            // Title and text are optional outputs; a null pointer leaves that one uncaptured.
            if (title)
                *title = box->windowTitle();
            if (text)
                *text = box->text();
            ModalDriver::answer(answer)(box);
        });
        // The request returns only after the box is answered and any exchange has ended, so
        // allAnswered, checked right after, fails when no question was asked.
        m_view->requestESignature(formType, isT1013, RECEIVER, govId, TAXPAYER, m_pdfPath);
        QVERIFY(driver.allAnswered());
    }

private slots:
    void initTestCase()
    {
        m_sink = new RecordingMessageSink;
        QCOMPARE(theApp()->initialize(), 0);
        QVERIFY2(m_https.setUp(), qPrintable(m_https.errorString()));
        // A 3000 ms limit keeps a peer that never answers from stalling the run.
        QWebClient::setDefaultTimeout(3000);
        // Bytes a text conversion would spoil: a NUL, CR LF, high bytes.
        m_pdfBytes = QByteArray("%PDF-1.4\r\n%\xE2\xE3\xCF\xD3\r\n") + QByteArray(1, '\0') + "1 0 obj\n<<>>\n%%EOF\n";
        // The PDF is written into the fixture's folder under PDF_NAME; checking the count returned
        // by write shows that every byte, the NUL included, reached the file.
        m_pdfPath = m_https.filePath(PDF_NAME);
        QFile pdf(m_pdfPath);
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        QCOMPARE(pdf.write(m_pdfBytes), qint64(m_pdfBytes.size()));
        pdf.close();

        // A corporation's return started as a T1134. The view gets no file (first argument
        // nullptr); the PDF reaches requestESignature through its last argument instead.
        const auto who = returntest::taxpayer(EntityEntry::ENTITY_CORP);
        auto* doc = new IndividualTaxData(who.get(), 0);
        doc->startNewT1134();
        m_mainWindow = std::make_unique<QWidget>();
        m_view = std::make_unique<Form_Return>(nullptr, doc, m_mainWindow.get(), nullptr, 1);
    }

    void cleanupTestCase()
    {
        // The view is released before the window passed to its constructor.
        m_view.reset();
        m_mainWindow.reset();
        delete m_sink;
    }

    void init()
    {
        m_sink->clear();
        // Emptying the peer's log makes requests() count only the exchanges of the coming test
        // function.
        QVERIFY(m_https.peer().clear());
        // The default answer carries sr_id and a message; a reply with both shows just the
        // message, which is why upload expects "Sent.".
        QVERIFY(m_https.peer().setReply(
            HttpsTestPeer::Reply::ok("{\"sr_id\": 1, \"message\": \"Sent.\"}", "application/json")));
        CT1AppConfig& config = theApp()->config;
        config.eSignHost = m_https.peer().host();
        config.QuorvelEmail = "prep@example.org";
        config.QuorvelPswd = "pw";
        // Restored before each function, since clientKeyFromTheSettings changes it. Under this
        // setting upload expects the digest to be computed with BUILT_IN_CLIENT_KEY.
        config.QuorvelClientKey = CT1AppConfig::kQuorvelClientKey;
    }

    // The upload as the service receives it: the question first, then the
    // fields in order, the PDF under its own name, the account as Basic
    // authorization over every UTF-8 byte.
    void upload_data()
    {
        QTest::addColumn<int>("formType");
        QTest::addColumn<bool>("isT1013");
        QTest::addColumn<QString>("govId");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("signerPassword");
        // The signer's password is the last four characters of the government number: "046454286"
        // gives "4286", "123456789RC0001" gives "0001".
        QTest::newRow("T1013 of a person") << int(FORM_T1013) << true << "046454286"
                                           << "prep@example.org"
                                           << "pw"
                                           << "T1013"
                                           << "4286";
        // The form code is read from the global table of forms; the later T1134 rows expect the
        // same code written out as "T1134".
        QTest::newRow("T1134 of a corporation")
            << int(FORM_T1134) << false << "123456789RC0001"
            << "prep@example.org"
            << "pw" << QString::fromUtf8(Global_Forms_Info[FORM_T1134].szShortCode) << "0001";
        // A number shorter than four characters is used whole as the password: "123" stays "123".
        QTest::newRow("government number shorter than 4") << int(FORM_T1134) << false << "123"
                                                          << "prep@example.org"
                                                          << "pw"
                                                          << "T1134"
                                                          << "123";
        // Non-ASCII credentials: the Basic header must encode the UTF-8 bytes of "user:password",
        // not a Latin-1 or ASCII narrowing.
        QTest::newRow("credentials outside ASCII")
            << int(FORM_T1013) << true << "046454286" << QString::fromUtf8("préparatrice@exemple.québec")
            << QString::fromUtf8("mötlëy €uro: 密码") << "T1013"
            << "4286";
        // A 312-character user and a 400-character password, which is 800 bytes of UTF-8, since
        // each é takes two bytes.
        QTest::newRow("credentials longer than any small buffer")
            << int(FORM_T1134) << false << "123456789RC0001" << QString(300, QLatin1Char('u')) + "@example.org"
            << QString(400, QChar(0x00E9)) << "T1134"
            << "0001";
    }

    void upload()
    {
        QFETCH(int, formType);
        QFETCH(bool, isT1013);
        QFETCH(QString, govId);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, form);
        QFETCH(QString, signerPassword);
        theApp()->config.QuorvelEmail = user;
        theApp()->config.QuorvelPswd = password;

        QString title, text;
        request(formType, isT1013, govId, QMessageBox::Yes, &title, &text);
        QCOMPARE(title, QStringLiteral("E-Signature"));
        QCOMPARE(text, question(RECEIVER, signerPassword));
        // The busy cursor is restored once the request ends.
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(m_sink->texts(), QStringList{"Sent."});

        const QList<HttpsTestPeer::Request> requests = m_https.peer().requests();
        QCOMPARE(requests.size(), 1);
        const HttpsTestPeer::Request& sent = requests.at(0);
        QCOMPARE(sent.method, QByteArray("POST"));
        QCOMPARE(sent.path, QByteArray("/api/signature-requests"));
        QCOMPARE(sent.header("Authorization"), "Basic " + (user + ':' + password).toUtf8().toBase64());

        const QList<HttpsTestPeer::Part> parts = sent.multipartParts();
        QVERIFY(!parts.isEmpty());
        FieldList fields;
        // Every part but the last must be a plain field. The loop stops one short, so the last
        // part is checked separately as the file.
        for (int k = 0; k + 1 < parts.size(); ++k) {
            QVERIFY(!parts.at(k).hasFileName);
            fields.append({QString::fromUtf8(parts.at(k).name), QString::fromUtf8(parts.at(k).data)});
        }
        QCOMPARE(fields, expectedFields(form, isT1013, govId, signerPassword, BUILT_IN_CLIENT_KEY));
        const HttpsTestPeer::Part& file = parts.last();
        QCOMPARE(file.name, QByteArray("document_file"));
        QVERIFY(file.hasFileName);
        QCOMPARE(QString::fromUtf8(file.fileName), PDF_NAME);
        QCOMPARE(file.data, m_pdfBytes);
    }

    // The digest follows the client key of the settings; an empty one is
    // the built-in key.
    void clientKeyFromTheSettings_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a key of its own") << "ABCDEFGHJKLMNPQRSTUVWXY2"
                                          << "ABCDEFGHJKLMNPQRSTUVWXY2";
        QTest::newRow("none") << "" << BUILT_IN_CLIENT_KEY;
    }

    void clientKeyFromTheSettings()
    {
        QFETCH(QString, setting);
        QFETCH(QString, expected);
        theApp()->config.QuorvelClientKey = setting;
        request(FORM_T1013, true, "046454286", QMessageBox::Yes);
        const QList<HttpsTestPeer::Request> requests = m_https.peer().requests();
        QCOMPARE(requests.size(), 1);
        FieldList fields;
        // Here every part without a file name is taken, wherever it stands, since only the fields'
        // names and values matter to this test.
        for (const HttpsTestPeer::Part& part : requests.at(0).multipartParts()) {
            if (!part.hasFileName)
                fields.append({QString::fromUtf8(part.name), QString::fromUtf8(part.data)});
        }
        QCOMPARE(fields, expectedFields("T1013", true, "046454286", "4286", expected));
    }

    // What the user is told for each kind of answer.
    void replies_data()
    {
        QTest::addColumn<bool>("serverUp");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        const QByteArray noNumber = "{\"message\": \"Login failed.\"}";
        QTest::newRow("request number and message")
            << true << 200 << QByteArray("{\"sr_id\": 4711, \"message\": \"Request 4711 sent to the signer.\"}")
            << "Request 4711 sent to the signer.";
        // A reply without sr_id counts as invalid: the prefix is followed directly by the body as
        // received, with no space between them.
        QTest::newRow("message without request number")
            << true << 200 << noNumber << "Invalid result returned." + QString::fromUtf8(noNumber);
        // A status outside success adds a second line, "Cause: HTTP status" and the number, after
        // the body.
        QTest::newRow("error status with a message")
            << true << 401 << noNumber << "Invalid result returned." + QString::fromUtf8(noNumber) + "\nCause: HTTP status 401";
        QTest::newRow("error status 407 with a message")
            << true << 407 << noNumber << "Invalid result returned." + QString::fromUtf8(noNumber) + "\nCause: HTTP status 407";
        // 4000 x's inside <b>: the message keeps the first 200 characters (3 of "<b>" and 197 x's)
        // and adds "...". Plain text keeps the tag from being drawn.
        QTest::newRow("markup and a long answer: a short head, as plain text")
            << true << 400 << "<b>" + QByteArray(4000, 'x') + "</b>"
            << "Invalid result returned.<b>" + QString(197, 'x') + "...\nCause: HTTP status 400";
        // CR, LF and ESC are shown as the escapes \r, \n and \x1b, so the whole answer stays on
        // one line.
        QTest::newRow("line breaks and an escape in the answer: one line")
            << true << 200 << QByteArray("Not JSON\r\nCall 555-0100\x1b[5m")
            << "Invalid result returned.Not JSON\\r\\nCall 555-0100\\x1b[5m";
        QTest::newRow("plain text") << true << 200 << QByteArray("X") << "Invalid result returned.X";
        QTest::newRow("JSON array") << true << 200 << QByteArray("[{\"sr_id\": 1}]")
                                    << "Invalid result returned.[{\"sr_id\": 1}]";
        QTest::newRow("empty body") << true << 200 << QByteArray() << "Invalid result returned.";
        // sr_id without a message: one information message is still shown, and its text is empty.
        QTest::newRow("request number without message") << true << 200 << QByteArray("{\"sr_id\": 12}") << QString();
        QTest::newRow("no server") << false << 0 << QByteArray() << NETWORK_FAILED + "\nCause: connection refused";
    }

    void replies()
    {
        QFETCH(bool, serverUp);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        // The peer answers as the row says; without a server, the host points at a closed port and
        // nothing reaches the peer.
        if (serverUp)
            QVERIFY(m_https.peer().setReply(HttpsTestPeer::Reply::withStatus(status, body, "application/json")));
        else
            theApp()->config.eSignHost = QStringLiteral("127.0.0.1:%1").arg(closedPort());

        request(FORM_T1134, false, "123456789RC0001", QMessageBox::Yes);
        QVERIFY(!QApplication::overrideCursor());
        // Every row ends in exactly one information message, in plain text.
        QCOMPARE(m_sink->count(), 1);
        QCOMPARE(m_sink->records().at(0).kind, MessageRequest::Information);
        QCOMPARE(m_sink->records().at(0).text, expected);
        QCOMPARE(m_sink->records().at(0).textFormat, Qt::PlainText);
        QCOMPARE(m_https.peer().requests().size(), serverUp ? 1 : 0);
    }

    // A flooded head is a network failure like any other, the event loop
    // turning all along.
    void headerFlood_data()
    {
        QTest::addColumn<HttpsTestPeer::Reply>("reply");
        // Both floods go past the 64 KiB limit on the answer's headers that headerFlood's message
        // names.
        QTest::newRow("20 MiB of header lines") << HttpsTestPeer::Reply::headerFlood(20 * 1024 * 1024);
        QTest::newRow("one header line of 100 MiB") << HttpsTestPeer::Reply::longHeader(100 * 1024 * 1024);
    }

    void headerFlood()
    {
        QFETCH(HttpsTestPeer::Reply, reply);
        QVERIFY(m_https.peer().setReply(reply));
        // ExchangeWatch records whether the event loop kept turning during the request; its
        // summary explains a failure.
        ExchangeWatch watch;
        request(FORM_T1134, false, "123456789RC0001", QMessageBox::Yes);
        QVERIFY2(watch.stayedResponsive(), qPrintable(watch.summary()));
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(m_sink->texts(), QStringList{NETWORK_FAILED + "\nCause: answer headers too large (over 64 KiB)"});
        // The request itself still reached the peer once; only the answer was refused.
        QCOMPARE(m_https.peer().requests().size(), 1);
    }

    void answeringNoSendsNothing()
    {
        // Answering No ends the request before any upload and without a message.
        request(FORM_T1013, true, "046454286", QMessageBox::No);
        QCOMPARE(m_https.peer().requests().size(), 0);
        QCOMPARE(m_sink->count(), 0);
    }
};

int main(int argc, char* argv[])
{
    // The application object exists before the test object. The inner scope destroys the test,
    // with its view, before the application is deleted.
    TabWndApp* app = TabWndApp::instance(argc, argv);
    int result = 0;
    {
        TestRequestESignature test;
        result = QTest::qExec(&test, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_requestesignature.moc"
