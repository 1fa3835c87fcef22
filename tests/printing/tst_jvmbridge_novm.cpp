// The Java VM bridge without a real VM: where it looks for libjvm.so, and
// libraries standing in for it that lack an entry point, refuse the version
// or fail to create the VM (what they were handed is recorded).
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

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>

#include <unistd.h>

namespace {

// Makes the parent folders, then creates an empty file or truncates an existing one; the mkpath
// result is not checked, so a failure there shows only as a false return from open.
bool touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// What the process writes to its standard error stream while it lives.
class StderrCapture
{
public:
    // Flushes pending stderr first so earlier output stays out of the file, saves fd 2 with dup
    // and points it at the file with dup2. The FILE is then closed, because fd 2 keeps its own
    // reference. If fopen fails, stderr stays where it was and text() reads whatever lies at the
    // path, if anything.
    explicit StderrCapture(const QString& path)
        : m_path(path)
    {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        if (std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "w")) {
            ::dup2(::fileno(file), STDERR_FILENO);
            std::fclose(file);
        }
    }
    ~StderrCapture() { restore(); }
    // Copies are barred because two owners would both restore and close the one saved descriptor.
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Restores first, so buffered output is flushed into the file and later test output goes back
    // to the real stream.
    QByteArray text()
    {
        restore();
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    // m_saved becomes -1 once restored, so text() followed by the destructor restores only once.
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    QString m_path;
    int m_saved = -1;
};

} // namespace

class TestJvmBridgeNoVm : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_log;
    HttpsTestFixture m_https;

    CJvmBridge& bridge() { return CJvmBridge::instance(); }

    // A missing log gives an empty list, and init() deletes the log. removeAll drops the empty
    // piece after the last newline, so "a\nb\n" gives {"a", "b"}.
    QStringList logLines() const
    {
        QFile file(m_log);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        lines.removeAll(QString());
        return lines;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCOMPARE(theApp()->initialize(), 0);
        m_log = m_dir.filePath("fakejvm.log");
        // The fake library reads this variable on each write, so setting it once here serves the
        // whole run.
        qputenv("QUILLET_FAKEJVM_LOG", QFile::encodeName(m_log));
        QVERIFY2(m_https.setUp(), qPrintable(m_https.errorString()));
        QWebClient::setDefaultTimeout(3000);
    }

    // Before each slot the log is emptied, the fake's default-args answer returns to 0, appDir has
    // nothing beside it and JVMPATH is empty, so a slot that names no library gets -21.
    void init()
    {
        QFile::remove(m_log);
        qunsetenv("QUILLET_FAKEJVM_DEFAULT_RESULT");
        // A program folder with no Java runtime beside it.
        theApp()->appDir = m_dir.filePath("program/bin");
        QDir().mkpath(theApp()->appDir);
        theApp()->config.JAVACLASSPATH = "/opt/renderer/pdfcore13.jar";
        theApp()->config.JVMPATH.clear();
    }

    void locateJvm_data()
    {
        QTest::addColumn<QString>("beside"); // what lies at ../jre/lib/server/libjvm.so: file, folder, nothing
        QTest::addColumn<QString>("setting"); // what JVMPATH names: file, folder, missing, empty
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("code");

        // Traced from the rows: a file beside the program wins, otherwise a file named by JVMPATH
        // is used; a folder at either place or a missing path counts as nothing, and the result is
        // then -21.
        QTest::newRow("beside the program only") << "file"
                                                 << "empty"
                                                 << "beside" << 0;
        QTest::newRow("beside the program wins over the setting") << "file"
                                                                  << "file"
                                                                  << "beside" << 0;
        QTest::newRow("the setting when nothing is beside") << "nothing"
                                                            << "file"
                                                            << "setting" << 0;
        QTest::newRow("a folder beside the program does not count") << "folder"
                                                                    << "file"
                                                                    << "setting" << 0;
        QTest::newRow("a folder in the setting does not count") << "nothing"
                                                                << "folder"
                                                                << "" << -21;
        QTest::newRow("a setting naming nothing") << "nothing"
                                                  << "missing"
                                                  << "" << -21;
        QTest::newRow("neither") << "nothing"
                                 << "empty"
                                 << "" << -21;
    }

    void locateJvm()
    {
        QFETCH(QString, beside);
        QFETCH(QString, setting);
        QFETCH(QString, expected);
        QFETCH(int, code);

        // Each row gets a folder of its own, so one row's files cannot decide another's result.
        QTemporaryDir root;
        const QString program = root.filePath("app/bin");
        QVERIFY(QDir().mkpath(program));
        // "Beside" means ../jre/lib/server/libjvm.so seen from app/bin.
        const QString besidePath = root.filePath("app/jre/lib/server/libjvm.so");
        const QString settingPath = root.filePath("java home/lib/server/libjvm.so");
        if (beside == "file")
            QVERIFY(touch(besidePath));
        else if (beside == "folder")
            QVERIFY(QDir().mkpath(besidePath));
        if (setting == "file")
            QVERIFY(touch(settingPath));
        else if (setting == "folder")
            QVERIFY(QDir().mkpath(settingPath));
        theApp()->appDir = program;
        // "missing" still names settingPath, which is never created.
        theApp()->config.JVMPATH = setting == "empty" ? QString() : settingPath;

        // The sentinel shows that a failed search leaves the out-parameter alone.
        QString path = "unchanged";
        QCOMPARE(bridge().locateJvm(path), code);
        if (expected == "beside")
            QCOMPARE(path, besidePath);
        else if (expected == "setting")
            QCOMPARE(path, settingPath);
        else
            QCOMPARE(path, QString("unchanged"));
    }

    void noLibraryNoVm()
    {
        QCOMPARE(bridge().ensureLoaded(), -21);
        QVERIFY(!bridge().isLoaded());
    }

    void missingEntryPoints_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<QByteArray>("entryPoint");
        QTest::addColumn<int>("expected");

        // Each missing entry point has its own code: -3, -4 or -5. A file that is no library
        // reports the first one, JNI_GetDefaultJavaVMInitArgs, and gives -3.
        QTest::newRow("no JNI_GetDefaultJavaVMInitArgs")
            << FAKEJVM_NODEFAULT << QByteArray("JNI_GetDefaultJavaVMInitArgs") << -3;
        QTest::newRow("no JNI_GetCreatedJavaVMs") << FAKEJVM_NOCREATED << QByteArray("JNI_GetCreatedJavaVMs") << -4;
        QTest::newRow("no JNI_CreateJavaVM") << FAKEJVM_NOCREATE << QByteArray("JNI_CreateJavaVM") << -5;
        QTest::newRow("a file that is no library") << "empty" << QByteArray("JNI_GetDefaultJavaVMInitArgs") << -3;
    }

    void missingEntryPoints()
    {
        QFETCH(QString, library);
        QFETCH(QByteArray, entryPoint);
        QFETCH(int, expected);
        if (library == "empty") {
            library = m_dir.filePath("empty/libjvm.so");
            QVERIFY(touch(library));
        }
        theApp()->config.JVMPATH = library;

        // Only ensureLoaded runs inside the capture; text() restores stderr before the QCOMPAREs,
        // so their failure output is not swallowed.
        StderrCapture stderrText(m_dir.filePath("stderr.txt"));
        const int result = bridge().ensureLoaded();
        const QByteArray said = stderrText.text();
        QCOMPARE(result, expected);
        // The entry point missing, named on a line of its own.
        const QByteArray line = "JVM library did not contain " + entryPoint + " entry point.\n";
        // The message is accepted at the very start or as a whole line after other output.
        QVERIFY2(said.startsWith(line) || said.contains("\n" + line), said.constData());
        // Neither the library nor a VM is kept after the failure.
        QVERIFY(!bridge().isLoaded());
        QVERIFY(!bridge().hasVm());
        // Nothing was called before the missing entry point was found.
        QVERIFY(logLines().isEmpty());
    }

    void versionRefused()
    {
        theApp()->config.JVMPATH = FAKEJVM;
        // The fake's JNI_GetDefaultJavaVMInitArgs returns -3, which ensureLoaded turns into -7
        // before any create call, as the one-line log shows.
        qputenv("QUILLET_FAKEJVM_DEFAULT_RESULT", "-3");
        QCOMPARE(bridge().ensureLoaded(), -7);
        QCOMPARE(logLines(), QStringList{"default version=10002"});
    }

    // The class path goes to the VM as one option in a buffer of 2,048
    // bytes; what does not fit is refused before the VM is asked.
    void classPathOption_data()
    {
        // -10 means the fake was asked to create the VM and failed, since it always returns
        // JNI_ERR; -11 means the option was refused before that.
        QTest::addColumn<QString>("classPath");
        QTest::addColumn<int>("expected");

        QTest::newRow("two jars") << "/opt/r/pdfcore13.jar:/opt/r/mr.jar" << -10;
        QTest::newRow("accented folder, as UTF-8") << QString::fromUtf8("/opt/Reçus/é.jar") << -10;
        QTest::newRow("empty") << "" << -10;
        // 1014 two-byte characters and one more byte: 2,029 bytes, 1,015 characters.
        QTest::newRow("exactly the 2,029 bytes that fit") << QString(1014, QChar(0xe9)) + "a" << -10;
        // A path of 2,030 bytes makes 2,049 with the zero, one over the limit.
        QTest::newRow("one byte more than fits") << QString(1014, QChar(0xe9)) + "ab" << -11;
        // The same 1,015 characters as the row that fits, but 2,030 bytes, so the limit is counted
        // in bytes.
        QTest::newRow("few characters, too many bytes") << QString(1015, QChar(0xe9)) << -11;
    }

    void classPathOption()
    {
        QFETCH(QString, classPath);
        QFETCH(int, expected);
        theApp()->config.JVMPATH = FAKEJVM;
        theApp()->config.JAVACLASSPATH = classPath;

        QCOMPARE(bridge().ensureLoaded(), expected);
        // The fake never creates a VM, so hasVm stays false in every row.
        QVERIFY(!bridge().hasVm());
        if (expected == -11) {
            // Only the default-args call happened; JNI_CreateJavaVM was never reached.
            QCOMPARE(logLines(), QStringList{"default version=10002"});
            return;
        }
        // One option with ignoreUnrecognized false, and the class path recorded whole, as the log
        // is read back as UTF-8.
        const QStringList expectedLog = {"default version=10002", "create version=10002 options=1 ignore=0",
                                         "-Djava.class.path=" + classPath};
        QCOMPARE(logLines(), expectedLog);
    }

    // A try that failed before a VM existed leaves nothing behind: the next
    // one loads the library named then.
    void aFailedTryStartsAfresh()
    {
        theApp()->config.JVMPATH = FAKEJVM_NOCREATE;
        // This library fails before any fake function is called, so it writes nothing to the log.
        QCOMPARE(bridge().ensureLoaded(), -5);
        theApp()->config.JVMPATH = FAKEJVM;
        QCOMPARE(bridge().ensureLoaded(), -10);
        // The three lines all come from FAKEJVM: default args, create, and the class path option.
        QCOMPARE(logLines().size(), 3);
        theApp()->config.JVMPATH = FAKEJVM_NOCREATED;
        // Loading a third library after FAKEJVM shows that the failed create kept neither that
        // library nor a VM.
        QCOMPARE(bridge().ensureLoaded(), -4);
    }

    // The return view's local print without a VM says nothing and leaves the
    // print to the print service, before it looks at the return's file.
    void localPrintWithoutVm_data()
    {
        // An empty library means JVMPATH names nothing; "saved" false makes the view untitled,
        // with a null file.
        QTest::addColumn<QString>("library");
        QTest::addColumn<bool>("saved");

        QTest::newRow("no library") << "" << true;
        QTest::newRow("no JNI_CreateJavaVM") << FAKEJVM_NOCREATE << true;
        QTest::newRow("the VM is not created") << FAKEJVM << true;
        QTest::newRow("no library, an untitled return") << "" << false;
    }

    void localPrintWithoutVm()
    {
        QFETCH(QString, library);
        QFETCH(bool, saved);
        theApp()->config.JVMPATH = library;
        const QFileInfo file(m_dir.filePath("returns/abc.qlt"));
        // Only the folder is made; the return file must still be absent after the local print.
        QVERIFY(QDir().mkpath(file.absolutePath()));
        Form_Return view(saved ? &file : nullptr, returntest::startedReturn("T106", EntityEntry::ENTITY_CORP), nullptr,
                         nullptr, 1);
        RecordingMessageSink sink;

        // No row writes the return file, whether it is saved or untitled.
        QCOMPARE(view.printReturnLocal(), int(Form_Return::LOCAL_PDF_NO_VM));
        QCOMPARE(sink.texts(), QStringList());
        QVERIFY(!QFileInfo::exists(file.filePath()));
        QVERIFY(!bridge().hasVm());
    }

    // Generate Form Print in testing mode without a VM: nothing said of it,
    // the return goes to the print service; an untitled return is asked for
    // a file once.
    void printFallsToTheService_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("a saved return: the upload") << true << QStringList();
        QTest::newRow("an untitled return: asked to save, nothing sent")
            << false
            << QStringList{
                   "Please save tax return to a tax return file first by menu Start | Save or Start | Save As."};
    }

    void printFallsToTheService()
    {
        QFETCH(bool, saved);
        QFETCH(QStringList, messages);
        theApp()->config.MODEDEBUG = true;
        QVERIFY(testsupport::usePrintService(m_https));
        const QFileInfo file(m_dir.filePath("print/abc.qlt"));
        QVERIFY(QDir().mkpath(file.absolutePath()));
        Form_Return view(saved ? &file : nullptr, returntest::startedReturn("T106", EntityEntry::ENTITY_CORP), nullptr,
                         nullptr, 1);
        QString path;
        // Only a saved return is written first; the PDF from the service is expected at its path
        // with ".pdf" added.
        if (saved)
            QVERIFY(view.writeFile(path) != 0);
        RecordingMessageSink sink;
        testsupport::ModalDriver driver;
        // The after-print dialog is expected only with the upload and is rejected; allAnswered
        // checks that it did appear.
        if (saved)
            driver.expect<DlgQuorvelAfterPrint>(testsupport::ModalDriver::reject());

        view.printForm(1);
        QVERIFY(driver.allAnswered());
        QCOMPARE(sink.texts(), messages);
        // The untitled return sends no request at all.
        QCOMPARE(m_https.peer().requests().size(), saved ? 1 : 0);
        if (saved)
            QCOMPARE(testsupport::fileBytes(path + ".pdf"), testsupport::servicePdf());
        // Falling back to the service leaves no VM behind.
        QVERIFY(!bridge().hasVm());
    }
};

// The test object, with its temporary folder and HTTPS fixture, is destroyed before the app is
// deleted.
int main(int argc, char* argv[])
{
    TabWndApp* app = TabWndApp::instance(argc, argv);
    int result = 0;
    {
        TestJvmBridgeNoVm test;
        result = QTest::qExec(&test, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_jvmbridge_novm.moc"
