// A run on a machine without a secret store (this test runs with no session
// bus at all): passwords serve the run, nothing is lost, and the person is
// told once.

#include "DatabaseCheck.h"
#include "RecordingMessageSink.h"
#include "SecretStore.h"
#include "TabWndApp.h"

#include <QtTest>

using namespace testsupport;

class TestPreferencesNoStore : public QObject
{
    Q_OBJECT

private slots:
    void passwordsServeTheRunAndThePersonIsToldOnce()
    {
        RecordingMessageSink sink;
        TabWndApp* app = theApp();
        QCOMPARE(app->initialize(), 0);
        QCOMPARE(sink.count(), 0); // nothing to keep yet, so nothing to say
        // Without a session bus the store is never asked (and no bus is
        // started for it).
        QString value;
        SecretStore store(QStringLiteral("quillet_2024d"));
        QVERIFY(!SecretStore::isAvailable());
        QCOMPARE(store.readSecret(QStringLiteral("QuorvelPswd"), value), SecretStore::Unavailable);
        QVERIFY(!store.writeSecret(QStringLiteral("QuorvelPswd"), QStringLiteral("x")));
        QCOMPARE(SecretStore::questionsAsked(), 0);

        // An older database with a clear password: it serves this run and
        // stays where it is, as there is nowhere safer to put it.
        app->dbManager.setConfigValue("BusinessEFilePassword", QStringLiteral("clear-secret"), 0);
        app->loadPreferences();
        app->loadPreferences();
        QCOMPARE(QString(app->config.BusinessEFilePassword), QStringLiteral("clear-secret"));
        QCOMPARE(sink.count(), 1);
        QCOMPARE(sink.records().first().kind, MessageRequest::Information);
        // True for the password typed in this run and for the old clear one.
        QCOMPARE(sink.texts().first(),
                 QStringLiteral("The system's password store cannot be reached. Passwords entered now are kept only "
                                "until the program ends; passwords an earlier version saved in the program's "
                                "database stay there until the store can take them."));

        // Applied passwords are kept in memory only; no clear row is written.
        app->config.BusinessEFilePassword = QStringLiteral("applied-secret");
        app->config.QuorvelPswd = QStringLiteral("quorvel-secret");
        app->savePreferences();
        QCOMPARE(QString(app->config.BusinessEFilePassword), QStringLiteral("applied-secret"));
        QCOMPARE(sink.count(), 1);
        QCOMPARE(sqlRows(QStringLiteral("select value from tb_config where name like '%Pas%' or name like '%Pswd%'")),
                 QStringList{QStringLiteral("clear-secret")});
        QVERIFY(!fileBytes(app->commonDir + QStringLiteral("/mydata01.db")).contains("applied-secret"));
        QVERIFY(!fileBytes(app->commonDir + QStringLiteral("/mydata01.db")).contains("quorvel-secret"));
        // Two loads and a save, and not one question to a store that is not there.
        QCOMPARE(SecretStore::questionsAsked(), 0);
    }
};

int main(int argc, char* argv[])
{
    TabWndApp* app = TabWndApp::instance(argc, argv);
    TestPreferencesNoStore test;
    const int result = QTest::qExec(&test, argc, argv);
    delete app;
    return result;
}

#include "tst_preferences_nostore.moc"
