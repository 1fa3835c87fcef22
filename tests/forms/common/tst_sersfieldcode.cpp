/*
 * Tests the SERS field-code writers, which append one FieldCode element (or nothing) to a CString
 * output and return a status. Each data row pairs a call with the exact text it should append and
 * the result it should give. writers runs every call on an output already holding text, so each
 * check also proves appending. The rows cover skipped empty inputs, escaping, UTF-8, when a Row
 * element appears, dates, yes/no codes, two-decimal amounts and the variant that skips near-zero
 * amounts. sequenceOfLines chains several calls on one output.
 */
#include "common/SersFieldCodeWriters.h"

#include <QtTest>

#include <functional>

namespace {

// A writer call on the given output; gives the writer's result.
using SersCall = std::function<int(CString&)>;

// Builds a string field holding value, so a row can hand a filled field to a field writer in one
// expression.
CStringField text(const char* value)
{
    CStringField field(0, "", 80, 0);
    field = value;
    return field;
}

// Builds a float field holding value for the amount writers.
CFloatField amount(double value)
{
    CFloatField field(0.0, 0);
    field = value;
    return field;
}

// Builds a date field holding value; an invalid QDate is passed through as is for the "no date"
// row.
CDateField date(const QDate& value)
{
    CDateField field(0, 0);
    field = value;
    return field;
}

} // namespace

// Registers the std::function type with Qt's meta-type system, which QTest::addColumn and QFETCH
// need to store and fetch it per row.
Q_DECLARE_METATYPE(SersCall)

class TestSersFieldCode : public QObject
{
    Q_OBJECT

private slots:
    void writers_data()
    {
        QTest::addColumn<SersCall>("call");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("result");

        // Keeps each row to its name, call, expected text and result; expected is decoded as UTF-8
        // so the accented row compares as text, not bytes.
        auto row = [](const char* name, SersCall call, const char* expected, int result) {
            QTest::newRow(name) << call << QString::fromUtf8(expected) << result;
        };
        row(
            "C string", [](CString& out) { return writeSersFieldCode(out, "002", "ABC Ltd", 0); },
            "<FieldCode><Line>002</Line><Value>ABC Ltd</Value></FieldCode>", 0);
        row(
            "C string with row", [](CString& out) { return writeSersFieldCode(out, "084", "x", 3); },
            "<FieldCode><Line>084</Line><Row>3</Row><Value>x</Value></FieldCode>", 0);
        // Row numbers of 0 and -1 both leave out the Row element; only 3 and other positive rows
        // write it.
        row(
            "negative row writes no row", [](CString& out) { return writeSersFieldCode(out, "084", "x", -1); },
            "<FieldCode><Line>084</Line><Value>x</Value></FieldCode>", 0);
        // Empty and null values append nothing, yet still return 0, so callers cannot tell a skip
        // from a write by the result.
        row(
            "empty C string", [](CString& out) { return writeSersFieldCode(out, "002", "", 0); }, "", 0);
        row(
            "null C string", [](CString& out) { return writeSersFieldCode(out, "002", nullptr, 0); }, "", 0);
        row(
            "escaped value", [](CString& out) { return writeSersFieldCode(out, "002", "Smith & Sons <Canada>", 0); },
            "<FieldCode><Line>002</Line><Value>Smith &amp; Sons &lt;Canada&gt;</Value></FieldCode>", 0);
        row(
            "text in UTF-8", [](CString& out) { return writeSersText(out, "010", QStringLiteral("Société"), 2); },
            "<FieldCode><Line>010</Line><Row>2</Row><Value>Société</Value></FieldCode>", 0);
        row(
            "empty text", [](CString& out) { return writeSersText(out, "010", QString(), 0); }, "", 0);
        row(
            "text of blanks is written",
            [](CString& out) { return writeSersText(out, "010", QStringLiteral("  "), 0); },
            "<FieldCode><Line>010</Line><Value>  </Value></FieldCode>", 0);
        row(
            "string field untrimmed",
            [](CString& out) { return writeSersStringField(out, "011", text(" 12 Main St "), 0); },
            "<FieldCode><Line>011</Line><Value> 12 Main St </Value></FieldCode>", 0);
        row(
            "empty string field", [](CString& out) { return writeSersStringField(out, "011", text(""), 0); }, "", 0);
        // Only digits are kept and the leading 1 is dropped: "1 (613) 555-0100" has eleven digits
        // and the value keeps the last ten.
        row(
            "phone digits", [](CString& out) { return writeSersPhoneField(out, "020", text("1 (613) 555-0100"), 0); },
            "<FieldCode><Line>020</Line><Value>6135550100</Value></FieldCode>", 0);
        row(
            "phone without digits", [](CString& out) { return writeSersPhoneField(out, "020", text("n/a"), 0); }, "",
            0);
        row(
            "date", [](CString& out) { return writeSersDateField(out, "030", date(QDate(2024, 3, 7)), 0); },
            "<FieldCode><Line>030</Line><Value>2024-03-07</Value></FieldCode>", 0);
        // Both an invalid date and the field's zero date append nothing and return 117, the one
        // failing result among these writers.
        row(
            "no date", [](CString& out) { return writeSersDateField(out, "030", date(QDate()), 0); }, "", 117);
        row(
            "zero date", [](CString& out) { return writeSersDateField(out, "030", date(CDateField::zeroDate()), 0); },
            "", 117);
        // Yes is coded 1 and no is coded 2, not 0.
        row(
            "yes", [](CString& out) { return writeSersYesNo(out, "040", true, 0); },
            "<FieldCode><Line>040</Line><Value>1</Value></FieldCode>", 0);
        row(
            "no", [](CString& out) { return writeSersYesNo(out, "040", false, 1); },
            "<FieldCode><Line>040</Line><Row>1</Row><Value>2</Value></FieldCode>", 0);
        row(
            "amount", [](CString& out) { return writeSersAmount(out, "050", amount(1234.5), 0); },
            "<FieldCode><Line>050</Line><Value>1234.50</Value></FieldCode>", 0);
        // -0.006 rounds away from zero to -0.01 rather than -0.00.
        row(
            "amount rounds to the cent", [](CString& out) { return writeSersAmount(out, "050", amount(-0.006), 0); },
            "<FieldCode><Line>050</Line><Value>-0.01</Value></FieldCode>", 0);
        row(
            "amount no grouping", [](CString& out) { return writeSersAmount(out, "050", amount(1234567.891), 4); },
            "<FieldCode><Line>050</Line><Row>4</Row><Value>1234567.89</Value></FieldCode>", 0);
        row(
            "zero amount is written", [](CString& out) { return writeSersAmount(out, "050", amount(0.0), 0); },
            "<FieldCode><Line>050</Line><Value>0.00</Value></FieldCode>", 0);
        row(
            "small amount through writeSersAmount",
            [](CString& out) { return writeSersAmount(out, "050", amount(0.0049), 0); },
            "<FieldCode><Line>050</Line><Value>0.00</Value></FieldCode>", 0);
        // The non-zero writer skips by size before rounding: -0.0089 would round to -0.01 but is
        // skipped with result 1, while 0.009 is written as 0.01.
        row(
            "small amount skipped", [](CString& out) { return writeSersAmountNonZero(out, "050", amount(0.0049), 0); },
            "", 1);
        row(
            "negative small amount skipped",
            [](CString& out) { return writeSersAmountNonZero(out, "050", amount(-0.0089), 0); }, "", 1);
        row(
            "amount at the threshold",
            [](CString& out) { return writeSersAmountNonZero(out, "050", amount(0.009), 0); },
            "<FieldCode><Line>050</Line><Value>0.01</Value></FieldCode>", 0);
        row(
            "nonzero amount", [](CString& out) { return writeSersAmountNonZero(out, "050", amount(-250.0), 2); },
            "<FieldCode><Line>050</Line><Row>2</Row><Value>-250.00</Value></FieldCode>", 0);
    }

    // Each writer appends its element (or nothing) after what is there.
    void writers()
    {
        QFETCH(SersCall, call);
        QFETCH(QString, expected);
        QFETCH(int, result);
        // Starting from "<Body>" shows the writer appends after existing text instead of replacing
        // it.
        CString out("<Body>");
        QCOMPARE(call(out), result);
        QCOMPARE(QString(out), QStringLiteral("<Body>") + expected);
    }

    // A form's lines one after the other, as a content writer makes them.
    void sequenceOfLines()
    {
        CString out;
        writeSersStringField(out, "002", text("Acme & Co"), 0);
        writeSersAmountNonZero(out, "084", amount(0.0), 1);
        writeSersAmountNonZero(out, "084", amount(10.0), 2);
        // A "no" with row 0 gives value 2 and no Row element.
        writeSersYesNo(out, "090", false, 0);
        QCOMPARE(QString(out), QStringLiteral("<FieldCode><Line>002</Line><Value>Acme &amp; Co</Value></FieldCode>"
                                              "<FieldCode><Line>084</Line><Row>2</Row><Value>10.00</Value></FieldCode>"
                                              "<FieldCode><Line>090</Line><Value>2</Value></FieldCode>"));
    }
};

// Runs the tests under a QCoreApplication, without a GUI application, since only strings are
// checked.
QTEST_GUILESS_MAIN(TestSersFieldCode)
#include "tst_sersfieldcode.moc"
