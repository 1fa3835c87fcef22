/*
 * Tests the NR5 data class: its form type and field table, that fields no page edits survive
 * storage, that it computes and checks nothing, and that getUIPages adds one page. Each slot
 * builds its own TaxData_NR5, so no state passes between them.
 */
#include "nr5/TaxData_NR5.h"

#include "FormClassCheck.h"
#include "FormFieldCheck.h"
#include "PageCheck.h"

#include <QtTest>

using namespace testsupport;

namespace {

// The 37 fields in stored order, each with the kind pattern it is compared against; text patterns
// carry a maximum length, e.g. "text 9" for both SIN fields, while dates, checks and amounts carry
// none.
const std::vector<ExpectedField> kNR5Fields = {
    {"fld_TaxYearPrint", "text 4"},
    {"fld_fn", "text 40"},
    {"fld_ln", "text 40"},
    {"fld_SIN", "text 9"},
    {"fld_mailaddr", "text 80"},
    {"fld_DateOfBirth", "date 0"},
    {"fld_city", "text 80"},
    {"fld_country", "integer"},
    {"fld_postcode", "text 8"},
    {"fld_DateOfDeparture", "date 0"},
    {"fld_phone", "text 40"},
    {"fld_SpouseName", "text 80"},
    {"fld_SpouseSIN", "text 9"},
    {"fld_bCPPBenefit", "check"},
    {"fld_AcctCPPBenefit", "text 40"},
    {"fld_AmtCPPBenefit", "amount"},
    {"fld_bQPPBenefit", "check"},
    {"fld_AcctQPPBenefit", "text 40"},
    {"fld_AmtQPPBenefit", "amount"},
    {"fld_bDeathBenefit", "check"},
    {"fld_AcctDeathBenefit", "text 40"},
    {"fld_AmtDeathBenefit", "amount"},
    {"fld_bOASBenefit", "check"},
    {"fld_AcctOASBenefit", "text 40"},
    {"fld_AmtOASBenefit", "amount"},
    {"fld_AmtOther", "amount"},
    {"fld_bPensionPmt", "check"},
    {"fld_bPeriodic", "check"},
    {"fld_bLumpsum", "check"},
    {"fld_bRRSP", "check"},
    {"fld_AmtRRSP", "amount"},
    {"fld_bRRIF", "check"},
    {"fld_AmtRRIF", "amount"},
    {"fld_bOther", "check"},
    {"fld_OtherSpec", "text 80"},
    {"fld_CertName", "text 80"},
    {"fld_SignDate", "date 0"},
};

} // namespace

class TestNR5 : public QObject
{
    Q_OBJECT

private slots:
    void fieldList()
    {
        TaxData_NR5 form;
        // The type is compared as an int against FORM_NR5.
        QCOMPARE(form.getFormType(), int(FORM_NR5));
        checkFieldTable(form, kNR5Fields);
        checkFormFieldList<TaxData_NR5>(TaxData_NR5::FIELD_COUNT);
    }

    // The fields no page of the form edits are stored like the others.
    void unpagedFieldsAreStored()
    {
        TaxData_NR5 form;
        // Values go in as "name=value" pairs separated by semicolons, and setFieldValues must
        // report success; the certifying name holds an accented letter so non-ASCII text is stored
        // too.
        QVERIFY(setFieldValues(form, "fld_TaxYearPrint=2024;fld_CertName=Anne Ménard;fld_SignDate=2024-04-30"));
        TaxData_NR5 copy;
        // The filled form is stored and loaded into a second, fresh form, so the checks below read
        // only what went through storage.
        QCOMPARE(loadForm(copy, storeForm(form)), int(CTaxData_Form::SERIALIZE_OK));
        QCOMPARE(QString(copy.fld_TaxYearPrint.m_val), QStringLiteral("2024"));
        QCOMPARE(QString(copy.fld_CertName.m_val), QStringLiteral("Anne Ménard"));
        QCOMPARE(copy.fld_SignDate.m_val, QDate(2024, 4, 30));
    }

    // Nothing is checked, computed or filed, whatever the fields hold.
    void computesAndChecksNothing_data()
    {
        QTest::addColumn<int>("seed");
        QTest::newRow("a new form") << 0;
        // Per the row names, rows 1 and 2 set every field with different values, while seed 0
        // leaves the form as new.
        QTest::newRow("every field set") << 1;
        QTest::newRow("every field set otherwise") << 2;
    }

    void computesAndChecksNothing()
    {
        QFETCH(int, seed);
        checkHoldsDataOnly<TaxData_NR5>(seed);
    }

    // Each call appends one page of its own, numbered 1, behind those the
    // list held.
    void getUIPagesAppendsOnePage()
    {
        TaxData_NR5 form;
        // The added page must be a TaxForm_NR5_tab1 numbered 1, placed after whatever the list
        // already held.
        checkGetUIPagesAppends(form, "TaxForm_NR5_tab1", 1);
    }
};

QTEST_MAIN(TestNR5)
#include "tst_nr5.moc"
