/*
 * Tests the XML text writers, which append a tag, an element or a coded value to a CString, along
 * with the country, currency and percent helpers used beside them. Each writer case is a Writer
 * lambda stored in a data row; the test runs it on a buffer that already holds text and compares
 * what was added. countryRow and currencyRow find table rows by code, so the tests do not depend
 * on row numbers. A round trip through QXmlStreamReader checks the escaping against a real parser.
 */
#include "Formats.h"
#include "GlobalTables.h"
#include "XmlWriters.h"

#include <QXmlStreamReader>
#include <QtTest>

#include <functional>
#include <limits>

namespace {

using Writer = std::function<void(CString&)>;

// Scans the table in order and returns the first row whose three-letter code matches, or -1 if
// none does.
int countryRow(const char* code3)
{
    for (int row = 0; row < Global_Countries_Info.size(); ++row) {
        if (qstrcmp(Global_Countries_Info[row].szCode3, code3) == 0)
            return row;
    }
    return -1;
}

// Same scan over the currency table, matching on szCode.
int currencyRow(const char* code)
{
    for (int row = 0; row < Global_Currency_Info.size(); ++row) {
        if (qstrcmp(Global_Currency_Info[row].szCode, code) == 0)
            return row;
    }
    return -1;
}

} // namespace

// Registers the std::function type so QTest can hold it in a data column.
Q_DECLARE_METATYPE(Writer)

class TestXmlWriters : public QObject
{
    Q_OBJECT

private slots:
    // Every writer appends exactly its text to what is there already.
    void writers_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<QString>("expected");

        // Wraps newRow so each case reads as a name, a lambda and the expected UTF-8 text.
        auto row = [](const char* name, Writer writer, const char* expected) {
            QTest::newRow(name) << writer << QString::fromUtf8(expected);
        };
        row(
            "open tag", [](CString& out) { writeXMLOpenTagString(out, "t106:Rent"); }, "<t106:Rent>");
        row(
            "close tag", [](CString& out) { writeXMLCloseTagString(out, "t106:Rent"); }, "</t106:Rent>");
        row(
            "string", [](CString& out) { writeXMLString(out, "Line", CString("084")); }, "<Line>084</Line>");
        // All five XML special characters become entities, quotes and apostrophes included.
        row(
            "string escaped",
            [](CString& out) { writeXMLString(out, "t106:Name", CString("Smith & Sons <Canada> \"A\" 'B'")); },
            "<t106:Name>Smith &amp; Sons &lt;Canada&gt; &quot;A&quot; &apos;B&apos;</t106:Name>");
        row(
            "string keeps blanks and accents",
            [](CString& out) { writeXMLString(out, "V", CString("  Société Générale ")); },
            "<V>  Société Générale </V>");
        // The control character 0x01 is not allowed in XML 1.0, so it is dropped, while tab is
        // allowed and kept.
        row(
            "string drops characters XML cannot carry",
            [](CString& out) {
                writeXMLString(out, "V",
                               CString(QStringLiteral("a\x01"
                                                      "b\tc")));
            },
            "<V>ab\tc</V>");
        row(
            "empty string", [](CString& out) { writeXMLString(out, "V", CString()); }, "<V></V>");
        // The trailing argument of 0 leaves escaping unchanged.
        row(
            "string with option",
            [](CString& out) { writeXMLString(out, "t106:PrimaryAccountNumber", CString("1&2"), 0); },
            "<t106:PrimaryAccountNumber>1&amp;2</t106:PrimaryAccountNumber>");
        row(
            "integer", [](CString& out) { writeXMLInteger(out, "Row", 12); }, "<Row>12</Row>");
        row(
            "negative integer", [](CString& out) { writeXMLInteger(out, "Row", -3); }, "<Row>-3</Row>");
        row(
            "bool true", [](CString& out) { writeXMLForBool(out, "I", true, false); }, "<I>1</I>");
        row(
            "bool false", [](CString& out) { writeXMLForBool(out, "I", false, false); }, "<I>0</I>");
        row(
            "bool true, skip if false", [](CString& out) { writeXMLForBool(out, "I", true, true); }, "<I>1</I>");
        row(
            "bool false, skip if false", [](CString& out) { writeXMLForBool(out, "I", false, true); }, "");
        // Fractions are cut toward zero, not rounded: 12.99 gives 12, -7.5 gives -7 and -0.4 gives
        // 0 with no minus sign.
        row(
            "long truncates", [](CString& out) { writeXMLForLong(out, "A", 12.99, false); }, "<A>12</A>");
        row(
            "long truncates toward zero", [](CString& out) { writeXMLForLong(out, "A", -7.5, false); }, "<A>-7</A>");
        row(
            "long small negative", [](CString& out) { writeXMLForLong(out, "A", -0.4, false); }, "<A>0</A>");
        row(
            "long zero", [](CString& out) { writeXMLForLong(out, "A", 0.0, false); }, "<A>0</A>");
        // Skip-if-zero tests the truncated value: 0.99 truncates to 0, so nothing is written.
        row(
            "long zero, skip if zero", [](CString& out) { writeXMLForLong(out, "A", 0.99, true); }, "");
        // 5000000000 is above 2^31 - 1, so the conversion must be wider than 32 bits.
        row(
            "long beyond 32 bits", [](CString& out) { writeXMLForLong(out, "A", 5000000000.75, false); },
            "<A>5000000000</A>");
        // NaN is written as 0.
        row(
            "long NaN",
            [](CString& out) { writeXMLForLong(out, "A", std::numeric_limits<double>::quiet_NaN(), false); },
            "<A>0</A>");
        row(
            "long64", [](CString& out) { writeXMLForLong64(out, "A", -9000000000LL, false); }, "<A>-9000000000</A>");
        row(
            "long64 zero, skip if zero", [](CString& out) { writeXMLForLong64(out, "A", 0, true); }, "");
        row(
            "long64 nonzero, skip if zero", [](CString& out) { writeXMLForLong64(out, "A", 1, true); }, "<A>1</A>");
        // Row 0 means no country; it writes nothing, as do out-of-range and negative rows, not
        // even an empty element.
        row(
            "country", [](CString& out) { xmlWriteTagForCountryCode(out, "C", countryRow("CAN")); }, "<C>CAN</C>");
        row(
            "country none chosen", [](CString& out) { xmlWriteTagForCountryCode(out, "C", 0); }, "");
        row(
            "country outside the table", [](CString& out) { xmlWriteTagForCountryCode(out, "C", 100000); }, "");
        row(
            "country negative row", [](CString& out) { xmlWriteTagForCountryCode(out, "C", -1); }, "");
    }

    void writers()
    {
        QFETCH(Writer, writer);
        QFETCH(QString, expected);
        // out starts with text, so each writer must append rather than replace.
        CString out("<x/>");
        writer(out);
        QCOMPARE(QString(out), QStringLiteral("<x/>") + expected);
    }

    // An element built from any user text parses back to that text.
    void escapedTextRoundTrips()
    {
        // The text includes ]]> and a character outside the Basic Multilingual Plane, which takes
        // a UTF-16 surrogate pair.
        const QString text = QStringLiteral("R&D <Ltd> \"quoted\" 'single' ]]> é € 𝄞");
        CString out;
        writeXMLOpenTagString(out, "root");
        writeXMLString(out, "name", CString(text));
        writeXMLCloseTagString(out, "root");
        QXmlStreamReader reader(out);
        QVERIFY(reader.readNextStartElement());
        QVERIFY(reader.readNextStartElement());
        QCOMPARE(reader.name().toString(), QStringLiteral("name"));
        QCOMPARE(reader.readElementText(), text);
        // Reading to the end makes the parser reach the closing tag, so a malformed tail shows up
        // as an error.
        while (!reader.atEnd())
            reader.readNext();
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    }

    void countryCodes()
    {
        const int canada = countryRow("CAN");
        QVERIFY(canada > 0);
        CString code("old");
        // The third argument picks the code width and is returned on success: 3 gives CAN and 2
        // gives CA.
        QCOMPARE(getCountryCode(code, canada, 3), 3);
        QCOMPARE(QString(code), QStringLiteral("CAN"));
        QCOMPARE(getCountryCode(code, canada, 2), 2);
        QCOMPARE(QString(code), QStringLiteral("CA"));
        // Invalid rows return a negative value and clear the output instead of leaving "old" in
        // it.
        for (int row : {0, -1, Global_Countries_Info.size(), 100000}) {
            code = CString("old");
            QVERIFY(getCountryCode(code, row, 3) < 0);
            QVERIFY(code.IsEmpty());
        }
    }

    void currencyCodes()
    {
        const int usd = currencyRow("USD");
        QVERIFY(usd > 0);
        CString code;
        // Unlike getCountryCode, success here returns 0.
        QCOMPARE(getCurrencyCode(code, usd), 0);
        QCOMPARE(QString(code), QStringLiteral("USD"));
        for (int row : {0, -1, Global_Currency_Info.size()}) {
            code = CString("old");
            QVERIFY(getCurrencyCode(code, row) < 0);
            QVERIFY(code.IsEmpty());
        }
    }

    void percentText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two decimals") << 12.5 << 2 << "12.50";
        // 33.336 rounds to 33.34 at two decimals, -0.001 rounds to 0.00 with no minus sign, and no
        // thousands separator is added.
        QTest::newRow("rounds") << 33.336 << 2 << "33.34";
        QTest::newRow("hundred") << 100.0 << 2 << "100.00";
        QTest::newRow("zero") << 0.0 << 2 << "0.00";
        QTest::newRow("negative that rounds to zero") << -0.001 << 2 << "0.00";
        QTest::newRow("no grouping") << 12345.678 << 1 << "12345.7";
    }

    void percentText()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        // out starts as "old" to show that the result replaces it, unlike the XML writers, which
        // append.
        CString out("old");
        QCOMPARE(GetPercentStringForNetfile(value, decimals, out), 0);
        QCOMPARE(QString(out), expected);
    }
};

QTEST_GUILESS_MAIN(TestXmlWriters)
#include "tst_xmlwriters.moc"
