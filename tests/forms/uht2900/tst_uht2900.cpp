/*
 * Tests the UHT2900 data class without its pages. It checks the field count and field table, the
 * Part 8 tax calculation traced over data rows, that Calculate writes only its six result fields
 * and changes nothing on a second run, and the SERS fragment appended for the identification
 * lines. It also checks the entity deduced from the owner's name and number, that Validate adds no
 * message, and that getUIPages appends its six pages behind those already in the list. Entries go
 * in through setFieldValues as "name=value;" strings and results come back by field name through
 * findField.
 */
#include "uht2900/TaxData_UHT2900.h"

#include "FormClassCheck.h"
#include "FormFieldCheck.h"
#include "PageHost.h"

#include "BaseTaxPage.h"
#include "EntityEntry.h"
#include "GlobalTables.h"

#include <QTabWidget>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace testsupport;

namespace {

// How the form builds its questions and the amounts it declares as calculated.
#define QUESTION(line) "int(initial -1, attr 0, extra 0, flags FIELD_FLAGS) id " #line
// A calculated amount's description; fld_550 and fld_400 add their id by string literal
// concatenation, as in COMPUTED " id 550".
#define COMPUTED "float(total 0, initial 0, computed 1, attr 0, extra 0, flags FIELD_FLAGS)"

// The form's fields in their stored order, as its field table gives them.
const std::vector<ExpectedField> kFields = {
    {"fld_Amended", "check"},
    {"fld_Year", "text 4"},
    {"fld_LegalName", "text 80"},
    {"fld_001", "text 20 id 1"},
    {"fld_address", "text 80"},
    {"fld_iprovince", "integer"},
    {"fld_iCountryCode", "integer"},
    {"fld_PostalCode", "text 80"},
    {"fld_phone", "text 20 \"(000)-0000000\""},
    {"fld_phone_ext", "text 6"},
    {"fld_PersonName", "text 80"},
    {"fld_FirmName", "text 80"},
    {"fld_026", "text 80 id 26"},
    {"fld_027", "integer id 27"},
    {"fld_029", "integer id 29"},
    {"fld_028", "text 80 id 28"},
    {"fld_030", "text 20 \"(000)-0000000\" id 30"},
    {"fld_031", "text 6 id 31"},
    {"fld_iCtzCountry", "integer"},
    {"fld_110", QUESTION(110)},
    {"fld_115", "text 15 id 115"},
    {"fld_120", QUESTION(120)},
    {"fld_125", "text 9 id 125"},
    {"fld_200", "text 120 id 200"},
    {"fld_210", "integer id 210"},
    {"fld_220", "text 7 id 220"},
    {"fld_230", "text 120 id 230"},
    {"fld_235", "text 40 id 235"},
    {"fld_240", "check id 240"},
    {"fld_241", "check id 241"},
    {"fld_242", "check id 242"},
    {"fld_243", "check id 243"},
    {"fld_244", "check id 244"},
    {"fld_245", "check id 245"},
    {"fld_260", "text 4 id 260"},
    {"fld_261", "check id 261"},
    {"fld_262", "check id 262"},
    {"fld_263", "check id 263"},
    {"fld_265", "percent id 265"},
    {"fld_270_1", "text 120 id 100270"},
    {"fld_275_1", "percent id 100275"},
    {"fld_270_2", "text 120 id 200270"},
    {"fld_275_2", "percent id 200275"},
    {"fld_270_3", "text 120 id 300270"},
    {"fld_275_3", "percent id 300275"},
    {"fld_270_4", "text 120 id 400270"},
    {"fld_275_4", "percent id 400275"},
    {"fld_270_5", "text 120 id 500270"},
    {"fld_275_5", "percent id 500275"},
    {"fld_270_6", "text 120 id 600270"},
    {"fld_275_6", "percent id 600275"},
    {"fld_270_7", "text 120 id 700270"},
    {"fld_275_7", "percent id 700275"},
    {"fld_270_8", "text 120 id 800270"},
    {"fld_275_8", "percent id 800275"},
    {"fld_270_9", "text 120 id 900270"},
    {"fld_275_9", "percent id 900275"},
    {"fld_280", "amount id 280"},
    {"fld_285", "amount id 285"},
    {"fld_TaxableValue", COMPUTED},
    {"fld_300", QUESTION(300)},
    {"fld_305", "amount id 305"},
    {"fld_310", QUESTION(310)},
    {"fld_315", QUESTION(315)},
    {"fld_320", QUESTION(320)},
    {"fld_325", QUESTION(325)},
    {"fld_330", "text 100 id 330"},
    {"fld_335", "text 9 id 335"},
    {"fld_345", QUESTION(345)},
    {"fld_355", QUESTION(355)},
    {"fld_360", QUESTION(360)},
    {"fld_405", QUESTION(405)},
    {"fld_415", "check id 415"},
    {"fld_425", "check id 425"},
    {"fld_505", QUESTION(505)},
    {"fld_510", "check id 510"},
    {"fld_515", "amount id 515"},
    {"fld_520", "check id 520"},
    {"fld_525", "amount id 525"},
    {"fld_530", "check id 530"},
    {"fld_535", "amount id 535"},
    {"fld_540", "check id 540"},
    {"fld_545", "amount id 545"},
    {"fld_547", "amount id 547"},
    {"fld_550", COMPUTED " id 550"},
    {"fld_605", QUESTION(605)},
    {"fld_620", "check id 620"},
    {"fld_625", "check id 625"},
    {"fld_630", "check id 630"},
    {"fld_635", "check id 635"},
    {"fld_640", "check id 640"},
    {"fld_642", "date 0 id 642"},
    {"fld_643", "date 0 id 643"},
    {"fld_645", "check id 645"},
    {"fld_647", "date 0 id 647"},
    {"fld_648", "date 0 id 648"},
    {"fld_650", "check id 650"},
    {"fld_655", "check id 655"},
    {"fld_660", "check id 660"},
    {"fld_665", "check id 665"},
    {"fld_670", "check id 670"},
    {"fld_675", "check id 675"},
    {"fld_680", "check id 680"},
    {"fld_705", QUESTION(705)},
    {"fld_715", "amount id 715"},
    {"fld_720", "date 0 id 720"},
    {"fld_8A", "amount"},
    {"fld_OwnerPcnt", "amount"},
    {"fld_TaxableAmount", COMPUTED},
    {"fld_375_a", COMPUTED},
    {"fld_375", "amount id 375"},
    {"fld_400", COMPUTED " id 400"},
    {"fld_960", "text 120 id 960"},
    {"fld_961", "text 80 id 961"},
    {"fld_963", "date 0 id 963"},
};

// The fields the calculation writes.
const QStringList kCalculated = {"fld_TaxableValue",  "fld_8A",    "fld_OwnerPcnt",
                                 "fld_TaxableAmount", "fld_375_a", "fld_375"};

// The pages the form makes.
constexpr int kPageCount = 6;

// An infinite or NaN expectation must match exactly, NaN matching NaN. Other values may differ by
// 1e-9 times the larger of 1 and the expected size, so 1.505 allows 1e-9 and 1e8 allows 0.1.
bool sameAmount(double seen, double expected)
{
    if (std::isinf(expected) || std::isnan(expected))
        return seen == expected || (std::isnan(seen) && std::isnan(expected));
    // Sums such as 200 x 33.5 / 100 are not exact in binary.
    return std::fabs(seen - expected) <= 1e-9 * std::max(1.0, std::fabs(expected));
}

// Every FieldCode of a line, as the SERS writers write it.
QString fieldCode(const char* line, const char* value)
{
    // The value goes in as given, so a caller writes XML escapes itself, as "Smith &amp; Co" in
    // sersContent_data.
    return QStringLiteral("<FieldCode><Line>%1</Line><Value>%2</Value></FieldCode>")
        .arg(QLatin1String(line), QString::fromUtf8(value));
}

} // namespace

class TestUHT2900 : public QObject
{
    Q_OBJECT

private slots:
    // The class must report the UHT2900 type and 115 fields.
    void fieldList() { checkFormClass<TaxData_UHT2900>(FORM_UHT2900, 115); }

    void fieldTable()
    {
        TaxData_UHT2900 form;
        checkFieldTable(form, kFields);
    }

    void calculate_data()
    {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("expected");

        // expected: 2A, 8A, 8B, 8C, the tax-line copy, 375
        QTest::newRow("sale price above the assessed value, 705 unanswered") << "fld_280=200;fld_285=300;fld_265=50"
                                                                             << "300;300;50;150;150;1.5";
        // An answer of 0 takes 715 as 8A: 180 x 50 / 100 = 90, and 1% of 90 is 0.9.
        QTest::newRow("705 Yes takes line 715") << "fld_280=200;fld_285=300;fld_265=50;fld_705=0;fld_715=180"
                                                << "300;180;50;90;90;0.9";
        QTest::newRow("705 No ignores line 715") << "fld_280=200;fld_285=300;fld_265=50;fld_705=1;fld_715=180"
                                                 << "300;300;50;150;150;1.5";
        QTest::newRow("705 holding another value ignores line 715")
            << "fld_280=200;fld_285=300;fld_265=50;fld_705=7;fld_715=180"
            << "300;300;50;150;150;1.5";
        QTest::newRow("280 and 285 equal") << "fld_280=250;fld_285=250;fld_265=100"
                                           << "250;250;100;250;250;2.5";
        QTest::newRow("285 at 0 keeps 280") << "fld_280=400;fld_265=100"
                                            << "400;400;100;400;400;4";
        // -300 is the greater of the two, 8C is -300 x 50 / 100 = -150, and the tax is held at 0
        // rather than negative.
        QTest::newRow("both negative: the greater one, no tax") << "fld_280=-500;fld_285=-300;fld_265=50"
                                                                << "-300;-300;50;-150;-150;0";
        QTest::newRow("a negative percentage owes no tax") << "fld_280=1000;fld_265=-10"
                                                           << "1000;1000;-10;-100;-100;0";
        QTest::newRow("percentage 0") << "fld_280=200;fld_285=300"
                                      << "300;300;0;0;0;0";
        QTest::newRow("fractional percentage, not rounded") << "fld_280=200;fld_265=33.5"
                                                            << "200;200;33.5;67;67;0.67";
        QTest::newRow("cents kept") << "fld_280=301;fld_285=100;fld_265=50"
                                    << "301;301;50;150.5;150.5;1.505";
        // Nothing caps 8B at 100: 100 x 150 / 100 = 150.
        QTest::newRow("a percentage above 100 gives more than 8A") << "fld_280=100;fld_265=150"
                                                                   << "100;100;150;150;150;1.5";
        QTest::newRow("typed 8A, 8B and 375 are replaced")
            << "fld_280=100;fld_265=10;fld_8A=999;fld_OwnerPcnt=5;fld_375=77;fld_375_a=12;fld_TaxableAmount=3"
            << "100;100;10;10;10;0.1";
        // 1e308 x 1000 / 100 overflows to infinity in 8C, and the tax copies it.
        QTest::newRow("huge amounts from a file") << "fld_280=1e308;fld_285=-1e308;fld_265=1000"
                                                  << "1e308;1e308;1000;inf;inf;inf";
    }

    void calculate()
    {
        QFETCH(QString, entries);
        QFETCH(QString, expected);
        TaxData_UHT2900 form;
        // The row fails here if setFieldValues does not take the entry string.
        QVERIFY(setFieldValues(form, entries));
        QCOMPARE(form.Calculate(), 0);
        const QStringList values = expected.split(QLatin1Char(';'));
        QCOMPARE(values.size(), kCalculated.size());
        for (int k = 0; k < values.size(); ++k) {
            // "inf" is mapped to INFINITY by hand; every other value is read as a plain number.
            const double want = values[k] == QLatin1String("inf") ? INFINITY : values[k].toDouble();
            const double seen = form.findField(kCalculated[k].toStdString())->getVariant().toDouble();
            QVERIFY2(sameAmount(seen, want),
                     qPrintable(QStringLiteral("%1: %2, expected %3").arg(kCalculated[k]).arg(seen).arg(want)));
        }
    }

    // The calculation writes its six fields and no other: lines 400 and 550
    // keep what they hold.
    void calculateWritesOnlyItsFields()
    {
        TaxData_UHT2900 form;
        fillFormFields(form, 3);
        form.fld_400 = 12.5;
        form.fld_550 = 7.25;
        const QVariantList before = formValues(form);
        QCOMPARE(form.Calculate(), 0);
        // changedFields names each field whose value differs from the snapshot; each one must be
        // among the six calculated fields.
        for (const QString& name : changedFields(form, before))
            QVERIFY2(kCalculated.contains(name), qPrintable(name));
        QCOMPARE(form.fld_400.m_val, 12.5);
        QCOMPARE(form.fld_550.m_val, 7.25);
        // Run again, nothing moves.
        const QVariantList after = formValues(form);
        // A second run on its own output must change nothing.
        form.Calculate();
        QCOMPARE(changedFields(form, after), QStringList());
    }

    void sersContent_data()
    {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("expected");

        QTest::newRow("new form: nothing") << ""
                                           << "";
        QTest::newRow("filled, in line order")
            << "fld_Year=2023;fld_LegalName=Maple Holdings Ltd;fld_001=123456789RC0001;fld_address=1 Main St;"
               "fld_iprovince=9;fld_phone=(416)-5551234;fld_phone_ext=22;fld_FirmName=Smith & Co;"
               "fld_iCountryCode=3;fld_PostalCode=K1A 0B1;fld_PersonName=Jo;fld_026=x;fld_028=y;fld_031=9;"
               "fld_200=2 Side St;fld_280=100"
            << fieldCode("012", "2023") + fieldCode("002", "Maple Holdings Ltd") + fieldCode("001", "123456789RC0001") +
                   fieldCode("017", "1 Main St") + fieldCode("018", "ON") + fieldCode("022", "4165551234") +
                   fieldCode("023", "22") + fieldCode("024", "Smith &amp; Co");
        QTest::newRow("amended first, as 1")
            << "fld_Amended=1;fld_Year=2022" << fieldCode("010", "1") + fieldCode("012", "2022");
        // Values are written without trimming.
        QTest::newRow("blanks kept") << "fld_LegalName= Maple ;fld_001= 12 "
                                     << fieldCode("002", " Maple ") + fieldCode("001", " 12 ");
        QTest::newRow("province row past the table: no code")
            << "fld_iprovince=9999;fld_Year=2023" << fieldCode("012", "2023");
        QTest::newRow("negative province row: no code") << "fld_iprovince=-3"
                                                        << "";
        QTest::newRow("province row 0 names none") << "fld_iprovince=0"
                                                   << "";
    }

    void sersContent()
    {
        QFETCH(QString, entries);
        QFETCH(QString, expected);
        TaxData_UHT2900 form;
        // The telephone starts as the mask's zeros, which are digits.
        form.fld_phone = "";
        QVERIFY(setFieldValues(form, entries));
        // The output starts with text and the map holds one entry, to show the content is appended
        // and the map left as it was.
        CString out("<head/>");
        FilingVarmap vars;
        vars["kept"] = CString("as it was");
        QCOMPARE(form.getSERSXMLContent(out, vars), 0);
        QCOMPARE(QString(out), QStringLiteral("<head/>") + expected);
        QCOMPARE(vars.size(), size_t(1));
        QCOMPARE(QString(vars["kept"]), QStringLiteral("as it was"));
    }

    void sersContentOfANewFormWritesTheTelephoneDigits()
    {
        TaxData_UHT2900 form;
        CString out;
        FilingVarmap vars;
        form.getSERSXMLContent(out, vars);
        QCOMPARE(QString(out), fieldCode("022", "0000000000"));
    }

    void sersContentTwiceAppendsTwice()
    {
        TaxData_UHT2900 form;
        QVERIFY(setFieldValues(form, "fld_Amended=1;fld_Year=2023;fld_phone="));
        CString out;
        FilingVarmap vars;
        form.getSERSXMLContent(out, vars);
        form.getSERSXMLContent(out, vars);
        const QString once = fieldCode("010", "1") + fieldCode("012", "2023");
        // Each call appends in full; nothing is cleared or written only once.
        QCOMPARE(QString(out), once + once);
    }

    // The SERS writer reads its province codes from the same rows the
    // page's province list shows.
    void secondProvinceTableIsTheFirst()
    {
        QCOMPARE(Global2_Provs_Info.size(), Global_Provs_Info.size());
        for (int k = -1; k <= Global_Provs_Info.size(); ++k)
            QCOMPARE(Global2_Provs_Info[k].szCode, Global_Provs_Info[k].szCode);
    }

    void deduceEntity_data()
    {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("govId");
        QTest::newRow("new form") << ""
                                  << ""
                                  << "";
        QTest::newRow("only the number trimmed") << "fld_LegalName=  Maple Ltd ;fld_001=  123456789RC0001 "
                                                 << "  Maple Ltd "
                                                 << "123456789RC0001";
        QTest::newRow("an individual's number still makes a corporation")
            << "fld_LegalName=Jane Doe;fld_001=046454286;fld_110=0"
            << "Jane Doe"
            << "046454286";
    }

    void deduceEntity()
    {
        QFETCH(QString, entries);
        QFETCH(QString, name);
        QFETCH(QString, govId);
        TaxData_UHT2900 form;
        // Every row adds an address and a postal code, yet the entity comes back with empty
        // address fields.
        QVERIFY(setFieldValues(form, entries + ";fld_address=1 Main St;fld_PostalCode=K1A 0B1"));
        // The test owns the entity deduceEntity returns; the unique_ptr deletes it.
        const std::unique_ptr<EntityEntry> who(form.deduceEntity());
        QVERIFY(who);
        QCOMPARE(who->getEntityType(), int(EntityEntry::ENTITY_CORP));
        QCOMPARE(QString(who->getFirstName()), QString());
        QCOMPARE(QString(who->getLastName()), name);
        QCOMPARE(QString(who->getGovID()), govId);
        QVERIFY(who->getAddr1().isEmpty());
        QVERIFY(who->getCityProv().isEmpty());
        QVERIFY(who->getCountry().isEmpty());
        QVERIFY(who->getPostal().isEmpty());
        QVERIFY(who->getEmail().isEmpty());
        QVERIFY(who->getPhone().isEmpty());
    }

    void validateAddsNothing()
    {
        TaxData_UHT2900 form;
        // One earlier message; Validate, on a new form and a filled one, must leave the list at
        // that single entry.
        std::list<CString> messages{CString("earlier")};
        QCOMPARE(form.Validate(0, messages), 0);
        fillFormFields(form, 2);
        QCOMPARE(form.Validate(1, messages), 0);
        QCOMPARE(messages.size(), size_t(1));
    }

    // Pages already listed stay first; the form's come after them in order.
    void getUIPagesAppends()
    {
        TaxData_UHT2900 form;
        TaxData_UHT2900 other;
        QTabWidget parent;
        std::list<BaseTaxPage*> pages;
        // Another form's pages make the two entries that come first; any extras are deleted so
        // exactly two stay.
        while (pages.size() < 2)
            other.getUIPages(pages, &parent);
        while (pages.size() > 2) {
            delete pages.back();
            pages.pop_back();
        }
        const std::list<BaseTaxPage*> before = pages;
        QCOMPARE(form.getUIPages(pages, &parent), 1);
        QVERIFY(std::equal(before.begin(), before.end(), pages.begin()));
        int number = 0;
        // Past the two earlier pages, each of the form's pages is numbered from 1, parented to the
        // tab widget and of class TaxForm_UHT2900_tab1 up to tab6.
        for (auto it = std::next(pages.begin(), 2); it != pages.end(); ++it) {
            QCOMPARE((*it)->getForm(), &form);
            QCOMPARE((*it)->getPageNo(), ++number);
            QCOMPARE((*it)->parentWidget(), &parent);
            QCOMPARE(QString::fromLatin1((*it)->metaObject()->className()),
                     QStringLiteral("TaxForm_UHT2900_tab%1").arg(number));
        }
        QCOMPARE(number, kPageCount);
        // The test owns every page in the list, the two earlier ones included.
        qDeleteAll(pages);
    }
};

QTEST_MAIN(TestUHT2900)
#include "tst_uht2900.moc"
