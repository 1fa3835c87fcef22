/*
 * Checks the T1134 supplement form class against a written-out copy of its record (every field's
 * name and construction, in order, 579 in all), then checks chosen positions, construction
 * defaults, setters, refusal of stored bodies that do not match the record, and the rules
 * Calculate and Validate apply. supplementRecord builds the expected list through ExpectedRecord,
 * which hands plain name and pattern pointers to checkFieldTable. Each data-driven slot takes its
 * rows from the matching _data slot, and field values come from "name=value;" strings passed to
 * setFieldValues. Several tests copy the form first and then require it to compare equal to the
 * copy, proving the call left every field unchanged.
 */
#include "t1134/TaxData_T1134Supplement.h"

#include "FormClassCheck.h"
#include "FormFieldCheck.h"
#include "GlobalTables.h"

#include <QtTest>

#include <deque>

using namespace testsupport;

namespace {

// How each kind of the supplement's fields is constructed, in the words of
// fieldPattern.
const char* const Q = "question"; // and every choice: CIntField(-1, 0)
const char* const I = "integer"; // country, currency, status: CIntField(0, 0, 0)
const char* const A = "amount"; // amounts and numbers: CFloatField(0.0, 0)
// P and C have no constructor noted beside them; P is used for the percent columns and C for the
// check columns of Section 3 Part B.
const char* const P = "percent";
const char* const C = "check";
// Written out in full, unlike the short kinds above; only the two Part III Section 3 totals use
// it.
const char* const TOTAL = "float(total 0, initial 0, computed 1, attr 0, extra 0, flags FIELD_FLAGS)";

// The expected field list, built group by group as the record describes it:
// a repeated group holds rows 1 to 5, every field of row 1 first.
class ExpectedRecord
{
public:
    // Pushes the name's UTF-8 bytes and takes their pointer before pushing the pattern. The deque
    // keeps earlier elements in place on push_back, so the first pointer is still valid when the
    // pair is stored.
    void add(const QString& name, const QString& pattern)
    {
        m_texts.push_back(name.toUtf8());
        const char* n = m_texts.back().constData();
        m_texts.push_back(pattern.toUtf8());
        m_fields.push_back({n, m_texts.back().constData()});
    }
    // For example, text("fld_BN1", 9) adds fld_BN1 with the pattern "text 9".
    void text(const QString& name, int length) { add(name, QStringLiteral("text %1").arg(length)); }
    // One field per "%1" filled with each of the given parts, in order.
    void each(const QString& name, const QString& pattern, const QStringList& parts)
    {
        // The name must hold one "%1". For example, each("fld_sec1_partA_naics%1", t(6),
        // kOneToFour) adds naics1 to naics4, all with "text 6".
        for (const QString& part : parts)
            add(name.arg(part), pattern);
    }
    // Rows 1 to 5 of a group whose columns are (name with "%1", pattern).
    void rows(const std::vector<std::pair<QString, QString>>& columns)
    {
        // Row-major order: columns a_%1 and b_%1 give a_1, b_1, a_2, b_2 … a_5, b_5. A group of k
        // columns therefore adds 5k fields, and a column's row n sits k(n−1) places after its row
        // 1.
        for (int n = 1; n <= 5; ++n)
            for (const auto& column : columns)
                add(column.first.arg(n), column.second);
    }
    // The pointers inside point into m_texts, so the list lives only as long as this object.
    // fieldRecord uses it within the same full expression as the temporary that owns it.
    const std::vector<ExpectedField>& fields() const { return m_fields; }

private:
    // A deque rather than a vector, because push_back never moves existing elements, and m_fields
    // holds pointers into them.
    std::deque<QByteArray> m_texts;
    std::vector<ExpectedField> m_fields;
};

// Same pattern as ExpectedRecord::text, for places that need the pattern as a value: a rows column
// or an each call.
QString t(int length)
{
    return QStringLiteral("text %1").arg(length);
}

// Suffixes for the four numbered slots of the industry and country lists.
const QStringList kOneToFour{"1", "2", "3", "4"};

// Counting the groups gives the positions in positions_data. The header has 21 fields, so
// foreignName is 22 and the residence country is 37. Part B's 50+25+25+25, Part C's 70 and Part
// D's 45 fields end Section 1 at 280. The whole record is 579.
ExpectedRecord supplementRecord()
{
    ExpectedRecord r;
    // Header and the reporting entity
    r.add("fld_sumStatus", I);
    r.add("fld_slipAction", I); // constructed unanswered, then set to original (0)
    r.add("fld_delReason", Q);
    r.add("fld_indexSlip", A);
    r.add("fld_TotalSlips", A);
    r.add("fld_ClaimType", Q);
    r.text("fld_firstname", 80);
    r.text("fld_lastname", 80);
    r.text("fld_initial", 10);
    r.text("fld_SIN", 20);
    r.text("fld_CorpName", 175);
    r.text("fld_BN1", 9);
    r.text("fld_BN2", 4);
    r.text("fld_trust_name", 125);
    r.text("fld_trust_number", 9);
    r.text("fld_PtnrName", 175);
    r.add("fld_PtnrType", Q);
    r.text("fld_PN1", 9);
    r.text("fld_PN2", 4);
    r.add("fld_fromdate", "date 3");
    r.add("fld_todate", "date 3");
    // Section 1 Part A
    r.text("fld_sec1_partA_foreignName", 80);
    r.text("fld_sec1_partA_address", 80);
    r.text("fld_sec1_partA_idNum", 80);
    r.each("fld_sec1_partA_naics%1", t(6), kOneToFour);
    r.each("fld_sec1_partA_busi_country%1", I, kOneToFour);
    r.each("fld_sec1_partA_tax_country%1", I, kOneToFour);
    // Spelled sce1, unlike its neighbours. The name must match the class's field exactly, and
    // validate_data sets it under the same spelling.
    r.add("fld_sce1_partA_resi_country", I);
    r.add("fld_sec1_partA_firstTimeT1134", Q);
    r.add("fld_sec1_partA_isSubsection95", Q);
    r.add("fld_sec1_partA_moreThan1_YearEnd", Q);
    // Section 1 Part B
    r.rows({{"fld_sec1_partB_reportingName_%1", t(100)},
            {"fld_sec1_partB_bn_%1", t(20)},
            {"fld_sec1_partB_sin_%1", t(20)},
            {"fld_sec1_partB_tn_%1", t(20)},
            {"fld_sec1_partB_pn_%1", t(20)},
            {"fld_sec1_partB_year_%1", t(4)},
            {"fld_sec1_partB_ceaseForeign_%1", Q},
            {"fld_sec1_partB_willElection_%1", Q},
            {"fld_sec1_partB_electEstimate_%1", A},
            {"fld_sec1_partB_currencyCode_%1", I}});
    // Part B's first group filled 41 to 90, so this group starts at 91.
    r.rows({{"fld_sec1_partB_CommShare_accountNum_%1", t(30)},
            {"fld_sec1_partB_CommShare_ownership_percent_%1", P},
            {"fld_sec1_partB_CommShare_ACB_commonShare_%1", A},
            {"fld_sec1_partB_CommShare_ACB_increase_%1", Q},
            {"fld_sec1_partB_CommShare_ACB_decrease_%1", Q}});
    r.rows({{"fld_sec1_partB_PrefShare_accountNum2_%1", t(80)},
            {"fld_sec1_partB_PrefShare_ownership_percent2_%1", P},
            {"fld_sec1_partB_PrefShare_ACB_preferShare_%1", A},
            {"fld_sec1_partB_PrefShare_ACB_increase2_%1", Q},
            {"fld_sec1_partB_PrefShare_ACB_decrease2_%1", Q}});
    r.rows({{"fld_sec1_partB_4_name_%1", t(80)},
            {"fld_sec1_partB_4_bn_%1", t(80)},
            {"fld_sec1_partB_4_sin_%1", t(80)},
            {"fld_sec1_partB_4_tn_%1", t(80)},
            {"fld_sec1_partB_4_pn_%1", t(80)}});
    // Section 1 Parts C and D
    r.rows({{"fld_sec1_partC_accountNum_%1", t(80)},
            {"fld_sec1_partC_beginPercent_%1", P},
            {"fld_sec1_partC_endPercent_%1", P},
            {"fld_sec1_partC_isBeginOfYear_%1", Q},
            {"fld_sec1_partC_isEndOfYear_%1", Q},
            {"fld_sec1_partC_hasT106_%1", Q},
            {"fld_sec1_partC_Amount_%1", A},
            {"fld_sec1_partC_hasT106_2nd_%1", Q},
            {"fld_sec1_partC_Amount2_%1", A},
            {"fld_sec1_partC_wasElectionMade_%1", Q},
            {"fld_sec1_partC_haveTrackingInterest_%1", Q},
            {"fld_sec1_partC_subsec95_11_%1", Q},
            {"fld_sec1_partC_subsec95_12_%1", Q},
            {"fld_sec1_partC_subsec91_%1", Q}});
    r.rows({{"fld_sec1_partD_accountNum_%1", t(80)},
            {"fld_sec1_partD_subsec212_%1", Q},
            {"fld_sec1_partD_reasonA_%1", Q},
            {"fld_sec1_partD_reasonB_%1", Q},
            {"fld_sec1_partD_reasonC_%1", Q},
            {"fld_sec1_partD_subparagraph212_%1", Q},
            {"fld_sec1_partD_wasDividendDeemed_%1", Q},
            {"fld_sec1_partD_PUC_%1", Q},
            {"fld_sec1_partD_didInvest_%1", Q}});
    // Section 2
    r.add("fld_sec2_date1", "date 0");
    r.add("fld_sec2_date2", "date 0");
    r.add("fld_sec2_20PctShare", Q);
    r.add("fld_sec2_unconsolidated", Q);
    r.add("fld_sec2_includedStatement", Q);
    // Section 3 Part A
    r.add("fld_sec3_question1", Q);
    r.rows({{"fld_sec3_partA_surplusAmnt_%1", A}, {"fld_sec3_partA_accountNum_%1", t(20)}});
    r.rows({{"fld_sec3_partA_hybridAmnt_%1", A}, {"fld_sec3_partA_accountNum2_%1", t(20)}});
    r.rows({{"fld_sec3_partA_taxableAmnt_%1", A},
            {"fld_sec3_partA_accountNum3_%1", t(20)},
            {"fld_sec3_partA_election5900_%1", Q},
            {"fld_sec3_partA_election5901_%1", Q}});
    r.rows({{"fld_sec3_partA_preacqAmnt_%1", A},
            {"fld_sec3_partA_accountNum4_%1", t(20)},
            {"fld_sec3_partA_election5901_2nd_%1", Q},
            {"fld_sec3_partA_ele5901_2dot1_%1", Q},
            {"fld_sec3_partA_QROC_%1", Q}});
    r.add("fld_sec3_partA_inCashOrInKind", A);
    r.add("fld_sec3_partA_currencyCode", I);
    r.add("fld_sec3_partA_stockDivdend", A);
    r.add("fld_sec3_partA_currencyCode2", I);
    r.add("fld_sec3_partA_subsec93", Q);
    r.rows({{"fld_sec3_partA_accountNumber5_%1", t(20)},
            {"fld_sec3_partA_specifiedDebtor_%1", Q},
            {"fld_sec3_partA_subsec906_%1", Q},
            {"fld_sec3_partA_subsec908_%1", Q},
            {"fld_sec3_partA_isBankAffiliate_%1", Q},
            {"fld_sec3_partA_makeLoan_%1", Q},
            {"fld_sec3_partA_upstreamLoan_%1", Q},
            {"fld_sec3_partA_subsec9012_%1", Q}});
    // Section 3 Part B
    r.add("fld_sec3_partB_question1", Q);
    r.add("fld_sec3_partB_q2", Q);
    r.add("fld_sec3_partB_question3", Q);
    // Row 1 starts at 400, with seven fields per row, so fld_sec3_partB_88_3_3_1 (row 1 of
    // 88(3.3)) is 404. Row 3 starts at 414, so fld_sec3_partB_88_3_3 (row 3 of 88(3)) is 416. The
    // two names differ only by the trailing _1.
    r.rows({{"fld_sec3_partB_entityName_%1", t(80)},
            {"fld_sec3_partB_accountNum_%1", t(80)},
            {"fld_sec3_partB_88_3_%1", C},
            {"fld_sec3_partB_88_3_1_%1", C},
            {"fld_sec3_partB_88_3_3_%1", C},
            {"fld_sec3_partB_88_3_5_%1", C},
            {"fld_sec3_partB_51_%1", C}});
    r.add("fld_sec3_partB_capitalStock", Q);
    r.rows({{"fld_sec3_partB_entityName2_%1", t(80)}, {"fld_sec3_partB_accountNum2_%1", t(80)}});
    // Here each fills "%1" with literal suffixes rather than numbers.
    r.each("fld_sec3_partB_%1", Q, {"subsec91", "subsec95c", "subsec95d", "subsec95e", "reg5911"});
    r.rows({{"fld_sec3_partB_accountNum3_%1", t(80)},
            {"fld_sec3_partB_entitlePctChg_%1", Q},
            {"fld_sec3_partB_equityPctChg_%1", Q},
            {"fld_sec3_partB_equityPctChg2_%1", Q}});
    r.each("fld_sec3_partB_%1", Q, {"wasShareDispose", "disposeCapitalProperty", "5"});
    r.rows({{"fld_sec3_partB5_EntyName_%1", t(80)}, {"fld_sec3_partB5_AcctNum_%1", t(80)}});
    // Part III Sections 1 and 2
    r.add("fld_part3_sec1_employeeCount", Q);
    r.add("fld_part3_sec1_didRelyOnPersons", Q);
    r.add("fld_part3_sec2_isProvidingBreakdown", Q);
    // Each source adds its three amounts, then its currency code. The names end in the source
    // exactly as written here (Royaltie, Dispos), and the 36 fields run from 487 to 522.
    for (const char* source :
         {"All", "Interest", "Dividend", "Royaltie", "Rent", "Loan", "Insurance", "Factor", "Dispos"}) {
        // The "%1" stays in the prefix and each fills it, giving names such as
        // fld_part3_sec2_grossRevnueNonArm_All.
        r.each("fld_part3_sec2_%1_" + QString(source), A, {"grossRevnueNonArm", "grossRevnueArm", "totalGrossRevnue"});
        r.add("fld_part3_sec2_currencyCode_" + QString(source), I);
    }
    // Part III Section 3
    r.each("fld_part3_sec3_%1", Q,
           {"earnFAPI", "incurFAPL", "resultInCapitalGains", "incurFACL", "E", "F", "G", "H", "subsec95"});
    r.rows({{"fld_part3_sec3_accountNum_%1", t(80)},
            {"fld_part3_sec3_reportingEntity_%1", P},
            {"fld_part3_sec3_didPctChg_%1", Q}});
    // Each letter adds FAPI and then FAPL, so FAPI_a is 547, FAPL_a is 548 and FAPL_g is 560.
    for (const char* letter : {"a", "b", "c", "d", "e", "f", "g"})
        r.each("fld_part3_sec3_%1_" + QString(letter), A, {"FAPI", "FAPL"});
    r.each("fld_part3_sec3_%1", A, {"FAPI_shares", "FACL_shares", "FAPI_not_shares", "FACL_not_shares", "FAPI_I"});
    r.add("fld_part3_sec3_FAPI_total", TOTAL);
    r.add("fld_part3_sec3_FACL_total", TOTAL);
    // Part III Section 4 and Part IV
    r.each("fld_part3_sec4_%1", Q, {"q1", "q1s1", "q1s2", "q1s3", "q2", "q2s1", "q2s2", "q2s3", "q2s4", "q2s5"});
    r.add("fld_part4_info_not_available", Q);
    // The last field, at position 579.
    r.text("fld_part4_additionalInfo", 8192);
    return r;
}

// The body of the supplement's first cut: thirteen fields, stored under the
// same form type.
class FirstCutSupplement : public CTaxData_Form
{
public:
    // All seven texts are registered under the one name fld_text. The class is only ever stored,
    // in otherBodiesAreRefused_data.
    FirstCutSupplement()
        : CTaxData_Form(FORM_T1134_SUPP)
    {
        REGISTER_FIELD(fld_sumStatus);
        REGISTER_FIELD(fld_indexSlip);
        REGISTER_FIELD(fld_TotalSlips);
        REGISTER_FIELD(fld_ClaimType);
        for (CStringField& text : texts)
            registerField(text, "fld_text");
        REGISTER_FIELD(fld_fromdate);
        REGISTER_FIELD(fld_todate);
    }
    CIntField fld_sumStatus{0, 0, 0};
    CFloatField fld_indexSlip{0.0, 0};
    CFloatField fld_TotalSlips{0.0, 0};
    CIntField fld_ClaimType{-1, 0};
    // Lengths in order: 80, 80, 20, 9, 4, 9, 4.
    CStringField texts[7] = {{0, "", 80, FIELD_FLAGS}, {0, "", 80, FIELD_FLAGS}, {0, "", 20, FIELD_FLAGS},
                             {0, "", 9, FIELD_FLAGS},  {0, "", 4, FIELD_FLAGS},  {0, "", 9, FIELD_FLAGS},
                             {0, "", 4, FIELD_FLAGS}};
    CDateField fld_fromdate{0, 3};
    CDateField fld_todate{0, 3};
};

// A country-list row that names a country.
constexpr int kCanada = 1;

} // namespace

// Each private slot is one test case. A slot named X_data supplies the rows for slot X, which runs
// once per row.
class TestT1134Supplement : public QObject
{
    Q_OBJECT

private slots:
    // Compares the whole field table, in order, with supplementRecord.
    void fieldRecord()
    {
        TaxData_T1134Supplement supp;
        QCOMPARE(supp.getFormType(), int(FORM_T1134_SUPP));
        checkFieldTable(supp, supplementRecord().fields());
    }

    // The count 579 passed to the shared class checks must equal the length of supplementRecord.
    void fieldListOperations() { checkFormClass<TaxData_T1134Supplement>(FORM_T1134_SUPP, 579); }

    // Positions the record singles out, counted from 1.
    void positions_data()
    {
        // Positions are 1-based; positions subtracts one before indexing the field list.
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first") << 1 << "fld_sumStatus";
        QTest::newRow("the affiliate's name") << 22 << "fld_sec1_partA_foreignName";
        QTest::newRow("residence, spelled sce1") << 37 << "fld_sce1_partA_resi_country";
        QTest::newRow("end of Section 1") << 280 << "fld_sec1_partD_didInvest_5";
        QTest::newRow("start of Section 2") << 281 << "fld_sec2_date1";
        QTest::newRow("row 3 of 88(3)") << 416 << "fld_sec3_partB_88_3_3";
        QTest::newRow("row 1 of 88(3.3)") << 404 << "fld_sec3_partB_88_3_3_1";
        QTest::newRow("gross revenue begins") << 487 << "fld_part3_sec2_grossRevnueNonArm_All";
        QTest::newRow("gross revenue ends") << 522 << "fld_part3_sec2_currencyCode_Dispos";
        QTest::newRow("FAPI a") << 547 << "fld_part3_sec3_FAPI_a";
        QTest::newRow("FAPL a") << 548 << "fld_part3_sec3_FAPL_a";
        QTest::newRow("FAPL g") << 560 << "fld_part3_sec3_FAPL_g";
        QTest::newRow("last") << 579 << "fld_part4_additionalInfo";
    }

    void positions()
    {
        QFETCH(int, position);
        TaxData_T1134Supplement supp;
        // at() is given position − 1, so position 1 reads index 0.
        QTEST(supp.getFieldList().at(size_t(position - 1))->objectName(), "expected");
    }

    // slipAction reads 0 after construction even though it is constructed unanswered. The deletion
    // reason and claim type hold −1, no date is valid, and the foreign-name accessor returns the
    // member itself; the addresses compared prove no copy is made.
    void newSupplement()
    {
        TaxData_T1134Supplement supp;
        QCOMPARE(supp.fld_slipAction.m_val, 0);
        QCOMPARE(supp.fld_delReason.m_val, -1);
        QCOMPARE(supp.fld_ClaimType.m_val, -1);
        QVERIFY(!supp.fld_sec2_date1.m_val.isValid());
        QVERIFY(!supp.fld_fromdate.m_val.isValid());
        QCOMPARE(&supp.getForeignNameField(), &supp.fld_sec1_partA_foreignName);
    }

    // Each setter writes only its own field: slip action keeps its default of 0, and an empty
    // CString clears BN1.
    void accessorsStoreOnly()
    {
        TaxData_T1134Supplement supp;
        supp.setTrustName("Lee Family Trust");
        supp.setTrustNumber("T12345678");
        supp.setIndexSlip(3);
        supp.setBN1("123456789");
        supp.setBN1(CString());
        QCOMPARE(QString(supp.fld_trust_name), QStringLiteral("Lee Family Trust"));
        QCOMPARE(QString(supp.fld_trust_number), QStringLiteral("T12345678"));
        QCOMPARE(supp.fld_indexSlip.m_val, 3.0);
        QVERIFY(supp.fld_BN1.m_val.isEmpty());
        QCOMPARE(supp.fld_slipAction.m_val, 0);
    }

    // A body of the first cut, or one cut short, is refused whole.
    void otherBodiesAreRefused_data()
    {
        // The first-cut body has sumStatus and one text set, so it is not all defaults.
        QTest::addColumn<QByteArray>("body");
        FirstCutSupplement firstCut;
        firstCut.fld_sumStatus = 1;
        firstCut.texts[0] = "Ann";
        QTest::newRow("the first cut's thirteen fields") << storeForm(firstCut);
        TaxData_T1134Supplement full;
        // Seed 2 differs from the seed 1 used on the receiving form, so any field taken from a
        // partial load would make the form differ from its copy.
        fillFormFields(full, 2);
        const QByteArray body = storeForm(full);
        QTest::newRow("cut short in the last text") << body.left(body.size() - 3);
        QTest::newRow("cut after the header") << body.left(8);
    }

    void otherBodiesAreRefused()
    {
        QFETCH(QByteArray, body);
        TaxData_T1134Supplement supp;
        fillFormFields(supp, 1);
        TaxData_T1134Supplement before;
        before = supp;
        // The load must report SERIALIZE_DAMAGED and leave every field as before, keeping none of
        // what it read.
        QCOMPARE(loadForm(supp, body), int(CTaxData_Form::SERIALIZE_DAMAGED));
        QVERIFY(!(supp != before));
    }

    void calculateActionAndReason_data()
    {
        QTest::addColumn<int>("sumStatus");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("wantAction");
        QTest::addColumn<int>("wantReason");
        // With sumStatus 0, any action becomes original (0) and the reason is cleared to −1. With
        // sumStatus 1, an unanswered action becomes 0 and action 3 clears the reason. Action 2
        // keeps a reason of 2, but turns a missing (−1) or out-of-range (5) reason into 0.
        QTest::newRow("not amended: deleted for other becomes original") << 0 << 2 << 2 << 0 << -1;
        QTest::newRow("amended: unanswered action") << 1 << -1 << 1 << 0 << -1;
        QTest::newRow("amended: new drops reason") << 1 << 3 << 1 << 3 << -1;
        QTest::newRow("amended: deleted keeps other") << 1 << 2 << 2 << 2 << 2;
        QTest::newRow("amended: deleted without reason") << 1 << 2 << -1 << 2 << 0;
        QTest::newRow("amended: deleted, reason out of range") << 1 << 2 << 5 << 2 << 0;
    }

    void calculateActionAndReason()
    {
        QFETCH(int, sumStatus);
        QFETCH(int, action);
        QFETCH(int, reason);
        TaxData_T1134Supplement supp;
        supp.fld_sumStatus = sumStatus;
        supp.fld_slipAction = action;
        supp.fld_delReason = reason;
        // Calculate returns 0 in every row here.
        QCOMPARE(supp.Calculate(), 0);
        QTEST(supp.fld_slipAction.m_val, "wantAction");
        QTEST(supp.fld_delReason.m_val, "wantReason");
    }

    void calculateTotals_data()
    {
        QTest::addColumn<QString>("values");
        QTest::addColumn<QString>("total");
        QTest::addColumn<double>("expected");
        // 1500.5 + (−200) = 1300.5; the total keeps the fraction.
        QTest::newRow("interest, not rounded, a negative part")
            << "fld_part3_sec2_grossRevnueNonArm_Interest=1500.5;fld_part3_sec2_grossRevnueArm_Interest=-200"
            << "fld_part3_sec2_totalGrossRevnue_Interest" << 1300.5;
        // 100 + 200 = 300 replaces the typed 500.
        QTest::newRow("a typed total is overwritten")
            << "fld_part3_sec2_grossRevnueNonArm_Dispos=100;fld_part3_sec2_grossRevnueArm_Dispos=200;"
               "fld_part3_sec2_totalGrossRevnue_Dispos=500"
            << "fld_part3_sec2_totalGrossRevnue_Dispos" << 300.0;
        // The All total is only its own parts: NonArm_All 0 + Arm_All 7 = 7. Interest's 1000 is
        // not added.
        QTest::newRow("all sources on their own")
            << "fld_part3_sec2_grossRevnueArm_All=7;fld_part3_sec2_grossRevnueArm_Interest=1000"
            << "fld_part3_sec2_totalGrossRevnue_All" << 7.0;
        QTest::newRow("nothing entered: FAPI total 0") << ""
                                                       << "fld_part3_sec3_FAPI_total" << 0.0;
        QTest::newRow("nothing entered: FACL total 0") << ""
                                                       << "fld_part3_sec3_FACL_total" << 0.0;
        // Lines a to g give 1+2+…+64 = 127, plus 128 for shares and 256 for not_shares is 511, and
        // −0.25 for FAPI_I gives 510.75. FAPL_a and FACL_shares are left out. The powers of two
        // make any missing or extra line show as a distinct error.
        QTest::newRow("FAPI: every income line, a negative one lowers it")
            << "fld_part3_sec3_FAPI_a=1;fld_part3_sec3_FAPI_b=2;fld_part3_sec3_FAPI_c=4;fld_part3_sec3_FAPI_d=8;"
               "fld_part3_sec3_FAPI_e=16;fld_part3_sec3_FAPI_f=32;fld_part3_sec3_FAPI_g=64;"
               "fld_part3_sec3_FAPI_shares=128;fld_part3_sec3_FAPI_not_shares=256;fld_part3_sec3_FAPI_I=-0.25;"
               "fld_part3_sec3_FAPL_a=1000;fld_part3_sec3_FACL_shares=1000"
            << "fld_part3_sec3_FAPI_total" << 510.75;
        // FAPL a to g give 127, plus 128 for FACL_shares is 255, and −256 for FACL_not_shares
        // gives −1. FAPI_I and FAPI_a are left out.
        QTest::newRow("FACL: every loss line, none of the income lines")
            << "fld_part3_sec3_FAPL_a=1;fld_part3_sec3_FAPL_b=2;fld_part3_sec3_FAPL_c=4;fld_part3_sec3_FAPL_d=8;"
               "fld_part3_sec3_FAPL_e=16;fld_part3_sec3_FAPL_f=32;fld_part3_sec3_FAPL_g=64;"
               "fld_part3_sec3_FACL_shares=128;fld_part3_sec3_FACL_not_shares=-256;fld_part3_sec3_FAPI_I=1000;"
               "fld_part3_sec3_FAPI_a=1000"
            << "fld_part3_sec3_FACL_total" << -1.0;
        // 10 + 5 = 15: a single loss line and the shares line are enough.
        QTest::newRow("FAPL c and FACL shares") << "fld_part3_sec3_FAPL_c=10;fld_part3_sec3_FACL_shares=5"
                                                << "fld_part3_sec3_FACL_total" << 15.0;
    }

    void calculateTotals()
    {
        QFETCH(QString, values);
        QFETCH(QString, total);
        TaxData_T1134Supplement supp;
        // An empty string sets nothing and still succeeds, which the "nothing entered" rows rely
        // on.
        QVERIFY(setFieldValues(supp, values));
        supp.Calculate();
        // The cast holds because every total named in the data rows is a float field.
        auto* field = static_cast<CFloatField*>(supp.findField(total.toStdString()));
        QVERIFY(field);
        QTEST(field->m_val, "expected");

        // A second run changes nothing.
        TaxData_T1134Supplement once;
        // The copy is taken after the first run, so a second run must reproduce exactly the same
        // values.
        once = supp;
        supp.Calculate();
        QVERIFY(!(supp != once));
    }

    // Every category's total is its own two parts.
    void calculateEachCategory()
    {
        // Source i gets i+1 and 100(i+1), so every total is distinct: Dividend (i = 2) gets 3 +
        // 300 = 303. A total that added another source's parts would show a wrong multiple of 101.
        TaxData_T1134Supplement supp;
        const QStringList sources{"All",  "Interest",  "Dividend", "Royaltie", "Rent",
                                  "Loan", "Insurance", "Factor",   "Dispos"};
        for (int i = 0; i < sources.size(); ++i) {
            QVERIFY(setFieldValues(supp, QStringLiteral("fld_part3_sec2_grossRevnueNonArm_%1=%2;"
                                                        "fld_part3_sec2_grossRevnueArm_%1=%3")
                                             .arg(sources[i])
                                             .arg(i + 1)
                                             .arg(100 * (i + 1))));
        }
        supp.Calculate();
        for (int i = 0; i < sources.size(); ++i) {
            const auto* total = static_cast<CFloatField*>(
                supp.findField(("fld_part3_sec2_totalGrossRevnue_" + sources[i]).toStdString()));
            QCOMPARE(total->m_val, 101.0 * (i + 1));
        }
    }

    void validate_data()
    {
        QTest::addColumn<QString>("values");
        QTest::addColumn<QStringList>("expected");
        // The base row answers every required item, using country row 1 and question answers of 0.
        // It ends with ';' so rows can append to it, and a later entry for the same name overrides
        // the earlier one.
        const QString valid = "fld_sec1_partA_foreignName=Acme GmbH;fld_sec1_partA_address=1 Hauptstrasse;"
                              "fld_sec1_partA_busi_country1=1;fld_sec1_partA_tax_country1=1;"
                              "fld_sce1_partA_resi_country=1;fld_sec1_partA_firstTimeT1134=0;"
                              "fld_sec1_partA_isSubsection95=0;fld_sec1_partA_moreThan1_YearEnd=0;"
                              "fld_part4_info_not_available=1;";
        // Nine messages in a fixed order: the two names, the three country codes, the three
        // identification questions, then Part IV.
        QTest::newRow("nothing entered: nine messages")
            << QString()
            << QStringList{"Foregin affiliate name is empty.",
                           "Foregin affiliate address is empty.",
                           "business country code in [identification] is empty or invalid.",
                           "tax payable country code in [identification] is empty or invalid.",
                           "residence country code in [identification] is empty or invalid.",
                           "Please answer the question of first-time T1134 in identification.",
                           "Please answer the question of controlled foreign affiliate in identification.",
                           "Please answer the question of more than one tax year ending in "
                           "identification.",
                           "Please answer the disclosure question in part IV."};
        QTest::newRow("all filled") << valid << QStringList();
        // A name of only blanks counts as empty.
        QTest::newRow("blank names: only blanks")
            << valid + "fld_sec1_partA_foreignName=  ;fld_sec1_partA_address= "
            << QStringList{"Foregin affiliate name is empty.", "Foregin affiliate address is empty."};
        // Industry codes are optional and checked slot by slot. 111110 passes, 999999 fails and is
        // reported by its slot number 2, and a slot holding only blanks is skipped.
        QTest::newRow("a bad code in position 2: named by position")
            << valid + "fld_sec1_partA_naics1=111110;fld_sec1_partA_naics2=999999;fld_sec1_partA_naics4=   "
            << QStringList{"The industry code 2 in identification is invalid."};
        // A slot of blanks counts as empty, but a code is looked up as typed, so 111110 with a
        // trailing blank fails.
        QTest::newRow("a code with a trailing blank is checked as it stands")
            << valid + "fld_sec1_partA_naics3=111110 "
            << QStringList{"The industry code 3 in identification is invalid."};
        // Any one of the four business-country slots is enough: slot 1 is cleared to 0 and slot 4
        // holds row 2.
        QTest::newRow("only the fourth business country")
            << valid + "fld_sec1_partA_busi_country1=0;fld_sec1_partA_busi_country4=2" << QStringList();
        // Values with no row in the country table (100000, −3) are reported like an empty country.
        QTest::newRow("countries outside the table give no code")
            << valid + "fld_sec1_partA_busi_country1=100000;fld_sec1_partA_tax_country1=-3;"
                       "fld_sce1_partA_resi_country=100000"
            << QStringList{"business country code in [identification] is empty or invalid.",
                           "tax payable country code in [identification] is empty or invalid.",
                           "residence country code in [identification] is empty or invalid."};
        // 1 counts as an answer just as 0 does.
        QTest::newRow("every question No")
            << valid + "fld_sec1_partA_firstTimeT1134=1;fld_sec1_partA_isSubsection95=1;"
                       "fld_sec1_partA_moreThan1_YearEnd=1;fld_part4_info_not_available=1"
            << QStringList();
        // −7 is treated as unanswered, the same as −1.
        QTest::newRow("a question below -1 is unanswered")
            << valid + "fld_sec1_partA_isSubsection95=-7"
            << QStringList{"Please answer the question of controlled foreign affiliate in identification."};
    }

    void validate()
    {
        QFETCH(QString, values);
        QFETCH(QStringList, expected);
        TaxData_T1134Supplement supp;
        QVERIFY(setFieldValues(supp, values));
        TaxData_T1134Supplement before;
        before = supp;
        std::list<CString> messages;
        // The return value is the number of messages added, compared with the expected list's
        // length.
        QCOMPARE(supp.Validate(0, messages), expected.size());
        QStringList got;
        for (const CString& message : messages)
            got << QString(message);
        QCOMPARE(got, expected);
        // Validate must leave every field unchanged.
        QVERIFY(!(supp != before));
    }

    // With only the address filled, eight of the nine messages appear. Validate appends after what
    // the list already holds and returns only its own count, so the list grows from 1 to 9 and
    // then to 17 on a second call.
    void validateAppendsAfterEarlierMessages()
    {
        TaxData_T1134Supplement supp;
        supp.fld_sec1_partA_address = "1 Main St";
        std::list<CString> messages{CString("an earlier form's message")};
        QCOMPARE(supp.Validate(1, messages), 8);
        QCOMPARE(messages.size(), size_t(9));
        QCOMPARE(QString(messages.front()), QStringLiteral("an earlier form's message"));
        QCOMPARE(QString(*std::next(messages.begin())), QStringLiteral("Foregin affiliate name is empty."));
        QCOMPARE(supp.Validate(1, messages), 8);
        QCOMPARE(messages.size(), size_t(17));
    }

    // Rows 1 and 2 are the countries validate_data treats as valid, and each must give a code (a
    // result above 0). Row 0, the value a country field is constructed with, must not.
    void countryRowsUsed()
    {
        // The rows the validation table relies on.
        CString code;
        QVERIFY(getCountryCode(code, kCanada, 3) > 0);
        QVERIFY(getCountryCode(code, 2, 3) > 0);
        QVERIFY(getCountryCode(code, 0, 3) <= 0);
    }
};

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestT1134Supplement)
#include "tst_t1134supplement.moc"
