/*
 * Pins the numeric form codes and the field-flag constant, then checks the global lookup tables
 * that map form types, provinces, currencies and countries to their codes. The tables are read
 * with operator[], and an unknown, negative or out-of-range index must give an empty row instead
 * of failing. The sixteen form types are listed twice, once to pin their numbers and once to check
 * their table rows.
 */
#include "CField.h"
#include "GlobalTables.h"

#include <QSet>
#include <QString>
#include <QtTest>

class TestTables : public QObject
{
    Q_OBJECT

private slots:
    // The codes are stored in return files, the database and requests: the
    // one place that spells out their numbers, and the field flags' value.
    void formTypeCodes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("expected");
        QTest::newRow("T1135") << int(FORM_T1135) << 101;
        QTest::newRow("T1013") << int(FORM_T1013) << 117;
        QTest::newRow("T1134") << int(FORM_T1134) << 177;
        QTest::newRow("T1134 supplement") << int(FORM_T1134_SUPP) << 178;
        QTest::newRow("T2200") << int(FORM_T2200) << 180;
        QTest::newRow("T106 summary") << int(FORM_T106_SUMMARY) << 182;
        QTest::newRow("T106 slip") << int(FORM_T106_SLIP) << 183;
        QTest::newRow("RC59") << int(FORM_RC59) << 184;
        QTest::newRow("RC59X") << int(FORM_RC59X) << 185;
        QTest::newRow("T1044") << int(FORM_T1044) << 186;
        QTest::newRow("T3010") << int(FORM_T3010) << 187;
        QTest::newRow("T183 trust") << int(FORM_T183_TRUST) << 191;
        QTest::newRow("NR5") << int(FORM_NR5) << 194;
        QTest::newRow("Schedule 89") << int(FORM_SCH89) << 195;
        QTest::newRow("T2054") << int(FORM_T2054) << 196;
        QTest::newRow("UHT-2900") << int(FORM_UHT2900) << 204;
    }

    void formTypeCodes()
    {
        QFETCH(int, type);
        QFETCH(int, expected);
        QCOMPARE(type, expected);
    }

    void fieldFlags() { QCOMPARE(FIELD_FLAGS, 65536u); }

    // Rows are named by the numeric code, so a failing row identifies its type by number.
    void formsByType_data()
    {
        QTest::addColumn<int>("type");
        for (int type : {FORM_T1135, FORM_T1013, FORM_T1134, FORM_T1134_SUPP, FORM_T2200, FORM_T106_SUMMARY,
                         FORM_T106_SLIP, FORM_RC59, FORM_RC59X, FORM_T1044, FORM_T3010, FORM_T183_TRUST, FORM_NR5,
                         FORM_SCH89, FORM_T2054, FORM_UHT2900})
            QTest::newRow(qPrintable(QString::number(type))) << type;
    }

    void formsByType()
    {
        QFETCH(int, type);
        // The table is indexed by the form code itself, so each known type's row must carry the
        // same code back, along with non-empty short and long names.
        const FormInfo& info = Global_Forms_Info[type];
        QCOMPARE(info.nFormType, type);
        QVERIFY(info.szShortCode && *info.szShortCode);
        QVERIFY(info.szLongName && *info.szLongName);
    }

    void unknownAndOutOfRangeTypesReadEmpty()
    {
        // 179 falls between the used codes 178 and 180, so it checks a gap inside the range; the
        // other values lie below the first code or far outside it, and every one must give type 0
        // and no short code.
        for (int type : {0, 1, 179, 255, 256, 100000, -1}) {
            const FormInfo& info = Global_Forms_Info[type];
            QCOMPARE(info.nFormType, 0);
            QVERIFY(!info.szShortCode || !*info.szShortCode);
        }
    }

    void shortCodesAreUnique()
    {
        QSet<QString> seen;
        // Gap rows have nFormType 0 and are skipped, which leaves exactly the 16 listed forms,
        // each with its own short code.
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
        // IsMultipleForm holds for the slip and the supplement but not for the summary and main
        // form they go with; the slip also does not count as an SFD form.
        QVERIFY(IsMultipleForm(FORM_T106_SLIP));
        QVERIFY(IsMultipleForm(FORM_T1134_SUPP));
        QVERIFY(!IsMultipleForm(FORM_T106_SUMMARY));
        QVERIFY(!IsMultipleForm(FORM_T1134));
        QVERIFY(!IsSFDForm(FORM_T106_SLIP));
    }

    void provinces()
    {
        // Row 0 is empty, the Canadian rows run from 1 to CANADIAN_PROV_ROWS - 1 and end with YT,
        // and 51 further rows follow, starting with AL.
        QCOMPARE(QString(Global_Provs_Info[0].szCode), QString());
        QCOMPARE(QString(Global_Provs_Info[1].szCode), QStringLiteral("AB"));
        QCOMPARE(QString(Global_Provs_Info[9].szCode), QStringLiteral("ON"));
        QCOMPARE(QString(Global_Provs_Info[CANADIAN_PROV_ROWS - 1].szCode), QStringLiteral("YT"));
        QCOMPARE(QString(Global_Provs_Info[CANADIAN_PROV_ROWS].szCode), QStringLiteral("AL"));
        QCOMPARE(Global_Provs_Info.size(), CANADIAN_PROV_ROWS + 51);
        // Both -1 and size() read as an empty row, not as an out-of-bounds access.
        QCOMPARE(QString(Global_Provs_Info[-1].szCode), QString());
        QCOMPARE(QString(Global_Provs_Info[Global_Provs_Info.size()].szCode), QString());
    }

    void currenciesAndCountries()
    {
        // Row 0 is empty in both tables, so the loops start at 1, and every later row must hold a
        // three-letter code.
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
        // The flags collect, across the loops, whether well-known codes are present, showing the
        // tables are filled and not just well-formed.
        QVERIFY(usd && eur && can && usa);
        // Out-of-range and negative indices give an empty code in these tables too.
        QCOMPARE(QString(Global_Countries_Info[100000].szCode3), QString());
        QCOMPARE(QString(Global_Currency_Info[-5].szCode), QString());
    }
};

QTEST_APPLESS_MAIN(TestTables)
#include "tst_tables.moc"
