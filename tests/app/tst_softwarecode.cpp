/*
 * Pins the mapping from an e-file flag, a form type and a taxpayer kind to a software code string,
 * the order of the Global_Software_Info table, and the two field readers. Each data-driven check
 * pairs a _data slot, which adds named rows, with a slot that fetches one row and compares the
 * result. The expected strings are taken as they stand: these tests pin values, not their meaning.
 * QTEST_APPLESS_MAIN builds no application object, and none of these calls needs one.
 */
#include "SoftwareCode.h"

#include "GlobalTables.h"

#include <QtTest>

class TestSoftwareCode : public QObject
{
    Q_OBJECT

private slots:
    // Kind 8 gives "095" for every form and either flag, so kind 8 is decided before the form.
    // RC59, RC59X and kind 2 give "EX28" whatever the flag. Only T1134 and T1135 for kinds 1 and 4
    // depend on the flag. Every other row shown falls to "007?".
    void code_data()
    {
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
        QTest::newRow("person T1134 e-filed") << true << int(FORM_T1134) << 1 << "095Y";
        QTest::newRow("person T1134 on paper") << false << int(FORM_T1134) << 1 << "095W";
        QTest::newRow("partnership T1135 e-filed") << true << int(FORM_T1135) << 4 << "095K";
        QTest::newRow("partnership T1135 on paper") << false << int(FORM_T1135) << 4 << "095M";
        QTest::newRow("person T106") << true << int(FORM_T106_SUMMARY) << 1 << "007?";
        QTest::newRow("person T1013") << false << int(FORM_T1013) << 1 << "007?";
        QTest::newRow("no taxpayer kind") << true << 0 << 0 << "007?";
    }

    void code()
    {
        QFETCH(bool, efile);
        QFETCH(int, formType);
        QFETCH(int, entityType);
        QFETCH(QString, expected);
        // softwareCode returns a char string, read here as Latin-1.
        QCOMPARE(QString::fromLatin1(softwareCode(efile, formType, entityType)), expected);
    }

    void tableRowsInOrder()
    {
        // Exactly ten rows. 095V appears twice, and a field lookup by that id takes the first of
        // them.
        QCOMPARE(SOFTWARE_INFO_ROWS, 10);
        QStringList ids;
        for (int i = 0; i < SOFTWARE_INFO_ROWS; ++i)
            ids << Global_Software_Info[i].softwareID;
        QCOMPARE(ids.join(' '), QStringLiteral("EX28 EM09 095 097 095V 095V 095W 095Y 095M 095K"));
    }

    void field_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("expected");
        // For an unknown id, getSoftwareField still returns true. It fills taxyear and
        // softwareRevDate with zeros and softwareID with the id itself, and leaves other fields as
        // they were. An unknown field of a known id also returns true and leaves out unchanged.
        QTest::newRow("095V finds its first, 2021 row") << "095V"
                                                        << "taxyear" << true << "2021";
        QTest::newRow("095V revision of the first row") << "095V"
                                                        << "softwareRevDate" << true << "20220314";
        QTest::newRow("id compared without case") << "ex28"
                                                  << "swftType" << true << "T2";
        QTest::newRow("field name compared without case") << "097"
                                                          << "SOFTWAREREVDATE" << true << "20250314";
        QTest::newRow("trust code's type") << "095"
                                           << "swftType" << true << "T3";
        QTest::newRow("unknown id: tax year") << "007?"
                                              << "taxyear" << true << "0000";
        QTest::newRow("unknown id: revision date") << "007?"
                                                   << "softwareRevDate" << true << "00000000";
        QTest::newRow("unknown id: type leaves out as it was") << "007?"
                                                               << "swftType" << true << "before";
        QTest::newRow("unknown id: the id itself") << "007?"
                                                   << "softwareID" << true << "007?";
        QTest::newRow("unknown field leaves out as it was") << "EX28"
                                                            << "version" << true << "before";
    }

    void field()
    {
        QFETCH(QString, id);
        QFETCH(QString, field);
        QFETCH(bool, found);
        QFETCH(QString, expected);
        // out starts as "before", so a field the call did not touch stays visible.
        std::string out = "before";
        QCOMPARE(getSoftwareField(id.toLatin1().constData(), field.toLatin1().constData(), out), found);
        QCOMPARE(QString::fromStdString(out), expected);
    }

    void emptyOutIsNotFound()
    {
        std::string out;
        // In the "version" row, out began as "before" and the call returned true. Here out starts
        // and stays empty, and the expected result is false.
        QVERIFY(!getSoftwareField("EX28", "nothing", out));
        QVERIFY(out.empty());
    }

    void revInfo_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("wantTaxYear");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("expected");
        // Unlike getSoftwareField, an unknown id returns false here. It still overwrites out with
        // zeros of the requested width: four for the tax year, eight for the revision.
        QTest::newRow("095K revision") << "095K" << false << true << "20230315";
        QTest::newRow("095K tax year") << "095K" << true << true << "2023";
        QTest::newRow("unknown revision") << "ZZZ" << false << false << "00000000";
        QTest::newRow("unknown tax year") << "ZZZ" << true << false << "0000";
    }

    void revInfo()
    {
        QFETCH(QString, id);
        QFETCH(bool, wantTaxYear);
        QFETCH(bool, found);
        QFETCH(QString, expected);
        std::string out = "before";
        // The flag comes first here, then the id.
        QCOMPARE(getSoftwareRevInfo(wantTaxYear, id.toLatin1().constData(), out), found);
        QCOMPARE(QString::fromStdString(out), expected);
    }
};

// Generates main without creating an application object.
QTEST_APPLESS_MAIN(TestSoftwareCode)
#include "tst_softwarecode.moc"
