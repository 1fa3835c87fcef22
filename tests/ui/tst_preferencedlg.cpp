// The preferences dialog on the real preferences: filled from the settings,
// Apply through the database and the secret store, Cancel changing nothing.
#include "DatabaseCheck.h"
#include "ModalDriver.h"
#include "PageCheck.h"
#include "PageHost.h"
#include "PreferenceDlg.h"
#include "RecordingMessageSink.h"
#include "SecretStore.h"
#include "TabWndApp.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;

namespace {

// Every text field and the setting it edits.
const QList<QPair<const char*, CString CT1AppConfig::*>> kFields = {
    {"edtFolderRetFiles", &CT1AppConfig::RetPath},
    {"edtFolderPdfFiles", &CT1AppConfig::RetPdfPath},
    {"edtBusiName", &CT1AppConfig::BusinessName},
    {"edtStreetAddr", &CT1AppConfig::BusinessAddr},
    {"edtCity", &CT1AppConfig::BusinessCity},
    {"edtProv", &CT1AppConfig::BusinessProv},
    {"edtPostcode", &CT1AppConfig::BusinessPostcode},
    {"edtPhone", &CT1AppConfig::BusinessPhone},
    {"edtEFilerID", &CT1AppConfig::BusinessEFileNum},
    {"edtEFilerPswd", &CT1AppConfig::BusinessEFilePassword},
    {"edtT1013RepID", &CT1AppConfig::T1013RepID},
    {"edtT1013FirstName", &CT1AppConfig::T1013RepFirstName},
    {"edtT1013LastName", &CT1AppConfig::T1013RepLastName},
    {"edtT1013GrpID", &CT1AppConfig::T1013GroupID},
    {"edtT1013GrpName", &CT1AppConfig::T1013GroupName},
    {"edtT1013BN", &CT1AppConfig::T1013BusiNumber},
    {"edtT1013BName", &CT1AppConfig::T1013BusiName},
    {"edtT1013Addr", &CT1AppConfig::T1013MailAddr},
    {"edtT1013Phone", &CT1AppConfig::T1013Phone},
    {"edtT1013Fax", &CT1AppConfig::T1013Fax},
    {"edtUserEmail", &CT1AppConfig::QuorvelEmail},
    {"edtUserPswd", &CT1AppConfig::QuorvelPswd},
    {"edtFromEmail", &CT1AppConfig::QVFromEmail},
};

QString secret(const QString& key)
{
    QString value = QStringLiteral("<none>");
    SecretStore(QStringLiteral("quillet_2024d")).readSecret(key, value);
    return value;
}

// Gives every text setting its own value, the field's object name plus the tag (for example
// "edtCity before"), so a check can tell which widget showed or wrote which setting. Both flags
// are cleared, so a checked box can only come from the dialog.
void setAll(CT1AppConfig& c, const QString& tag)
{
    // Each entry pairs an object name with a pointer to a member, so one loop writes every
    // setting.
    for (const auto& f : kFields)
        c.*f.second = QStringLiteral("%1 %2").arg(f.first, tag);
    c.PdfPathSameAsRet = 0;
    c.FilingReport = false;
}

} // namespace

// Every slot works on the application's one config object. init clears the stored rows and resets
// the fields before each test, so no test depends on another's leftovers.
class TestPreferenceDlg : public QObject
{
    Q_OBJECT

private:
    RecordingMessageSink* m_sink = nullptr;

private slots:
    void initTestCase()
    {
        m_sink = new RecordingMessageSink;
        // initialize reports success as 0. The dialogs below need an initialized application and
        // database.
        QCOMPARE(theApp()->initialize(), 0);
    }

    void cleanupTestCase() { delete m_sink; }

    void init()
    {
        // The table is emptied so that only what a test saves is there. Debug mode is off, so the
        // plain key names are used unless a data row turns it on.
        QVERIFY(sqlExec("delete from tb_config"));
        theApp()->config.MODEDEBUG = false;
        setAll(theApp()->config, "before");
    }

    void layout()
    {
        QWidget parent;
        // The dialog fills its editors from theApp()->config as it is built, so the fields hold
        // the "before" values set in init.
        PreferenceDlg dialog(&parent);
        QCOMPARE(dialog.windowTitle(), QString("Preference"));
        QCOMPARE(dialog.size(), QSize(666, 479));
        QCOMPARE(dialog.font().pointSize(), 12);
        auto* tabs = dialog.findChild<QTabWidget*>("tabWidget");
        QStringList titles;
        for (int i = 0; i < tabs->count(); ++i)
            titles << tabs->tabText(i);
        QCOMPARE(titles,
                 (QStringList{"Folder settings", "Tax preparer info.", "Default representative info.", "Quorvel"}));
        // The dialog opens on the tab whose object name is tabEFiler.
        QCOMPARE(tabs->currentWidget()->objectName(), QString("tabEFiler"));
        QVERIFY(!tabs->usesScrollButtons());
        // Passwords never show, not even while typed.
        QCOMPARE(dialog.findChild<QLineEdit*>("edtEFilerPswd")->echoMode(), QLineEdit::Password);
        QCOMPARE(dialog.findChild<QLineEdit*>("edtUserPswd")->echoMode(), QLineEdit::Password);
        // Every editor shows its own setting, that is its object name followed by " before".
        for (const auto& f : kFields)
            QCOMPARE(dialog.findChild<QLineEdit*>(f.first)->text(), QString(theApp()->config.*f.second));
        // The discounter ID is in no entry of kFields and starts empty.
        QCOMPARE(dialog.findChild<QLineEdit*>("edtDiscounterID")->text(), QString());
        // Only whether each label is present is checked, not its order or its tab.
        const QStringList labels = pageTexts(&dialog).values();
        for (const char* text : {"Default folder to save tax return files:", "Tax Preparer Business Name:",
                                 "EFiler password: (case sensitive)", "Discounter ID:", "Fax Number:",
                                 "E-Signature/E-Delivery/Filing Report Integration, by Quorvel",
                                 "From email:", "Create pdf file at the same folder as tax return file"})
            QVERIFY2(labels.contains(text), text);
        saveScreenshot(&dialog, "PreferenceDlg");
    }

    // The two links show their address and open nothing.
    void linksOpenNothing()
    {
        // There is no parent, so exec shows the dialog as its own modal window for the driver to
        // answer.
        PreferenceDlg dialog(nullptr);
        auto* help = dialog.findChild<QLabel*>("lblHelpLink");
        QVERIFY(help->text().contains("/faq/index.php?action=artikel&amp;cat=1&amp;id=266"));
        QVERIFY(!help->openExternalLinks());
        ModalDriver driver;
        // The handler runs while the dialog is modal and must close it, or exec would not return.
        driver.expect([&](QWidget* w) {
            auto* tabs = w->findChild<QTabWidget*>("tabWidget");
            // Index 3 is the fourth tab, the last title in the list checked by layout.
            tabs->setCurrentIndex(3);
            // The click lands 6 pixels from the label's left edge, on its text, where a link would
            // be followed.
            QTest::mouseClick(help, Qt::LeftButton, Qt::NoModifier, QPoint(6, help->height() / 2));
            saveScreenshot(w, "PreferenceDlg_tabQuorvel");
            for (int i = 0; i < 3; ++i) {
                tabs->setCurrentIndex(i);
                saveScreenshot(w, QStringLiteral("PreferenceDlg_tab%1").arg(i));
            }
            // Cancel ends exec, so the test can go on to check that no address was opened.
            ModalDriver::clickButton(w, "Cancel");
        });
        dialog.exec();
        QVERIFY(driver.openedUrls().isEmpty());
    }

    void applyRoundTrip_data()
    {
        // Runs once with debug mode off and once with it on, because the stored key names differ
        // between the two.
        QTest::addColumn<bool>("testing");
        QTest::newRow("normal mode") << false;
        QTest::newRow("testing mode") << true;
    }

    void applyRoundTrip()
    {
        QFETCH(bool, testing);
        CT1AppConfig& c = theApp()->config;
        c.MODEDEBUG = testing;
        PreferenceDlg dialog(nullptr);
        ModalDriver driver;
        driver.expect([&](QWidget* w) {
            for (const auto& f : kFields)
                ModalDriver::typeInto(w, f.first, QStringLiteral("%1 ' %2 é&").arg(f.first).arg(testing));
            ModalDriver::typeInto(w, "edtDiscounterID", "D-1");
            w->findChild<QCheckBox*>("chkPdfSavedWithRet")->setChecked(true);
            w->findChild<QCheckBox*>("chkFilingReport")->setChecked(true);
            // Apply Changes accepts the dialog. The checks below run after exec has returned.
            ModalDriver::clickButton(w, "Apply Changes");
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(driver.allAnswered());

        // Apply copies every editor back into the config.
        for (const auto& f : kFields)
            QCOMPARE(QString(c.*f.second), QStringLiteral("%1 ' %2 é&").arg(f.first).arg(testing));
        // A checked box is stored as the integer 1, not as a bool.
        QCOMPARE(c.PdfPathSameAsRet, 1);
        QVERIFY(c.FilingReport);

        // In debug mode the password is kept under the key with the "Dbg" suffix. The other
        // password's key is the same in both modes.
        const QString pwKey = testing ? "BusinessEFilePasswordDbg" : "BusinessEFilePassword";
        QCOMPARE(secret(pwKey), QStringLiteral("edtEFilerPswd ' %1 é&").arg(testing));
        QCOMPARE(secret("QuorvelPswd"), QStringLiteral("edtUserPswd ' %1 é&").arg(testing));
        // configRows gives one "key=value" text for each stored row.
        const QStringList rows = configRows();
        const QString numKey = testing ? "BusinessEFileNumDbg" : "BusinessEFileNum";
        QVERIFY(rows.contains(QStringLiteral("%1=edtEFilerID ' %2 é&").arg(numKey).arg(testing)));
        QVERIFY(rows.contains("PdfPathSameAsRet=1"));
        // Both typed passwords contain "Pswd" from their object names, so this shows that neither
        // password text reached a row. The discounter ID is not stored at all.
        for (const QString& row : rows)
            QVERIFY2(!row.contains("D-1") && !row.contains("Pswd"), qPrintable(row));

        // What the database and the store hold comes back.
        setAll(c, "changed");
        QCOMPARE(theApp()->loadPreferences(), 0);
        for (const auto& f : kFields) {
            if (QString(f.first).startsWith("edtFolder"))
                continue; // folders are stored as folder paths
            QCOMPARE(QString(c.*f.second), QStringLiteral("%1 ' %2 é&").arg(f.first).arg(testing));
        }
    }

    void cancelChangesNothing()
    {
        CT1AppConfig& c = theApp()->config;
        // The "before" values are saved first, so the table has rows to compare against after
        // Cancel.
        QVERIFY(theApp()->savePreferences() == 0);
        const QStringList rowsBefore = configRows();
        PreferenceDlg dialog(nullptr);
        ModalDriver driver;
        driver.expect([&](QWidget* w) {
            for (const auto& f : kFields)
                ModalDriver::typeInto(w, f.first, "edited");
            w->findChild<QCheckBox*>("chkFilingReport")->setChecked(true);
            ModalDriver::clickButton(w, "Cancel");
        });
        // Cancel rejects the dialog and must leave the config and the table as they were.
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        for (const auto& f : kFields)
            QCOMPARE(QString(c.*f.second), QStringLiteral("%1 before").arg(f.first));
        QVERIFY(!c.FilingReport);
        QCOMPARE(configRows(), rowsBefore);
    }

    // A folder chosen with Browse lands in its field only; a cancelled
    // choice keeps the field.
    void browseForAFolder()
    {
        // Uses a real folder that can be written to, because the file dialog is answered with an
        // existing directory.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("returns"));
        const QString chosen = dir.filePath("returns");
        PreferenceDlg dialog(nullptr);
        ModalDriver driver;
        QString caption;
        driver.expect([&](QWidget* w) {
            w->findChild<QTabWidget*>("tabWidget")->setCurrentIndex(0);
            // clickButton finds the first button with this text and returns whether it found one.
            // That button opens the first file dialog, which the handler below answers.
            QVERIFY(ModalDriver::clickButton(w, "Browse...")); // the first: the return files
            // The chosen path is shown with native separators.
            QCOMPARE(w->findChild<QLineEdit*>("edtFolderRetFiles")->text(), QDir::toNativeSeparators(chosen));
            QCOMPARE(w->findChild<QLineEdit*>("edtFolderPdfFiles")->text(), QString("edtFolderPdfFiles before"));
            // Browse fills only the editor. The config changes only on Apply.
            QCOMPARE(QString(theApp()->config.RetPath), QString("edtFolderRetFiles before"));
            QPushButton* pdf = w->findChild<QPushButton*>("btnBrowsePdfFilesFolder");
            // The PDF folder's Browse opens the second file dialog, which is rejected, so its
            // editor keeps its text.
            pdf->click();
            QCOMPARE(w->findChild<QLineEdit*>("edtFolderPdfFiles")->text(), QString("edtFolderPdfFiles before"));
            ModalDriver::clickButton(w, "Cancel");
        });
        // The handlers run in the order the modal windows open: the preference dialog first, then
        // the two file dialogs that open while it is shown.
        driver.expect<QFileDialog>([&](QFileDialog* d) {
            caption = d->windowTitle();
            QVERIFY(d->testOption(QFileDialog::ShowDirsOnly));
            ModalDriver::chooseFile(chosen)(d);
        });
        driver.expect<QFileDialog>([](QFileDialog* d) { ModalDriver::reject()(d); });
        dialog.exec();
        QVERIFY(driver.allAnswered());
        // The caption was taken from the first file dialog while it was open.
        QCOMPARE(caption, QString("Select Folder (need write access)"));
        QCOMPARE(QString(theApp()->config.RetPath), QString("edtFolderRetFiles before"));
    }
};

int main(int argc, char* argv[])
{
    // The application object is created before the test object and deleted after it. The inner
    // block destroys the test object first.
    TabWndApp* app = TabWndApp::instance(argc, argv);
    int result = 0;
    {
        TestPreferenceDlg test;
        result = QTest::qExec(&test, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_preferencedlg.moc"
