/*
 * Qt Test suite for the TaxData_T2054 form class. It checks the form's field count and field table
 * against an expected list, its business-number and entity handling, and Calculate results through
 * traced rows. It also covers the payment-due test, validation messages and the SERS content the
 * form emits. Data-driven checks pair a *_data slot, which adds named rows, with a slot that
 * fetches those columns. Each check fills a fresh form from a "name=value;..." string through
 * setFieldValues, then calls Calculate, Validate or the content writer. initTestCase runs first
 * and sets a French Canadian default locale, so amounts written with a point (for example
 * "2500.00") show the output does not follow the locale's decimal comma.
 */
#include "t2054/TaxData_T2054.h"

#include "EntityEntry.h"
#include "FormClassCheck.h"
#include "FormFieldCheck.h"
#include "../FullBNCases.h"
#include "../SersContentCheck.h"
#include "../SersFieldTable.h"
#include "GlobalTables.h"

#include <QLocale>
#include <QtTest>

#include <cmath>
#include <list>
#include <memory>
#include <string>

using namespace testsupport;

namespace {

// Pattern for a yes/no question stored as an int that starts at -1. The validation rows treat -1
// as unanswered.
const char* const kQuestion = "int(initial -1, attr 0, extra 0, flags FIELD_FLAGS)";
// Pattern for a computed amount with a running total.
const char* const kComputed = "float(total 0, initial 0, computed 1, attr 0, extra 0, flags FIELD_FLAGS)";

// The election's 176 fields in their stored order, written out from the
// form's field table.
std::vector<ExpectedField> t2054Fields()
{
    // Builds the list in the order the fields are stored, since the field-table check compares
    // against this sequence.
    ExpectedFieldList fields;
    auto add = [&](const std::string& name, const std::string& pattern) { fields.add(name, pattern); };
    auto table = [&](int rows, std::vector<std::pair<int, std::string>> columns) {
        for (int r = 1; r <= rows; ++r)
            for (const auto& [line, pattern] : columns)
                add("fld_" + std::to_string(line) + "_" + std::to_string(r), withId(pattern, r * 100000 + line));
    };

    fields.addIdentification();
    add("fld_100", "amount id 100");
    add("fld_110", "amount id 110");
    add("fld_ExcessAmt", kComputed);
    add("fld_120", "date 0 id 120");
    add("fld_130", "date 0 id 130");
    add("fld_140", "date 0 id 140");
    add("fld_150", withId(kQuestion, 150));
    add("fld_200", withId(kQuestion, 200));
    table(10, {{210, "text 120"}, {220, "text 15"}, {230, "date 0"}});
    table(5, {{250, "text 120"}, {255, "text 9"}, {260, "date 0"}});
    table(5, {{330, "text 10"},
              {331, "text 100"},
              {332, "date 0"},
              {333, "amount"},
              {334, "amount"},
              {335, "amount"},
              {336, kComputed}});
    // The four Part 5 column totals come after the whole table and carry no id.
    for (const char* name : {"fld_333_total", "fld_334_total", "fld_335_total", "fld_336_total"})
        add(name, kComputed);
    table(10, {{337, "text 100"}, {338, "text 20"}, {339, "date 0"}, {340, "amount"}});
    // Two blocks of six fields (350 to 355 and 360 to 365), each with an id equal to its line
    // number.
    for (int base : {350, 360}) {
        add("fld_" + std::to_string(base), withId("text 80", base));
        add("fld_" + std::to_string(base + 1), withId("text 80", base + 1));
        add("fld_" + std::to_string(base + 2), withId("text 20", base + 2));
        add("fld_" + std::to_string(base + 3), withId("amount", base + 3));
        add("fld_" + std::to_string(base + 4), withId("amount", base + 4));
        add("fld_" + std::to_string(base + 5), withId("date 0", base + 5));
    }
    add("fld_Line100", kComputed);
    add("fld_8A", kComputed);
    add("fld_DueMonths", "amount");
    add("fld_8B", kComputed);
    add("fld_8C", kComputed);
    add("fld_Months8D", kComputed);
    add("fld_8D", kComputed);
    add("fld_320", withId(kComputed, 320));
    add("fld_9A", kComputed);
    add("fld_375", withId(kComputed, 375));
    add("fld_LatePenalty", kComputed);
    add("fld_Part3Tax", kComputed);
    add("fld_B4F400", kComputed);
    add("fld_400", "amount id 400");
    add("fld_960", "text 120 id 960");
    add("fld_961", "text 80 id 961");
    add("fld_963", "date 0 id 963");
    add("fld_bSetStatus", "check");
    add("fld_FileStatus", "question");
    add("fld_ConfirmCode", "text 80");
    add("fld_FileDate", "text 80");
    return fields.fields();
}

// "fld_A=1;fld_B=2" read back from the form, with a tolerance for sums.
void compareAmounts(const TaxData_T2054& form, const QString& expected)
{
    // Empty pieces, such as one after a trailing ';', are skipped. The name is the text before the
    // first '=' and the value is everything after it.
    for (const QString& part : expected.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = part.section(QLatin1Char('='), 0, 0);
        // A value that does not parse as a number becomes 0, so a typo in the expected text
        // compares against zero.
        const double want = part.section(QLatin1Char('='), 1).toDouble();
        const CField* field = form.findField(name.toStdString());
        // A name the form does not know fails here, with the name as the message. A failing
        // QVERIFY2 returns from this helper, so checking stops at the first mismatch.
        QVERIFY2(field, qPrintable(name));
        const double got = field->getVariant().toDouble();
        // Uses an absolute tolerance of 1e-9, which is enough for sums of values written with at
        // most two decimals.
        QVERIFY2(std::fabs(got - want) < 1e-9,
                 qPrintable(QStringLiteral("%1 is %2, expected %3").arg(name).arg(got).arg(want)));
    }
}

} // namespace

class TestT2054 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada)); }

    // The class must report 176 fields under FORM_T2054.
    void fieldList() { checkFormClass<TaxData_T2054>(FORM_T2054, 176); }

    void fieldTable()
    {
        TaxData_T2054 form;
        checkFieldTable(form, t2054Fields());
    }

    // The business-number rows are shared by all forms; checkFullBNRow runs each one against this
    // form.
    void fullBN_data() { addFullBNRows(); }
    void fullBN() { checkFullBNRow<TaxData_T2054>(); }

    void deduceEntity()
    {
        TaxData_T2054 form;
        form.fld_corp_name = " Acme ";
        form.fld_BN1 = "\t123456789 ";
        // The form returns a new entity, which the unique_ptr owns and deletes.
        std::unique_ptr<EntityEntry> entity(form.deduceEntity());
        // The corporation name is passed through with its blanks, while the BN below is trimmed of
        // the tab and spaces.
        QCOMPARE(QString(entity->getLastName()), QStringLiteral(" Acme "));
        QCOMPARE(QString(entity->getGovID()), QStringLiteral("123456789"));
        QCOMPARE(entity->getEntityType(), int(EntityEntry::ENTITY_CORP));
    }

    void calculate_data()
    {
        QTest::addColumn<QString>("values");
        QTest::addColumn<QString>("expected");

        QTest::newRow("2A below 0 is 0") << "fld_100=10000;fld_110=12000"
                                         << "fld_ExcessAmt=0;fld_9A=0;fld_375=0;fld_Part3Tax=0";
        QTest::newRow("2A above 0") << "fld_100=12000;fld_110=10000"
                                    << "fld_ExcessAmt=2000;fld_9A=2000;fld_375=1200;fld_Part3Tax=1200";
        // Column 336 is 333−334−335 per row: row 3 gives 100−150−10=−60, row 1 gives −1 and row 5
        // gives 50. The totals sum the rows, so 336_total = −60−1+50 = −11.
        QTest::newRow("Part 5 row with a loss, in the totals")
            << "fld_333_3=100;fld_334_3=150;fld_335_3=10;fld_333_5=50;fld_335_1=1"
            << "fld_336_3=-60;fld_336_1=-1;fld_336_5=50;fld_333_total=150;fld_334_total=150;"
               "fld_335_total=11;fld_336_total=-11";
        QTest::newRow("penalty: 10,000 and 6 months")
            << "fld_100=10000;fld_DueMonths=6"
            << "fld_Line100=10000;fld_8A=100;fld_8B=0.5;fld_8C=50;fld_Months8D=6;fld_8D=250;fld_320=50;"
               "fld_LatePenalty=50;fld_Part3Tax=6000;fld_B4F400=6050";
        QTest::newRow("penalty capped by 8D")
            << "fld_100=1000000;fld_DueMonths=24"
            << "fld_8A=10000;fld_8B=2;fld_8C=20000;fld_8D=1000;fld_320=1000;fld_LatePenalty=1000";
        // Same penalty path on 12000: 8A=120 and 8C=60. Adding the 1200 of Part III tax gives
        // 1260.
        QTest::newRow("penalty and Part III tax")
            << "fld_100=12000;fld_110=10000;fld_DueMonths=6"
            << "fld_8A=120;fld_8C=60;fld_320=60;fld_LatePenalty=60;fld_Part3Tax=1200;fld_B4F400=1260";
        QTest::newRow("0 months") << "fld_100=10000"
                                  << "fld_Line100=10000;fld_8A=100;fld_8B=0;fld_8C=0;fld_Months8D=0;fld_8D=0;fld_320=0";
        QTest::newRow("negative months: no negative penalty")
            << "fld_100=10000;fld_110=5000;fld_DueMonths=-6"
            << "fld_8B=-0.5;fld_Months8D=-6;fld_8C=0;fld_8D=0;fld_320=0;fld_LatePenalty=0;fld_B4F400=3000";
        QTest::newRow("negative dividend: no negative penalty")
            << "fld_100=-10000;fld_DueMonths=6"
            << "fld_Line100=-10000;fld_8A=-100;fld_8B=0.5;fld_8C=0;fld_8D=250;fld_320=0;fld_LatePenalty=0;"
               "fld_ExcessAmt=0;fld_B4F400=0";
        QTest::newRow("payment not read") << "fld_400=999"
                                          << "fld_B4F400=0;fld_400=999";
    }

    void calculate()
    {
        QFETCH(QString, values);
        QFETCH(QString, expected);
        TaxData_T2054 form;
        QVERIFY(setFieldValues(form, values));
        // Calculate must return 0 for every row.
        QCOMPARE(form.Calculate(), 0);
        compareAmounts(form, expected);
    }

    void hasPaymentDue_data()
    {
        QTest::addColumn<double>("owing");
        QTest::addColumn<int>("expected");
        QTest::addColumn<double>("amount");
        QTest::newRow("1450") << 1450.0 << 1 << 1450.0;
        // 0.009 still counts as owing, while 0.005 below does not, so the cut-off lies between the
        // two.
        QTest::newRow("at the threshold") << 0.009 << 1 << 0.009;
        // When nothing is owing the out value is left untouched, so it keeps the −7 sentinel set
        // in hasPaymentDue.
        QTest::newRow("half a cent") << 0.005 << 0 << -7.0;
        QTest::newRow("zero") << 0.0 << 0 << -7.0;
        QTest::newRow("negative") << -20.0 << 0 << -7.0;
        // NaN compares false against any threshold and is reported as nothing due.
        QTest::newRow("not a number") << qQNaN() << 0 << -7.0;
    }

    // As the amount stands: no recalculation, line 400 not read.
    void hasPaymentDue()
    {
        QFETCH(double, owing);
        QFETCH(int, expected);
        QFETCH(double, amount);
        TaxData_T2054 form;
        // Writes the computed value directly, bypassing Calculate.
        form.fld_B4F400.m_val = owing;
        // A large payment that must not change the answer.
        form.fld_400 = 1e6;
        double got = -7.0;
        QCOMPARE(form.hasPaymentDue(got), expected);
        QCOMPARE(got, amount);
    }

    void hasPaymentDueAfterCalculate()
    {
        TaxData_T2054 form;
        QVERIFY(setFieldValues(form, "fld_100=12000;fld_110=10000;fld_DueMonths=6"));
        form.Calculate();
        double got = 0.0;
        QCOMPARE(form.hasPaymentDue(got), 1);
        // 1260 is the 60 penalty plus the 1200 Part III tax, traced in the "penalty and Part III
        // tax" row.
        QCOMPARE(got, 1260.0);
    }

    void validate_data()
    {
        QTest::addColumn<QString>("values");
        QTest::addColumn<QStringList>("expected");

        const QString good = QStringLiteral("fld_corp_name=Acme;fld_120=2024-06-30;fld_150=0;fld_200=1;");
        const QString name = QStringLiteral("Please enter corp. name at Field 002.");
        const QString date = QStringLiteral("Date field [120 on page 1] is invalid.");
        const QString q150 = QStringLiteral("Please answer question at Field 150.");
        const QString q200 = QStringLiteral("Please answer question at Field 200.");
        QTest::newRow("all filled") << good << QStringList();
        // With nothing filled, the messages come in this order: name, date, question 150, question
        // 200.
        QTest::newRow("nothing filled") << QString() << QStringList{name, date, q150, q200};
        QTest::newRow("name filled, the rest not") << "fld_corp_name=Acme" << QStringList{date, q150, q200};
        // 1899-12-30 is treated as no date and reported as invalid.
        QTest::newRow("zero date") << good + "fld_120=1899-12-30" << QStringList{date};
        // A name made only of blanks counts as empty.
        QTest::newRow("name of blanks") << good + "fld_corp_name= \t" << QStringList{name};
        // −1, the question's initial value, means unanswered.
        QTest::newRow("200 unanswered") << good + "fld_200=-1" << QStringList{q200};
    }

    void validate()
    {
        QFETCH(QString, values);
        QFETCH(QStringList, expected);
        checkValidate<TaxData_T2054>(values, expected);
    }

    void sersContent_data()
    {
        QTest::addColumn<QString>("values");
        QTest::addColumn<QString>("expected");

        const QString noPhone = QStringLiteral("fld_phone=;");
        // Unanswered questions are emitted as "2". The "Yes, No" row shows 0 is written "1" and 1
        // is written "2".
        const QString no = fc("150", "2") + fc("200", "2");

        QTest::newRow("empty form, empty telephone") << noPhone << no;
        // The name is XML-escaped and the phone keeps only its digits. BN, address, city and
        // postcode do not appear in the content.
        QTest::newRow("identification")
            << "fld_corp_name=A & B <Ltd>;fld_contact_person=Émile;fld_phone=(613)-5550100;fld_phone_ext=7;"
               "fld_firm_name=Firm;fld_BN1=123456789;fld_address=1 Main;fld_city=Ottawa;fld_postcode=K1A"
            << fc("002", "A &amp; B &lt;Ltd&gt;") + fc("019", "Émile") + fc("022", "6135550100") + fc("023", "7") +
                   fc("024", "Firm") + no;
        QTest::newRow("Yes, No and unanswered") << noPhone + "fld_150=0;fld_200=1" << fc("150", "1") + fc("200", "2");
        QTest::newRow("only line 120 of the dates")
            << noPhone + "fld_120=2024-01-31;fld_140=1899-12-30" << fc("120", "2024-01-31") + no;
        QTest::newRow("all three dates") << noPhone + "fld_120=2024-01-31;fld_130=2024-01-15;fld_140=2020-06-30"
                                         << fc("120", "2024-01-31") + fc("130", "2024-01-15") +
                                                fc("140", "2020-06-30") + no;
        // 0.004 rounds to 0.00 and is left out. Amounts are written with two decimals.
        QTest::newRow("lines 100 and 110 only when not 0")
            << noPhone + "fld_100=0.004;fld_110=2500" << fc("110", "2500.00") + no;
        QTest::newRow("Part 3 rows 2 and 4 as rows 1 and 2")
            << noPhone + "fld_210_2=Sub A;fld_220_2=123456789RC0001;fld_230_2=2023-05-01;"
                         "fld_210_4=Sub B;fld_230_4=2023-06-01;fld_220_3=no name;fld_210_5=  "
            << no + fc("210", "Sub A", 1) + fc("220", "123456789RC0001", 1) + fc("230", "2023-05-01", 1) +
                   fc("210", "Sub B", 2) + fc("230", "2023-06-01", 2);
        QTest::newRow("Part 3 row 6 and Part 6 row 10 filed")
            << noPhone + "fld_210_6=Late Sub;fld_337_10=Shareholder;fld_340_10=25"
            << no + fc("210", "Late Sub", 1) + fc("337", "Shareholder", 1) + fc("340", "25.00", 1);
        // Part 4 row 1 has a number but no trust name, so only row 3 appears, as row 1.
        QTest::newRow("Part 4 keyed by the trust's name")
            << noPhone + "fld_255_1=T1;fld_250_3=Trust;fld_255_3=T2;fld_260_3=2022-02-02"
            << no + fc("250", "Trust", 1) + fc("255", "T2", 1) + fc("260", "2022-02-02", 1);
        QTest::newRow("Part 5: a quantity only, then a full row")
            << noPhone + "fld_330_2=10;fld_330_4=5;fld_331_4=Goodwill;fld_332_4=2010-01-01;fld_333_4=100;"
                         "fld_334_4=150;fld_335_4=10;fld_336_4=-60"
            << no + fc("330", "10", 1) + fc("330", "5", 2) + fc("331", "Goodwill", 2) + fc("332", "2010-01-01", 2) +
                   fc("333", "100.00", 2) + fc("334", "150.00", 2) + fc("335", "10.00", 2) + fc("336", "-60.00", 2);
        QTest::newRow("policies keyed by the insured's name")
            << noPhone + "fld_351=Nobody;fld_360=Ann;fld_362=P-9;fld_364=1000;fld_365=2021-01-01"
            << no + fc("360", "Ann") + fc("362", "P-9") + fc("364", "1000.00") + fc("365", "2021-01-01");
        QTest::newRow("closing lines: line 400 at 0 absent")
            << noPhone + "fld_320=50;fld_375=1200;fld_400=0;fld_B4F400=1250;fld_8A=100;fld_9A=2000;fld_960=Jo;"
                         "fld_961=President;fld_963=2024-07-01;fld_FileStatus=1;fld_ConfirmCode=C1"
            << no + fc("320", "50.00") + fc("375", "1200.00") + fc("960", "Jo") + fc("961", "President") +
                   fc("963", "2024-07-01");
        QTest::newRow("line 400 of 1450") << noPhone + "fld_400=1450" << no + fc("400", "1450.00");
    }

    // The content as the fields stand: no recalculation.
    void sersContent()
    {
        QFETCH(QString, values);
        QFETCH(QString, expected);
        TaxData_T2054 form;
        QVERIFY(setFieldValues(form, values));
        // sersContentOf returns the content as text to compare with the concatenated fc pieces.
        QCOMPARE(sersContentOf(form), expected);
    }

    void sersContentOfAFullForm()
    {
        TaxData_T2054 form;
        QVERIFY(setFieldValues(
            form, QStringLiteral(
                      "fld_corp_name=Société Émile;fld_contact_person=C;fld_phone=(514)-5551234;fld_phone_ext=1;"
                      "fld_firm_name=F;fld_100=12000;fld_110=10000;fld_120=2024-01-31;fld_130=2024-01-15;"
                      "fld_140=2020-06-30;fld_150=0;fld_200=0;fld_210_1=S;fld_220_1=B;fld_230_1=2023-01-01;"
                      "fld_250_1=T;fld_255_1=N;fld_260_1=2023-02-02;fld_330_1=1;fld_331_1=D;fld_332_1=2010-01-01;"
                      "fld_333_1=100;fld_334_1=150;fld_335_1=10;fld_337_1=H;fld_338_1=111111118;fld_339_1=2024-02-01;"
                      "fld_340_1=5;fld_350=I1;fld_351=B1;fld_352=N1;fld_353=1;fld_354=2;fld_355=2019-01-01;"
                      "fld_360=I2;fld_361=B2;fld_362=N2;fld_363=3;fld_364=4;fld_365=2019-02-02;fld_DueMonths=6;"
                      "fld_400=1260;fld_960=O;fld_961=P;fld_963=2024-07-01")));
        form.Calculate();
        QStringList values;
        // Collects only the emitted values, in output order, for a direct list comparison.
        sersContentOf(form, &values);
        QCOMPARE(values, QStringList({"Société Émile",
                                      "C",
                                      "5145551234",
                                      "1",
                                      "F",
                                      "12000.00",
                                      "10000.00",
                                      "2024-01-31",
                                      "2024-01-15",
                                      "2020-06-30",
                                      "1",
                                      "1",
                                      "S",
                                      "B",
                                      "2023-01-01",
                                      "T",
                                      "N",
                                      "2023-02-02",
                                      "1",
                                      "D",
                                      "2010-01-01",
                                      "100.00",
                                      "150.00",
                                      "10.00",
                                      "-60.00",
                                      "H",
                                      "111111118",
                                      "2024-02-01",
                                      "5.00",
                                      "I1",
                                      "B1",
                                      "N1",
                                      "1.00",
                                      "2.00",
                                      "2019-01-01",
                                      "I2",
                                      "B2",
                                      "N2",
                                      "3.00",
                                      "4.00",
                                      "2019-02-02",
                                      "60.00",
                                      "1200.00",
                                      "1260.00",
                                      "O",
                                      "P",
                                      "2024-07-01"}));
    }

    void sersContentAppends()
    {
        TaxData_T2054 form;
        form.fld_corp_name = "Acme";
        checkSersContentAppends(form);
    }
};

// Runs the tests without creating a QApplication. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TestT2054)
#include "tst_t2054.moc"
