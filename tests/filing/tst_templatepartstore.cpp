/*
 * Tests the filing template parts that loadTemplateParts puts into a FilingVarmap, and what
 * processStringTemplatePartInString makes of them. One test checks that loading adds every named
 * part, overwrites a stale value and leaves other keys alone. The envelope tests wrap a fixed
 * inner element in each opening and closing part pair with a fully filled map. They then encode
 * the result in its declared encoding, parse it with QXmlStreamReader, and compare the innermost
 * element texts with the credentials and software fields each service reads. The helpers in the
 * anonymous namespace build the map and collect those texts.
 */
#include "TemplatePartStore.h"
#include "TemplateExpansion.h"

#include <QTextCodec>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Sits between each envelope's opening and closing parts; its namespace, its é and its escaped
// ampersand must come through every envelope's encoding and parse as "Ré & co".
const char* const kInner = "<inner xmlns=\"urn:test\">Ré &amp; co</inner>";

// The map of a filing as the road and the filer's keys leave it: values are
// XML text.
FilingVarmap filledMap()
{
    FilingVarmap vars;
    loadTemplateParts(vars);
    // Both key sets for e-filer credentials are present because different envelopes read different
    // keys: the T1013 and RC59 rows expect E5678 and s&cret, while the others expect E1234 and
    // p&w<d. Values are XML text, so "p&amp;w&lt;d" must parse back to p&w<d.
    const std::pair<const char*, const char*> keys[] = {
        {"efilerID", "E1234"},
        {"efpasd", "p&amp;w&lt;d"},
        {"efilerid", "E5678"},
        {"password", "s&amp;cret"},
        {"RepID", "REP99"},
        {"WAC", "WAC42"},
        {"AgrmtInd", "1"},
        {"BN", "123456789RC0001"},
        {"taxyear", "2024"},
        {"softwareID", "EX28"},
        {"softwareRevDate", "2025-02-10"},
        {"swftType", "T2"},
        {"t1rq_request", "request"},
        {"origip", "0.0.0.0"},
        {"firsttime", "0"},
        {"trust_number", "T123"},
        {"FormNumber", "0089"},
        {"softwarecode", "095H"},
        {"version", "2024"},
        {"releaseyear", "2025"},
        {"releasemonth", "02"},
        {"releaseday", "06"},
    };
    for (const auto& key : keys)
        vars[key.first] = key.second;
    return vars;
}

// Local element names with their texts, in document order; the reader's
// complaint in *error.
QList<QPair<QString, QString>> leafTexts(const QByteArray& bytes, QString* error)
{
    QList<QPair<QString, QString>> leaves;
    QXmlStreamReader reader(bytes);
    QString text;
    QString name;
    // Only innermost elements are recorded. An end tag resets text to null, so when the enclosing
    // element closes it is skipped, unless characters came after its last child.
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            name = reader.name().toString();
            // Starting from an empty but non-null string means an element with no characters is
            // still recorded, with "" as its text.
            text = QLatin1String("");
            break;
        case QXmlStreamReader::Characters:
            text += reader.text();
            break;
        case QXmlStreamReader::EndElement:
            if (!text.isNull())
                leaves << qMakePair(name, text);
            text = QString();
            break;
        default:
            break;
        }
    }
    // error is written only when the reader failed; callers pass an empty string and treat it
    // staying empty as success.
    if (reader.hasError())
        *error = reader.errorString();
    return leaves;
}

QString firstText(const QList<QPair<QString, QString>>& leaves, const QString& name)
{
    for (const auto& leaf : leaves) {
        if (leaf.first == name)
            return leaf.second;
    }
    return QStringLiteral("<none>");
}

} // namespace

class TestTemplatePartStore : public QObject
{
    Q_OBJECT

private slots:
    // The map starts with three keys, one of which (t106part1) is itself a template part. Loading
    // must return 25 and leave 27 keys: the 25 parts plus origip and BN, with t106part1
    // overwritten rather than duplicated.
    void loadStepPutsEveryPart()
    {
        FilingVarmap vars;
        vars["origip"] = "0.0.0.0";
        vars["BN"] = "123456789RC0001";
        vars["t106part1"] = "replaced";
        QCOMPARE(TEMPLATE_PART_COUNT, 25);
        QCOMPARE(loadTemplateParts(vars), 25);
        QCOMPARE(int(vars.size()), 27);
        QCOMPARE(QString(vars["origip"]), QStringLiteral("0.0.0.0"));
        QCOMPARE(QString(vars["BN"]), QStringLiteral("123456789RC0001"));
        // Each named part must be present once, be non-empty and have no trailing newline.
        for (int i = 0; i < TEMPLATE_PART_COUNT; ++i) {
            const char* name = kTemplatePartNames[i];
            QVERIFY2(vars.count(name) == 1, name);
            QVERIFY2(!vars[name].isEmpty(), name);
            QVERIFY2(!vars[name].endsWith(QLatin1Char('\n')), name);
        }
        QVERIFY(vars["t106part1"] != QLatin1String("replaced"));
        QVERIFY(vars["t106part1"].startsWith(
            QStringLiteral("<t106:NonArmsLengthTransactionWithNonResidentInformationReturn")));
        QVERIFY(
            vars["t1134part1"].startsWith(QStringLiteral("<t1134:ControlledAndNotControlledForeignAffiliateReturn")));
        QVERIFY(vars["t1135part1"].contains(QStringLiteral("<t1135:ForeignIncomeVerificationStatement")));
        // The T1013 closing part must have no $$( placeholder left.
        QVERIFY(!vars["t1013wspartend"].contains(QStringLiteral("$$(")));
    }

    // The two example files must be readable as Qt resources at these paths once the parts have
    // been loaded.
    void examplesAreResources()
    {
        FilingVarmap vars;
        loadTemplateParts(vars);
        for (const char* name : {":/net/net/ewspart1.xmt", ":/net/net/ewspartend.xmt"}) {
            QFile file(QString::fromLatin1(name));
            QVERIFY2(file.open(QIODevice::ReadOnly), name);
        }
    }

    // Each envelope pair around an element: well-formed in its declared
    // encoding, with the credentials and the software identification where
    // the service reads them.
    void envelopes_data()
    {
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QString>("expected");
        // expected is a list of name=value pairs separated by '|'; each value is the first leaf
        // text for that name in the parsed envelope.
        QTest::newRow("person, e-filer") << "t1_ewspart1"
                                         << "t1_ewspartend"
                                         << "TransmitterEfilerNumber=E1234|PasswordID=p&w<d|SoftwareID=EX28|"
                                            "SoftwareRevisionDate=2025-02-10|TaxYear=2024";
        QTest::newRow("person, access code") << "t1_nwspart1"
                                             << "t1_nwspartend"
                                             << "WebAccessCode=WAC42|AgreementIndicator=1|SoftwareID=EX28|"
                                                "PasswordID=<none>";
        QTest::newRow("corporation, e-filer") << "t2_ewspart1"
                                              << "t2_ewspartend"
                                              << "TransmitterEfilerNumber=E1234|PasswordID=p&w<d|"
                                                 "BusinessNumber=123456789RC0001|SoftwareID=EX28";
        QTest::newRow("corporation, access code") << "t2_nwspart1"
                                                  << "t2_nwspartend"
                                                  << "WebAccessCode=WAC42|BusinessNumber=123456789RC0001|"
                                                     "SoftwareID=EX28";
        QTest::newRow("trust") << "t3_ewspart1"
                               << "t3_ewspartend"
                               << "TransmitterEfilerNumber=E1234|PasswordID=p&w<d|WebAccessCode=WAC42|"
                                  "TrustAccountNumber=T123|SoftwareID=EX28";
        QTest::newRow("T1013") << "t1013wspart1"
                               << "t1013wspartend"
                               << "EfilerNumber=E5678|Password=s&cret|RepID=REP99|SoftwareCode=095H|"
                                  "ReleaseDate=2025-02-06|TaxYear=2024";
        QTest::newRow("RC59") << "rc59wspart1"
                              << "rc59wspartend"
                              << "EfilerNumber=E5678|Password=s&cret|RepID=REP99|SoftwareID=EX28|"
                                 "ReturnType=T2|TaxYear=2024";
        QTest::newRow("SERS body") << "sers_ewspart1"
                                   << "sers_ewspartend"
                                   << "FormNumber=0089|BN=123456789RC0001|SoftwareID=EX28|TaxYear=2024";
    }

    void envelopes()
    {
        QFETCH(QString, opening);
        QFETCH(QString, closing);
        QFETCH(QString, expected);
        FilingVarmap vars = filledMap();
        CString request;
        // The opening part is expanded, kInner is appended and the closing part is expanded into
        // the same string, and each expansion must return 0.
        QCOMPARE(processStringTemplatePartInString(request, vars[opening.toStdString()], vars, TEMPLATE_OPT_UTF8), 0);
        request += QString::fromUtf8(kInner);
        QCOMPARE(processStringTemplatePartInString(request, vars[closing.toStdString()], vars, TEMPLATE_OPT_UTF8), 0);
        // A $$( left in the output would mean a placeholder the filled map did not resolve.
        QVERIFY(!request.contains(QStringLiteral("$$(")));
        // The bytes in the encoding the declaration names, as the clients send them.
        const bool latin1 = request.contains(QStringLiteral("encoding=\"ISO-8859-1\""));
        QCOMPARE(latin1, opening == QLatin1String("sers_ewspart1"));
        const QByteArray bytes = latin1 ? request.toLatin1() : request.toUtf8();
        QString error;
        const auto leaves = leafTexts(bytes, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error + QLatin1Char('\n') + request));
        QCOMPARE(firstText(leaves, QStringLiteral("inner")), QStringLiteral("Ré & co"));
        QStringList found;
        // The found list is rebuilt in the same name=value form, so a mismatch shows every field
        // side by side with the expected text.
        for (const QString& pair : expected.split(QLatin1Char('|'))) {
            const QString name = pair.section(QLatin1Char('='), 0, 0);
            found << name + QLatin1Char('=') + firstText(leaves, name);
        }
        QCOMPARE(found.join(QLatin1Char('|')), expected);
    }

    // Setting t1rq_request to "efilerequest" must change both the namespace and the schema file
    // name in the opening part, while the UTF-8 declaration stays first.
    void frrmsEnvelopeDeclaresTheRequestWord()
    {
        FilingVarmap vars = filledMap();
        vars["t1rq_request"] = "efilerequest";
        CString request;
        processStringTemplatePartInString(request, vars["t1_ewspart1"], vars, TEMPLATE_OPT_UTF8);
        QVERIFY(request.contains(QStringLiteral("/xmlns/t1rq/efilerequest/1-0-0")));
        QVERIFY(request.contains(QStringLiteral("t1wsefilerequest.xsd")));
        QVERIFY(request.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")));
    }
};

// Runs with a non-GUI application object, since the test only needs QtCore.
QTEST_GUILESS_MAIN(TestTemplatePartStore)
#include "tst_templatepartstore.moc"
