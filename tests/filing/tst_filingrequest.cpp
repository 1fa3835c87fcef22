/*
 * Tests how IndividualTaxData turns a return into a filing request: the key/value map
 * (FilingVarmap) it fills and the XML it builds from template parts kept in that same map. Each
 * test makes a return with newReturn, which starts the named main form and fills in the taxpayer's
 * identity. It then sets fields, sometimes runs fillFilingVars, calls buildFilingRequest and
 * compares chosen keys or the XML text. The application config is shared by every test, and init
 * puts it back to a known state before each one. Further tests cover refusals, RC59 consent XML,
 * the test request file name, T2054 payment confirmation and T1134 template failures.
 */
#include "../returndoc/ReturnTestData.h"
#include "FormEntry.h"
#include "FormFieldCheck.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "RecordingMessageSink.h"
#include "TabWndApp.h"

#include "TaxData_RC59X_e.h"
#include "TaxData_RC59_e.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1135New.h"
#include "sch89/TaxData_Sch89.h"
#include "t106/TaxData_T106Slip.h"
#include "t106/TaxData_T106Summary.h"
#include "t1134/TaxData_T1134.h"
#include "t1134/TaxData_T1134Supplement.h"
#include "t2054/TaxData_T2054.h"

#include "../forms/t1134/T1134TestReturns.h"
#include "SharedXsd.h"
#include "TemplateExpansion.h"
#include "TemplatePartStore.h"
#include "TestSupport.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

using namespace returntest;
using testsupport::setFieldValues;

namespace {

// A return of the main form (a key of mainFormStarters) for a taxpayer of
// the entity type, with the taxpayer's identity filled in.
std::unique_ptr<IndividualTaxData> newReturn(const QString& form, int entityType)
{
    const std::unique_ptr<EntityEntry> who = taxpayer(entityType);
    // The member pointer found in mainFormStarters for the form name is called on this new return
    // to create its main form.
    auto doc = std::make_unique<IndividualTaxData>(who.get(), 0);
    (doc.get()->*mainFormStarters().value(form))();
    // Runs after the main form exists, so the taxpayer's identity has a form to go into.
    doc->fillEntityIntoMainForm(true);
    return doc;
}

// "k=v|k=v" of the given keys of the map, "<absent>" for a key it lacks.
QString keysOf(const FilingVarmap& vars, const QStringList& keys)
{
    // Keeps the order of keys; a key that is present with an empty value shows as "taxyear=",
    // which is told apart from "taxyear=<absent>".
    QStringList out;
    for (const QString& key : keys) {
        // FilingVarmap is looked up by std::string, so each QString key is converted first.
        const auto found = vars.find(key.toStdString());
        out << key + QLatin1Char('=') + (found == vars.end() ? QStringLiteral("<absent>") : QString(found->second));
    }
    return out.join(QLatin1Char('|'));
}

// Takes only the part of each pair before its first '=', so "ptnrshipID=RZ&lt;&amp;&gt;" gives
// "ptnrshipID". Empty pairs are skipped, so an empty expected string gives no keys.
QStringList keyNames(const QString& expected)
{
    QStringList keys;
    for (const QString& pair : expected.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        keys << pair.section(QLatin1Char('='), 0, 0);
    return keys;
}

// Whether the text is well-formed XML; the reader's complaint in *error.
bool wellFormed(const QString& text, QString* error)
{
    // Reads every token to the end; a document that stops partway through ends with the reader's
    // error set.
    QXmlStreamReader reader(text);
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        *error = reader.errorString();
    return !reader.hasError();
}

// The small T106 templates: which map each part sees shows in its output.
void putT106Parts(FilingVarmap& vars)
{
    // Each part uses a different key (slipcount, efilerID, NonResiName, softwareID, TotalSold), so
    // the expanded text shows which values each part could see.
    vars["t106part1"] = "<R n=\"$$(slipcount)\" e=\"$$(efilerID)\">";
    vars["t106slippart1"] = "<S name=\"$$(NonResiName)\" id=\"$$(softwareID)\">";
    vars["t106slippart3"] = "<T sold=\"$$(TotalSold)\"/></S>";
}

// A corporation's T1134 with three supplements: a controlled affiliate with
// every table filled, one not controlled and one that leaves the question
// unanswered (neither has a Part III).
std::unique_ptr<IndividualTaxData> t1134Return()
{
    // The summary sits at index 0 and the first supplement at index 1. The two added supplements
    // become indexes 2 and 3, which the setFieldValues calls below depend on.
    auto doc = newReturn("T1134", EntityEntry::ENTITY_CORP);
    doc->addForm(FORM_T1134_SUPP, 0, true, 0);
    doc->addForm(FORM_T1134_SUPP, 0, true, 0);
    setFieldValues(*formAt<TaxData_T1134>(*doc, 0), t1134test::summaryForm());
    setFieldValues(*formAt<TaxData_T1134Supplement>(*doc, 1), t1134test::controlledAffiliate());
    setFieldValues(*formAt<TaxData_T1134Supplement>(*doc, 2), t1134test::kNotControlledAffiliate);
    setFieldValues(*formAt<TaxData_T1134Supplement>(*doc, 3), t1134test::kAffiliateWithoutRows);
    // Calculation runs after all fields are set, so computed values reflect the three supplements.
    doc->calculateAll(nullptr);
    return doc;
}

// Gives an empty array when the schema file cannot be opened.
QByteArray t1134Schema()
{
    QFile file(testsupport::sourcePath(
        QStringLiteral("tests/data/t1134/ControlledAndNotControlledForeignAffiliateReturn2021.xsd")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The closing tag that every T106 request built here ends with, even when no template parts are in
// the map.
const QString T106_CLOSE = QStringLiteral("</t106:NonArmsLengthTransactionWithNonResidentInformationReturn>");

CT1AppConfig& config()
{
    return theApp()->config;
}

} // namespace

class TestFilingRequest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function. Config fields that tests change are reset, so one row's
    // testing mode or credentials never carry into the next. "095" is the base from which rows
    // expect IDs such as "095M" and "095H".
    void init()
    {
        config().MODEDEBUG = false;
        config().BusinessEFileNum.clear();
        config().BusinessEFilePassword.clear();
        config().T1013RepID.clear();
        config().EfileSoftwareCode = "095";
    }

    // A row gives the main form, entity type, testing mode, field assignments separated by ';',
    // and the expected "k=v|k=v" of just the keys it checks. For example, a corporation's T1135
    // dated 2024-12-31 yields taxyear 2024 and softwareID EX28. A person's T1135 with no fields
    // yields taxyear=0 and 095M.
    void requestVariables_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("entityType");
        QTest::addColumn<bool>("testing");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("expected");
        const int person = EntityEntry::ENTITY_PERSON;
        const int corp = EntityEntry::ENTITY_CORP;
        const int ptnr = EntityEntry::ENTITY_PARTNERSHIP;
        const int trust = EntityEntry::ENTITY_TRUST;
        QTest::newRow("T1135 of a corporation")
            << "T1135" << corp << false << "fld_ToDate=2024-12-31"
            << "taxyear=2024|t1rq_request=request|softwareID=EX28|softwareRevDate=2025-02-10|ptnrshipID=<absent>";
        QTest::newRow("T1135 of a trust")
            << "T1135" << trust << false << "fld_ToDate=2023-06-30"
            << "taxyear=2023|t1rq_request=efilerequest|softwareID=095|softwareRevDate=2025-03-14|"
               "dcn=24|firstTimer=0|precntctcode=1|esigned=0";
        QTest::newRow("T1135 of a person")
            << "T1135" << person << false << ""
            << "taxyear=0|t1rq_request=request|softwareID=095M|softwareRevDate=2023-03-14|softwareRev=<absent>";
        // A partnership gets ptnrshipID and softwareRev only when its account number carries RZ.
        // The next row, with RC, has neither.
        QTest::newRow("T1135 of a partnership with an RZ account")
            << "T1135" << ptnr << false << "fld_PtnrNumber=123456789RZ0001"
            << "softwareID=095M|ptnrshipID=123456789RZ0001|softwareRev=2023-03-14";
        QTest::newRow("T1135 of a partnership, account without RZ")
            << "T1135" << ptnr << false << "fld_PtnrNumber=123456789RC0001"
            << "ptnrshipID=<absent>|softwareRev=<absent>";
        // The account text goes into the map XML-escaped.
        QTest::newRow("partnership account text escaped") << "T1135" << ptnr << false << "fld_PtnrNumber=RZ<&>"
                                                          << "ptnrshipID=RZ&lt;&amp;&gt;";
        // Testing mode swaps in the software ID "007?" and an all-zero revision date.
        QTest::newRow("T106 of a person in testing mode")
            << "T106" << person << true << "fld_todate=2024-12-31"
            << "taxyear=2024|softwareID=007?|softwareRevDate=0000-00-00|t1rq_request=request";
        QTest::newRow("T106 of a corporation") << "T106" << corp << false << "fld_todate=2024-12-31"
                                               << "softwareID=EX28|softwareRevDate=2025-02-10";
        // For Schedule 89 the taxyear key is present but empty.
        QTest::newRow("Schedule 89") << "Sch89" << corp << false << ""
                                     << "taxyear=|softwareID=EX28|softwareRevDate=2025-02-10";
        QTest::newRow("T2054") << "T2054" << corp << false << ""
                               << "taxyear=|softwareID=EX28";
        QTest::newRow("UHT-2900 of a person") << "UHT2900" << person << true << ""
                                              << "taxyear=|softwareID=007?";
        QTest::newRow("NR5") << "NR5" << person << true << ""
                             << "taxyear=|softwareID=007?";
    }

    void requestVariables()
    {
        QFETCH(QString, form);
        QFETCH(int, entityType);
        QFETCH(bool, testing);
        QFETCH(QString, fields);
        QFETCH(QString, expected);
        config().MODEDEBUG = testing;
        const auto doc = newReturn(form, entityType);
        QVERIFY(doc->mainFormData());
        // When the fields cannot be set, the row ends here without building anything.
        if (!setFieldValues(*doc->mainFormData(), fields))
            return;
        FilingVarmap vars;
        CString xml;
        // buildFilingRequest returns 0 and fills vars even when the map holds no template parts.
        QCOMPARE(doc->buildFilingRequest(xml, vars), 0);
        QCOMPARE(keysOf(vars, keyNames(expected)), expected);
    }

    void t1013WritesItsSixKeysOnly_data()
    {
        QTest::addColumn<int>("entityType");
        QTest::newRow("person") << int(EntityEntry::ENTITY_PERSON);
        QTest::newRow("trust without a T183") << int(EntityEntry::ENTITY_TRUST);
    }

    // The T1013 map holds exactly six keys; the expected string lists them in the map's iteration
    // order. The trust row succeeds too, even though the T1013 of a trust has no T183.
    void t1013WritesItsSixKeysOnly()
    {
        QFETCH(int, entityType);
        const auto doc = newReturn("T1013", entityType);
        FilingVarmap vars;
        CString xml;
        QCOMPARE(doc->buildFilingRequest(xml, vars), 0);
        QStringList keys;
        for (const auto& pair : vars)
            keys << QString::fromStdString(pair.first) + QLatin1Char('=') + pair.second;
        QCOMPARE(keys.join(QLatin1Char(';')),
                 QStringLiteral("releaseday=06;releasemonth=02;releaseyear=2025;softwarecode=095H;taxyear=2024;"
                                "version=2024"));
    }

    void trustWithoutT183IsRefused_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("T106") << "T106";
        QTest::newRow("Schedule 89") << "Sch89";
        QTest::newRow("T1134") << "T1134";
    }

    // A trust's T106, Schedule 89 or T1134 with no T183 returns REQUEST_NO_T183. Template parts
    // are put in the map first to show they are not expanded: xml stays empty and softwareID is
    // never written.
    void trustWithoutT183IsRefused()
    {
        QFETCH(QString, form);
        const auto doc = newReturn(form, EntityEntry::ENTITY_TRUST);
        QCOMPARE(doc->countForms(FORM_T183_TRUST), 0);
        FilingVarmap vars;
        putT106Parts(vars);
        vars["sers_ewspart1"] = "<open/>";
        CString xml;
        QCOMPARE(doc->buildFilingRequest(xml, vars), int(IndividualTaxData::REQUEST_NO_T183));
        QCOMPARE(QString(xml), QString());
        QVERIFY(vars.find("softwareID") == vars.end());
    }

    // Credentials and the representative ID are XML-escaped, e.g. "E&12" becomes "E&amp;12", and
    // trust_number appears only for a trust's T1135. testid is read only in testing mode; only a
    // positive number such as "12" is copied to testcaseID, while "0", "abc" and "-3" are not.
    void filingVars_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("entityType");
        QTest::addColumn<bool>("testing");
        QTest::addColumn<QString>("repID");
        QTest::addColumn<QString>("testid");
        QTest::addColumn<QString>("expected");
        const int person = EntityEntry::ENTITY_PERSON;
        const int trust = EntityEntry::ENTITY_TRUST;
        const QString none = QStringLiteral("<absent>");
        QTest::newRow("person's T1135, no representative")
            << "T1135" << person << false << "" << none
            << "efilerID=E&amp;12|efpasd=p&lt;w&amp;d|repID=<absent>|trust_number=<absent>|firsttime=0|"
               "testcaseID=<absent>|testid=<absent>";
        QTest::newRow("trust's T1135 with a representative")
            << "T1135" << trust << false << "R<1" << none << "repID=R&lt;1|trust_number=T12345678|firsttime=0";
        QTest::newRow("trust's T106: no trust number")
            << "T106" << trust << false << "" << none << "trust_number=<absent>";
        QTest::newRow("testing, testid absent: read and left empty")
            << "T1135" << person << true << "" << none << "testid=|testcaseID=<absent>";
        QTest::newRow("testing, testid 12") << "T1135" << person << true << ""
                                            << "12"
                                            << "testcaseID=12";
        QTest::newRow("testing, testid 0") << "T1135" << person << true << ""
                                           << "0"
                                           << "testcaseID=<absent>";
        QTest::newRow("testing, testid abc") << "T1135" << person << true << ""
                                             << "abc"
                                             << "testcaseID=<absent>";
        QTest::newRow("testing, testid -3") << "T1135" << person << true << ""
                                            << "-3"
                                            << "testcaseID=<absent>";
        QTest::newRow("not testing, testid 12 not read") << "T1135" << person << false << ""
                                                         << "12"
                                                         << "testcaseID=<absent>";
    }

    void filingVars()
    {
        QFETCH(QString, form);
        QFETCH(int, entityType);
        QFETCH(bool, testing);
        QFETCH(QString, repID);
        QFETCH(QString, testid);
        QFETCH(QString, expected);
        config().MODEDEBUG = testing;
        config().BusinessEFileNum = "E&12";
        config().BusinessEFilePassword = "p<w&d";
        config().T1013RepID = repID;
        const auto doc = newReturn(form, entityType);
        FilingVarmap vars;
        // "<absent>" in the testid column means no testid key is put in the map at all.
        if (testid != QLatin1String("<absent>"))
            vars["testid"] = testid;
        doc->fillFilingVars(vars);
        QCOMPARE(keysOf(vars, keyNames(expected)), expected);
    }

    // A testcaseID already in the map ("7") is kept when testid "x" is not a usable number. A
    // firsttime of "1" is overwritten with "0".
    void filingVarsReplaceAndKeep()
    {
        config().MODEDEBUG = true;
        const auto doc = newReturn("T1135", EntityEntry::ENTITY_PERSON);
        FilingVarmap vars;
        vars["testcaseID"] = "7";
        vars["testid"] = "x";
        vars["firsttime"] = "1";
        doc->fillFilingVars(vars);
        QCOMPARE(QString(vars["testcaseID"]), QStringLiteral("7"));
        QCOMPARE(QString(vars["firsttime"]), QStringLiteral("0"));
    }

    // %1 and %2 are filled at run time with each slip's part 2. The expected text shows efilerID
    // and softwareID expanding to empty inside these parts, and "Zeta & Co" escaped.
    void t106Request_data()
    {
        QTest::addColumn<int>("slips");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no slip") << 0 << QStringLiteral("<R n=\"0\" e=\"\">") + T106_CLOSE;
        QTest::newRow("two slips in list order, numbered the other way")
            << 2
            << QStringLiteral("<R n=\"2\" e=\"\"><S name=\"Zeta &amp; Co\" id=\"\">%1<T sold=\"1500\"/></S>"
                              "<S name=\"Alpha\" id=\"\">%2<T sold=\"0\"/></S>") +
                   T106_CLOSE;
    }

    void t106Request()
    {
        QFETCH(int, slips);
        QFETCH(QString, expected);
        const auto doc = newReturn("T106", EntityEntry::ENTITY_CORP);
        TaxData_T106Summary* summary = formAt<TaxData_T106Summary>(*doc, 0);
        QVERIFY(setFieldValues(*summary, "fld_todate=2024-12-31"));
        // newReturn's T106 comes with one slip at index 1; removing it lets the loop alone set the
        // slip count.
        doc->removeForm(formAt<TaxData_T106Slip>(*doc, 1), true);
        QStringList part2;
        for (int i = 0; i < slips; ++i) {
            FormEntry* entry = doc->addForm(FORM_T106_SLIP, 0, true, 0);
            QVERIFY(entry);
        }
        doc->calculateAll(nullptr);
        if (slips == 2) {
            // The slip listed first carries the higher number.
            TaxData_T106Slip* first = formAt<TaxData_T106Slip>(*doc, 1);
            TaxData_T106Slip* second = formAt<TaxData_T106Slip>(*doc, 2);
            QVERIFY(setFieldValues(*first, "fld_NonResiName=Zeta & Co;fld_P3RentsSold=1500;fld_P3RentsSoldTPM=1"));
            QVERIFY(setFieldValues(*second, "fld_NonResiName=Alpha"));
            doc->calculateAll(nullptr);
            // The numbers are set after the last calculateAll and run opposite to list order. The
            // expected text then proves the request follows list order, not fld_indexSlip.
            first->fld_indexSlip = 2;
            second->fld_indexSlip = 1;
            for (TaxData_T106Slip* slip : {first, second}) {
                CString items;
                slip->getXmlPart2(items);
                part2 << items;
            }
            // The non-empty check keeps an empty part 2 from making the comparison pass trivially.
            expected = expected.arg(part2.value(0), part2.value(1));
            QVERIFY(!part2.value(0).isEmpty());
        }
        FilingVarmap vars;
        putT106Parts(vars);
        config().BusinessEFileNum = "E1";
        doc->fillFilingVars(vars);
        CString xml;
        QCOMPARE(doc->buildFilingRequest(xml, vars), 0);
        QCOMPARE(QString(xml), expected);
    }

    // With no template parts in the map, each part expands to nothing. The request is then only
    // the slip's part 2 followed by the closing tag.
    void missingPartsExpandEmpty()
    {
        const auto doc = newReturn("T106", EntityEntry::ENTITY_CORP);
        TaxData_T106Slip* slip = formAt<TaxData_T106Slip>(*doc, 1);
        QVERIFY(setFieldValues(*slip, "fld_P3RentsSold=1500;fld_P3RentsSoldTPM=1"));
        doc->calculateAll(nullptr);
        CString items;
        slip->getXmlPart2(items);
        FilingVarmap vars;
        CString xml;
        QCOMPARE(doc->buildFilingRequest(xml, vars), 0);
        QCOMPARE(QString(xml), QString(items) + T106_CLOSE);
        // Reading a missing part leaves its key behind, empty.
        for (const char* part : {"t106part1", "t106slippart1", "t106slippart3"}) {
            QVERIFY2(vars.count(part) == 1, part);
            QCOMPARE(QString(vars[part]), QString());
        }
    }

    void malformedPartEndsTheBuild()
    {
        const auto doc = newReturn("T106", EntityEntry::ENTITY_CORP);
        FilingVarmap vars;
        putT106Parts(vars);
        // The placeholder has no closing ')'. The build then returns non-zero and stops before
        // writing the closing tag.
        vars["t106slippart3"] = "<T sold=\"$$(TotalSold\"/></S>";
        CString xml;
        QVERIFY(doc->buildFilingRequest(xml, vars) != 0);
        QVERIFY(!xml.contains(T106_CLOSE));
    }

    // The forms' SERS content is wrapped in the sers_ewspart1/sers_ewspartend envelope. UHT-2900
    // matches neither cast, so its expected text is the envelope alone.
    void sersBodies_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("Schedule 89") << "Sch89";
        QTest::newRow("T2054") << "T2054";
        QTest::newRow("UHT-2900: the envelope alone") << "UHT2900";
    }

    void sersBodies()
    {
        QFETCH(QString, form);
        config().MODEDEBUG = true;
        const auto doc = newReturn(form, EntityEntry::ENTITY_CORP);
        FilingVarmap vars;
        vars["sers_ewspart1"] = "<Form code=\"$$(FormNumber)\" sw=\"$$(softwareID)\">";
        vars["sers_ewspartend"] = "</Form>";
        vars["FormNumber"] = "0089";
        // A separate map is used so that computing the reference content leaves the request's vars
        // untouched.
        FilingVarmap scratch;
        CString content;
        if (auto* sch89 = dynamic_cast<TaxData_Sch89*>(doc->mainFormData()))
            sch89->getSERSXMLContent(content, scratch);
        if (auto* t2054 = dynamic_cast<TaxData_T2054*>(doc->mainFormData()))
            t2054->getSERSXMLContent(content, scratch);
        CString xml;
        QCOMPARE(doc->buildFilingRequest(xml, vars), 0);
        // FormNumber comes from the map and softwareID from the corporation, giving "0089" and
        // "EX28".
        QCOMPARE(QString(xml),
                 QStringLiteral("<Form code=\"0089\" sw=\"EX28\">") + content + QStringLiteral("</Form>"));
    }

    void formsWithoutContent_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("NR5") << "NR5";
        QTest::newRow("T2200") << "T2200";
        QTest::newRow("T1044") << "T1044";
        QTest::newRow("T3010") << "T3010";
    }

    // These forms yield an empty request and return 0, even with T106 parts available.
    void formsWithoutContent()
    {
        QFETCH(QString, form);
        config().MODEDEBUG = true;
        const auto doc = newReturn(form, EntityEntry::ENTITY_PERSON);
        FilingVarmap vars;
        putT106Parts(vars);
        CString xml;
        QCOMPARE(doc->buildFilingRequest(xml, vars), 0);
        QCOMPARE(QString(xml), QString());
    }

    void withoutMainForm_data()
    {
        QTest::addColumn<int>("mainType");
        QTest::newRow("T106") << int(FORM_T106_SUMMARY);
        QTest::newRow("T1135") << int(FORM_T1135);
        QTest::newRow("T1013") << int(FORM_T1013);
        QTest::newRow("NR5") << int(FORM_NR5);
        QTest::newRow("T1134") << int(FORM_T1134);
    }

    // The main form type is set but that form is never started. The one slip added is of another
    // type, so the build returns REQUEST_NO_FORM and leaves the map empty.
    void withoutMainForm()
    {
        QFETCH(int, mainType);
        const std::unique_ptr<EntityEntry> who = taxpayer(EntityEntry::ENTITY_PERSON);
        IndividualTaxData doc(who.get(), 0);
        doc.setMainFormType(mainType);
        // A form of another type does not stand in for the main form.
        doc.addForm(FORM_T106_SLIP, 0, true, 0);
        FilingVarmap vars;
        CString xml;
        QCOMPARE(doc.buildFilingRequest(xml, vars), int(IndividualTaxData::REQUEST_NO_FORM));
        QVERIFY(vars.empty());
    }

    // Software code "097" becomes swcode "097K", with revision date 2025-03-27 and ID EX28 for a
    // corporation. The corporation name contains "$$(efpasd)", yet it is written escaped and
    // literal, so the password "secret" never reaches the XML.
    void t1135Request()
    {
        config().EfileSoftwareCode = "097";
        const auto doc = newReturn("T1135", EntityEntry::ENTITY_CORP);
        QVERIFY(setFieldValues(*doc->mainFormData(), "fld_CorpName=$$(efpasd) & <Sons> Ltée"));
        FilingVarmap vars;
        vars["t1135part1"] = "<t1135:ForeignIncomeVerificationStatement xmlns:t1135=\"urn:t\" sw=\"$$(swcode)\" "
                             "rev=\"$$(swrevdate)\" id=\"$$(softwareID)\">";
        vars["t1135partend"] = "</t1135:ForeignIncomeVerificationStatement>";
        config().BusinessEFilePassword = "secret";
        doc->fillFilingVars(vars);
        CString xml;
        QCOMPARE(doc->buildFilingRequest(xml, vars), 0);
        QVERIFY2(xml.startsWith(QStringLiteral("<t1135:ForeignIncomeVerificationStatement xmlns:t1135=\"urn:t\" "
                                               "sw=\"097K\" rev=\"2025-03-27\" id=\"EX28\"><t1135:FilerInformation")),
                 qPrintable(xml));
        QVERIFY(xml.endsWith(QStringLiteral("</t1135:FilerInformation></t1135:ForeignIncomeVerificationStatement>")));
        // The form's own text is not expanded again.
        QVERIFY(xml.contains(QStringLiteral("$$(efpasd) &amp; &lt;Sons&gt; Ltée")));
        QVERIFY(!xml.contains(QStringLiteral("secret")));
        QString error;
        QVERIFY2(wellFormed(xml, &error), qPrintable(error));
    }

    void t1013CarriesTheEfilerNumber_data()
    {
        QTest::addColumn<bool>("testing");
        QTest::addColumn<QString>("number");
        QTest::newRow("production number") << false << "E12345";
        QTest::newRow("testing mode's number") << true << "D&9";
    }

    // In both modes the configured efiler number reaches the T1013 and the XML, escaped there
    // (e.g. "D&9" as "D&amp;9"). FirstName Ann comes from the taxpayer filled in by newReturn.
    void t1013CarriesTheEfilerNumber()
    {
        QFETCH(bool, testing);
        QFETCH(QString, number);
        config().MODEDEBUG = testing;
        config().BusinessEFileNum = number;
        const auto doc = newReturn("T1013", EntityEntry::ENTITY_PERSON);
        FilingVarmap vars;
        CString xml;
        QCOMPARE(doc->buildFilingRequest(xml, vars), 0);
        auto* t1013 = dynamic_cast<TaxData_T1013New*>(doc->mainFormData());
        QCOMPARE(QString(t1013->getEFileNum()), number);
        QVERIFY2(xml.contains(
                     QStringLiteral("<t1013:EfilerNumber>%1</t1013:EfilerNumber>").arg(CString(number).toXmlString())),
                 qPrintable(xml));
        QVERIFY(xml.contains(QStringLiteral("<t1013:FirstName>Ann</t1013:FirstName>")));
    }

    void rc59Content_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("root");
        QTest::newRow("RC59") << "RC59"
                              << "rc59:BusinessConsent";
        QTest::newRow("RC59X") << "RC59X"
                               << "rc59x:BusinessConsentCancellation";
    }

    // Each consent form's XML opens with its own root element and namespace declarations, escapes
    // the business name and must be well-formed.
    void rc59Content()
    {
        QFETCH(QString, form);
        QFETCH(QString, root);
        const auto doc = newReturn(form, EntityEntry::ENTITY_CORP);
        auto* consent = dynamic_cast<TaxData_RC59Base*>(doc->mainFormData());
        QVERIFY(consent);
        consent->setBusinessName("Dupré & <Fils>");
        CString xml;
        QCOMPARE(doc->getRc59Xml(xml), 0);
        QVERIFY2(xml.startsWith(QLatin1Char('<') + root + QLatin1String(" xmlns:")), qPrintable(xml));
        QVERIFY(xml.contains(QStringLiteral("Dupré &amp; &lt;Fils&gt;")));
        QString error;
        QVERIFY2(wellFormed(xml, &error), qPrintable(error));
    }

    // A return whose main form is not a consent leaves xml as it was and returns 0. A return typed
    // RC59X that holds only an RC59 returns REQUEST_NO_FORM, also without touching xml.
    void rc59XmlOfOtherReturns()
    {
        const auto t106 = newReturn("T106", EntityEntry::ENTITY_CORP);
        CString xml = "kept";
        QCOMPARE(t106->getRc59Xml(xml), 0);
        QCOMPARE(QString(xml), QStringLiteral("kept"));

        const std::unique_ptr<EntityEntry> who = taxpayer(EntityEntry::ENTITY_CORP);
        IndividualTaxData empty(who.get(), 0);
        empty.setMainFormType(FORM_RC59X);
        empty.addForm(FORM_RC59, 0, true, 0);
        QCOMPARE(empty.getRc59Xml(xml), int(IndividualTaxData::REQUEST_NO_FORM));
        QCOMPARE(QString(xml), QStringLiteral("kept"));
    }

    // The name is "test_qlt_" plus the main form's short code plus ".xml". The length check makes
    // sure the short code is not empty.
    void testRequestFileName()
    {
        const auto doc = newReturn("T1135", EntityEntry::ENTITY_PERSON);
        CString name;
        QCOMPARE(doc->testRequestFileName(name), 0);
        QCOMPARE(QString(name), QStringLiteral("test_qlt_%1.xml").arg(Global_Forms_Info[FORM_T1135].szShortCode));
        QVERIFY(name.length() > int(strlen("test_qlt_.xml")));
    }

    // The sink records every message box asked for while it lives, across all three returns. None
    // is shown, even with a null parent.
    void paymentDueAsksOnlyForAT2054()
    {
        RecordingMessageSink sink;
        for (const char* form : {"T106", "Sch89", "T2054"}) {
            const auto doc = newReturn(form, EntityEntry::ENTITY_CORP);
            QCOMPARE(doc->confirmPaymentDue(nullptr), 0);
        }
        // A new T2054 owes nothing.
        QCOMPARE(sink.count(), 0);
    }

    // The asking threshold is 0.009: 0.0089 shows no box and returns 0. 0.009 shows one box and,
    // when confirmed, returns 0. 120.50 declined shows a second box and returns 111.
    void paymentDue_data()
    {
        QTest::addColumn<QString>("owing");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<int>("expected");
        QTest::newRow("below 0.009: nothing asked") << "0.0089" << int(QMessageBox::No) << 0 << 0;
        QTest::newRow("0.009, confirmed") << "0.009" << int(QMessageBox::Yes) << 1 << 0;
        QTest::newRow("owing, declined") << "120.50" << int(QMessageBox::No) << 2 << 111;
    }

    void paymentDue()
    {
        {
            QFETCH(QString, owing);
            QFETCH(int, answer);
            QFETCH(int, boxes);
            QFETCH(int, expected);
            const auto doc = newReturn("T2054", EntityEntry::ENTITY_CORP);
            QVERIFY(setFieldValues(*doc->mainFormData(), "fld_B4F400=" + owing));
            RecordingMessageSink sink;
            // The scripted answer is given before the call so each box gets it instead of waiting
            // for a user; the record then shows the parent it was given.
            sink.scriptAnswer(QMessageBox::StandardButton(answer));
            QWidget parent;
            QCOMPARE(doc->confirmPaymentDue(&parent), expected);
            QCOMPARE(sink.count(), boxes);
            if (boxes >= 1) {
                QCOMPARE(sink.records().at(0).text,
                         QStringLiteral("This form filing has a payment due.\nPlease confirm that you will be making "
                                        "a payment with 5 days of submission"));
                QCOMPARE(sink.records().at(0).parent.data(), &parent);
            }
            if (boxes == 2)
                QCOMPARE(sink.records().at(1).text,
                         QStringLiteral("Certain elections cannot be approved without full or partial payment."));
        }
    }

    // The real template parts are loaded, then the map is filled and the request built. The checks
    // cover the root element, well-formedness, parts per supplement, affiliate numbering, which
    // form's keys reach the map, and finally the agency schema when it is present.
    void t1134Request()
    {
        config().MODEDEBUG = true;
        const auto doc = t1134Return();
        FilingVarmap vars;
        loadTemplateParts(vars);
        doc->fillFilingVars(vars);
        CString xml;
        QCOMPARE(doc->buildFilingRequest(xml, vars), 0);

        QVERIFY(xml.startsWith(QLatin1String("<t1134:ControlledAndNotControlledForeignAffiliateReturn ")));
        QVERIFY(xml.endsWith(QLatin1String("</t1134:ControlledAndNotControlledForeignAffiliateReturn>")));
        QString error;
        QVERIFY2(wellFormed(xml, &error), qPrintable(error));
        // Parts 1 and 3 for every supplement, part 2 for the controlled one.
        QCOMPARE(xml.count(QLatin1String("<t1134:ControlledAndNotControlledForeignAffiliateSupplement>")), 3);
        QCOMPARE(xml.count(QLatin1String("<t1134:NatureOfIncome>")), 1);
        QCOMPARE(xml.count(QLatin1String("<t1134:Disclosure>")), 3);
        // The supplements' affiliates are numbered first, in list order.
        const QString numbered = QStringLiteral(
            "<t1134:ForeignAffiliateSequenceNumber>%1</t1134:ForeignAffiliateSequenceNumber>\n"
            "<t1134:ForeignAffiliateName>%2</t1134:ForeignAffiliateName>");
        // Each search starts just past the last match, so the three names must appear in this
        // order with sequence numbers 1, 2 and 3.
        int at = 0;
        int number = 0;
        for (const QString& name : {QStringLiteral("Smith &amp; Sons &lt;Canada&gt; Société"),
                                    QStringLiteral("Beta Ges.m.b.H. &amp; Co"), QStringLiteral("Gamma SA")}) {
            // The first arg fills %1 with the number and the second fills %2 with the escaped
            // name.
            const int found = xml.indexOf(numbered.arg(++number).arg(name), at);
            QVERIFY2(found >= 0, qPrintable(name));
            at = found + 1;
        }
        // The summary's keys went into the filing map, the supplements' did not.
        QCOMPARE(QString(vars["sumAction"]), QStringLiteral("1"));
        QVERIFY(!vars.count("actCode"));

        // The schema check comes last, so a missing shared schema folder skips only this step and
        // keeps the checks above.
        if (testsupport::sharedXsdDir().isEmpty())
            QSKIP("the agency's shared schema files (../shared/xsd beside the project) are not there");
        QString problems;
        QVERIFY2(testsupport::validateWithSharedXsd(t1134Schema(), xml.toUtf8(), &problems), qPrintable(problems));
    }

    void t1134PartThatDoesNotExpand_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("info");
        QTest::newRow("the summary's part") << "t1134part1"
                                            << "t1134 part1 content xml failed";
        QTest::newRow("a supplement's first part") << "t1134supppart1"
                                                   << "t1134sup part1 failed -1";
        QTest::newRow("a supplement's second part") << "t1134supppart2"
                                                    << "t1134sup part2 -1";
        QTest::newRow("a supplement's third part") << "t1134supppart3"
                                                   << "t1134sup part3 -1";
    }

    // One part is replaced with an unclosed placeholder. The build returns TEMPLATE_ERR_UNCLOSED
    // and does not write the root's closing tag. ignoreMessage expects the row's info message, and
    // the test fails if that message is not logged.
    void t1134PartThatDoesNotExpand()
    {
        QFETCH(QString, part);
        QFETCH(QString, info);
        const auto doc = t1134Return();
        FilingVarmap vars;
        loadTemplateParts(vars);
        vars[part.toStdString()] = "<x>$$(broken";
        CString xml;
        QTest::ignoreMessage(QtInfoMsg, qPrintable(info));
        QCOMPARE(doc->buildFilingRequest(xml, vars), TEMPLATE_ERR_UNCLOSED);
        QVERIFY(!xml.endsWith(QLatin1String("</t1134:ControlledAndNotControlledForeignAffiliateReturn>")));
    }
};

int main(int argc, char* argv[])
{
    // The application instance is made before the test object and deleted only after the test
    // object leaves its scope.
    TabWndApp* app = TabWndApp::instance(argc, argv);
    int result;
    {
        TestFilingRequest test;
        result = QTest::qExec(&test, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_filingrequest.moc"
