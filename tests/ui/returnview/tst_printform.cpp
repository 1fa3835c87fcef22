// Generate Form Print on real returns in their view, at a local print
// service: what each kind of return uploads, where the PDF lands, and that a
// reply without a PDF leaves no new file behind.
#include "../../returndoc/ReturnTestData.h"
#include "CPrintServerClient.h"
#include "DatabaseCheck.h"
#include "DlgQuorvelAfterPrint.h"
#include "Form_Return.h"
#include "HttpsTestFixture.h"
#include "IndividualTaxData.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "QWebClient.h"
#include "RecordingMessageSink.h"
#include "TabWndApp.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(HttpsTestPeer::Reply)

using namespace testsupport;

namespace {

const QString SAVE_FIRST = QStringLiteral(
    "Please save tax return to a tax return file first by menu Start | Save or Start | Save As.");
const QString XML_PATH = QStringLiteral("/render/xml");
const QString RETURN_PATH = QStringLiteral("/render/qlt");
const QString EMAIL = QStringLiteral("prep@example.org");
// Characters a form field must carry as themselves.
const QString PASSWORD = QStringLiteral("p&ss w\u00F6rd=1");

// A small PDF with bytes that text handling would change.
QByteArray pdfBytes()
{
    static const char bytes[] = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\r\n1 0 obj\n<<>>\nendobj\n\0\x01\xFF\r\n%%EOF\n";
    return QByteArray(bytes, int(sizeof(bytes) - 1));
}

QString errorCode(int code)
{
    return QStringLiteral("There seems to be some error, error code = %1").arg(code);
}

IndividualTaxData* newReturn(const QString& form, int entityType)
{
    const auto who = returntest::taxpayer(entityType);
    auto* doc = new IndividualTaxData(who.get(), 0);
    (doc->*returntest::mainFormStarters().value(form))();
    doc->fillEntityIntoMainForm(true);
    doc->calculateAll(nullptr);
    return doc;
}

// The return's taxpayer renamed, into its main form: an edit of the data in
// memory.
void renameTaxpayer(IndividualTaxData& doc, const QString& name)
{
    EntityEntry* who = doc.getEntity();
    who->update(who->getFirstName(), name, who->getEntityType(), who->getGovID(), "1 Bay St", "Toronto ON", "Canada",
                "M5J 2N8", who->getEmail(), "416-555-0199");
    doc.fillEntityIntoMainForm(true);
}

// "name=value" of each field part of an upload, in order, and the file part.
QStringList fieldsOf(const QList<HttpsTestPeer::Part>& parts, const HttpsTestPeer::Part** file)
{
    QStringList fields;
    for (const HttpsTestPeer::Part& part : parts) {
        if (part.hasFileName)
            *file = &part;
        else
            fields << QString::fromUtf8(part.name) + '=' + QString::fromUtf8(part.data);
    }
    return fields;
}

// What the after-print dialog showed.
struct AfterPrint
{
    QString title;
    QString link; // the label's text
    QString email; // proposed
};

// Scripts the after-print dialog: its texts into *shown, then Close, or the
// receiver typed and "Request E-Signature" pressed.
void expectAfterPrint(ModalDriver& driver, AfterPrint* shown, const QString& receiver = QString())
{
    driver.expect<DlgQuorvelAfterPrint>([shown, receiver](DlgQuorvelAfterPrint* d) {
        shown->title = d->windowTitle();
        shown->link = d->findChild<QLabel*>("lblFileLink")->text();
        shown->email = d->findChild<QLineEdit*>("edtToEmail")->text();
        if (receiver.isEmpty()) {
            QVERIFY(ModalDriver::clickButton(d, "Close"));
            return;
        }
        d->findChild<QLineEdit*>("edtToEmail")->setText(receiver);
        QVERIFY(ModalDriver::clickButton(d, "Request E-Signature"));
    });
}

// The anchor the dialog shows for the PDF: a file URL of its path.
QString anchorOf(const QString& pdfPath)
{
    const QString link = QUrl::fromLocalFile(pdfPath).toString().toHtmlEscaped();
    return QStringLiteral("<a href=\"%1\">%1</a>").arg(link);
}

// Every debug and warning line written while it lives.
class LogCapture
{
public:
    LogCapture() { s_previous = qInstallMessageHandler(&LogCapture::record); }
    ~LogCapture() { qInstallMessageHandler(s_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    static QStringList& lines()
    {
        static QStringList all;
        return all;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        lines() << text;
        s_previous(type, context, text);
    }
    static QtMessageHandler s_previous;
};
QtMessageHandler LogCapture::s_previous = nullptr;

} // namespace

class TestPrintForm : public QObject
{
    Q_OBJECT

private:
    RecordingMessageSink* m_sink = nullptr;
    HttpsTestFixture m_https;
    QTemporaryDir m_dir;
    QWidget m_mainWindow;

    // A view of the return, saved to that file in the test's folder.
    std::unique_ptr<Form_Return> savedView(IndividualTaxData* doc, const QString& name)
    {
        const QFileInfo info(m_dir.filePath(name));
        auto view = std::make_unique<Form_Return>(&info, doc, &m_mainWindow, nullptr, 1);
        QString path;
        view->writeFile(path);
        return view;
    }

    QList<HttpsTestPeer::Request> requests() { return m_https.peer().requests(); }

private slots:
    void initTestCase()
    {
        m_sink = new RecordingMessageSink;
        QCOMPARE(theApp()->initialize(), 0);
        QVERIFY(QDir().mkpath(theApp()->runDir));
        QVERIFY(m_dir.isValid());
        QVERIFY2(m_https.setUp(), qPrintable(m_https.errorString()));
        // A stalled service gives up soon, long after a loaded machine has
        // answered any other.
        QWebClient::setDefaultTimeout(3000);
        CT1AppConfig& config = theApp()->config;
        config.PrintServer = m_https.peer().host();
        config.PrintXmlPath = XML_PATH;
        config.PrintReturnPath = RETURN_PATH;
        config.QuorvelEmail = EMAIL;
        config.QuorvelPswd = PASSWORD;
    }

    void cleanupTestCase() { delete m_sink; }

    void init()
    {
        m_sink->clear();
        QVERIFY(m_https.peer().clear());
        QVERIFY(m_https.peer().setReply(HttpsTestPeer::Reply::ok(pdfBytes(), "application/pdf")));
    }

    // Each kind of return at the print service: the endpoint, the file part
    // and the fields in order; the PDF lands beside the return byte for byte.
    void uploads_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("entityType");
        QTest::addColumn<bool>("returnFile");
        QTest::addColumn<QStringList>("expected");
        const int person = EntityEntry::ENTITY_PERSON;
        const int corp = EntityEntry::ENTITY_CORP;
        const int trust = EntityEntry::ENTITY_TRUST;
        const int partnership = EntityEntry::ENTITY_PARTNERSHIP;
        const QStringList account{"username=" + EMAIL, "password=" + PASSWORD, "sfwrver=QLLT2024"};
        const QStringList version{"forversion=2024", "printfor=Quillet"};
        const auto xml = [&account](const QString& name) { return QStringList{"formname=" + name} + account; };
        const auto qlt = [&account, &version](const QString& name, const QString& subtype) {
            QStringList fields{"formname=" + name};
            if (!subtype.isEmpty())
                fields << "subtype=" + subtype;
            return fields + account + version;
        };

        QTest::newRow("a T1013: its forms XML") << "T1013" << corp << false << xml("E-Auth");
        QTest::newRow("a T1044: its forms XML") << "T1044" << corp << false << xml("T1044");
        QTest::newRow("an RC59: its forms XML") << "RC59" << corp << false << xml("RC59E");
        QTest::newRow("an RC59X: its forms XML") << "RC59X" << corp << false << xml("RC59XE");
        QTest::newRow("a T3010 of a trust: its forms XML, no subtype") << "T3010" << trust << false << xml("T3010");
        QTest::newRow("a corporation's T1134: the return file, subtype T2")
            << "T1134" << corp << true << qlt("T1134", "T2");
        QTest::newRow("a trust's T1134: the return file, subtype T3") << "T1134" << trust << true << qlt("T1134", "T3");
        QTest::newRow("a person's T1134: the return file, no subtype") << "T1134" << person << true << qlt("T1134", "");
        QTest::newRow("a partnership's T1134: the return file, no subtype")
            << "T1134" << partnership << true << qlt("T1134", "");
        QTest::newRow("an NR5, outside the form table: NoName") << "NR5" << corp << true << qlt("NoName", "T2");
    }

    void uploads()
    {
        QFETCH(QString, form);
        QFETCH(int, entityType);
        QFETCH(bool, returnFile);
        QFETCH(QStringList, expected);
        const QString path = returnFile ? RETURN_PATH : XML_PATH;
        const QByteArray partName = returnFile ? "qltforpdf" : "xmlforpdf";
        const QByteArray fileName = returnFile ? "qllt002.qlt" : "qllt001.xml";

        auto view = savedView(newReturn(form, entityType), form + ".qlt");
        const QString returnPath = m_dir.filePath(form + ".qlt");
        const QString pdfPath = returnPath + ".pdf";
        QFile::remove(pdfPath);
        ModalDriver driver;
        AfterPrint shown;
        expectAfterPrint(driver, &shown);
        view->printForm(1);
        QVERIFY(driver.allAnswered());
        QCOMPARE(m_sink->texts(), QStringList());
        QCOMPARE(shown.title, QStringLiteral("Generate Printable Form"));
        QCOMPARE(shown.link, anchorOf(pdfPath));
        QCOMPARE(shown.email, QString(view->getReturn()->getEntity()->getEmail()));

        const QList<HttpsTestPeer::Request> sent = requests();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).method, QByteArray("POST"));
        QCOMPARE(sent.at(0).path, path.toUtf8());
        const HttpsTestPeer::Part* file = nullptr;
        const QList<HttpsTestPeer::Part> parts = sent.at(0).multipartParts();
        QCOMPARE(fieldsOf(parts, &file), expected);
        QVERIFY(file);
        QCOMPARE(file->name, partName);
        QCOMPARE(file->fileName, fileName);
        // The file goes last, after the fields.
        QCOMPARE(&parts.last(), file);
        if (returnFile) {
            QCOMPARE(file->data, fileBytes(returnPath));
        } else {
            const QString xmlPath = m_dir.filePath(form + ".xml");
            QCOMPARE(view->getReturn()->saveMainFormXml(xmlPath), int(IndividualTaxData::FILE_SAVED));
            QCOMPARE(file->data, fileBytes(xmlPath));
            QCOMPARE(fileBytes(QDir(theApp()->runDir).filePath("qllt001.xml")), file->data);
        }
        QCOMPARE(fileBytes(pdfPath), pdfBytes());
    }

    // Replies that carry no PDF: the message with the upload's own code, no
    // new PDF, an earlier one as it was, no temporary file left over, and
    // the account not in the diagnostics.
    void repliesWithoutPdf_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<HttpsTestPeer::Reply>("reply");
        QTest::addColumn<bool>("earlier");
        QTest::addColumn<int>("expected");
        using Reply = HttpsTestPeer::Reply;
        const QByteArray page = "<html><body><h1>Sorry</h1>Try again later.</body></html>";
        const int notPdf = CPrintServerClient::PRINT_NOT_PDF;
        const int noReply = CPrintServerClient::PRINT_NO_REPLY;
        QTest::newRow("an HTML page with 200, an earlier PDF")
            << "T1134" << Reply::ok(page, "text/html") << true << notPdf;
        QTest::newRow("an HTML page with 200, no earlier PDF")
            << "T1013" << Reply::ok(page, "text/html") << false << notPdf;
        QTest::newRow("an HTML page with 500")
            << "T1134" << Reply::withStatus(500, page, "text/html") << true << notPdf;
        QTest::newRow("a PDF with 500") << "T1044" << Reply::withStatus(500, pdfBytes(), "application/pdf") << true
                                        << notPdf;
        QTest::newRow("an empty body") << "T1013" << Reply::ok(QByteArray(), "application/pdf") << true << notPdf;
        QTest::newRow("other bytes with 200")
            << "T1134" << Reply::ok(QByteArray("PK\x03\x04 not a pdf"), "application/pdf") << true << notPdf;
        QTest::newRow("a PDF cut short") << "T1134" << Reply::truncated(pdfBytes()) << true << noReply;
        QTest::newRow("bytes that are not HTTP") << "T1134" << Reply::garbage() << true << noReply;
        QTest::newRow("a stalled service") << "T1013" << Reply::stall() << true << noReply;
    }

    void repliesWithoutPdf()
    {
        QFETCH(QString, form);
        QFETCH(HttpsTestPeer::Reply, reply);
        QFETCH(bool, earlier);
        QFETCH(int, expected);
        QVERIFY(m_https.peer().setReply(reply));

        QTemporaryDir dir;
        const QFileInfo info(dir.filePath("abc.qlt"));
        Form_Return view(&info, newReturn(form, EntityEntry::ENTITY_CORP), &m_mainWindow, nullptr, 1);
        QString returnPath;
        view.writeFile(returnPath);
        const QString pdfPath = returnPath + ".pdf";
        const QByteArray old = "%PDF-1.4 the earlier print";
        if (earlier) {
            QFile file(pdfPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        LogCapture::lines().clear();
        {
            LogCapture log;
            view.printForm(1);
        }
        // The account goes to the service only, never into the log.
        const QString logged = LogCapture::lines().join('\n');
        QVERIFY(!LogCapture::lines().isEmpty());
        QVERIFY2(!logged.contains(PASSWORD) && !logged.contains(EMAIL), qPrintable(logged));

        // One upload, one request, whatever the service did.
        QCOMPARE(requests().size(), 1);
        QCOMPARE(m_sink->texts().size(), 1);
        QVERIFY2(m_sink->texts().at(0).startsWith(errorCode(expected) + "\nCause: "),
                 qPrintable(m_sink->texts().at(0)));
        QCOMPARE(m_sink->records().at(0).hadParent, false);
        if (earlier)
            QCOMPARE(fileBytes(pdfPath), old);
        else
            QVERIFY(!QFile::exists(pdfPath));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 earlier ? QStringList({"abc.qlt", "abc.qlt.pdf"}) : QStringList{"abc.qlt"});
    }

    // Edits made since the last save: in the forms XML, made from the
    // return in memory, and not in the return file, which goes as saved.
    void editsSinceTheSave_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("expected");
        QTest::newRow("forms XML: an RC59") << "RC59" << true;
        QTest::newRow("forms XML: a T1013") << "T1013" << true;
        QTest::newRow("return file: a T1134") << "T1134" << false;
    }

    void editsSinceTheSave()
    {
        QFETCH(QString, form);
        QFETCH(bool, expected);
        auto view = savedView(newReturn(form, EntityEntry::ENTITY_CORP), "edited.qlt");
        const QByteArray saved = fileBytes(m_dir.filePath("edited.qlt"));
        renameTaxpayer(*view->getReturn(), "Renamed Holdings");
        QVERIFY(view->hasChanges());
        ModalDriver driver;
        AfterPrint shown;
        expectAfterPrint(driver, &shown);
        view->printForm(1);
        QVERIFY(driver.allAnswered());
        QCOMPARE(m_sink->texts(), QStringList());

        const QList<HttpsTestPeer::Request> sent = requests();
        QCOMPARE(sent.size(), 1);
        const HttpsTestPeer::Part* file = nullptr;
        const QList<HttpsTestPeer::Part> parts = sent.at(0).multipartParts();
        fieldsOf(parts, &file);
        QVERIFY(file);
        QCOMPARE(file->data.contains("Renamed Holdings"), expected);
        if (!expected)
            QCOMPARE(file->data, saved);
    }

    // No account in the settings: the upload still goes out, its account
    // fields present and empty; the service's answer decides.
    void emptyAccount_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("forms XML: a T1013")
            << "T1013" << QStringList{"formname=E-Auth", "username=", "password=", "sfwrver=QLLT2024"};
        QTest::newRow("return file: a T1134")
            << "T1134" << QStringList{"formname=T1134",   "subtype=T2",      "username=",       "password=",
                                      "sfwrver=QLLT2024", "forversion=2024", "printfor=Quillet"};
    }

    void emptyAccount()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, expected);
        CT1AppConfig& config = theApp()->config;
        config.QuorvelEmail.clear();
        config.QuorvelPswd.clear();
        auto view = savedView(newReturn(form, EntityEntry::ENTITY_CORP), "noaccount.qlt");
        ModalDriver driver;
        AfterPrint shown;
        expectAfterPrint(driver, &shown);
        view->printForm(1);
        config.QuorvelEmail = EMAIL;
        config.QuorvelPswd = PASSWORD;
        QVERIFY(driver.allAnswered());
        QCOMPARE(m_sink->texts(), QStringList());

        const QList<HttpsTestPeer::Request> sent = requests();
        QCOMPARE(sent.size(), 1);
        const HttpsTestPeer::Part* file = nullptr;
        QCOMPARE(fieldsOf(sent.at(0).multipartParts(), &file), expected);
        QVERIFY(file);
        QCOMPARE(fileBytes(m_dir.filePath("noaccount.qlt.pdf")), pdfBytes());
    }

    // The after-print dialog accepted with the receiver's address and the
    // question answered Yes: the new PDF goes to the e-signature service
    // under its own name, for the taxpayer. A name with "#", a space and a
    // backslash (a plain character here) still links to the PDF itself.
    void eSignatureAfterPrint()
    {
        theApp()->config.eSignHost = m_https.peer().host();
        QVERIFY(m_https.peer().queueReply(HttpsTestPeer::Reply::ok(pdfBytes(), "application/pdf")));
        QVERIFY(m_https.peer().queueReply(
            HttpsTestPeer::Reply::ok("{\"sr_id\": 12, \"message\": \"Request sent.\"}", "application/json")));
        const QString name = QStringLiteral("Acme #2 a\\b.qlt");
        auto view = savedView(newReturn("T1013", EntityEntry::ENTITY_CORP), name);
        const QString pdfPath = m_dir.filePath(name) + ".pdf";

        ModalDriver driver;
        AfterPrint shown;
        expectAfterPrint(driver, &shown, "signer@example.org");
        QString question;
        driver.expect<QMessageBox>([&question](QMessageBox* box) {
            question = box->text();
            ModalDriver::answer(QMessageBox::Yes)(box);
        });
        view->printForm(1);
        QVERIFY(driver.allAnswered());
        QCOMPARE(shown.email, QStringLiteral("office@example.org"));
        QCOMPARE(shown.link, anchorOf(pdfPath));
        QCOMPARE(QUrl(QUrl::fromLocalFile(pdfPath).toString()).toLocalFile(), pdfPath);
        QVERIFY2(question.startsWith("An E-Signature link email will be sent to signer@example.org."),
                 qPrintable(question));
        QCOMPARE(m_sink->texts(), QStringList{"Request sent."});

        const QList<HttpsTestPeer::Request> sent = requests();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(1).path, QByteArray("/api/signature-requests"));
        const HttpsTestPeer::Part* file = nullptr;
        const QList<HttpsTestPeer::Part> parts = sent.at(1).multipartParts();
        const QStringList fields = fieldsOf(parts, &file);
        QVERIFY(file);
        QCOMPARE(file->name, QByteArray("document_file"));
        QCOMPARE(QString::fromUtf8(file->fileName), name + ".pdf");
        QCOMPARE(file->data, pdfBytes());
        QCOMPARE(fields.mid(0, 3), (QStringList{"email=signer@example.org", "password=6789", "licdata=123456789"}));
        QVERIFY(fields.contains("date_pos=[{\"page\": 0}]"));
        QVERIFY(fields.contains("sender_note=This is for Acme Inc. (tax year 2024), default password is last 4 digits "
                                "of SIN/BN/TN/PN"));
    }

    // A return without a file has no place for its PDF: the view says so
    // (over itself) and nothing is sent.
    void untitledReturn()
    {
        Form_Return view(nullptr, newReturn("T1013", EntityEntry::ENTITY_CORP), &m_mainWindow, nullptr, 1);
        view.printForm(1);
        QCOMPARE(m_sink->texts(), QStringList{SAVE_FIRST});
        QCOMPARE(m_sink->records().at(0).parent.data(), &view);
        QCOMPARE(requests().size(), 0);
    }

    // A forms XML that cannot be written stops the print: neither the file
    // of an earlier print nor anything else goes out.
    void formsXmlNotWritten()
    {
        const QString xmlPath = QDir(theApp()->runDir).filePath("qllt001.xml");
        QFile::remove(xmlPath);
        // A folder in the file's place: the file cannot be written.
        QVERIFY(QDir().mkpath(xmlPath));
        auto view = savedView(newReturn("RC59", EntityEntry::ENTITY_CORP), "blocked.qlt");
        view->printForm(1);
        QVERIFY(QDir().rmdir(xmlPath));
        QCOMPARE(m_sink->texts(), QStringList{QStringLiteral("Software cannot write the file %1.").arg(xmlPath)});
        QCOMPARE(requests().size(), 0);
        QVERIFY(!QFile::exists(m_dir.filePath("blocked.qlt.pdf")));
    }

    // A PDF that cannot be written beside the return is said with its own
    // code; what stands in its place stays.
    void pdfNotWritten()
    {
        auto view = savedView(newReturn("T1134", EntityEntry::ENTITY_CORP), "nowhere.qlt");
        const QString pdfPath = m_dir.filePath("nowhere.qlt.pdf");
        QVERIFY(QDir().mkpath(pdfPath));
        view->printForm(1);
        QCOMPARE(requests().size(), 1);
        QCOMPARE(m_sink->texts().size(), 1);
        QVERIFY(m_sink->texts().at(0).startsWith(errorCode(CPrintServerClient::PRINT_NOT_WRITTEN) +
                                                 "\nCause: the PDF could not be written: "));
        QVERIFY(QFileInfo(pdfPath).isDir());
        QVERIFY(QDir().rmdir(pdfPath));
    }

    // The main window's Generate Form Print ends in the view's print.
    void mainWindowPrints()
    {
        theApp()->config.Netfile20 = false;
        theApp()->config.RetPdfPath = m_dir.filePath("pdf");
        MainWindow* window = MainWindow::instance(nullptr);
        theApp()->mainWindow = window;
        const QFileInfo info(m_dir.filePath("window.qlt"));
        window->openReturnView(&info, newReturn("T1134", EntityEntry::ENTITY_CORP));
        QString path;
        window->currentView()->writeFile(path);
        QAction* print = window->findChild<QAction*>("actionGenerate_Print_pdf_Files");
        QVERIFY(print);
        ModalDriver driver;
        AfterPrint shown;
        expectAfterPrint(driver, &shown);
        print->trigger();
        QVERIFY(driver.allAnswered());
        QCOMPARE(m_sink->texts(), QStringList());
        QCOMPARE(requests().size(), 1);
        QCOMPARE(fileBytes(path + ".pdf"), pdfBytes());
        window->discardAllViews();
    }
};

int main(int argc, char* argv[])
{
    TabWndApp* app = TabWndApp::instance(argc, argv);
    int result = 0;
    {
        TestPrintForm test;
        result = QTest::qExec(&test, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_printform.moc"
