#include "GlobalTables.h"

#include <QSet>
#include <QString>
#include <QtTest>

class TestTables : public QObject
{
    Q_OBJECT

private slots:
    void formsByType_data()
    {
        QTest::addColumn<int>("type");
        for (int type : {101, 117, 177, 178, 180, 182, 183, 184, 185, 186, 187, 191, 194, 195, 196, 204})
            QTest::newRow(qPrintable(QString::number(type))) << type;
    }

    void formsByType()
    {
        QFETCH(int, type);
        const FormInfo& info = Global_Forms_Info[type];
        QCOMPARE(info.nFormType, type);
        QVERIFY(info.szShortCode && *info.szShortCode);
        QVERIFY(info.szLongName && *info.szLongName);
    }

    void unknownAndOutOfRangeTypesReadEmpty()
    {
        for (int type : {0, 1, 179, 255, 256, 100000, -1}) {
            const FormInfo& info = Global_Forms_Info[type];
            QCOMPARE(info.nFormType, 0);
            QVERIFY(!info.szShortCode || !*info.szShortCode);
        }
    }

    void shortCodesAreUnique()
    {
        QSet<QString> seen;
        for (int type = 0; type < Global_Forms_Info.size(); ++type) {
            const FormInfo& info = Global_Forms_Info[type];
            if (info.nFormType == 0)
                continue;
            const QString code = QString::fromUtf8(info.szShortCode);
            QVERIFY2(!seen.contains(code), qPrintable(code));
            seen.insert(code);
        }
        QCOMPARE(seen.size(), 16);
    }

    void multipleForms()
    {
        QVERIFY(IsMultipleForm(183));
        QVERIFY(IsMultipleForm(178));
        QVERIFY(!IsMultipleForm(182));
        QVERIFY(!IsMultipleForm(177));
        QVERIFY(!IsSFDForm(183));
    }

    void provinces()
    {
        QCOMPARE(QString(Global_Provs_Info[0].szCode), QString());
        QCOMPARE(QString(Global_Provs_Info[1].szCode), QStringLiteral("AB"));
        QCOMPARE(QString(Global_Provs_Info[9].szCode), QStringLiteral("ON"));
        QCOMPARE(QString(Global_Provs_Info[CANADIAN_PROV_ROWS - 1].szCode), QStringLiteral("YT"));
        QCOMPARE(QString(Global_Provs_Info[CANADIAN_PROV_ROWS].szCode), QStringLiteral("AL"));
        QCOMPARE(Global_Provs_Info.size(), CANADIAN_PROV_ROWS + 51);
        QCOMPARE(QString(Global_Provs_Info[-1].szCode), QString());
        QCOMPARE(QString(Global_Provs_Info[Global_Provs_Info.size()].szCode), QString());
    }

    void currenciesAndCountries()
    {
        QCOMPARE(QString(Global_Currency_Info[0].szCode), QString());
        QCOMPARE(QString(Global_Countries_Info[0].szCode3), QString());
        bool usd = false, eur = false, can = false, usa = false;
        for (int i = 1; i < Global_Currency_Info.size(); ++i) {
            const QString code = Global_Currency_Info[i].szCode;
            QCOMPARE(code.length(), 3);
            usd |= code == QLatin1String("USD");
            eur |= code == QLatin1String("EUR");
        }
        for (int i = 1; i < Global_Countries_Info.size(); ++i) {
            const QString code = Global_Countries_Info[i].szCode3;
            QCOMPARE(code.length(), 3);
            can |= code == QLatin1String("CAN");
            usa |= code == QLatin1String("USA");
        }
        QVERIFY(usd && eur && can && usa);
        QCOMPARE(QString(Global_Countries_Info[100000].szCode3), QString());
        QCOMPARE(QString(Global_Currency_Info[-5].szCode), QString());
    }
};

QTEST_APPLESS_MAIN(TestTables)
#include "tst_tables.moc"
