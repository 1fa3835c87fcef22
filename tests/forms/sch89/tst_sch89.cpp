#include "sch89/TaxData_Sch89.h"

#include "EntityEntry.h"
#include "FormClassCheck.h"
#include "FormFieldCheck.h"
#include "../FullBNCases.h"
#include "../SersContentCheck.h"
#include "../SersFieldTable.h"
#include "GlobalTables.h"

#include <QLocale>
#include <QtTest>

#include <memory>
#include <string>

using namespace testsupport;

namespace {

// The patterns of the schedule's field kinds.
const char* const kQuestion = "int(initial -1, attr 0, extra 0, flags FIELD_FLAGS)";
const char* const kLine110 = "float(total 0, initial 0, computed 0, attr 0, extra 0, flags FIELD_FLAGS)";

// The schedule's 384 fields in their stored order, written out from the
// form's field table: the identification, lines 003-005, the rows of each
// table one after the other, the totals, the policies, Part 7, the status.
std::vector<ExpectedField> sch89Fields()
{
    ExpectedFieldList fields;
    // Entries keep call order, which must match the form's stored order.
    auto add = [&](const std::string& name, const std::string& pattern) { fields.add(name, pattern); };
    auto rowName = [](int line, int row) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "fld_%03d_%d", line, row);
        return std::string(buf);
    };
    // Adds a table row by row, each row's columns left to right; a cell's id is row × 100000 +
    // line, so fld_084_12 gets 1200084 and fld_160_15 gets 1500160.
    auto table = [&](int rows, std::vector<std::pair<int, std::string>> columns) {
        for (int r = 1; r <= rows; ++r)
            for (const auto& [line, pattern] : columns)
                add(rowName(line, r), withId(pattern, r * 100000 + line));
    };

    fields.addIdentification();
    add("fld_003", "date 0 id 3");
    add("fld_004", withId(kQuestion, 4));
    add("fld_005", withId(kQuestion, 5));

    // Part 2A: 12 rows of a text, a date and six amounts.
    table(12, {{80, "text 20"},
               {82, "date 0"},
               {84, "amount"},
               {86, "amount"},
               {88, "amount"},
               {90, "amount"},
               {92, "amount"},
               {94, "amount"}});
    // Totals exist only for the six amount columns and carry no id.
    for (const char* name :
         {"fld_084_total", "fld_086_total", "fld_088_total", "fld_090_total", "fld_092_total", "fld_094_total"})
        add(name, "amount");
    table(15, {{100, "date 0"},
               {110, kLine110},
               {120, "amount"},
               {130, "amount"},
               {140, "amount"},
               {150, "amount"},
               {160, "amount"}});
    add("fld_110_total", kLine110);
    for (const char* name : {"fld_120_total", "fld_130_total", "fld_140_total", "fld_150_total", "fld_160_total"})
        add(name, "amount");
    table(10, {{200, "date 0"}, {210, "amount"}, {220, "amount"}});
    table(10, {{250, "date 0"}, {261, "amount"}, {262, "amount"}, {270, "amount"}});
    table(15, {{300, "text 200"}, {310, "text 20"}, {320, "date 0"}});
    table(5, {{330, "text 200"}, {335, "text 20"}, {340, "date 0"}});
    // Two policies, the second with the same names plus the suffix "2".
    for (const char* suffix : {"", "2"}) {
        add(std::string("fld_insured_individual_name") + suffix, "text 80");
        add(std::string("fld_beneficiary_name") + suffix, "text 80");
        add(std::string("fld_policy_num") + suffix, "text 80");
        add(std::string("fld_ACB") + suffix, "amount");
        add(std::string("fld_total_net_proceeds") + suffix, "amount");
        add(std::string("fld_policy_redemption_date") + suffix, "date 0");
    }
    add("fld_LineA", "amount");
    add("fld_LineB", "amount");
    add("fld_400", "amount id 400");
    add("fld_400_after", "amount");
    add("fld_410", "amount id 410");
    add("fld_410_after", "amount");
    add("fld_7E", "amount");
    add("fld_420", "amount id 420");
    add("fld_420_after", "amount");
    add("fld_7G", "amount");
    add("fld_430", "amount id 430");
    add("fld_bSetStatus", "check");
    add("fld_FileStatus", "question");
    add("fld_ConfirmCode", "text 80");
    add("fld_FileDate", "text 80");
    return fields.fields();
}

double amountOf(const TaxData_Sch89& form, const char* name)
{
    // A name with no field yields NaN, which no expected value equals, so a wrong name fails the
    // comparison instead of reading 0.
    const CField* field = form.findField(name);
    return field ? field->getVariant().toDouble() : qQNaN();
}

// Lines 400, 410 and 430 of a form whose Part 7 is all 0.
QString zeroPart7()
{
    return fc("400", "0.00") + fc("410", "0.00") + fc("430", "0.00");
}

} // namespace

class TestSch89 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Amounts keep their '.' whatever the user's locale.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada));
    }

    // The class must register as FORM_SCH89 with 384 fields.
    void fieldList() { checkFormClass<TaxData_Sch89>(FORM_SCH89, 384); }

    void fieldTable()
    {
        TaxData_Sch89 form;
        checkFieldTable(form, sch89Fields());
    }

    void newFormIsEmpty()
    {
        TaxData_Sch89 form;
        // A new form's phone holds zeros in the (000)-0000000 shape rather than empty text, which
        // is why most sersContent rows set fld_phone empty.
        QCOMPARE(QString(form.fld_phone.m_val), QStringLiteral("(000)-0000000"));
        // The date starts invalid, questions and file status at -1, province at 0.
        QVERIFY(!form.fld_003.IsValid());
        QCOMPARE(form.fld_004.m_val, -1);
        QCOMPARE(form.fld_FileStatus.m_val, -1);
        QCOMPARE(form.fld_iprovince.m_val, 0);
    }

    void fullBN_data() { addFullBNRows(); }
    // Each row of addFullBNRows is run against this class.
    void fullBN() { checkFullBNRow<TaxData_Sch89>(); }

    void deduceEntity()
    {
        TaxData_Sch89 form;
        // Name and number are padded with spaces to show which of them the entity trims.
        form.fld_corp_name = "  Acme Holdings Ltd. ";
        form.fld_BN1 = " 123456789 ";
        form.fld_address = "1 Main St";
        std::unique_ptr<EntityEntry> entity(form.deduceEntity());
        QVERIFY(entity);
        QCOMPARE(entity->getId(), 0);
        // The corporation name becomes the last name, spaces kept; the first name stays empty.
        QCOMPARE(QString(entity->getLastName()), QStringLiteral("  Acme Holdings Ltd. "));
        QVERIFY(entity->getFirstName().isEmpty());
        // The business number, unlike the name, is trimmed.
        QCOMPARE(QString(entity->getGovID()), QStringLiteral("123456789"));
        QCOMPARE(entity->getEntityType(), int(EntityEntry::ENTITY_CORP));
        // The address is not carried over, though set.
        QVERIFY(entity->getAddr1().isEmpty());
        QVERIFY(entity->getPostal().isEmpty());
    }

    void calculate_data()
    {
        QTest::addColumn<QString>("values");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("expected");

        // An empty string sets nothing, so every line and 430 stay 0.
        QTest::newRow("all zero: 430") << ""
                                       << "fld_430" << 0.0;
        // Row 12 is the last row of Part 2A: 30 + 5 = 35 shows it counts.
        QTest::newRow("last 2A row counts in its total") << "fld_084_12=30;fld_084_1=5"
                                                         << "fld_084_total" << 35.0;
        QTest::newRow("last 2B row counts in its total") << "fld_160_15=7.25"
                                                         << "fld_160_total" << 7.25;
        QTest::newRow("row without business number or date counts") << "fld_086_4=100;fld_120_9=50"
                                                                    << "fld_LineB" << 150.0;
        // Line A adds the 084 and 110 columns: 100 + (-250) = -150, floored to 0.
        QTest::newRow("7A floored: 100 and -250") << "fld_084_2=100;fld_110_3=-250"
                                                  << "fld_LineA" << 0.0;
        // The column total stays -250; only line A is floored.
        QTest::newRow("7A keeps the negative column total") << "fld_084_2=100;fld_110_3=-250"
                                                            << "fld_110_total" << -250.0;
        QTest::newRow("7A exactly 0") << "fld_084_2=100;fld_110_3=-100"
                                      << "fld_LineA" << 0.0;
        QTest::newRow("7A positive") << "fld_084_2=100;fld_110_3=-40"
                                     << "fld_LineA" << 60.0;
        QTest::newRow("7B keeps its sign") << "fld_086_1=-40;fld_120_1=10"
                                           << "fld_LineB" << -30.0;
        QTest::newRow("7B enters 7F negative") << "fld_086_1=-40;fld_120_1=10;fld_410=100"
                                               << "fld_420_after" << 70.0;
        QTest::newRow("7C floored") << "fld_088_1=20;fld_130_1=-21"
                                    << "fld_400_after" << 0.0;
        QTest::newRow("7C sums") << "fld_088_1=20;fld_130_1=1.5"
                                 << "fld_400_after" << 21.5;
        QTest::newRow("7D keeps its sign") << "fld_090_5=-3;fld_140_5=1"
                                           << "fld_410_after" << -2.0;
        QTest::newRow("7E from line 150") << "fld_092_1=4;fld_150_2=6"
                                          << "fld_7E" << 10.0;
        QTest::newRow("line 400 below 0 becomes 0") << "fld_400=-500"
                                                    << "fld_400" << 0.0;
        QTest::newRow("line 400 below 0 adds nothing to 7F") << "fld_400=-500;fld_410=10"
                                                             << "fld_420_after" << 10.0;
        QTest::newRow("line 400 kept") << "fld_400=500"
                                       << "fld_400" << 500.0;
        QTest::newRow("negative 410 and 420 enter 7F") << "fld_400=100;fld_410=-30;fld_420=-20"
                                                       << "fld_420_after" << 50.0;
        // Each line gets a distinct power of two, so 255 = 1 + 2 + ... + 128 shows every one
        // counted exactly once in 7F.
        QTest::newRow("7F of every line")
            << "fld_084_1=1;fld_086_1=2;fld_400=4;fld_088_1=8;fld_410=16;fld_090_1=32;fld_092_1=64;fld_420=128"
            << "fld_420_after" << 255.0;
        QTest::newRow("7G from both tables") << "fld_094_1=3;fld_160_1=4"
                                             << "fld_7G" << 7.0;
        QTest::newRow("7F below 7G: 430 is 0") << "fld_400=1000;fld_094_1=1500"
                                               << "fld_430" << 0.0;
        QTest::newRow("7F above 7G: 430") << "fld_400=1500;fld_160_2=1000"
                                          << "fld_430" << 500.0;
        QTest::newRow("7F equal to 7G: 430 is 0") << "fld_400=1000;fld_094_1=1000"
                                                  << "fld_430" << 0.0;
        QTest::newRow("Part 3 amounts enter no sum") << "fld_210_1=100;fld_ACB=5"
                                                     << "fld_430" << 0.0;
    }

    void calculate()
    {
        QFETCH(QString, values);
        QFETCH(QString, field);
        QFETCH(double, expected);
        TaxData_Sch89 form;
        QVERIFY(setFieldValues(form, values));
        // Calculate must return 0 on every row.
        QCOMPARE(form.Calculate(), 0);
        QCOMPARE(amountOf(form, field.toUtf8().constData()), expected);
        // A second run gives the same (line 400 stays 0).
        form.Calculate();
        QCOMPARE(amountOf(form, field.toUtf8().constData()), expected);
    }

    void validate_data()
    {
        QTest::addColumn<QString>("values");
        QTest::addColumn<QStringList>("expected");

        // A form that passes; each row below appends one assignment to it, so only that field
        // differs.
        const QString good = QStringLiteral("fld_corp_name=Acme;fld_003=2024-06-30;fld_004=0;fld_005=1;");
        const QString name = QStringLiteral("Please enter corp. name at Field 002.");
        const QString date = QStringLiteral("Date field [003] is invalid.");
        const QString q4 = QStringLiteral("Please answer Field 004.");
        const QString q5 = QStringLiteral("Please answer Field 005.");
        QTest::newRow("all filled") << good << QStringList();
        // Messages come in field order: name, date, 004, 005.
        QTest::newRow("nothing filled") << QString() << QStringList{name, date, q4, q5};
        // A name of only blanks counts as missing.
        QTest::newRow("name of blanks") << good + "fld_corp_name=   " << QStringList{name};
        QTest::newRow("zero date") << good + "fld_003=1899-12-30" << QStringList{date};
        QTest::newRow("no date") << "fld_corp_name=Acme;fld_004=0;fld_005=1" << QStringList{date};
        // Answers 0 and 1 pass, -1 and -2 do not.
        QTest::newRow("004 answered No") << good + "fld_004=1" << QStringList();
        QTest::newRow("005 unanswered") << good + "fld_005=-1" << QStringList{q5};
        QTest::newRow("004 below -1") << good + "fld_004=-2" << QStringList{q4};
    }

    void validate()
    {
        QFETCH(QString, values);
        QFETCH(QStringList, expected);
        checkValidate<TaxData_Sch89>(values, expected);
    }

    void sersContent_data()
    {
        QTest::addColumn<QString>("values");
        QTest::addColumn<QString>("expected");

        // Business number, address, city, postal code, file status and confirmation code are set
        // too, yet none of them appears in identOut.
        const QString ident = QStringLiteral(
            "fld_corp_name=Acme Ltd;fld_003=2024-06-30;fld_004=0;fld_005=0;fld_contact_person=Jo Smith;"
            "fld_firm_name=Smith CPA;fld_phone=(613)-5550100;fld_phone_ext=12;fld_BN1=123456789;fld_BN2=0001;"
            "fld_address=1 Main St;fld_city=Ottawa;fld_postcode=K1A 0B1;fld_FileStatus=1;fld_ConfirmCode=X;");
        // Answers of 0 go out as "1"; the phone loses its brackets and dash, "(613)-5550100"
        // becoming "6135550100".
        const QString identOut = fc("002", "Acme Ltd") + fc("003", "2024-06-30") + fc("004", "1") + fc("005", "1") +
                                 fc("019", "Jo Smith") + fc("024", "Smith CPA") + fc("022", "6135550100") +
                                 fc("023", "12");

        // An empty form still sends both questions as "2", the default phone as ten zeros, and
        // Part 7's zeros.
        QTest::newRow("empty form") << QString()
                                    << fc("004", "2") + fc("005", "2") + fc("022", "0000000000") + zeroPart7();
        QTest::newRow("identification only") << ident << identOut + zeroPart7();
        QTest::newRow("questions No and unanswered")
            << "fld_004=1;fld_005=-1;fld_phone=" << fc("004", "2") + fc("005", "2") + zeroPart7();
        // &, < and > are escaped once as entities; accented letters pass unchanged.
        QTest::newRow("user text escaped once") << "fld_phone=;fld_corp_name=A & B <Ltd>;fld_firm_name=Société Générale"
                                                << fc("002", "A &amp; B &lt;Ltd&gt;") + fc("004", "2") +
                                                       fc("005", "2") + fc("024", "Société Générale") + zeroPart7();
        QTest::newRow("2A rows 3 and 7 as rows 1 and 2")
            << "fld_phone=;fld_080_3=111111111;fld_082_3=2020-01-31;fld_084_3=10;fld_086_3=20;fld_088_3=0;"
               "fld_090_3=30;fld_092_3=40;fld_094_3=50;"
               "fld_080_7= 222222222 ;fld_094_7=-5;"
               "fld_084_5=99;fld_080_9=   ;fld_086_9=7"
            << fc("004", "2") + fc("005", "2") + fc("080", "111111111", 1) + fc("082", "2020-01-31", 1) +
                   fc("084", "10.00", 1) + fc("086", "20.00", 1) + fc("090", "30.00", 1) + fc("092", "40.00", 1) +
                   fc("094", "50.00", 1) + fc("080", " 222222222 ", 2) + fc("094", "-5.00", 2) + zeroPart7();
        QTest::newRow("2B dateless and zero-dated rows skipped")
            << "fld_phone=;fld_110_1=5;fld_100_2=1899-12-30;fld_120_2=6;fld_100_4=2021-12-31;fld_110_4=1.5;"
               "fld_160_4=0.004;fld_100_15=2022-12-31;fld_150_15=8"
            << fc("004", "2") + fc("005", "2") + fc("100", "2021-12-31", 1) + fc("110", "1.50", 1) +
                   fc("100", "2022-12-31", 2) + fc("150", "8.00", 2) + zeroPart7();
        // The 200-220 and 250-270 sections number their rows apart, each from 1; a row holding
        // only a date is still sent.
        QTest::newRow("Part 3 sections, rows numbered apart")
            << "fld_phone=;fld_200_2=1999-12-31;fld_220_2=300;fld_250_1=2005-12-31;fld_261_1=1;fld_270_1=3;"
               "fld_250_10=2010-12-31"
            << fc("004", "2") + fc("005", "2") + fc("200", "1999-12-31", 1) + fc("220", "300.00", 1) +
                   fc("250", "2005-12-31", 1) + fc("261", "1.00", 1) + fc("270", "3.00", 1) +
                   fc("250", "2010-12-31", 2) + zeroPart7();
        // Part 4 and 5 rows go out when their name line, 300 or 330, is filled: row 15 becomes row
        // 1, and rows with a number or 335 but no name are skipped.
        QTest::newRow("Parts 4 and 5 keyed by name")
            << "fld_phone=;fld_300_15=Sub Inc;fld_310_15=987654321RC0001;fld_310_1=no name;"
               "fld_330_2=Family Trust;fld_340_2=2023-03-01;fld_335_1=T1"
            << fc("004", "2") + fc("005", "2") + fc("300", "Sub Inc", 1) + fc("310", "987654321RC0001", 1) +
                   fc("330", "Family Trust", 1) + fc("340", "2023-03-01", 1) + zeroPart7();
        QTest::newRow("policies keyed by the insured's name")
            << "fld_phone=;fld_insured_individual_name=Ann;fld_ACB=0;fld_total_net_proceeds=1000;"
               "fld_policy_redemption_date=2022-05-05;fld_beneficiary_name2=Bob;fld_ACB2=5"
            << fc("004", "2") + fc("005", "2") + fc("350", "Ann") + fc("354", "1000.00") + fc("355", "2022-05-05") +
                   zeroPart7();
        QTest::newRow("line 420 at 0.004 left out")
            << "fld_phone=;fld_420=0.004;fld_400=12.5"
            << fc("004", "2") + fc("005", "2") + fc("400", "12.50") + fc("410", "0.00") + fc("430", "0.00");
        // Nothing recalculates, so 400 goes out as 0.00 and 430 as the 7 set.
        QTest::newRow("line 420 at -0.01 sent") << "fld_phone=;fld_420=-0.01;fld_410=-3;fld_430=7"
                                                << fc("004", "2") + fc("005", "2") + fc("400", "0.00") +
                                                       fc("410", "-3.00") + fc("420", "-0.01") + fc("430", "7.00");
    }

    // The content as the fields stand: no recalculation.
    void sersContent()
    {
        QFETCH(QString, values);
        QFETCH(QString, expected);
        TaxData_Sch89 form;
        QVERIFY(setFieldValues(form, values));
        QCOMPARE(sersContentOf(form), expected);
    }

    // Every line once: the order of the groups, and each text parses back
    // to what was typed.
    void sersContentOfAFullForm()
    {
        TaxData_Sch89 form;
        QVERIFY(setFieldValues(
            form, QStringLiteral(
                      "fld_corp_name=Les Placements Émile & Fils <Québec>;fld_003=2024-12-31;fld_004=0;fld_005=1;"
                      "fld_contact_person=Émile;fld_firm_name=Firm;fld_phone=(514)-5551234;fld_phone_ext=9;"
                      "fld_080_1=1;fld_082_1=2001-01-01;fld_084_1=1;fld_086_1=2;fld_088_1=3;fld_090_1=4;fld_092_1=5;"
                      "fld_094_1=6;fld_100_1=2002-02-02;fld_110_1=7;fld_120_1=8;fld_130_1=9;fld_140_1=10;fld_150_1=11;"
                      "fld_160_1=12;fld_200_1=1998-01-01;fld_210_1=13;fld_220_1=14;fld_250_1=2001-12-31;fld_261_1=15;"
                      "fld_262_1=16;fld_270_1=17;fld_300_1=P4;fld_310_1=B4;fld_320_1=2003-03-03;fld_330_1=P5;"
                      "fld_335_1=T5;fld_340_1=2004-04-04;fld_insured_individual_name=I1;fld_beneficiary_name=B1;"
                      "fld_policy_num=N1;fld_ACB=18;fld_total_net_proceeds=19;fld_policy_redemption_date=2005-05-05;"
                      "fld_insured_individual_name2=I2;fld_beneficiary_name2=B2;fld_policy_num2=N2;fld_ACB2=20;"
                      "fld_total_net_proceeds2=21;fld_policy_redemption_date2=2006-06-06;fld_400=22;fld_410=23;"
                      "fld_420=24")));
        form.Calculate();
        QStringList values;
        // values collects each element's text as parsed back, in output order.
        const QString xml = sersContentOf(form, &values);
        // Texts come back unescaped: answers 0 and 1 as "1" and "2", the phone as digits, amounts
        // with two decimals, 430 last.
        QCOMPARE(values, QStringList({"Les Placements Émile & Fils <Québec>",
                                      "2024-12-31",
                                      "1",
                                      "2",
                                      "Émile",
                                      "Firm",
                                      "5145551234",
                                      "9",
                                      "1",
                                      "2001-01-01",
                                      "1.00",
                                      "2.00",
                                      "3.00",
                                      "4.00",
                                      "5.00",
                                      "6.00",
                                      "2002-02-02",
                                      "7.00",
                                      "8.00",
                                      "9.00",
                                      "10.00",
                                      "11.00",
                                      "12.00",
                                      "1998-01-01",
                                      "13.00",
                                      "14.00",
                                      "2001-12-31",
                                      "15.00",
                                      "16.00",
                                      "17.00",
                                      "P4",
                                      "B4",
                                      "2003-03-03",
                                      "P5",
                                      "T5",
                                      "2004-04-04",
                                      "I1",
                                      "B1",
                                      "N1",
                                      "18.00",
                                      "19.00",
                                      "2005-05-05",
                                      "I2",
                                      "B2",
                                      "N2",
                                      "20.00",
                                      "21.00",
                                      "2006-06-06",
                                      "22.00",
                                      "23.00",
                                      "24.00",
                                      "111.00"}));
        QVERIFY(xml.contains(fc("430", "111.00")));
        // Accented text goes out as UTF-8.
        QVERIFY(CString(xml).toStdStringUTF8().find("\xc3\x89mile") != std::string::npos);
    }

    void sersContentAppends()
    {
        TaxData_Sch89 form;
        form.fld_corp_name = "Acme";
        checkSersContentAppends(form);
    }
};

// No application object is created for these tests.
QTEST_APPLESS_MAIN(TestSch89)
#include "tst_sch89.moc"
