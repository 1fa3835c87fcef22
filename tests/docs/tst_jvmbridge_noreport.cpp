// A renderer without "if"() returning String: the print succeeds but no path
// comes back.
#include "CJvmBridge.h"
#include "TabWndApp.h"
#include "TestRenderer.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// Checks that printPdf still returns 0 when the renderer, built WithoutReport, hands back no PDF
// path, and that the caller's path string is then left as it was.
class TestJvmBridgeNoReport : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    TestRenderer* m_renderer = nullptr;

private slots:
    void initTestCase()
    {
        // The application is initialized before anything else; if TestRenderer names a reason it
        // cannot run, the whole case is skipped before any renderer is built.
        QCOMPARE(theApp()->initialize(), 0);
        const QString missing = TestRenderer::whyUnavailable();
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        m_renderer = new TestRenderer(m_dir.filePath("renderer"));
        QVERIFY2(m_renderer->build(TestRenderer::WithoutReport), qPrintable(m_renderer->errorString()));
        m_renderer->exportFolder();
        // The program folder, JVM library, class path and return folder all point at this build,
        // so the bridge loads the renderer made here.
        theApp()->appDir = m_dir.filePath("program/bin");
        theApp()->config.JVMPATH = TestRenderer::libjvmPath();
        theApp()->config.JAVACLASSPATH = m_renderer->classPath();
        theApp()->config.RetPdfPath = m_dir.path();
    }

    void cleanupTestCase() { delete m_renderer; }

    void noPathComesBack()
    {
        // The "before" value is a sentinel: it survives only if printPdf never writes the path.
        CString pdfPath = "before";
        QCOMPARE(CJvmBridge::instance().printPdf(m_dir.filePath("abc.qlt"), false, 0, 0, 0, nullptr, &pdfPath), 0);
        QCOMPARE(QString(pdfPath), QString("before"));
        // Shows the renderer's last recorded call was "a(II)I" with arguments 0 0.
        QCOMPARE(m_renderer->calls().last(), QString("a(II)I 0 0"));
    }
};

int main(int argc, char* argv[])
{
    TabWndApp* app = TabWndApp::instance(argc, argv);
    int result = 0;
    {
        // The test object lives in its own scope so it is destroyed before the application it uses
        // is deleted.
        TestJvmBridgeNoReport test;
        result = QTest::qExec(&test, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_jvmbridge_noreport.moc"
