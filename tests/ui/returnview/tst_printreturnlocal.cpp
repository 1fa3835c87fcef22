// Testing mode's local PDF of an open return, on Debian's OpenJDK 17 with the
// test renderer: the link dialog, the messages of each failure with the result
// the print road gets, a return without a file, paths outside ASCII, Generate
// Form Print trying it before the print service (at a local HTTPS peer), and
// one VM for every print of the run.
#include "../../returndoc/ReturnTestData.h"
#include "CJvmBridge.h"
#include "DatabaseCheck.h"
#include "DlgMsgWithLink.h"
#include "DlgQuorvelAfterPrint.h"
#include "Form_Return.h"
#include "HttpsTestFixture.h"
#include "IndividualTaxData.h"
#include "ModalDriver.h"
#include "PageHost.h"
#include "QWebClient.h"
#include "RecordingMessageSink.h"
#include "TabWndApp.h"
#include "RendererSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace testsupport;

namespace {

const QString LINK_MESSAGE = QStringLiteral("A pdf file is created in the following folder, you can click the link or "
                                            "manually open it in adobe reader, foxit reader program to finish print.");
const QString SAVE_FIRST = QStringLiteral(
    "Please save tax return to a tax return file first by menu Start | Save or Start | Save As.");
const QString NOT_ACCESSIBLE = QStringLiteral("Printable file is created, but it cannot be accessed somehow!");
const QString DOCUMENT_FAILED = QStringLiteral(
    "Cannot generate .pdf file, check if output folder pathname contains non-English characters.");
const QString FINISH_FAILED = QStringLiteral(
    "The output PDF file is now opened by another application, e.g. Acrobat Reader. Please close the PDF file and "
    "try generate PDF file again.\nor anti-virus software blocks pdf file generation.");

// What the link dialog showed.
struct LinkDialog
{
    QString title;
    QString message;
    QString href;
};

// Scripts the link dialog: what it shows is kept, then Ok.
void expectLinkDialog(ModalDriver& driver, LinkDialog* shown)
{
    driver.expect<DlgMsgWithLink>([shown](DlgMsgWithLink* dialog) {
        shown->title = dialog->windowTitle();
        if (auto* message = dialog->findChild<QLabel*>("lblMsg1"))
            shown->message = message->text();
        if (auto* link = dialog->findChild<QLabel*>("lblLink")) {
            const QRegularExpressionMatch href = QRegularExpression("href=\"([^\"]*)\"").match(link->text());
            shown->href = href.captured(1).replace("&amp;", "&");
        }
        testsupport::saveScreenshot(dialog, QStringLiteral("DlgMsgWithLink_printReturnLocal"));
        ModalDriver::answer(QMessageBox::Ok)(dialog);
    });
}

} // namespace

class TestPrintReturnLocal : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    TestRenderer* m_renderer = nullptr;
    RecordingMessageSink* m_sink = nullptr;
    HttpsTestFixture m_https;
    QString m_out; // the RetPdfPath preference
    QString m_returns; // the folder of the return files

    // A view of a T106 return, saved as that file of the returns folder
    // (none: untitled).
    Form_Return* newView(const QString& fileName)
    {
        const QFileInfo info(QDir(m_returns).filePath(fileName));
        return new Form_Return(fileName.isEmpty() ? nullptr : &info,
                               returntest::startedReturn("T106", EntityEntry::ENTITY_CORP), nullptr, nullptr, 1);
    }

private slots:
    void initTestCase()
    {
        m_sink = new RecordingMessageSink;
        QCOMPARE(theApp()->initialize(), 0);
        QVERIFY2(m_https.setUp(), qPrintable(m_https.errorString()));
        QWebClient::setDefaultTimeout(3000);
        QUILLET_SKIP_WITHOUT_RENDERER();
        QVERIFY(m_dir.isValid());
        m_renderer = new TestRenderer(m_dir.filePath("renderer"));
        QVERIFY2(testsupport::useTestRenderer(*m_renderer, TestRenderer::WithReport),
                 qPrintable(m_renderer->errorString()));

        m_out = m_dir.filePath("pdf");
        m_returns = m_dir.filePath("returns");
        QVERIFY(QDir().mkpath(m_out));
        QVERIFY(QDir().mkpath(m_returns));
    }

    void cleanupTestCase()
    {
        delete m_renderer;
        delete m_sink;
    }

    void init()
    {
        m_sink->clear();
        m_renderer->clearCalls();
        m_renderer->setControl(QString());
        theApp()->config.RetPdfPath = m_out;
        theApp()->config.MODEDEBUG = true;
        QVERIFY(usePrintService(m_https));
    }

    // Statuses that count as success, and a reported path whose backslash
    // is part of a file name here: the link dialog names the file the
    // renderer wrote, and nothing else is said.
    void pdfMade_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("pdfName");
        QTest::newRow("status 0") << "status=0"
                                  << "abc.qlt.pdf";
        QTest::newRow("status 5166") << "status=5166"
                                     << "abc.qlt.pdf";
        QTest::newRow("status 5167") << "status=5167"
                                     << "abc.qlt.pdf";
        QTest::newRow("a backslash in the reported name") << "report=%out/R\\D #1.pdf"
                                                          << "R\\D #1.pdf";
    }

    void pdfMade()
    {
        QFETCH(QString, control);
        QFETCH(QString, pdfName);
        m_renderer->setControl(control.replace("%out", m_out));
        std::unique_ptr<Form_Return> view(newView("abc.qlt"));
        LinkDialog shown;
        ModalDriver driver;
        expectLinkDialog(driver, &shown);

        QCOMPARE(view->printReturnLocal(), int(Form_Return::LOCAL_PDF_DONE));
        QVERIFY(driver.allAnswered());
        QCOMPARE(m_sink->texts(), QStringList());
        QCOMPARE(shown.title, QString("Generate Printable Return File"));
        QCOMPARE(shown.message, LINK_MESSAGE);
        const QUrl link(shown.href);
        QCOMPARE(link.scheme(), QString("file"));
        QCOMPARE(link.toLocalFile(), m_out + "/" + pdfName);
        QVERIFY(QFileInfo(link.toLocalFile()).isFile());
        // The renderer was handed the return file as it is now.
        const QString document = m_returns + "/abc.qlt";
        QVERIFY(m_renderer->calls().contains("if([B)I " + TestRenderer::hex(document)));
        QVERIFY(QFileInfo(document).isFile());
        QVERIFY(!view->hasChanges());
    }

    // Every failure is told with its message and ends in the result that
    // hands the print to the print service; no link dialog.
    void failures_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("expected");
        QTest::newRow("status 1") << "status=1" << DOCUMENT_FAILED << 99;
        QTest::newRow("status 5168") << "status=5168" << DOCUMENT_FAILED << 99;
        QTest::newRow("the document step throws") << "throw=if([B)I" << DOCUMENT_FAILED << 99;
        QTest::newRow("final call 1") << "final=1" << FINISH_FAILED << 99;
        QTest::newRow("final call -5") << "final=-5" << FINISH_FAILED << 99;
        QTest::newRow("the renderer cannot be created") << "throw=<init>"
                                                        << "Print error occurred, error code = -108!" << 99;
        QTest::newRow("no path reported") << "report=" << NOT_ACCESSIBLE << 107;
        QTest::newRow("a path where nothing was written") << "write=0" << NOT_ACCESSIBLE << 107;
        QTest::newRow("a folder reported") << "report=%out;write=0" << NOT_ACCESSIBLE << 107;
    }

    void failures()
    {
        QFETCH(QString, control);
        QFETCH(QString, message);
        QFETCH(int, expected);
        m_renderer->setControl(control.replace("%out", m_out));
        QFile::remove(m_out + "/abc.qlt.pdf");
        std::unique_ptr<Form_Return> view(newView("abc.qlt"));
        view->show();

        QCOMPARE(view->printReturnLocal(), expected);
        QCOMPARE(m_sink->texts(), QStringList{message});
        QCOMPARE(m_sink->records().first().parent.data(), static_cast<QWidget*>(view.get()));
    }

    // An untitled return is not written and the renderer never runs; a
    // file that cannot be written is not rendered from what was there.
    void noReturnFile_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("untitled") << "" << QStringList{SAVE_FIRST};
        QTest::newRow("a folder that is not there")
            << "gone/abc.qlt" << QStringList{"Software cannot write the file %1."};
    }

    void noReturnFile()
    {
        QFETCH(QString, fileName);
        QFETCH(QStringList, expected);
        std::unique_ptr<Form_Return> view(newView(fileName));

        QCOMPARE(view->printReturnLocal(), int(Form_Return::LOCAL_PDF_NOT_SAVED));
        QCOMPARE(m_sink->texts(), expected.replaceInStrings("%1", view->getFullPath()));
        QCOMPARE(m_renderer->calls(), QStringList());
    }

    // The return file's folder and name, and the output folder, reach the
    // renderer as their whole UTF-8 bytes; the link names the PDF exactly.
    void pathsOutsideAscii()
    {
        const QString out = m_dir.filePath(QString::fromUtf8("Sortie é 文件"));
        QVERIFY(QDir().mkpath(out));
        theApp()->config.RetPdfPath = out;
        const QString fileName = QString::fromUtf8("Reçus 📄/Société ü.qlt");
        QVERIFY(QDir(m_returns).mkpath(QString::fromUtf8("Reçus 📄")));
        std::unique_ptr<Form_Return> view(newView(fileName));
        LinkDialog shown;
        ModalDriver driver;
        expectLinkDialog(driver, &shown);

        QCOMPARE(view->printReturnLocal(), 0);
        QVERIFY(driver.allAnswered());
        const QStringList calls = m_renderer->calls();
        QVERIFY(calls.contains("a([B) " + TestRenderer::hex(out)));
        QVERIFY(calls.contains("if([B)I " + TestRenderer::hex(m_returns + "/" + fileName)));
        QCOMPARE(QUrl(shown.href).toLocalFile(), out + QString::fromUtf8("/Société ü.qlt.pdf"));
    }

    // Generate Form Print: in testing mode a local PDF ends the road before
    // the print service; a failed local print is told, then the return goes
    // to the service (its PDF lands beside the return file and the
    // after-print dialog follows). Outside testing mode the renderer is never
    // asked.
    void printForm_data()
    {
        QTest::addColumn<bool>("testing");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("uploaded");
        QTest::newRow("a local PDF: nothing sent") << true << "abc.qlt"
                                                   << "" << QStringList() << false;
        QTest::newRow("status 5166: nothing sent") << true << "abc.qlt"
                                                   << "status=5166" << QStringList() << false;
        QTest::newRow("the document step fails, then the upload") << true << "abc.qlt"
                                                                  << "status=1" << QStringList{DOCUMENT_FAILED} << true;
        QTest::newRow("the last call fails, then the upload") << true << "abc.qlt"
                                                              << "final=1" << QStringList{FINISH_FAILED} << true;
        QTest::newRow("no PDF to show, then the upload") << true << "abc.qlt"
                                                         << "report=" << QStringList{NOT_ACCESSIBLE} << true;
        // The service needs the file too: asked once, nothing sent.
        QTest::newRow("an untitled return") << true << ""
                                            << "" << QStringList{SAVE_FIRST} << false;
        QTest::newRow("outside testing mode: straight to the service") << false << "abc.qlt"
                                                                       << "" << QStringList() << true;
    }

    void printForm()
    {
        QFETCH(bool, testing);
        QFETCH(QString, fileName);
        QFETCH(QString, control);
        QFETCH(QStringList, messages);
        QFETCH(bool, uploaded);
        theApp()->config.MODEDEBUG = testing;
        m_renderer->setControl(control);
        const QString document = m_returns + "/abc.qlt";
        QFile::remove(document + ".pdf");
        QFile::remove(m_out + "/abc.qlt.pdf");
        std::unique_ptr<Form_Return> view(newView(fileName));
        LinkDialog shown;
        ModalDriver driver;
        const bool local = testing && !uploaded && messages.isEmpty();
        if (local)
            expectLinkDialog(driver, &shown);
        if (uploaded)
            driver.expect<DlgQuorvelAfterPrint>(ModalDriver::reject());

        view->printForm(1);
        QVERIFY(driver.allAnswered());
        QCOMPARE(m_sink->texts(), messages);
        const bool rendered = testing && !fileName.isEmpty();
        QCOMPARE(m_renderer->calls().contains("if([B)I " + TestRenderer::hex(document)), rendered);
        const QList<HttpsTestPeer::Request> sent = m_https.peer().requests();
        QCOMPARE(sent.size(), uploaded ? 1 : 0);
        if (uploaded) {
            QCOMPARE(sent.at(0).path, QByteArray(PRINT_RETURN_PATH));
            QCOMPARE(fileBytes(document + ".pdf"), servicePdf());
        } else {
            QVERIFY(!QFile::exists(document + ".pdf"));
        }
        if (local)
            QCOMPARE(QUrl(shown.href).toLocalFile(), m_out + "/abc.qlt.pdf");
    }

    // The VM made by the first print (this function's own when it runs
    // alone) serves every later one, even once the settings name no library
    // and no renderer. Runs last, since it leaves those settings.
    void oneVmForTheRun()
    {
        std::unique_ptr<Form_Return> view(newView("abc.qlt"));
        for (int print = 0; print < 3; ++print) {
            if (print == 1) {
                QVERIFY(CJvmBridge::instance().hasVm());
                m_renderer->clearCalls();
                theApp()->config.JVMPATH = m_dir.filePath("nothing/libjvm.so");
                theApp()->config.JAVACLASSPATH = m_dir.filePath("nothing");
            }
            LinkDialog shown;
            ModalDriver driver;
            expectLinkDialog(driver, &shown);
            QCOMPARE(view->printReturnLocal(), 0);
            QVERIFY(driver.allAnswered());
        }
        QCOMPARE(m_renderer->calls().count("<init>"), 2);
    }
};

int main(int argc, char* argv[])
{
    TabWndApp* app = TabWndApp::instance(argc, argv);
    int result = 0;
    {
        TestPrintReturnLocal test;
        result = QTest::qExec(&test, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_printreturnlocal.moc"
