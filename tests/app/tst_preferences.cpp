// Stored preferences of the running program against its real database file
// and the real secret store (the test's own throw-away keyring).

#include "DatabaseCheck.h"
#include "RecordingMessageSink.h"
#include "SecretStore.h"
#include "TabWndApp.h"

#include <QtTest>

using namespace testsupport;

namespace {

// The three keys whose values belong only in the secret store. init deletes each one before every
// case, so no stored password carries from one case into the next.
const QStringList kPasswordKeys = {"BusinessEFilePassword", "BusinessEFilePasswordDbg", "QuorvelPswd"};

// The keys savePreferences writes to the database, in order; the e-filer
// number key follows the mode, the passwords go to the secret store.
QStringList appliedKeys(bool testing)
{
    // appliedPreferencesComeBack compares the stored row names with this list element by element.
    // That checks both the order of the keys and that no password key appears. With testing true,
    // the e-filer number is stored under BusinessEFileNumDbg instead of BusinessEFileNum.
    return {"LeftPaneSize",
            "RetPath",
            "RetPdfPath",
            "PdfPathSameAsRet",
            "BusinessName",
            "BusinessAddr",
            "BusinessCity",
            "BusinessProv",
            "BusinessPostcode",
            "BusinessPhone",
            testing ? "BusinessEFileNumDbg" : "BusinessEFileNum",
            "T1013BusiNumber",
            "T1013BusiName",
            "T1013GroupID",
            "T1013GroupName",
            "T1013RepID",
            "T1013RepFirstName",
            "T1013RepLastName",
            "T1013MailAddr",
            "T1013Phone",
            "T1013Fax",
            "ShowRelMsg",
            "FilingReport",
            "QuorvelEmail",
            "QVFromEmail"};
}

// Keeps the text before the first '=' of each row, so "FontSize=11" yields "FontSize". section()
// returns a row that has no '=' whole.
QStringList namesOf(const QStringList& rows)
{
    QStringList names;
    for (const QString& row : rows)
        names << row.section(QLatin1Char('='), 0, 0);
    return names;
}

// Every text preference the preferences dialog edits, by key.
QList<QPair<QString, CString*>> editedTexts(CT1AppConfig& c)
{
    // Pairs each key with a pointer into the given config, so callers can write through it
    // (fillPreferences) and read back after a load. The pointers stay valid only as long as c
    // does. The e-filer number and password appear only under their normal-mode keys, even when
    // MODEDEBUG is on.
    return {{"LeftPaneSize", &c.LeftPaneSize},
            {"RetPath", &c.RetPath},
            {"RetPdfPath", &c.RetPdfPath},
            {"BusinessName", &c.BusinessName},
            {"BusinessAddr", &c.BusinessAddr},
            {"BusinessCity", &c.BusinessCity},
            {"BusinessProv", &c.BusinessProv},
            {"BusinessPostcode", &c.BusinessPostcode},
            {"BusinessPhone", &c.BusinessPhone},
            {"BusinessEFileNum", &c.BusinessEFileNum},
            {"BusinessEFilePassword", &c.BusinessEFilePassword},
            {"T1013BusiNumber", &c.T1013BusiNumber},
            {"T1013BusiName", &c.T1013BusiName},
            {"T1013GroupID", &c.T1013GroupID},
            {"T1013GroupName", &c.T1013GroupName},
            {"T1013RepID", &c.T1013RepID},
            {"T1013RepFirstName", &c.T1013RepFirstName},
            {"T1013RepLastName", &c.T1013RepLastName},
            {"T1013MailAddr", &c.T1013MailAddr},
            {"T1013Phone", &c.T1013Phone},
            {"T1013Fax", &c.T1013Fax},
            {"QuorvelEmail", &c.QuorvelEmail},
            {"QuorvelPswd", &c.QuorvelPswd},
            {"QVFromEmail", &c.QVFromEmail}};
}

// Sets every edited preference to a value made of its key and the tag.
void fillPreferences(CT1AppConfig& c, const QString& tag, int number, bool flag)
{
    // The two Ret keys get a path form and the rest get key-dash-tag. For example, tag "saved"
    // gives "/tax/saved/RetPath" and "BusinessName-saved". This is why the checks after a load
    // test for a "Ret" prefix.
    for (auto& p : editedTexts(c))
        *p.second = p.first == QLatin1String("RetPath") || p.first == QLatin1String("RetPdfPath")
                        ? QStringLiteral("/tax/%1/%2").arg(tag, p.first)
                        : p.first + QLatin1Char('-') + tag;
    // FilingReport takes the opposite of flag, so a load that swapped the two booleans would fail
    // the checks.
    c.PdfPathSameAsRet = number;
    c.ShowRelMsg = flag;
    c.FilingReport = !flag;
}

QString secret(const QString& key)
{
    QString value = QStringLiteral("<none>");
    SecretStore(QStringLiteral("quillet_2024d")).readSecret(key, value);
    return value;
}

} // namespace

// All cases share one application object, its database and the store. The last case closes and
// reopens the database, so it must stay the last private slot declared.
class TestPreferences : public QObject
{
    Q_OBJECT

private:
    // Created before initialize so that a message raised at start-up is counted. init clears it,
    // and most cases end by expecting zero messages.
    RecordingMessageSink* m_sink = nullptr;
    // Uses the same store name as secret(), so its writes and deletes are what secret() reads.
    SecretStore m_store{QStringLiteral("quillet_2024d")};

    // The raw file bytes are searched, so a password must be absent from disk, not only from the
    // rows a query returns.
    static QString databaseFile() { return theApp()->commonDir + QStringLiteral("/mydata01.db"); }

private slots:
    void initTestCase()
    {
        // These tests write and delete the program's passwords in the store:
        // never in a person's own keyring.
        QVERIFY2(qEnvironmentVariableIsSet("QUILLET_TEST_KEYRING"),
                 "run through ctest: cmake/run-test.sh gives each test a throw-away keyring");
        // The sink must exist before initialize, or the zero-message check below would miss a
        // start-up message.
        m_sink = new RecordingMessageSink;
        QCOMPARE(theApp()->initialize(), 0);
        QCOMPARE(m_sink->count(), 0);
        // These tests need the real store; without one they fail here.
        QVERIFY2(m_store.writeSecret(QStringLiteral("probe"), QStringLiteral("p")),
                 "no secret store: run the tests through ctest (cmake/run-test.sh gives each a keyring)");
        // The write and read of a probe key show that the store answers before any case relies on
        // it.
        QCOMPARE(secret(QStringLiteral("probe")), QStringLiteral("p"));
    }

    void cleanupTestCase() { delete m_sink; }

    void init()
    {
        // Each case starts with an empty tb_config, no stored password and normal mode. QVERIFY on
        // deleteSecret expects deleting an absent key to succeed.
        m_sink->clear();
        QVERIFY(theApp()->dbManager.isOpened());
        QVERIFY(sqlExec(QStringLiteral("delete from tb_config")));
        for (const QString& key : kPasswordKeys)
            QVERIFY(m_store.deleteSecret(key));
        // A testing-mode case would otherwise leave later cases reading and writing the Dbg keys.
        theApp()->config.MODEDEBUG = false;
    }

    // A secret is read from the store once per run; what was written or
    // deleted is known without asking again.
    void eachSecretIsAskedOnce()
    {
        const QString key = QStringLiteral("AskedOnce");
        SecretStore store(QStringLiteral("quillet_2024d"));
        QVERIFY(SecretStore::isAvailable());
        // Trace with the shared, process-wide counter. The first read asks (before+1); the second
        // read, through another object, does not. The write adds one (before+2), and the read
        // after it does not ask. The delete adds one (before+3), and the final read does not ask.
        const int before = SecretStore::questionsAsked();
        QString value;
        QCOMPARE(store.readSecret(key, value), SecretStore::NotFound);
        QCOMPARE(SecretStore(QStringLiteral("quillet_2024d")).readSecret(key, value), SecretStore::NotFound);
        QCOMPARE(SecretStore::questionsAsked(), before + 1);
        QVERIFY(store.writeSecret(key, QStringLiteral("s3cret")));
        QCOMPARE(store.readSecret(key, value), SecretStore::Found);
        QCOMPARE(value, QStringLiteral("s3cret"));
        QCOMPARE(SecretStore::questionsAsked(), before + 2);
        QVERIFY(store.deleteSecret(key));
        QCOMPARE(store.readSecret(key, value), SecretStore::NotFound);
        QCOMPARE(SecretStore::questionsAsked(), before + 3);
    }

    // Each mode runs the whole save-and-load round trip once.
    void appliedPreferencesComeBack_data()
    {
        QTest::addColumn<bool>("testing");
        QTest::newRow("normal mode") << false;
        QTest::newRow("testing mode") << true;
    }

    void appliedPreferencesComeBack()
    {
        QFETCH(bool, testing);
        CT1AppConfig& c = theApp()->config;
        c.MODEDEBUG = testing;
        fillPreferences(c, QStringLiteral("saved"), 1, true);
        // The password holds quote, percent, underscore and double-quote characters, all special
        // in SQL text and LIKE patterns. It must come back unchanged.
        c.BusinessEFilePassword = QStringLiteral("efile-pw'%_\"");
        c.QuorvelPswd = QStringLiteral("quorvel pw");
        QCOMPARE(theApp()->savePreferences(), 0);

        // Exactly appliedKeys(testing), in order. Neither password key may be among the rows.
        QCOMPARE(namesOf(configRows()), appliedKeys(testing));
        const QString pwKey = testing ? "BusinessEFilePasswordDbg" : "BusinessEFilePassword";
        const QString otherKey = testing ? "BusinessEFilePassword" : "BusinessEFilePasswordDbg";
        QCOMPARE(secret(pwKey), QStringLiteral("efile-pw'%_\""));
        QCOMPARE(secret(QStringLiteral("QuorvelPswd")), QStringLiteral("quorvel pw"));
        QCOMPARE(secret(otherKey), QStringLiteral("<none>"));
        // The plain preference text is on disk, which shows the file holds saved data. The
        // password texts must not appear anywhere in it.
        const QByteArray file = fileBytes(databaseFile());
        QVERIFY(file.contains("BusinessName-saved"));
        QVERIFY(!file.contains("efile-pw"));
        QVERIFY(!file.contains("quorvel pw"));

        // Every field is overwritten with "changed" values, so a field the load skipped would
        // still end in "-changed" and fail below.
        fillPreferences(c, QStringLiteral("changed"), 0, false);
        QCOMPARE(theApp()->loadPreferences(), 0);
        for (auto& p : editedTexts(c)) {
            const QString key = p.first;
            const QString value = *p.second;
            // BusinessEFilePassword is checked under its editedTexts key in both modes, though in
            // testing mode it was stored under the Dbg key.
            if (key == QLatin1String("BusinessEFilePassword"))
                QCOMPARE(value, QStringLiteral("efile-pw'%_\""));
            else if (key == QLatin1String("QuorvelPswd"))
                QCOMPARE(value, QStringLiteral("quorvel pw"));
            else if (key.startsWith(QLatin1String("Ret")))
                QCOMPARE(value, QStringLiteral("/tax/saved/") + key);
            else
                QCOMPARE(value, key + QStringLiteral("-saved"));
        }
        // The number and flags must undo fillPreferences(c, "changed", 0, false).
        QCOMPARE(c.PdfPathSameAsRet, 1);
        QCOMPARE(c.ShowRelMsg, true);
        QCOMPARE(c.FilingReport, false);
        // A working store means the person is never told anything.
        QCOMPARE(m_sink->count(), 0);
    }

    // Each mode is saved once, then each mode is loaded. Normal mode must give PROD1/prod-pw and
    // testing mode TEST1/test-pw, so neither save overwrote the other mode's number or password.
    void eachModeKeepsItsOwnCredentials()
    {
        CT1AppConfig& c = theApp()->config;
        c.BusinessEFileNum = QStringLiteral("PROD1");
        c.BusinessEFilePassword = QStringLiteral("prod-pw");
        theApp()->savePreferences();
        c.MODEDEBUG = true;
        c.BusinessEFileNum = QStringLiteral("TEST1");
        c.BusinessEFilePassword = QStringLiteral("test-pw");
        theApp()->savePreferences();

        c.MODEDEBUG = false;
        // Clearing before the load means the values can only come from the database and the store.
        c.BusinessEFileNum.clear();
        c.BusinessEFilePassword.clear();
        theApp()->loadPreferences();
        QCOMPARE(QString(c.BusinessEFileNum), QStringLiteral("PROD1"));
        QCOMPARE(QString(c.BusinessEFilePassword), QStringLiteral("prod-pw"));
        c.MODEDEBUG = true;
        theApp()->loadPreferences();
        QCOMPARE(QString(c.BusinessEFileNum), QStringLiteral("TEST1"));
        QCOMPARE(QString(c.BusinessEFilePassword), QStringLiteral("test-pw"));
    }

    void clearPasswordsOfAnOldDatabaseMoveToTheStore()
    {
        CSqliteDBManager& db = theApp()->dbManager;
        // Together with the insert below, this leaves two BusinessEFilePassword rows. The case
        // expects the value of the row inserted second, "newest-secret".
        db.setConfigValue("BusinessEFilePassword", QStringLiteral("older-secret"), 0);
        // FontSize is a control row: the password rows must go while it stays.
        QVERIFY(sqlExec(QStringLiteral("insert into tb_config (name, value) values "
                                       "('BusinessEFilePassword', 'newest-secret'), "
                                       "('BusinessEFilePasswordDbg', 'testing-secret'), "
                                       "('QuorvelPswd', 'quorvel-secret'), ('FontSize', '11')")));
        CT1AppConfig& c = theApp()->config;
        c.BusinessEFilePassword.clear();
        c.QuorvelPswd.clear();
        theApp()->loadPreferences();

        // The load moves every clear password into the store and deletes its row. That includes
        // the testing-mode one, which is not loaded into config in normal mode. Only FontSize
        // remains, and no password text from either older row is left in the file bytes.
        QCOMPARE(QString(c.BusinessEFilePassword), QStringLiteral("newest-secret"));
        QCOMPARE(QString(c.QuorvelPswd), QStringLiteral("quorvel-secret"));
        QCOMPARE(configRows(), QStringList{QStringLiteral("FontSize=11")});
        QCOMPARE(secret(QStringLiteral("BusinessEFilePassword")), QStringLiteral("newest-secret"));
        QCOMPARE(secret(QStringLiteral("BusinessEFilePasswordDbg")), QStringLiteral("testing-secret"));
        QCOMPARE(secret(QStringLiteral("QuorvelPswd")), QStringLiteral("quorvel-secret"));
        const QByteArray file = fileBytes(databaseFile());
        for (const char* gone : {"older-secret", "newest-secret", "testing-secret", "quorvel-secret"})
            QVERIFY2(!file.contains(gone), gone);
        QCOMPARE(m_sink->count(), 0);

        // The next start finds them in the store.
        c.BusinessEFilePassword.clear();
        // The rows are gone, so this value can only come from the store.
        theApp()->loadPreferences();
        QCOMPARE(QString(c.BusinessEFilePassword), QStringLiteral("newest-secret"));

        // A clear row that somehow stayed behind never outlives a save.
        db.setConfigValue("QuorvelPswd", QStringLiteral("stale-secret"), 0);
        c.QuorvelPswd = QStringLiteral("fresh-secret");
        theApp()->savePreferences();
        QVERIFY(!namesOf(configRows()).contains(QStringLiteral("QuorvelPswd")));
        theApp()->loadPreferences();
        QCOMPARE(QString(c.QuorvelPswd), QStringLiteral("fresh-secret"));
    }

    void emptyDatabaseKeepsEverySetting()
    {
        // tb_config is empty and the store keys were deleted in init. Every key is therefore
        // missing, and the load must leave each field as it was.
        CT1AppConfig& c = theApp()->config;
        fillPreferences(c, QStringLiteral("kept"), 1, true);
        // These three are not in editedTexts, so they are checked one by one below.
        c.BKColor = QStringLiteral("#d0f1ff");
        c.FontSize = QStringLiteral("10");
        theApp()->lastOpenPath = QStringLiteral("/open");
        theApp()->loadPreferences();
        for (auto& p : editedTexts(c))
            QVERIFY2(QString(*p.second).contains(QLatin1String("kept")), qPrintable(p.first));
        QCOMPARE(c.PdfPathSameAsRet, 1);
        QCOMPARE(c.ShowRelMsg, true);
        QCOMPARE(c.FilingReport, false);
        QCOMPARE(QString(c.BKColor), QStringLiteral("#d0f1ff"));
        QCOMPARE(QString(c.FontSize), QStringLiteral("10"));
        QCOMPARE(QString(theApp()->lastOpenPath), QStringLiteral("/open"));
    }

    // Only a stored value of exactly seven characters replaces BKColor. The "1234567" row shows
    // that the content is not checked as a colour.
    void storedColourIsTakenOnlyWithSevenCharacters_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("4 characters") << "#abc"
                                      << "#d0f1ff";
        QTest::newRow("6 characters") << "abcdef"
                                      << "#d0f1ff";
        QTest::newRow("7 characters") << "#123456"
                                      << "#123456";
        QTest::newRow("7 characters, not a colour") << "1234567"
                                                    << "1234567";
    }

    void storedColourIsTakenOnlyWithSevenCharacters()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        // BKColor starts at "#d0f1ff", so a rejected stored value shows as that value.
        theApp()->config.BKColor = QStringLiteral("#d0f1ff");
        theApp()->dbManager.setConfigValue("BKColor", stored, 0);
        theApp()->loadPreferences();
        QCOMPARE(QString(theApp()->config.BKColor), expected);
    }

    // Last: it closes the database, as the program's exit does.
    void windowPreferencesAreWrittenAtExitThenTheDatabaseCloses()
    {
        // saveWindowPreferences writes five keys and then closes the database, as the program's
        // exit does.
        TabWndApp* app = theApp();
        app->lastOpenPath = QStringLiteral("/returns/opened");
        app->lastImportPath = QStringLiteral("/returns/imported");
        app->config.LeftPaneSize = QStringLiteral("310");
        app->config.BKColor = QStringLiteral("#ffffff");
        app->config.FontSize = QStringLiteral("12");
        // Changed but must not be written: after reopening, only the five window keys are listed.
        app->config.BusinessEFileNum = QStringLiteral("never applied");
        QCOMPARE(app->saveWindowPreferences(), 0);
        QVERIFY(!app->dbManager.isOpened());

        CString path = app->commonDir;
        // Reopening lets configRows read back what the exit wrote.
        QCOMPARE(app->openDatabase(path), 0);
        QCOMPARE(configRows(), (QStringList{"LastOpenPath=/returns/opened", "LastImportPath=/returns/imported",
                                            "LeftPaneSize=310", "BKColor=#ffffff", "FontSize=12"}));
        // The second exit closes the database again. The write below returns 0, and the reopen
        // shows it did not reach the file.
        app->saveWindowPreferences();
        // Nothing reaches the closed database.
        QCOMPARE(app->dbManager.setConfigValue("FontSize", QStringLiteral("14"), 0), 0);
        path = app->commonDir;
        QCOMPARE(app->openDatabase(path), 0);
        CString font;
        app->dbManager.getConfigValue("FontSize", font, 0);
        // Reading 12, not 14, shows the write made while closed was dropped.
        QCOMPARE(QString(font), QStringLiteral("12"));
    }
};

// Every case uses theApp(), so the instance must exist before qExec. It is deleted only after all
// cases have run.
int main(int argc, char* argv[])
{
    TabWndApp* app = TabWndApp::instance(argc, argv);
    TestPreferences test;
    const int result = QTest::qExec(&test, argc, argv);
    delete app;
    return result;
}

#include "tst_preferences.moc"
