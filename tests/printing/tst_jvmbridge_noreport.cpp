// A renderer without "if"() returning String: the print succeeds but no path
// comes back.
#include "../returndoc/ReturnTestData.h"
#include "CJvmBridge.h"
#include "Form_Return.h"
#include "RecordingMessageSink.h"
#include "TabWndApp.h"
#include "RendererSettings.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestJvmBridgeNoReport : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    TestRenderer* m_renderer = nullptr;

private slots:
    void initTestCase()
    {
        QCOMPARE(theApp()->initialize(), 0);
        QUILLET_SKIP_WITHOUT_RENDERER();
        m_renderer = new TestRenderer(m_dir.filePath("renderer"));
        // WithoutReport gives a renderer that lacks the String path getter.
        QVERIFY2(testsupport::useTestRenderer(*m_renderer, TestRenderer::WithoutReport),
                 qPrintable(m_renderer->errorString()));
        // The renderer writes here, because printPdf is given no output folder.
        theApp()->config.RetPdfPath = m_dir.path();
    }

    void cleanupTestCase() { delete m_renderer; }

    void noPathComesBack()
    {
        // Preset so the check shows that pdfPath is left as it was, not cleared.
        CString pdfPath = "before";
        QCOMPARE(CJvmBridge::instance().printPdf(m_dir.filePath("abc.qlt"), false, 0, 0, 0, nullptr, &pdfPath), 0);
        QCOMPARE(QString(pdfPath), QString("before"));
        // The final call is the last one recorded, so the path getter is never called.
        QCOMPARE(m_renderer->calls().last(), QString("a(II)I 0 0"));
    }

    // The return view's local print: the PDF may be there, but without a
    // reported path it cannot be shown, and the print service takes over.
    void localPrintCannotShowThePdf()
    {
        const QFileInfo file(m_dir.filePath("abc.qlt"));
        Form_Return view(&file, returntest::startedReturn("T106", EntityEntry::ENTITY_CORP), nullptr, nullptr, 1);
        RecordingMessageSink sink;

        // The return file is written and the print runs, yet with no path the result is
        // LOCAL_PDF_NOT_FOUND and exactly one message is shown.
        QCOMPARE(view.printReturnLocal(), int(Form_Return::LOCAL_PDF_NOT_FOUND));
        QCOMPARE(sink.texts(), QStringList{"Printable file is created, but it cannot be accessed somehow!"});
        QVERIFY(QFileInfo::exists(file.filePath()));
        QCOMPARE(m_renderer->calls().last(), QString("a(II)I 0 0"));
    }
};

// The test object, with its temporary folder and renderer, is destroyed before the app is deleted.
int main(int argc, char* argv[])
{
    TabWndApp* app = TabWndApp::instance(argc, argv);
    int result = 0;
    {
        TestJvmBridgeNoReport test;
        result = QTest::qExec(&test, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_jvmbridge_noreport.moc"
