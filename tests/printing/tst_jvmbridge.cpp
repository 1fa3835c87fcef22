// The Java VM bridge on Debian's OpenJDK 17 with the test renderer: the calls
// and their arguments in order, statuses and failures, paths outside ASCII,
// and one VM for every print of the run.
#include "CJvmBridge.h"
#include "TabWndApp.h"
#include "RendererSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Every slot goes through the one CJvmBridge instance, so the library and VM loaded in
// initTestCase carry over to each later slot and print.
class TestJvmBridge : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Owned here: made in initTestCase and deleted in cleanupTestCase.
    TestRenderer* m_renderer = nullptr;
    QString m_out; // the RetPdfPath preference
    // Only handed to the renderer as a path; the test never writes this file or creates its
    // "returns" folder.
    QString m_document; // a return file

    CJvmBridge& bridge() { return CJvmBridge::instance(); }

private slots:
    void initTestCase()
    {
        QCOMPARE(theApp()->initialize(), 0);
        QUILLET_SKIP_WITHOUT_RENDERER();
        QVERIFY(m_dir.isValid());
        m_renderer = new TestRenderer(m_dir.filePath("renderer"));
        // WithReport makes the renderer answer the path getter "if()String", which ends every
        // expected sequence below and supplies the reported pdfPath.
        QVERIFY2(testsupport::useTestRenderer(*m_renderer, TestRenderer::WithReport),
                 qPrintable(m_renderer->errorString()));

        CT1AppConfig& config = theApp()->config;
        // These two folders reach the renderer as Java strings (the "if(String)" and "a(String)"
        // calls), while the output folder and the document go as UTF-8 byte arrays.
        config.PDFPATH = "/opt/quillet/pdf";
        config.XMLPATH = QString::fromUtf8("/opt/quillet/xml é");
        // The space in the folder name checks that the byte array carries the whole path.
        m_out = m_dir.filePath("pdf out");
        QVERIFY(QDir().mkpath(m_out));
        m_document = m_dir.filePath("returns/abc.qlt");

        QCOMPARE(bridge().ensureLoaded(), 0);
        QVERIFY(bridge().isLoaded());
        QVERIFY(bridge().hasVm());
    }

    void cleanupTestCase() { delete m_renderer; }

    // Runs before each slot: it clears the recorded calls and the control string, and restores
    // PrintHeader and RetPdfPath, which callSequence and pathsOutsideAscii change.
    void init()
    {
        m_renderer->clearCalls();
        m_renderer->setControl(QString());
        theApp()->config.PrintHeader = true;
        theApp()->config.RetPdfPath = m_out;
    }

    // %out and %doc stand for the UTF-8 bytes (hex) of the output folder
    // and the document.
    void callSequence_data()
    {
        // How the columns show up, traced from the rows: valueC is the argument of "if(I)"; valueA
        // adds "a(I)" after "int()" only when nonzero; flag (as 1 or 0) and valueB are the two
        // arguments of "a(II)I"; printHeader off adds "try()" after "new()".
        QTest::addColumn<bool>("printHeader");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<int>("valueA");
        QTest::addColumn<int>("valueB");
        QTest::addColumn<int>("valueC");
        QTest::addColumn<QStringList>("expected");

        // The first four calls of every print are the renderer's constructor, then the PDF folder,
        // the XML folder and the output folder.
        const QString folders[] = {"<init>", "if(String) /opt/quillet/pdf",
                                   QString::fromUtf8("a(String) /opt/quillet/xml é"), "a([B) %out"};
        QStringList start(std::begin(folders), std::end(folders));
        QTest::newRow("the print of a return, header on")
            << true << false << 0 << 0 << 0
            << start + QStringList{"if(I) 0", "do()", "new()", "int()", "if([B)I %doc", "a(II)I 0 0", "if()String"};
        QTest::newRow("header off: try after new")
            << false << false << 0 << 0 << 0
            << start + QStringList{"if(I) 0", "do()",         "new()",      "try()",
                                   "int()",   "if([B)I %doc", "a(II)I 0 0", "if()String"};
        QTest::newRow("every value set") << true << true << 7 << 3 << 9
                                         << start + QStringList{"if(I) 9", "do()",         "new()",      "int()",
                                                                "a(I) 7",  "if([B)I %doc", "a(II)I 1 3", "if()String"};
        // -2 still yields "a(I) -2", so that call depends on valueA being nonzero, not positive;
        // -1 and -4 pass through unchanged.
        QTest::newRow("a negative value A is passed too")
            << true << false << -2 << -4 << -1
            << start + QStringList{"if(I) -1", "do()",         "new()",       "int()",
                                   "a(I) -2",  "if([B)I %doc", "a(II)I 0 -4", "if()String"};
    }

    void callSequence()
    {
        QFETCH(bool, printHeader);
        QFETCH(bool, flag);
        QFETCH(int, valueA);
        QFETCH(int, valueB);
        QFETCH(int, valueC);
        QFETCH(QStringList, expected);
        // Set before the print because the bridge reads the configuration at print time.
        theApp()->config.PrintHeader = printHeader;

        CString pdfPath;
        // A null output folder makes the print use the RetPdfPath preference, which is m_out here.
        QCOMPARE(bridge().printPdf(m_document, flag, valueA, valueB, valueC, nullptr, &pdfPath), 0);
        expected.replaceInStrings("%out", TestRenderer::hex(m_out));
        expected.replaceInStrings("%doc", TestRenderer::hex(m_document));
        QCOMPARE(m_renderer->calls(), expected);
        // The reported path is the output folder, then the document's file name, then ".pdf":
        // "abc.qlt" gives m_out + "/abc.qlt.pdf".
        QCOMPARE(QString(pdfPath), m_out + "/abc.qlt.pdf");
        QVERIFY(QFileInfo(pdfPath).isFile());
    }

    void outputFolderGivenWinsOverThePreference()
    {
        const QString folder = m_dir.filePath("given");
        QVERIFY(QDir().mkpath(folder));
        CString pdfPath;
        QCOMPARE(bridge().printPdf(m_document, false, 0, 0, 0, folder.toUtf8().constData(), &pdfPath), 0);
        // contains() instead of a whole-sequence match, since only the folder argument matters
        // here.
        QVERIFY(m_renderer->calls().contains("a([B) " + TestRenderer::hex(folder)));
        QCOMPARE(QString(pdfPath), folder + "/abc.qlt.pdf");
    }

    // Every byte array carries the whole UTF-8 text, and the reported path
    // comes back character for character (outside the basic plane too).
    void pathsOutsideAscii()
    {
        // é takes two UTF-8 bytes, each of 文件 takes three and 📄 takes four (a surrogate pair in
        // QString).
        const QString folder = m_dir.filePath(QString::fromUtf8("Sortie é 文件 📄"));
        const QString document = m_dir.filePath(QString::fromUtf8("Reçus/Société ü 📄.qlt"));
        QVERIFY(QDir().mkpath(folder));
        // init() puts m_out back before the next slot.
        theApp()->config.RetPdfPath = folder;

        CString pdfPath;
        QCOMPARE(bridge().printPdf(document, false, 0, 0, 0, nullptr, &pdfPath), 0);
        const QStringList calls = m_renderer->calls();
        QVERIFY(calls.contains("a([B) " + TestRenderer::hex(folder)));
        QVERIFY(calls.contains("if([B)I " + TestRenderer::hex(document)));
        QCOMPARE(QString(pdfPath), folder + QString::fromUtf8("/Société ü 📄.qlt.pdf"));
        QVERIFY(QFileInfo(pdfPath).isFile());
    }

    void results_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("pathReported");
        QTest::addColumn<QString>("lastCall");

        // Statuses 0, 5166 and 5167 count as success; 1, 5168 and -1 give -116 and stop at the
        // document step, so no later call is made.
        QTest::newRow("status 0") << "status=0" << 0 << true << "if()String";
        QTest::newRow("status 5166") << "status=5166" << 0 << true << "if()String";
        QTest::newRow("status 5167") << "status=5167" << 0 << true << "if()String";
        QTest::newRow("status 1") << "status=1" << -116 << false << "if([B)I";
        QTest::newRow("status 5168") << "status=5168" << -116 << false << "if([B)I";
        QTest::newRow("status -1") << "status=-1" << -116 << false << "if([B)I";
        // Any nonzero final result, positive or negative, gives -117.
        QTest::newRow("final call 1") << "final=1" << -117 << false << "a(II)I";
        QTest::newRow("final call -5") << "final=-5" << -117 << false << "a(II)I";
        QTest::newRow("the document step throws") << "throw=if([B)I" << -116 << false << "if([B)I";
        QTest::newRow("the final step throws") << "throw=a(II)I" << -117 << false << "a(II)I";
        // A throw in a set-up call is passed over; one in the document or final step gives -116 or
        // -117, and one in the path getter only loses the path.
        QTest::newRow("a set-up step throws, the print goes on") << "throw=do()" << 0 << true << "if()String";
        QTest::newRow("the path getter throws: no path") << "throw=if()String" << 0 << false << "if()String";
        QTest::newRow("no path reported") << "report=" << 0 << false << "if()String";
    }

    void results()
    {
        QFETCH(QString, control);
        QFETCH(int, expected);
        QFETCH(bool, pathReported);
        QFETCH(QString, lastCall);
        m_renderer->setControl(control);

        CString pdfPath;
        QCOMPARE(bridge().printPdf(m_document, false, 0, 0, 0, nullptr, &pdfPath), expected);
        QCOMPARE(!pdfPath.isEmpty(), pathReported);
        // section(' ', 0, 0) keeps the signature before the first space, which shows where the
        // sequence stopped.
        QCOMPARE(m_renderer->calls().last().section(' ', 0, 0), lastCall);
    }

    // The VM made at the start serves every later print: nothing is loaded
    // or created again, even when the setting no longer names a library.
    void oneVmForTheRun()
    {
        // Neither path exists; ensureLoaded still returns 0 because the VM from initTestCase is
        // kept.
        theApp()->config.JVMPATH = m_dir.filePath("nothing/libjvm.so");
        theApp()->config.JAVACLASSPATH = m_dir.filePath("nothing");
        QCOMPARE(bridge().ensureLoaded(), 0);
        CString first, second;
        QCOMPARE(bridge().printPdf(m_document, false, 0, 0, 0, nullptr, &first), 0);
        QCOMPARE(bridge().printPdf(m_document, false, 0, 0, 0, nullptr, &second), 0);
        // One "<init>" per print, meaning a new renderer object each time in the same VM; init()
        // cleared the calls of earlier slots.
        QCOMPARE(m_renderer->calls().count("<init>"), 2);
        QCOMPARE(first, second);
    }
};

// The inner block destroys the test object, and with it the temporary folder and the renderer,
// before the app is deleted.
int main(int argc, char* argv[])
{
    TabWndApp* app = TabWndApp::instance(argc, argv);
    int result = 0;
    {
        TestJvmBridge test;
        result = QTest::qExec(&test, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_jvmbridge.moc"
