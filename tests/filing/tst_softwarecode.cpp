/*
 * Checks softwareCode against a table of (e-file flag, form type, entity type) triples and the
 * code string each must produce. The rows follow the precedence the function must keep: entity
 * type 8 (the trust rows) gives one code for any form, RC59 forms and entity type 2 give another,
 * person T1134 and partnership T1135 depend on the e-file flag, and everything else falls through
 * to a default code. The test runs without an application object.
 */
#include "SoftwareCode.h"

#include "GlobalTables.h"

#include <QtTest>

class TestSoftwareCode : public QObject
{
    Q_OBJECT

private slots:
    void code_data()
    {
        // efile and the two type numbers are passed to softwareCode exactly as given; expected is
        // the code it must return.
        QTest::addColumn<bool>("efile");
        QTest::addColumn<int>("formType");
        QTest::addColumn<int>("entityType");
        QTest::addColumn<QString>("expected");
        // A trust comes first, then the RC59 forms and corporations.
        QTest::newRow("trust T1135") << true << int(FORM_T1135) << 8 << "095";
        QTest::newRow("trust RC59") << false << int(FORM_RC59) << 8 << "095";
        QTest::newRow("trust T1134") << true << int(FORM_T1134) << 8 << "095";
        QTest::newRow("RC59 person") << false << int(FORM_RC59) << 1 << "EX28";
        QTest::newRow("RC59X partnership") << true << int(FORM_RC59X) << 4 << "EX28";
        QTest::newRow("corporation T1135") << true << int(FORM_T1135) << 2 << "EX28";
        QTest::newRow("corporation T1134") << false << int(FORM_T1134) << 2 << "EX28";
        QTest::newRow("corporation T106") << false << int(FORM_T106_SUMMARY) << 2 << "EX28";
        // For these two form and entity pairs only, the e-file flag changes the code, so each pair
        // has both a true and a false row.
        QTest::newRow("person T1134 e-filed") << true << int(FORM_T1134) << 1 << "095Y";
        QTest::newRow("person T1134 on paper") << false << int(FORM_T1134) << 1 << "095W";
        QTest::newRow("partnership T1135 e-filed") << true << int(FORM_T1135) << 4 << "095K";
        QTest::newRow("partnership T1135 on paper") << false << int(FORM_T1135) << 4 << "095M";
        QTest::newRow("person T106") << true << int(FORM_T106_SUMMARY) << 1 << "007?";
        QTest::newRow("person T1013") << false << int(FORM_T1013) << 1 << "007?";
        // Zero for both form and entity type still yields the fallback code, the same one persons
        // get for T106 and T1013.
        QTest::newRow("no taxpayer kind") << true << 0 << 0 << "007?";
    }

    void code()
    {
        QFETCH(bool, efile);
        QFETCH(int, formType);
        QFETCH(int, entityType);
        QFETCH(QString, expected);
        // softwareCode returns bytes, which are read as Latin-1 before comparing.
        QCOMPARE(QString::fromLatin1(softwareCode(efile, formType, entityType)), expected);
    }
};

QTEST_APPLESS_MAIN(TestSoftwareCode)
#include "tst_softwarecode.moc"
