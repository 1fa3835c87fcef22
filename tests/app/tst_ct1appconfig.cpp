/*
 * Unit tests of CT1AppConfig, run without a GUI. They cover the constructor's defaults, the keys
 * read from a config file and their order, and which members a file cannot set. They also check
 * how setFolders rewrites the folder members from the program and documents folders, and how
 * setDefaultHosts and setMode choose hosts and software codes. Each test builds its own config, so
 * no state passes between tests.
 */
#include "CT1AppConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QtTest>

class TestCT1AppConfig : public QObject
{
    Q_OBJECT

private slots:
    void constructorDefaults()
    {
        const CT1AppConfig c;
        // Every member listed here must start empty; the loop gives the first one that does not as
        // the failure text.
        const QStringList empty = {
            c.NetfileSoftwareCode,
            c.EfileSoftwareCode,
            c.EOLSERVER,
            c.PrintServer,
            c.PrintXmlPath,
            c.PrintReturnPath,
            c.programParentDir,
            c.PDFPATH,
            c.XMLPATH,
            c.GFORM_XMLPATH,
            c.HTMLPATH,
            c.EFILEXML_TEMPLATE_PATH,
            c.JAVACLASSPATH,
            c.JAVAPROJPATH,
            c.JVMPATH,
            c.BusinessName,
            c.BusinessAddr,
            c.BusinessCity,
            c.BusinessProv,
            c.BusinessPostcode,
            c.BusinessPhone,
            c.BusinessEFileNum,
            c.BusinessEFilePassword,
            c.T1013BusiNumber,
            c.T1013BusiName,
            c.T1013GroupID,
            c.T1013GroupName,
            c.T1013RepID,
            c.T1013RepFirstName,
            c.T1013RepLastName,
            c.T1013MailAddr,
            c.T1013Phone,
            c.T1013Fax,
            c.RetPath,
            c.RetPdfPath,
            c.netfileDir,
            c.QuorvelEmail,
            c.QuorvelPswd,
            c.QVFromEmail,
            c.QuorvelClientKey,
            c.eSignHost,
        };
        for (const QString& s : empty)
            QVERIFY2(s.isEmpty(), qPrintable(s));
        QCOMPARE(QString(c.NetfileSoftwareDate), QStringLiteral("2025-03-27"));
        QCOMPARE(QString(c.EfileSoftwareDate), QStringLiteral("2025-03-27"));
        QCOMPARE(QString(c.TalveroWebServer), QString::fromLatin1(CT1AppConfig::kMakerWebServer));
        QCOMPARE(QString(c.URL_SEND_RETURN_FILE), QStringLiteral("/fileupload.php"));
        QCOMPARE(QString(c.URL_SEND_COMMENT), QStringLiteral("/commentupload.php"));
        // Numbers such as LeftPaneSize and FontSize are held as text, so they are compared as
        // strings.
        QCOMPARE(QString(c.LeftPaneSize), QStringLiteral("270"));
        QCOMPARE(QString(c.BKColor), QStringLiteral("#d0f1ff"));
        QCOMPARE(QString(c.FontSize), QStringLiteral("12"));
        QCOMPARE(c.PdfPathSameAsRet, 0);
        QCOMPARE(c.PrintLogo, true);
        QCOMPARE(c.PrintHeader, true);
        QCOMPARE(c.PrintTailer, true);
        QCOMPARE(c.CanCreateNetfile, false);
        QCOMPARE(c.Netfile20, true);
        QCOMPARE(c.ShowRelMsg, true);
        QCOMPARE(c.FilingReport, false);
        QCOMPARE(c.MODEDEBUG, false);
    }

    void fileKeysInRegistrationOrder()
    {
        const CT1AppConfig c;
        // The order is that in which the keys are registered, not alphabetical: EOLSERVER and
        // VersionInfoServer come last. Members such as BKColor, RetPath or eSignHost have no key
        // at all.
        QCOMPARE(c.stringKeys(), QStringList({"NetfileSoftwareCode",
                                              "NetfileSoftwareDate",
                                              "EfileSoftwareCode",
                                              "EfileSoftwareDate",
                                              "PrintServer",
                                              "PrintXmlPath",
                                              "PrintReturnPath",
                                              "TalveroWebServer",
                                              "URL_SEND_RETURN_FILE",
                                              "URL_SEND_COMMENT",
                                              "LeftPaneSize",
                                              "PDFPATH",
                                              "XMLPATH",
                                              "GFORM_XMLPATH",
                                              "HTMLPATH",
                                              "EFILEXML_TEMPLATE_PATH",
                                              "JAVACLASSPATH",
                                              "JAVAPROJPATH",
                                              "JVMPATH",
                                              "QuorvelEmail",
                                              "QuorvelPswd",
                                              "QVFromEmail",
                                              "QuorvelClientKey",
                                              "EOLSERVER",
                                              "VersionInfoServer"}));
        // PdfPathSameAsRet has no bool key, though the constructor gives it a default.
        QCOMPARE(c.boolKeys(), QStringList({"PrintLogo", "PrintHeader", "PrintTailer", "CanCreateNetfile", "Netfile20",
                                            "ShowRelMsg", "FilingReport", "MODEDEBUG"}));
    }

    void keysWithoutAFileKeyAreNotRead()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("gr_path.ini"));
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file sets four members that have no key and one, QuorvelPswd, that has; only the
        // last may change.
        f.write("BKColor=#000000\nRetPath=/x\neSignHost=evil.test\nBusinessEFilePassword=p\nQuorvelPswd=secret\n");
        f.close();
        CT1AppConfig c;
        // readConfigFile succeeds even though most lines name members without a key; those lines
        // are passed over, not reported as errors.
        QVERIFY(c.readConfigFile(ini.toUtf8().constData()));
        // BKColor keeps its constructor default, so a keyless line leaves the member untouched
        // instead of clearing it.
        QCOMPARE(QString(c.BKColor), QStringLiteral("#d0f1ff"));
        QVERIFY(c.RetPath.isEmpty());
        QVERIFY(c.eSignHost.isEmpty());
        QVERIFY(c.BusinessEFilePassword.isEmpty());
        QCOMPARE(QString(c.QuorvelPswd), QStringLiteral("secret"));
    }

    void setFoldersOverwritesTheDefaultFolders()
    {
        CT1AppConfig c;
        // Both values are set first to show that setFolders replaces them rather than keeping what
        // a file gave.
        c.PDFPATH = "/from/a/file";
        c.PdfPathSameAsRet = 1;
        // The first argument gives HTMLPATH, EFILEXML_TEMPLATE_PATH and GFORM_XMLPATH, as
        // /opt/q/bin gives /opt/q/bin/help; the second gives RetPath and netfileDir, under data
        // and netfile.
        c.setFolders(QStringLiteral("/opt/q/bin"), QStringLiteral("/home/u/Documents/quillet/2024"));
        // programParentDir, PDFPATH, XMLPATH and JAVACLASSPATH hang off the folder above the
        // running executable, not off the first argument; cleanPath removes the '/..'.
        const QString parent = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
        QCOMPARE(QString(c.HTMLPATH), QStringLiteral("/opt/q/bin/help"));
        QCOMPARE(QString(c.EFILEXML_TEMPLATE_PATH), QStringLiteral("/opt/q/bin/bin"));
        QCOMPARE(QString(c.GFORM_XMLPATH), QStringLiteral("/opt/q/bin/GFormxml"));
        QCOMPARE(QString(c.programParentDir), parent);
        QCOMPARE(QString(c.PDFPATH), parent + QStringLiteral("/pdf"));
        QCOMPARE(QString(c.XMLPATH), parent + QStringLiteral("/xml"));
        // JAVACLASSPATH joins the two jars under parent/bin with a colon.
        QCOMPARE(QString(c.JAVACLASSPATH),
                 parent + QStringLiteral("/bin/pdfcore13.jar:") + parent + QStringLiteral("/bin/mr.jar"));
        QCOMPARE(QString(c.RetPath), QStringLiteral("/home/u/Documents/quillet/2024/data"));
        // RetPdfPath follows RetPath, and PdfPathSameAsRet is reset to 0 although it was 1 before
        // the call.
        QCOMPARE(QString(c.RetPdfPath), QString(c.RetPath));
        QCOMPARE(c.PdfPathSameAsRet, 0);
        QCOMPARE(QString(c.netfileDir), QStringLiteral("/home/u/Documents/quillet/2024/netfile"));
    }

    void defaultHostsByMode_data()
    {
        QTest::addColumn<bool>("testing");
        QTest::addColumn<QString>("presetHost"); // EOLSERVER as a file set it
        QTest::addColumn<QString>("eol");
        QTest::addColumn<QString>("print");
        QTest::addColumn<QString>("esign");
        QTest::addColumn<bool>("netfile20");

        const QString agency = CT1AppConfig::kAgencyHost;
        const QString agencyTest = CT1AppConfig::kAgencyTestHost;
        // In production EOLSERVER, PrintServer and eSignHost get the release hosts and Netfile20
        // is turned on; in testing the test hosts are used, kESignTestHost2 for printing, and
        // Netfile20 is turned off.
        QTest::newRow("production") << false << "" << agency << CT1AppConfig::kPrintServiceHost
                                    << CT1AppConfig::kESignHost << true;
        QTest::newRow("testing") << true << "" << agencyTest << CT1AppConfig::kESignTestHost2
                                 << CT1AppConfig::kESignTestHost << false;
        // A non-empty EOLSERVER already set is kept in both modes; only an empty one is filled
        // with the agency host.
        QTest::newRow("production, host from a file")
            << false << "127.0.0.1:8443"
            << "127.0.0.1:8443" << CT1AppConfig::kPrintServiceHost << CT1AppConfig::kESignHost << true;
        QTest::newRow("testing, host from a file")
            << true << "127.0.0.1:8443"
            << "127.0.0.1:8443" << CT1AppConfig::kESignTestHost2 << CT1AppConfig::kESignTestHost << false;
    }

    void defaultHostsByMode()
    {
        QFETCH(bool, testing);
        QFETCH(QString, presetHost);
        QFETCH(QString, eol);
        QFETCH(QString, print);
        QFETCH(QString, esign);
        QFETCH(bool, netfile20);
        CT1AppConfig c;
        // setDefaultHosts reads MODEDEBUG and the preset EOLSERVER, so both are set before the
        // call.
        c.MODEDEBUG = testing;
        c.EOLSERVER = presetHost;
        c.setDefaultHosts();
        QCOMPARE(QString(c.EOLSERVER), eol);
        QCOMPARE(QString(c.PrintServer), print);
        QCOMPARE(QString(c.eSignHost), esign);
        QCOMPARE(c.Netfile20, netfile20);
        // The print service's paths are the same in both modes.
        QCOMPARE(QString(c.PrintXmlPath), QString::fromLatin1(CT1AppConfig::kPrintXmlPath));
        QCOMPARE(QString(c.PrintReturnPath), QString::fromLatin1(CT1AppConfig::kPrintReturnPath));
        // QuorvelClientKey is also filled by setDefaultHosts, with the same value in both modes.
        QCOMPARE(QString(c.QuorvelClientKey), QString::fromLatin1(CT1AppConfig::kQuorvelClientKey));
    }

    void softwareCodesByModeNumber_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("code");
        // The netfile code follows the mode number: 1 and 2 give 097, 0 and 3 give 095, as read
        // after setDefaultHosts.
        QTest::newRow("0") << 0 << "095";
        QTest::newRow("1") << 1 << "097";
        QTest::newRow("2") << 2 << "097";
        QTest::newRow("3") << 3 << "095";
    }

    void softwareCodesByModeNumber()
    {
        QFETCH(int, mode);
        QFETCH(QString, code);
        CT1AppConfig c;
        c.setMode(mode);
        // EfileSoftwareCode is set before setDefaultHosts and must come through unchanged, so the
        // mode changes the netfile code but not this one.
        c.EfileSoftwareCode = "042";
        c.setDefaultHosts();
        QCOMPARE(QString(c.NetfileSoftwareCode), code);
        QCOMPARE(QString(c.EfileSoftwareCode), QStringLiteral("042"));
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, which the setFolders test needs for
// applicationDirPath.
QTEST_GUILESS_MAIN(TestCT1AppConfig)
#include "tst_ct1appconfig.moc"
