#include "t1134/TaxData_T1134.h"
#include "t1134/TaxData_T1134Supplement.h"

#include "FormClassCheck.h"
#include "GlobalTables.h"

#include <QtTest>

class TestT1134 : public QObject
{
    Q_OBJECT

private slots:
    void fieldLists()
    {
        testsupport::checkFormClass<TaxData_T1134>(FORM_T1134, 20);
        if (QTest::currentTestFailed())
            return;
        testsupport::checkFormClass<TaxData_T1134Supplement>(FORM_T1134_SUPP, 13);
    }

    void newFormsAreUnanswered()
    {
        TaxData_T1134 summary;
        QCOMPARE(summary.getClaimType(), -1);
        QCOMPARE(summary.fld_ws_entType.m_val, -1);
        TaxData_T1134Supplement supplement;
        QCOMPARE(supplement.fld_ClaimType.m_val, -1);
        QCOMPARE(supplement.fld_sumStatus.m_val, 0);
    }

    void filingNumber_data()
    {
        QTest::addColumn<int>("claimType");
        QTest::addColumn<QStringList>("numbers");  // SIN, BN1, BN2, trust number, PN1, PN2
        QTest::addColumn<QString>("expected");
        const QStringList all{" 046454286 ", " 123456789", "0001 ", "T12345678", "987654321", "0002"};
        QTest::newRow("unanswered: SIN as stored") << -1 << all << " 046454286 ";
        QTest::newRow("individual") << 0 << all << " 046454286 ";
        QTest::newRow("corporation, untrimmed") << 1 << all << " 123456789RC0001 ";
        QTest::newRow("corporation, no number") << 1 << QStringList{"1", "", "", "", "", ""} << "RC";
        QTest::newRow("trust") << 2 << all << "T12345678";
        QTest::newRow("partnership") << 3 << all << "987654321RZ0002";
        QTest::newRow("partnership, no number") << 3 << QStringList{"1", "", "", "", "", ""} << "RZ";
        QTest::newRow("unknown kind: SIN") << 7 << all << " 046454286 ";
    }

    void filingNumber()
    {
        QFETCH(int, claimType);
        QFETCH(QStringList, numbers);
        QFETCH(QString, expected);
        TaxData_T1134 form;
        form.fld_ClaimType = claimType;
        CStringField* fields[] = {&form.fld_SIN, &form.fld_BN1, &form.fld_BN2,
                                  &form.fld_trust_number, &form.fld_PN1, &form.fld_PN2};
        for (int i = 0; i < numbers.size(); ++i)
            *fields[i] = numbers[i];
        CString out("earlier text");
        form.getFilingNumber(out);
        QCOMPARE(QString(out), expected);
    }

    void filingName_data()
    {
        QTest::addColumn<int>("claimType");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("expected");
        QTest::newRow("individual") << 0 << "B" << "Ann B Lee";
        QTest::newRow("individual without initial") << 0 << "  " << "Ann Lee";
        QTest::newRow("unanswered") << -1 << "B" << "Ann B Lee";
        QTest::newRow("corporation") << 1 << "B" << " Acme Inc.";
        QTest::newRow("trust") << 2 << "B" << "Lee Family Trust";
        QTest::newRow("partnership") << 3 << "B" << "Lee Partners";
    }

    void filingName()
    {
        QFETCH(int, claimType);
        QFETCH(QString, initial);
        QFETCH(QString, expected);
        TaxData_T1134 form;
        form.fld_ClaimType = claimType;
        form.fld_firstname = " Ann ";
        form.fld_initial = initial;
        form.fld_lastname = "Lee  ";
        form.fld_CorpName = " Acme Inc.";
        form.fld_trust_name = "Lee Family Trust";
        form.fld_PtnrName = "Lee Partners";
        CString out("earlier text");
        form.getFilingName(out);
        QCOMPARE(QString(out), expected);
    }

    void taxYearIsTheEndDatesYear()
    {
        TaxData_T1134 form;
        QCOMPARE(form.getTaxYear(), 0);
        form.fld_fromdate = QDate(2023, 4, 1);
        QCOMPARE(form.getTaxYear(), 0);
        form.fld_todate = QDate(2024, 3, 31);
        QCOMPARE(form.getTaxYear(), 2024);
    }
};

QTEST_APPLESS_MAIN(TestT1134)
#include "tst_t1134.moc"
