// A class path without the renderer: the VM comes up, the renderer is not
// there, and a later try looks again in the same VM instead of making another.
#include "../returndoc/ReturnTestData.h"
#include "CJvmBridge.h"
#include "DatabaseCheck.h"
#include "DlgQuorvelAfterPrint.h"
#include "Form_Return.h"
#include "HttpsTestFixture.h"
#include "ModalDriver.h"
#include "QWebClient.h"
#include "RecordingMessageSink.h"
#include "RendererSettings.h"
#include "TabWndApp.h"
#include "TestRenderer.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestJvmBridgeNoClass : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    HttpsTestFixture m_https;

private slots:
    void initTestCase()
    {
        QCOMPARE(theApp()->initialize(), 0);
        QUILLET_SKIP_WITHOUT_RENDERER();
        theApp()->appDir = m_dir.filePath("program/bin");
        theApp()->config.JVMPATH = TestRenderer::libjvmPath();
        theApp()->config.JAVACLASSPATH = m_dir.path();
    }

    void noRenderer()
    {
        CJvmBridge& bridge = CJvmBridge::instance();
        QCOMPARE(bridge.ensureLoaded(), -101);
        QVERIFY(bridge.hasVm());
        QVERIFY(!bridge.isLoaded());
        // Not -10: the VM of the first try is asked again, none is created.
        QCOMPARE(bridge.ensureLoaded(), -101);
        CString pdfPath;
        QCOMPARE(bridge.printPdf(m_dir.filePath("abc.qlt"), false, 0, 0, 0, nullptr, &pdfPath), -101);
    }

    // The return view's local print says nothing of the missing renderer
    // and leaves the print to the print service.
    void localPrintWithoutRenderer()
    {
        const QFileInfo file(m_dir.filePath("abc.qlt"));
        Form_Return view(&file, returntest::startedReturn("T106", EntityEntry::ENTITY_CORP), nullptr, nullptr, 1);
        RecordingMessageSink sink;

        QCOMPARE(view.printReturnLocal(), int(Form_Return::LOCAL_PDF_NO_VM));
        QCOMPARE(sink.texts(), QStringList());
        QVERIFY(!QFileInfo::exists(file.filePath()));
    }

    // Generate Form Print in testing mode: the return goes to the print
    // service, with nothing said of the renderer.
    void printFallsToTheService()
    {
        QVERIFY2(m_https.setUp(), qPrintable(m_https.errorString()));
        QWebClient::setDefaultTimeout(3000);
        QVERIFY(testsupport::usePrintService(m_https));
        theApp()->config.MODEDEBUG = true;
        const QFileInfo file(m_dir.filePath("print.qlt"));
        Form_Return view(&file, returntest::startedReturn("T106", EntityEntry::ENTITY_CORP), nullptr, nullptr, 1);
        QString path;
        QVERIFY(view.writeFile(path) != 0);
        RecordingMessageSink sink;
        testsupport::ModalDriver driver;
        driver.expect<DlgQuorvelAfterPrint>(testsupport::ModalDriver::reject());

        view.printForm(1);
        QVERIFY(driver.allAnswered());
        QCOMPARE(sink.texts(), QStringList());
        QCOMPARE(m_https.peer().requests().size(), 1);
        QCOMPARE(testsupport::fileBytes(path + ".pdf"), testsupport::servicePdf());
    }
};

int main(int argc, char* argv[])
{
    TabWndApp* app = TabWndApp::instance(argc, argv);
    int result = 0;
    {
        TestJvmBridgeNoClass test;
        result = QTest::qExec(&test, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_jvmbridge_noclass.moc"
