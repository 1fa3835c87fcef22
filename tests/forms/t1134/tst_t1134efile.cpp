/*
 * Checks the T1134 electronic-filing output against hand-built XML. Each test sets fields on a
 * TaxData_T1134 with setFieldValues, then calls one builder and compares its result: the group
 * list, Parts A to E, the foreign-affiliate list, the template variable map or the whole request.
 * A struct_t1134_names_search carries affiliate names and account numbers, each with a number,
 * from one call to the next. Tests fill it with supplement names first, then with the form's own
 * names through _composeFrgnAffNamesMap, before building a part, so the sequence numbers in the
 * output depend on that order. The request tests also check that the XML is well formed and, when
 * the shared schema directory exists, that it validates.
 */
#include "t1134/T1134NamesSearch.h"
#include "t1134/TaxData_T1134.h"

#include "FormFieldCheck.h"
#include "GlobalTables.h"
#include "SharedXsd.h"
#include "TemplateExpansion.h"
#include "TestSupport.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>

using namespace testsupport;

namespace {

// "<t1134:tag>value</t1134:tag>"
QString el(const QString& tag, const QString& value)
{
    // The multi-argument arg puts tag in both %1 places and value in %2, without rescanning what
    // it inserted. The value is not escaped, so expected texts are passed in already escaped, such
    // as "Acme &amp; Co".
    return QStringLiteral("<t1134:%1>%2</t1134:%1>").arg(tag, value);
}

// Finds the table row for a three-letter country code, because form country fields hold a row
// index, not the code.
int countryRow(const char* code3)
{
    // The loop starts at row 1, so row 0 is never returned.
    for (int row = 1; row < Global_Countries_Info.size(); ++row) {
        if (qstrcmp(Global_Countries_Info[row].szCode3, code3) == 0)
            return row;
    }
    // When the code is not in the table, the result is -1, and countryAssign writes that as "-1".
    return -1;
}

QString countryAssign(const char* field, const char* code3)
{
    // Builds "field=row", for example "fld_sec3_tb1_country_code_1=" followed by the row for CAN.
    // The expected XML shows "CAN" again, so the form is expected to turn the row back into its
    // code.
    return QStringLiteral("%1=%2").arg(QLatin1String(field)).arg(countryRow(code3));
}

// A search holding the supplements' affiliate names, as the filing code
// starts it.
struct_t1134_names_search searchWithSupplements(const QStringList& names)
{
    // Starts empty, so the supplement names added below get numbers 1, 2, 3 in the order given.
    // foreignAffiliateList shows "B Ltd" as 1 and "a Ltd" as 2.
    struct_t1134_names_search search;
    for (const QString& name : names) {
        // _addFrgnAffNameIntoMap takes a field, not a string, so each name is wrapped in an
        // 80-character CStringField first. The last argument is passed as true for every
        // supplement name.
        CStringField field(0, "", 80, FIELD_FLAGS);
        field = name;
        _addFrgnAffNameIntoMap(search, field, true);
    }
    return search;
}

QString address(const QString& number, const QString& street, const QString& city, const QString& prov,
                const QString& postal, const QString& country)
{
    // The six elements come in this fixed order. Expected fragments are compared as exact strings,
    // so the order must match the one the form writes.
    return el("AddressNumber", number) + el("AddressStreetText", street) + el("AddressMunicipalityName", city) +
           el("GlobalProvinceTerritoryStateCode", prov) + el("GlobalPostalZipCode", postal) +
           el("CountryCode", country);
}

QString naics(const QString& first)
{
    const QString tag = QStringLiteral("NorthAmericanIndustryClassificationSystemCode");
    // Four NAICS elements, only the first filled. The Part A tables give one code per row, so the
    // other three are always written empty.
    return el(tag, first) + el(tag, "") + el(tag, "") + el(tag, "");
}

// A group of four members, one in each table of Part A, and three Part B
// account numbers that the members' numbers refer to.
QString groupForm()
{
    // Individual row 1's number matches account 1, so it gets sequence 1. Corporation row 2's
    // "123456789rc0001 " matches account 2 despite case and the trailing blank, so it gets 2.
    // Account 3 is empty and does not count, so the partnership on account 4 gets 3. The trust
    // number is not an account and gets 0. Rows holding only a street, or a corporation name with
    // no number, are absent from groupFormPartA; an individual row with a first name alone is
    // present.
    return QStringList{
        "fld_OneEntOrGrp=1",
        "fld_account_num_1=046454286;fld_account_num_2=123456789RC0001;fld_account_num_4=987654321RZ0002",
        "fld_sec3_tb1_first_name_1=Ann;fld_sec3_tb1_intial_1=B;fld_sec3_tb1_last_name_1=Lee;"
        "fld_sec3_tb1_number_1=12;fld_sec3_tb1_street_1=Main St;fld_sec3_tb1_city_1=Ottawa;"
        "fld_sec3_tb1_prov_terr_state_1=ON;fld_sec3_tb1_postal_code_1=K1A 0B1;fld_sec3_tb1_sin_1=046454286",
        countryAssign("fld_sec3_tb1_country_code_1", "CAN"),
        "fld_sec3_tb1_first_name_3=Bo;fld_sec3_tb1_street_2=not a row",
        "fld_sec3_tb2_corp_name_2=Acme & Co;fld_sec3_tb2_bn_2=123456789rc0001 ;fld_sec3_tb2_number_2=1;"
        "fld_sec3_tb2_street_2=Bay St;fld_sec3_tb2_city_2=Toronto;fld_sec3_tb2_prov_terr_state_2=ON;"
        "fld_sec3_tb2_postal_code_2=M5J 2N8;fld_sec3_tb2_naics1_2=541110;fld_sec3_tb2_corp_name_1=no number",
        countryAssign("fld_sec3_tb2_country_code_2", "CAN"),
        "fld_sec3_tb3_trust_name_1=Lee Trust;fld_sec3_tb3_trust_num_1=T12345678",
        "fld_sec3_tb4_partnership_name_3=Lee Partners;fld_sec3_tb4_partnership_num_3=987654321RZ0002;"
        "fld_sec3_tb4_partnership_code_3=2",
    }
        .join(';');
}

QString groupFormPartA()
{
    // The Part A expected for groupForm. Rows are grouped by table (individuals, then
    // corporations, trusts and partnerships), and within a table by row number. Names are escaped,
    // but the corporation number is kept as typed, with its small letters and trailing blank.
    // Empty individual row fields and missing trust and partnership addresses still produce empty
    // elements.
    return QStringLiteral("<t1134:GroupReportingRelatedEntities>") + "<t1134:IndividualGroup>" +
           el("IndividualReportingEntitySequenceNumber", "1") + el("IndividualGroupMemberFirstName", "Ann") +
           el("IndividualGroupMemberLastName", "Lee") + "<t1134:IndividualGroupMemberAddress>" +
           address("12", "Main St", "Ottawa", "ON", "K1A 0B1", "CAN") + "</t1134:IndividualGroupMemberAddress>" +
           el("IndividualGroupMemberSIN", "046454286") + "</t1134:IndividualGroup>" + "<t1134:IndividualGroup>" +
           el("IndividualReportingEntitySequenceNumber", "0") + el("IndividualGroupMemberFirstName", "Bo") +
           el("IndividualGroupMemberLastName", "") + "<t1134:IndividualGroupMemberAddress>" +
           address("", "", "", "", "", "") + "</t1134:IndividualGroupMemberAddress>" +
           el("IndividualGroupMemberSIN", "") + "</t1134:IndividualGroup>" + "<t1134:CorporationGroup>" +
           el("CorporationReportingEntitySequenceNumber", "2") + el("CorporationGroupMemberName", "Acme &amp; Co") +
           el("CorporationGroupMemberBusinessNumber", "123456789rc0001 ") + "<t1134:CorporationGroupMemberAddress>" +
           address("1", "Bay St", "Toronto", "ON", "M5J 2N8", "CAN") + "</t1134:CorporationGroupMemberAddress>" +
           "<t1134:CorporationGroupMemberNorthAmericanIndustryClassificationSystem>" + naics("541110") +
           "</t1134:CorporationGroupMemberNorthAmericanIndustryClassificationSystem>" + "</t1134:CorporationGroup>" +
           "<t1134:TrustGroup>" + el("TrustReportingEntitySequenceNumber", "0") +
           el("TrustGroupMemberName", "Lee Trust") + el("TrustGroupMemberNumber", "T12345678") +
           "<t1134:TrustGroupMemberAddress>" + address("", "", "", "", "", "") + "</t1134:TrustGroupMemberAddress>" +
           "<t1134:TrustGroupMemberNorthAmericanIndustryClassificationSystem>" + naics("") +
           "</t1134:TrustGroupMemberNorthAmericanIndustryClassificationSystem>" + "</t1134:TrustGroup>" +
           "<t1134:PartnershipGroup>" + el("PartnershipReportingEntitySequenceNumber", "3") +
           el("PartnershipGroupMemberName", "Lee Partners") + el("PartnershipGroupMemberNumber", "987654321RZ0002") +
           el("PartnershipGroupMemberCode", "2") + "<t1134:PartnershipGroupMemberAddress>" +
           address("", "", "", "", "", "") + "</t1134:PartnershipGroupMemberAddress>" +
           "<t1134:PartnershipGroupMemberNorthAmericanIndustryClassificationSystem>" + naics("") +
           "</t1134:PartnershipGroupMemberNorthAmericanIndustryClassificationSystem>" + "</t1134:PartnershipGroup>" +
           "</t1134:GroupReportingRelatedEntities>";
}

// Part C with rows in each table, filled rows without their key, and a
// supplement's affiliate among the names.
QString chartForm()
{
    // fld_isSubmitGroupChart=1 here is written as indicator 0 in chartFormPartC (partC_data shows
    // 0 is written as 1). Corporation row 2's blank ID becomes "Not available". "ALPHA GMBH"
    // matches the supplement "Alpha GmbH" regardless of case, so it gets number 1. Row 5 has
    // values but no names and is not written.
    return QStringList{
        "fld_isSubmitGroupChart=1",
        "fld_sec3_partC_name_corp_2=Canco & Sons;fld_sec3_partC_name_foreignAffiliate_2=ALPHA GMBH;"
        "fld_sec3_partC_idNum_2=  ;fld_sec3_partC_corp_equity_percent_2=12.5;"
        "fld_sec3_partC_corp_direct_percent_2=100;fld_sec3_partC_t1134_not_filed_2=0",
        countryAssign("fld_sec3_partC_country_code_corp_2", "CAN"),
        countryAssign("fld_sec3_partC_country_code_foreignAff_2", "DEU"),
        "fld_sec3_partC_idNum_5=not a row;fld_sec3_partC_corp_equity_percent_5=1",
        "fld_sec3_partC_name_foreign_1=Alpha GmbH;fld_sec3_partC_shareholder_idNum_1=DE123;"
        "fld_sec3_partC_name_other_foreign_1=Beta SA;fld_sec3_partC_equity_percent_1=50;"
        "fld_sec3_partC_direct_equity_percent_1=25.25",
        countryAssign("fld_sec3_partC_other_foreign_countryCode_1", "FRA"),
        "fld_sec3_partC_name_foreign_4=Nowhere Ltd;fld_sec3_partC_2_t1134_not_filed_4=0",
        "fld_sec3_partC_partner_name_3=P One;fld_sec3_partC_partner_address_3=1 Rue",
        countryAssign("fld_sec3_partC_partner_country_code_3", "FRA"),
        "fld_sec3_partC_partnership_name_1=LP X;fld_sec3_partC_partnership_address_1=2 Rd;"
        "fld_sec3_partC_4_foreign_affiliate_1=Gamma;fld_sec3_partC_4_partnership_percent_1=33.333",
    }
        .join(';');
}

QString chartFormPartC()
{
    // Percentages get two decimals: 12.5 becomes "12.50", 33.333 becomes "33.33" and empty becomes
    // "0.00". A not-filed answer of 0 is written as dormancy "1", and an unanswered one as "0".
    // "Beta SA" gets 2 and "Gamma" gets 3 after the supplement's 1. "Nowhere Ltd" is written with
    // sequence 0 and has no country element.
    return el("OrganizationalChartSubmittedIndicator", "0") + "<t1134:RelatedCorporation>" +
           el("RelatedCorporationName", "Canco &amp; Sons") + el("CorporationResidenceCountryCode", "CAN") +
           el("ForeignAffiliateCorporationSequenceNumber", "1") + el("ForeignAffiliateCorporationName", "ALPHA GMBH") +
           el("TaxpayerIdentificationNumberforNonResident", "Not available") +
           el("ForeignAffiliateCorporationResidenceCountryCode", "DEU") +
           el("ForeignAffiliateCorporationEquityPercentage", "12.50") +
           el("ForeignAffiliateCorporationDirectEquityPercentage", "100.00") +
           el("SupplementNotFiledDueToDormancyCorporation", "1") + "</t1134:RelatedCorporation>" +
           "<t1134:RelatedForeignAffiliate>" + el("RelatedForeignAffiliateSequenceNumber", "1") +
           el("RelatedForeignAffiliateName", "Alpha GmbH") +
           el("ForeignAffiliateShareholderTaxpayerIdentificationNumber", "DE123") +
           el("OtherForeignAffiliateSequenceNumber", "2") + el("OtherForeignAffiliateName", "Beta SA") +
           el("OtherForeignAffiliateTaxpayerIdentificationNumber", "Not available") +
           el("OtherForeignAffiliateResidenceCountryCode", "FRA") +
           el("OtherForeignAffiliateEquityPercentage", "50.00") +
           el("OtherForeignAffiliateDirectEquityPercentage", "25.25") +
           el("SupplementNotFiledDueToDormancyForeignAffiliate", "0") + "</t1134:RelatedForeignAffiliate>" +
           "<t1134:RelatedForeignAffiliate>" + el("RelatedForeignAffiliateSequenceNumber", "0") +
           el("RelatedForeignAffiliateName", "Nowhere Ltd") +
           el("ForeignAffiliateShareholderTaxpayerIdentificationNumber", "Not available") +
           el("OtherForeignAffiliateSequenceNumber", "0") + el("OtherForeignAffiliateName", "") +
           el("OtherForeignAffiliateTaxpayerIdentificationNumber", "Not available") +
           el("OtherForeignAffiliateEquityPercentage", "0.00") +
           el("OtherForeignAffiliateDirectEquityPercentage", "0.00") +
           el("SupplementNotFiledDueToDormancyForeignAffiliate", "1") + "</t1134:RelatedForeignAffiliate>" +
           "<t1134:Partner>" + el("PartnerName", "P One") + el("PartnerAddress", "1 Rue") +
           el("ResidencePartnerCountryCode", "FRA") + "</t1134:Partner>" + "<t1134:PartnershipForeignAffiliate>" +
           el("ForeignAffiliateMemberPartnershipName", "LP X") + el("PartnershipAddress", "2 Rd") +
           el("PartnershipForeignAffiliateSequenceNumber", "3") + el("PartnershipForeignAffiliateName", "Gamma") +
           el("ForeignAffiliatePartnershipInterestPercentage", "33.33") + "</t1134:PartnershipForeignAffiliate>";
}

// Row 1's cost 1234.99 is expected as "1234" and its receipts -5.5 as "-5", the decimals simply
// dropped. Row 2 has a cost and an asset but no name, and is not written. Row 3 has a name only
// and is written with zero amounts and an empty asset holding.
const char* const kDormantForm =
    "fld_sec3_partD_foreign_affiliate_name_1=Dormant One;fld_sec3_partD_cost_amount_1=1234.99;"
    "fld_sec3_partD_gross_receipts_1=-5.5;fld_sec3_partD_4_funds_1=true;fld_sec3_partD_4_indebt_1=true;"
    "fld_sec3_partD_4_property_in_acc_1=true;"
    "fld_sec3_partD_cost_amount_2=99;fld_sec3_partD_4_shares_2=true;"
    "fld_sec3_partD_foreign_affiliate_name_3=Dormant Three";

// Row 2's blank ID is expected as "Not available". The answer fld_sec3_partE_cease_foreign_2=0 is
// written as CeasedForeignAffiliateIndicator 1, the same inversion as the chart indicator. Row 1
// has no name and is not written.
const char* const kLowerTierForm =
    "fld_sec3_partE_foreign_name_2=Lower Tier;fld_sec3_partE_idNum_2= ;fld_sec3_partE_year_2=2019;"
    "fld_sec3_partE_cease_foreign_2=0;fld_sec3_partE_hasTransaction_2=1;fld_sec3_partE_act95_2=0;"
    "fld_sec3_partE_foreign_isIndebt_2=1;fld_sec3_partE_reporting_isIndebt_2=0;"
    "fld_sec3_partE_dividend_distribtuion_2=0;fld_sec3_partE_isElection_2=1;"
    "fld_sec3_partE_idNum_1=not a row;fld_sec3_partE_cease_foreign_1=0";

// The request's first part, "t1134part1" of the program's template parts.
QString partOneTemplate()
{
    // Returns an empty string if the file can't be opened. Otherwise it drops the file's last
    // character before the text is used as the template.
    QFile file(templatePartSourcePath(QStringLiteral("t1134part1")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).chopped(1) : QString();
}

QByteArray standInSchema()
{
    // Reads the schema file from the test data directory, or returns an empty byte array if it
    // can't be opened.
    QFile file(sourcePath(QStringLiteral("tests/data/t1134/ControlledAndNotControlledForeignAffiliateReturn2021.xsd")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The summary's share of the request, put together as the filing code does:
// the supplements' names first, the variables, "t1134part1", the body and the
// return's closing tag. Empty when a step fails.
QByteArray buildRequest(TaxData_T1134& form, const QStringList& supplementNames)
{
    // Supplement names go in before getXmlMapVars adds the form's own names, so they hold the
    // lowest numbers.
    struct_t1134_names_search search = searchWithSupplements(supplementNames);
    FilingVarmap vars;
    // Any non-zero return means failure, and the empty result then fails the caller's isEmpty or
    // validation check.
    if (form.getXmlMapVars(vars, search) != 0)
        return QByteArray();
    std::string request;
    // Expands "t1134part1" with the variables just collected. This is the request's opening part,
    // up to and including the summary's opening tag.
    if (processStringTemplatePartInString(request, CString(partOneTemplate()), vars, TEMPLATE_OPT_UTF8) != 0)
        return QByteArray();
    CString body;
    // Uses the same search as the variables, so the affiliate numbers in the body match those in
    // the foreign-affiliate list.
    if (form.getXmlContent(body, search) != 0)
        return QByteArray();
    request += body.toStdStringUTF8();
    // getXmlContent closes only the summary (see contentJoinsTheParts), so the return's own
    // closing tag is added here.
    request += "</t1134:ControlledAndNotControlledForeignAffiliateReturn>";
    return QByteArray::fromStdString(request);
}

// A text in every place a user types free text.
const char* const kUserText = "Smith & Sons <Canada> $$(efpasd)";

// A corporation filing for a group, every table with a row, every free text
// the awkward one.
QString fullForm()
{
    // Claim type 1 with a group, so the corporation keys and every group table are written.
    // setFieldValues gets one long string separated by semicolons.
    QString assignments =
        QStringList{
            "fld_ClaimType=1;fld_OneEntOrGrp=1;fld_BN1=123456789;fld_BN2=0001;fld_Amended=true;fld_iCurrency=5",
            "fld_addr_num=12;fld_city=Toronto;fld_iProv=9;fld_postcode=M5J 2N8;fld_country=CAN;fld_naics_1=541110",
            "fld_fromdate=2024-01-01;fld_todate=2024-12-31;fld_bShortYear=1;fld_NumOfT1134Supps=2;"
            "fld_CertDate=2025-03-01;fld_isSubmitGroupChart=0",
            groupForm(),
            chartForm(),
            kDormantForm,
            kLowerTierForm,
        }
            .join(';');
    // These assignments come after those from groupForm and chartForm, so fields such as
    // fld_sec3_tb1_first_name_1 are given kUserText after their earlier values. That gives 28
    // fields with the same text. With the single ForeignAffiliateList entry that all names equal
    // to kUserText share, this makes the 29 that requestIsWellFormed counts.
    for (const char* field : {"fld_CorpName",
                              "fld_addr",
                              "fld_ContactFirstName",
                              "fld_ContactLastName",
                              "fld_ContactPhone",
                              "fld_CertName",
                              "fld_CertPosition",
                              "fld_sec3_tb1_first_name_1",
                              "fld_sec3_tb1_last_name_1",
                              "fld_sec3_tb1_street_1",
                              "fld_sec3_tb1_city_1",
                              "fld_sec3_tb1_prov_terr_state_1",
                              "fld_sec3_tb1_postal_code_1",
                              "fld_sec3_tb2_corp_name_2",
                              "fld_sec3_tb3_trust_name_1",
                              "fld_sec3_tb4_partnership_name_3",
                              "fld_sec3_partC_name_corp_2",
                              "fld_sec3_partC_name_foreignAffiliate_2",
                              "fld_sec3_partC_idNum_2",
                              "fld_sec3_partC_name_foreign_1",
                              "fld_sec3_partC_name_other_foreign_1",
                              "fld_sec3_partC_partner_name_3",
                              "fld_sec3_partC_partner_address_3",
                              "fld_sec3_partC_partnership_name_1",
                              "fld_sec3_partC_4_foreign_affiliate_1",
                              "fld_sec3_partD_foreign_affiliate_name_1",
                              "fld_sec3_partE_foreign_name_2",
                              "fld_sec3_partE_idNum_2"})
        assignments += QStringLiteral(";%1=%2").arg(QLatin1String(field), QLatin1String(kUserText));
    return assignments;
}

} // namespace

// A QtTest class. Each private slot is one test, run in order of declaration, and each slot ending
// in _data supplies the rows for the slot of the same name.
class TestT1134Efile : public QObject
{
    Q_OBJECT

private slots:
    // ----- fragments -----

    void groupListAndPartBNumberTheSameRows()
    {
        // Account 2 holds only blanks and is skipped, so account 3 gets sequence 2 in both the
        // group list and Part B. Row 1's Part B answers (85 transfer = 0, 85(1) = 1, 87 = 0) are
        // expected as 1, 0, 1. Row 3's s.88 = 0 becomes 1, and every unanswered one becomes 0. The
        // answer for row 2 is dropped with its row.
        TaxData_T1134 form;
        QVERIFY(setFieldValues(form, "fld_account_num_1=123456789RC0001;fld_account_num_2=  ;"
                                     "fld_account_num_3= t12345678;fld_sec3_partB_sec85_transfer_1=0;"
                                     "fld_sec3_partB_sec85_1_1=1;fld_sec3_partB_sec87_amalg_1=0;"
                                     "fld_sec3_partB_sec88_3=0;fld_sec3_partB_sec85_1_2=0"));
        // The "<before/>" prefix checks that the builders append to their argument rather than
        // replace it.
        CString groupList("<before/>");
        QCOMPARE(form.xml_FillGroupList(groupList), 0);
        QCOMPARE(QString(groupList),
                 "<before/><t1134:GroupList>" + el("ReportingEntitySequenceNumber", "1") +
                     "<t1134:ReportingEntityAccountNumber>" + el("AccountBusinessNumber", "123456789RC0001") +
                     "</t1134:ReportingEntityAccountNumber></t1134:GroupList>" + "<t1134:GroupList>" +
                     el("ReportingEntitySequenceNumber", "2") + "<t1134:ReportingEntityAccountNumber>" +
                     el("AccountTrustNumber", " t12345678") +
                     "</t1134:ReportingEntityAccountNumber></t1134:GroupList>");

        CString partB("<before/>");
        // Part B returns the number of rows it wrote, here 2, while the group list returns 0.
        QCOMPARE(form.xml_Content_Sec3PartB(partB), 2);
        QCOMPARE(QString(partB), "<before/><t1134:EachEntityOtherInformation>" +
                                     el("OtherInformationReportingEntitySequenceNumber", "1") +
                                     el("AccountNumber", "123456789RC0001") + el("Section85_Indicator", "1") +
                                     el("Section85_1_3_Indicator", "0") + el("Section86_1_Indicator", "0") +
                                     el("Section87_Indicator", "1") + el("Section88_1_Indicator", "0") +
                                     "</t1134:EachEntityOtherInformation><t1134:EachEntityOtherInformation>" +
                                     el("OtherInformationReportingEntitySequenceNumber", "2") +
                                     el("AccountNumber", " t12345678") + el("Section85_Indicator", "0") +
                                     el("Section85_1_3_Indicator", "0") + el("Section86_1_Indicator", "0") +
                                     el("Section87_Indicator", "0") + el("Section88_1_Indicator", "1") +
                                     "</t1134:EachEntityOtherInformation>");
    }

    // Two rows with one account number are both written and numbered; the
    // search numbers that number once.
    void repeatedAccountNumber()
    {
        // Accounts 1 and 2 differ only in case and a trailing blank.
        TaxData_T1134 form;
        QVERIFY(setFieldValues(form, "fld_account_num_1=123456789RC0001;fld_account_num_2=123456789rc0001 ;"
                                     "fld_account_num_3=046454286"));
        CString groupList;
        form.xml_FillGroupList(groupList);
        // The group list still writes all three rows, with sequences 1, 2 and 3.
        QCOMPARE(QString(groupList).count("<t1134:GroupList>"), 3);
        QVERIFY(QString(groupList).contains(el("ReportingEntitySequenceNumber", "3")));
        CString partB;
        QCOMPARE(form.xml_Content_Sec3PartB(partB), 3);
        struct_t1134_names_search search;
        form._composeFrgnAffNamesMap(search);
        CString sin("046454286");
        // In the search, the two matching numbers share number 1, so the SIN is found as 2.
        QCOMPARE(_locFrgnAffNameIntoMap(search, sin, false), 2);
    }

    // The rows show the order of the rules: RC in any case and position means a business number;
    // RZ means a partnership number; a T first, after leading blanks, means a trust number;
    // anything else is a SIN. RC and RZ win over a leading T ("TRC", "T1RZ"), and a T later on
    // still gives a SIN.
    void accountNumberTag_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("expected");
        QTest::newRow("business number") << "123456789RC0001"
                                         << "AccountBusinessNumber";
        QTest::newRow("business number, small letters") << "123456789rc0001"
                                                        << "AccountBusinessNumber";
        QTest::newRow("partnership number") << "987654321RZ0002"
                                            << "AccountPartnershipNumber";
        QTest::newRow("partnership number, small letters") << "987654321rz0002"
                                                           << "AccountPartnershipNumber";
        QTest::newRow("trust number") << "T12345678"
                                      << "AccountTrustNumber";
        QTest::newRow("trust number, small letter, blanks before") << "  t12345678"
                                                                   << "AccountTrustNumber";
        QTest::newRow("RC before a leading T") << "TRC"
                                               << "AccountBusinessNumber";
        QTest::newRow("RZ before a leading T") << "T1RZ"
                                               << "AccountPartnershipNumber";
        QTest::newRow("RC anywhere") << "RC"
                                     << "AccountBusinessNumber";
        QTest::newRow("a T later on") << "1234T"
                                      << "AccountSocialInsuranceNumber";
        QTest::newRow("social insurance number") << "046454286"
                                                 << "AccountSocialInsuranceNumber";
    }

    void accountNumberTag()
    {
        QFETCH(QString, number);
        QFETCH(QString, expected);
        TaxData_T1134 form;
        // Only row 1 is set, so the output is a single GroupList entry.
        form.fld_account_num_1 = number;
        CString out;
        form.xml_FillGroupList(out);
        // The number is expected as typed, leading blanks included. Escaping it changes nothing
        // for these rows but keeps the check right for text with markup characters.
        QVERIFY2(QString(out).contains(el(expected, number.toHtmlEscaped())), qPrintable(out));
    }

    // Key order, names read back as typed.
    void foreignAffiliateList()
    {
        // The numbers follow the order of insertion: "B Ltd" 1, "a Ltd" 2, "Élan Ltée" 3.
        struct_t1134_names_search search = searchWithSupplements({"B Ltd", "a Ltd", "Élan Ltée"});
        CString out("<before/>");
        QCOMPARE(TaxData_T1134::xml_FillFrgnAffList(search.frgnAffMap, out), 0);
        auto entry = [](const QString& number, const QString& name) {
            return "<t1134:ForeignAffiliateList>" + el("ForeignAffiliateSequenceNumber", number) +
                   el("ForeignAffiliateListName", name) + "</t1134:ForeignAffiliateList>";
        };
        // The list is in key order, and "a Ltd" comes before "B Ltd", so the keys compare without
        // regard to case. Each entry still writes the name with its typed case and accents.
        QCOMPARE(QString(out), "<before/>" + entry("2", "a Ltd") + entry("1", "B Ltd") + entry("3", "Élan Ltée"));
    }

    // ----- Section 3 -----

    void partA_data()
    {
        QTest::addColumn<QString>("assignments");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a group with rows in each table") << groupForm() << groupFormPartA();
        // A group with no rows still writes the empty wrapper element.
        QTest::newRow("an empty group")
            << "fld_OneEntOrGrp=1"
            << "<t1134:GroupReportingRelatedEntities></t1134:GroupReportingRelatedEntities>";
        QString oneEntity = groupForm();
        // Only the answer changes; with one entity, the same rows must produce no Part A at all.
        oneEntity.replace("fld_OneEntOrGrp=1", "fld_OneEntOrGrp=0");
        QTest::newRow("one entity: nothing") << oneEntity << "";
        // Unanswered also gives no Part A, although variables_data shows an unanswered answer
        // gives isGroup 1.
        oneEntity.replace("fld_OneEntOrGrp=0", "fld_OneEntOrGrp=-1");
        QTest::newRow("unanswered: nothing") << oneEntity << "";
    }

    void partA()
    {
        QFETCH(QString, assignments);
        QFETCH(QString, expected);
        TaxData_T1134 form;
        QVERIFY(setFieldValues(form, assignments));
        struct_t1134_names_search search;
        // Adds the form's own names after the supplements; Part A looks its numbers up in this
        // search.
        form._composeFrgnAffNamesMap(search);
        CString out("<before/>");
        // Part A returns 0 and, as the rows show, appends nothing when the form is for one entity.
        QCOMPARE(form.xml_Content_Sec3PartA(out, search), 0);
        QCOMPARE(QString(out), "<before/>" + expected);
    }

    void partC_data()
    {
        QTest::addColumn<QString>("assignments");
        QTest::addColumn<QString>("expected");
        // With no answer, the indicator is 0; an answer of 0 is written as 1.
        QTest::newRow("the indicator alone, unanswered") << "" << el("OrganizationalChartSubmittedIndicator", "0");
        QTest::newRow("the indicator alone, yes")
            << "fld_isSubmitGroupChart=0" << el("OrganizationalChartSubmittedIndicator", "1");
        QTest::newRow("rows in each table") << chartForm() << chartFormPartC();
    }

    void partC()
    {
        QFETCH(QString, assignments);
        QFETCH(QString, expected);
        TaxData_T1134 form;
        QVERIFY(setFieldValues(form, assignments));
        // "Alpha GmbH" enters first as a supplement with number 1. _composeFrgnAffNamesMap then
        // adds the chart's other names after it, which the expected numbers 2 and 3 rely on.
        struct_t1134_names_search search = searchWithSupplements({"Alpha GmbH"});
        form._composeFrgnAffNamesMap(search);
        CString out("<before/>");
        QCOMPARE(form.xml_Content_Sec3PartC(out, search), 0);
        QCOMPARE(QString(out), "<before/>" + expected);
    }

    void partD()
    {
        TaxData_T1134 form;
        QVERIFY(setFieldValues(form, kDormantForm));
        // "Dormant Three" is the supplement and gets 1; "Dormant One" is added by the form and
        // gets 2. Part D rows keep row order, not number order.
        struct_t1134_names_search search = searchWithSupplements({"Dormant Three"});
        form._composeFrgnAffNamesMap(search);
        CString out("<before/>");
        QCOMPARE(form.xml_Content_Sec3PartD(out, search), 0);
        QCOMPARE(QString(out),
                 "<before/><t1134:DormantForeignAffiliate>" + el("DormantForeignAffiliateSequenceNumber", "2") +
                     el("DormantForeignAffiliateName", "Dormant One") + el("DormantForeignAffiliateCost", "1234") +
                     el("DormantForeignAffiliateReceipt", "-5") + el("DormantForeignAffiliateGrossRevenue", "0") +
                     "<t1134:DormantForeignAffiliateHoldingAsset>" + el("Funds", "1") +
                     el("IndebtednessOwedByNonResident", "1") + el("PropertyHeldInAccountWithCanadianDealer", "1") +
                     "</t1134:DormantForeignAffiliateHoldingAsset></t1134:DormantForeignAffiliate>" +
                     "<t1134:DormantForeignAffiliate>" + el("DormantForeignAffiliateSequenceNumber", "1") +
                     el("DormantForeignAffiliateName", "Dormant Three") + el("DormantForeignAffiliateCost", "0") +
                     el("DormantForeignAffiliateReceipt", "0") + el("DormantForeignAffiliateGrossRevenue", "0") +
                     "<t1134:DormantForeignAffiliateHoldingAsset></t1134:DormantForeignAffiliateHoldingAsset>" +
                     "</t1134:DormantForeignAffiliate>");
    }

    void partE()
    {
        TaxData_T1134 form;
        QVERIFY(setFieldValues(form,
                               QString(kLowerTierForm) + ';' + countryAssign("fld_sec3_partE_country_code_2", "DEU")));
        // Two supplements hold 1 and 2, so "Lower Tier", added by the form, gets 3.
        struct_t1134_names_search search = searchWithSupplements({"X", "Y"});
        form._composeFrgnAffNamesMap(search);
        CString out("<before/>");
        QCOMPARE(form.xml_Content_Sec3PartE(out, search), 0);
        QCOMPARE(
            QString(out),
            "<before/><t1134:NonControlledForeignAffiliate>" + el("NonControlledForeignAffiliateSequenceNumber", "3") +
                el("NonControlledForeignAffiliateName", "Lower Tier") +
                el("NonControlledForeignAffiliateTaxpayerIdentificationNumber", "Not available") +
                el("NonControlledForeignAffiliateCountry", "DEU") + el("NonControlledForeignAffiliateYear", "2019") +
                el("CeasedForeignAffiliateIndicator", "1") + el("SurplusAccountImpactedIndicator", "0") +
                el("ReportingEntityEquityChangeIndicator", "0") + el("Paragraph95_2_2_a_Indicator", "1") +
                el("IndebtedForeignAffiliateIndicator", "0") + el("IndebtedReportingEntityIndicator", "1") +
                el("Subsection212_3_2_ApplyIndicator", "0") + el("DividendDistributionIssuedIndicator", "1") +
                el("BypassElectionMadeIndicator", "0") + "</t1134:NonControlledForeignAffiliate>");
    }

    // The body is Parts A to E in order, then the summary's closing tag.
    void contentJoinsTheParts()
    {
        TaxData_T1134 form;
        // Fills every part at once, so the joined result covers Parts A through E.
        QVERIFY(setFieldValues(form, QStringList{groupForm(), chartForm(), kDormantForm, kLowerTierForm}.join(';')));
        struct_t1134_names_search search = searchWithSupplements({"Alpha GmbH"});
        form._composeFrgnAffNamesMap(search);
        CString parts;
        // Each part appends into the same CString in the order A to E. Part B takes no search
        // argument.
        form.xml_Content_Sec3PartA(parts, search);
        form.xml_Content_Sec3PartB(parts);
        form.xml_Content_Sec3PartC(parts, search);
        form.xml_Content_Sec3PartD(parts, search);
        form.xml_Content_Sec3PartE(parts, search);
        CString content("<before/>");
        // Uses the same search as the parts above, so the numbers in both strings agree.
        QCOMPARE(form.getXmlContent(content, search), 0);
        QCOMPARE(QString(content), "<before/>" + parts + "</t1134:ControlledAndNotControlledForeignAffiliateSummary>");
    }

    // ----- variables -----

    void variables_data()
    {
        // A null expected value means the key must be missing. An empty non-null value (from "")
        // means the key is there with an empty value.
        QTest::addColumn<QString>("assignments");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected"); // null: the key is not written
        // Default-constructed, so it is null; the row's "" values are empty but not null.
        const QString absent;
        // The action is 1 for an original return and 3 when fld_Amended is set.
        QTest::newRow("not amended: action") << ""
                                             << "sumAction"
                                             << "1";
        QTest::newRow("not amended: no amended key") << ""
                                                     << "amended" << absent;
        QTest::newRow("amended") << "fld_Amended=true"
                                 << "amended"
                                 << "1";
        QTest::newRow("amended: action") << "fld_Amended=true"
                                         << "sumAction"
                                         << "3";
        // Row 0 means no currency, and the key is left out. A row past the table writes the key
        // empty. Row 5 writes that row's code with its blanks trimmed.
        QTest::newRow("currency row 0: none") << "fld_iCurrency=0"
                                              << "currency" << absent;
        QTest::newRow("currency row 5") << "fld_iCurrency=5"
                                        << "currency" << QString(Global_Currency_Info[5].szCode).trimmed();
        QTest::addRow("currency past the table: empty")
            << QString("fld_iCurrency=%1").arg(Global_Currency_Info.size()) << "currency"
            << "";
        // The name parts are escaped but not trimmed, as the trailing blank kept in "Lee " shows.
        QTest::newRow("individual: fragment")
            << "fld_ClaimType=0;fld_firstname=Ann & Bo;fld_lastname=Lee ;fld_initial=B;fld_SIN=046454286"
            << "personpart"
            << el("IndividualFirstName", "Ann &amp; Bo") + el("IndividualLastName", "Lee ") +
                   el("IndividualInitial", "B") + el("IndividualSIN", "046454286");
        // The id code by claim type: 0 (individual) gives 2, 1 (corporation) gives 1, 2 (trust)
        // gives 3, 3 (partnership) gives 4. An unanswered -1 also gives 4. Each kind writes only
        // its own fragment key, and a trust writes none of the three.
        QTest::newRow("individual: id code") << "fld_ClaimType=0"
                                             << "id_code"
                                             << "2";
        QTest::newRow("individual: no corporation part") << "fld_ClaimType=0"
                                                         << "corppart" << absent;
        QTest::newRow("individual: no partnership part") << "fld_ClaimType=0"
                                                         << "ptnrpart" << absent;
        // The name is escaped. The business number is the nine digits from fld_BN1, then "RC",
        // then the four digits from fld_BN2.
        QTest::newRow("corporation: fragment")
            << "fld_ClaimType=1;fld_CorpName=Acme <Inc>;fld_BN1=123456789;fld_BN2=0001"
            << "corppart" << el("CorporationName", "Acme &lt;Inc&gt;") + el("BusinessNumber", "123456789RC0001");
        QTest::newRow("corporation: id code") << "fld_ClaimType=1"
                                              << "id_code"
                                              << "1";
        QTest::newRow("corporation: no person part") << "fld_ClaimType=1"
                                                     << "personpart" << absent;
        QTest::newRow("trust: id code") << "fld_ClaimType=2"
                                        << "id_code"
                                        << "3";
        QTest::newRow("trust: no person part") << "fld_ClaimType=2"
                                               << "personpart" << absent;
        QTest::newRow("trust: no corporation part") << "fld_ClaimType=2"
                                                    << "corppart" << absent;
        QTest::newRow("trust: no partnership part") << "fld_ClaimType=2"
                                                    << "ptnrpart" << absent;
        QTest::newRow("partnership: fragment")
            << "fld_ClaimType=3;fld_PtnrName=Lee & Co;fld_PN1=987654321;fld_PN2=0002"
            << "ptnrpart" << el("PartnershipName", "Lee &amp; Co") + el("PartnershipNumber", "987654321RZ0002");
        QTest::newRow("partnership: id code") << "fld_ClaimType=3"
                                              << "id_code"
                                              << "4";
        // An unknown kind's filing number is the SIN, as for an individual.
        QTest::newRow("unknown kind: partnership part")
            << "fld_ClaimType=7;fld_PtnrName=P;fld_PN1=987654321;fld_SIN=046454286"
            << "ptnrpart" << el("PartnershipName", "P") + el("PartnershipNumber", "046454286");
        QTest::newRow("unanswered kind: id code") << "fld_ClaimType=-1"
                                                  << "id_code"
                                                  << "4";
        QTest::newRow("one entity") << "fld_OneEntOrGrp=0"
                                    << "isGroup"
                                    << "0";
        QTest::newRow("group") << "fld_OneEntOrGrp=1"
                               << "isGroup"
                               << "1";
        // An unanswered group question is written as a group.
        QTest::newRow("group question unanswered") << "fld_OneEntOrGrp=-1"
                                                   << "isGroup"
                                                   << "1";
        // Short years are inverted: 0 gives "1", and 1 or unanswered gives "0".
        QTest::newRow("short years yes") << "fld_bShortYear=0"
                                         << "shortYear"
                                         << "1";
        QTest::newRow("short years no") << "fld_bShortYear=1"
                                        << "shortYear"
                                        << "0";
        QTest::newRow("short years unanswered") << "fld_bShortYear=-1"
                                                << "shortYear"
                                                << "0";
        // The count is dropped toward zero: 2.9 gives 2, and 0.008 gives 0, which leaves the key
        // out just as no supplements does.
        QTest::newRow("no supplement: no count") << "fld_NumOfT1134Supps=0"
                                                 << "slipcount" << absent;
        QTest::newRow("count below the threshold") << "fld_NumOfT1134Supps=0.008"
                                                   << "slipcount" << absent;
        QTest::newRow("two supplements") << "fld_NumOfT1134Supps=2"
                                         << "slipcount"
                                         << "2";
        QTest::newRow("count truncated") << "fld_NumOfT1134Supps=2.9"
                                         << "slipcount"
                                         << "2";
        QTest::newRow("street escaped") << "fld_addr=1 <Main> & Co"
                                        << "street"
                                        << "1 &lt;Main&gt; &amp; Co";
        QTest::newRow("street number escaped") << "fld_addr_num=12 & 14"
                                               << "addr_no"
                                               << "12 &amp; 14";
        QTest::newRow("country escaped") << "fld_country=C&A"
                                         << "country"
                                         << "C&amp;A";
        // The country is escaped but not trimmed, so the leading blank stays.
        QTest::newRow("country as stored") << "fld_country= CAN"
                                           << "country"
                                           << " CAN";
        QTest::newRow("city escaped") << "fld_city=Saint-<Jean>"
                                      << "city"
                                      << "Saint-&lt;Jean&gt;";
        QTest::newRow("province") << "fld_iProv=9"
                                  << "prov" << QString(Global_Provs_Info[9].szCode);
        // An index past either end of the province table gives an empty value, not a missing key.
        QTest::addRow("province past the table: empty")
            << QString("fld_iProv=%1").arg(Global_Provs_Info.size()) << "prov"
            << "";
        QTest::newRow("province before the table: empty") << "fld_iProv=-3"
                                                          << "prov"
                                                          << "";
        // The postal code is upper-cased and its space removed, so "k1a 0b1" becomes "K1A0B1".
        QTest::newRow("postal code") << "fld_postcode=k1a 0b1"
                                     << "postcode"
                                     << "K1A0B1";
        // All four NAICS elements are always written. Codes are not trimmed, and unset slots 2 and
        // 4 are empty.
        QTest::newRow("NAICS, all four") << "fld_naics_1=541110;fld_naics_3= 1234 "
                                         << "naics"
                                         << el("NorthAmericanIndustryClassificationSystemCode", "541110") +
                                                el("NorthAmericanIndustryClassificationSystemCode", "") +
                                                el("NorthAmericanIndustryClassificationSystemCode", " 1234 ") +
                                                el("NorthAmericanIndustryClassificationSystemCode", "");
        QTest::newRow("start date") << "fld_fromdate=2024-01-01"
                                    << "startdate"
                                    << "2024-01-01";
        QTest::newRow("end date") << "fld_todate=2024-12-31"
                                  << "enddate"
                                  << "2024-12-31";
        // With no certification date, the key is still written, empty.
        QTest::newRow("no certification date") << ""
                                               << "certDate"
                                               << "";
        QTest::newRow("certification date") << "fld_CertDate=2025-03-01"
                                            << "certDate"
                                            << "2025-03-01";
        QTest::newRow("contact first name") << "fld_ContactFirstName=Jo & Al"
                                            << "contactFN"
                                            << "Jo &amp; Al";
        QTest::newRow("contact last name") << "fld_ContactLastName=<Lee>"
                                           << "contactLN"
                                           << "&lt;Lee&gt;";
        // The phone is trimmed at both ends and then escaped; the other contact and certifier
        // fields are only escaped.
        QTest::newRow("contact phone trimmed and escaped") << "fld_ContactPhone= 613 & <x> "
                                                           << "contactPhone"
                                                           << "613 &amp; &lt;x&gt;";
        QTest::newRow("certifier") << "fld_CertName=A & B"
                                   << "certName"
                                   << "A &amp; B";
        QTest::newRow("certifier's title") << "fld_CertPosition=CEO & CFO"
                                           << "certTitle"
                                           << "CEO &amp; CFO";
        // Both lists are written as empty values rather than left out.
        QTest::newRow("no account numbers: empty group list") << ""
                                                              << "groupList"
                                                              << "";
        QTest::newRow("no affiliates: empty list") << ""
                                                   << "foreignAffiliateList"
                                                   << "";
    }

    void variables()
    {
        QFETCH(QString, assignments);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        TaxData_T1134 form;
        QVERIFY(setFieldValues(form, assignments));
        FilingVarmap vars;
        // An empty search, so only the form's own names and numbers are in it when the lists are
        // built.
        struct_t1134_names_search search;
        QCOMPARE(form.getXmlMapVars(vars, search), 0);
        // FilingVarmap is looked up with a std::string key, and its values convert to QString for
        // the comparison.
        const auto found = vars.find(key.toStdString());
        if (expected.isNull()) {
            QVERIFY2(found == vars.end(), qPrintable(key + QLatin1String(" is set")));
        } else {
            QVERIFY2(found != vars.end(), qPrintable(key));
            QCOMPARE(QString(found->second), expected);
        }
    }

    // The group list is made before the summary's names join the search; the
    // foreign-affiliate list after, with the supplements' numbers first.
    void listsInTheVariables()
    {
        TaxData_T1134 form;
        // "b ltd" in Part D matches the supplement "B Ltd" regardless of case. "C Ltd" in Part E
        // is new and gets 3.
        QVERIFY(setFieldValues(form, "fld_account_num_2=046454286;fld_sec3_partD_foreign_affiliate_name_1=b ltd;"
                                     "fld_sec3_partE_foreign_name_1=C Ltd"));
        struct_t1134_names_search search = searchWithSupplements({"A Ltd", "B Ltd"});
        FilingVarmap vars;
        // Set in advance to check that getXmlMapVars leaves a key it doesn't write unchanged.
        vars["t1134part1"] = CString("template");
        form.getXmlMapVars(vars, search);
        CString groupList;
        form.xml_FillGroupList(groupList);
        QCOMPARE(QString(vars["groupList"]), QString(groupList));
        CString affiliates;
        TaxData_T1134::xml_FillFrgnAffList(search.frgnAffMap, affiliates);
        QCOMPARE(QString(vars["foreignAffiliateList"]), QString(affiliates));
        QCOMPARE(QString(affiliates).count("<t1134:ForeignAffiliateList>"), 3);
        // The shared entry keeps the supplement's spelling "B Ltd", not the form's "b ltd".
        QVERIFY(QString(affiliates)
                    .contains(el("ForeignAffiliateSequenceNumber", "2") + el("ForeignAffiliateListName", "B Ltd")));
        QCOMPARE(QString(vars["t1134part1"]), QString("template"));
        // Only the SIN from the group list is numbered in the account map; no other number joins
        // it.
        QCOMPARE(search.acctNumMap.size(), size_t(1));
    }

    void atMostTwentyFiveKeys()
    {
        TaxData_T1134 form;
        QVERIFY(setFieldValues(form, fullForm()));
        FilingVarmap vars;
        struct_t1134_names_search search;
        form.getXmlMapVars(vars, search);
        // A full corporation filing writes exactly 25 keys, counting keys whose values are empty.
        QCOMPARE(int(vars.size()), 25);
    }

    // ----- the summary's share of the request -----

    // The test template places every key any kind of filer writes.
    void templatePlacesEveryKey()
    {
        const QString templ = partOneTemplate();
        QVERIFY(templ.startsWith("<t1134:ControlledAndNotControlledForeignAffiliateReturn "));
        QVERIFY(templ.contains("<t1134:ControlledAndNotControlledForeignAffiliateSummary>"));
        QSet<QString> keys;
        // Claim types 0 to 3 each write different fragment keys, so the union covers every key any
        // kind of filer writes.
        for (int kind = 0; kind <= 3; ++kind) {
            TaxData_T1134 form;
            QVERIFY(setFieldValues(form, fullForm()));
            form.fld_ClaimType = kind;
            FilingVarmap vars;
            struct_t1134_names_search search;
            form.getXmlMapVars(vars, search);
            for (const auto& entry : vars)
                keys << QString::fromStdString(entry.first);
        }
        // Across the four kinds there are 27 keys, two more than the corporation alone writes in
        // atMostTwentyFiveKeys.
        QCOMPARE(keys.size(), 27);
        for (const QString& key : keys)
            QVERIFY2(templ.contains("$$(" + key + ")"), qPrintable(key));
    }

    void requestIsWellFormed()
    {
        TaxData_T1134 form;
        QVERIFY(setFieldValues(form, fullForm()));
        // kUserText is also given as a supplement name, so the foreign-affiliate list carries the
        // text as well.
        const QByteArray request = buildRequest(form, {"Alpha GmbH", kUserText});
        QVERIFY(!request.isEmpty());
        QXmlStreamReader reader(request);
        int texts = 0;
        // The reader unescapes the entities, so a Characters event equal to the raw text shows the
        // value was escaped once and read back as typed.
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::Characters && reader.text() == QLatin1String(kUserText))
                ++texts;
        }
        // Checked after the loop, because a parse error ends the loop through atEnd.
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        // Every typed text once, and the affiliate list's one entry for all
        // the affiliates of that name; no placeholder in a value expanded.
        QCOMPARE(texts, 29);
        // "$", "(" and ")" need no escaping, so every escaped copy still carries the placeholder
        // text literally. A count equal to the number of texts shows the template left each value
        // unexpanded.
        QCOMPARE(request.count("$$(efpasd)"), texts);
    }

    void requestMatchesTheStandInSchema()
    {
        // Validation needs the shared schema directory, so the test is skipped when sharedXsdDir
        // finds none.
        if (sharedXsdDir().isEmpty())
            QSKIP("the agency's shared schema files (../shared/xsd beside the project) are not there");
        TaxData_T1134 form;
        QVERIFY(setFieldValues(form, fullForm()));
        QString problems;
        // Any error text from validation is collected in problems and shown if the check fails.
        QVERIFY2(validateWithSharedXsd(standInSchema(), buildRequest(form, {"Alpha GmbH", kUserText}), &problems),
                 qPrintable(problems));
    }

    void schemaRefusesBadValues_data()
    {
        QTest::addColumn<QString>("change");
        // Each row adds one assignment after the full form. The business number is too short in
        // one and the branch part too short in the other, so the request must fail validation.
        QTest::newRow("malformed Part A business number") << "fld_sec3_tb2_bn_2=12345RC0001";
        QTest::newRow("malformed filer business number") << "fld_BN2=01";
    }

    void schemaRefusesBadValues()
    {
        QFETCH(QString, change);
        if (sharedXsdDir().isEmpty())
            QSKIP("the agency's shared schema files (../shared/xsd beside the project) are not there");
        TaxData_T1134 form;
        QVERIFY(setFieldValues(form, fullForm() + ';' + change));
        QString problems;
        // Only one supplement here; the request must be refused, with a non-empty reason.
        QVERIFY(!validateWithSharedXsd(standInSchema(), buildRequest(form, {"Alpha GmbH"}), &problems));
        QVERIFY(!problems.isEmpty());
    }
};

// Makes a main that creates a QCoreApplication and runs the class. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestT1134Efile)
#include "tst_t1134efile.moc"
