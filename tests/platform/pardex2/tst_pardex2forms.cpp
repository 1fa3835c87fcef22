/*
 * Tests several form classes. They check each class's registered fields, the order of its
 * representative fields, and how the T1135 picks the filer's name and number by filer kind. They
 * check that the tax year comes from the dates, and that the XML each form writes stays well
 * formed when every text field holds a name full of markup characters. The XML checks fill the
 * text fields through fillTexts and produce the content. They then parse it back with readBack and
 * compare the root element and how many leaf elements hold the exact name.
 */
#include "TaxData_RC59X_e.h"
#include "TaxData_RC59_e.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1044.h"
#include "TaxData_T1135New.h"
#include "TaxData_T3010.h"

#include "GlobalTables.h"

#include "FormClassCheck.h"

#include "CStringField.h"

#include <QXmlStreamReader>
#include <QtTest>

#include <functional>

using testsupport::checkFormClass;

namespace {

// Carries accented letters, an ampersand, angle brackets and double quotes, which the writer must
// escape. The `$$(...)` run goes with the later check that no filing variables were collected.
const QString HOSTILE_NAME = QStringLiteral("Émilie $$(efpasd) & <Fils> \"Ltée\"");

// Every text field of the form holds the name.
void fillTexts(CTaxData_Form& form, const QString& text)
{
    // The dynamic_cast picks out only the string fields; integer, date and other fields keep their
    // defaults.
    for (CField* field : form.getFieldList()) {
        if (auto* string = dynamic_cast<CStringField*>(field))
            *string = text;
    }
}

// The content read back as XML: its root's qualified name, the texts of its
// leaf elements in order, and the reader's complaint (empty when it is well
// formed, namespaces included).
struct ReadBack
{
    // Qualified name of the first start element, prefix included, e.g. "t1135:FilerInformation".
    QString root;
    QStringList texts;
    QString error;
};

// A start element sets text to empty but not null, and character data is appended to it. An end
// element records text only while it is non-null and then nulls it, so a parent that closes after
// a child is skipped. For example, <a><b>x</b><c/></a> gives texts ["x", ""], and the text of a is
// never recorded.
ReadBack readBack(const CString& xml)
{
    ReadBack result;
    QXmlStreamReader reader(xml.toUtf8());
    QString text;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (result.root.isEmpty())
                result.root = reader.qualifiedName().toString();
            // QLatin1String("") makes an empty, non-null string, so an empty leaf such as <c/> is
            // still recorded; QString() would be null and drop it.
            text = QLatin1String("");
            break;
        case QXmlStreamReader::Characters:
            text += reader.text();
            break;
        case QXmlStreamReader::EndElement:
            if (!text.isNull())
                result.texts << text;
            text = QString();
            break;
        default:
            break;
        }
    }
    // Namespace processing is on by default in QXmlStreamReader, so an undeclared prefix is
    // reported here, as is unescaped markup or a premature end.
    if (reader.hasError())
        result.error = reader.errorString();
    return result;
}

} // namespace

class TestPardex2Forms : public QObject
{
    Q_OBJECT

private slots:
    // The next form is checked only while nothing has failed, so the report stops at the first
    // broken class.
    void fieldLists()
    {
        checkFormClass<TaxData_T1135New>(FORM_T1135, 18);
        if (!QTest::currentTestFailed())
            checkFormClass<TaxData_T1013New>(FORM_T1013, 18);
        if (!QTest::currentTestFailed())
            checkFormClass<TaxData_RC59_e>(FORM_RC59, 11);
        if (!QTest::currentTestFailed())
            checkFormClass<TaxData_RC59X_e>(FORM_RC59X, 9);
        if (!QTest::currentTestFailed())
            checkFormClass<TaxData_T1044>(FORM_T1044, 0);
        if (!QTest::currentTestFailed())
            checkFormClass<TaxData_T3010>(FORM_T3010, 0);
    }

    // The return view copies the representative preferences into
    // consecutive text fields, in the preferences' order.
    void representativeFieldsAreConsecutive()
    {
        const QStringList t1013{"fld_RepID",      "fld_RepFirstName", "fld_RepLastName", "fld_GroupID", "fld_GroupName",
                                "fld_BusiNumber", "fld_BusiName",     "fld_MailAddr",    "fld_RepPhone"};
        const QStringList rc59x{"fld_RepID",     "fld_RepName",       "fld_GroupID",
                                "fld_GroupName", "fld_RepBusiNumber", "fld_RepBusiName"};
        // The RC59 list is the RC59X list plus a telephone field at its end.
        const QStringList rc59 = rc59x + QStringList{"fld_RepPhone"};
        // Asks for nine names in a row starting at fld_RepID; the expected list fixes both the
        // names and their order.
        QCOMPARE(testsupport::fieldNamesFrom(TaxData_T1013New(), "fld_RepID", 9), t1013);
        QCOMPARE(testsupport::fieldNamesFrom(TaxData_RC59_e(), "fld_RepID", 7), rc59);
        // Seven names are asked for, but the size check below shows only six come back, because
        // the form's field list ends there.
        QCOMPARE(testsupport::fieldNamesFrom(TaxData_RC59X_e(), "fld_RepID", 7).mid(0, 6), rc59x);
        // The RC59X's representative ends its list: it has no telephone.
        QCOMPARE(testsupport::fieldNamesFrom(TaxData_RC59X_e(), "fld_RepID", 7).size(), 6);
    }

    // An unanswered kind (-1) yields the same pair as an individual. The individual's name is
    // rebuilt from the trimmed first and last names. Other names and every number come back
    // untouched, e.g. the corporation keeps its trailing blank and the SIN keeps its leading one.
    void t1135Filer_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::newRow("unanswered") << -1 << "Ann Lee"
                                    << " 046454286";
        QTest::newRow("individual") << 0 << "Ann Lee"
                                    << " 046454286";
        QTest::newRow("corporation") << 1 << "Acme Inc. "
                                     << "123456789RC0001";
        QTest::newRow("trust") << 2 << "Lee Family Trust"
                               << "T12345678";
        QTest::newRow("partnership") << 3 << "Lee Partners"
                                     << "987654321RZ0002";
    }

    void t1135Filer()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, number);
        // Every kind's name and number are set whatever the kind, so the result shows which pair
        // the kind selects.
        TaxData_T1135New form;
        form.setFilerKind(kind);
        form.setFirstName("  Ann");
        form.setLastName("Lee ");
        form.setSIN(" 046454286");
        form.setCorpName("Acme Inc. ");
        form.setBusinessNumber("123456789RC0001");
        form.setTrustName("Lee Family Trust");
        form.setTrustNumber("T12345678");
        form.setPtnrName("Lee Partners");
        form.setPtnrNumber("987654321RZ0002");
        // The preset text shows that getFilingName and getFilingNumber replace what out held
        // rather than append to it.
        CString out("earlier text");
        form.getFilingName(out);
        QCOMPARE(QString(out), name);
        form.getFilingNumber(out);
        QCOMPARE(QString(out), number);
    }

    void t1135IndividualWithOneName()
    {
        TaxData_T1135New form;
        form.setFilerKind(0);
        form.setLastName("Lee");
        CString out;
        form.getFilingName(out);
        // With no first name the result is the last name alone, with no leading blank.
        QCOMPARE(QString(out), QStringLiteral("Lee"));
    }

    void t1135TaxYearIsTheEndDatesYear()
    {
        TaxData_T1135New form;
        // With no dates set the year is zero.
        QCOMPARE(form.getTaxYear(), 0);
        form.setFromDate(QDate(2023, 1, 1));
        form.setToDate(QDate(2023, 12, 31));
        QCOMPARE(form.getTaxYear(), 2023);
    }

    // The names column counts the leaf elements whose text equals the whole name. The count
    // differs by filer kind because each kind writes a different set of name-bearing fields.
    void contentIsXmlWhateverTheNames_data()
    {
        QTest::addColumn<int>("formType");
        QTest::addColumn<int>("filerKind");
        QTest::addColumn<QString>("root");
        QTest::addColumn<int>("names");
        QTest::newRow("T1135 individual")
            << int(FORM_T1135) << int(TaxData_T1135New::FILER_INDIVIDUAL) << "t1135:FilerInformation" << 3;
        QTest::newRow("T1135 no kind chosen") << int(FORM_T1135) << -1 << "t1135:FilerInformation" << 3;
        QTest::newRow("T1135 corporation")
            << int(FORM_T1135) << int(TaxData_T1135New::FILER_CORPORATION) << "t1135:FilerInformation" << 4;
        QTest::newRow("T1135 trust") << int(FORM_T1135) << int(TaxData_T1135New::FILER_TRUST)
                                     << "t1135:FilerInformation" << 2;
        QTest::newRow("T1135 partnership")
            << int(FORM_T1135) << int(TaxData_T1135New::FILER_PARTNERSHIP) << "t1135:FilerInformation" << 2;
        QTest::newRow("T1013") << int(FORM_T1013) << 0 << "t1013:AuthorizationRequest" << 14;
        QTest::newRow("RC59") << int(FORM_RC59) << 0 << "rc59:BusinessConsent" << 11;
        QTest::newRow("RC59X") << int(FORM_RC59X) << 0 << "rc59x:BusinessConsentCancellation" << 9;
    }

    void contentIsXmlWhateverTheNames()
    {
        QFETCH(int, formType);
        QFETCH(int, filerKind);
        QFETCH(QString, root);
        QFETCH(int, names);
        // All four forms are built for each row, but only the one the switch picks is filled and
        // written.
        TaxData_T1135New t1135;
        TaxData_T1013New t1013;
        TaxData_RC59_e rc59;
        TaxData_RC59X_e rc59x;
        FilingVarmap vars;
        CString xml;
        switch (formType) {
        case FORM_T1135:
            fillTexts(t1135, HOSTILE_NAME);
            t1135.setFilerKind(filerKind);
            t1135.setFromDate(QDate(2024, 1, 1));
            QCOMPARE(t1135.getT1135XMLContent(xml, vars), 0);
            break;
        case FORM_T1013:
            fillTexts(t1013, HOSTILE_NAME);
            QCOMPARE(t1013.getT1013XMLContent(xml, vars), 0);
            break;
        case FORM_RC59:
            fillTexts(rc59, HOSTILE_NAME);
            QCOMPARE(rc59.getXMLContent(xml), 0);
            break;
        // Every form type not matched above falls through to the RC59X here.
        default:
            fillTexts(rc59x, HOSTILE_NAME);
            QCOMPARE(rc59x.getXMLContent(xml), 0);
            break;
        }
        // The content calls must leave the variable map empty even though the text is full of
        // `$$(...)`.
        QVERIFY(vars.empty());
        const ReadBack back = readBack(xml);
        // On failure the message prints the reader's complaint followed by the whole XML, so the
        // bad spot can be found.
        QVERIFY2(back.error.isEmpty(), qPrintable(back.error + QLatin1Char('\n') + xml));
        QCOMPARE(back.root, root);
        // An exact match needs the escaped characters to be turned back into the original name. A
        // name that was mangled or split across elements is not counted.
        QCOMPARE(back.texts.count(HOSTILE_NAME), names);
        if (formType == FORM_T1135) {
            // The amended indicator and the period come first, an unset date as an empty element.
            QCOMPARE(back.texts.mid(0, 3), QStringList({"0", "2024-01-01", ""}));
        }
    }
};

// No application object is created; the forms are built and written without an event loop.
QTEST_APPLESS_MAIN(TestPardex2Forms)
#include "tst_pardex2forms.moc"
