/*
 * Checks the T106 slip's data model without any pages. It covers the field table, how Calculate
 * normalises the amended-filing answers and the treaty question, which totals each amount moves,
 * the messages Validate appends and their order, and the static amount-and-methodology check. The
 * tables at the top name each field once and the test functions walk them. kPairs drives both the
 * per-pair validation rows and the all-failures order, kSold and kPrch drive the total rows, and
 * kComputed lists every total that calculateTotals reads back. Every test builds a fresh slip, so
 * no state passes from one row to the next.
 */
#include "t106/TaxData_T106Slip.h"

#include "FormFieldCheck.h"
#include "GlobalTables.h"

#include <QtTest>

using namespace testsupport;

namespace {

// The slip's fields in their stored order, with how each is constructed.
const std::vector<ExpectedField> kSlipFields = {
    {"fld_sumStatus", "integer"},
    {"fld_slipAction", "question"},
    {"fld_delReason", "question"},
    {"fld_indexSlip", "amount"},
    {"fld_TotalSlips", "amount"},
    {"fld_ClaimType", "question"},
    {"fld_BN1", "text 9"},
    {"fld_BN2", "text 4"},
    {"fld_fromdate", "date 3"},
    {"fld_todate", "date 3"},
    {"fld_PN1", "text 9"},
    {"fld_PN2", "text 4"},
    {"fld_NonResiName", "text 80"},
    {"fld_NonResiAddr", "text 80"},
    {"fld_NonResiCountry", "text 3"},
    {"fld_iNonResiCountry", "integer"},
    {"fld_RelType", "question"},
    {"fld_NoTreaty", "question"},
    {"fld_NAICS_1", "text 6"},
    {"fld_NAICS_2", "text 6"},
    {"fld_NAICS_3", "text 6"},
    {"fld_NAICS_4", "text 6"},
    {"fld_Country_1", "text 3"},
    {"fld_Country_2", "text 3"},
    {"fld_Country_3", "text 3"},
    {"fld_Country_4", "text 3"},
    {"fld_PrepDoc", "question"},
    {"fld_TPMChanged", "question"},
    {"fld_P3TangibleStockSold", "amount"},
    {"fld_P3TangibleStockSoldTPM", "integer"},
    {"fld_P3TangibleStockPrch", "amount"},
    {"fld_P3TangibleStockPrchTPM", "integer"},
    {"fld_P3TangibleOtherSpec", "text 80"},
    {"fld_P3TangibleOtherSold", "amount"},
    {"fld_P3TangibleOtherSoldTPM", "integer"},
    {"fld_P3TangibleOtherPrch", "amount"},
    {"fld_P3TangibleOtherPrchTPM", "integer"},
    {"fld_P3RentsSold", "amount"},
    {"fld_P3RentsSoldTPM", "integer"},
    {"fld_P3RentsPrch", "amount"},
    {"fld_P3RentsPrchTPM", "integer"},
    {"fld_P3RoyalSold", "amount"},
    {"fld_P3RoyalSoldTPM", "integer"},
    {"fld_P3RoyalPrch", "amount"},
    {"fld_P3RoyalPrchTPM", "integer"},
    {"fld_P3LicFeeSold", "amount"},
    {"fld_P3LicFeeSoldTPM", "integer"},
    {"fld_P3LicFeePrch", "amount"},
    {"fld_P3LicFeePrchTPM", "integer"},
    {"fld_P3IntangibleSold", "amount"},
    {"fld_P3IntangibleSoldTPM", "integer"},
    {"fld_P3IntangiblePrch", "amount"},
    {"fld_P3IntangiblePrchTPM", "integer"},
    {"fld_P3MgmtSold", "amount"},
    {"fld_P3MgmtSoldTPM", "integer"},
    {"fld_P3MgmtPrch", "amount"},
    {"fld_P3MgmtPrchTPM", "integer"},
    {"fld_P3EgnrSold", "amount"},
    {"fld_P3EgnrSoldTPM", "integer"},
    {"fld_P3EgnrPrch", "amount"},
    {"fld_P3EgnrPrchTPM", "integer"},
    {"fld_P3RschSold", "amount"},
    {"fld_P3RschSoldTPM", "integer"},
    {"fld_P3RschPrch", "amount"},
    {"fld_P3RschPrchTPM", "integer"},
    {"fld_P3CmsnSold", "amount"},
    {"fld_P3CmsnSoldTPM", "integer"},
    {"fld_P3CmsnPrch", "amount"},
    {"fld_P3CmsnPrchTPM", "integer"},
    {"fld_P3InstSold", "amount"},
    {"fld_P3InstPrch", "amount"},
    {"fld_P3DvndSold", "amount"},
    {"fld_P3DvndPrch", "amount"},
    {"fld_P3SaleSold", "amount"},
    {"fld_P3SalePrch", "amount"},
    {"fld_P3LeasSold", "amount"},
    {"fld_P3LeasPrch", "amount"},
    {"fld_P3SecuSold", "amount"},
    {"fld_P3SecuPrch", "amount"},
    {"fld_P3InsuSold", "amount"},
    {"fld_P3InsuSoldTPM", "integer"},
    {"fld_P3InsuPrch", "amount"},
    {"fld_P3InsuPrchTPM", "integer"},
    {"fld_P3FinaOtherSpec", "text 80"},
    {"fld_P3FinaOtherSold", "amount"},
    {"fld_P3FinaOtherSoldTPM", "integer"},
    {"fld_P3FinaOtherPrch", "amount"},
    {"fld_P3FinaOtherPrchTPM", "integer"},
    {"fld_P3ReimSold", "amount"},
    {"fld_P3ReimPrch", "amount"},
    {"fld_P3OtherOtherSpec", "text 80"},
    {"fld_P3OtherOtherSold", "amount"},
    {"fld_P3OtherOtherSoldTPM", "integer"},
    {"fld_P3OtherOtherPrch", "amount"},
    {"fld_P3OtherOtherPrchTPM", "integer"},
    {"fld_P3TotalSold", "computed"},
    {"fld_P3TotalPrch", "computed"},
    {"fld_Part4BeginOwedBy", "amount"},
    {"fld_Part4IncrOwedBy", "amount"},
    {"fld_Part4DecrOwedBy", "amount"},
    {"fld_Part4EndOwedBy", "computed"},
    {"fld_Part4BeginOwedTo", "amount"},
    {"fld_Part4IncrOwedTo", "amount"},
    {"fld_Part4DecrOwedTo", "amount"},
    {"fld_Part4EndOwedTo", "computed"},
    {"fld_Part4BeginACB", "amount"},
    {"fld_Part4IncrACB", "amount"},
    {"fld_Part4DecrACB", "amount"},
    {"fld_Part4EndACB", "computed"},
    {"fld_Part4IncrTotal", "computed"},
    {"fld_Part4DecrTotal", "computed"},
    {"fld_Part5NumCtrt101", "amount"},
    {"fld_Part5NotionalAmt101", "amount"},
    {"fld_Part5Revenue101", "amount"},
    {"fld_Part5Exp101", "amount"},
    {"fld_Part5NumCtrt102", "amount"},
    {"fld_Part5NotionalAmt102", "amount"},
    {"fld_Part5Revenue102", "amount"},
    {"fld_Part5Exp102", "amount"},
    {"fld_Part5NumCtrt103", "amount"},
    {"fld_Part5NotionalAmt103", "amount"},
    {"fld_Part5Revenue103", "amount"},
    {"fld_Part5Exp103", "amount"},
    {"fld_Part5NumCtrt104", "amount"},
    {"fld_Part5NotionalAmt104", "amount"},
    {"fld_Part5Revenue104", "amount"},
    {"fld_Part5Exp104", "amount"},
    {"fld_Part5NumCtrt105", "amount"},
    {"fld_Part5NotionalAmt105", "amount"},
    {"fld_Part5Revenue105", "amount"},
    {"fld_Part5Exp105", "amount"},
    {"fld_Part5NumCtrt106", "amount"},
    {"fld_Part5NotionalAmt106", "amount"},
    {"fld_Part5Revenue106", "amount"},
    {"fld_Part5Exp106", "amount"},
    {"fld_Part5NumCtrt107", "amount"},
    {"fld_Part5NotionalAmt107", "amount"},
    {"fld_Part5Revenue107", "amount"},
    {"fld_Part5Exp107", "amount"},
    {"fld_Part5NumCtrt108", "amount"},
    {"fld_Part5NotionalAmt108", "amount"},
    {"fld_Part5Revenue108", "amount"},
    {"fld_Part5Exp108", "amount"},
    {"fld_Part5NumCtrtTotal", "computed"},
    {"fld_Part5NotionalAmtTotal", "computed"},
    {"fld_Part5RevenueTotal", "computed"},
    {"fld_Part5ExpTotal", "computed"},
    {"fld_Part5Total", "computed"},
    {"fld_Part6BeginPayable", "amount"},
    {"fld_Part6IncrPayable", "amount"},
    {"fld_Part6DecrPayable", "amount"},
    {"fld_Part6EndPayable", "computed"},
    {"fld_Part6BeginRecvable", "amount"},
    {"fld_Part6IncrRecvable", "amount"},
    {"fld_Part6DecrRecvable", "amount"},
    {"fld_Part6EndRecvable", "computed"},
};

// Part III amounts with a methodology code, in the order validation reports them.
struct PairText
{
    // The Part III amount and, next, its methodology field; validate_data sets each one without
    // the other to produce the pair's message.
    const char* amount;
    const char* code;
    // Item and group fill the pattern "%1 in [%2] is empty or invalid."; the royalty, licence and
    // intangible items report under [Rents], and the two "Other" items differ only in their group.
    const char* item;
    const char* group;
};

// Twenty-six pairs, one for each field ending in TPM in kSlipFields; with the nine non-pair
// messages they make the 35 that validateOrderOfAllMessages expects.
const PairText kPairs[] = {
    {"fld_P3TangibleStockSold", "fld_P3TangibleStockSoldTPM", "Stock/raw materials sold to non-resident",
     "Tangible Property"},
    {"fld_P3TangibleStockPrch", "fld_P3TangibleStockPrchTPM", "Stock/raw materials purchased from non-resident",
     "Tangible Property"},
    {"fld_P3TangibleOtherSold", "fld_P3TangibleOtherSoldTPM", "Other sold to non-resident", "Tangible Property"},
    {"fld_P3TangibleOtherPrch", "fld_P3TangibleOtherPrchTPM", "Other purchased from non-resident", "Tangible Property"},
    {"fld_P3RentsSold", "fld_P3RentsSoldTPM", "Rents revenue from non-resident", "Rents"},
    {"fld_P3RentsPrch", "fld_P3RentsPrchTPM", "Rents expenditure to non-resident", "Rents"},
    {"fld_P3RoyalSold", "fld_P3RoyalSoldTPM", "Royalties revenue from non-resident", "Rents"},
    {"fld_P3RoyalPrch", "fld_P3RoyalPrchTPM", "Royalties expenditure to non-resident", "Rents"},
    {"fld_P3LicFeeSold", "fld_P3LicFeeSoldTPM", "License fee revenue from non-resident", "Rents"},
    {"fld_P3LicFeePrch", "fld_P3LicFeePrchTPM", "License fee expenditure to non-resident", "Rents"},
    {"fld_P3IntangibleSold", "fld_P3IntangibleSoldTPM", "Intangible prop. revenue from non-resident", "Rents"},
    {"fld_P3IntangiblePrch", "fld_P3IntangiblePrchTPM", "Intangible prop. expenditure to non-resident", "Rents"},
    {"fld_P3MgmtSold", "fld_P3MgmtSoldTPM", "Management revenue from non-resident", "Services"},
    {"fld_P3MgmtPrch", "fld_P3MgmtPrchTPM", "Management expenditure to non-resident", "Services"},
    {"fld_P3EgnrSold", "fld_P3EgnrSoldTPM", "Engineering revenue from non-resident", "Services"},
    {"fld_P3EgnrPrch", "fld_P3EgnrPrchTPM", "Engineering expenditure to non-resident", "Services"},
    {"fld_P3RschSold", "fld_P3RschSoldTPM", "Research revenue from non-resident", "Services"},
    {"fld_P3RschPrch", "fld_P3RschPrchTPM", "Research expenditure to non-resident", "Services"},
    {"fld_P3CmsnSold", "fld_P3CmsnSoldTPM", "Commissions revenue from non-resident", "Services"},
    {"fld_P3CmsnPrch", "fld_P3CmsnPrchTPM", "Commissions expenditure to non-resident", "Services"},
    {"fld_P3InsuSold", "fld_P3InsuSoldTPM", "Insurance revenue from non-resident", "Financial"},
    {"fld_P3InsuPrch", "fld_P3InsuPrchTPM", "Insurance expenditure to non-resident", "Financial"},
    {"fld_P3FinaOtherSold", "fld_P3FinaOtherSoldTPM", "Other revenue from non-resident", "Financial"},
    {"fld_P3FinaOtherPrch", "fld_P3FinaOtherPrchTPM", "Other expenditure to non-resident", "Financial"},
    {"fld_P3OtherOtherSold", "fld_P3OtherOtherSoldTPM", "Other revenue from non-resident", "Other"},
    {"fld_P3OtherOtherPrch", "fld_P3OtherOtherPrchTPM", "Other expenditure to non-resident", "Other"},
};

// The amounts each total adds up, in order.
const char* const kSold[] = {
    "fld_P3TangibleStockSold", "fld_P3TangibleOtherSold", "fld_P3RentsSold", "fld_P3RoyalSold",     "fld_P3LicFeeSold",
    "fld_P3IntangibleSold",    "fld_P3MgmtSold",          "fld_P3EgnrSold",  "fld_P3RschSold",      "fld_P3CmsnSold",
    "fld_P3InstSold",          "fld_P3DvndSold",          "fld_P3SaleSold",  "fld_P3LeasSold",      "fld_P3SecuSold",
    "fld_P3InsuSold",          "fld_P3FinaOtherSold",     "fld_P3ReimSold",  "fld_P3OtherOtherSold"};
// The same nineteen lines on the purchase side; the six with no TPM field (Inst, Dvnd, Sale, Leas,
// Secu, Reim) still add into their column total.
const char* const kPrch[] = {
    "fld_P3TangibleStockPrch", "fld_P3TangibleOtherPrch", "fld_P3RentsPrch", "fld_P3RoyalPrch",     "fld_P3LicFeePrch",
    "fld_P3IntangiblePrch",    "fld_P3MgmtPrch",          "fld_P3EgnrPrch",  "fld_P3RschPrch",      "fld_P3CmsnPrch",
    "fld_P3InstPrch",          "fld_P3DvndPrch",          "fld_P3SalePrch",  "fld_P3LeasPrch",      "fld_P3SecuPrch",
    "fld_P3InsuPrch",          "fld_P3FinaOtherPrch",     "fld_P3ReimPrch",  "fld_P3OtherOtherPrch"};

// Every calculated field; calculateTotals reads all of them back for each row and expects 0 unless
// the row names it, so a total moved by the wrong amount fails.
const char* const kComputed[] = {"fld_P3TotalSold",       "fld_P3TotalPrch",       "fld_Part4EndOwedBy",
                                 "fld_Part4EndOwedTo",    "fld_Part4EndACB",       "fld_Part4IncrTotal",
                                 "fld_Part4DecrTotal",    "fld_Part5NumCtrtTotal", "fld_Part5NotionalAmtTotal",
                                 "fld_Part5RevenueTotal", "fld_Part5ExpTotal",     "fld_Part5Total",
                                 "fld_Part6EndPayable",   "fld_Part6EndRecvable"};

// A slip that validates without a message.
void makeValid(TaxData_T106Slip& slip)
{
    // A default slip fails exactly two checks, the empty identification country and the all-empty
    // industry codes; the "valid slip" row shows that nothing else reports once these two are
    // filled.
    slip.fld_NonResiCountry = "USA";
    slip.fld_NAICS_1 = "541110";
}

// Reads any field by name as a double; a name the slip lacks gives NaN, which prints as nan and so
// never matches an expected value, instead of passing as 0.
double amountOf(const TaxData_T106Slip& slip, const QString& name)
{
    const CField* field = slip.findField(name.toStdString());
    return field ? field->getVariant().toDouble() : qQNaN();
}

} // namespace

class TestT106Slip : public QObject
{
    Q_OBJECT

private slots:
    // Checks the form type, then each field's name and construction in stored order against
    // kSlipFields, then the form's field list against the count 156.
    void fieldList()
    {
        TaxData_T106Slip slip;
        QCOMPARE(slip.getFormType(), int(FORM_T106_SLIP));
        checkFieldTable(slip, kSlipFields);
        checkFormFieldList<TaxData_T106Slip>(156);
    }

    // Status 0 is a first filing and 1 an amended one; -1 is an unanswered action or reason. On a
    // first filing every action becomes 0 and the reason is cleared. On an amended slip an
    // unanswered action becomes 0. Action 2 keeps reason 1 or 2 and turns -1 or 3 into 0. Every
    // other action, even the unknown 7, is kept with its reason cleared to -1.
    void calculateActionAndReason_data()
    {
        QTest::addColumn<int>("sumStatus");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("wantAction");
        QTest::addColumn<int>("wantReason");
        QTest::newRow("first filing: new becomes original") << 0 << 3 << 1 << 0 << -1;
        QTest::newRow("first filing: deleted becomes original") << 0 << 2 << 0 << 0 << -1;
        QTest::newRow("first filing: unanswered") << 0 << -1 << -1 << 0 << -1;
        QTest::newRow("amended: unanswered action") << 1 << -1 << 1 << 0 << -1;
        QTest::newRow("amended: deleted, no reason") << 1 << 2 << -1 << 2 << 0;
        QTest::newRow("amended: deleted, reason out of range") << 1 << 2 << 3 << 2 << 0;
        QTest::newRow("amended: deleted, filed in error") << 1 << 2 << 1 << 2 << 1;
        QTest::newRow("amended: deleted, other") << 1 << 2 << 2 << 2 << 2;
        QTest::newRow("amended: modified drops reason") << 1 << 1 << 2 << 1 << -1;
        QTest::newRow("amended: new drops reason") << 1 << 3 << 0 << 3 << -1;
        QTest::newRow("amended: original drops reason") << 1 << 0 << 1 << 0 << -1;
        QTest::newRow("amended: unknown action kept") << 1 << 7 << 1 << 7 << -1;
    }

    // The answers are written straight into the fields before the call; Calculate must return 0
    // for every combination, and only the two answer fields are compared.
    void calculateActionAndReason()
    {
        QFETCH(int, sumStatus);
        QFETCH(int, action);
        QFETCH(int, reason);
        TaxData_T106Slip slip;
        slip.fld_sumStatus = sumStatus;
        slip.fld_slipAction = action;
        slip.fld_delReason = reason;
        QCOMPARE(slip.Calculate(), 0);
        QTEST(slip.fld_slipAction.m_val, "wantAction");
        QTEST(slip.fld_delReason.m_val, "wantReason");
    }

    // Only relationship 0 (the page's button "1") keeps the treaty answer, whichever it is; 1, 2
    // and the unanswered -1 clear it to -1.
    void calculateTreatyQuestion_data()
    {
        QTest::addColumn<int>("relType");
        QTest::addColumn<int>("noTreaty");
        QTest::addColumn<int>("want");
        QTest::newRow("relationship 1 keeps yes") << 0 << 0 << 0;
        QTest::newRow("relationship 1 keeps no") << 0 << 1 << 1;
        QTest::newRow("relationship 2 drops the answer") << 1 << 0 << -1;
        QTest::newRow("relationship 3 drops the answer") << 2 << 1 << -1;
        QTest::newRow("unanswered relationship drops the answer") << -1 << 0 << -1;
    }

    // The return value is not checked here; the relationship itself must come through unchanged
    // while the treaty answer follows it.
    void calculateTreatyQuestion()
    {
        QFETCH(int, relType);
        QFETCH(int, noTreaty);
        TaxData_T106Slip slip;
        slip.fld_RelType = relType;
        slip.fld_NoTreaty = noTreaty;
        slip.Calculate();
        QTEST(slip.fld_NoTreaty.m_val, "want");
        QCOMPARE(slip.fld_RelType.m_val, relType);
    }

    // One amount set to 1 moves exactly the totals it belongs to.
    void calculateTotals_data()
    {
        // Each row sets one amount to 1 and lists, as name=value pairs joined by ';', the totals
        // that must move. A decrease counts +1 in its column total but -1 in its ending balance:
        // fld_Part4DecrACB=1 gives fld_Part4EndACB=-1 and fld_Part4DecrTotal=1.
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("effects"); // total=change, the other totals stay 0
        // Every Part III amount, with or without a methodology code, feeds its column total and
        // box I (fld_Part5Total).
        for (const char* name : kSold)
            QTest::newRow(name) << name << "fld_P3TotalSold=1;fld_Part5Total=1";
        for (const char* name : kPrch)
            QTest::newRow(name) << name << "fld_P3TotalPrch=1;fld_Part5Total=1";
        // Part IV: a beginning balance moves only its ending balance; increases and decreases also
        // feed box C or D and box I.
        for (const char* group : {"OwedBy", "OwedTo", "ACB"}) {
            const QString g = QString::fromLatin1(group);
            const QString end = QStringLiteral("fld_Part4End") + g;
            QTest::newRow(qPrintable(QStringLiteral("begin ") + g))
                << QStringLiteral("fld_Part4Begin") + g << end + "=1";
            QTest::newRow(qPrintable(QStringLiteral("incr ") + g))
                << QStringLiteral("fld_Part4Incr") + g << end + "=1;fld_Part4IncrTotal=1;fld_Part5Total=1";
            QTest::newRow(qPrintable(QStringLiteral("decr ") + g))
                << QStringLiteral("fld_Part4Decr") + g << end + "=-1;fld_Part4DecrTotal=1;fld_Part5Total=1";
        }
        // Part V: contract counts and notional amounts have their own totals but stay out of box
        // I; revenue and expenditure reach it.
        for (int line = 101; line <= 108; ++line) {
            const QString l = QString::number(line);
            QTest::newRow(qPrintable("contracts " + l)) << "fld_Part5NumCtrt" + l << "fld_Part5NumCtrtTotal=1";
            QTest::newRow(qPrintable("notional " + l)) << "fld_Part5NotionalAmt" + l << "fld_Part5NotionalAmtTotal=1";
            QTest::newRow(qPrintable("revenue " + l))
                << "fld_Part5Revenue" + l << "fld_Part5RevenueTotal=1;fld_Part5Total=1";
            QTest::newRow(qPrintable("expenditure " + l))
                << "fld_Part5Exp" + l << "fld_Part5ExpTotal=1;fld_Part5Total=1";
        }
        // Part VI balances move only their ending balance, never box I.
        for (const char* group : {"Payable", "Recvable"}) {
            const QString g = QString::fromLatin1(group);
            QTest::newRow(qPrintable("begin " + g)) << "fld_Part6Begin" + g << "fld_Part6End" + g + "=1";
            QTest::newRow(qPrintable("incr " + g)) << "fld_Part6Incr" + g << "fld_Part6End" + g + "=1";
            QTest::newRow(qPrintable("decr " + g)) << "fld_Part6Decr" + g << "fld_Part6End" + g + "=-1";
        }
        // The slip number and count are amounts that feed no total, so every calculated field must
        // stay 0.
        QTest::newRow("slip number") << "fld_indexSlip"
                                     << "";
        QTest::newRow("slip count") << "fld_TotalSlips"
                                    << "";
    }

    void calculateTotals()
    {
        QFETCH(QString, amount);
        QFETCH(QString, effects);
        TaxData_T106Slip slip;
        // The row fails here if setFieldValues reports false, before Calculate runs.
        QVERIFY(setFieldValues(slip, amount + "=1"));
        QCOMPARE(slip.Calculate(), 0);

        // Splits "a=1;b=-1" into a map: section(0, 0) is the name before '=' and section(1) the
        // rest, so "fld_Part4EndOwedBy=-1" maps to -1.0.
        QMap<QString, double> want;
        for (const QString& effect : effects.split(';', Qt::SkipEmptyParts))
            want[effect.section('=', 0, 0)] = effect.section('=', 1).toDouble();
        // Compared as "name = value" strings so a failure names the total; a total the row does
        // not list expects 0 through value(total, 0.0).
        for (const char* total : kComputed)
            QCOMPARE(QString("%1 = %2").arg(total).arg(amountOf(slip, total)),
                     QString("%1 = %2").arg(total).arg(want.value(total, 0.0)));
    }

    void calculateBoxIAndExactAmounts()
    {
        TaxData_T106Slip slip;
        QVERIFY(setFieldValues(slip, "fld_P3RentsSold=10;fld_Part4IncrOwedBy=5;fld_Part5NotionalAmt101=7;"
                                     "fld_Part5Exp101=3"));
        slip.Calculate();
        QCOMPARE(slip.fld_Part5Total.m_val, 18.0);

        // Totals keep cents and go negative as the amounts do; nothing is cut.
        TaxData_T106Slip cents;
        QVERIFY(setFieldValues(cents, "fld_P3RentsSold=0.4;fld_P3RoyalSold=0.4;fld_P3InstPrch=-12.99;"
                                      "fld_Part6BeginPayable=3000000000.25;fld_Part6DecrPayable=0.5"));
        cents.Calculate();
        // Written as 0.4 + 0.4 so the expected value uses the same double arithmetic as the slip;
        // QCOMPARE on doubles also allows a relative tolerance.
        QCOMPARE(cents.fld_P3TotalSold.m_val, 0.4 + 0.4);
        QCOMPARE(cents.fld_P3TotalPrch.m_val, -12.99);
        QCOMPARE(cents.fld_Part5Total.m_val, (0.4 + 0.4) + -12.99);
        // 3000000000.25 lies beyond the 32-bit int range, so a total that passed through an int
        // would fail; 3000000000.25 - 0.5 = 2999999999.75.
        QCOMPARE(cents.fld_Part6EndPayable.m_val, 3000000000.25 - 0.5);
    }

    void calculateKeepsTotalsOfDeletedSlip()
    {
        TaxData_T106Slip slip;
        slip.fld_sumStatus = 1;
        slip.fld_slipAction = TaxData_T106Slip::ACTION_DELETED;
        slip.fld_P3MgmtPrch = 250.0;
        // On an amended filing a slip marked deleted keeps action 2 and still totals its 250 of
        // management expenditure into box I.
        slip.Calculate();
        QCOMPARE(slip.fld_slipAction.m_val, 2);
        QCOMPARE(slip.fld_Part5Total.m_val, 250.0);
    }

    // Each row applies its changes to a slip prepared by makeValid and lists, in order, the
    // messages Validate must add.
    void validate_data()
    {
        QTest::addColumn<QString>("changes"); // applied to a slip that validates cleanly
        QTest::addColumn<QStringList>("want");

        const QString noCountry = "The country code in Identification section is empty.";
        QTest::newRow("valid slip") << "" << QStringList();
        // The identification country fails when empty or blank, when not exactly three characters,
        // or when it is OTH in any case. Letter case is otherwise not checked, and blanks count
        // towards the length, so " US" passes.
        QTest::newRow("country empty") << "fld_NonResiCountry=" << QStringList{noCountry};
        QTest::newRow("country blank") << "fld_NonResiCountry=   " << QStringList{noCountry};
        QTest::newRow("country two letters") << "fld_NonResiCountry=US" << QStringList{noCountry};
        QTest::newRow("country four letters") << "fld_NonResiCountry=USAA" << QStringList{noCountry};
        QTest::newRow("country OTH") << "fld_NonResiCountry=OTH" << QStringList{noCountry};
        QTest::newRow("country oth") << "fld_NonResiCountry=oTh" << QStringList{noCountry};
        QTest::newRow("country lower case") << "fld_NonResiCountry=usa" << QStringList();
        QTest::newRow("country blank and two letters") << "fld_NonResiCountry= US" << QStringList();

        // The "empty" message appears once, and only when all four codes are empty or blank. Once
        // any code is non-blank, each non-blank code is judged alone, and a leading blank makes a
        // code invalid.
        QTest::newRow("industry codes all empty")
            << "fld_NAICS_1=" << QStringList{"The industry code in section II is empty."};
        QTest::newRow("industry codes all blank")
            << "fld_NAICS_1=  ;fld_NAICS_3= " << QStringList{"The industry code in section II is empty."};
        QTest::newRow("second code invalid alone")
            << "fld_NAICS_1=;fld_NAICS_2=999999" << QStringList{"The industry code 2 in Part II is invalid."};
        QTest::newRow("fourth code valid alone") << "fld_NAICS_1=;fld_NAICS_4=111110" << QStringList();
        QTest::newRow("third and fourth invalid")
            << "fld_NAICS_3=12345;fld_NAICS_4=abcdef"
            << QStringList{"The industry code 3 in Part II is invalid.", "The industry code 4 in Part II is invalid."};
        QTest::newRow("code not trimmed")
            << "fld_NAICS_1= 541110" << QStringList{"The industry code 1 in Part II is invalid."};

        // The four item 5 countries may stay blank, but a filled one must be three characters
        // other than OTH in any case; the message says "empty" even for a wrong length.
        QTest::newRow("country 1 OTH") << "fld_Country_1=Oth"
                                       << QStringList{"The country code 1 in item 5 of Part II is empty."};
        QTest::newRow("country 3 two letters")
            << "fld_Country_3=GB" << QStringList{"The country code 3 in item 5 of Part II is empty."};
        QTest::newRow("country 4 four letters")
            << "fld_Country_4=GBRX" << QStringList{"The country code 4 in item 5 of Part II is empty."};
        QTest::newRow("countries blank or valid")
            << "fld_Country_1=   ;fld_Country_2=gbr;fld_Country_4=FRA" << QStringList();

        // Three rows per pair: amount 100 alone or code 4 alone each give the pair's message, and
        // both together give none. Row names come from the field names, so they stay unique.
        for (const PairText& p : kPairs) {
            const QString msg = QString("%1 in [%2] is empty or invalid.").arg(p.item, p.group);
            QTest::newRow(qPrintable(QString(p.amount) + " without code"))
                << QString("%1=100").arg(p.amount) << QStringList{msg};
            QTest::newRow(qPrintable(QString(p.code) + " without amount"))
                << QString("%1=4").arg(p.code) << QStringList{msg};
            QTest::newRow(qPrintable(QString(p.amount) + " with code"))
                << QString("%1=100;%2=1").arg(p.amount, p.code) << QStringList();
        }
        // An amount counts as present from a size between 0.0089 and 0.009. 0.005 with a code
        // reads as a code without an amount, ±0.009 is present, and 0.0089 alone counts as zero,
        // so it raises no message. A code of -1 counts as none.
        const QString rents = "Rents revenue from non-resident in [Rents] is empty or invalid.";
        QTest::newRow("amount below threshold with code")
            << "fld_P3RentsSold=0.005;fld_P3RentsSoldTPM=2" << QStringList{rents};
        QTest::newRow("amount at threshold with code") << "fld_P3RentsSold=0.009;fld_P3RentsSoldTPM=2" << QStringList();
        QTest::newRow("negative amount at threshold with code")
            << "fld_P3RentsSold=-0.009;fld_P3RentsSoldTPM=2" << QStringList();
        QTest::newRow("amount below threshold alone") << "fld_P3RentsSold=0.0089" << QStringList();
        QTest::newRow("negative code") << "fld_P3RentsSold=100;fld_P3RentsSoldTPM=-1" << QStringList{rents};
        // Lines without a TPM field are never checked, whatever their amounts.
        QTest::newRow("rows without codes") << "fld_P3InstSold=100;fld_P3DvndPrch=5;fld_P3SaleSold=1;"
                                               "fld_P3LeasPrch=1;fld_P3SecuSold=1;fld_P3ReimPrch=1"
                                            << QStringList();
        // Answers and amounts outside the identification country, Part II items 4 and 5 and the
        // Part III pairs raise nothing, even when unanswered.
        QTest::newRow("other parts not examined")
            << "fld_RelType=-1;fld_PrepDoc=-1;fld_Part4IncrACB=5;fld_Part5Revenue101=5;fld_Part6DecrPayable=5"
            << QStringList();
    }

    // The list starts with a message of its own to show that Validate appends rather than
    // replaces, and the return value counts only the added messages. The slip is copied first
    // through the CTaxData_Form assignment, so the last check shows that Validate changes no
    // field.
    void validate()
    {
        QFETCH(QString, changes);
        QFETCH(QStringList, want);
        TaxData_T106Slip slip;
        makeValid(slip);
        QVERIFY(setFieldValues(slip, changes));
        TaxData_T106Slip before;
        static_cast<CTaxData_Form&>(before) = slip;

        std::list<CString> messages{CString("earlier message")};
        const int count = slip.Validate(0, messages);

        QStringList got(messages.begin(), messages.end());
        QCOMPARE(got.takeFirst(), QString("earlier message"));
        QCOMPARE(got, want);
        QCOMPARE(count, want.size());
        QVERIFY(!(slip != before));
    }

    // Every check fails at once: 35 messages, in the order of the checks.
    void validateOrderOfAllMessages()
    {
        // Starts from a default slip. XX has two letters, each one-digit code is invalid (so no
        // "empty" message), and each one-letter country fails, giving 1 + 4 + 4 = 9 messages
        // before the pairs.
        TaxData_T106Slip slip;
        QVERIFY(setFieldValues(slip, "fld_NonResiCountry=XX;fld_NAICS_1=1;fld_NAICS_2=2;fld_NAICS_3=3;"
                                     "fld_NAICS_4=4;fld_Country_1=A;fld_Country_2=B;fld_Country_3=C;fld_Country_4=D"));
        QStringList want{"The country code in Identification section is empty."};
        for (int k = 1; k <= 4; ++k)
            want << QString("The industry code %1 in Part II is invalid.").arg(k);
        for (int k = 1; k <= 4; ++k)
            want << QString("The country code %1 in item 5 of Part II is empty.").arg(k);
        // Each pair's amount set to 1 without its code adds that pair's message in kPairs order: 9
        // + 26 = 35.
        for (const PairText& p : kPairs) {
            QVERIFY(setFieldValues(slip, QString("%1=1").arg(p.amount)));
            want << QString("%1 in [%2] is empty or invalid.").arg(p.item, p.group);
        }
        std::list<CString> messages;
        QCOMPARE(slip.Validate(0, messages), 35);
        QCOMPARE(QStringList(messages.begin(), messages.end()), want);
    }

    // The check returns 0 when amount and code agree and -1 when only one is present. Codes 0 and
    // -1 both count as absent, and an amount of 0.0089 or less in size counts as zero.
    void validateAmtAndTPM_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("want");
        QTest::newRow("neither") << 0.0 << 0 << 0;
        QTest::newRow("both") << 100.0 << 3 << 0;
        QTest::newRow("amount without code") << 100.0 << 0 << -1;
        QTest::newRow("code without amount") << 0.0 << 1 << -1;
        QTest::newRow("0.005 counts as zero") << 0.005 << 1 << -1;
        QTest::newRow("0.009 is present") << 0.009 << 1 << 0;
        QTest::newRow("-0.009 is present") << -0.009 << 1 << 0;
        QTest::newRow("0.0089 alone counts as zero") << 0.0089 << 0 << 0;
        QTest::newRow("negative amount without code") << -100.0 << 0 << -1;
        QTest::newRow("code -1 is no code") << 100.0 << -1 << -1;
    }

    void validateAmtAndTPM()
    {
        QFETCH(double, amount);
        QFETCH(int, code);
        // Fields standing alone, so the static check runs without a slip; only the assigned values
        // matter to the result.
        CFloatField a(0.0, 0);
        CIntField c(0, 0, 0);
        a = amount;
        c = code;
        QTEST(TaxData_T106Slip::validateAmtAndTPM(a, c), "want");
    }
};

// The tests need no widgets, so they run under QCoreApplication.
QTEST_GUILESS_MAIN(TestT106Slip)
#include "tst_t106slip.moc"
