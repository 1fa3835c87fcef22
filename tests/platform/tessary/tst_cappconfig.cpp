/*
 * Tests how CAppConfig reads key=value settings files, using a small subclass that registers two
 * text settings and two yes/no settings. Each test writes a file into a temporary folder and reads
 * it into a fresh SampleConfig. It then compares the member values and the count of
 * afterReadConfigFile calls. Where needed, it also checks the warnings captured by a swapped-in
 * message handler. The data-driven rows cover syntax and truth words, and the other slots cover
 * unreadable paths, size limits, warning text, key order and setStringValIfNotSet.
 */
#include "CAppConfig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Registration passes member addresses, so reading a file writes straight into host, folder, flag
// and other. Their initializers are the values a test sees when the file does not set them.
class SampleConfig : public CAppConfig
{
public:
    SampleConfig()
    {
        registerStringVal("HostName", &host);
        registerStringVal("Folder", &folder);
        registerBoolVal("Switch", &flag);
        registerBoolVal("OtherSwitch", &other);
    }

    // Counts completed reads. The tests expect one after a successful read and none after a failed
    // one.
    void afterReadConfigFile() override { ++filesRead; }

    CString host = "built-in.host";
    CString folder;
    bool flag = false;
    bool other = true;
    int filesRead = 0;
};

// Filled by recordWarnings while warningsOfReading has it installed, and cleared at the start of
// each such call.
QStringList s_warnings;

// Only warnings are kept. Other message types are neither recorded nor passed on to the previous
// handler.
void recordWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        s_warnings << message;
}

} // namespace

class TestCAppConfig : public QObject
{
    Q_OBJECT

private:
    // One folder serves the whole test object. writeFile always reuses gr_path.ini, so each data
    // row overwrites the previous row's file.
    QTemporaryDir m_dir;

    // Returns the path as UTF-8 bytes, or an empty array when the file cannot be opened; the
    // caller passes either one on as the path to read.
    QByteArray writeFile(const QByteArray& content)
    {
        const QString path = m_dir.filePath(QStringLiteral("gr_path.ini"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QByteArray();
        f.write(content);
        return path.toUtf8();
    }

    // Same as writeFile but with a chosen name, so a slot's file stays apart from gr_path.ini.
    QByteArray writeFileNamed(const QString& name, const QByteArray& content)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QByteArray();
        f.write(content);
        return path.toUtf8();
    }

    // The warnings of reading the file (twice, as the program does).
    QStringList warningsOfReading(SampleConfig& config, const QByteArray& path)
    {
        s_warnings.clear();
        // The previous handler is put back afterwards, so warnings outside this call reach the
        // usual output.
        const QtMessageHandler previous = qInstallMessageHandler(recordWarnings);
        config.readConfigFile(path.constData());
        config.readConfigFile(path.constData());
        qInstallMessageHandler(previous);
        return s_warnings;
    }

private slots:
    // Diagnostics name a key only when it is a plain name, never show a value
    // or a control character, and come once for a file read twice.
    void diagnosticsShowNoValues()
    {
        SampleConfig config;
        const QByteArray path = writeFileNamed(QStringLiteral("hostile.ini"),
                                               "QuorvelPswd hunter2 = x\nNope=secret-value\nSwitch=hunter3\n"
                                               "\x1b[31mKey\x07=v\nno equals hunter4\nHostName=ok\n");
        // The file has five bad lines and one good one. Getting five warnings after two reads
        // means each problem is reported once, not once per read.
        const QStringList warnings = warningsOfReading(config, path);
        QCOMPARE(QString(config.host), QStringLiteral("ok"));
        QCOMPARE(warnings.size(), 5);
        // No warning may repeat a value or a control byte, whichever line it came from.
        for (const QString& w : warnings) {
            for (const char* secret : {"hunter", "secret-value", "\x1b", "\x07"})
                QVERIFY2(!w.contains(QLatin1String(secret)), qPrintable(w));
        }
        // Plain key names do appear in warnings: Nope is named outright, and Switch is named
        // together with the kind of value it needs, not the value it was given.
        QVERIFY(warnings.filter(QStringLiteral("unknown setting Nope")).size() == 1);
        QVERIFY(warnings.filter(QStringLiteral("setting Switch needs a yes/no value")).size() == 1);
    }

    // At most 1 MiB of a file is read, and a line longer than 64 KiB is
    // skipped with one warning; the lines around it still count.
    void sizeLimits()
    {
        SampleConfig config;
        QByteArray content = "Folder=first\n";
        // "HostName=" is 9 bytes, so this line is exactly MAX_LINE_BYTES long before its newline,
        // and it must still be read.
        content += "HostName=" + QByteArray(CAppConfig::MAX_LINE_BYTES - 9, 'a') + "\n";
        // This line is MAX_LINE_BYTES + 19 bytes long and is skipped, so host keeps the 'a' value
        // from the line before.
        content += "HostName=" + QByteArray(CAppConfig::MAX_LINE_BYTES + 10, 'b') + "\n";
        content += "Switch=1\n";
        // The run of # alone is MAX_CONFIG_BYTES long, so the read stops inside it and never sees
        // OtherSwitch=0.
        content += QByteArray(int(CAppConfig::MAX_CONFIG_BYTES), '#') + "\nOtherSwitch=0\n";
        const QStringList warnings = warningsOfReading(config, writeFileNamed(QStringLiteral("big.ini"), content));
        QCOMPARE(QString(config.folder), QStringLiteral("first"));
        QCOMPARE(QString(config.host), QString(CAppConfig::MAX_LINE_BYTES - 9, QLatin1Char('a')));
        QCOMPARE(config.flag, true);
        // Beyond the first MiB: not read.
        QCOMPARE(config.other, true);
        // Only two warnings are expected: one for the over-long line and one for the cut-off read.
        QCOMPARE(warnings.size(), 2);
        QVERIFY(warnings.filter(QStringLiteral("such lines are skipped")).size() == 1);
        QVERIFY(warnings.filter(QStringLiteral("the rest is not read")).size() == 1);
    }

    void readsSettings_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("other");

        // Each row gives the file content and the four values expected afterwards. built-in.host,
        // an empty folder, false and true are SampleConfig's initial values, so a row showing them
        // means the file left that setting alone.
        QTest::newRow("empty file") << QByteArray() << "built-in.host"
                                    << "" << false << true;
        QTest::newRow("plain") << QByteArray("HostName=a.example\nSwitch=1\n") << "a.example"
                               << "" << true << true;
        // Blanks around keys and values are trimmed, while the blank inside "a b" is kept.
        QTest::newRow("blanks around") << QByteArray("  HostName =  a b  \n Folder= /x/y \n") << "a b"
                                       << "/x/y" << false << true;
        QTest::newRow("keys in any case") << QByteArray("hostname=low\nSWITCH=yes\notherswitch=off\n") << "low"
                                          << "" << true << false;
        // Lines starting with # or ; are ignored, and a [section] header does not stop Folder from
        // being matched.
        QTest::newRow("comments and sections")
            << QByteArray("# HostName=no\n; Switch=1\n[General]\nFolder=f\n") << "built-in.host"
            << "f" << false << true;
        QTest::newRow("later line wins") << QByteArray("HostName=first\nHostName=second\n") << "second"
                                         << "" << false << true;
        QTest::newRow("empty value empties a text") << QByteArray("HostName=\n") << ""
                                                    << "" << false << true;
        // Only the first = separates the key from the value.
        QTest::newRow("value containing =") << QByteArray("Folder=a=b\n") << "built-in.host"
                                            << "a=b" << false << true;
        QTest::newRow("CRLF and BOM") << QByteArray("\xef\xbb\xbfHostName=crlf\r\nSwitch=TRUE\r\n") << "crlf"
                                      << "" << true << true;
        QTest::newRow("UTF-8 text") << QByteArray("Folder=/home/\xc3\xa9t\xc3\xa9\n") << "built-in.host"
                                    << QString::fromUtf8("/home/\xc3\xa9t\xc3\xa9") << false << true;
        QTest::newRow("truth words") << QByteArray("Switch=on\nOtherSwitch=No\n") << "built-in.host"
                                     << "" << true << false;
        // Each bad value is skipped on its own, so both flags keep their initial values even
        // though Switch appears twice.
        QTest::newRow("bad truth values are skipped")
            << QByteArray("Switch=maybe\nOtherSwitch=\nSwitch=2\n") << "built-in.host"
            << "" << false << true;
        // "=value" has an empty key and is skipped like the other stray lines, and the read still
        // goes on to Folder.
        QTest::newRow("unknown keys and stray lines")
            << QByteArray("Nope=1\nno equals sign\n=value\nFolder=ok\n") << "built-in.host"
            << "ok" << false << true;
        QTest::newRow("no newline at the end") << QByteArray("HostName=last") << "last"
                                               << "" << false << true;
    }

    void readsSettings()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, host);
        QFETCH(QString, folder);
        QFETCH(bool, flag);
        QFETCH(bool, other);
        SampleConfig config;
        // Every row counts as a successful read, the empty file included.
        QVERIFY(config.readConfigFile(writeFile(content).constData()));
        QCOMPARE(QString(config.host), host);
        QCOMPARE(QString(config.folder), folder);
        QCOMPARE(config.flag, flag);
        QCOMPARE(config.other, other);
        QCOMPARE(config.filesRead, 1);
    }

    void fileThatCannotBeReadChangesNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << m_dir.filePath(QStringLiteral("missing.ini"));
        QTest::newRow("a folder") << m_dir.path();
        // An empty QString gives an empty path.
        QTest::newRow("empty path") << QString();
    }

    void fileThatCannotBeReadChangesNothing()
    {
        QFETCH(QString, path);
        SampleConfig config;
        // A missing file, a folder, an empty path and a null pointer are all refused. None of them
        // may call afterReadConfigFile or change a registered value.
        QVERIFY(!config.readConfigFile(path.toUtf8().constData()));
        QVERIFY(!config.readConfigFile(nullptr));
        QCOMPARE(QString(config.host), QStringLiteral("built-in.host"));
        QCOMPARE(config.other, true);
        QCOMPARE(config.filesRead, 0);
    }

    void registrationOrderIsKept()
    {
        SampleConfig config;
        // Keys come back in registration order and with the case they were registered in, even
        // though file lookups ignore case.
        QCOMPARE(config.stringKeys(), QStringList({"HostName", "Folder"}));
        QCOMPARE(config.boolKeys(), QStringList({"Switch", "OtherSwitch"}));
    }

    void setStringValIfNotSetFillsOnlyEmptyTexts()
    {
        SampleConfig config;
        // host is not empty, so the call leaves it unchanged. folder starts empty and takes the
        // new text, whose UTF-8 accents must survive intact.
        config.setStringValIfNotSet(config.host, "other.host");
        QCOMPARE(QString(config.host), QStringLiteral("built-in.host"));
        config.setStringValIfNotSet(config.folder, "/d\xc3\xa9j\xc3\xa0");
        QCOMPARE(QString(config.folder), QString::fromUtf8("/d\xc3\xa9j\xc3\xa0"));
    }
};

// A QCoreApplication is enough here, because nothing in these tests draws.
QTEST_GUILESS_MAIN(TestCAppConfig)
#include "tst_cappconfig.moc"
