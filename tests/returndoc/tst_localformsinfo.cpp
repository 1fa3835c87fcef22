#include "LocalFormsInfo.h"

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
        QTest::newRow("T1013") << 117 << "E-Auth" << false << "" << false;
        QTest::newRow("T1044") << 186 << "T1044" << false << "" << false;
        QTest::newRow("RC59") << 184 << "RC59E" << false << "" << false;
        QTest::newRow("RC59X") << 185 << "RC59XE" << false << "" << false;
        QTest::newRow("T3010") << 187 << "T3010" << false << "" << false;
        QTest::newRow("T106 summary") << 182 << "T106Summary" << false << "" << true;
        QTest::newRow("T1134") << 177 << "T1134" << false << "" << true;
        QTest::newRow("T1134 supplement") << 178 << "T1134Supplement" << false << "" << true;
        QTest::newRow("T1135") << 101 << "T1135" << false << "" << true;
        QTest::newRow("Schedule 89, leading zeros") << 195 << "T2Sch89" << true << "0089" << true;
        QTest::newRow("T2054") << 196 << "T2054" << true << "2054" << true;
        QTest::newRow("UHT-2900") << 204 << "UHT2900" << true << "2900" << true;
        // Types without a row, the end row's type among them.
        for (int type : {183, 180, 191, 194, 0, -1, 100, 205})
            QTest::newRow(qPrintable(QStringLiteral("absent %1").arg(type)))
                << type << "NoName" << false << "" << true;
    }

    void lookups()
    {
        QFETCH(int, formType);
        QFETCH(QString, shortName);
        QFETCH(bool, sers);
        QFETCH(QString, sersCode);
        QFETCH(bool, pdfFromReturnFile);
        QVERIFY(getFormShortName(formType) && getSersFormCode(formType));
        QCOMPARE(QString::fromLatin1(getFormShortName(formType)), shortName);
        QCOMPARE(isSersForm(formType), sers);
        QCOMPARE(QString::fromLatin1(getSersFormCode(formType)), sersCode);
        QCOMPARE(isPdfFromReturnFile(formType), pdfFromReturnFile);
    }

    // The developer export walks the rows in order up to the end row.
    void rowOrder()
    {
        const QList<int> expected{117, 186, 184, 185, 187, 182, 177, 178, 101, 195, 196, 204};
        QList<int> types;
        for (const LocalFormInfo* row = Local_Forms_Info; row->nFormType != 0; ++row)
            types << row->nFormType;
        QCOMPARE(types, expected);
    }
};

QTEST_APPLESS_MAIN(TestLocalFormsInfo)
#include "tst_localformsinfo.moc"
