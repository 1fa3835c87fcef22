/*
 * Table-driven tests of TaxData_T106Summary::Validate, plus one check that Validate changes no
 * data. Each row of messages_data writes some field assignments over a summary that passes. It
 * then lists the messages Validate must append, in order. messages builds that summary, runs
 * Validate and compares both its return value and the whole list.
 */
#include "t106/TaxData_T106Summary.h"

#include "FormFieldCheck.h"
#include "GlobalTables.h"

#include <QtTest>

using namespace testsupport;

namespace {

// Finds Ontario's row in the province table by its code, so the summary names a province by row
// without a fixed number; -1 when no row has the code.
int ontarioRow()
{
    for (int row = 0; row < Global_Provs_Info.size(); ++row) {
        if (qstrcmp(Global_Provs_Info[row].szCode, "ON") == 0)
            return row;
    }
    return -1;
}

// A corporation's summary that passes: Canadian address, one slip, one
// industry code. Each row changes it.
QString validSummary()
{
    // The rows rely on a later assignment replacing this one: messages appends each row's changes
    // after a semicolon, so they override these values.
    return QStringLiteral("fld_ClaimType=0;fld_country=CAN;fld_iProv=%1;fld_postcode=K1A 0B1;"
                          "fld_NumOfT106Slips=1;fld_NAICS_1=541611")
        .arg(ontarioRow());
}

const char* const kPartnership = "fld_ClaimType=1;fld_PtnrName=Smith & Jones;fld_PtnrType=0;fld_PN1=987654321;"
                                 "fld_PN2=0002";

const char* const kName = "partnership's name in [Identification] is empty or invalid.";
const char* const kType = "Please answer the partnership type.";
const char* const kNumber = "partnership's number in [Identification] is empty or invalid.";
const char* const kCountry = "The country code in Section I is empty.";
const char* const kProvince = "Please choose province in Identification.";
const char* const kPostcode =
    "Postal code in Identification should be in format of ANA NAN, leaving a space in the middle.";
const char* const kSlips = "There should be at least one T106 slip inside for the filing.";
const char* const kNoIndustry = "The industry code in section II is empty.";

QString industry(int k)
{
    return QStringLiteral("The industry code %1 in Section II is invalid.").arg(k);
}

} // namespace

class TestT106SummaryValidate : public QObject
{
    Q_OBJECT

private slots:
    void messages_data()
    {
        QTest::addColumn<QString>("changes");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("valid corporation") << "" << QStringList();
        // With ClaimType 0, blanking the corporation's name and giving a one-letter business
        // number still gives no message.
        QTest::newRow("corporation identity is not checked") << "fld_CorpName=;fld_BN1=x;fld_BN2=" << QStringList();
        QTest::newRow("valid partnership") << kPartnership << QStringList();
        QTest::newRow("partnership with nothing filled in")
            << "fld_ClaimType=1" << QStringList({kName, kType, kNumber});
        // -1, no answer, takes the partnership branch and gives the same three messages as an
        // empty partnership.
        QTest::newRow("unanswered kind of filer is checked as a partnership")
            << "fld_ClaimType=-1" << QStringList({kName, kType, kNumber});
        QTest::newRow("unanswered kind with a valid partnership")
            << QString(kPartnership) + ";fld_ClaimType=-1" << QStringList();
        QTest::newRow("blank partnership name") << QString(kPartnership) + ";fld_PtnrName=   " << QStringList({kName});
        QTest::newRow("partnership name refused")
            << QString(kPartnership) + ";fld_PtnrName=<Smith>" << QStringList({kName});
        QTest::newRow("partnership number of the wrong form")
            << QString(kPartnership) + ";fld_PN1=98765;fld_PN2=0002" << QStringList({kNumber});
        QTest::newRow("partnership type unanswered")
            << QString(kPartnership) + ";fld_PtnrType=-1" << QStringList({kType});

        // Empty, blank, two letters, four letters and even the three letters "oth" all give the
        // one country message, while FRA further down passes.
        QTest::newRow("no country") << "fld_country=" << QStringList({kCountry});
        QTest::newRow("blank country") << "fld_country=   " << QStringList({kCountry});
        QTest::newRow("two-letter country") << "fld_country=CA" << QStringList({kCountry});
        QTest::newRow("four-letter country") << "fld_country=CANA" << QStringList({kCountry});
        QTest::newRow("other country") << "fld_country=oth" << QStringList({kCountry});
        // Lower-case "can" still counts as Canada, so province and postal code are checked.
        // Province row 0 counts as no province, and the code without its space fails the ANA NAN
        // form.
        QTest::newRow("Canada without a province, bad postal code, in lower case")
            << "fld_country=can;fld_iProv=0;fld_postcode=K1A0B1" << QStringList({kProvince, kPostcode});
        QTest::newRow("Canada with a US postal code") << "fld_postcode=90210" << QStringList({kPostcode});
        QTest::newRow("USA with a blank postal code") << "fld_country=usa;fld_postcode=  " << QStringList({kPostcode});
        // For the USA only an empty or blank postal code is refused; a four-digit code and no
        // province pass.
        QTest::newRow("USA: form of the code and province not checked")
            << "fld_country=USA;fld_iProv=0;fld_postcode=9021" << QStringList();
        QTest::newRow("any other country: nothing checked")
            << "fld_country=FRA;fld_iProv=0;fld_postcode=" << QStringList();

        QTest::newRow("no slips") << "fld_NumOfT106Slips=0" << QStringList({kSlips});
        // The count is read as a number, so 0.99 is under one and refused.
        QTest::newRow("less than one slip") << "fld_NumOfT106Slips=0.99" << QStringList({kSlips});

        // The valid summary fills only the first code, so blanking it leaves all four blank: one
        // message for the lot, not one per code.
        QTest::newRow("four blank industry codes") << "fld_NAICS_1=  " << QStringList({kNoIndustry});
        QTest::newRow("one valid, one invalid industry code") << "fld_NAICS_3=999999" << QStringList({industry(3)});
        // An empty code is skipped when another is filled, while a leading blank makes code 2
        // invalid rather than trimmed.
        QTest::newRow("industry code with a leading blank")
            << "fld_NAICS_1=;fld_NAICS_2= 541611" << QStringList({industry(2)});
        // Codes of one, five and seven characters and a letter each give their own message,
        // numbered by field, in field order.
        QTest::newRow("every industry code invalid")
            << "fld_NAICS_1=1;fld_NAICS_2=x;fld_NAICS_3=12345;fld_NAICS_4=5416110"
            << QStringList({industry(1), industry(2), industry(3), industry(4)});

        // Identity comes first, then address, slips and industry codes.
        QTest::newRow("everything wrong, in the order of the checks")
            << "fld_ClaimType=1;fld_country=can;fld_iProv=0;fld_postcode=;fld_NumOfT106Slips=0;fld_NAICS_1="
            << QStringList({kName, kType, kNumber, kProvince, kPostcode, kSlips, kNoIndustry});
    }

    void messages()
    {
        QFETCH(QString, changes);
        QFETCH(QStringList, expected);
        TaxData_T106Summary summary;
        QVERIFY(setFieldValues(summary, validSummary() + QLatin1Char(';') + changes));

        // The list starts with a message of its own to show that Validate appends rather than
        // replaces, and that its return value counts only what it added.
        std::list<CString> messages = {CString("earlier message")};
        const int appended = summary.Validate(0, messages);
        QCOMPARE(appended, expected.size());
        QStringList texts;
        for (const CString& message : messages)
            texts << message;
        QCOMPARE(texts, QStringList({QStringLiteral("earlier message")}) + expected);
    }

    void validateChangesNothing()
    {
        TaxData_T106Summary summary;
        QVERIFY(setFieldValues(summary, QStringLiteral("fld_ClaimType=-1;fld_country=can;fld_NumOfT106Slips=0")));
        TaxData_T106Summary before;
        // A copy is taken before Validate and compared through operator!= afterwards. These values
        // make more than one check fail, so failing paths run before the comparison.
        before = summary;
        std::list<CString> messages;
        summary.Validate(1, messages);
        QVERIFY(!(summary != before));
    }
};

QTEST_GUILESS_MAIN(TestT106SummaryValidate)
#include "tst_t106summaryvalidate.moc"
