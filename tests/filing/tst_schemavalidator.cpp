/*
 * Tests CSchemaValidator, which loads XSD schemas from the program's Qt resources and checks
 * filing requests against them through libxml2. Helpers build T106 and T1135 returns with a name
 * that needs XML escaping and holds non-ASCII characters, then turn them into the request through
 * buildFilingRequest and the stored template parts. Valid requests must pass, and where the
 * agency's shared schema files are present they must pass those as well. Other tests check
 * refusals, the line and reason the last message names, characters outside the BMP across read
 * blocks, that libxml2's global handlers are put back, that external entities are not read and
 * that a declared encoding is honoured.
 */
#include "../returndoc/ReturnTestData.h"
#include "CSchemaValidator.h"
#include "FormEntry.h"
#include "FormFieldCheck.h"
#include "IndividualTaxData.h"
#include "SharedXsd.h"
#include "TemplatePartStore.h"

#include "TaxData_T1135New.h"
#include "t106/TaxData_T106Slip.h"
#include "t106/TaxData_T106Summary.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

using namespace returntest;
using testsupport::setFieldValues;

namespace {

const char* const T106_SCHEMA = "qrc:/schema/schema/NonArmsLengthTransactionWithNonResidentInformationReturn.xsd";
const char* const T1135_SCHEMA = "qrc:/schema/schema/ForeignIncomeVerificationStatement.xsd";

// The name holds &, < and > so requests must escape it, É from Latin-1 and Ω from outside it;
// declaredEncodingIsHonoured removes the Ω for this reason.
const QString NAME = QStringLiteral("Émilie & <Fils> Ω");

// A T106 return of a corporation with the given number of filled slips.
std::unique_ptr<IndividualTaxData> t106Return(int slips)
{
    const std::unique_ptr<EntityEntry> who = taxpayer(EntityEntry::ENTITY_CORP);
    auto doc = std::make_unique<IndividualTaxData>(who.get(), 0);
    doc->startNewT106();
    doc->fillEntityIntoMainForm(true);
    CTaxData_Form* summary = doc->mainFormData();
    setFieldValues(*summary, QStringLiteral("fld_CorpName=%1;fld_city=%1;fld_fromdate=2024-01-01;"
                                            "fld_todate=2024-12-31;fld_NAICS_1=541611;fld_NonResiSlipsFiled=0;"
                                            "fld_PrimAcct1=111111111RC0001;fld_CertName=%1;fld_CertDate=2025-03-01")
                                 .arg(NAME));
    // The loop adds slips - 1 forms because the started return already holds one slip:
    // t106RequestIsValid counts exactly slips Slip elements, and for 0 or 1 nothing is added.
    for (int i = 1; i < slips; ++i)
        doc->addForm(FORM_T106_SLIP, 0, true, 0);
    int n = 0;
    for (const FormEntry* entry : doc->getForms()) {
        if (entry->formType != FORM_T106_SLIP)
            continue;
        // Slips are numbered in form order, so with three slips the names end in 1, 2 and 3.
        setFieldValues(*entry->form, QStringLiteral("fld_NonResiName=%1 %2;fld_NonResiCountry=USA;fld_RelType=0;"
                                                    "fld_P3RentsSold=1500;fld_P3RentsSoldTPM=1;fld_P3InstSold=20;"
                                                    "fld_P3TangibleOtherSpec=%1;fld_P3TangibleOtherSold=7;"
                                                    "fld_P3TangibleOtherSoldTPM=2;fld_NAICS_2=332710")
                                         .arg(NAME)
                                         .arg(++n));
    }
    // Values are calculated before the return is handed to request(), which builds from what the
    // forms then hold.
    doc->calculateAll(nullptr);
    return doc;
}

std::unique_ptr<IndividualTaxData> t1135Return(int entityType)
{
    const std::unique_ptr<EntityEntry> who = taxpayer(entityType);
    auto doc = std::make_unique<IndividualTaxData>(who.get(), 0);
    doc->startNewT1135();
    doc->fillEntityIntoMainForm(true);
    setFieldValues(*doc->mainFormData(),
                   QStringLiteral("fld_FirstName=%1;fld_CorpName=%1;fld_TrustName=%1;fld_PtnrName=%1;"
                                  "fld_FromDate=2024-01-01;fld_ToDate=2024-12-31")
                       .arg(NAME));
    return doc;
}

// The request as the filing road builds it, from the stored parts.
QString request(IndividualTaxData& doc, FilingVarmap vars = FilingVarmap())
{
    // An empty map means the default stored parts; refusals passes a loaded and edited map, so its
    // edits are kept.
    if (vars.empty())
        loadTemplateParts(vars);
    CString xml;
    const int rc = doc.buildFilingRequest(xml, vars);
    // A failed build comes back as text rather than XML, so the schema check that follows fails
    // and the code shows up in its message.
    if (rc != 0)
        return QStringLiteral("build failed: %1").arg(rc);
    return xml;
}

QByteArray resource(const char* url)
{
    // mid(3) drops "qrc" and leaves ":/schema/...", the form QFile opens Qt resources by; if the
    // file cannot be opened the result is empty.
    QFile file(QString::fromLatin1(url).mid(3));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

class TestSchemaValidator : public QObject
{
    Q_OBJECT

private slots:
    void schemasLoadWithTheirImports()
    {
        // Each schema gets its own validator, so a failure to resolve one schema's imports cannot
        // come from the other's state.
        for (const char* url : {T106_SCHEMA, T1135_SCHEMA}) {
            CSchemaValidator validator;
            QString message;
            const int rc = validator.loadSchema(url);
            validator.lastMessage(message);
            QVERIFY2(rc == 0, qPrintable(QString::fromLatin1(url) + QLatin1Char(' ') + message));
        }
    }

    void t106RequestIsValid_data()
    {
        QTest::addColumn<int>("slips");
        QTest::newRow("one slip") << 1;
        QTest::newRow("three slips") << 3;
    }

    void t106RequestIsValid()
    {
        QFETCH(int, slips);
        const auto doc = t106Return(slips);
        const QString xml = request(*doc);
        // One Slip element per filled slip shows that the slip parts repeat once for each slip
        // form.
        QCOMPARE(xml.count(QStringLiteral("<t106:Slip>")), slips);
        QVERIFY(xml.contains(QStringLiteral("<t106:Rent>")));
        QVERIFY(xml.contains(NAME.toHtmlEscaped()));
        CSchemaValidator validator;
        QCOMPARE(validator.loadSchema(T106_SCHEMA), 0);
        QString message;
        const int rc = validator.validate(xml);
        validator.lastMessage(message);
        QVERIFY2(rc == 0, qPrintable(message + QLatin1Char('\n') + xml));
        // A valid request must also leave no message behind.
        QVERIFY(message.isEmpty());

        QString problems;
        // The shared-schema check runs after the resource schema check, so that first part still
        // counts when the shared files are missing.
        if (testsupport::sharedXsdDir().isEmpty())
            QSKIP("the agency's shared schema files are not beside the project");
        QVERIFY2(testsupport::validateWithSharedXsd(resource(T106_SCHEMA), xml.toUtf8(), &problems),
                 qPrintable(problems));
    }

    void t1135RequestIsValid_data()
    {
        QTest::addColumn<int>("entityType");
        QTest::newRow("person") << int(EntityEntry::ENTITY_PERSON);
        QTest::newRow("corporation") << int(EntityEntry::ENTITY_CORP);
        QTest::newRow("trust") << int(EntityEntry::ENTITY_TRUST);
        QTest::newRow("partnership") << int(EntityEntry::ENTITY_PARTNERSHIP);
    }

    void t1135RequestIsValid()
    {
        QFETCH(int, entityType);
        const auto doc = t1135Return(entityType);
        const QString xml = request(*doc);
        QVERIFY2(xml.contains(NAME.toHtmlEscaped()), qPrintable(xml));
        CSchemaValidator validator;
        QCOMPARE(validator.loadSchema(T1135_SCHEMA), 0);
        QString message;
        const int rc = validator.validate(xml);
        validator.lastMessage(message);
        QVERIFY2(rc == 0, qPrintable(message + QLatin1Char('\n') + xml));

        QString problems;
        if (testsupport::sharedXsdDir().isEmpty())
            QSKIP("the agency's shared schema files are not beside the project");
        QVERIFY2(testsupport::validateWithSharedXsd(resource(T1135_SCHEMA), xml.toUtf8(), &problems),
                 qPrintable(problems));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::newRow("no t106slippart3: slips never closed") << "no slip end";
        QTest::newRow("a T106 request against the T1135 schema: wrong root") << "wrong root";
        QTest::newRow("a schema resource that is not there") << "missing schema";
        QTest::newRow("Section 3 indicator left empty") << "empty indicator";
    }

    void refusals()
    {
        QFETCH(QString, refusal);
        const auto doc = t106Return(2);
        FilingVarmap vars;
        loadTemplateParts(vars);
        const char* schema = T106_SCHEMA;
        // Each refusal changes one thing: it drops the part that closes slips, swaps in the other
        // schema, or removes the Section 3 placeholder so the indicator stays empty.
        if (refusal == QLatin1String("no slip end"))
            vars.erase("t106slippart3");
        else if (refusal == QLatin1String("wrong root"))
            schema = T1135_SCHEMA;
        else if (refusal == QLatin1String("empty indicator"))
            vars["t106part1"].replace(QStringLiteral("$$(NilConsiderationInd)"), QString());
        const QString xml = request(*doc, vars);
        CSchemaValidator validator;
        QString message;
        // A missing schema fails at load, so there is nothing to validate.
        if (refusal == QLatin1String("missing schema")) {
            QCOMPARE(validator.loadSchema("qrc:/schema/schema/NoSuchSchema.xsd"), int(CSchemaValidator::SCHEMA_FAILED));
            return;
        }
        QCOMPARE(validator.loadSchema(schema), 0);
        QCOMPARE(validator.validate(xml), int(CSchemaValidator::SCHEMA_FAILED));
        validator.lastMessage(message);
        QVERIFY2(!message.isEmpty(), qPrintable(refusal));
    }

    // The last message is the validator's own, with the line it names.
    void messageNamesLineAndReason()
    {
        const auto doc = t106Return(1);
        QString xml = request(*doc);
        // Putting line breaks between elements gives each element its own line, so the line count
        // means something.
        xml.replace(QStringLiteral("><"), QStringLiteral(">\n<"));
        const int line = xml.left(xml.indexOf(QStringLiteral("<t106:NonResident>"))).count(QLatin1Char('\n')) + 1;
        xml.replace(QStringLiteral("<t106:NonResident>"), QStringLiteral("<t106:Unexpected/><t106:NonResident>"));
        CSchemaValidator validator;
        QCOMPARE(validator.loadSchema(T106_SCHEMA), 0);
        QCOMPARE(validator.validate(xml), int(CSchemaValidator::SCHEMA_FAILED));
        QString message;
        validator.lastMessage(message);
        QVERIFY2(message.startsWith(QStringLiteral("line %1: Element '{").arg(line)), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("Unexpected")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("This element is not expected")), qPrintable(message));
    }

    // A character outside the BMP reaches the processor whole wherever it
    // falls in the request, also across the blocks the text is read in.
    void charactersOutsideTheBmpReachTheProcessor_data()
    {
        QTest::addColumn<int>("at");
        QTest::newRow("near the start") << 0;
        QTest::newRow("high half last of a block") << 16383;
        QTest::newRow("low half first of a block") << 16384;
        QTest::newRow("after a block") << 16385;
    }
    void charactersOutsideTheBmpReachTheProcessor()
    {
        QFETCH(int, at);
        // U+1F600 takes two UTF-16 units, a high half 0xD83D and a low half, so the name can be
        // split across a block edge.
        const QString name = QStringLiteral("t106:Unexpected") + QString::fromUcs4(U"\U0001F600");
        const auto doc = t106Return(1);
        QString xml = request(*doc);
        const int element = xml.indexOf(QStringLiteral("<t106:NonResident>"));
        // The high half's index is where the element starts, plus 1 for '<', plus its place in the
        // name.
        const int high = element + 1 + name.indexOf(QChar(0xD83D));
        // Blank lines between the elements move the character to its place.
        const QString blank(qMax(0, at - high), QLatin1Char('\n'));
        xml.replace(QStringLiteral("<t106:NonResident>"), QStringLiteral("%1<%2/><t106:NonResident>").arg(blank, name));
        if (at > high)
            QCOMPARE(xml.indexOf(QChar(0xD83D)), at);
        CSchemaValidator validator;
        QCOMPARE(validator.loadSchema(T106_SCHEMA), 0);
        QCOMPARE(validator.validate(xml), int(CSchemaValidator::SCHEMA_FAILED));
        QString message;
        validator.lastMessage(message);
        // mid(5) drops "t106:", so the message must name the element with the whole character.
        QVERIFY2(message.contains(name.mid(5)), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("This element is not expected")), qPrintable(message));
    }

    // libxml2's error function and document loader are global: a check puts
    // back what it found, whatever its outcome.
    void libraryStateIsRestored()
    {
        // The handler counts calls into seen, so any libxml2 error sent to it while the validator
        // runs would show.
        static int seen = 0;
        const xmlStructuredErrorFunc mine = [](void*, xmlErrorPtr) { ++seen; };
        xmlSetStructuredErrorFunc(&seen, mine);
        const xmlExternalEntityLoader loader = xmlGetExternalEntityLoader();
        {
            CSchemaValidator validator;
            QCOMPARE(validator.loadSchema("qrc:/schema/schema/NoSuchSchema.xsd"), int(CSchemaValidator::SCHEMA_FAILED));
            QCOMPARE(validator.loadSchema(T106_SCHEMA), 0);
            // Both a wrong root and text that is not XML go through the error paths as well as the
            // normal ones.
            QCOMPARE(validator.validate(QStringLiteral("<wrong/>")), int(CSchemaValidator::SCHEMA_FAILED));
            QCOMPARE(validator.validate(QStringLiteral("<not even xml")), int(CSchemaValidator::SCHEMA_FAILED));
        }
        // Not one error may reach the outside handler, and afterwards the handler, its context and
        // the entity loader must be the ones set before the validator was made.
        QCOMPARE(seen, 0);
        QVERIFY(xmlStructuredError == mine);
        QVERIFY(xmlStructuredErrorContext == &seen);
        QVERIFY(xmlGetExternalEntityLoader() == loader);
        // The handler is cleared so the lambda does not stay installed for the tests that follow.
        xmlSetStructuredErrorFunc(nullptr, nullptr);
    }

    // Only the program's resources are read: a request that names a file
    // through an entity gets nothing from it.
    void nothingOutsideTheResourcesIsRead()
    {
        QTemporaryDir dir;
        QFile secret(dir.filePath(QStringLiteral("secret.txt")));
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("SECRET-CONTENT");
        secret.close();
        const QString url = QUrl::fromLocalFile(secret.fileName()).toString();
        // The entity names a temporary file by URL, and validation must fail without the file's
        // text appearing in the message.
        const QString xml = QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY e SYSTEM \"%1\">]>\n"
                                           "<r>&e;</r>").arg(url);
        CSchemaValidator validator;
        QCOMPARE(validator.loadSchema(T106_SCHEMA), 0);
        QCOMPARE(validator.validate(xml), int(CSchemaValidator::SCHEMA_FAILED));
        QString message;
        validator.lastMessage(message);
        QVERIFY2(!message.contains(QStringLiteral("SECRET-CONTENT")), qPrintable(message));
    }

    // Latin-1 bytes under a declaration that names them are read as Latin-1.
    void declaredEncodingIsHonoured()
    {
        const auto doc = t1135Return(EntityEntry::ENTITY_CORP);
        QString xml = request(*doc);
        // Only the declaration changes; the string still carries the name's characters, Ω removed
        // since Latin-1 cannot hold it.
        xml.replace(QStringLiteral("encoding=\"UTF-8\""), QStringLiteral("encoding=\"ISO-8859-1\""));
        xml.remove(QChar(0x03A9));
        CSchemaValidator validator;
        QCOMPARE(validator.loadSchema(T1135_SCHEMA), 0);
        QString message;
        const int rc = validator.validate(xml);
        validator.lastMessage(message);
        QVERIFY2(rc == 0, qPrintable(message));
    }
};

// Unlike the filing tests, these checks need no application window, so the GUI-less main is
// enough.
QTEST_GUILESS_MAIN(TestSchemaValidator)
#include "tst_schemavalidator.moc"
