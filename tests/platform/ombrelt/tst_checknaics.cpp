/*
 * Table-driven tests of CheckNAICS, which takes a C string and answers whether it is an acceptable
 * code. The rows pair each code with its expected answer: six-digit codes under several accepted
 * two-digit prefixes, codes under prefixes that sit beside them and must be refused, and malformed
 * input (wrong length, a letter, blanks, empty). A separate slot checks that a null pointer is
 * refused.
 */
#include "CheckNAICS.h"

#include <QtTest>

class TestCheckNAICS : public QObject
{
    Q_OBJECT

private slots:
    // Each refused prefix sits next to an accepted one, so the edges of the accepted ranges are
    // tested and not only their middles.
    void codes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("ok");
        QTest::newRow("crop farming") << "111110" << true;
        QTest::newRow("mining") << "211110" << true;
        QTest::newRow("manufacturing 31") << "311111" << true;
        QTest::newRow("manufacturing 33") << "336110" << true;
        QTest::newRow("wholesale") << "411110" << true;
        QTest::newRow("retail 45") << "452110" << true;
        QTest::newRow("transport 48") << "481110" << true;
        QTest::newRow("information 51") << "511110" << true;
        QTest::newRow("admin 56") << "561110" << true;
        QTest::newRow("public administration") << "911110" << true;
        QTest::newRow("sector 10") << "101110" << false;
        QTest::newRow("sector 34") << "341110" << false;
        QTest::newRow("sector 42") << "421110" << false;
        QTest::newRow("sector 57") << "571110" << false;
        QTest::newRow("sector 92") << "921110" << false;
        // From here the prefix is a valid one and only the shape is wrong, so these rows fail on
        // length or on characters alone.
        QTest::newRow("five digits") << "54111" << false;
        QTest::newRow("seven digits") << "5411100" << false;
        QTest::newRow("letter") << "54111A" << false;
        QTest::newRow("blank inside") << "541 10" << false;
        QTest::newRow("trailing blank") << "541110 " << false;
        QTest::newRow("empty") << "" << false;
    }

    void codes()
    {
        QFETCH(QString, code);
        QFETCH(bool, ok);
        // The QByteArray from toUtf8() is a temporary that lives until the end of the full
        // expression, so the pointer stays valid for the whole call.
        QCOMPARE(CheckNAICS(code.toUtf8().constData()), ok);
    }

    void nullIsRejected() { QVERIFY(!CheckNAICS(nullptr)); }
};

// No application object is created, since CheckNAICS needs no event loop.
QTEST_APPLESS_MAIN(TestCheckNAICS)
#include "tst_checknaics.moc"
