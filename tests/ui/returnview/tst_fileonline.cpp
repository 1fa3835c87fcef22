// File Online on real returns in their view: every stop of the road with
// what it shows, the windows it opens (answered by the driver) and the
// testing-mode request copy.
#include "../../returndoc/ReturnTestData.h"
#include "DatabaseCheck.h"
#include "DlgFilingResult.h"
#include "DlgFilingTerm.h"
#include "DlgValidationMsgs.h"
#include "FormEntry.h"
#include "FormFactory.h"
#include "FormFieldCheck.h"
#include "HttpsTestFixture.h"
#include "QWebClient.h"
#include "TaxData_T1135New.h"
#include "Form_Return.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "PpgFilingOption.h"
#include "PreferenceDlg.h"
#include "RecordingMessageSink.h"
#include "SecretStore.h"
#include "TabWndApp.h"
#include "WholeFile.h"
#include "TestSupport.h"
#include "dlgGeneralInput.h"
#include "wzdFormFiling.h"
#include "t1134/TaxData_T1134.h"
#include "t1134/TaxData_T1134Supplement.h"

#include "../../forms/t1134/T1134TestReturns.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace testsupport;

// The program's schemas taken out of the resources and a T106 schema that
// does not load put at their place, for the life of the object. (Outside any
// namespace: the resource macros declare globals.)
struct BrokenSchema
{
    BrokenSchema()
    {
        Q_CLEANUP_RESOURCE(schema);
        Q_INIT_RESOURCE(brokenschema);
    }
    ~BrokenSchema()
    {
        Q_CLEANUP_RESOURCE(brokenschema);
        Q_INIT_RESOURCE(schema);
    }
    // Compiled into the test, so registered at its start: out of the way
    // until a row asks for it.
    static void putAway() { Q_CLEANUP_RESOURCE(brokenschema); }
};

namespace {

const QString NOT_ENABLED = QStringLiteral("This function is not enabled yet.");
const QString PAYMENT_QUESTION = QStringLiteral(
    "This form filing has a payment due.\nPlease confirm that you will be making a payment with 5 days of submission");
const QString PAYMENT_REFUSED = QStringLiteral("Certain elections cannot be approved without full or partial payment.");

// What the schema check says, through the schema processor's message: the
// test's broken T106 schema, and a street longer than the schema takes.
const QString SCHEMA_NOT_LOADED = QStringLiteral(
    "xml file error1: line 5: element decl. "
    "'{http://www.cra-arc.gc.ca/xmlns/t106/2021/1-0-1}NonArmsLengthTransactionWithNonResidentInformationReturn', "
    "attribute 'type': The QName value '{http://www.cra-arc.gc.ca/xmlns/t106/2021/1-0-1}ReturnType' does not "
    "resolve to a(n) type definition.");
const QString SCHEMA_REFUSED = QStringLiteral(
    "xml file error2: line 1: Element '{http://www.cra-arc.gc.ca/xmlns/t106/2021/1-0-1}Street': [facet "
    "'maxLength'] The value has a length of '181'; this exceeds the allowed maximum length of '175'.");

// Field values that let each main form pass validation; "" for forms that
// have nothing to check.
QString validFields(const QString& form)
{
    if (form == "T2054")
        return "fld_120=2024-06-30;fld_150=1;fld_200=1";
    if (form == "Sch89")
        return "fld_003=2024-06-30;fld_004=1;fld_005=1";
    return QString();
}

// A corporation's T106 with one slip that passes validation and the schema.
IndividualTaxData* cleanT106()
{
    const auto who = returntest::taxpayer(EntityEntry::ENTITY_CORP);
    auto* doc = new IndividualTaxData(who.get(), 0);
    doc->startNewT106();
    doc->fillEntityIntoMainForm(true);
    setFieldValues(*doc->mainFormData(),
                   "fld_city=Toronto;fld_country=CAN;fld_iProv=9;fld_postcode=M5J 2N8;"
                   "fld_fromdate=2024-01-01;fld_todate=2024-12-31;fld_NAICS_1=541611;fld_NonResiSlipsFiled=0;"
                   "fld_PrimAcct1=111111111RC0001;fld_CertName=Ann Lee;fld_CertDate=2025-03-01");
    for (const FormEntry* entry : doc->getForms()) {
        if (entry->formType == FORM_T106_SLIP)
            setFieldValues(*entry->form, "fld_NonResiName=Beta & Co LLC;fld_NonResiCountry=USA;fld_RelType=0;"
                                         "fld_P3RentsSold=1500;fld_P3RentsSoldTPM=1;fld_NAICS_2=332710");
    }
    doc->calculateAll(nullptr);
    return doc;
}

// A return of the form for a taxpayer of that type, filled so that it
// passes validation when `valid`; extra field values on its main form.
IndividualTaxData* newReturn(const QString& form, int entityType, bool valid, const QString& extra = QString())
{
    if (form == "T106" && entityType == EntityEntry::ENTITY_CORP && valid) {
        IndividualTaxData* doc = cleanT106();
        if (!extra.isEmpty())
            setFieldValues(*doc->mainFormData(), extra);
        return doc;
    }
    const auto who = returntest::taxpayer(entityType);
    auto* doc = new IndividualTaxData(who.get(), 0);
    (doc->*returntest::mainFormStarters().value(form))();
    doc->fillEntityIntoMainForm(true);
    doc->calculateAll(nullptr);
    QString fields = valid ? validFields(form) : QString();
    if (!extra.isEmpty())
        fields += (fields.isEmpty() ? "" : ";") + extra;
    if (!fields.isEmpty())
        setFieldValues(*doc->mainFormData(), fields);
    // A trust's T183 (every trust's return is validated with one) filled
    // the way a preparer's test return is.
    if (entityType == EntityEntry::ENTITY_TRUST && !doc->findForm(FORM_T183_TRUST, 0))
        doc->findOrCreate(FORM_T183_TRUST, true);
    CTaxData_Form* t183 = doc->findForm(FORM_T183_TRUST, 0);
    if (t183 && valid)
        setFieldValues(*t183, "fld_efilenum=K5802");
    return doc;
}

// A damaged return: its main entry holds a form of another class (one
// without checks of its own), so it passes validation and its request
// cannot be built.
void putWrongMainForm(IndividualTaxData& doc)
{
    for (FormEntry* entry : doc.getForms()) {
        if (entry->formType != doc.getMainFormType())
            continue;
        delete entry->form;
        entry->form = createForm(doc.getMainFormType() == FORM_RC59X ? FORM_RC59 : FORM_RC59X);
        return;
    }
}

// A corporation's T1134 that passes validation: the summary with its Part B
// row answered, the controlled affiliate and a not-controlled one with its
// identification completed.
IndividualTaxData* cleanT1134()
{
    const auto who = returntest::taxpayer(EntityEntry::ENTITY_CORP);
    auto* doc = new IndividualTaxData(who.get(), 0);
    doc->startNewT1134();
    doc->fillEntityIntoMainForm(true);
    doc->addForm(FORM_T1134_SUPP, 0, true, 0);
    setFieldValues(*returntest::formAt<TaxData_T1134>(*doc, 0),
                   t1134test::summaryForm() + ";fld_NumOfT1134Supps=2;fld_sec3_partB_sec85_transfer_1=0;"
                                              "fld_sec3_partB_sec85_1_1=0;fld_sec3_partB_sec86_1_election_1=0;"
                                              "fld_sec3_partB_sec87_amalg_1=0;fld_sec3_partB_sec88_1=0");
    setFieldValues(*returntest::formAt<TaxData_T1134Supplement>(*doc, 1), t1134test::controlledAffiliate());
    setFieldValues(*returntest::formAt<TaxData_T1134Supplement>(*doc, 2),
                   QStringList{t1134test::kNotControlledAffiliate,
                               "fld_sec1_partA_naics1=111110;fld_sec1_partA_address=5 Ring, Wien;"
                               "fld_sec1_partA_moreThan1_YearEnd=0",
                               t1134test::country("fld_sec1_partA_busi_country1", "AUT"),
                               t1134test::country("fld_sec1_partA_tax_country1", "AUT"),
                               t1134test::country("fld_sce1_partA_resi_country", "AUT")}
                       .join(';'));
    doc->calculateAll(nullptr);
    return doc;
}

QString requestCopyPath(const QString& shortCode)
{
    return QDir(theApp()->runDir).filePath("test_qlt_" + shortCode + ".xml");
}

// What the program writes to Qt's debug output while run() runs, still
// passed on to the test's own handler.
QString* g_debugOutput = nullptr;
QtMessageHandler g_testHandler = nullptr;

template <typename Run>
QString debugOutputOf(Run run)
{
    QString output;
    g_debugOutput = &output;
    g_testHandler = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        *g_debugOutput += text + QLatin1Char('\n');
        g_testHandler(type, context, text);
    });
    run();
    qInstallMessageHandler(g_testHandler);
    g_debugOutput = nullptr;
    return output;
}

// Scripts the windows of one run, in order:
//   "validation"       the validation messages, closed;
//   "testcase:TEXT"    the test-case question, TEXT typed and accepted;
//   "testcase-cancel"  the test-case question, cancelled;
//   "terms-decline"    the T1013 terms, cancelled;
//   "terms-agree"      the T1013 terms, agreed to and accepted with Ok;
//   "wizard-cancel"    the filing wizard, cancelled on its first page.
// The wizard's pages (class names; an option page whose access-code choice
// is disabled with " without the access code") go into *pages.
void script(ModalDriver& driver, const QStringList& windows, QStringList* pages)
{
    for (const QString& window : windows) {
        if (window == "validation") {
            driver.expect<DlgValidationMsgs>([](DlgValidationMsgs* d) { d->accept(); });
        } else if (window.startsWith("testcase")) {
            const QString text = window.section(':', 1);
            const bool cancel = window == "testcase-cancel";
            driver.expect<dlgGeneralInput>([text, cancel](dlgGeneralInput* d) {
                QCOMPARE(d->windowTitle(), QString("Enter testcase ID"));
                QCOMPARE(d->findChild<QLabel*>("lblMsg1")->text(), QString("Please enter testcase ID:"));
                if (cancel) {
                    d->reject();
                    return;
                }
                ModalDriver::typeInto(d, "edtInput", text);
                d->accept();
            });
        } else if (window.startsWith("terms")) {
            const bool agree = window == "terms-agree";
            driver.expect<DlgFilingTerm>([agree](DlgFilingTerm* d) {
                QCOMPARE(d->windowTitle(), QString("Authorizing/Cancelling a Representaive Terms"));
                QVERIFY(d->findChild<QPlainTextEdit*>("fld_term")->toPlainText().startsWith("Terms and Conditions"));
                QCOMPARE(d->findChild<QLabel*>("lblAgree")->text(), QString("I agree to the terms and conditions"));
                QCOMPARE(d->findChild<QLabel*>("lblLink")->text(), QString());
                auto* buttons = d->findChild<QDialogButtonBox*>("buttonBox");
                if (!agree) {
                    buttons->button(QDialogButtonBox::Cancel)->click();
                    return;
                }
                d->findChild<QCheckBox*>("fld_bAgree")->setChecked(true);
                buttons->button(QDialogButtonBox::Ok)->click();
            });
        } else if (window == "wizard-cancel") {
            driver.expect<wzdFormFiling>([pages](wzdFormFiling* w) {
                QCOMPARE(w->windowTitle(), QString("Online Form Filing"));
                for (int id : w->pageIds()) {
                    QWizardPage* page = w->page(id);
                    QString name = QString::fromLatin1(page->metaObject()->className());
                    auto* wac = page->findChild<QRadioButton*>("radioButtonByWAC");
                    if (wac && !wac->isEnabled())
                        name += " without the access code";
                    *pages << name;
                }
                w->reject();
            });
        }
    }
}

// What the windows of an accepted filing showed.
struct FilingWindows
{
    // The confirm page's second label: the taxpayer or the number to confirm.
    QString confirm;
    // The result dialog's title, overview and link.
    QString title;
    QString overview;
    QString link;
    // Run while the result dialog is open, when set.
    std::function<void()> whileResultShown;
};

// The filing wizard accepted with the e-filer number (where it asks), then
// the result dialog closed; what they showed goes into *shown. Neither
// window comes up under the wait cursor, which belongs to the dispatch.
void fileByEFilerNumber(ModalDriver& driver, FilingWindows* shown)
{
    driver.expect<wzdFormFiling>([shown](wzdFormFiling* w) {
        QVERIFY(!QApplication::overrideCursor());
        if (auto* efile = w->findChild<QRadioButton*>("radioButtonByEFile"))
            QTest::mouseClick(efile, Qt::LeftButton);
        w->next();
        shown->confirm = w->currentPage()->findChild<QLabel*>("lbl2")->text();
        w->accept();
    });
    driver.expect<DlgFilingResult>([shown](DlgFilingResult* d) {
        QVERIFY(!QApplication::overrideCursor());
        shown->title = d->windowTitle();
        shown->overview = d->findChild<QLabel*>("lblOverview")->text();
        shown->link = d->findChild<QLabel*>("lblLink")->text();
        if (shown->whileResultShown)
            shown->whileResultShown();
        d->accept();
    });
}

} // namespace

class TestFileOnline : public QObject
{
    Q_OBJECT

private:
    RecordingMessageSink* m_sink = nullptr;
    HttpsTestFixture m_https;

    // The agency at the local peer, answering with the fixture (under
    // tests/data/filing/); the e-filer pair "E1234", "pa&ss" in the
    // preferences; no filing report.
    bool agencyAnswers(const QString& fixture)
    {
        CT1AppConfig& config = theApp()->config;
        config.EOLSERVER = m_https.peer().host();
        config.FilingReport = false;
        config.BusinessEFileNum = "E1234";
        config.BusinessEFilePassword = "pa&ss";
        QFile reply(sourcePath("tests/data/filing/" + fixture));
        return reply.open(QIODevice::ReadOnly) && m_https.peer().clear() &&
               m_https.peer().setReply(HttpsTestPeer::Reply::ok(reply.readAll(), "text/xml"));
    }

private slots:
    void initTestCase()
    {
        m_sink = new RecordingMessageSink;
        QCOMPARE(theApp()->initialize(), 0);
        QVERIFY(QDir().mkpath(theApp()->runDir));
        QVERIFY2(m_https.setUp(), qPrintable(m_https.errorString()));
        QWebClient::setDefaultTimeout(3000);
        BrokenSchema::putAway();
    }

    void cleanupTestCase() { delete m_sink; }

    void init()
    {
        m_sink->clear();
        theApp()->config.MODEDEBUG = false;
        theApp()->config.T1013RepID.clear();
        // A saved EFiler ID, as a preparer who files has.
        theApp()->config.BusinessEFileNum = "E1234";
        for (const QString& name : QDir(theApp()->runDir).entryList({"test_qlt_*"}, QDir::Files))
            QFile::remove(QDir(theApp()->runDir).filePath(name));
    }

    // Every way the road stops before anything is sent, and a cancelled
    // wizard: the result, the boxes shown (through the message sink), the
    // windows opened (through the driver) and no request at the agency's
    // peer. "schema" "broken" puts a T106 schema that does not load in place
    // of the program's own for the row.
    void stops_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("entityType");
        QTest::addColumn<bool>("testing");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<QString>("schema");
        QTest::addColumn<QStringList>("windows");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<int>("expected");
        const int corp = EntityEntry::ENTITY_CORP;
        const int trust = EntityEntry::ENTITY_TRUST;
        const int person = EntityEntry::ENTITY_PERSON;
        const QStringList both{"PpgFilingOption", "CFormFilingDlg"};
        const QStringList trustPages{"PpgFilingOption without the access code", "CFormFilingDlg"};
        const QStringList confirmOnly{"CFormFilingDlg"};
        const QList<int> none;
        const QStringList nothing;

        QTest::newRow("110: a T1134 outside testing mode")
            << "T1134" << corp << false << true << "" << false << "" << nothing << none << QStringList{NOT_ENABLED}
            << nothing << 110;
        QTest::newRow("110: a person's T1135 outside testing mode")
            << "T1135" << person << false << true << "" << false << "" << nothing << none << QStringList{NOT_ENABLED}
            << nothing << 110;
        QTest::newRow("118: a T2054 with messages") << "T2054" << corp << false << false << "" << false << ""
                                                    << QStringList{"validation"} << none << nothing << nothing << 118;
        QTest::newRow("118: a trust's T183 with messages")
            << "T1135" << trust << false << false << "" << false << "" << QStringList{"validation"} << none << nothing
            << nothing << 118;
        QTest::newRow("111: an RC59 whose content cannot be built")
            << "RC59" << corp << false << true << "" << true << "" << nothing << none
            << QStringList{"file content error, error code = -100"} << nothing << 111;
        QTest::newRow("111: a trust's T1135 whose content cannot be built")
            << "T1135" << trust << false << true << "" << true << "" << nothing << none
            << QStringList{"file content error, error code = -100"} << nothing << 111;
        QTest::newRow("111: the T2054's payment question declined, no content message")
            << "T2054" << corp << false << true << "fld_B4F400=120.50" << false << "" << nothing
            << QList<int>{QMessageBox::No} << QStringList{PAYMENT_QUESTION, PAYMENT_REFUSED} << nothing << 111;
        QTest::newRow("cancel: a T2054 with its payment confirmed")
            << "T2054" << corp << false << true << "fld_B4F400=120.50" << false << "" << QStringList{"wizard-cancel"}
            << QList<int>{QMessageBox::Yes} << QStringList{PAYMENT_QUESTION} << both << 0;
        QTest::newRow("cancel: a Schedule 89") << "Sch89" << corp << false << true << "" << false << ""
                                               << QStringList{"wizard-cancel"} << none << nothing << both << 0;
        QTest::newRow("cancel: a corporation's T1135") << "T1135" << corp << false << true << "" << false << ""
                                                       << QStringList{"wizard-cancel"} << none << nothing << both << 0;
        QTest::newRow("cancel: a trust's T1135") << "T1135" << trust << false << true << "" << false << ""
                                                 << QStringList{"wizard-cancel"} << none << nothing << trustPages << 0;
        QTest::newRow("cancel: an RC59, confirm page only")
            << "RC59" << corp << false << true << "" << false << "" << QStringList{"wizard-cancel"} << none << nothing
            << confirmOnly << 0;
        QTest::newRow("cancel: an RC59X, confirm page only")
            << "RC59X" << corp << false << true << "" << false << "" << QStringList{"wizard-cancel"} << none << nothing
            << confirmOnly << 0;
        QTest::newRow("111: the T1013 terms declined, no wizard")
            << "T1013" << corp << false << true << "" << false << "" << QStringList{"terms-decline"} << none << nothing
            << nothing << 111;
        QTest::newRow("cancel: a T1013 after its terms, confirm page only")
            << "T1013" << corp << false << true << "" << false << "" << QStringList{"terms-agree", "wizard-cancel"}
            << none << nothing << confirmOnly << 0;
        QTest::newRow("testing mode: an RC59 asks no test case")
            << "RC59" << trust << true << true << "" << false << "" << QStringList{"wizard-cancel"} << none << nothing
            << confirmOnly << 0;
        QTest::newRow("testing mode: a trust's T1135 asks the test case")
            << "T1135" << trust << true << true << "" << false << "" << QStringList{"testcase:12", "wizard-cancel"}
            << none << nothing << trustPages << 0;
        QTest::newRow("testing mode: the test case question cancelled, the road goes on")
            << "T1135" << trust << true << true << "" << false << "" << QStringList{"testcase-cancel", "wizard-cancel"}
            << none << nothing << trustPages << 0;
        QTest::newRow("testing mode: a failed build still asks the test case")
            << "T1135" << trust << true << true << "" << true << "" << QStringList{"testcase:12"} << none
            << QStringList{"file content error, error code = -100"} << nothing << 111;
        // The street number and street together run past what the schema
        // takes (175 characters); each field alone is within its own limit.
        const QString longStreet = "fld_addr_num=" + QString(20, '9') + ";fld_addr=" + QString(160, 'S');
        QTest::newRow("-78: a T106 whose schema does not load, no wizard")
            << "T106" << corp << true << true << "" << false << "broken" << nothing << none
            << QStringList{SCHEMA_NOT_LOADED} << nothing << -78;
        QTest::newRow("-79: a T106 request the schema refuses, no wizard")
            << "T106" << corp << true << true << longStreet << false << "" << nothing << none
            << QStringList{SCHEMA_REFUSED} << nothing << -79;
    }

    void stops()
    {
        QFETCH(QString, form);
        QFETCH(int, entityType);
        QFETCH(bool, testing);
        QFETCH(bool, valid);
        QFETCH(QString, fields);
        QFETCH(bool, damaged);
        QFETCH(QString, schema);
        QFETCH(QStringList, windows);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, pages);
        QFETCH(int, expected);

        theApp()->config.MODEDEBUG = testing;
        // Nothing of a stopped road reaches the agency.
        theApp()->config.EOLSERVER = m_https.peer().host();
        QVERIFY(m_https.peer().clear());
        std::unique_ptr<BrokenSchema> brokenSchema(schema == "broken" ? new BrokenSchema : nullptr);
        IndividualTaxData* doc = newReturn(form, entityType, valid, fields);
        if (damaged)
            putWrongMainForm(*doc);
        QWidget mainWindow;
        Form_Return view(nullptr, doc, &mainWindow, nullptr, 1);
        for (int answer : answers)
            m_sink->scriptAnswer(QMessageBox::StandardButton(answer));
        QStringList shownPages;
        ModalDriver driver;
        script(driver, windows, &shownPages);

        QCOMPARE(view.fileOnline(), expected);
        QVERIFY(driver.allAnswered());
        QCOMPARE(m_sink->texts(), messages);
        QCOMPARE(shownPages, pages);
        QCOMPARE(m_https.peer().requests().size(), 0);
    }

    void noSavedEFilerId_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("entityType");
        QTest::addColumn<int>("expected");
        QTest::newRow("a trust's T1135: no route left") << "T1135" << int(EntityEntry::ENTITY_TRUST) << 112;
        QTest::newRow("an RC59 files with the EFiler ID only") << "RC59" << int(EntityEntry::ENTITY_CORP) << 112;
        QTest::newRow("a T1013, before its terms") << "T1013" << int(EntityEntry::ENTITY_CORP) << 112;
        QTest::newRow("a corporation's T1135: the access code only") << "T1135" << int(EntityEntry::ENTITY_CORP) << 0;
    }

    // Without a saved EFiler ID the saved-ID route is not offered, and a form
    // that has no other route stops before any window with a message that
    // says why; nothing goes out with empty credentials.
    void noSavedEFilerId()
    {
        QFETCH(QString, form);
        QFETCH(int, entityType);
        QFETCH(int, expected);
        QVERIFY(agencyAnswers("frrms/corporation_wac_accepted.xml"));
        theApp()->config.BusinessEFileNum.clear();
        theApp()->config.BusinessEFilePassword.clear();
        QWidget mainWindow;
        Form_Return view(nullptr, newReturn(form, entityType, true), &mainWindow, nullptr, 1);
        ModalDriver driver;
        QStringList said;
        if (expected == 0) {
            driver.expect<wzdFormFiling>([&said, this](wzdFormFiling* w) {
                auto* efile = w->findChild<QRadioButton*>("radioButtonByEFile");
                QVERIFY(!efile->isEnabled());
                QTest::mouseClick(efile, Qt::LeftButton);
                QVERIFY(!efile->isChecked());
                w->next();
                said = m_sink->texts();
                QCOMPARE(w->currentPage()->metaObject()->className(), "PpgFilingOption");
                w->reject();
            });
        }
        QCOMPARE(view.fileOnline(), expected);
        QVERIFY(driver.allAnswered());
        if (expected == 0)
            QCOMPARE(said, QStringList{"No EFiler ID is saved in the preferences: choose Option 2 and enter a web "
                                       "access code, or set your EFiler ID and password with Preference first."});
        else
            QCOMPARE(m_sink->texts(), QStringList{"No EFiler ID is saved in the preferences, and this form is filed "
                                                  "with it. Set your EFiler ID and password with Preference, then "
                                                  "file again."});
        QCOMPARE(m_https.peer().requests().size(), 0);
    }

    // The developer's copy of the request: written in testing mode only,
    // verbatim, also after a failed build; never for the RC59s.
    void requestCopy_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("entityType");
        QTest::addColumn<bool>("testing");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<QStringList>("windows");
        QTest::addColumn<QString>("shortCode");
        QTest::addColumn<bool>("expected");
        const int corp = EntityEntry::ENTITY_CORP;
        const int trust = EntityEntry::ENTITY_TRUST;
        QTest::newRow("testing mode: a corporation's T1135")
            << "T1135" << corp << true << false << QStringList{"wizard-cancel"} << "T1135" << true;
        QTest::newRow("testing mode: a build that failed")
            << "T1135" << trust << true << true << QStringList{"testcase:"} << "T1135" << true;
        QTest::newRow("outside testing mode")
            << "T1135" << corp << false << false << QStringList{"wizard-cancel"} << "T1135" << false;
        QTest::newRow("testing mode: an RC59")
            << "RC59" << corp << true << false << QStringList{"wizard-cancel"} << "RC59" << false;
        QTest::newRow("testing mode: an RC59X")
            << "RC59X" << corp << true << false << QStringList{"wizard-cancel"} << "RC59X" << false;
    }

    void requestCopy()
    {
        QFETCH(QString, form);
        QFETCH(int, entityType);
        QFETCH(bool, testing);
        QFETCH(bool, damaged);
        QFETCH(QStringList, windows);
        QFETCH(QString, shortCode);
        QFETCH(bool, expected);

        theApp()->config.MODEDEBUG = testing;
        // A name with a percent sign and markup: the copy holds it as built.
        IndividualTaxData* doc = newReturn(form, entityType, true);
        doc->getEntity()->update("", "100% <Acme> & Sons", entityType, "123456789", "1 Bay St", "Toronto ON", "Canada",
                                 "M5J 2N8", "", "416-555-0199");
        doc->fillEntityIntoMainForm(true);
        if (CTaxData_Form* t183 = doc->findForm(FORM_T183_TRUST, 0))
            setFieldValues(*t183, "fld_efilenum=K5802");
        if (damaged)
            putWrongMainForm(*doc);
        QWidget mainWindow;
        Form_Return view(nullptr, doc, &mainWindow, nullptr, 1);
        QStringList pages;
        ModalDriver driver;
        script(driver, windows, &pages);
        view.fileOnline();
        QVERIFY(driver.allAnswered());

        const QString path = requestCopyPath(shortCode);
        QCOMPARE(QFile::exists(path), expected);
        if (expected && !damaged)
            QVERIFY2(fileBytes(path).contains("100% &lt;Acme&gt; &amp; Sons"), fileBytes(path).constData());
    }

    // A link planted in the copy's place is not written through: the copy
    // is skipped with a warning, the road goes on, the link's file stays.
    void requestCopyNotWrittenThroughALink()
    {
        theApp()->config.MODEDEBUG = true;
        const QString path = requestCopyPath("T1135");
        const QString target = QDir(theApp()->runDir).filePath("not-a-request.txt");
        QFile::remove(target);
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("kept\n");
        }
        QVERIFY(QFile::link(target, path));
        IndividualTaxData* doc = newReturn("T1135", EntityEntry::ENTITY_CORP, true);
        QWidget mainWindow;
        Form_Return view(nullptr, doc, &mainWindow, nullptr, 1);
        QStringList pages;
        ModalDriver driver;
        script(driver, {"wizard-cancel"}, &pages);
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("request copy not written: ") + linkRefusal(path)));
        view.fileOnline();
        QVERIFY(driver.allAnswered());
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(fileBytes(target), QByteArray("kept\n"));
        QFile::remove(path);
        QFile::remove(target);
    }

    // A T1135 filed with the agency's form-filing service at the local peer:
    // a corporation's by e-filer number and by access code, a trust's in
    // testing mode with its test case. The request is built from the return
    // and the template parts, checked against the schema and sent with the
    // chosen credentials and the test case (escaped once); the confirmation
    // reaches the T1135 and, once the view saves, the return file.
    void t1135Filed_data()
    {
        QTest::addColumn<int>("entityType");
        QTest::addColumn<bool>("testing");
        QTest::addColumn<bool>("byWac");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("confirmation");
        const int corp = EntityEntry::ENTITY_CORP;
        QTest::newRow("corporation, e-filer number")
            << corp << false << false << "corporation_accepted.xml"
            << QStringList{"<ef:TransmitterEfilerNumber>E1234</ef:TransmitterEfilerNumber>", "pa&amp;ss",
                           "<ef:BusinessNumber>123456789</ef:BusinessNumber>",
                           "<comm:OriginatingIP>0.0.0.0</comm:OriginatingIP>"}
            << "TN-C1";
        QTest::newRow("corporation, access code") << corp << false << true << "corporation_wac_accepted.xml"
                                                  << QStringList{"<ef:WebAccessCode> A&amp;12 </ef:WebAccessCode>",
                                                                 "<ef:AgreementIndicator>1</ef:AgreementIndicator>"}
                                                  << "TN-W1";
        QTest::newRow("trust in testing mode, its test case typed")
            << int(EntityEntry::ENTITY_TRUST) << true << false << "trust_accepted.xml"
            << QStringList{"<t3rq:T3FrrmsReturnRequest",
                           "<ef:TransmitterEfilerNumber>E1234</ef:TransmitterEfilerNumber>", "pa&amp;ss",
                           "<comm:TestCaseIdentifier>T&lt;7&amp;</comm:TestCaseIdentifier>"}
            << "TN-T1";
    }

    void t1135Filed()
    {
        QFETCH(int, entityType);
        QFETCH(bool, testing);
        QFETCH(bool, byWac);
        QFETCH(QString, fixture);
        QFETCH(QStringList, expected);
        QFETCH(QString, confirmation);
        CT1AppConfig& config = theApp()->config;
        config.MODEDEBUG = testing;
        QTemporaryDir returns;
        config.RetPath = returns.path();
        QVERIFY(agencyAnswers("frrms/" + fixture));

        IndividualTaxData* doc = newReturn("T1135", entityType, true, "fld_ToDate=2024-12-31");
        QWidget mainWindow;
        Form_Return view(nullptr, doc, &mainWindow, nullptr, 1);
        ModalDriver driver;
        if (testing)
            script(driver, {"testcase:T<7&"}, nullptr);
        FilingWindows shown;
        if (byWac) {
            driver.expect<wzdFormFiling>([](wzdFormFiling* w) {
                QTest::mouseClick(w->findChild<QRadioButton*>("radioButtonByWAC"), Qt::LeftButton);
                QTest::keyClicks(w->findChild<QLineEdit*>("lineEditWAC"), " A&12 ");
                w->next();
                w->accept();
            });
            driver.expect<DlgFilingResult>([&shown](DlgFilingResult* d) {
                shown.overview = d->findChild<QLabel*>("lblOverview")->text();
                d->accept();
            });
        } else {
            fileByEFilerNumber(driver, &shown);
        }
        QCOMPARE(view.fileOnline(), 0);
        QVERIFY(driver.allAnswered());
        QCOMPARE(m_sink->texts(), QStringList());

        const QList<HttpsTestPeer::Request> requests = m_https.peer().requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).path, QByteArray("/ebci/efes/frrms/ws/services/FileFormService"));
        const QString body = QString::fromUtf8(requests.at(0).body);
        for (const QString& part : expected)
            QVERIFY2(body.contains(part), qPrintable(part));
        QVERIFY(body.contains("<t1135:ForeignIncomeVerificationStatement"));
        QCOMPARE(body.contains("pa&amp;ss"), !byWac);

        QVERIFY2(shown.overview.startsWith("T1135 is submitted successfully."), qPrintable(shown.overview));
        auto* t1135 = dynamic_cast<TaxData_T1135New*>(doc->mainFormData());
        QCOMPARE(t1135->getFilingState(), int(TaxData_T1135New::STATE_FILED));
        QCOMPARE(QString(t1135->getFilingResult()), confirmation);

        // The road itself saves nothing; the view's save keeps the
        // confirmation in the return file.
        QVERIFY(view.hasChanges());
        CString path;
        QVERIFY(view.save(path));
        std::unique_ptr<IndividualTaxData> back(IndividualTaxData::loadReturn(0, nullptr, path, nullptr));
        QVERIFY(back);
        auto* saved = dynamic_cast<TaxData_T1135New*>(back->mainFormData());
        QVERIFY(saved);
        QCOMPARE(saved->getFilingState(), int(TaxData_T1135New::STATE_FILED));
        QCOMPARE(QString(saved->getFilingResult()), confirmation);
    }

    // A corporation's T106 by access code (testing mode): the agreement
    // indicator is a T1135's alone, so the envelope carries it empty, with
    // the code and nothing of the e-filer pair.
    void t106ByAccessCode()
    {
        theApp()->config.MODEDEBUG = true;
        QVERIFY(agencyAnswers("frrms/corporation_wac_accepted.xml"));

        QWidget mainWindow;
        Form_Return view(nullptr, cleanT106(), &mainWindow, nullptr, 1);
        ModalDriver driver;
        driver.expect<wzdFormFiling>([](wzdFormFiling* w) {
            QTest::mouseClick(w->findChild<QRadioButton*>("radioButtonByWAC"), Qt::LeftButton);
            QTest::keyClicks(w->findChild<QLineEdit*>("lineEditWAC"), "AB12CD3");
            w->next();
            w->accept();
        });
        QString overview;
        driver.expect<DlgFilingResult>([&overview](DlgFilingResult* d) {
            overview = d->findChild<QLabel*>("lblOverview")->text();
            d->accept();
        });
        QCOMPARE(view.fileOnline(), 0);
        QVERIFY(driver.allAnswered());
        QCOMPARE(m_sink->texts(), QStringList());

        const QList<HttpsTestPeer::Request> requests = m_https.peer().requests();
        QCOMPARE(requests.size(), 1);
        const QByteArray body = requests.at(0).body;
        QVERIFY2(body.contains("<ef:WebAccessCode>AB12CD3</ef:WebAccessCode>"
                               "<ef:AgreementIndicator></ef:AgreementIndicator>"),
                 body.constData());
        QVERIFY(body.contains("NonArmsLengthTransactionWithNonResident"));
        QVERIFY(!body.contains("E1234") && !body.contains("pa&amp;ss"));
        QVERIFY2(overview.startsWith("T106 is submitted successfully."), qPrintable(overview));
    }

    // The elections service (SERS), the TRIS service and the RC59 service at
    // the local peer: one request to the form family's path, carrying the
    // form's content; the T1013 and the RC59s always with the e-filer keys
    // of the preferences (escaped once).
    void otherServicesFiled_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("overview");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("title");
        // The confirm page: the business number of an election, the
        // taxpayer of the others; the result dialog: the form's long name.
        const QString confirmBn = QStringLiteral("Confirm Business Number (123456789RC0001)");
        const QString noNumber = QStringLiteral("Confirm Business Number ()");
        const QString forAcme = QStringLiteral("This filing is for <b>Acme Inc.</b>");
        const QString result = QStringLiteral(" - Online Filing Result");
        const QString eFilerKeys = QStringLiteral("<erc59:EfilerNumber>E1234</erc59:EfilerNumber>"
                                                  "<erc59:Password>pa&amp;ss</erc59:Password>"
                                                  "<erc59:RepID>RP&lt;1&amp;</erc59:RepID>");
        const QByteArray sers = "/ebci/sres/ws/api/sersnet/fileReturn";
        const QByteArray rc59 = "/ebci/klco/webservices/services/ERC59Service";
        QTest::newRow("Schedule 89 through SERS")
            << "Sch89"
            << "" << QList<int>{} << "sers/accepted.xml" << sers << QStringList{} << QStringList{"0089"}
            << "submitted successfully" << confirmBn
            << "T2 Schedule 89 Request for Capital Dividend Account Balance Verification" + result;
        QTest::newRow("UHT-2900 in testing mode, through SERS")
            << "UHT2900"
            << "" << QList<int>{} << "sers/accepted.xml" << sers << QStringList{} << QStringList{"2900"}
            << "submitted successfully" << noNumber
            << "UHT-2900 Underused Housing Tax Return and Election Form" + result;
        QTest::newRow("T2054 with its payment confirmed, through SERS")
            << "T2054"
            << "fld_B4F400=120.50" << QList<int>{QMessageBox::Yes} << "sers/accepted.xml" << sers
            << QStringList{PAYMENT_QUESTION} << QStringList{"2054"} << "submitted successfully" << confirmBn
            << "T2054 Election for a Capital Dividend Under Subsection 83(2)" + result;
        QTest::newRow("Schedule 89 refused: still the result dialog and 0")
            << "Sch89"
            << "" << QList<int>{} << "sers/rejected.xml" << sers << QStringList{} << QStringList{"0089"}
            << "submission failed" << confirmBn
            << "T2 Schedule 89 Request for Capital Dividend Account Balance Verification" + result;
        QTest::newRow("T1013 after its terms, through TRIS")
            << "T1013"
            << "" << QList<int>{} << "tris/confirmed.xml" << QByteArray("/ebci/tdws/esub/services/TRISWebService")
            << QStringList{}
            << QStringList{"t1013:AuthorizationRequest", "<tris:EfilerNumber>E1234</tris:EfilerNumber>"
                                                         "<tris:Password>pa&amp;ss</tris:Password>"
                                                         "<tris:RepID>RP&lt;1&amp;</tris:RepID>"}
            << "T1013E is submitted successfully." << forAcme
            << "T1013 Authorizing or Cancelling a Representative" + result;
        QTest::newRow("RC59") << "RC59"
                              << "" << QList<int>{} << "rc59/rc59_accepted.xml" << rc59 << QStringList{}
                              << QStringList{"rc59:BusinessConsent", eFilerKeys} << "RC59/RC59X Filing Successful"
                              << forAcme << "RC59 Business Consent for Offline Access" + result;
        QTest::newRow("RC59X") << "RC59X"
                               << "" << QList<int>{} << "rc59/rc59x_accepted.xml" << rc59 << QStringList{}
                               << QStringList{"rc59x:BusinessConsentCancellation", eFilerKeys}
                               << "RC59/RC59X Filing Successful" << forAcme
                               << "RC59X Cancel Business Consent or Delegated Authority" + result;
    }

    void otherServicesFiled()
    {
        QFETCH(QString, form);
        QFETCH(QString, fields);
        QFETCH(QList<int>, answers);
        QFETCH(QString, fixture);
        QFETCH(QByteArray, path);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, expected);
        QFETCH(QString, overview);
        QFETCH(QString, confirm);
        QFETCH(QString, title);
        CT1AppConfig& config = theApp()->config;
        config.T1013RepID = "RP<1&";
        // A UHT-2900 is open for filing only in testing mode.
        config.MODEDEBUG = form == "UHT2900";
        QVERIFY(agencyAnswers(fixture));

        IndividualTaxData* doc = newReturn(form, EntityEntry::ENTITY_CORP, true, fields);
        QWidget mainWindow;
        Form_Return view(nullptr, doc, &mainWindow, nullptr, 1);
        for (int answer : answers)
            m_sink->scriptAnswer(QMessageBox::StandardButton(answer));
        ModalDriver driver;
        if (form == "T1013")
            script(driver, {"terms-agree"}, nullptr);
        FilingWindows shown;
        fileByEFilerNumber(driver, &shown);
        QCOMPARE(view.fileOnline(), 0);
        QVERIFY(driver.allAnswered());
        QCOMPARE(m_sink->texts(), messages);
        const QList<HttpsTestPeer::Request> requests = m_https.peer().requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).path, path);
        for (const QString& part : expected)
            QVERIFY2(QString::fromUtf8(requests.at(0).body).contains(part), qPrintable(part));
        QVERIFY2(shown.overview.contains(overview), qPrintable(shown.overview));
        QCOMPARE(shown.confirm, confirm);
        QCOMPARE(shown.title, title);
    }

    // A Schedule 89 filed through SERS with the filing report on: the report
    // carries the e-filer number, which shows in the debug output only in
    // testing mode.
    void sersFilingReportShowsTheEFilerNumberOnlyInTestingMode_data()
    {
        QTest::addColumn<bool>("testing");
        QTest::newRow("outside testing mode") << false;
        QTest::newRow("testing mode") << true;
    }

    void sersFilingReportShowsTheEFilerNumberOnlyInTestingMode()
    {
        QFETCH(bool, testing);
        QVERIFY(agencyAnswers("sers/accepted.xml"));
        CT1AppConfig& config = theApp()->config;
        config.MODEDEBUG = testing;
        config.BusinessEFileNum = "E7351";
        config.FilingReport = true;
        config.eSignHost = m_https.peer().host();
        config.QuorvelEmail = "prep@example.org";
        config.QuorvelPswd = "pw";

        IndividualTaxData* doc = newReturn("Sch89", EntityEntry::ENTITY_CORP, true);
        QWidget mainWindow;
        Form_Return view(nullptr, doc, &mainWindow, nullptr, 1);
        ModalDriver driver;
        FilingWindows shown;
        fileByEFilerNumber(driver, &shown);
        const QString debugOutput = debugOutputOf([&view] { QCOMPARE(view.fileOnline(), 0); });
        config.FilingReport = false;
        QVERIFY(driver.allAnswered());
        QVERIFY2(shown.overview.contains("submitted successfully"), qPrintable(shown.overview));
        const QList<HttpsTestPeer::Request> requests = m_https.peer().requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(1).path, QByteArray("/api/filing"));
        QVERIFY(QString::fromUtf8(requests.at(1).body).contains("E7351"));
        QCOMPARE(debugOutput.contains("E7351"), testing);
        QCOMPARE(debugOutput.contains("pa&ss") || debugOutput.contains("pa&amp;ss"), false);
    }

    // A corporation's T1134 with two supplements, in testing mode, filed with
    // the form-filing service at the local peer by e-filer number.
    void corporationT1134Filed()
    {
        theApp()->config.MODEDEBUG = true;
        QVERIFY(agencyAnswers("frrms/corporation_accepted.xml"));

        QWidget mainWindow;
        Form_Return view(nullptr, cleanT1134(), &mainWindow, nullptr, 1);
        ModalDriver driver;
        FilingWindows shown;
        fileByEFilerNumber(driver, &shown);
        QCOMPARE(view.fileOnline(), 0);
        QVERIFY(driver.allAnswered());
        QCOMPARE(m_sink->texts(), QStringList());

        const QList<HttpsTestPeer::Request> requests = m_https.peer().requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).path, QByteArray("/ebci/efes/frrms/ws/services/FileFormService"));
        const QByteArray body = requests.at(0).body;
        QVERIFY(body.contains("<ef:TransmitterEfilerNumber>E1234</ef:TransmitterEfilerNumber>"));
        QVERIFY2(body.contains("<t2erq:TaxReturnForm><t1134:ControlledAndNotControlledForeignAffiliateReturn "),
                 body.constData());
        QCOMPARE(body.count("<t1134:ControlledAndNotControlledForeignAffiliateSupplement>"), 2);
        QVERIFY(body.contains("Smith &amp; Sons &lt;Canada&gt; Soci\xC3\xA9t\xC3\xA9"));
        // Testing mode: the request as built is kept beside the run.
        QVERIFY(fileBytes(requestCopyPath("T1134")).contains("ControlledAndNotControlledForeignAffiliateReturn"));
        QVERIFY2(shown.overview.startsWith("T1134 is submitted successfully."), qPrintable(shown.overview));
    }

    // A corporation's T106 in testing mode with the filing report on, by
    // the testing e-filer pair the preparer saved in the preferences dialog
    // (the number in the database, the password in the secret store): the
    // return goes to the form-filing service with that pair, the run's
    // result file keeps the request (password masked), the filing log
    // records the confirmation and the report of the success reaches the
    // peer. The password shows nowhere in the clear but in the envelope.
    void corporationT106FiledWithReport()
    {
        const QString password = QStringLiteral("t&st<pw>");
        const QString passwordXml = QStringLiteral("t&amp;st&lt;pw&gt;");
        CT1AppConfig& config = theApp()->config;
        config.EOLSERVER = m_https.peer().host();
        config.eSignHost = m_https.peer().host();
        config.FilingReport = true;
        config.QuorvelEmail = "prep@example.org";
        config.QuorvelPswd = "pw";
        // The live pair saved outside testing mode, then the testing pair
        // typed into the preferences dialog in testing mode.
        config.BusinessEFileNum = "E-LIVE";
        config.BusinessEFilePassword = "live-pw";
        QCOMPARE(theApp()->savePreferences(), 0);
        config.MODEDEBUG = true;
        {
            PreferenceDlg preferences(nullptr);
            ModalDriver driver;
            driver.expect([password](QWidget* w) {
                QVERIFY(ModalDriver::typeInto(w, "edtEFilerID", "ET106"));
                QVERIFY(ModalDriver::typeInto(w, "edtEFilerPswd", password));
                QVERIFY(ModalDriver::clickButton(w, "Apply Changes"));
            });
            QCOMPARE(preferences.exec(), int(QDialog::Accepted));
            QVERIFY(driver.allAnswered());
        }
        const QStringList rows = configRows();
        QVERIFY(rows.contains("BusinessEFileNumDbg=ET106"));
        QVERIFY(rows.contains("BusinessEFileNum=E-LIVE"));
        QVERIFY(!fileBytes(theApp()->commonDir + "/mydata01.db").contains(password.toUtf8()));
        QString stored;
        QCOMPARE(SecretStore("quillet_2024d").readSecret("BusinessEFilePasswordDbg", stored), SecretStore::Found);
        QCOMPARE(stored, password);
        // As at the next start in testing mode: the pair read back.
        config.BusinessEFileNum = "E-LIVE";
        config.BusinessEFilePassword = "live-pw";
        QCOMPARE(theApp()->loadPreferences(), 0);
        QCOMPARE(QString(config.BusinessEFileNum), QString("ET106"));
        QCOMPARE(QString(config.BusinessEFilePassword), password);

        QString resultPath, logPath;
        theApp()->getFilingLogPath(resultPath, true);
        theApp()->getFilingLogPath(logPath, false);
        QFile::remove(resultPath);
        QFile::remove(logPath);
        QFile reply(sourcePath("tests/data/filing/frrms/corporation_accepted.xml"));
        QVERIFY(reply.open(QIODevice::ReadOnly));
        QVERIFY(m_https.peer().clear());
        QVERIFY(m_https.peer().setReply(HttpsTestPeer::Reply::ok(reply.readAll(), "text/xml")));

        QWidget mainWindow;
        IndividualTaxData* doc = cleanT106();
        Form_Return view(nullptr, doc, &mainWindow, nullptr, 1);
        // Changed behind the shown page, which still has the old city: the
        // page shows the return again once the filing is sent.
        auto* city = view.findChild<QLineEdit*>("fld_city");
        QVERIFY(city);
        QCOMPARE(city->text(), QString("Toronto"));
        setFieldValues(*doc->mainFormData(), "fld_city=Ottawa");
        IndividualTaxData before(nullptr, 0);
        before.copyFrom(*doc);
        ModalDriver driver;
        FilingWindows shown;
        QString cityShown;
        shown.whileResultShown = [city, &cityShown] { cityShown = city->text(); };
        fileByEFilerNumber(driver, &shown);
        const QString debugOutput = debugOutputOf([&view] { QCOMPARE(view.fileOnline(), 0); });
        config.FilingReport = false;
        QVERIFY(driver.allAnswered());
        QCOMPARE(m_sink->texts(), QStringList());
        QCOMPARE(shown.confirm, QString("Confirm Business Number ()"));
        QCOMPARE(shown.title,
                 QString("T106 Information Return of Non-Arm's Length Transactions with Non-Residents - Online Filing "
                         "Result"));
        QVERIFY2(shown.overview.startsWith("T106 is submitted successfully."), qPrintable(shown.overview));
        QVERIFY2(shown.link.contains("filinglog.txt"), qPrintable(shown.link));
        QCOMPARE(cityShown, QString("Ottawa"));
        // A T106 keeps no confirmation in the return.
        QVERIFY(*doc == before);

        const QList<HttpsTestPeer::Request> requests = m_https.peer().requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).path, QByteArray("/ebci/efes/frrms/ws/services/FileFormService"));
        const QString envelope = QString::fromUtf8(requests.at(0).body);
        QVERIFY(envelope.contains("<ef:TransmitterEfilerNumber>ET106</ef:TransmitterEfilerNumber>"));
        QVERIFY(envelope.contains("<ef:PasswordID>" + passwordXml + "</ef:PasswordID>"));
        QVERIFY(!envelope.contains("E-LIVE") && !envelope.contains("live-pw"));
        QVERIFY(requests.at(0).body.contains("<t106:Name>Beta &amp; Co LLC<"));
        QCOMPARE(requests.at(1).path, QByteArray("/api/filing"));
        const QList<QPair<QString, QString>> fields = requests.at(1).formFields();
        const auto field = [&fields](const QString& name) {
            for (const auto& pair : fields) {
                if (pair.first == name)
                    return pair.second;
            }
            return QStringLiteral("<none>");
        };
        QCOMPARE(field("form"), QString("T106"));
        QCOMPARE(field("status"), QString("30100"));
        QCOMPARE(field("confirmation_code"), QString("TN-C1"));

        // Testing mode: the result file begins with the request.
        const QString result = QString::fromUtf8(fileBytes(resultPath));
        QVERIFY2(result.startsWith("<?xml"), qPrintable(result));
        QVERIFY(result.contains("NonArmsLengthTransactionWithNonResident"));
        QVERIFY2(result.contains("<ef:PasswordID>********</ef:PasswordID>"), qPrintable(result));
        QVERIFY(!QString::fromUtf8(requests.at(1).body).contains(passwordXml));
        const QStringList logs{resultPath, logPath, theApp()->logPath, requestCopyPath("T106")};
        for (const QString& path : logs) {
            QVERIFY2(QFile::exists(path), qPrintable(path));
            const QString text = QString::fromUtf8(fileBytes(path));
            QVERIFY2(!text.contains(password) && !text.contains(passwordXml), qPrintable(path));
        }
        QVERIFY(!debugOutput.contains(password) && !debugOutput.contains(passwordXml));
        const QString log = QString::fromUtf8(fileBytes(logPath));
        QVERIFY2(log.contains("Name: T106\n"), qPrintable(log));
        QVERIFY2(log.contains("Confirmation: TN-C1\n"), qPrintable(log));
    }

    // The main window's command: a run folder that cannot be made stops it
    // before the road; a stop's code is said after the road's own message; a
    // cancelled wizard says nothing.
    void mainWindowSaysTheCode()
    {
        theApp()->config.Netfile20 = false;
        MainWindow* window = MainWindow::instance(nullptr);
        theApp()->mainWindow = window;
        window->openReturnView(nullptr, newReturn("T1134", EntityEntry::ENTITY_CORP, true));
        QAction* file = window->findChild<QAction*>("actionT2Cor");
        QVERIFY(file);

        // A folder cannot be made under a plain file, whoever runs the test.
        QTemporaryDir scratch;
        QVERIFY(QFile(scratch.filePath("plain")).open(QIODevice::WriteOnly));
        const QString runDir = theApp()->runDir;
        theApp()->runDir = scratch.filePath("plain/run");
        file->trigger();
        theApp()->runDir = runDir;
        QCOMPARE(m_sink->texts(), QStringList{"Software cannot write to disk for filing purpose."});
        QCOMPARE(m_sink->records().at(0).parent.data(), window);

        m_sink->clear();
        file->trigger();
        QCOMPARE(m_sink->texts(), (QStringList{NOT_ENABLED, "Online filing failed, return code = 110."}));
        QCOMPARE(m_sink->records().at(1).parent.data(), window);

        m_sink->clear();
        window->openReturnView(nullptr, newReturn("Sch89", EntityEntry::ENTITY_CORP, true));
        QStringList pages;
        ModalDriver driver;
        script(driver, {"wizard-cancel"}, &pages);
        file->trigger();
        QVERIFY(driver.allAnswered());
        QCOMPARE(m_sink->texts(), QStringList());
        window->discardAllViews();
    }
};

int main(int argc, char* argv[])
{
    TabWndApp* app = TabWndApp::instance(argc, argv);
    int result = 0;
    {
        TestFileOnline test;
        result = QTest::qExec(&test, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_fileonline.moc"
