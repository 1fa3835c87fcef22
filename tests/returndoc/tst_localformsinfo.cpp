/*
 * Checks the static table of local forms and the lookup helpers that read it. lookups_data gives,
 * for each form type, the expected short name, SERS flag, SERS code and PDF-from-return-file flag,
 * and lookups() compares every helper against that row. Types the table lacks must get the
 * fallback values: "NoName", no SERS, an empty code and true for the PDF flag. rowOrder() walks
 * Local_Forms_Info up to the entry whose nFormType is 0 and checks the exact order of the rows.
 */
#include "LocalFormsInfo.h"

#include "GlobalTables.h"

#include <QtTest>

class TestLocalFormsInfo : public QObject
{
    Q_OBJECT

private slots:
    void lookups_data()
    {
        QTest::addColumn<int>("formType");
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<bool>("sers");
        QTest::addColumn<QString>("sersCode");
        QTest::addColumn<bool>("pdfFromReturnFile");
        QTest::newRow("T1013") << int(FORM_T1013) << "E-Auth" << false << "" << false;
        QTest::newRow("T1044") << int(FORM_T1044) << "T1044" << false << "" << false;
        QTest::newRow("RC59") << int(FORM_RC59) << "RC59E" << false << "" << false;
        QTest::newRow("RC59X") << int(FORM_RC59X) << "RC59XE" << false << "" << false;
        QTest::newRow("T3010") << int(FORM_T3010) << "T3010" << false << "" << false;
        QTest::newRow("T106 summary") << int(FORM_T106_SUMMARY) << "T106Summary" << false << "" << true;
        QTest::newRow("T1134") << int(FORM_T1134) << "T1134" << false << "" << true;
        QTest::newRow("T1134 supplement") << int(FORM_T1134_SUPP) << "T1134Supplement" << false << "" << true;
        QTest::newRow("T1135") << int(FORM_T1135) << "T1135" << false << "" << true;
        // The code is compared as text, so "0089" must come back with its leading zeros; a lookup
        // that gave "89" fails this row.
        QTest::newRow("Schedule 89, leading zeros") << int(FORM_SCH89) << "T2Sch89" << true << "0089" << true;
        QTest::newRow("T2054") << int(FORM_T2054) << "T2054" << true << "2054" << true;
        QTest::newRow("UHT-2900") << int(FORM_UHT2900) << "UHT2900" << true << "2900" << true;
        // Types without a row, the end row's type among them.
        for (int type : {int(FORM_T106_SLIP), int(FORM_T2200), int(FORM_T183_TRUST), int(FORM_NR5), 0, -1, 100, 205})
            QTest::newRow(qPrintable(QStringLiteral("absent %1").arg(type))) << type << "NoName" << false << "" << true;
    }

    void lookups()
    {
        QFETCH(int, formType);
        QFETCH(QString, shortName);
        QFETCH(bool, sers);
        QFETCH(QString, sersCode);
        QFETCH(bool, pdfFromReturnFile);
        // Checked before the comparisons because they pass the returned pointers straight to
        // fromLatin1; an unknown type must still give a string, not null.
        QVERIFY(getFormShortName(formType) && getSersFormCode(formType));
        QCOMPARE(QString::fromLatin1(getFormShortName(formType)), shortName);
        QCOMPARE(isSersForm(formType), sers);
        QCOMPARE(QString::fromLatin1(getSersFormCode(formType)), sersCode);
        QCOMPARE(isPdfFromReturnFile(formType), pdfFromReturnFile);
    }

    // The developer export walks the rows in order up to the end row.
    void rowOrder()
    {
        const QList<int> expected{FORM_T1013, FORM_T1044,      FORM_RC59,  FORM_RC59X, FORM_T3010, FORM_T106_SUMMARY,
                                  FORM_T1134, FORM_T1134_SUPP, FORM_T1135, FORM_SCH89, FORM_T2054, FORM_UHT2900};
        QList<int> types;
        // The walk stops at the first row whose nFormType is 0, so 0 is the end marker; that is
        // why a lookup of type 0 must give the fallback values and not the end row's.
        for (const LocalFormInfo* row = Local_Forms_Info; row->nFormType != 0; ++row)
            types << row->nFormType;
        QCOMPARE(types, expected);
    }
};

// The appless main creates no application object, so the lookups must work without one.
QTEST_APPLESS_MAIN(TestLocalFormsInfo)
#include "tst_localformsinfo.moc"
