#include "TaxData_RC59X_e.h"
#include "TaxData_RC59_e.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1044.h"
#include "TaxData_T1135New.h"
#include "TaxData_T3010.h"

#include "GlobalTables.h"

#include "FormClassCheck.h"

#include <QtTest>

using testsupport::checkFormClass;

class TestPardex2Forms : public QObject
{
    Q_OBJECT

private slots:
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
        const QStringList t1013{"fld_RepID", "fld_RepFirstName", "fld_RepLastName", "fld_GroupID", "fld_GroupName",
                                "fld_BusiNumber", "fld_BusiName", "fld_MailAddr", "fld_RepPhone"};
        const QStringList rc59x{"fld_RepID", "fld_RepName", "fld_GroupID", "fld_GroupName",
                                "fld_RepBusiNumber", "fld_RepBusiName"};
        const QStringList rc59 = rc59x + QStringList{"fld_RepPhone"};
        QCOMPARE(testsupport::fieldNamesFrom(TaxData_T1013New(), "fld_RepID", 9), t1013);
        QCOMPARE(testsupport::fieldNamesFrom(TaxData_RC59_e(), "fld_RepID", 7), rc59);
        QCOMPARE(testsupport::fieldNamesFrom(TaxData_RC59X_e(), "fld_RepID", 7).mid(0, 6), rc59x);
        // The RC59X's representative ends its list: it has no telephone.
        QCOMPARE(testsupport::fieldNamesFrom(TaxData_RC59X_e(), "fld_RepID", 7).size(), 6);
    }

    void t1135Filer_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::newRow("unanswered") << -1 << "Ann Lee" << " 046454286";
        QTest::newRow("individual") << 0 << "Ann Lee" << " 046454286";
        QTest::newRow("corporation") << 1 << "Acme Inc. " << "123456789RC0001";
        QTest::newRow("trust") << 2 << "Lee Family Trust" << "T12345678";
        QTest::newRow("partnership") << 3 << "Lee Partners" << "987654321RZ0002";
    }

    void t1135Filer()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, number);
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
        QCOMPARE(QString(out), QStringLiteral("Lee"));
    }

    void t1135TaxYearIsTheEndDatesYear()
    {
        TaxData_T1135New form;
        QCOMPARE(form.getTaxYear(), 0);
        form.setFromDate(QDate(2023, 1, 1));
        form.setToDate(QDate(2023, 12, 31));
        QCOMPARE(form.getTaxYear(), 2023);
    }
};

QTEST_APPLESS_MAIN(TestPardex2Forms)
#include "tst_pardex2forms.moc"
