/*
 * Unit tests for the data side of TaxData_T106Summary, run by QtTest without a GUI. The first test
 * compares the stored field table with kSummaryFields. Data-driven tests then run Calculate on a
 * fresh summary to see how the chosen kind of filer empties the other kind's identity and how the
 * currency and province codes are derived from row numbers. The last tests check what
 * deduceEntity, getTaxYear and the identity text getters read from the fields, with no Calculate
 * run before them. Fields are filled either through setFieldValues, with semicolon-separated
 * name=value pairs, or by direct assignment.
 */
#include "t106/TaxData_T106Summary.h"

#include "EntityEntry.h"
#include "FormFieldCheck.h"
#include "GlobalTables.h"

#include <QtTest>

#include <memory>

using namespace testsupport;

namespace {

// The summary's fields in their stored order, with how each is constructed.
const std::vector<ExpectedField> kSummaryFields = {
    {"fld_Currency", "text 3"},
    {"fld_iCurrency", "integer"},
    {"fld_Amended", "check"},
    {"fld_ClaimType", "question"},
    {"fld_CorpName", "text 175"},
    {"fld_BN1", "text 9"},
    {"fld_BN2", "text 4"},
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
    {"fld_fromdate", "date 3"},
    {"fld_todate", "date 3"},
    {"fld_FirstTime", "question"},
    {"fld_NumOfT106Slips", "computed"},
    {"fld_LastReportYEDate", "date 0"},
    {"fld_TotalBoxI", "computed"},
    {"fld_GrossRev", "amount"},
    {"fld_NAICS_1", "text 6"},
    {"fld_NAICS_2", "text 6"},
    {"fld_NAICS_3", "text 6"},
    {"fld_NAICS_4", "text 6"},
    {"fld_ReqCompetentAssist", "question"},
    {"fld_AssessForeignAdmin", "question"},
    {"fld_TPMUsed", "question"},
    {"fld_NonResiSlipsFiled", "question"},
    {"fld_PrimAcct1", "text 15"},
    {"fld_PrimAcct2", "text 15"},
    {"fld_UnderExchange", "question"},
    {"fld_NilConsideration", "question"},
    {"fld_ContactFirstName", "text 80"},
    {"fld_ContactLastName", "text 80"},
    {"fld_ContactAreaCode", "text 10"},
    {"fld_ContactPhone", "text 20"},
    {"fld_CertName", "text 125"},
    {"fld_CertDate", "date 0"},
    {"fld_CertPosition", "text 80"},
    {"fld_bSetStatus", "check"},
    {"fld_FileStatus", "question"},
    {"fld_ConfirmCode", "text 80"},
    {"fld_FileDate", "text 80"},
};

// The spaces around the name and BN1 are there on purpose: they show where a value is kept as
// stored (Calculate, getBusiNumber) and where it is trimmed (deduceEntity's government ID).
const char* const kCorpIdentity = "fld_CorpName= Acme Ltd ;fld_BN1= 123456789 ;fld_BN2=RC01";
// The '&' in the name passes through setFieldValues and the getters unchanged, as the expected
// texts show.
const char* const kPtnrIdentity = "fld_PtnrName=Smith & Jones;fld_PN1=987654321;fld_PN2=0002";

} // namespace

class TestT106Summary : public QObject
{
    Q_OBJECT

private slots:
    void fieldList()
    {
        TaxData_T106Summary summary;
        // The form type must equal the FORM_T106_SUMMARY constant, compared as an int.
        QCOMPARE(summary.getFormType(), int(FORM_T106_SUMMARY));
        // Names and construction kinds are compared in stored order, so reordering a field in the
        // class breaks this line as well as the list.
        checkFieldTable(summary, kSummaryFields);
        // 48 is the number of entries in kSummaryFields; the count and the table must change
        // together.
        checkFormFieldList<TaxData_T106Summary>(48);
    }

    // Whatever kind of filer is chosen, the other kind's identity is gone
    // after a calculation; an unanswered kind becomes a corporation.
    void calculateKindOfFiler_data()
    {
        QTest::addColumn<int>("claimType");
        QTest::addColumn<int>("wantClaimType");
        QTest::addColumn<bool>("corporationKept");
        // -1 stands for an unanswered question; Calculate writes 0 into it and keeps the
        // corporation.
        QTest::newRow("unanswered becomes corporation") << -1 << 0 << true;
        QTest::newRow("corporation") << 0 << 0 << true;
        QTest::newRow("partnership") << 1 << 1 << false;
        // Any kind other than 0 or -1 is left as it is and empties the corporation's identity,
        // just as 1 does.
        QTest::newRow("unknown kind counts as partnership") << 2 << 2 << false;
    }

    void calculateKindOfFiler()
    {
        QFETCH(int, claimType);
        QFETCH(bool, corporationKept);
        TaxData_T106Summary summary;
        // Both identities are filled so that each row can show which one Calculate empties.
        QVERIFY(setFieldValues(summary, kCorpIdentity));
        QVERIFY(setFieldValues(summary, kPtnrIdentity));
        summary.fld_PtnrType = 2;
        summary.fld_ClaimType = claimType;
        // Calculate returns 0 in every row here.
        QCOMPARE(summary.Calculate(), 0);

        QTEST(summary.fld_ClaimType.m_val, "wantClaimType");
        const QStringList corp{summary.fld_CorpName.m_val, summary.fld_BN1.m_val, summary.fld_BN2.m_val};
        const QStringList ptnr{summary.fld_PtnrName.m_val, summary.fld_PN1.m_val, summary.fld_PN2.m_val};
        // The kept values still have their spaces, so Calculate does not trim the identity it
        // keeps.
        const QStringList corpWas{" Acme Ltd ", " 123456789 ", "RC01"};
        const QStringList ptnrWas{"Smith & Jones", "987654321", "0002"};
        const QStringList none{"", "", ""};
        QCOMPARE(corp, corporationKept ? corpWas : none);
        QCOMPARE(ptnr, corporationKept ? none : ptnrWas);
        QCOMPARE(summary.fld_PtnrType.m_val, 2);
    }

    // A row outside the table (a damaged file) gives an empty code, as row 0 does.
    void calculateCurrency_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("want");
        QTest::newRow("first row: none") << 0 << QString();
        // Row 1 takes whatever code the table holds, so the test follows edits to
        // Global_Currency_Info.
        QTest::newRow("row 1") << 1 << QString::fromUtf8(Global_Currency_Info[1].szCode);
        // The last valid index is derived from the table's size. With a table of 10 rows, row 9 is
        // the last one and 10 is "one past".
        const int last = Global_Currency_Info.size() - 1;
        QTest::newRow("last row") << last << QString::fromUtf8(Global_Currency_Info[last].szCode);
        // Rows past the end, and negative rows, give an empty code instead of reading outside the
        // table.
        QTest::newRow("one past the table") << last + 1 << QString();
        QTest::newRow("far past the table") << 1000000 << QString();
        QTest::newRow("negative") << -3 << QString();
    }

    void calculateCurrency()
    {
        QFETCH(int, row);
        QFETCH(QString, want);
        TaxData_T106Summary summary;
        // "XYZ" is seeded so that an empty result proves Calculate overwrote the code rather than
        // leaving it alone.
        summary.fld_Currency = "XYZ";
        summary.fld_iCurrency = row;
        summary.Calculate();
        QCOMPARE(QString(summary.fld_Currency.m_val), want);
        // The out-of-range row itself is kept; Calculate neither clamps nor resets it.
        QCOMPARE(summary.fld_iCurrency.m_val, row);
    }

    void calculateProvince_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("want");
        QTest::newRow("none chosen") << 0 << "CAN" << QString();
        QTest::newRow("Ontario") << 9 << "CAN"
                                 << "ON";
        // Row 9 gives "ON" even with country "FRA": the code depends only on the row, not on
        // fld_country.
        QTest::newRow("whatever the country") << 9 << "FRA"
                                              << "ON";
        // Global_Provs_Info has rows beyond the first CANADIAN_PROV_ROWS, and Calculate still maps
        // such a row to its table code.
        QTest::newRow("a US state") << CANADIAN_PROV_ROWS << "USA"
                                    << QString::fromUtf8(Global_Provs_Info[CANADIAN_PROV_ROWS].szCode);
        // The table's size is the first invalid index, and it gives an empty code.
        QTest::newRow("one past the table") << Global_Provs_Info.size() << "CAN" << QString();
        QTest::newRow("negative") << -1 << "CAN" << QString();
    }

    void calculateProvince()
    {
        QFETCH(int, row);
        QFETCH(QString, country);
        QFETCH(QString, want);
        TaxData_T106Summary summary;
        // "QC" is seeded so that an empty result shows the old code was replaced.
        summary.fld_prov = "QC";
        summary.fld_iProv = row;
        summary.fld_country = country;
        summary.Calculate();
        QCOMPARE(QString(summary.fld_prov.m_val), want);
    }

    void deduceEntity_data()
    {
        QTest::addColumn<int>("claimType");
        QTest::addColumn<bool>("deduced");
        // Only the corporation gives an entity. Since no Calculate runs here, an unanswered -1
        // stays -1 and gives null, like a partnership.
        QTest::newRow("corporation") << 0 << true;
        QTest::newRow("partnership") << 1 << false;
        QTest::newRow("unanswered") << -1 << false;
    }

    void deduceEntity()
    {
        QFETCH(int, claimType);
        QFETCH(bool, deduced);
        TaxData_T106Summary summary;
        QVERIFY(setFieldValues(summary, kCorpIdentity));
        QVERIFY(setFieldValues(summary, kPtnrIdentity));
        QVERIFY(setFieldValues(summary, "fld_addr=1 Main St;fld_city=Ottawa;fld_postcode=K1A 0B1;fld_country=CAN"));
        summary.fld_ClaimType = claimType;

        // The caller owns the returned entity, and the unique_ptr deletes it.
        std::unique_ptr<EntityEntry> entity(summary.deduceEntity());
        QCOMPARE(entity != nullptr, deduced);
        if (!entity)
            return;
        QCOMPARE(entity->getId(), 0);
        QCOMPARE(QString(entity->getFirstName()), QString());
        // The corporation's name goes into the last name with its spaces kept, and the first name
        // stays empty.
        QCOMPARE(QString(entity->getLastName()), QString(" Acme Ltd "));
        QCOMPARE(entity->getEntityType(), int(EntityEntry::ENTITY_CORP));
        // The government ID is BN1 with its spaces trimmed (" 123456789 " becomes "123456789"),
        // and BN2 is left out.
        QCOMPARE(QString(entity->getGovID()), QString("123456789"));
        const QStringList rest{entity->getAddr1(),  entity->getCityProv(), entity->getCountry(),
                               entity->getPostal(), entity->getEmail(),    entity->getPhone()};
        // Address, city and province, country, postal code, email and phone all stay empty even
        // though the summary has an address.
        QCOMPARE(rest, QStringList({"", "", "", "", "", ""}));
    }

    void taxYearIsTheYearOfThePeriodEnd()
    {
        TaxData_T106Summary summary;
        // The period runs from 2023-07-01 to 2024-06-30, and the tax year comes from the end date:
        // 2024.
        summary.fld_fromdate = QDate(2023, 7, 1);
        summary.fld_todate = QDate(2024, 6, 30);
        QCOMPARE(summary.getTaxYear(), 2024);
    }

    void identityTexts_data()
    {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("busiNumber");
        QTest::addColumn<QString>("ptnrNumber");
        QTest::addColumn<QString>("filingNumber");
        QTest::addColumn<QString>("filingName");
        // Both identities are joined into one setFieldValues string, so each row differs only in
        // its claim type.
        const QString both = QString(kCorpIdentity) + ";" + kPtnrIdentity;
        // The business number is BN1 + "RC" + BN2, untrimmed: " 123456789 " + "RC" + "RC01" gives
        // " 123456789 RCRC01". The partnership number is PN1 + "RZ" + PN2. The filing number and
        // name follow the claim type: 0 picks the corporation.
        QTest::newRow("corporation") << both + ";fld_ClaimType=0"
                                     << " 123456789 RCRC01"
                                     << "987654321RZ0002"
                                     << " 123456789 RCRC01"
                                     << " Acme Ltd ";
        QTest::newRow("partnership") << both + ";fld_ClaimType=1"
                                     << " 123456789 RCRC01"
                                     << "987654321RZ0002"
                                     << "987654321RZ0002"
                                     << "Smith & Jones";
        // With no fld_ClaimType in the string and no Calculate run, the getters choose the
        // partnership.
        QTest::newRow("unanswered is a partnership") << both << " 123456789 RCRC01"
                                                     << "987654321RZ0002"
                                                     << "987654321RZ0002"
                                                     << "Smith & Jones";
        // With every identity field empty, only the literal "RC" and "RZ" are left, and the filing
        // name is empty.
        QTest::newRow("empty parts") << "fld_ClaimType=0"
                                     << "RC"
                                     << "RZ"
                                     << "RC"
                                     << "";
    }

    void identityTexts()
    {
        QFETCH(QString, fields);
        TaxData_T106Summary summary;
        QVERIFY(setFieldValues(summary, fields));
        // Each output is seeded with "old", so the results show the getters replace the text
        // instead of appending to it.
        CString busi("old"), ptnr("old"), number("old"), name("old");
        summary.getBusiNumber(busi);
        summary.getPtnrNumber(ptnr);
        summary.getFilingNumber(number);
        summary.getFilingName(name);
        QTEST(QString(busi), "busiNumber");
        QTEST(QString(ptnr), "ptnrNumber");
        QTEST(QString(number), "filingNumber");
        QTEST(QString(name), "filingName");
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no widgets.
QTEST_GUILESS_MAIN(TestT106Summary)
#include "tst_t106summary.moc"
