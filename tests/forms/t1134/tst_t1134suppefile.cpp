/*
 * Checks that a T1134 supplement turns its form fields into the name/value maps that fill its
 * three e-filing template parts, and that the joined request is well formed and passes a schema.
 * Each test sets fields from "name=value;..." text with setFieldValues and builds a names search
 * in the filing order: supplement names first, then the summary's accounts and names. It then runs
 * getXmlMapVarsPart1, Part2 or Part3 and compares single keys or whole XML fragments built with el
 * and group. A key missing from a map reads as kAbsent, so a missing key and an empty value stay
 * distinct. The whole-request tests expand the template files in filing order, read the result
 * with QXmlStreamReader, and validate it against a schema when the shared schema directory exists.
 */
#include "t1134/T1134NamesSearch.h"
#include "t1134/TaxData_T1134.h"
#include "t1134/TaxData_T1134Supplement.h"

#include "T1134TestReturns.h"

#include "FormFieldCheck.h"
#include "GlobalTables.h"
#include "SharedXsd.h"
#include "TemplateExpansion.h"
#include "TestSupport.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>

#include <limits>

using namespace testsupport;
using namespace t1134test;

namespace {

// valueOf returns this for a key the map does not hold, so an expected "not set" differs from an
// expected empty string. A real value equal to this text would read the same.
const char* const kAbsent = "(absent)";

// "<t1134:tag>value</t1134:tag>"
QString el(const QString& tag, const QString& value)
{
    // The value goes in unescaped, so expected text must already hold entities such as &amp;. The
    // two-argument arg fills %1 and %2 in one pass, so a value that itself contains "%1" is not
    // substituted again.
    return QStringLiteral("<t1134:%1>%2</t1134:%1>").arg(tag, value);
}

// "<t1134:tag>" + inner + "</t1134:tag>"
QString group(const QString& tag, const QString& inner)
{
    // Gives the same text as el. The separate name marks an element whose inner text is already
    // markup: several elements, one, or none, as in an all-blank industry-code list.
    return QStringLiteral("<t1134:%1>%2</t1134:%1>").arg(tag, inner);
}

// The summary's five account numbers, in the order that numbers them.
const char* const kSummaryAccounts =
    "fld_account_num_1=123456789RC0001;fld_account_num_2=046454286;fld_account_num_3=T12345678;"
    "fld_account_num_4=987654321RZ0002;fld_account_num_5=111111118RC0002";

// A names search composed as the filing code composes it: the supplements'
// names first, then the summary's accounts and names.
struct_t1134_names_search composedSearch(const QStringList& supplementNames)
{
    // The search starts empty, so a test's sequence numbers come only from the names added here.
    // The order of adding decides the numbers: in affiliateNumbersFromTheSearch, two spellings of
    // one name share 1, the next name gets 2 and the summary's own affiliate gets 3.
    struct_t1134_names_search search;
    for (const QString& name : supplementNames) {
        // Each name gets a fresh supplement carrying only the foreign name, so getForeignNameField
        // sees nothing left from a previous name.
        TaxData_T1134Supplement supplement;
        supplement.fld_sec1_partA_foreignName = name;
        _addFrgnAffNameIntoMap(search, supplement.getForeignNameField(), true);
    }
    TaxData_T1134 summary;
    // The summary's five accounts and its one affiliate name are set in one call. The extra
    // assignment is joined with a leading ";" because setFieldValues takes semicolon-separated
    // assignments.
    setFieldValues(summary, QString::fromLatin1(kSummaryAccounts) + ";fld_sec3_partD_foreign_affiliate_name_1=Dormant");
    // This runs after the supplements' names, so the summary's affiliate is numbered after them.
    // Its accounts are numbered 1 to 5 in kSummaryAccounts order.
    summary._composeFrgnAffNamesMap(search);
    return search;
}

FilingVarmap partOneVars(TaxData_T1134Supplement& supplement, struct_t1134_names_search& search)
{
    FilingVarmap vars;
    // The return code is kept so that a refused call is not mistaken for an empty result.
    const int result = supplement.getXmlMapVarsPart1(search, vars);
    // On a non-zero return the map holds only "result". Every key a test looks up then reads as
    // kAbsent, and a test that counts keys sees a size of 1.
    return result == 0 ? vars : FilingVarmap{{"result", CString(QString::number(result))}};
}

QString valueOf(const FilingVarmap& vars, const char* key)
{
    // find does not insert, unlike operator[], so a lookup leaves the map exactly as the
    // supplement built it.
    const auto found = vars.find(key);
    return found == vars.end() ? QString::fromLatin1(kAbsent) : QString(found->second);
}

// The fragment inside one element that declares the prefix parses as XML.
bool parsesAsXml(const QString& fragment, QString* problem)
{
    // Fragments use the t1134 prefix without declaring it, and may hold several top-level elements
    // or none. Wrapping them in one element that declares the prefix makes them readable as a
    // document; the namespace text only has to be a URI.
    QXmlStreamReader reader(QStringLiteral("<w xmlns:t1134=\"urn:test\">%1</w>").arg(fragment));
    while (!reader.atEnd())
        reader.readNext();
    *problem = reader.errorString();
    return !reader.hasError();
}

// Holds each of &, <, > and a double quote, plus text in the "$$(" placeholder form the templates
// use. It checks that values are escaped and that placeholder-like text inside a value is copied,
// not expanded.
const char* const kAwkwardName = "A & B <Ltd> \"x\" $$(efpasd)";
// The escaped form: the four special characters become entities and the "$$(" text stays exactly
// as typed.
const char* const kAwkwardNameXml = "A &amp; B &lt;Ltd&gt; &quot;x&quot; $$(efpasd)";

QString readSource(const QString& relative)
{
    QFile file(sourcePath(relative));
    // A file that cannot be opened yields an empty string rather than an error; readSource signals
    // no failure of its own.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A template part of the program, without its final line break.
QString testTemplate(const char* part)
{
    // A part that cannot be opened also gives empty text.
    QFile file(templatePartSourcePath(QLatin1String(part)));
    QString text = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    // Only one trailing "\n" is removed; any further blank lines, or a "\r" before it, stay in the
    // text passed to the expansion.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

// A T1134 request joined as the filing code joins it: the supplements' names
// first, the summary's variables, "t1134part1", the summary's body, then for
// each supplement its three parts, each from a fresh map (part 2 only when
// its variables are there), and the return's closing tag. Empty when an
// expansion fails.
QByteArray joinRequest(TaxData_T1134& summary, const std::vector<TaxData_T1134Supplement*>& supplements)
{
    // The search is built from the supplements alone, in vector order, before the summary sees it.
    // So the supplements' names take the first affiliate numbers, as in composedSearch.
    struct_t1134_names_search search;
    for (TaxData_T1134Supplement* supplement : supplements)
        _addFrgnAffNameIntoMap(search, supplement->getForeignNameField(), true);
    FilingVarmap vars;
    // The summary fills vars for the header part. The same search then serves the summary's body
    // and every supplement, so all of them number names and accounts alike.
    summary.getXmlMapVars(vars, search);
    CString request;
    // Each expansion adds to request. A non-zero return abandons the request and gives an empty
    // array, which callers test with isEmpty or leave to schema validation to refuse.
    if (processStringTemplatePartInString(request, CString(testTemplate("t1134part1")), vars, 0) != 0)
        return QByteArray();
    // The summary's body is appended straight after the expanded header, with no template part of
    // its own here.
    summary.getXmlContent(request, search);
    for (TaxData_T1134Supplement* supplement : supplements) {
        FilingVarmap part1;
        // Part 1's return is not checked. A fresh map for each supplement matters: a reused map
        // keeps keys that a later call no longer sets, as secondCallOnTheSameMap shows.
        supplement->getXmlMapVarsPart1(search, part1);
        if (processStringTemplatePartInString(request, CString(testTemplate("t1134supppart1")), part1, 0) != 0)
            return QByteArray();
        FilingVarmap part2;
        // A non-zero return from getXmlMapVarsPart2, such as NO_PART_III for an affiliate that is
        // not controlled, skips part 2 without failing. The && keeps the expansion from running in
        // that case; only a failed expansion ends the request.
        if (supplement->getXmlMapVarsPart2(search, part2) == 0 &&
            processStringTemplatePartInString(request, CString(testTemplate("t1134supppart2")), part2, 0) != 0)
            return QByteArray();
        FilingVarmap part3;
        // Part 3's return is ignored; it returns 0 in every case these tests check.
        supplement->getXmlMapVarsPart3(part3);
        if (processStringTemplatePartInString(request, CString(testTemplate("t1134supppart3")), part3, 0) != 0)
            return QByteArray();
    }
    // The closing tag is appended as plain text after every supplement, so a request is only
    // complete once all parts expanded.
    request += QLatin1String("</t1134:ControlledAndNotControlledForeignAffiliateReturn>");
    return request.toUtf8();
}

QByteArray standInSchema()
{
    // The schema is read from the test data directory and handed as bytes to
    // validateWithSharedXsd. It is empty when the file cannot be opened.
    return readSource(QStringLiteral("tests/data/t1134/ControlledAndNotControlledForeignAffiliateReturn2021.xsd"))
        .toUtf8();
}

} // namespace

// Qt Test cases grouped by output part. Each _data slot supplies named rows to the slot of the
// same name without the suffix, and QTest runs that slot once per row.
class TestT1134SupplementEfile : public QObject
{
    Q_OBJECT

private slots:
    // ----- part 1: fragments -----

    void partOneFragments_data()
    {
        // Rules the rows share: an answer of 0 writes indicator "1", while 1, -1 or never assigned
        // write "0". Amounts are cut toward zero (1234.99 to 1234, -70.5 to -70) and percentages
        // get two decimals (12.5 to 12.50). A row's account matches a summary account ignoring
        // case and surrounding blanks, giving that account's position; an unmatched or missing
        // account gives 0, and the account text is written as typed.
        QTest::addColumn<QString>("assignments");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        const QString naicsCode = QStringLiteral("NorthAmericanIndustryClassificationSystemCode");
        // naics2 of two spaces counts as blank and writes nothing, while " 112 " is not blank and
        // is written with its spaces. naics3 is never set. Codes come out in field order, 1 then
        // 4.
        QTest::newRow("industry codes: blank ones left out")
            << "fld_sec1_partA_naics1=541110;fld_sec1_partA_naics2=  ;fld_sec1_partA_naics4= 112 "
            << "industryCode"
            << group("NorthAmericanIndustryClassificationSystem", el(naicsCode, "541110") + el(naicsCode, " 112 "));
        // With every code blank, the wrapper element is still written, empty.
        QTest::newRow("industry codes: all blank")
            << "fld_sec1_partA_naics3= "
            << "industryCode" << group("NorthAmericanIndustryClassificationSystem", "");
        // Chosen countries come out in field order. busi_country3, set directly to 100000 rather
        // than through country(), writes no code.
        QTest::newRow("business countries: only the chosen ones")
            << country("fld_sec1_partA_busi_country2", "CAN") + ";" + country("fld_sec1_partA_busi_country4", "USA") +
                   ";fld_sec1_partA_busi_country3=100000"
            << "BusinessIncomeEarningCountry"
            << group("BusinessIncomeEarningCountry", el("CountryCode", "CAN") + el("CountryCode", "USA"));
        // tax_country1=0 chooses nothing, yet the TaxPayableCountry wrapper is still written,
        // empty. Note the key is IncomeTaxCountry while the element is named differently.
        QTest::newRow("tax countries: none chosen") << "fld_sec1_partA_tax_country1=0"
                                                    << "IncomeTaxCountry" << group("TaxPayableCountry", "");
        // All four tax countries appear, in field order 1 to 4, inside one wrapper.
        QTest::newRow("tax countries: four chosen")
            << country("fld_sec1_partA_tax_country1", "DEU") + ";" + country("fld_sec1_partA_tax_country2", "FRA") +
                   ";" + country("fld_sec1_partA_tax_country3", "ITA") + ";" +
                   country("fld_sec1_partA_tax_country4", "ESP")
            << "IncomeTaxCountry"
            << group("TaxPayableCountry", el("CountryCode", "DEU") + el("CountryCode", "FRA") +
                                              el("CountryCode", "ITA") + el("CountryCode", "ESP"));

        // Section 1 B: direct shareholders keyed by name, the account the
        // first number that is not blank; then common and preferred shares.
        QTest::newRow("capital stock")
            << QStringList{
                   "fld_sec1_partB_bn_1=123456789RC0001;fld_sec1_partB_year_1=2001",
                   QStringLiteral("fld_sec1_partB_reportingName_2=%1").arg(kAwkwardName),
                   "fld_sec1_partB_bn_2= ;fld_sec1_partB_sin_2= 046454286;fld_sec1_partB_tn_2=T12345678;"
                   "fld_sec1_partB_year_2=2019;fld_sec1_partB_ceaseForeign_2=0;fld_sec1_partB_willElection_2=0;"
                   "fld_sec1_partB_electEstimate_2=1234.99",
                   currency("fld_sec1_partB_currencyCode_2", "USD"),
                   "fld_sec1_partB_reportingName_3=Nobody Numbered;fld_sec1_partB_ceaseForeign_3=1;"
                   "fld_sec1_partB_willElection_3=1;fld_sec1_partB_electEstimate_3=50",
                   currency("fld_sec1_partB_currencyCode_3", "USD"),
                   "fld_sec1_partB_reportingName_4=Both Numbers;fld_sec1_partB_bn_4=111111118rc0002;"
                   "fld_sec1_partB_sin_4=046454286;fld_sec1_partB_willElection_4=0;"
                   "fld_sec1_partB_electEstimate_4=-70.5;fld_sec1_partB_currencyCode_4=0",
                   "fld_sec1_partB_reportingName_5=Last Row;fld_sec1_partB_pn_5=987654321RZ0002",
                   "fld_sec1_partB_CommShare_ownership_percent_1=10;"
                   "fld_sec1_partB_CommShare_accountNum_2=T12345678;fld_sec1_partB_CommShare_ownership_percent_2=12.5;"
                   "fld_sec1_partB_CommShare_ACB_commonShare_2=1000.99;fld_sec1_partB_CommShare_ACB_increase_2=0;"
                   "fld_sec1_partB_CommShare_ACB_decrease_2=-1",
                   "fld_sec1_partB_PrefShare_accountNum2_5=999999999RC0001;"
                   "fld_sec1_partB_PrefShare_ownership_percent2_5=100;fld_sec1_partB_PrefShare_ACB_preferShare_5=0;"
                   "fld_sec1_partB_PrefShare_ACB_increase2_5=1;fld_sec1_partB_PrefShare_ACB_decrease2_5=0",
               }.join(';')
            << "FrgnAffCapitalStock"
            << group("DirectShareholders",
                     el("DirectShareholdersName", kAwkwardNameXml) + el("DirectShareholdersSequenceNumber", "2")
                         + group("DirectShareholdersAccountNumber", el("AccountSocialInsuranceNumber", " 046454286"))
                         + el("ForeignAffiliateStartYear", "2019") + el("CeaseToBeForeignAffiliateIndicator", "1")
                         + el("Subsection93_1_ElectionIndicator", "1") + el("Subsection93_1_ElectionAmount", "1234")
                         + el("Subsection93_1_ElectionCurrencyCode", "USD"))
                   + group("DirectShareholders",
                           el("DirectShareholdersName", "Nobody Numbered") + el("DirectShareholdersSequenceNumber", "0")
                               + group("DirectShareholdersAccountNumber", el("AccountSocialInsuranceNumber", ""))
                               + el("ForeignAffiliateStartYear", "") + el("CeaseToBeForeignAffiliateIndicator", "0")
                               + el("Subsection93_1_ElectionIndicator", "0"))
                   + group("DirectShareholders",
                           el("DirectShareholdersName", "Both Numbers") + el("DirectShareholdersSequenceNumber", "5")
                               + group("DirectShareholdersAccountNumber", el("AccountBusinessNumber", "111111118rc0002"))
                               + el("ForeignAffiliateStartYear", "") + el("CeaseToBeForeignAffiliateIndicator", "0")
                               + el("Subsection93_1_ElectionIndicator", "1") + el("Subsection93_1_ElectionAmount", "-70"))
                   + group("DirectShareholders",
                           el("DirectShareholdersName", "Last Row") + el("DirectShareholdersSequenceNumber", "4")
                               + group("DirectShareholdersAccountNumber",
                                       el("AccountPartnershipNumber", "987654321RZ0002"))
                               + el("ForeignAffiliateStartYear", "") + el("CeaseToBeForeignAffiliateIndicator", "0")
                               + el("Subsection93_1_ElectionIndicator", "0"))
                   + group("CommonSharesInformation",
                           el("CommonShareHolderSequenceNumber", "3") + el("CommonShareHolderAccountNumber", "T12345678")
                               + el("CommonShareOwnershipPercentage", "12.50")
                               + el("CommonShareAdjustedCostBase", "1000")
                               + el("CommonShareAdjustedCostBaseIncreaseIndicator", "1")
                               + el("CommonShareAdjustedCostBaseDecreaseIndicator", "0"))
                   + group("PreferredSharesInformation",
                           el("PreferredShareHolderSequenceNumber", "0")
                               + el("PreferredShareHolderAccountNumber", "999999999RC0001")
                               + el("PreferredShareOwnershipPercentage", "100.00")
                               + el("PreferredShareAdjustedCostBase", "0")
                               + el("PreferredShareAdjustedCostBaseIncreaseIndicator", "0")
                               + el("PreferredShareAdjustedCostBaseDecreaseIndicator", "1"));

        // Section 1 C: a gross debt only after the answer no.
        const auto otherInfoRow = [](const QString& seq, const QString& account, const QString& start,
                                     const QString& end, const QString& owed, const QString& owing) {
            // The lambda fixes the order of the four leading elements. owed and owing are passed
            // already built because which indicator and amount elements appear differs from row to
            // row.
            return group("ForeignAffiliateOtherInformation",
                         el("ForeignAffiliateOtherInformationAccountSequenceNumber", seq) +
                             el("ForeignAffiliateOtherInformationAccountNumber", account) +
                             el("ReportingEntityEquityTaxationYearStartPercentage", start) +
                             el("ReportingEntityEquityTaxationYearEndPercentage", end) + owed + owing);
        };
        // Row 1 has no account and is not written. In row 2, 33.333 becomes "33.33"; hasT106_2=1
        // (no) brings the owed amount 2500.75 as 2500, while hasT106_2nd_2=0 (yes) drops its 99.
        // In row 5, hasT106_5 is unset, so the indicator is "0" and Amount_5 of 10 is dropped;
        // hasT106_2nd_5=1 writes -10.5 as -10. Only an explicit no brings a gross-debt amount.
        QTest::newRow("other information")
            << "fld_sec1_partC_beginPercent_1=5;fld_sec1_partC_accountNum_2=046454286;"
               "fld_sec1_partC_beginPercent_2=33.333;fld_sec1_partC_endPercent_2=40;"
               "fld_sec1_partC_isBeginOfYear_2=0;fld_sec1_partC_isEndOfYear_2=1;fld_sec1_partC_hasT106_2=1;"
               "fld_sec1_partC_Amount_2=2500.75;fld_sec1_partC_hasT106_2nd_2=0;fld_sec1_partC_Amount2_2=99;"
               "fld_sec1_partC_wasElectionMade_2=0;fld_sec1_partC_haveTrackingInterest_2=0;"
               "fld_sec1_partC_subsec95_11_2=1;fld_sec1_partC_subsec95_12_2=0;fld_sec1_partC_subsec91_2=0;"
               "fld_sec1_partC_accountNum_5=unknown 1;fld_sec1_partC_Amount_5=10;fld_sec1_partC_hasT106_2nd_5=1;"
               "fld_sec1_partC_Amount2_5=-10.5"
            << "FrgnAffOtherInfo"
            << otherInfoRow("2", "046454286", "33.33", "40.00",
                            el("QualifyingInterestTaxationYearStartIndicator", "1") +
                                el("QualifyingInterestTaxationYearEndIndicator", "0") +
                                el("GrossDebtReportingEntityOwedToForeignAffiliateIndicator", "0") +
                                el("GrossDebtReportingEntityOwedToForeignAffiliateAmount", "2500") +
                                el("GrossDebtForeignAffiliateOwedToReportingEntityIndicator", "1"),
                            el("GrossDebtForeignAffiliateOwedToReportingEntityElectionMadeIndicator", "1") +
                                el("ReportingEntityTrackingInterestExistIndicator", "1") +
                                el("ReportingEntityTrackingInterestDueTo_95_11_Indicator", "0") +
                                el("ReportingEntityTrackingInterestDueTo_95_12_Indicator", "1") +
                                el("ReportingEntityAsJointElectionPartyIndicator", "1")) +
                   otherInfoRow("0", "unknown 1", "0.00", "0.00",
                                el("QualifyingInterestTaxationYearStartIndicator", "0") +
                                    el("QualifyingInterestTaxationYearEndIndicator", "0") +
                                    el("GrossDebtReportingEntityOwedToForeignAffiliateIndicator", "0") +
                                    el("GrossDebtForeignAffiliateOwedToReportingEntityIndicator", "0") +
                                    el("GrossDebtForeignAffiliateOwedToReportingEntityAmount", "-10"),
                                el("GrossDebtForeignAffiliateOwedToReportingEntityElectionMadeIndicator", "0") +
                                    el("ReportingEntityTrackingInterestExistIndicator", "0") +
                                    el("ReportingEntityTrackingInterestDueTo_95_11_Indicator", "0") +
                                    el("ReportingEntityTrackingInterestDueTo_95_12_Indicator", "0") +
                                    el("ReportingEntityAsJointElectionPartyIndicator", "0"));

        // Row 1 has only an answer and no account, so it is left out. Rows come out in row order,
        // not by sequence number: row 2 (sequence 3) precedes row 5 (sequence 2). Row 5 has only
        // an account and writes every indicator as "0".
        QTest::newRow("dumping rules")
            << "fld_sec1_partD_subsec212_1=0;fld_sec1_partD_accountNum_2=T12345678;fld_sec1_partD_subsec212_2=0;"
               "fld_sec1_partD_reasonA_2=1;fld_sec1_partD_reasonB_2=0;fld_sec1_partD_reasonC_2=0;"
               "fld_sec1_partD_subparagraph212_2=0;fld_sec1_partD_wasDividendDeemed_2=1;fld_sec1_partD_PUC_2=0;"
               "fld_sec1_partD_didInvest_2=0;fld_sec1_partD_accountNum_5=046454286"
            << "FrgnAffDumpingRules"
            << group("ForeignAffiliateDumpingRules",
                     el("ForeignAffiliateDumpingRulesAccountSequenceNumber", "3") +
                         el("ForeignAffiliateDumpingRulesAccountNumber", "T12345678") +
                         el("Section212_3_Indicator", "1") + el("Section212_3_NotApplyDueTo_212_3_10", "0") +
                         el("Section212_3_NotApplyDueTo_212_3_16", "1") +
                         el("Section212_3_NotApplyDueTo_212_3_18", "1") + el("Section212_3_7_d_i_Indicator", "1") +
                         el("Section212_3_7_d_ii_Indicator", "0") + el("Section212_3_9_Indicator", "1") +
                         el("Section212_3_19_Indicator", "1")) +
                   group("ForeignAffiliateDumpingRules",
                         el("ForeignAffiliateDumpingRulesAccountSequenceNumber", "2") +
                             el("ForeignAffiliateDumpingRulesAccountNumber", "046454286") +
                             el("Section212_3_Indicator", "0") + el("Section212_3_NotApplyDueTo_212_3_10", "0") +
                             el("Section212_3_NotApplyDueTo_212_3_16", "0") +
                             el("Section212_3_NotApplyDueTo_212_3_18", "0") + el("Section212_3_7_d_i_Indicator", "0") +
                             el("Section212_3_7_d_ii_Indicator", "0") + el("Section212_3_9_Indicator", "0") +
                             el("Section212_3_19_Indicator", "0"));

        // Section 3 A: every written row carries its amount, zero too.
        QTest::newRow("exempt surplus")
            << "fld_sec3_partA_surplusAmnt_1=5;fld_sec3_partA_accountNum_2= 123456789rc0001;"
               "fld_sec3_partA_surplusAmnt_2=1234.99;fld_sec3_partA_accountNum_5=x"
            << "exemptSurplus"
            << group("ExemptSurplus", el("ExemptSurplusAmount", "1234") +
                                          el("ExemptSurplusAccountSequenceNumber", "1") +
                                          el("ExemptSurplusAccount", " 123456789rc0001")) +
                   group("ExemptSurplus", el("ExemptSurplusAmount", "0") +
                                              el("ExemptSurplusAccountSequenceNumber", "0") +
                                              el("ExemptSurplusAccount", "x"));
        // Elements run amount, sequence, account, as for exempt surplus. -1234.99 is cut toward
        // zero to -1234 rather than rounded down to -1235.
        QTest::newRow("hybrid surplus") << "fld_sec3_partA_accountNum2_2=046454286;fld_sec3_partA_hybridAmnt_2=-1234.99"
                                        << "hybridSurplus"
                                        << group("HybridSurplus", el("HybridSurplusAmount", "-1234") +
                                                                      el("HybridSurplusAccountSequenceNumber", "2") +
                                                                      el("HybridSurplusAccount", "046454286"));
        // In row 2, election5900_2=0 writes "1" and election5901_2=1 writes "0". Row 5 has no
        // amount but still writes "0" for it, and its unset 5900 answer writes "0".
        QTest::newRow("taxable surplus")
            << "fld_sec3_partA_accountNum3_2=T12345678;fld_sec3_partA_taxableAmnt_2=7;"
               "fld_sec3_partA_election5900_2=0;fld_sec3_partA_election5901_2=1;"
               "fld_sec3_partA_accountNum3_5=987654321RZ0002;fld_sec3_partA_election5901_5=0"
            << "taxableSurplus"
            << group("TaxableSurplus", el("TaxableSurplusAmount", "7") +
                                           el("TaxableSurplusAccountSequenceNumber", "3") +
                                           el("TaxableSurplusAccount", "T12345678") +
                                           el("ElectionMadePursuantRegulation5900_2_Indicator", "1") +
                                           el("ElectionMadePursuantRegulation5901_1_1_Indicator", "0")) +
                   group("TaxableSurplus", el("TaxableSurplusAmount", "0") +
                                               el("TaxableSurplusAccountSequenceNumber", "4") +
                                               el("TaxableSurplusAccount", "987654321RZ0002") +
                                               el("ElectionMadePursuantRegulation5900_2_Indicator", "0") +
                                               el("ElectionMadePursuantRegulation5901_1_1_Indicator", "1"));
        // 1000000 is written as plain digits. The three answers 0, 1 and 0 map to "1", "0" and
        // "1", and the account is matched to the fifth summary account.
        QTest::newRow("pre-acquisition surplus")
            << "fld_sec3_partA_accountNum4_5=111111118RC0002;fld_sec3_partA_preacqAmnt_5=1000000;"
               "fld_sec3_partA_election5901_2nd_5=0;fld_sec3_partA_ele5901_2dot1_5=1;fld_sec3_partA_QROC_5=0"
            << "preAcqSurplus"
            << group("PreAcquisitionSurplus", el("PreAcquisitionSurplusAmount", "1000000") +
                                                  el("PreAcquisitionSurplusAccountSequenceNumber", "5") +
                                                  el("PreAcquisitionSurplusAccount", "111111118RC0002") +
                                                  el("ElectionMadePursuantRegulation5901_2_b_Indicator", "1") +
                                                  el("ElectionMadePursuantRegulation5901_2_1_Indicator", "0") +
                                                  el("QROCElectionMadePursuantSubsection90_3_Indicator", "1"));

        // Cash of 0.005 is below the 0.009 threshold, so neither cash element appears although USD
        // is chosen. The stock elements stand alone with no wrapper, and a negative stock amount
        // is still written.
        QTest::newRow("dividends: cash below 0.009, stock negative")
            << "fld_sec3_partA_inCashOrInKind=0.005;" + currency("fld_sec3_partA_currencyCode", "USD") +
                   ";fld_sec3_partA_stockDivdend=-5000.7;" + currency("fld_sec3_partA_currencyCode2", "EUR")
            << "FrgnAffDivPaidAmount" << el("DividendInStock", "-5000") + el("DividendInStockCurrencyCode", "EUR");
        // 0.009 reaches the threshold and is written, cut to "0". currencyCode=0 chooses no cash
        // currency. EUR for stock is not written because there is no stock amount.
        QTest::newRow("dividends: cash without a currency code, no stock")
            << "fld_sec3_partA_inCashOrInKind=0.009;fld_sec3_partA_currencyCode=0;" +
                   currency("fld_sec3_partA_currencyCode2", "EUR")
            << "FrgnAffDivPaidAmount" << el("DividendInCash", "0");
        // The stock currency field is set directly to 100000, so no stock currency element is
        // written.
        QTest::newRow("dividends: both") << "fld_sec3_partA_inCashOrInKind=100.5;" +
                                                currency("fld_sec3_partA_currencyCode", "CAD") +
                                                ";fld_sec3_partA_stockDivdend=20;fld_sec3_partA_currencyCode2=100000"
                                         << "FrgnAffDivPaidAmount"
                                         << el("DividendInCash", "100") + el("DividendInCashCurrencyCode", "CAD") +
                                                el("DividendInStock", "20");

        // Upstream loans: 90(6) only after a specified debtor, 90(8) only
        // when yes, the loan only for an eligible bank affiliate.
        QTest::newRow("upstream loans")
            << "fld_sec3_partA_specifiedDebtor_1=0;fld_sec3_partA_accountNumber5_2=046454286;"
               "fld_sec3_partA_specifiedDebtor_2=1;fld_sec3_partA_subsec906_2=0;fld_sec3_partA_subsec908_2=0;"
               "fld_sec3_partA_isBankAffiliate_2=0;fld_sec3_partA_makeLoan_2=1;fld_sec3_partA_upstreamLoan_2=0;"
               "fld_sec3_partA_subsec9012_2=1;"
               "fld_sec3_partA_accountNumber5_5=T12345678;fld_sec3_partA_specifiedDebtor_5=0;"
               "fld_sec3_partA_subsec906_5=1;fld_sec3_partA_subsec908_5=1;fld_sec3_partA_isBankAffiliate_5=1;"
               "fld_sec3_partA_makeLoan_5=0"
            << "UpstreamLoanRules"
            << group("UpstreamLoanRules",
                     el("SurplusAccountSequenceNumber", "2") + el("SurplusAccountNumbers", "046454286") +
                         el("SpecifiedDebtorIndicator", "0") + el("Subsection90_8_ApplyIndicator", "1") +
                         el("EligibleBankAffiliateIndicator", "1") + el("LoanToReportingEntityIndicator", "0") +
                         el("DeductionClaimedIndicator", "1") + el("IncomeInclusionRequiredIndicator", "0")) +
                   group("UpstreamLoanRules",
                         el("SurplusAccountSequenceNumber", "3") + el("SurplusAccountNumbers", "T12345678") +
                             el("SpecifiedDebtorIndicator", "1") + el("Subsection90_6_ApplyIndicator", "0") +
                             el("EligibleBankAffiliateIndicator", "0") + el("DeductionClaimedIndicator", "0") +
                             el("IncomeInclusionRequiredIndicator", "0"));

        // Section 3 B: entities keyed by name, the provisions by row (row 3
        // of 88(3) is fld_sec3_partB_88_3_3, of 88(3.3) fld_sec3_partB_88_3_3_3).
        QTest::newRow("entities of the reporting entity's transactions")
            << "fld_sec3_partB_q2=0;fld_sec3_partB_accountNum_1=046454286;fld_sec3_partB_88_3_1=true;"
               "fld_sec3_partB_entityName_2=Canco & Sons;fld_sec3_partB_accountNum_2=123456789RC0001;"
               "fld_sec3_partB_88_3_1_2=true;fld_sec3_partB_51_2=true;"
               "fld_sec3_partB_entityName_3=Third;fld_sec3_partB_88_3_3=true;fld_sec3_partB_88_3_3_3=true;"
               "fld_sec3_partB_entityName_5=Fifth;fld_sec3_partB_accountNum_5=nobody;fld_sec3_partB_88_3_5=true;"
               "fld_sec3_partB_88_3_5_5=true"
            << "TransactionInvolvedEntity"
            << group("TransactionInvolvedEntity",
                     el("InvolvedEntityName", "Canco &amp; Sons") + el("InvolvedEntitySequenceNumber", "1") +
                         el("InvolvedEntityNumber", "123456789RC0001") + el("Provision88_3_1_Indicator", "1") +
                         el("Provision51_Indicator", "1")) +
                   group("TransactionInvolvedEntity",
                         el("InvolvedEntityName", "Third") + el("InvolvedEntitySequenceNumber", "0") +
                             el("InvolvedEntityNumber", "") + el("Provision88_3_Indicator", "1") +
                             el("Provision88_3_3_Indicator", "1")) +
                   group("TransactionInvolvedEntity",
                         el("InvolvedEntityName", "Fifth") + el("InvolvedEntitySequenceNumber", "0") +
                             el("InvolvedEntityNumber", "nobody") + el("Provision88_3_Indicator", "1") +
                             el("Provision88_3_5_Indicator", "1"));
        // Unlike the entity list before it, which needs a name, these rows need an account. Row 1
        // with only a name is left out, and row 2 with only an account writes an empty name. Rows
        // keep row order (sequence 3, then 2).
        QTest::newRow("entities of the affiliate's transactions")
            << "fld_sec3_partB_entityName2_1=no number;fld_sec3_partB_accountNum2_2=T12345678;"
               "fld_sec3_partB_accountNum2_5=046454286;fld_sec3_partB_entityName2_5=Fifth"
            << "FrgnAffTransInvolvedEntity"
            << group("ForeignAffiliateTransactionInvolvedEntity", el("ReportingEntitySequenceNumber", "3") +
                                                                      el("ReportingEntityName", "") +
                                                                      el("ReportingEntityNumber", "T12345678")) +
                   group("ForeignAffiliateTransactionInvolvedEntity", el("ReportingEntitySequenceNumber", "2") +
                                                                          el("ReportingEntityName", "Fifth") +
                                                                          el("ReportingEntityNumber", "046454286"));
        // The lower-case account matches the fourth summary account. Answers 0, 1 and 0 give "1",
        // "0" and "1". Row 1 has only an answer and is left out; row 5 has only an account and
        // writes all three indicators as "0".
        QTest::newRow("entitlement changes")
            << "fld_sec3_partB_entitlePctChg_1=0;fld_sec3_partB_accountNum3_2=987654321rz0002;"
               "fld_sec3_partB_entitlePctChg_2=0;fld_sec3_partB_equityPctChg_2=1;fld_sec3_partB_equityPctChg2_2=0;"
               "fld_sec3_partB_accountNum3_5=111111118RC0002"
            << "EquityAndSurplusEntitlementChange"
            << group("EquityAndSurplusEntitlementChange",
                     el("EquityAndSurplusEntitlementChangeAccountSequenceNumber", "4") +
                         el("EquityAndSurplusEntitlementChangeAccount", "987654321rz0002") +
                         el("SurplusEntitlementPercentageChangeIndicator", "1") +
                         el("EquityPercentageChangeThisForeignAffiliateIndicator", "0") +
                         el("EquityPercentageChangeAnotherForeignAffiliateIndicator", "1")) +
                   group("EquityAndSurplusEntitlementChange",
                         el("EquityAndSurplusEntitlementChangeAccountSequenceNumber", "5") +
                             el("EquityAndSurplusEntitlementChangeAccount", "111111118RC0002") +
                             el("SurplusEntitlementPercentageChangeIndicator", "0") +
                             el("EquityPercentageChangeThisForeignAffiliateIndicator", "0") +
                             el("EquityPercentageChangeAnotherForeignAffiliateIndicator", "0"));
        // Keyed by account like the affiliate's list. Row 1 is a name alone and is dropped; the
        // escaped name appears inside the fragment; row 5 has an account and no name.
        QTest::newRow("entities of other transactions")
            << QStringLiteral("fld_sec3_partB5_EntyName_1=no number;fld_sec3_partB5_AcctNum_2=123456789RC0001;"
                              "fld_sec3_partB5_EntyName_2=%1;fld_sec3_partB5_AcctNum_5=T12345678")
                   .arg(kAwkwardName)
            << "otherTrans"
            << group("OtherTransactionInvolvedEntityList", el("ReportingEntitySequenceNumber", "1") +
                                                               el("ReportingEntityName", kAwkwardNameXml) +
                                                               el("ReportingEntityNumber", "123456789RC0001")) +
                   group("OtherTransactionInvolvedEntityList", el("ReportingEntitySequenceNumber", "3") +
                                                                   el("ReportingEntityName", "") +
                                                                   el("ReportingEntityNumber", "T12345678"));
    }

    // Uses a search of the summary alone, so account sequence numbers come from the five summary
    // accounts. After matching the text exactly, it also parses the fragment.
    void partOneFragments()
    {
        QFETCH(QString, assignments);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        TaxData_T1134Supplement supplement;
        // A false return ends the row before any output is read.
        QVERIFY(setFieldValues(supplement, assignments));
        // An empty name list still adds the summary's accounts and affiliate.
        struct_t1134_names_search search = composedSearch({});
        const FilingVarmap vars = partOneVars(supplement, search);
        // The byte array from toUtf8 lives until the end of the full expression, long enough for
        // the lookup.
        const QString fragment = valueOf(vars, key.toUtf8().constData());
        QCOMPARE(fragment, expected);
        QString problem;
        // Even a matching fragment must parse. This catches text that the expectation left
        // unescaped in the same way as the code.
        QVERIFY2(parsesAsXml(fragment, &problem), qPrintable(problem));
    }

    // ----- part 1: keys present and absent -----

    void partOneKeys_data()
    {
        // Same columns as partOneFragments_data. An expected kAbsent means the key must not be in
        // the map at all.
        QTest::addColumn<QString>("assignments");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        // The action rule, shared with the T106 slip.
        QTest::newRow("original supplement of a return not amended") << "fld_sumStatus=0;fld_slipAction=0"
                                                                     << "actCode"
                                                                     << "1";
        // actCode comes from fld_sumStatus and fld_slipAction: 0/0 and 1/3 give "1", 1/0 gives
        // "2", 1/1 gives "3" and 1/2 gives "4". DelReason is written only for a deleted
        // supplement, so delReason=1 is ignored here.
        QTest::newRow("original supplement: no reason") << "fld_sumStatus=0;fld_slipAction=0;fld_delReason=1"
                                                        << "DelReason" << kAbsent;
        QTest::newRow("original supplement of an amended return") << "fld_sumStatus=1;fld_slipAction=0"
                                                                  << "actCode"
                                                                  << "2";
        QTest::newRow("modified supplement") << "fld_sumStatus=1;fld_slipAction=1"
                                             << "actCode"
                                             << "3";
        QTest::newRow("new supplement") << "fld_sumStatus=1;fld_slipAction=3"
                                        << "actCode"
                                        << "1";
        QTest::newRow("deleted supplement") << "fld_sumStatus=1;fld_slipAction=2;fld_delReason=1"
                                            << "actCode"
                                            << "4";
        // DelReason is fld_delReason plus one: 1 gives "2", and 0 gives "1" in
        // secondCallOnTheSameMap.
        QTest::newRow("deleted supplement: reason plus one") << "fld_sumStatus=1;fld_slipAction=2;fld_delReason=1"
                                                             << "DelReason"
                                                             << "2";
        // A modified supplement, like an original one, gets no DelReason whatever fld_delReason
        // holds.
        QTest::newRow("modified supplement: no reason") << "fld_sumStatus=1;fld_slipAction=1;fld_delReason=1"
                                                        << "DelReason" << kAbsent;

        // seq needs an fld_indexSlip of at least 0.009, the same threshold used for amounts; 0 and
        // 0.005 leave the key out.
        QTest::newRow("supplement not numbered yet: no seq") << "fld_indexSlip=0"
                                                             << "seq" << kAbsent;
        QTest::newRow("supplement number below 0.009: no seq") << "fld_indexSlip=0.005"
                                                               << "seq" << kAbsent;
        // At or above the threshold the number is written as an integer.
        QTest::newRow("third supplement") << "fld_indexSlip=3"
                                          << "seq"
                                          << "3";

        // A name of only blanks matches nothing in the search and gets 0, while frgnAffName keeps
        // the three blanks as typed.
        QTest::newRow("blank affiliate name: number 0") << "fld_sec1_partA_foreignName=   "
                                                        << "id_seqnumber"
                                                        << "0";
        QTest::newRow("blank affiliate name: kept as typed") << "fld_sec1_partA_foreignName=   "
                                                             << "frgnAffName"
                                                             << "   ";
        // The name is escaped, and its "$$(" text survives untouched.
        QTest::newRow("affiliate name escaped, placeholder kept")
            << QStringLiteral("fld_sec1_partA_foreignName=%1").arg(kAwkwardName) << "frgnAffName" << kAwkwardNameXml;
        // The address gets the same escaping as the name.
        QTest::newRow("affiliate address escaped") << "fld_sec1_partA_address=1 Rue <Haute> & Co"
                                                   << "frgnAffAddr"
                                                   << "1 Rue &lt;Haute&gt; &amp; Co";
        // An empty assignment list still writes frgnAffAddr, as an empty value.
        QTest::newRow("empty address present") << ""
                                               << "frgnAffAddr"
                                               << "";
        QTest::newRow("residence country") << country("fld_sce1_partA_resi_country", "DEU") << "frgnAffJuriCtryCode"
                                           << "DEU";
        // 0 chooses no residence country, which is written as an empty value rather than left out.
        QTest::newRow("no residence country") << "fld_sce1_partA_resi_country=0"
                                              << "frgnAffJuriCtryCode"
                                              << "";

        // Indicator digits: no and unanswered alike.
        QTest::newRow("first time: yes") << "fld_sec1_partA_firstTimeT1134=0"
                                         << "FirstTime"
                                         << "1";
        QTest::newRow("first time: no") << "fld_sec1_partA_firstTimeT1134=1"
                                        << "FirstTime"
                                        << "0";
        // An answer of -1 and a field never assigned both write "0"; only 0 writes "1".
        QTest::newRow("first time: unanswered") << "fld_sec1_partA_firstTimeT1134=-1"
                                                << "FirstTime"
                                                << "0";
        QTest::newRow("controlled: yes") << "fld_sec1_partA_isSubsection95=0"
                                         << "CtrlAffInd"
                                         << "1";
        QTest::newRow("more than one year end: no") << "fld_sec1_partA_moreThan1_YearEnd=1"
                                                    << "multiYearEndInd"
                                                    << "0";
        QTest::newRow("dividends received: yes") << "fld_sec3_question1=0"
                                                 << "Sec4RecvDiv"
                                                 << "1";
        // An empty assignment string applies nothing, so this reads the default value.
        QTest::newRow("93(1.11): unanswered") << ""
                                              << "Sub931Ind"
                                              << "0";
        QTest::newRow("capital stock transactions: yes") << "fld_sec3_partB_capitalStock=0"
                                                         << "CapStockInvldInd"
                                                         << "1";
        QTest::newRow("excluded property: yes") << "fld_sec3_partB_wasShareDispose=0"
                                                << "ExcludePropInd"
                                                << "1";
        QTest::newRow("not excluded property: no") << "fld_sec3_partB_disposeCapitalProperty=1"
                                                   << "NotExcludePropInd"
                                                   << "0";
        QTest::newRow("other transactions: yes") << "fld_sec3_partB_5=0"
                                                 << "OtherTranInvldInd"
                                                 << "1";
        QTest::newRow("question 1 of Section 3 B: yes") << "fld_sec3_partB_question1=0"
                                                        << "Sec3PartB_1_q1"
                                                        << "1";
        QTest::newRow("question 2 of Section 3 B: no") << "fld_sec3_partB_q2=1"
                                                       << "Sec3PartB_1_q2"
                                                       << "0";
        QTest::newRow("question 3 of Section 3 B: yes") << "fld_sec3_partB_question3=0"
                                                        << "Sec3PartB_1_q3"
                                                        << "1";

        // Yes-only digits.
        QTest::newRow("91(1.1): yes") << "fld_sec3_partB_subsec91=0"
                                      << "sec91_1_1ind"
                                      << "1";
        // Yes-only keys are set only for an answer of 0, and then always to "1"; 1 and unanswered
        // leave the key out.
        QTest::newRow("91(1.1): no") << "fld_sec3_partB_subsec91=1"
                                     << "sec91_1_1ind" << kAbsent;
        QTest::newRow("91(1.1): unanswered") << ""
                                             << "sec91_1_1ind" << kAbsent;
        QTest::newRow("95(2)(c): yes") << "fld_sec3_partB_subsec95c=0"
                                       << "sec95_2_cind"
                                       << "1";
        QTest::newRow("95(2)(d): no") << "fld_sec3_partB_subsec95d=1"
                                      << "sec95_2_dind" << kAbsent;
        QTest::newRow("95(2)(e): yes") << "fld_sec3_partB_subsec95e=0"
                                       << "sec95_2_eind"
                                       << "1";
        QTest::newRow("5911(5): yes") << "fld_sec3_partB_reg5911=0"
                                      << "sec5911_5ind"
                                      << "1";

        // Section 2.
        QTest::newRow("taxation year from") << "fld_sec2_date1=2024-02-29"
                                            << "FrgnAffTYFrom"
                                            << "2024-02-29";
        // The taxation-year dates are copied as typed; a date never entered is present and empty.
        QTest::newRow("taxation year to, never entered") << ""
                                                         << "FrgnAffTYTo"
                                                         << "";
        QTest::newRow("voting shares: unanswered") << ""
                                                   << "FrgnAffVotingShareOwedInd"
                                                   << "0";
        // FrgnAffStmtAvailInd is set only after fld_sec2_20PctShare=0. Here it is "0" because
        // unconsolidated is 1.
        QTest::newRow("statements available after 20% yes") << "fld_sec2_20PctShare=0;fld_sec2_unconsolidated=1"
                                                            << "FrgnAffStmtAvailInd"
                                                            << "0";
        // After 20PctShare=1 the key is left out entirely.
        QTest::newRow("statements available: not asked after 20% no")
            << "fld_sec2_20PctShare=1;fld_sec2_unconsolidated=0"
            << "FrgnAffStmtAvailInd" << kAbsent;
        // FrgnAffStmtAttachdInd follows only fld_sec2_unconsolidated=0, whatever the 20% answer.
        QTest::newRow("statements attached after unconsolidated yes, whatever 20%")
            << "fld_sec2_20PctShare=1;fld_sec2_unconsolidated=0;fld_sec2_includedStatement=0"
            << "FrgnAffStmtAttachdInd"
            << "1";
        // After unconsolidated=1 the attached indicator is left out, even with
        // includedStatement=0.
        QTest::newRow("statements attached: not asked after unconsolidated no")
            << "fld_sec2_20PctShare=0;fld_sec2_unconsolidated=1;fld_sec2_includedStatement=0"
            << "FrgnAffStmtAttachdInd" << kAbsent;
        // With unconsolidated never answered, the attached indicator is also left out.
        QTest::newRow("statements attached: not asked while unanswered") << "fld_sec2_includedStatement=0"
                                                                         << "FrgnAffStmtAttachdInd" << kAbsent;

        // Fragments with no row.
        QTest::newRow("capital stock present when empty") << ""
                                                          << "FrgnAffCapitalStock"
                                                          << "";
        // The dividends-paid key is likewise present and empty with no amounts.
        QTest::newRow("dividends paid present when empty") << ""
                                                           << "FrgnAffDivPaidAmount"
                                                           << "";
        // These ten keys, by contrast, are left out when no row qualifies. addRow takes a
        // printf-style name, so each key gets its own row.
        for (const char* key : {"FrgnAffOtherInfo", "FrgnAffDumpingRules", "exemptSurplus", "hybridSurplus",
                                "taxableSurplus", "preAcqSurplus", "UpstreamLoanRules", "FrgnAffTransInvolvedEntity",
                                "EquityAndSurplusEntitlementChange", "otherTrans"})
            QTest::addRow("%s absent without rows", key) << "" << key << kAbsent;
        // The involved-entities key appears only after a yes to one of the three Section 3 B
        // questions. A named entity alone does not bring it.
        QTest::newRow("involved entities: absent while no question is yes")
            << "fld_sec3_partB_question1=1;fld_sec3_partB_q2=-1;fld_sec3_partB_entityName_1=Named"
            << "TransactionInvolvedEntity" << kAbsent;
        // After a yes it is present, empty, even when no entity is named.
        QTest::newRow("involved entities: present and empty after a yes, none named") << "fld_sec3_partB_question3=0"
                                                                                      << "TransactionInvolvedEntity"
                                                                                      << "";
    }

    // Runs the same steps as partOneFragments, but compares one value without parsing it, since
    // many keys hold plain text or digits.
    void partOneKeys()
    {
        QFETCH(QString, assignments);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        TaxData_T1134Supplement supplement;
        QVERIFY(setFieldValues(supplement, assignments));
        struct_t1134_names_search search = composedSearch({});
        QCOMPARE(valueOf(partOneVars(supplement, search), key.toUtf8().constData()), expected);
    }

    // The keys of a filled supplement: every key of the operation, and the
    // yes-only digits only as "1".
    void partOneSetsAtMostFortyFiveKeys()
    {
        // fillFormFields supplies values throughout the supplement before the overrides below.
        TaxData_T1134Supplement supplement;
        fillFormFields(supplement);
        // The overrides switch on every conditional key: a deleted supplement for DelReason, a
        // number for seq, yes to both Section 2 answers, a yes to a Section 3 B question, and yes
        // to every yes-only digit.
        QVERIFY(setFieldValues(supplement, "fld_sumStatus=1;fld_slipAction=2;fld_indexSlip=2;fld_sec2_20PctShare=0;"
                                           "fld_sec2_unconsolidated=0;fld_sec3_partB_question1=0;"
                                           "fld_sec3_partB_subsec91=0;fld_sec3_partB_subsec95c=0;"
                                           "fld_sec3_partB_subsec95d=0;fld_sec3_partB_subsec95e=0;"
                                           "fld_sec3_partB_reg5911=0"));
        // An empty search makes every sequence number 0 but changes no key count.
        struct_t1134_names_search search;
        const FilingVarmap vars = partOneVars(supplement, search);
        // The count is compared exactly, so a key added to or lost from part 1 fails here.
        QCOMPARE(int(vars.size()), 45);
    }

    // A second call overwrites what it sets and leaves what it no longer sets.
    void secondCallOnTheSameMap()
    {
        TaxData_T1134Supplement supplement;
        // The first call sets DelReason "1" (delReason 0 plus one), seq "4", sec91_1_1ind "1" and
        // one other-information row.
        QVERIFY(setFieldValues(supplement, "fld_sumStatus=1;fld_slipAction=2;fld_delReason=0;fld_indexSlip=4;"
                                           "fld_sec3_partB_subsec91=0;fld_sec1_partA_foreignName=First;"
                                           "fld_sec1_partC_accountNum_1=046454286"));
        struct_t1134_names_search search = composedSearch({});
        FilingVarmap vars;
        QCOMPARE(supplement.getXmlMapVarsPart1(search, vars), 0);
        // operator[] is safe here because the first call set this key.
        const CString otherInfo = vars["FrgnAffOtherInfo"];

        // In the second pass, slipAction 1 writes no DelReason, indexSlip 0 writes no seq,
        // subsec91=1 writes no yes-only digit, and a blank account leaves no other-information
        // row.
        QVERIFY(setFieldValues(supplement, "fld_slipAction=1;fld_indexSlip=0;fld_sec3_partB_subsec91=1;"
                                           "fld_sec1_partA_foreignName=Second;fld_sec1_partC_accountNum_1= "));
        QCOMPARE(supplement.getXmlMapVarsPart1(search, vars), 0);
        // Keys the second call sets, such as actCode and the name, are overwritten.
        QCOMPARE(QString(vars["actCode"]), QString("3"));
        QCOMPARE(QString(vars["frgnAffName"]), QString("Second"));
        // Keys it no longer sets keep their first values. This is why joinRequest gives every part
        // of every supplement a fresh map.
        QCOMPARE(QString(vars["DelReason"]), QString("1"));
        QCOMPARE(QString(vars["seq"]), QString("4"));
        QCOMPARE(QString(vars["sec91_1_1ind"]), QString("1"));
        QCOMPARE(QString(vars["FrgnAffOtherInfo"]), QString(otherInfo));
    }

    // Neither the supplement nor the search changes.
    void partOneChangesNothing()
    {
        TaxData_T1134Supplement supplement;
        fillFormFields(supplement);
        TaxData_T1134Supplement before;
        // The copy is taken by assignment; the check below uses only operator!=.
        before = supplement;
        struct_t1134_names_search search = composedSearch({"Alpha GmbH"});
        // Only the search's sizes are recorded, so the check shows that looking up names and
        // accounts adds no entries, not that existing ones stay the same.
        const auto affiliates = search.frgnAffMap.size();
        const auto accounts = search.acctNumMap.size();
        FilingVarmap vars;
        supplement.getXmlMapVarsPart1(search, vars);
        // Negating != serves as the equality test.
        QVERIFY(!(supplement != before));
        QCOMPARE(search.frgnAffMap.size(), affiliates);
        QCOMPARE(search.acctNumMap.size(), accounts);
    }

    // ----- sequence numbers from a real names search -----

    void affiliateNumbersFromTheSearch()
    {
        // Two supplements of one affiliate, named with other cases and blanks,
        // and a third; the summary's own affiliate comes after them.
        const QStringList names = {"Alpha GmbH", "  ALPHA gmbh ", "Beta SA"};
        // Numbers follow the order names were added. The first two names differ only in case and
        // blanks and share 1, and the third gets 2.
        struct_t1134_names_search search = composedSearch(names);
        QStringList numbers;
        // "dormant" matches the summary's "Dormant" despite its case and gets 3, numbered after
        // the supplements. "Unknown" matches nothing and gets 0.
        for (const QString& name : names + QStringList{"dormant", "Unknown"}) {
            TaxData_T1134Supplement supplement;
            // The name is set directly, with no other field.
            supplement.fld_sec1_partA_foreignName = name;
            numbers << valueOf(partOneVars(supplement, search), "id_seqnumber");
        }
        QCOMPARE(numbers, QStringList({"1", "1", "2", "3", "0"}));
    }

    void accountNumbersFromTheSearch_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("expected");
        // Each account goes into row 3 of the exempt surplus. A match ignores case and surrounding
        // blanks and yields the account's position in kSummaryAccounts.
        QTest::newRow("first account") << "123456789RC0001"
                                       << "1";
        QTest::newRow("second account, blanks around") << "  046454286 "
                                                       << "2";
        QTest::newRow("third account, lower case") << "t12345678"
                                                   << "3";
        QTest::newRow("fourth account") << "987654321RZ0002"
                                        << "4";
        QTest::newRow("fifth account") << "111111118rC0002"
                                       << "5";
        // An account missing from the summary gets sequence number 0.
        QTest::newRow("an account the summary does not hold") << "222222222RC0001"
                                                              << "0";
    }

    void accountNumbersFromTheSearch()
    {
        QFETCH(QString, account);
        QFETCH(QString, expected);
        TaxData_T1134Supplement supplement;
        QVERIFY(setFieldValues(supplement, QStringLiteral("fld_sec3_partA_accountNum_3=%1").arg(account)));
        // One supplement name is added so it is visible that affiliate names do not shift account
        // numbers.
        struct_t1134_names_search search = composedSearch({"Alpha GmbH"});
        // The account is written as typed, blanks and case kept. The amount is "0" because it was
        // never set, and the exempt surplus still writes it.
        QCOMPARE(valueOf(partOneVars(supplement, search), "exemptSurplus"),
                 group("ExemptSurplus", el("ExemptSurplusAmount", "0") +
                                            el("ExemptSurplusAccountSequenceNumber", expected) +
                                            el("ExemptSurplusAccount", account)));
    }

    // ----- bad input -----

    void amountsBeyondSixtyFourBits_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        // Values out of the 64-bit range are clamped to its limits and infinity goes to the
        // maximum, while not-a-number gives 0. All three amount paths must agree.
        QTest::newRow("1e300") << 1e300 << "9223372036854775807";
        QTest::newRow("-1e300") << -1e300 << "-9223372036854775808";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "0";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "9223372036854775807";
    }

    void amountsBeyondSixtyFourBits()
    {
        QFETCH(double, amount);
        QFETCH(QString, expected);
        TaxData_T1134Supplement supplement;
        // An account of "x" makes the hybrid and other-information rows written. hasT106_1=1 (no)
        // brings the owed amount. currencyCode2=0 keeps a currency element out, so the dividend
        // fragment is the amount element alone.
        QVERIFY(setFieldValues(supplement, "fld_sec3_partA_accountNum2_1=x;fld_sec1_partC_accountNum_1=x;"
                                           "fld_sec1_partC_hasT106_1=1;fld_sec3_partA_currencyCode2=0"));
        // The doubles are assigned to the fields directly rather than through setFieldValues text.
        supplement.fld_sec3_partA_hybridAmnt_1 = amount;
        supplement.fld_sec1_partC_Amount_1 = amount;
        supplement.fld_sec3_partA_stockDivdend = amount;
        struct_t1134_names_search search;
        const FilingVarmap vars = partOneVars(supplement, search);
        // contains is used because the rest of each fragment does not depend on the amount.
        QVERIFY(valueOf(vars, "hybridSurplus").contains(el("HybridSurplusAmount", expected)));
        QVERIFY(valueOf(vars, "FrgnAffOtherInfo")
                    .contains(el("GrossDebtReportingEntityOwedToForeignAffiliateAmount", expected)));
        // Not a number is below 0.009 and writes no dividend.
        QCOMPARE(valueOf(vars, "FrgnAffDivPaidAmount"),
                 std::isnan(amount) ? QString() : el("DividendInStock", expected));
    }

    // ----- parts 2 and 3 -----

    void partTwoOnlyForAControlledAffiliate_data()
    {
        QTest::addColumn<int>("controlled");
        QTest::addColumn<int>("expected");
        // fld_sec1_partA_isSubsection95=0 (yes) lets part 2 return 0; 1 and -1 both return
        // NO_PART_III.
        QTest::newRow("controlled") << 0 << 0;
        QTest::newRow("not controlled") << 1 << int(TaxData_T1134Supplement::NO_PART_III);
        QTest::newRow("unanswered") << -1 << int(TaxData_T1134Supplement::NO_PART_III);
    }

    void partTwoOnlyForAControlledAffiliate()
    {
        QFETCH(int, controlled);
        QFETCH(int, expected);
        TaxData_T1134Supplement supplement;
        fillFormFields(supplement);
        supplement.fld_sec1_partA_isSubsection95 = controlled;
        struct_t1134_names_search search;
        // The map is pre-filled so the test can show that part 2 neither clears it nor adds
        // anything when it refuses.
        FilingVarmap vars{{"kept", CString("x")}};
        QCOMPARE(supplement.getXmlMapVarsPart2(search, vars), expected);
        // Exactly one entry remains only on refusal; on success the map holds part 2's keys as
        // well.
        QCOMPARE(vars.size() == 1, expected != 0);
        QCOMPARE(QString(vars["kept"]), QString("x"));
        FilingVarmap part3;
        // Part 3 returns 0 and sets DiscDescInd whatever the controlled answer.
        QCOMPARE(supplement.getXmlMapVarsPart3(part3), 0);
        QVERIFY(part3.count("DiscDescInd"));
    }

    void partTwoKeys_data()
    {
        QTest::addColumn<QString>("assignments");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        // An employee count never chosen is written as "-1", not left out.
        QTest::newRow("employee count unchosen") << ""
                                                 << "EmpeCountCode"
                                                 << "-1";
        QTest::newRow("employee count 16-25") << "fld_part3_sec1_employeeCount=3"
                                              << "EmpeCountCode"
                                              << "3";
        QTest::newRow("relied on persons: unanswered") << ""
                                                       << "EmpeDepInd"
                                                       << "0";
        QTest::newRow("breakdown: yes") << "fld_part3_sec2_isProvidingBreakdown=0"
                                        << "RevBreakDownInd"
                                        << "1";

        // A source is there from 0.009 in one of its parts.
        const char* const smallInterest = "fld_part3_sec2_grossRevnueNonArm_Interest=0.005";
        // 0.005 in the non-arm's length part alone is below 0.009, so none of the source's four
        // keys is written, the currency included.
        for (const char* key : {"NonArm_Interest", "Arm_Interest", "Total_Interest", "Crcy_Interest"})
            QTest::addRow("interest of 0.005: no %s", key)
                << QString(smallInterest) + ";" + currency("fld_part3_sec2_currencyCode_Interest", "USD") << key
                << kAbsent;
        // 0.01 in the arm's length part reaches the threshold. All three amounts are then written,
        // each cut to "0", together with the currency.
        const QString interest = "fld_part3_sec2_grossRevnueArm_Interest=0.01;" +
                                 currency("fld_part3_sec2_currencyCode_Interest", "USD");
        QTest::newRow("interest of 0.01: non-arm's length") << interest << "NonArm_Interest"
                                                            << "0";
        QTest::newRow("interest of 0.01: arm's length") << interest << "Arm_Interest"
                                                        << "0";
        QTest::newRow("interest of 0.01: total") << interest << "Total_Interest"
                                                 << "0";
        QTest::newRow("interest of 0.01: currency") << interest << "Crcy_Interest"
                                                    << "USD";
        // Dividends are combined with the interest assignments, so each source must keep its own
        // currency.
        const QString dividends = "fld_part3_sec2_grossRevnueNonArm_Dividend=2500.75;"
                                  "fld_part3_sec2_grossRevnueArm_Dividend=-300.2;" +
                                  currency("fld_part3_sec2_currencyCode_Dividend", "EUR") + ";" + interest;
        QTest::newRow("dividends: non-arm's length") << dividends << "NonArm_Dividend"
                                                     << "2500";
        QTest::newRow("dividends: arm's length") << dividends << "Arm_Dividend"
                                                 << "-300";
        // The total comes from the field Calculate stores: 2500.75 - 300.2 = 2200.55, cut to 2200.
        QTest::newRow("dividends: the stored total 2200.55") << dividends << "Total_Dividend"
                                                             << "2200";
        QTest::newRow("dividends: their own currency") << dividends << "Crcy_Dividend"
                                                       << "EUR";
        QTest::newRow("interest: its own currency beside dividends") << dividends << "Crcy_Interest"
                                                                     << "USD";
        // The keys say Royalty while the fields say Royaltie. With currency 0, the amounts are
        // written but the currency key is not.
        const QString noCode = "fld_part3_sec2_grossRevnueNonArm_Royaltie=10;fld_part3_sec2_currencyCode_Royaltie=0";
        QTest::newRow("royalties without a currency code: amounts") << noCode << "Total_Royalty"
                                                                    << "10";
        QTest::newRow("royalties without a currency code: no currency") << noCode << "Crcy_Royalty" << kAbsent;
        QTest::newRow("all sources") << "fld_part3_sec2_grossRevnueNonArm_All=7"
                                     << "NonArm_Gross"
                                     << "7";
        QTest::newRow("dispositions") << "fld_part3_sec2_grossRevnueArm_Dispos=8"
                                      << "Total_Disposition"
                                      << "8";
        // A rent amount does not bring any factoring key.
        QTest::newRow("factoring, not there") << "fld_part3_sec2_grossRevnueArm_Rent=8"
                                              << "Arm_Factor" << kAbsent;

        QTest::newRow("FAPI earned: yes") << "fld_part3_sec3_earnFAPI=0"
                                          << "fapi_income_ind"
                                          << "1";
        QTest::newRow("95(2.44) election: no") << "fld_part3_sec3_subsec95=1"
                                               << "fapi_Sec95_2_44_ind"
                                               << "0";
        QTest::newRow("FACL of this year applied back: yes") << "fld_part3_sec3_H=0"
                                                             << "fapi_CurFrgnCapLossApply_ind"
                                                             << "1";

        // Row 1 has only a percentage and is left out. didPctChg 0 gives "1" and 1 gives "0". Row
        // 4's account matches nothing, so its sequence is 0, and 39.5 becomes "39.50".
        QTest::newRow("participating rows 2 and 4")
            << "fld_part3_sec3_reportingEntity_1=50;fld_part3_sec3_accountNum_2=123456789RC0001;"
               "fld_part3_sec3_reportingEntity_2=60.5;fld_part3_sec3_didPctChg_2=0;"
               "fld_part3_sec3_accountNum_4=unknown;fld_part3_sec3_reportingEntity_4=39.5;"
               "fld_part3_sec3_didPctChg_4=1"
            << "ReptEntyPrcptPcnt"
            << group("ReportingEntityParticipatingPercentage",
                     el("ParticipatingEntitySequenceNumber", "1") +
                         el("ParticipatingEntityAccountNumber", "123456789RC0001") +
                         el("ParticipatingPercentage", "60.50") + el("ParticipatingPercentageChangeIndicator", "1")) +
                   group("ReportingEntityParticipatingPercentage",
                         el("ParticipatingEntitySequenceNumber", "0") +
                             el("ParticipatingEntityAccountNumber", "unknown") +
                             el("ParticipatingPercentage", "39.50") +
                             el("ParticipatingPercentageChangeIndicator", "0"));
        // An account alone writes a row with "0.00" and "0".
        QTest::newRow("participating row 5")
            << "fld_part3_sec3_accountNum_5=T12345678"
            << "ReptEntyPrcptPcnt"
            << group("ReportingEntityParticipatingPercentage", el("ParticipatingEntitySequenceNumber", "3") +
                                                                   el("ParticipatingEntityAccountNumber", "T12345678") +
                                                                   el("ParticipatingPercentage", "0.00") +
                                                                   el("ParticipatingPercentageChangeIndicator", "0"));
        // A percentage without any account writes no row, and the key is absent.
        QTest::newRow("no participating row") << "fld_part3_sec3_reportingEntity_3=5"
                                              << "ReptEntyPrcptPcnt" << kAbsent;

        // Zero lines are left out; the totals are the calculated ones.
        QTest::newRow("gross FAPI: nothing") << "fld_part3_sec3_FAPI_a=0.7"
                                             << "FrgnAPILossGross" << kAbsent;
        // 200.9 - 50 = 150.9 gives a loss total of 150, and FAPI_I of 1000 gives the income total
        // 1000. Elements come out in the code's fixed order, not the order assigned. A lone FAPI_a
        // of 0.7 writes nothing.
        QTest::newRow("gross FAPI: lines and totals")
            << "fld_part3_sec3_FAPL_b=200.9;fld_part3_sec3_FAPI_I=1000;fld_part3_sec3_FACL_shares=-50"
            << "FrgnAPILossGross"
            << el("SaleOfPropertyLossAmountParagraph95_2_a_1", "200") +
                   el("DispositionOfCapitalPropertySharesLossAmount", "-50") +
                   el("DescriptionCInDefinitionAmountSubsection95_1", "1000") +
                   el("ForeignAccrualPropertyIncomeTotalAmount", "1000") +
                   el("ForeignAccrualPropertyLossTotalAmount", "150");

        // Section 4: every key follows its own answer.
        const char* const questionOne = "fld_part3_sec4_q1=1;fld_part3_sec4_q1s1=0;fld_part3_sec4_q1s2=1";
        // q1=1 writes "0". The sub-questions are yes-only even after a no: q1s1=0 gives "1" and
        // q1s2=1 leaves 951Ind out.
        QTest::newRow("question 1 no") << questionOne << "IncFromPropInd"
                                       << "0";
        QTest::newRow("question 1 no, 1.1 yes") << questionOne << "952a6Ind"
                                                << "1";
        QTest::newRow("question 1.2 no") << questionOne << "951Ind" << kAbsent;
        QTest::newRow("question 1.3 unanswered") << questionOne << "952lInd" << kAbsent;
        const char* const questionTwo = "fld_part3_sec4_q2=0;fld_part3_sec4_q2s2=0;fld_part3_sec4_q2s5=0;"
                                        "fld_part3_sec4_q2s3=1";
        // The main question 2 writes its digit; the sub-questions again write "1" only for a 0
        // answer.
        QTest::newRow("question 2 yes") << questionTwo << "IncFromBusiInd"
                                        << "1";
        QTest::newRow("question 2.1 unanswered") << questionTwo << "952aPcntInd" << kAbsent;
        QTest::newRow("question 2.2 yes") << questionTwo << "9523Ind"
                                          << "1";
        QTest::newRow("question 2.3 no") << questionTwo << "9524Ind" << kAbsent;
        QTest::newRow("question 2.4 unanswered") << questionTwo << "95_3Ind" << kAbsent;
        QTest::newRow("question 2.5 yes") << questionTwo << "95_3_01Ind"
                                          << "1";
    }

    void partTwoKeys()
    {
        QFETCH(QString, assignments);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        TaxData_T1134Supplement supplement;
        // isSubsection95=0 comes first so that part 2 runs; the row's own assignments follow it.
        QVERIFY(setFieldValues(supplement, "fld_sec1_partA_isSubsection95=0;" + assignments));
        // Calculate fills the stored totals that the Total_ and FAPI total keys read.
        supplement.Calculate();
        struct_t1134_names_search search = composedSearch({});
        FilingVarmap vars;
        // Part 2 must succeed before any key is looked up.
        QCOMPARE(supplement.getXmlMapVarsPart2(search, vars), 0);
        QCOMPARE(valueOf(vars, key.toUtf8().constData()), expected);
    }

    void partThreeKeys_data()
    {
        QTest::addColumn<QString>("assignments");
        QTest::addColumn<QString>("indicator");
        QTest::addColumn<QString>("expected");
        // fld_part4_info_not_available=0 writes "1" and always writes DiscDescText, empty when no
        // explanation is typed.
        QTest::newRow("information missing, no explanation") << "fld_part4_info_not_available=0"
                                                             << "1"
                                                             << "";
        QTest::newRow("information missing, explanation escaped")
            << "fld_part4_info_not_available=0;fld_part4_additionalInfo=Books & records < 2020"
            << "1"
            << "Books &amp; records &lt; 2020";
        // An answer of 1, or none, writes "0" and leaves the text out even when text was typed.
        QTest::newRow("nothing missing") << "fld_part4_info_not_available=1;fld_part4_additionalInfo=kept out"
                                         << "0" << kAbsent;
        QTest::newRow("unanswered") << "fld_part4_additionalInfo=kept out"
                                    << "0" << kAbsent;
    }

    void partThreeKeys()
    {
        QFETCH(QString, assignments);
        QFETCH(QString, indicator);
        QFETCH(QString, expected);
        TaxData_T1134Supplement supplement;
        QVERIFY(setFieldValues(supplement, assignments));
        FilingVarmap vars;
        // Part 3 takes no search and returns 0 in every row.
        QCOMPARE(supplement.getXmlMapVarsPart3(vars), 0);
        QCOMPARE(valueOf(vars, "DiscDescInd"), indicator);
        QCOMPARE(valueOf(vars, "DiscDescText"), expected);
    }

    // ----- whole requests -----

    // The template parts place every key the three operations set.
    void templatesPlaceEveryKey()
    {
        TaxData_T1134Supplement supplement;
        fillFormFields(supplement);
        // The overrides switch on every conditional key of all three parts: deleted action, a
        // number, the Section 2 and Section 3 B answers, the yes-only digits, a controlled
        // affiliate and missing information.
        QVERIFY(setFieldValues(supplement, "fld_slipAction=2;fld_indexSlip=1;fld_sec2_20PctShare=0;"
                                           "fld_sec2_unconsolidated=0;fld_sec3_partB_question1=0;"
                                           "fld_sec3_partB_subsec91=0;fld_sec3_partB_subsec95c=0;"
                                           "fld_sec3_partB_subsec95d=0;fld_sec3_partB_subsec95e=0;"
                                           "fld_sec3_partB_reg5911=0;fld_sec1_partA_isSubsection95=0;"
                                           "fld_part4_info_not_available=0"));
        // Every Section 4 sub-question answered yes, so each yes-only key is set.
        for (const char* question : {"q1s1", "q1s2", "q1s3", "q2s1", "q2s2", "q2s3", "q2s4", "q2s5"})
            QVERIFY(setFieldValues(supplement, QStringLiteral("fld_part3_sec4_%1=0").arg(question)));
        // A currency for every source, so each currency key is set alongside its amounts.
        for (const char* source :
             {"All", "Interest", "Dividend", "Royaltie", "Rent", "Loan", "Insurance", "Factor", "Dispos"})
            QVERIFY(setFieldValues(
                supplement, currency(qPrintable(QStringLiteral("fld_part3_sec2_currencyCode_%1").arg(source)), "USD")));
        struct_t1134_names_search search;
        FilingVarmap part1, part2, part3;
        supplement.getXmlMapVarsPart1(search, part1);
        QCOMPARE(supplement.getXmlMapVarsPart2(search, part2), 0);
        supplement.getXmlMapVarsPart3(part3);
        // Exact counts: 60 keys for part 2 and 2 for part 3, so any change to either set of keys
        // shows here too.
        QCOMPARE(int(part2.size()), 60);
        QCOMPARE(int(part3.size()), 2);
        const std::pair<const char*, const FilingVarmap*> parts[] = {
            {"t1134supppart1", &part1}, {"t1134supppart2", &part2}, {"t1134supppart3", &part3}};
        for (const auto& part : parts) {
            const QString templ = testTemplate(part.first);
            // Every key must appear as "$$(key)" in its own part's template. A key that is set but
            // never placed would silently never reach the request.
            for (const auto& entry : *part.second)
                QVERIFY2(templ.contains(QStringLiteral("$$(%1)").arg(QString::fromStdString(entry.first))),
                         qPrintable(QString::fromStdString(entry.first)));
        }
    }

    void requestOfThreeSupplements()
    {
        TaxData_T1134 summary;
        // The summary is calculated before joining, as the supplements are just below.
        QVERIFY(setFieldValues(summary, summaryForm()));
        summary.Calculate();
        TaxData_T1134Supplement controlled, notControlled, withoutRows;
        QVERIFY(setFieldValues(controlled, controlledAffiliate()));
        QVERIFY(setFieldValues(notControlled, kNotControlledAffiliate));
        QVERIFY(setFieldValues(withoutRows, kAffiliateWithoutRows));
        for (TaxData_T1134Supplement* supplement : {&controlled, &notControlled, &withoutRows})
            supplement->Calculate();
        const QByteArray request = joinRequest(summary, {&controlled, &notControlled, &withoutRows});
        // A non-empty request means every template expansion returned 0.
        QVERIFY(!request.isEmpty());

        // Well formed; three supplements, Part III only for the controlled one.
        QXmlStreamReader reader(request);
        int supplements = 0, natures = 0;
        while (!reader.atEnd()) {
            // Only start elements are counted. Each comparison adds 0 or 1.
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            supplements += reader.name() == QLatin1String("ControlledAndNotControlledForeignAffiliateSupplement");
            natures += reader.name() == QLatin1String("NatureOfIncome");
        }
        // Any parse error ends the loop early, so the counts are trusted only after this check.
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        QCOMPARE(supplements, 3);
        // A single NatureOfIncome shows that only the controlled supplement's part 2 was expanded.
        QCOMPARE(natures, 1);
        // The supplements' names take the first numbers.
        QVERIFY(request.contains("<t1134:ForeignAffiliateSequenceNumber>2</t1134:ForeignAffiliateSequenceNumber>\n"
                                 "<t1134:ForeignAffiliateName>Beta Ges.m.b.H. &amp; Co</t1134:ForeignAffiliateName>"));

        // Validation needs the shared schema files, so the test is skipped when their directory is
        // not found.
        if (sharedXsdDir().isEmpty())
            QSKIP("the agency's shared schema files (../shared/xsd beside the project) are not there");
        QString problems;
        // The same request that passed the reader checks is validated against the schema from
        // tests/data.
        QVERIFY2(validateWithSharedXsd(standInSchema(), request, &problems), qPrintable(problems));
    }

    void schemaRefusesBadValues_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("element");
        // Each row pairs a field change with the element the schema should name in its complaint.
        QTest::newRow("a percentage of 150") << "fld_sec1_partB_CommShare_ownership_percent_1=150"
                                             << "CommonShareOwnershipPercentage";
        QTest::newRow("a participating percentage of 150") << "fld_part3_sec3_reportingEntity_1=150"
                                                           << "ParticipatingPercentage";
        // The negative surplus is written as entered, cut to an integer, and the schema is
        // expected to refuse it.
        QTest::newRow("a negative surplus, sent as entered") << "fld_sec3_partA_surplusAmnt_1=-5000.7"
                                                             << "ExemptSurplusAmount";
        QTest::newRow("a negative gross revenue") << "fld_part3_sec2_grossRevnueArm_Interest=-600"
                                                  << "ArmsLengthAmount";
    }

    void schemaRefusesBadValues()
    {
        QFETCH(QString, change);
        QFETCH(QString, element);
        // The skip comes before anything is built.
        if (sharedXsdDir().isEmpty())
            QSKIP("the agency's shared schema files (../shared/xsd beside the project) are not there");
        TaxData_T1134 summary;
        QVERIFY(setFieldValues(summary, summaryForm()));
        TaxData_T1134Supplement controlled;
        // The change is appended after the affiliate's own assignments.
        QVERIFY(setFieldValues(controlled, controlledAffiliate() + ';' + change));
        controlled.Calculate();
        QString problems;
        // An empty request would also fail validation; the element-name check below is what ties
        // each failure to its row.
        QVERIFY(!validateWithSharedXsd(standInSchema(), joinRequest(summary, {&controlled}), &problems));
        // libxml2 names the element "{namespace}Name'".
        QVERIFY2(problems.contains("}" + element + "'"), qPrintable(problems));
    }
};

// Builds a main that runs the tests without a GUI application. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestT1134SupplementEfile)
#include "tst_t1134suppefile.moc"
