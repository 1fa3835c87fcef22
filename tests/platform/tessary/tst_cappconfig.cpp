#include "CAppConfig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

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

    void afterReadConfigFile() override { ++filesRead; }

    CString host = "built-in.host";
    CString folder;
    bool flag = false;
    bool other = true;
    int filesRead = 0;
};

} // namespace

class TestCAppConfig : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QByteArray writeFile(const QByteArray& content)
    {
        const QString path = m_dir.filePath(QStringLiteral("gr_path.ini"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QByteArray();
        f.write(content);
        return path.toUtf8();
    }

private slots:
    void readsSettings_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("other");

        QTest::newRow("empty file") << QByteArray() << "built-in.host" << "" << false << true;
        QTest::newRow("plain") << QByteArray("HostName=a.example\nSwitch=1\n") << "a.example" << "" << true << true;
        QTest::newRow("blanks around") << QByteArray("  HostName =  a b  \n Folder= /x/y \n") << "a b" << "/x/y"
                                       << false << true;
        QTest::newRow("keys in any case") << QByteArray("hostname=low\nSWITCH=yes\notherswitch=off\n") << "low" << ""
                                          << true << false;
        QTest::newRow("comments and sections") << QByteArray("# HostName=no\n; Switch=1\n[General]\nFolder=f\n")
                                               << "built-in.host" << "f" << false << true;
        QTest::newRow("later line wins") << QByteArray("HostName=first\nHostName=second\n") << "second" << ""
                                         << false << true;
        QTest::newRow("empty value empties a text") << QByteArray("HostName=\n") << "" << "" << false << true;
        QTest::newRow("value containing =") << QByteArray("Folder=a=b\n") << "built-in.host" << "a=b" << false
                                            << true;
        QTest::newRow("CRLF and BOM") << QByteArray("\xef\xbb\xbfHostName=crlf\r\nSwitch=TRUE\r\n") << "crlf" << ""
                                      << true << true;
        QTest::newRow("UTF-8 text") << QByteArray("Folder=/home/\xc3\xa9t\xc3\xa9\n") << "built-in.host"
                                    << QString::fromUtf8("/home/\xc3\xa9t\xc3\xa9") << false << true;
        QTest::newRow("truth words") << QByteArray("Switch=on\nOtherSwitch=No\n") << "built-in.host" << "" << true
                                     << false;
        QTest::newRow("bad truth values are skipped") << QByteArray("Switch=maybe\nOtherSwitch=\nSwitch=2\n")
                                                      << "built-in.host" << "" << false << true;
        QTest::newRow("unknown keys and stray lines") << QByteArray("Nope=1\nno equals sign\n=value\nFolder=ok\n")
                                                      << "built-in.host" << "ok" << false << true;
        QTest::newRow("no newline at the end") << QByteArray("HostName=last") << "last" << "" << false << true;
    }

    void readsSettings()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, host);
        QFETCH(QString, folder);
        QFETCH(bool, flag);
        QFETCH(bool, other);
        SampleConfig config;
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
        QTest::newRow("empty path") << QString();
    }

    void fileThatCannotBeReadChangesNothing()
    {
        QFETCH(QString, path);
        SampleConfig config;
        QVERIFY(!config.readConfigFile(path.toUtf8().constData()));
        QVERIFY(!config.readConfigFile(nullptr));
        QCOMPARE(QString(config.host), QStringLiteral("built-in.host"));
        QCOMPARE(config.other, true);
        QCOMPARE(config.filesRead, 0);
    }

    void registrationOrderIsKept()
    {
        SampleConfig config;
        QCOMPARE(config.stringKeys(), QStringList({"HostName", "Folder"}));
        QCOMPARE(config.boolKeys(), QStringList({"Switch", "OtherSwitch"}));
    }

    void setStringValIfNotSetFillsOnlyEmptyTexts()
    {
        SampleConfig config;
        config.setStringValIfNotSet(config.host, "other.host");
        QCOMPARE(QString(config.host), QStringLiteral("built-in.host"));
        config.setStringValIfNotSet(config.folder, "/d\xc3\xa9j\xc3\xa0");
        QCOMPARE(QString(config.folder), QString::fromUtf8("/d\xc3\xa9j\xc3\xa0"));
    }
};

QTEST_GUILESS_MAIN(TestCAppConfig)
#include "tst_cappconfig.moc"
