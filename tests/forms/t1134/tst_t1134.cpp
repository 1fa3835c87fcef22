/*
 * Qt Test cases for the T1134 summary form and its supplement. They check the summary's field
 * table against a list built here, that damaged or foreign stored bodies are refused, and how
 * Calculate clears identity fields and fills Part B row 1's account number. Further cases cover
 * the order of Validate's messages, entity deduction, the claim-type predicates, the filing number
 * and name, and the tax year. Helpers in the anonymous namespace build the expected data. Each
 * test slot builds its own forms, so no slot depends on another's state.
 */
#include "t1134/TaxData_T1134.h"
#include "t1134/TaxData_T1134Supplement.h"

#include "EntityEntry.h"
#include "FormClassCheck.h"
#include "FormFieldCheck.h"
#include "GlobalTables.h"

#include <QtTest>

#include <memory>

using namespace testsupport;

namespace {

// One column of a table: the name of row 1 with "%1" for the row number.
struct Column
{
    // Either used verbatim, for a one-row table, or with "%1" replaced by the row number.
    const char* name;
    // The description text the field must match, such as "text 80" or "question". The first word
    // is the kind that fieldKindsAreCountedAsDescribed tallies.
    const char* pattern;
};

// The summary's fields in their stored order, as the form's description
// lists them: the head, then each table row by row.
// The count of supplements: a computed amount that is no total.
const char* const kCount = "float(total 0, initial 0, computed 1, attr 0, extra 0, flags FIELD_FLAGS)";

// Expands each table row by row: all of row 1's columns, then all of row 2's. For tb1 that gives
// fld_sec3_tb1_first_name_1 … fld_sec3_tb1_sin_1, then fld_sec3_tb1_first_name_2, for 10 × 3 = 30
// entries. The totals are 45 head fields, 30 + 36 + 36 + 39 for the four section 3 tables, 30 for
// Part B, 1 chart field, 40 + 45 + 9 + 15 for Part C, 33 for Part D and 39 for Part E. Together
// that is 398, the count fieldLists and FIELD_COUNT expect.
std::vector<std::pair<QByteArray, QByteArray>> expectedFields()
{
    // The single-row head, whose names carry no "%1". The order of this list is part of what is
    // checked.
    const std::vector<Column> head = {
        {"fld_ws_entType", "question"},
        {"fld_foryear", "text 10"},
        {"fld_Currency", "text 3"},
        {"fld_iCurrency", "integer"},
        {"fld_Amended", "check"},
        {"fld_OneEntOrGrp", "question"},
        {"fld_ClaimType", "question"},
        {"fld_firstname", "text 80"},
        {"fld_lastname", "text 80"},
        {"fld_initial", "text 10"},
        {"fld_SIN", "text 20"},
        {"fld_CorpName", "text 175"},
        {"fld_BN1", "text 9"},
        {"fld_BN2", "text 4"},
        {"fld_trust_name", "text 125"},
        {"fld_trust_number", "text 9"},
        {"fld_PtnrName", "text 175"},
        {"fld_PtnrType", "question"},
        {"fld_PN1", "text 9"},
        {"fld_PN2", "text 4"},
        {"fld_addr_num", "text 20"},
        {"fld_addr", "text 160"},
        {"fld_city", "text 80"},
        {"fld_prov", "text 40"},
        {"fld_iProv", "integer"},
        {"fld_postcode", "text 20"},
        {"fld_country", "text 3"},
        {"fld_naics_1", "text 6"},
        {"fld_naics_2", "text 6"},
        {"fld_naics_3", "text 6"},
        {"fld_naics_4", "text 6"},
        {"fld_fromdate", "date 3"},
        {"fld_todate", "date 3"},
        {"fld_bShortYear", "question"},
        {"fld_NumOfT1134Supps", kCount},
        {"fld_ContactFirstName", "text 80"},
        {"fld_ContactLastName", "text 80"},
        {"fld_ContactPhone", "text 20"},
        {"fld_CertName", "text 80"},
        {"fld_CertDate", "date 0"},
        {"fld_CertPosition", "text 80"},
        {"fld_bSetStatus", "check"},
        {"fld_FileStatus", "question"},
        {"fld_ConfirmCode", "text 80"},
        {"fld_FileDate", "text 80"},
    };
    // The section 3 tables hold three rows each. Only the country code column is an integer, and
    // tb4 alone has a six-wide partnership code.
    const std::vector<Column> tb1 = {
        {"fld_sec3_tb1_first_name_%1", "text 80"},      {"fld_sec3_tb1_intial_%1", "text 80"},
        {"fld_sec3_tb1_last_name_%1", "text 80"},       {"fld_sec3_tb1_number_%1", "text 80"},
        {"fld_sec3_tb1_street_%1", "text 80"},          {"fld_sec3_tb1_city_%1", "text 80"},
        {"fld_sec3_tb1_prov_terr_state_%1", "text 80"}, {"fld_sec3_tb1_postal_code_%1", "text 80"},
        {"fld_sec3_tb1_country_code_%1", "integer"},    {"fld_sec3_tb1_sin_%1", "text 80"},
    };
    const std::vector<Column> tb2 = {
        {"fld_sec3_tb2_corp_name_%1", "text 80"},       {"fld_sec3_tb2_number_%1", "text 80"},
        {"fld_sec3_tb2_street_%1", "text 80"},          {"fld_sec3_tb2_city_%1", "text 80"},
        {"fld_sec3_tb2_prov_terr_state_%1", "text 80"}, {"fld_sec3_tb2_postal_code_%1", "text 80"},
        {"fld_sec3_tb2_country_code_%1", "integer"},    {"fld_sec3_tb2_bn_%1", "text 80"},
        {"fld_sec3_tb2_naics1_%1", "text 80"},          {"fld_sec3_tb2_naics2_%1", "text 80"},
        {"fld_sec3_tb2_naics3_%1", "text 80"},          {"fld_sec3_tb2_naics4_%1", "text 80"},
    };
    const std::vector<Column> tb3 = {
        {"fld_sec3_tb3_trust_name_%1", "text 80"},      {"fld_sec3_tb3_number_%1", "text 80"},
        {"fld_sec3_tb3_street_%1", "text 80"},          {"fld_sec3_tb3_city_%1", "text 80"},
        {"fld_sec3_tb3_prov_terr_state_%1", "text 80"}, {"fld_sec3_tb3_postal_code_%1", "text 80"},
        {"fld_sec3_tb3_country_code_%1", "integer"},    {"fld_sec3_tb3_trust_num_%1", "text 80"},
        {"fld_sec3_tb3_naics1_%1", "text 80"},          {"fld_sec3_tb3_naics2_%1", "text 80"},
        {"fld_sec3_tb3_naics3_%1", "text 80"},          {"fld_sec3_tb3_naics4_%1", "text 80"},
    };
    const std::vector<Column> tb4 = {
        {"fld_sec3_tb4_partnership_name_%1", "text 80"}, {"fld_sec3_tb4_number_%1", "text 80"},
        {"fld_sec3_tb4_street_%1", "text 80"},           {"fld_sec3_tb4_city_%1", "text 80"},
        {"fld_sec3_tb4_prov_terr_state_%1", "text 80"},  {"fld_sec3_tb4_postal_code_%1", "text 80"},
        {"fld_sec3_tb4_country_code_%1", "integer"},     {"fld_sec3_tb4_partnership_num_%1", "text 80"},
        {"fld_sec3_tb4_partnership_code_%1", "text 6"},  {"fld_sec3_tb4_naics1_%1", "text 80"},
        {"fld_sec3_tb4_naics2_%1", "text 80"},           {"fld_sec3_tb4_naics3_%1", "text 80"},
        {"fld_sec3_tb4_naics4_%1", "text 80"},
    };
    // Part B has five rows: an account number followed by five questions, which validate requires
    // whenever the row's number is non-blank.
    const std::vector<Column> partB = {
        {"fld_account_num_%1", "text 80"},
        {"fld_sec3_partB_sec85_transfer_%1", "question"},
        {"fld_sec3_partB_sec85_1_%1", "question"},
        {"fld_sec3_partB_sec86_1_election_%1", "question"},
        {"fld_sec3_partB_sec87_amalg_%1", "question"},
        {"fld_sec3_partB_sec88_%1", "question"},
    };
    // A single question that sits between Part B and Part C in the stored order, so it is added as
    // its own one-row table.
    const std::vector<Column> chart = {{"fld_isSubmitGroupChart", "question"}};
    const std::vector<Column> partC1 = {
        {"fld_sec3_partC_name_corp_%1", "text 80"},
        {"fld_sec3_partC_country_code_corp_%1", "integer"},
        {"fld_sec3_partC_name_foreignAffiliate_%1", "text 80"},
        {"fld_sec3_partC_idNum_%1", "text 80"},
        {"fld_sec3_partC_country_code_foreignAff_%1", "integer"},
        {"fld_sec3_partC_corp_equity_percent_%1", "percent"},
        {"fld_sec3_partC_corp_direct_percent_%1", "percent"},
        {"fld_sec3_partC_t1134_not_filed_%1", "question"},
    };
    const std::vector<Column> partC2 = {
        {"fld_sec3_partC_name_foreign_%1", "text 80"},
        {"fld_sec3_partC_shareholder_idNum_%1", "text 80"},
        {"fld_sec3_partC_country_code_foreign_%1", "integer"},
        {"fld_sec3_partC_name_other_foreign_%1", "text 80"},
        {"fld_sec3_partC_other_foreign_idNum_%1", "text 80"},
        {"fld_sec3_partC_other_foreign_countryCode_%1", "integer"},
        {"fld_sec3_partC_equity_percent_%1", "percent"},
        {"fld_sec3_partC_direct_equity_percent_%1", "percent"},
        {"fld_sec3_partC_2_t1134_not_filed_%1", "question"},
    };
    const std::vector<Column> partC3 = {
        {"fld_sec3_partC_partner_name_%1", "text 80"},
        {"fld_sec3_partC_partner_address_%1", "text 80"},
        {"fld_sec3_partC_partner_country_code_%1", "integer"},
    };
    const std::vector<Column> partC4 = {
        {"fld_sec3_partC_partnership_name_%1", "text 80"},         {"fld_sec3_partC_partnership_address_%1", "text 80"},
        {"fld_sec3_partC_partnership_country_code_%1", "integer"}, {"fld_sec3_partC_4_foreign_affiliate_%1", "text 80"},
        {"fld_sec3_partC_4_partnership_percent_%1", "percent"},
    };
    // Part D has three amounts and seven check boxes per row, over three rows. That is where the
    // nine amounts and 21 of the 23 check boxes counted later come from.
    const std::vector<Column> partD = {
        {"fld_sec3_partD_foreign_affiliate_name_%1", "text 80"},
        {"fld_sec3_partD_cost_amount_%1", "amount"},
        {"fld_sec3_partD_gross_receipts_%1", "amount"},
        {"fld_sec3_partD_4_gross_revenue_%1", "amount"},
        {"fld_sec3_partD_4_funds_%1", "check"},
        {"fld_sec3_partD_4_shares_%1", "check"},
        {"fld_sec3_partD_4_indebt_%1", "check"},
        {"fld_sec3_partD_4_interest_owed_%1", "check"},
        {"fld_sec3_partD_4_property_outside_CA_%1", "check"},
        {"fld_sec3_partD_4_other_property_%1", "check"},
        {"fld_sec3_partD_4_property_in_acc_%1", "check"},
    };
    const std::vector<Column> partE = {
        {"fld_sec3_partE_foreign_name_%1", "text 80"},      {"fld_sec3_partE_idNum_%1", "text 80"},
        {"fld_sec3_partE_country_code_%1", "integer"},      {"fld_sec3_partE_year_%1", "text 4"},
        {"fld_sec3_partE_cease_foreign_%1", "question"},    {"fld_sec3_partE_hasTransaction_%1", "question"},
        {"fld_sec3_partE_isPercentChange_%1", "question"},  {"fld_sec3_partE_act95_%1", "question"},
        {"fld_sec3_partE_foreign_isIndebt_%1", "question"}, {"fld_sec3_partE_reporting_isIndebt_%1", "question"},
        {"fld_sec3_partE_subsection212_%1", "question"},    {"fld_sec3_partE_dividend_distribtuion_%1", "question"},
        {"fld_sec3_partE_isElection_%1", "question"},
    };

    std::vector<std::pair<QByteArray, QByteArray>> fields;
    // A table with one row keeps its names as written, and any other count runs them through
    // QString::arg. A one-row table whose names contained "%1" would therefore keep the literal
    // placeholder.
    auto add = [&fields](const std::vector<Column>& columns, int rows) {
        for (int row = 1; row <= rows; ++row) {
            for (const Column& column : columns)
                fields.emplace_back(rows == 1 ? QByteArray(column.name)
                                              : QString::fromUtf8(column.name).arg(row).toUtf8(),
                                    QByteArray(column.pattern));
        }
    };
    // The order of these calls is the stored order that checkFieldTable compares against. Moving a
    // call would misplace a whole block of fields.
    add(head, 1);
    add(tb1, 3);
    add(tb2, 3);
    add(tb3, 3);
    add(tb4, 3);
    add(partB, 5);
    add(chart, 1);
    add(partC1, 5);
    add(partC2, 5);
    add(partC3, 3);
    add(partC4, 3);
    add(partD, 3);
    add(partE, 3);
    return fields;
}

// The first cut of the form: twenty fields in an order of their own. Its
// bodies are not readable by the whole form.
class FirstCutT1134 : public CTaxData_Form
{
public:
    // Builds a form of the same form type but with only twenty fields, registered in an order of
    // its own. Storing it gives a body whose layout differs from the whole form's.
    FirstCutT1134()
        : CTaxData_Form(FORM_T1134)
        , fld_ws_entType(-1, FIELD_ATTR_NONE)
        , fld_Amended(0, 0)
        , fld_ClaimType(-1, FIELD_ATTR_NONE)
        , fld_firstname(0, "", 80, FIELD_FLAGS)
        , fld_lastname(0, "", 80, FIELD_FLAGS)
        , fld_initial(0, "", 10, FIELD_FLAGS)
        , fld_SIN(0, "", 20, FIELD_FLAGS)
        , fld_CorpName(0, "", 175, FIELD_FLAGS)
        , fld_BN1(0, "", 9, FIELD_FLAGS)
        , fld_BN2(0, "", 4, FIELD_FLAGS)
        , fld_trust_name(0, "", 125, FIELD_FLAGS)
        , fld_trust_number(0, "", 9, FIELD_FLAGS)
        , fld_PtnrName(0, "", 175, FIELD_FLAGS)
        , fld_PN1(0, "", 9, FIELD_FLAGS)
        , fld_PN2(0, "", 4, FIELD_FLAGS)
        , fld_addr(0, "", 160, FIELD_FLAGS)
        , fld_postcode(0, "", 20, FIELD_FLAGS)
        , fld_fromdate(0, FIELD_ATTR_PERIOD)
        , fld_todate(0, FIELD_ATTR_PERIOD)
        , fld_NumOfT1134Supps(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FLAGS)
    {
        // Registration order fixes the order in which these twenty fields are stored.
        REGISTER_FIELD(fld_ws_entType);
        REGISTER_FIELD(fld_Amended);
        REGISTER_FIELD(fld_ClaimType);
        REGISTER_FIELD(fld_firstname);
        REGISTER_FIELD(fld_lastname);
        REGISTER_FIELD(fld_initial);
        REGISTER_FIELD(fld_SIN);
        REGISTER_FIELD(fld_CorpName);
        REGISTER_FIELD(fld_BN1);
        REGISTER_FIELD(fld_BN2);
        REGISTER_FIELD(fld_trust_name);
        REGISTER_FIELD(fld_trust_number);
        REGISTER_FIELD(fld_PtnrName);
        REGISTER_FIELD(fld_PN1);
        REGISTER_FIELD(fld_PN2);
        REGISTER_FIELD(fld_addr);
        REGISTER_FIELD(fld_postcode);
        REGISTER_FIELD(fld_fromdate);
        REGISTER_FIELD(fld_todate);
        REGISTER_FIELD(fld_NumOfT1134Supps);
    }

    CIntField fld_ws_entType;
    CBoolField fld_Amended;
    CIntField fld_ClaimType;
    CStringField fld_firstname, fld_lastname, fld_initial, fld_SIN, fld_CorpName, fld_BN1, fld_BN2, fld_trust_name,
        fld_trust_number, fld_PtnrName, fld_PN1, fld_PN2, fld_addr, fld_postcode;
    CDateField fld_fromdate, fld_todate;
    CFloatField fld_NumOfT1134Supps;
};

// Every identity of every kind of filer, in the order the calculation table
// lists them.
const char* const kAllIdentities = "fld_firstname=Ann;fld_lastname=Lee;fld_initial=B;fld_SIN= 046454286 ;"
                                   "fld_CorpName=Acme Inc.;fld_BN1=123456789 ;fld_BN2=0001;"
                                   "fld_trust_name=Lee Family Trust;fld_trust_number=T12345678;"
                                   "fld_PtnrName=Lee Partners;fld_PN1=987654321;fld_PN2=0002;fld_PtnrType=1;"
                                   "fld_account_num_1=typed";

const char* const kIdentityFields[] = {
    "fld_firstname", "fld_lastname", "fld_initial",    "fld_SIN",           "fld_CorpName",
    "fld_BN1",       "fld_BN2",      "fld_trust_name", "fld_trust_number",  "fld_PtnrName",
    "fld_PN1",       "fld_PN2",      "fld_PtnrType",   "fld_account_num_1",
};

// Reads each named field's value as text, in the order of names. Every name must be a field of the
// form, as the found field is used at once.
QStringList fieldTexts(const CTaxData_Form& form, const char* const* names, size_t count)
{
    QStringList texts;
    for (size_t i = 0; i < count; ++i)
        texts << form.findField(names[i])->getVariant().toString();
    return texts;
}

// A form that passes every check once its period is set.
const char* const kComplete = "fld_ClaimType=1;fld_naics_2=541110;fld_bShortYear=1;fld_isSubmitGroupChart=1";

} // namespace

// Each slot creates fresh forms, so the tests can run in any order.
class TestT1134 : public QObject
{
    Q_OBJECT

private slots:
    // The summary is checked first, and a failure stops the slot so the supplement's result does
    // not add to it. 398 is the same count that expectedFields produces.
    void fieldLists()
    {
        testsupport::checkFormClass<TaxData_T1134>(FORM_T1134, 398);
        if (QTest::currentTestFailed())
            return;
        testsupport::checkFormClass<TaxData_T1134Supplement>(FORM_T1134_SUPP, 579);
    }

    void fieldTableFollowsTheFormsDescription()
    {
        // Kept alive for the whole test because each ExpectedField holds constData pointers into
        // these byte arrays. Letting them go would leave the pointers dangling.
        const auto fields = expectedFields();
        std::vector<ExpectedField> expected;
        for (const auto& field : fields)
            expected.push_back({field.first.constData(), field.second.constData()});
        TaxData_T1134 form;
        checkFieldTable(form, expected);
        // Guards the other way round as well: a field the form has but the list lacks would leave
        // the counts unequal.
        QCOMPARE(int(expected.size()), int(TaxData_T1134::FIELD_COUNT));
    }

    void fieldKindsAreCountedAsDescribed()
    {
        TaxData_T1134 form;
        QMap<QString, int> counts;
        // The pattern's text up to its first space or parenthesis names the kind, so "text 80"
        // counts as "text" and "float(total 0, …" counts as "float".
        for (const CField* field : form.getFieldList())
            counts[fieldPattern(*field).section(QRegularExpression("[ (]"), 0, 0)] += 1;
        // 227 texts, 69 questions and 43 list rows, 23 check boxes and
        // percentages, 9 amounts, the count and 3 dates.
        const QMap<QString, int> expected{{"text", 227},   {"question", 69}, {"integer", 43}, {"check", 23},
                                          {"percent", 23}, {"amount", 9},    {"float", 1},    {"date", 3}};
        QCOMPARE(counts, expected);
    }

    // Questions start at -1 (unanswered), while integer list rows such as a country code start at
    // 0.
    void newFormsAreUnanswered()
    {
        TaxData_T1134 summary;
        QCOMPARE(summary.getClaimType(), -1);
        QCOMPARE(summary.fld_ws_entType.m_val, -1);
        QCOMPARE(summary.fld_sec3_partE_dividend_distribtuion_3.m_val, -1);
        QCOMPARE(summary.fld_sec3_tb4_country_code_3.m_val, 0);
        TaxData_T1134Supplement supplement;
        QCOMPARE(supplement.fld_ClaimType.m_val, -1);
        QCOMPARE(supplement.fld_sumStatus.m_val, 0);
    }

    // A body that is not the whole form's is refused and the form keeps its
    // values.
    void foreignBodiesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("body");
        // A plausible body of another layout. Loading it must not be taken as the whole form's.
        FirstCutT1134 firstCut;
        firstCut.fld_ClaimType = 1;
        firstCut.fld_CorpName = "Acme Inc.";
        QTest::newRow("the first cut's twenty fields") << storeForm(firstCut);

        TaxData_T1134 whole;
        // The source is seeded with 2 while the target form in foreignBodiesAreRefused is seeded
        // with 1. Any value a failed load leaked through would therefore show as a change.
        fillFormFields(whole, 2);
        const QByteArray body = storeForm(whole);
        // Only the final byte is removed, so every field but the last reads fully.
        QTest::newRow("cut short in the last field") << body.left(body.size() - 1);
        // Eight bytes keep the type and count but no field at all.
        QTest::newRow("cut short after the count") << body.left(8);
        QByteArray otherKind = body;
        // The first field is a question; its kind byte follows the type and count.
        QCOMPARE(int(otherKind[8]), int(CField::KindInt));
        otherKind[8] = char(CField::KindString);
        QTest::newRow("a field of another kind") << otherKind;
    }

    void foreignBodiesAreRefused()
    {
        // Each row gets a form filled with known values, and a copy taken before the load is
        // compared afterward.
        QFETCH(QByteArray, body);
        TaxData_T1134 form;
        fillFormFields(form, 1);
        TaxData_T1134 before;
        before = form;
        // Every row must be refused with SERIALIZE_DAMAGED, and the form must still equal its
        // copy, so a refused load changes nothing.
        QCOMPARE(loadForm(form, body), int(CTaxData_Form::SERIALIZE_DAMAGED));
        QVERIFY(!(form != before));
    }

    // Columns: filer kind, fld_OneEntOrGrp, then the identity fields after the
    // calculation in the order of kIdentityFields.
    void calculate_data()
    {
        // claimType 0 to 3 are the four filer kinds, -1 is unanswered and 7 is outside them.
        // oneEntOrGrp 0 is one entity, 1 is a group and -1 is unanswered.
        QTest::addColumn<int>("claimType");
        QTest::addColumn<int>("oneEntOrGrp");
        QTest::addColumn<QStringList>("expected");
        // The SIN carries spaces on both sides to show that Calculate neither trims it nor clears
        // it for any kind.
        const QString sin = " 046454286 ";
        // first, last, initial, SIN, corp name, BN1, BN2, trust name, trust
        // number, partnership name, PN1, PN2, partnership code, Part B row 1
        QTest::newRow("individual, one entity")
            << 0 << 0 << QStringList{"Ann", "Lee", "B", sin, "", "", "", "", "", "", "", "", "1", sin};
        QTest::newRow("individual, group")
            << 0 << 1 << QStringList{"Ann", "Lee", "B", sin, "", "", "", "", "", "", "", "", "1", "typed"};
        QTest::newRow("individual, unanswered")
            << 0 << -1 << QStringList{"Ann", "Lee", "B", sin, "", "", "", "", "", "", "", "", "1", "typed"};
        // The corporation's number is BN1 as stored, then "RC", then BN2: "123456789 " + "RC" +
        // "0001" gives "123456789 RC0001".
        QTest::newRow("corporation, one entity: untrimmed number")
            << 1 << 0 << QStringList{"", "", "B", sin, "Acme Inc.", "123456789 ", "0001",
                                     "", "", "",  "",  "",          "1",          "123456789 RC0001"};
        QTest::newRow("corporation, group")
            << 1 << 1
            << QStringList{"", "", "B", sin, "Acme Inc.", "123456789 ", "0001", "", "", "", "", "", "1", "typed"};
        QTest::newRow("trust, one entity")
            << 2 << 0
            << QStringList{"", "", "B", sin, "", "", "", "Lee Family Trust", "T12345678", "", "", "", "1", "T12345678"};
        QTest::newRow("trust, unanswered")
            << 2 << -1
            << QStringList{"", "", "B", sin, "", "", "", "Lee Family Trust", "T12345678", "", "", "", "1", "typed"};
        // A partnership's number joins PN1, "RZ" and PN2, giving "987654321RZ0002".
        QTest::newRow("partnership, one entity")
            << 3 << 0
            << QStringList{
                   "", "", "B", sin, "", "", "", "", "", "Lee Partners", "987654321", "0002", "1", "987654321RZ0002"};
        QTest::newRow("partnership, group")
            << 3 << 1
            << QStringList{"", "", "B", sin, "", "", "", "", "", "Lee Partners", "987654321", "0002", "1", "typed"};
        // With the kind unanswered, even the individual's first and last names are cleared, yet
        // the SIN is still used as the number.
        QTest::newRow("kind unanswered, one entity: the SIN stays and is the number")
            << -1 << 0 << QStringList{"", "", "B", sin, "", "", "", "", "", "", "", "", "1", sin};
        QTest::newRow("kind unanswered, group")
            << -1 << 1 << QStringList{"", "", "B", sin, "", "", "", "", "", "", "", "", "1", "typed"};
        QTest::newRow("unknown kind, one entity")
            << 7 << 0 << QStringList{"", "", "B", sin, "", "", "", "", "", "", "", "", "1", sin};
    }

    void calculate()
    {
        QFETCH(int, claimType);
        QFETCH(int, oneEntOrGrp);
        QFETCH(QStringList, expected);
        TaxData_T1134 form;
        // kAllIdentities fills every kind's identity at once, so each row shows which of them
        // Calculate clears.
        QVERIFY(setFieldValues(form, kAllIdentities));
        form.fld_ClaimType = claimType;
        form.fld_OneEntOrGrp = oneEntOrGrp;
        // Calculate returns 0 for every row.
        QCOMPARE(form.Calculate(), 0);
        QCOMPARE(fieldTexts(form, kIdentityFields, std::size(kIdentityFields)), expected);
    }

    // A kind's identity, once emptied, does not come back with the kind.
    void emptiedIdentityStaysEmpty()
    {
        // Traced: the corporation pass keeps CorpName and BN1/BN2. The partnership pass clears
        // them. The second corporation pass then clears PN1/PN2, and with BN1 and BN2 empty the
        // number is "RC" alone. The last partnership pass finds PN1/PN2 already empty and gives
        // "RZ".
        TaxData_T1134 form;
        QVERIFY(setFieldValues(form, kAllIdentities));
        form.fld_ClaimType = TaxData_T1134::CLAIM_CORPORATION;
        form.fld_OneEntOrGrp = 0;
        form.Calculate();
        form.fld_ClaimType = TaxData_T1134::CLAIM_PARTNERSHIP;
        form.Calculate();
        form.fld_ClaimType = TaxData_T1134::CLAIM_CORPORATION;
        form.Calculate();
        QCOMPARE(QString(form.fld_CorpName.m_val), QString());
        QCOMPARE(QString(form.fld_account_num_1.m_val), QString("RC"));
        form.fld_ClaimType = TaxData_T1134::CLAIM_PARTNERSHIP;
        form.Calculate();
        QCOMPARE(QString(form.fld_account_num_1.m_val), QString("RZ"));
    }

    void validate_data()
    {
        // Each row sets fields from a text of assignments and the two period dates, then lists the
        // messages expected in order.
        QTest::addColumn<QString>("assignments");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("expected");
        const QDate from(2024, 1, 1);
        const QDate to(2024, 12, 31);
        const QString kind = "Please answer the choice of reporting entity type in Section 1.";
        const QString naics = "Please answer with at least one NAICS code.";
        const QString period = "Please answer the from and to date of the reporting period.";
        const QString shortYear = "Please answer whether it has 2 or more short taxation years in Section 1.";
        const QString partB = "Please answer all the questions in the non-empty row of part B.";
        const QString chart = "Please answer whether submitting org. chart in part C.";
        // The five Part B answers of one row with the row number left as "%1". Every answer is 0
        // or 1, so none is unanswered.
        const QString answered = "fld_sec3_partB_sec85_transfer_%1=0;fld_sec3_partB_sec85_1_%1=1;"
                                 "fld_sec3_partB_sec86_1_election_%1=0;fld_sec3_partB_sec87_amalg_%1=1;"
                                 "fld_sec3_partB_sec88_%1=0";

        // A new form fails every check except Part B, whose rows are all blank. The messages come
        // in the order kind, NAICS, period, short years, chart.
        QTest::newRow("new form: every check in order")
            << "" << QDate() << QDate() << QStringList{kind, naics, period, shortYear, chart};
        QTest::newRow("complete") << QString(kComplete) << from << to << QStringList{};
        QTest::newRow("kind unanswered") << QString(kComplete) + ";fld_ClaimType=-1" << from << to << QStringList{kind};
        // NAICS codes made only of spaces count as absent.
        QTest::newRow("NAICS codes only blanks")
            << QString(kComplete) + ";fld_naics_2=  ;fld_naics_4= " << from << to << QStringList{naics};
        QTest::newRow("one NAICS code is enough")
            << QString(kComplete) + ";fld_naics_2=;fld_naics_4=541110" << from << to << QStringList{};
        // The period check fails when either date is missing.
        QTest::newRow("no end date") << QString(kComplete) << from << QDate() << QStringList{period};
        QTest::newRow("no start date") << QString(kComplete) << QDate() << to << QStringList{period};
        QTest::newRow("short years unanswered")
            << QString(kComplete) + ";fld_bShortYear=-1" << from << to << QStringList{shortYear};
        QTest::newRow("chart unanswered")
            << QString(kComplete) + ";fld_isSubmitGroupChart=-1" << from << to << QStringList{chart};
        QTest::newRow("Part B row with every answer")
            << QString(kComplete) + ";fld_account_num_3=123456789RC0001;" + answered.arg(3) << from << to
            << QStringList{};
        // A row whose account number is only spaces is skipped, so its missing answers raise
        // nothing.
        QTest::newRow("Part B: blank number, answers missing")
            << QString(kComplete) + ";fld_account_num_2=   ;fld_sec3_partB_sec88_2=0" << from << to << QStringList{};
        // Each of the five Part B rows is checked, so one missing answer in any row gives exactly
        // one Part B message.
        for (int row = 1; row <= 5; ++row) {
            QTest::addRow("Part B row %d, one answer missing", row)
                << QString(kComplete) + QString(";fld_account_num_%1=123456789RC0001;").arg(row) + answered.arg(row) +
                       QString(";fld_sec3_partB_sec87_amalg_%1=-1").arg(row)
                << from << to << QStringList{partB};
        }
        // Rows 1 and 4 have numbers but no answers. Each failing row adds its own message, after
        // the short-year message and before the chart message.
        QTest::newRow("two Part B rows failing: two messages, the chart after them")
            << QString(kComplete) +
                   ";fld_account_num_1=1;fld_account_num_4=4;fld_isSubmitGroupChart=-1;fld_bShortYear=-1"
            << from << to << QStringList{shortYear, partB, partB, chart};
    }

    void validate()
    {
        QFETCH(QString, assignments);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, expected);
        TaxData_T1134 form;
        QVERIFY(setFieldValues(form, assignments));
        form.fld_fromdate = from;
        form.fld_todate = to;
        // The list starts with an entry of its own to show that Validate appends and leaves
        // earlier entries in place. The return value is the number of messages added.
        std::list<CString> messages{CString("earlier message")};
        QCOMPARE(form.Validate(0, messages), expected.size());
        QCOMPARE(messages.front(), CString("earlier message"));
        messages.pop_front();
        QCOMPARE(QStringList(messages.begin(), messages.end()), expected);
    }

    void deduceEntity_data()
    {
        // expected holds first name, last name, entity type and government id. An empty list means
        // deduceEntity returns null.
        QTest::addColumn<int>("claimType");
        QTest::addColumn<QStringList>("expected"); // first, last, entity type, government id; empty: null
        // For an individual the first name is kept untrimmed, while the SIN is trimmed: "
        // 046454286 " becomes "046454286".
        QTest::newRow("individual: SIN trimmed") << 0 << QStringList{" Ann ", "Lee", "1", "046454286"};
        // For a corporation the first name is empty, the corporation name is the last name, and
        // the id is BN1 trimmed with BN2 not appended.
        QTest::newRow("corporation: the business number's root alone")
            << 1 << QStringList{"", "Acme Inc.", "2", "123456789"};
        QTest::newRow("trust: none") << 2 << QStringList{};
        QTest::newRow("partnership: none") << 3 << QStringList{};
        QTest::newRow("unanswered: none") << -1 << QStringList{};
    }

    void deduceEntity()
    {
        QFETCH(int, claimType);
        QFETCH(QStringList, expected);
        TaxData_T1134 form;
        QVERIFY(setFieldValues(form, kAllIdentities));
        // Overrides the first name and BN1 with padded values and fills the address, city,
        // postcode, country and a NAICS code. Even so, none of these reaches the entity's address
        // fields checked below.
        QVERIFY(setFieldValues(form, "fld_firstname= Ann ;fld_BN1= 123456789 ;fld_addr=1 Bay St;fld_city=Toronto;"
                                     "fld_postcode=M5J 2N8;fld_country=CAN;fld_naics_1=541110"));
        form.fld_ClaimType = claimType;
        // The caller owns the returned entity, so it is held in a unique_ptr.
        std::unique_ptr<EntityEntry> entity(form.deduceEntity());
        QCOMPARE(entity != nullptr, !expected.isEmpty());
        if (!entity)
            return;
        // The deduced entity carries id 0.
        QCOMPARE(entity->getId(), 0);
        const QStringList got{entity->getFirstName(), entity->getLastName(), QString::number(entity->getEntityType()),
                              entity->getGovID()};
        QCOMPARE(got, expected);
        const QStringList rest{entity->getAddr1(),  entity->getCityProv(), entity->getCountry(),
                               entity->getPostal(), entity->getEmail(),    entity->getPhone()};
        QCOMPARE(rest, QStringList({"", "", "", "", "", ""}));
    }

    void claimTypeTests_data()
    {
        QTest::addColumn<int>("claimType");
        // The order of the values tested matches the loop in claimTypeTests. Each kind maps to one
        // of 1, 2, 8 and 4, and 100 is true for every kind, unanswered included, while 3 and 0 are
        // always false.
        QTest::addColumn<QList<bool>>("expected"); // isClaimType 1, 2, 8, 4, 100, 3, 0
        QTest::newRow("individual") << 0 << QList<bool>{true, false, false, false, true, false, false};
        QTest::newRow("corporation") << 1 << QList<bool>{false, true, false, false, true, false, false};
        QTest::newRow("trust") << 2 << QList<bool>{false, false, true, false, true, false, false};
        QTest::newRow("partnership") << 3 << QList<bool>{false, false, false, true, true, false, false};
        QTest::newRow("unanswered") << -1 << QList<bool>{false, false, false, false, true, false, false};
    }

    void claimTypeTests()
    {
        QFETCH(int, claimType);
        QFETCH(QList<bool>, expected);
        TaxData_T1134 form;
        form.fld_ClaimType = claimType;
        QList<bool> got;
        for (int entityType : {1, 2, 8, 4, 100, 3, 0})
            got << form.isClaimType(entityType);
        QCOMPARE(got, expected);
        // The four single-kind predicates must agree with isClaimType for 1, 2, 8 and 4
        // respectively.
        const QList<bool> single{form.isIndividual(), form.isCorp(), form.isTrust(), form.isPartnership()};
        QCOMPARE(single, expected.mid(0, 4));
    }

    void filingNumber_data()
    {
        QTest::addColumn<int>("claimType");
        QTest::addColumn<QStringList>("numbers"); // SIN, BN1, BN2, trust number, PN1, PN2
        QTest::addColumn<QString>("expected");
        // The numbers carry stray spaces to show which of them are kept as stored.
        const QStringList all{" 046454286 ", " 123456789", "0001 ", "T12345678", "987654321", "0002"};
        QTest::newRow("unanswered: SIN as stored") << -1 << all << " 046454286 ";
        QTest::newRow("individual") << 0 << all << " 046454286 ";
        // " 123456789" + "RC" + "0001 " gives " 123456789RC0001 ", with neither part trimmed.
        QTest::newRow("corporation, untrimmed") << 1 << all << " 123456789RC0001 ";
        // With BN1 and BN2 empty only the "RC" infix is left. The SIN of "1" shows that it is not
        // used as a fallback.
        QTest::newRow("corporation, no number") << 1 << QStringList{"1", "", "", "", "", ""} << "RC";
        QTest::newRow("trust") << 2 << all << "T12345678";
        QTest::newRow("partnership") << 3 << all << "987654321RZ0002";
        QTest::newRow("partnership, no number") << 3 << QStringList{"1", "", "", "", "", ""} << "RZ";
        // A kind outside 0 to 3 falls back to the SIN, as an unanswered kind does.
        QTest::newRow("unknown kind: SIN") << 7 << all << " 046454286 ";
    }

    void filingNumber()
    {
        QFETCH(int, claimType);
        QFETCH(QStringList, numbers);
        QFETCH(QString, expected);
        TaxData_T1134 form;
        form.fld_ClaimType = claimType;
        // The order matches the numbers column: SIN, BN1, BN2, trust number, PN1, PN2.
        CStringField* fields[] = {&form.fld_SIN,          &form.fld_BN1, &form.fld_BN2,
                                  &form.fld_trust_number, &form.fld_PN1, &form.fld_PN2};
        for (int i = 0; i < numbers.size(); ++i)
            *fields[i] = numbers[i];
        // out starts with text of its own, and the comparison shows getFilingNumber replaces it
        // rather than appending.
        CString out("earlier text");
        form.getFilingNumber(out);
        QCOMPARE(QString(out), expected);
    }

    void filingName_data()
    {
        QTest::addColumn<int>("claimType");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("expected");
        // An individual's name joins the trimmed first name, initial and last name with single
        // spaces: " Ann ", "B", "Lee  " gives "Ann B Lee".
        QTest::newRow("individual") << 0 << "B"
                                    << "Ann B Lee";
        // An initial of only spaces is dropped along with its separator, giving "Ann Lee".
        QTest::newRow("individual without initial") << 0 << "  "
                                                    << "Ann Lee";
        QTest::newRow("unanswered") << -1 << "B"
                                    << "Ann B Lee";
        // The corporation name is returned as stored, leading space included.
        QTest::newRow("corporation") << 1 << "B"
                                     << " Acme Inc.";
        QTest::newRow("trust") << 2 << "B"
                               << "Lee Family Trust";
        QTest::newRow("partnership") << 3 << "B"
                                     << "Lee Partners";
    }

    void filingName()
    {
        QFETCH(int, claimType);
        QFETCH(QString, initial);
        QFETCH(QString, expected);
        TaxData_T1134 form;
        form.fld_ClaimType = claimType;
        form.fld_firstname = " Ann ";
        form.fld_initial = initial;
        form.fld_lastname = "Lee  ";
        form.fld_CorpName = " Acme Inc.";
        form.fld_trust_name = "Lee Family Trust";
        form.fld_PtnrName = "Lee Partners";
        CString out("earlier text");
        form.getFilingName(out);
        QCOMPARE(QString(out), expected);
    }

    // The tax year stays 0 until the end date is set, whatever the start date. After that it is
    // the end date's year, so a period from 2023-04-01 to 2024-03-31 gives 2024.
    void taxYearIsTheEndDatesYear()
    {
        TaxData_T1134 form;
        QCOMPARE(form.getTaxYear(), 0);
        form.fld_fromdate = QDate(2023, 4, 1);
        QCOMPARE(form.getTaxYear(), 0);
        form.fld_todate = QDate(2024, 3, 31);
        QCOMPARE(form.getTaxYear(), 2024);
    }
};

// The tests create no QApplication, since none of them needs an event loop or widgets.
QTEST_APPLESS_MAIN(TestT1134)
#include "tst_t1134.moc"
