/*
 * Tests how TaxData_T106Slip and TaxData_T106Summary turn their fields into the variables and XML
 * pieces of an electronic filing request. A summary fills one FilingVarmap that kSummaryTemplate
 * expands. Each slip gives three pieces in order: a map for kSlipPart1Template, ready XML from
 * getXmlPart2, and a map for the template from slipPart3Template; buildRequest joins them the same
 * way and closes the Return element. Fields are set from semicolon-separated "name=value"
 * assignments through setFieldValues, and maps are compared as text through render, so key order
 * and exact escaping both count. The last slots check the joined request for well-formedness and,
 * when the shared schema files exist, against a test schema.
 */
#include "t106/TaxData_T106Slip.h"
#include "t106/TaxData_T106Summary.h"

#include "FormFieldCheck.h"
#include "GlobalTables.h"
#include "SharedXsd.h"
#include "TemplateExpansion.h"
#include "TestSupport.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>

#include <initializer_list>
#include <utility>

using namespace testsupport;

namespace {

// A map as text, one "key=value" line per key in the map's order.
QString render(const FilingVarmap& vars)
{
    QString text;
    for (const auto& entry : vars)
        text += QString::fromStdString(entry.first) + QLatin1Char('=') + entry.second + QLatin1Char('\n');
    return text;
}

// A real map is built first, so the expected text follows the same key order as any map under
// test, whatever order the pairs are written in. A repeated key keeps its last value.
QString render(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    FilingVarmap vars;
    for (const auto& entry : entries)
        vars[entry.first] = CString(entry.second);
    return render(vars);
}

// A linear search that returns the first row whose code equals code, or -1 when no row matches.
int rowOf(const char* code, int rows, const char* (*codeAt)(int))
{
    for (int row = 0; row < rows; ++row) {
        if (qstrcmp(codeAt(row), code) == 0)
            return row;
    }
    return -1;
}

int provinceRow(const char* code)
{
    // The form stores a province as its row in Global_Provs_Info, so tests turn a code into that
    // row. The capture-less lambda converts to the plain function pointer that rowOf takes.
    return rowOf(code, Global_Provs_Info.size(), [](int row) { return Global_Provs_Info[row].szCode; });
}

int currencyRow(const char* code)
{
    // Currencies work the same way. A code that is not in the table yields -1, and that -1 would
    // then be written into the assignment string as it stands.
    return rowOf(code, Global_Currency_Info.size(), [](int row) { return Global_Currency_Info[row].szCode; });
}

// The first slip of the sample return: an original slip of an amended
// return, relationship type "1", with texts that need escaping.
const char* const kSlipA =
    "fld_sumStatus=1;fld_slipAction=0;fld_indexSlip=1;"
    "fld_NonResiName=Müller & Söhne <GmbH>;fld_NonResiAddr=12 \"Haupt\" Straße, Köln;fld_NonResiCountry=DEU;"
    "fld_RelType=0;fld_NoTreaty=0;"
    "fld_NAICS_1=541611;fld_NAICS_2=   ;fld_NAICS_3= 33411;"
    "fld_Country_1=DEU;fld_Country_2=  ;fld_Country_3=usa;"
    "fld_PrepDoc=0;fld_TPMChanged=1;"
    // Part III: a sale with its methodology only
    "fld_P3TangibleStockSold=1500.75;fld_P3TangibleStockSoldTPM=1;"
    // a purchase with a methodology, a sale without one (left out)
    "fld_P3TangibleOtherSpec=R&D <prototypes>;fld_P3TangibleOtherSold=99;fld_P3TangibleOtherPrch=250;"
    "fld_P3TangibleOtherPrchTPM=7;"
    // amounts without any methodology: no group
    "fld_P3RentsSold=100;fld_P3RentsPrch=100;"
    // a methodology on a zero amount
    "fld_P3RoyalSoldTPM=3;"
    // plain lines: one side only; both below the threshold; at the threshold
    "fld_P3InstPrch=500;fld_P3DvndSold=0.008;fld_P3DvndPrch=-0.008;fld_P3SaleSold=0.009;"
    // a description without a methodology: no group
    "fld_P3FinaOtherSpec=unused;fld_P3FinaOtherSold=20;"
    // a blank description in an open group
    "fld_P3OtherOtherSpec=  ;fld_P3OtherOtherSold=-7.5;fld_P3OtherOtherSoldTPM=12;"
    // Parts III to VI
    "fld_P3TotalSold=12.99;fld_P3TotalPrch=-7.5;fld_Part4BeginOwedBy=-0.4;fld_Part5NumCtrt101=3;"
    "fld_Part5NotionalAmt108=5000000000.5;fld_Part6EndRecvable=1234567.89";

// The second: a deleted slip (reason "Other"), relationship type "3".
const char* const kSlipB =
    "fld_sumStatus=1;fld_slipAction=2;fld_delReason=2;fld_indexSlip=2;"
    "fld_NonResiName=O'Brien Holdings \"Ltd\";fld_NonResiAddr=1 Main St;fld_NonResiCountry=IRL;"
    "fld_RelType=2;fld_NoTreaty=0;fld_NAICS_1=523110;fld_Country_1=IRL;fld_PrepDoc=-1;fld_TPMChanged=0;"
    "fld_P3MgmtSold=1000;fld_P3MgmtSoldTPM=2";

// The assignments of an amended corporation summary. Currency and province are stored as table
// rows, so the string carries the rows looked up for USD and QC; the text in fld_Currency alone
// does not choose a currency (see the "no currency chosen" row).
QString corporationSummary()
{
    return QStringLiteral(
               "fld_iCurrency=%1;fld_Currency=USD;fld_Amended=true;fld_ClaimType=0;"
               "fld_CorpName=Smith & Sons <Canada>;fld_BN1=123456789;fld_BN2=0001;"
               "fld_addr_num=12;fld_addr=Rue \"Principale\";fld_city=Montréal;fld_iProv=%2;fld_postcode=h2x 1y4;"
               "fld_country=CAN;fld_fromdate=2024-01-01;fld_todate=2024-12-31;"
               "fld_FirstTime=1;fld_LastReportYEDate=2023-12-31;fld_NumOfT106Slips=2;fld_TotalBoxI=1234567.89;"
               "fld_GrossRev=-12.99;fld_NAICS_1=541611;fld_NAICS_3=  ;fld_NAICS_4=332710 ;"
               "fld_ReqCompetentAssist=0;fld_AssessForeignAdmin=1;fld_TPMUsed=-1;fld_NonResiSlipsFiled=0;"
               "fld_PrimAcct1=111111111RC0001;fld_PrimAcct2=222222222RC0002;fld_UnderExchange=0;"
               "fld_NilConsideration=1;fld_ContactFirstName=Anne-Marie;fld_ContactLastName=D'Souza;"
               "fld_ContactAreaCode=613;fld_ContactPhone=5550100;fld_CertName=Jean <JJ> Tremblay;"
               "fld_CertDate=2025-03-01;fld_CertPosition=CFO & Secretary")
        .arg(currencyRow("USD"))
        .arg(provinceRow("QC"));
}

// A partnership summary with no currency, no amended flag and no area code; its province is also
// given as a table row.
QString partnershipSummary()
{
    return QStringLiteral("fld_ClaimType=1;fld_PtnrName=Smith & Jones;fld_PtnrType=1;fld_PN1=987654321;fld_PN2=0002;"
                          "fld_addr_num=1;fld_addr=Bay St;fld_city=Toronto;fld_iProv=%1;fld_postcode=M5J 2N8;"
                          "fld_country=CAN;fld_fromdate=2024-01-01;fld_todate=2024-12-31;fld_FirstTime=0;"
                          "fld_NumOfT106Slips=2;fld_TotalBoxI=1000;fld_GrossRev=5000;fld_NAICS_2=523110;"
                          "fld_ReqCompetentAssist=1;fld_AssessForeignAdmin=0;fld_TPMUsed=0;fld_NonResiSlipsFiled=1;"
                          "fld_ContactFirstName=Lee;fld_ContactLastName=Chan;fld_ContactPhone=5550199;"
                          "fld_CertName=Lee Chan;fld_CertDate=2025-02-28;fld_CertPosition=Partner")
        .arg(provinceRow("ON"));
}

// If any assignment fails, the map stays empty, so a key test then reports the key as missing.
FilingVarmap summaryVars(const QString& assignments)
{
    TaxData_T106Summary summary;
    FilingVarmap vars;
    if (setFieldValues(summary, assignments))
        summary.getXmlMapVars(vars);
    return vars;
}

// Stand-ins for the request template parts, placing every key into an
// element of the test schema (tests/data/t106/t106values.xsd).
const char* const kSummaryTemplate =
    "<t106:Return xmlns:t106=\"urn:quillet:test:t106values\"><t106:Summary>"
    "<t106:ReturnActionCode>$$(sumAction)</t106:ReturnActionCode>"
    "<t106:FunctionalCurrencyCode>$$(currency)</t106:FunctionalCurrencyCode>"
    "$$(corppart)$$(ptnrpart)"
    "<t106:AddressLine1Text>$$(street)</t106:AddressLine1Text>"
    "<t106:MunicipalityName>$$(city)</t106:MunicipalityName>"
    "<t106:ProvinceTerritoryStateCode>$$(prov)</t106:ProvinceTerritoryStateCode>"
    "<t106:PostalCode>$$(postcode)</t106:PostalCode>"
    "<t106:CountryCode>$$(country)</t106:CountryCode>"
    "<t106:StartDate>$$(startdate)</t106:StartDate><t106:EndDate>$$(enddate)</t106:EndDate>"
    "<t106:FirstTimeIndicator>$$(bfirsttime)</t106:FirstTimeIndicator>"
    "<t106:LastReportDate>$$(lasttime)</t106:LastReportDate>"
    "<t106:SlipCount>$$(slipcount)</t106:SlipCount>"
    "<t106:BoxITotalAmount>$$(totalboxI)</t106:BoxITotalAmount>"
    "<t106:GrossRevenueAmount>$$(grossrev)</t106:GrossRevenueAmount>"
    "<t106:IndustryCode>$$(indu1code)</t106:IndustryCode><t106:IndustryCode>$$(indu2code)</t106:IndustryCode>"
    "<t106:IndustryCode>$$(indu3code)</t106:IndustryCode><t106:IndustryCode>$$(indu4code)</t106:IndustryCode>"
    "<t106:CompetentAuthorityIndicator>$$(CompAuthInd)</t106:CompetentAuthorityIndicator>"
    "<t106:ForeignTaxAdministrationIndicator>$$(ForeignTaxAdmAsesInd)</t106:ForeignTaxAdministrationIndicator>"
    "<t106:AdvancePricingIndicator>$$(IntlAdvPriceInd)</t106:AdvancePricingIndicator>"
    "<t106:OtherSlipsFiledIndicator>$$(FileOtherInd)</t106:OtherSlipsFiledIndicator>"
    "$$(PrmAcct)"
    "<t106:ContactGivenName>$$(contactFN)</t106:ContactGivenName>"
    "<t106:ContactFamilyName>$$(contactLN)</t106:ContactFamilyName>"
    "<t106:ContactTelephone>$$(contactPhone)</t106:ContactTelephone>"
    "<t106:CertifierName>$$(certName)</t106:CertifierName>"
    "<t106:CertificationDate>$$(certDate)</t106:CertificationDate>"
    "<t106:CertifierPosition>$$(certTitle)</t106:CertifierPosition>"
    "</t106:Summary>";

// Piece 1 opens the Slip element and leaves it open. Piece 2's ready XML follows it, and
// slipPart3Template closes it.
const char* const kSlipPart1Template =
    "<t106:Slip><t106:SlipSequenceIdentifier>$$(seq)</t106:SlipSequenceIdentifier>"
    "<t106:SlipActionCode>$$(actCode)</t106:SlipActionCode>"
    "<t106:SlipDeleteReasonCode>$$(DelReason)</t106:SlipDeleteReasonCode>"
    "<t106:NonResidentName>$$(NonResiName)</t106:NonResidentName>"
    "<t106:NonResidentAddress>$$(NonResiAddr)</t106:NonResidentAddress>"
    "<t106:NonResidentCountryCode>$$(NonResiCountry)</t106:NonResidentCountryCode>"
    "<t106:RelationshipTypeCode>$$(RelType)</t106:RelationshipTypeCode>"
    "<t106:TaxTreatyIndicator>$$(TreatyInd)</t106:TaxTreatyIndicator>"
    "<t106:IndustryCode>$$(indu1code)</t106:IndustryCode><t106:IndustryCode>$$(indu2code)</t106:IndustryCode>"
    "<t106:IndustryCode>$$(indu3code)</t106:IndustryCode><t106:IndustryCode>$$(indu4code)</t106:IndustryCode>"
    "<t106:TransactionCountryCode>$$(TransCountry_1)</t106:TransactionCountryCode>"
    "<t106:TransactionCountryCode>$$(TransCountry_2)</t106:TransactionCountryCode>"
    "<t106:TransactionCountryCode>$$(TransCountry_3)</t106:TransactionCountryCode>"
    "<t106:TransactionCountryCode>$$(TransCountry_4)</t106:TransactionCountryCode>"
    "<t106:ContemporaneousDocumentationIndicator>$$(CtmpDoc)</t106:ContemporaneousDocumentationIndicator>"
    "<t106:TransferPricingMethodologyChangeIndicator>$$(TPMChgd)</t106:TransferPricingMethodologyChangeIndicator>";

// Piece 3's keys, in the order the slip sets them.
const char* const kPart3Keys[] = {
    "TotalSold",      "TotalPrch",      "OwedByBeginAmt", "OwedByIncrAmt",  "OwedByDecrAmt", "OwedByEndAmt",
    "OwedToBeginAmt", "OwedToIncrAmt",  "OwedToDecrAmt",  "OwedToEndAmt",   "InvBeginAmt",   "InvIncrAmt",
    "InvDecrAmt",     "InvEndAmt",      "LoanIncrTotal",  "LoanDecrTotal",  "101CtrtCnt",    "101Ntnl",
    "101Rev",         "101Exp",         "102CtrtCnt",     "102Ntnl",        "102Rev",        "102Exp",
    "103CtrtCnt",     "103Ntnl",        "103Rev",         "103Exp",         "104CtrtCnt",    "104Ntnl",
    "104Rev",         "104Exp",         "105CtrtCnt",     "105Ntnl",        "105Rev",        "105Exp",
    "106CtrtCnt",     "106Ntnl",        "106Rev",         "106Exp",         "107CtrtCnt",    "107Ntnl",
    "107Rev",         "107Exp",         "108CtrtCnt",     "108Ntnl",        "108Rev",        "108Exp",
    "Part5CtrtTotal", "Part5NtnlTotal", "Part5RevTotal",  "Part5ExpTotal",  "Part5Total",    "Part6BeginPay",
    "Part6IncrPay",   "Part6DecrPay",   "Part6EndPay",    "Part6BeginRecv", "Part6IncrRecv", "Part6DecrRecv",
    "Part6EndRecv",
};

// Writes one WholeAmount element per key, in kPart3Keys order, then the Slip end tag.
CString slipPart3Template()
{
    CString text;
    for (const char* key : kPart3Keys)
        text += QStringLiteral("<t106:WholeAmount>$$(%1)</t106:WholeAmount>").arg(QLatin1String(key));
    text += QStringLiteral("</t106:Slip>");
    return text;
}

// The request as the filing road joins it: the summary's part, then each
// slip's three pieces, then the closing tag; every part expanded with its
// own fresh map.
QByteArray buildRequest(const QString& summaryAssignments)
{
    // A failed assignment, or any non-zero result from template expansion, ends the build with an
    // empty QByteArray; requestIsWellFormed checks for that.
    std::string request;
    TaxData_T106Summary summary;
    if (!setFieldValues(summary, summaryAssignments))
        return QByteArray();
    FilingVarmap summaryMap;
    summary.getXmlMapVars(summaryMap);
    if (processStringTemplatePartInString(request, CString(kSummaryTemplate), summaryMap, TEMPLATE_OPT_UTF8) != 0)
        return QByteArray();

    // kSlipA comes first, then kSlipB, each in a new slip object, so no field value passes from
    // one slip to the next.
    for (const char* assignments : {kSlipA, kSlipB}) {
        TaxData_T106Slip slip;
        if (!setFieldValues(slip, QString::fromUtf8(assignments)))
            return QByteArray();
        FilingVarmap part1;
        slip.getXmlMapVarsPart1(part1);
        if (processStringTemplatePartInString(request, CString(kSlipPart1Template), part1, TEMPLATE_OPT_UTF8) != 0)
            return QByteArray();
        CString part2;
        slip.getXmlPart2(part2);
        // Piece 2 is already XML, so it is appended as UTF-8 with no template expansion.
        request += part2.toStdStringUTF8();
        FilingVarmap part3;
        slip.getXmlMapVarsPart3(part3);
        if (processStringTemplatePartInString(request, slipPart3Template(), part3, TEMPLATE_OPT_UTF8) != 0)
            return QByteArray();
    }
    // Closes the Return element that kSummaryTemplate opens.
    request += "</t106:Return>";
    return QByteArray::fromStdString(request);
}

QByteArray testSchema()
{
    // A file that cannot be opened gives an empty array, which requestValuesMatchAgencyTypes
    // rejects.
    QFile file(sourcePath(QStringLiteral("tests/data/t106/t106values.xsd")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The slots come in groups: the slip's three pieces, the summary map, then the joined request.
class TestT106Efile : public QObject
{
    Q_OBJECT

private slots:
    // ----- slip, piece 2 -----

    void slipPart2Golden()
    {
        TaxData_T106Slip slip;
        QVERIFY(setFieldValues(slip, QString::fromUtf8(kSlipA)));
        // out starts non-empty to show that getXmlPart2 appends to it rather than replacing it.
        CString out("<before/>");
        QCOMPARE(slip.getXmlPart2(out), 0);
        // Traced from kSlipA: 1500.75 is cut to 1500 and code 1 is padded to 01. The
        // other-tangible sale of 99 has no code and is dropped, while the coded purchase stays.
        // Rents with amounts but no codes, dividends of 0.008 and -0.008, and a financial
        // description without codes open no group. A code on a zero royalty opens one with 0.
        // Plain lines write both sides, so interest paid of 500 shows revenue 0, and the sale at
        // 0.009 shows 0 and 0. -7.5 becomes -7, and the blank description keeps its spaces.
        QCOMPARE(QString(out),
                 QStringLiteral("<before/>"
                                "<t106:TangiblePropertyStockInTradeRawMaterial>"
                                "<t106:SoldToNonResidentAmount>1500</t106:SoldToNonResidentAmount>"
                                "<t106:SoldToNonResidentTransferPricingMethodologyCode>01"
                                "</t106:SoldToNonResidentTransferPricingMethodologyCode>"
                                "</t106:TangiblePropertyStockInTradeRawMaterial>"
                                "<t106:TangiblePropertyOther>"
                                "<t106:OtherTangiblePropertyDescription>R&amp;D &lt;prototypes&gt;"
                                "</t106:OtherTangiblePropertyDescription>"
                                "<t106:PurchaseFromNonResidentAmount>250</t106:PurchaseFromNonResidentAmount>"
                                "<t106:PurchaseFromNonResidentTransferPricingMethodologyCode>07"
                                "</t106:PurchaseFromNonResidentTransferPricingMethodologyCode>"
                                "</t106:TangiblePropertyOther>"
                                "<t106:Royalty>"
                                "<t106:RevenueFromNonResidentAmount>0</t106:RevenueFromNonResidentAmount>"
                                "<t106:RevenueFromNonResidentTransferPricingMethodologyCode>03"
                                "</t106:RevenueFromNonResidentTransferPricingMethodologyCode>"
                                "</t106:Royalty>"
                                "<t106:Interest>"
                                "<t106:RevenueFromNonResidentAmount>0</t106:RevenueFromNonResidentAmount>"
                                "<t106:ExpenditureToNonResidentAmount>500</t106:ExpenditureToNonResidentAmount>"
                                "</t106:Interest>"
                                "<t106:SaleOfFinancialProperty>"
                                "<t106:RevenueFromNonResidentAmount>0</t106:RevenueFromNonResidentAmount>"
                                "<t106:ExpenditureToNonResidentAmount>0</t106:ExpenditureToNonResidentAmount>"
                                "</t106:SaleOfFinancialProperty>"
                                "<t106:OtherTransaction>"
                                "<t106:OtherTransactionDescription>  </t106:OtherTransactionDescription>"
                                "<t106:RevenueFromNonResidentAmount>-7</t106:RevenueFromNonResidentAmount>"
                                "<t106:RevenueFromNonResidentTransferPricingMethodologyCode>12"
                                "</t106:RevenueFromNonResidentTransferPricingMethodologyCode>"
                                "</t106:OtherTransaction>"));
    }

    void slipPart2Lines_data()
    {
        QTest::addColumn<QString>("assignments");
        QTest::addColumn<QString>("expected");
        // A slip with nothing set writes nothing at all.
        QTest::newRow("nothing to report") << ""
                                           << "";
        // Codes alone open the group on both sides; each amount is written as 0 and each code is
        // padded to two digits.
        QTest::newRow("codes without amounts on both sides")
            << "fld_P3RentsSoldTPM=1;fld_P3RentsPrchTPM=2"
            << "<t106:Rent><t106:RevenueFromNonResidentAmount>0</t106:RevenueFromNonResidentAmount>"
               "<t106:RevenueFromNonResidentTransferPricingMethodologyCode>01"
               "</t106:RevenueFromNonResidentTransferPricingMethodologyCode>"
               "<t106:ExpenditureToNonResidentAmount>0</t106:ExpenditureToNonResidentAmount>"
               "<t106:ExpenditureToNonResidentTransferPricingMethodologyCode>02"
               "</t106:ExpenditureToNonResidentTransferPricingMethodologyCode></t106:Rent>";
        // On a coded line, an amount whose code is negative is left out, and with no other side
        // nothing is written.
        QTest::newRow("a negative code counts as none") << "fld_P3InsuSold=10;fld_P3InsuSoldTPM=-1"
                                                        << "";
        // Padding only widens a code: 100 stays 100.
        QTest::newRow("three-digit code keeps its digits")
            << "fld_P3InsuPrch=10;fld_P3InsuPrchTPM=100"
            << "<t106:Insurance><t106:ExpenditureToNonResidentAmount>10</t106:ExpenditureToNonResidentAmount>"
               "<t106:ExpenditureToNonResidentTransferPricingMethodologyCode>100"
               "</t106:ExpenditureToNonResidentTransferPricingMethodologyCode></t106:Insurance>";
        // The threshold holds for negatives too: -0.009 writes the group, with both amounts
        // truncated to 0.
        QTest::newRow("plain line at minus the threshold")
            << "fld_P3ReimPrch=-0.009"
            << "<t106:ReimbursementOfExpense>"
               "<t106:RevenueFromNonResidentAmount>0</t106:RevenueFromNonResidentAmount>"
               "<t106:ExpenditureToNonResidentAmount>0</t106:ExpenditureToNonResidentAmount>"
               "</t106:ReimbursementOfExpense>";
        // 3000000000.99 becomes 3000000000, a value too large for a 32-bit signed integer, so
        // amounts are not squeezed into one.
        QTest::newRow("plain line beyond 32 bits")
            << "fld_P3SecuSold=3000000000.99"
            << "<t106:SecuritiesLending>"
               "<t106:RevenueFromNonResidentAmount>3000000000</t106:RevenueFromNonResidentAmount>"
               "<t106:ExpenditureToNonResidentAmount>0</t106:ExpenditureToNonResidentAmount>"
               "</t106:SecuritiesLending>";
        // The financial description is escaped and written inside its open group.
        // fld_P3OtherOtherSpec, with no amount or code beside it, opens nothing.
        QTest::newRow("financial description only in an open group")
            << "fld_P3FinaOtherSpec=Swaps & <caps>;fld_P3FinaOtherPrch=5;fld_P3FinaOtherPrchTPM=4;"
               "fld_P3OtherOtherSpec=never written"
            << "<t106:FinancialOther><t106:FinancialOtherDescription>Swaps &amp; &lt;caps&gt;"
               "</t106:FinancialOtherDescription>"
               "<t106:ExpenditureToNonResidentAmount>5</t106:ExpenditureToNonResidentAmount>"
               "<t106:ExpenditureToNonResidentTransferPricingMethodologyCode>04"
               "</t106:ExpenditureToNonResidentTransferPricingMethodologyCode></t106:FinancialOther>";
    }

    void slipPart2Lines()
    {
        QFETCH(QString, assignments);
        QFETCH(QString, expected);
        TaxData_T106Slip slip;
        QVERIFY(setFieldValues(slip, assignments));
        CString out;
        QCOMPARE(slip.getXmlPart2(out), 0);
        QCOMPARE(QString(out), expected);
    }

    // All nineteen lines, in their order and naming.
    void slipPart2GroupOrder()
    {
        TaxData_T106Slip slip;
        // Every part III code gets a distinct value counting up from 1, and every amount that is
        // not a total gets 1.0, so all nineteen groups open; the descriptions stay empty.
        int code = 1;
        for (CField* field : slip.getFieldList()) {
            const QString name = field->objectName();
            if (name.startsWith(QLatin1String("fld_P3")) && name.endsWith(QLatin1String("TPM")))
                field->setVariant(code++);
            else if (name.startsWith(QLatin1String("fld_P3")) && field->kind() == CField::KindFloat &&
                     !name.contains(QLatin1String("Total")))
                field->setVariant(1.0);
        }
        CString out;
        slip.getXmlPart2(out);
        QStringList groups;
        // Piece 2 has no single root and uses the t106 prefix, so it is wrapped in a root that
        // declares the prefix before parsing.
        QXmlStreamReader reader(QStringLiteral("<r xmlns:t106=\"urn:t\">") + out + QStringLiteral("</r>"));
        reader.readNextStartElement();
        // The first readNextStartElement entered the wrapping root. Each pass of the loop then
        // records one top-level group and skips its content.
        while (reader.readNextStartElement()) {
            groups << reader.qualifiedName().toString();
            reader.skipCurrentElement();
        }
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        QCOMPARE(groups.join(QLatin1Char(' ')),
                 QStringLiteral("t106:TangiblePropertyStockInTradeRawMaterial t106:TangiblePropertyOther t106:Rent "
                                "t106:Royalty t106:LicenseOrFranchiseFee t106:IntangiblePropertyOrRights "
                                "t106:Management t106:Engineering t106:ResearchAndDevelopment t106:Commission "
                                "t106:Interest t106:Dividend t106:SaleOfFinancialProperty t106:LeasePayment "
                                "t106:SecuritiesLending t106:Insurance t106:FinancialOther "
                                "t106:ReimbursementOfExpense t106:OtherTransaction"));
        // Empty descriptions are still written, as empty elements at the head of their groups.
        QVERIFY(out.contains(QLatin1String("<t106:TangiblePropertyOther><t106:OtherTangiblePropertyDescription>"
                                           "</t106:OtherTangiblePropertyDescription><t106:SoldToNonResidentAmount>")));
        QVERIFY(out.contains(QLatin1String("<t106:OtherTransactionDescription></t106:OtherTransactionDescription>"
                                           "<t106:RevenueFromNonResidentAmount>1<")));
    }

    void tpmPair()
    {
        TaxData_T106Slip slip;
        CIntField code(0, 0, 0);
        CString out;
        // With code 0, nothing is written and the call still returns 0.
        QCOMPARE(slip.writeTPMRelatedItemInPart2(out, "A", 12.99, "C", code), 0);
        QCOMPARE(QString(out), QString());
        // With code 7, the same call appends the amount truncated to 12 and the code padded to 07
        // to the still empty out.
        code = 7;
        QCOMPARE(slip.writeTPMRelatedItemInPart2(out, "A", 12.99, "C", code), 0);
        QCOMPARE(QString(out), QStringLiteral("<A>12</A><C>07</C>"));
    }

    // ----- slip, pieces 1 and 3 -----

    void slipPart1Golden_data()
    {
        QTest::addColumn<QString>("assignments");
        QTest::addColumn<QString>("expected");
        // From kSlipA: action 0 on an amended return gives action code 2, and stored relationship
        // 0 gives 1. NoTreaty 0 gives TreatyInd 1, PrepDoc 0 gives 1 and TPMChanged 1 gives 0. The
        // blank second industry and country codes are dropped, while a leading space or lower case
        // is kept. XML-special characters are escaped and all others are kept.
        QTest::newRow("original on an amended return, relationship 1")
            << QString::fromUtf8(kSlipA)
            << render({{"actCode", "2"},
                       {"seq", "1"},
                       {"NonResiName", "Müller &amp; Söhne &lt;GmbH&gt;"},
                       {"NonResiAddr", "12 &quot;Haupt&quot; Straße, Köln"},
                       {"NonResiCountry", "DEU"},
                       {"RelType", "1"},
                       {"TreatyInd", "1"},
                       {"indu1code", "541611"},
                       {"indu3code", " 33411"},
                       {"TransCountry_1", "DEU"},
                       {"TransCountry_3", "usa"},
                       {"CtmpDoc", "1"},
                       {"TPMChgd", "0"}});
        // From kSlipB: the deletion gives action code 4, and stored reason 2 gives DelReason 3.
        // Relationship 2 gives 3 and no TreatyInd. PrepDoc -1 gives 0 and TPMChanged 0 gives 1.
        QTest::newRow("deleted for another reason, relationship 3")
            << QString::fromUtf8(kSlipB)
            << render({{"actCode", "4"},
                       {"DelReason", "3"},
                       {"seq", "2"},
                       {"NonResiName", "O&apos;Brien Holdings &quot;Ltd&quot;"},
                       {"NonResiAddr", "1 Main St"},
                       {"NonResiCountry", "IRL"},
                       {"RelType", "3"},
                       {"indu1code", "523110"},
                       {"TransCountry_1", "IRL"},
                       {"CtmpDoc", "0"},
                       {"TPMChgd", "1"}});
        // A slip with only its action set (-1, giving code 3) still writes empty name, address and
        // country values and zero indicators, but no industry or transaction country codes.
        QTest::newRow("new slip") << "fld_slipAction=-1"
                                  << render({{"actCode", "3"},
                                             {"seq", "0"},
                                             {"NonResiName", ""},
                                             {"NonResiAddr", ""},
                                             {"NonResiCountry", ""},
                                             {"RelType", "0"},
                                             {"CtmpDoc", "0"},
                                             {"TPMChgd", "0"}});
    }

    void slipPart1Golden()
    {
        QFETCH(QString, assignments);
        QFETCH(QString, expected);
        TaxData_T106Slip slip;
        QVERIFY(setFieldValues(slip, assignments));
        FilingVarmap vars;
        QCOMPARE(slip.getXmlMapVarsPart1(vars), 0);
        // Both sides go through render, so any extra, missing or different key shows up in the
        // compared text.
        QCOMPARE(render(vars), expected);
    }

    void slipActionCodes_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("sumStatus");
        QTest::addColumn<QString>("actCode");
        // The action code depends on the stored action and, for an original slip, on
        // fld_sumStatus: 0 and 0 give 1, while 0 and 1 give 2.
        QTest::newRow("original, first filing") << 0 << 0 << "1";
        QTest::newRow("original, amended return") << 0 << 1 << "2";
        QTest::newRow("modified") << 1 << 1 << "3";
        QTest::newRow("deleted") << 2 << 1 << "4";
        QTest::newRow("new") << 3 << 1 << "1";
        // Action 7 matches none of the listed cases and gives 3, the same code as a modified slip.
        QTest::newRow("out of range") << 7 << 1 << "3";
    }

    void slipActionCodes()
    {
        QFETCH(int, action);
        QFETCH(int, sumStatus);
        QFETCH(QString, actCode);
        TaxData_T106Slip slip;
        slip.fld_slipAction = action;
        slip.fld_sumStatus = sumStatus;
        slip.fld_delReason = 0;
        FilingVarmap vars;
        slip.getXmlMapVarsPart1(vars);
        QCOMPARE(QString(vars["actCode"]), actCode);
        // DelReason appears only for a deleted slip, and it is one more than the stored reason, so
        // 0 gives 1.
        QCOMPARE(vars.count("DelReason"), std::size_t(action == 2 ? 1 : 0));
        if (action == 2)
            QCOMPARE(QString(vars["DelReason"]), QStringLiteral("1"));
    }

    void slipTreatyOnlyForRelationshipOne()
    {
        TaxData_T106Slip slip;
        slip.fld_RelType = 0;
        FilingVarmap vars;
        slip.getXmlMapVarsPart1(vars);
        QCOMPARE(QString(vars["TreatyInd"]), QStringLiteral("0")); // unanswered
        // Stored relationships other than 0 get no TreatyInd, even with fld_NoTreaty set. Each
        // pass uses a fresh map, so nothing is left over from the pass before.
        for (int relationship : {-1, 1, 2}) {
            slip.fld_RelType = relationship;
            slip.fld_NoTreaty = 0;
            FilingVarmap other;
            slip.getXmlMapVarsPart1(other);
            QCOMPARE(other.count("TreatyInd"), std::size_t(0));
        }
    }

    void slipPart3Golden()
    {
        TaxData_T106Slip slip;
        QVERIFY(setFieldValues(slip, QString::fromUtf8(kSlipA)));
        FilingVarmap vars;
        // The map is updated in place: a stale value for one of the slip's keys is overwritten,
        // and an unrelated key survives.
        vars["TotalSold"] = CString("overwritten");
        vars["unrelated"] = CString("kept");
        QCOMPARE(slip.getXmlMapVarsPart3(vars), 0);

        // Each key is written as 0 unless set. kSlipA's values are truncated (12.99 to 12, -7.5 to
        // -7, 1234567.89 to 1234567), -0.4 gives 0, and 5000000000.5 keeps all ten of its digits.
        FilingVarmap expected;
        for (const char* key : kPart3Keys)
            expected[key] = CString("0");
        expected["unrelated"] = CString("kept");
        expected["TotalSold"] = CString("12");
        expected["TotalPrch"] = CString("-7");
        expected["OwedByBeginAmt"] = CString("0");
        expected["101CtrtCnt"] = CString("3");
        expected["108Ntnl"] = CString("5000000000");
        expected["Part6EndRecv"] = CString("1234567");
        QCOMPARE(render(vars), render(expected));
        // The 61 keys of piece 3 plus the unrelated one.
        QCOMPARE(vars.size(), std::size_t(62));
    }

    // Each key of piece 3 carries its own field.
    void slipPart3KeyFields()
    {
        TaxData_T106Slip slip;
        const QStringList fields = {
            "fld_P3TotalSold",     "fld_P3TotalPrch",    "fld_Part4BeginOwedBy", "fld_Part4IncrOwedBy",
            "fld_Part4DecrOwedBy", "fld_Part4EndOwedBy", "fld_Part4BeginOwedTo", "fld_Part4IncrOwedTo",
            "fld_Part4DecrOwedTo", "fld_Part4EndOwedTo", "fld_Part4BeginACB",    "fld_Part4IncrACB",
            "fld_Part4DecrACB",    "fld_Part4EndACB",    "fld_Part4IncrTotal",   "fld_Part4DecrTotal"};
        QStringList allFields = fields;
        for (int line = 101; line <= 108; ++line) {
            allFields << QStringLiteral("fld_Part5NumCtrt%1").arg(line)
                      << QStringLiteral("fld_Part5NotionalAmt%1").arg(line)
                      << QStringLiteral("fld_Part5Revenue%1").arg(line) << QStringLiteral("fld_Part5Exp%1").arg(line);
        }
        allFields << "fld_Part5NumCtrtTotal"
                  << "fld_Part5NotionalAmtTotal"
                  << "fld_Part5RevenueTotal"
                  << "fld_Part5ExpTotal"
                  << "fld_Part5Total"
                  << "fld_Part6BeginPayable"
                  << "fld_Part6IncrPayable"
                  << "fld_Part6DecrPayable"
                  << "fld_Part6EndPayable"
                  << "fld_Part6BeginRecvable"
                  << "fld_Part6IncrRecvable"
                  << "fld_Part6DecrRecvable"
                  << "fld_Part6EndRecvable";
        // Both lists hold 61 entries, one field per key, in the same order.
        QCOMPARE(allFields.size(), int(std::size(kPart3Keys)));
        // Each field gets its own value, 1000 plus its index, so a key that reads the wrong field
        // shows up as a wrong number.
        for (int i = 0; i < allFields.size(); ++i)
            QVERIFY(slip.findField(allFields[i].toStdString())->setVariant(double(1000 + i)));
        FilingVarmap vars;
        slip.getXmlMapVarsPart3(vars);
        for (int i = 0; i < allFields.size(); ++i)
            QCOMPARE(QString(vars[kPart3Keys[i]]), QString::number(1000 + i));
    }

    // ----- summary -----

    void summaryMapGolden_data()
    {
        QTest::addColumn<QString>("assignments");
        QTest::addColumn<QString>("expected");
        // Traced: the amended flag gives sumAction 3. The business number joins its two parts
        // around RC, and the street is the number, a space, then the text. The postal code is
        // upper-cased with its spaces removed. FirstTime 1 gives bfirsttime 0 and keeps lasttime.
        // Amounts are truncated toward zero. The blank third industry code is dropped, while the
        // fourth keeps its trailing space. The indicators turn a stored 0 into 1 and a 1 or -1
        // into 0. The phone joins area code and number with a hyphen.
        QTest::newRow("amended corporation with two slips")
            << corporationSummary()
            << render({{"currency", "USD"},
                       {"amended", "1"},
                       {"sumAction", "3"},
                       {"corppart", "<t106:CorporationName>Smith &amp; Sons &lt;Canada&gt;</t106:CorporationName>"
                                    "<t106:BusinessNumber>123456789RC0001</t106:BusinessNumber>"},
                       {"street", "12 Rue &quot;Principale&quot;"},
                       {"city", "Montréal"},
                       {"prov", "QC"},
                       {"postcode", "H2X1Y4"},
                       {"country", "CAN"},
                       {"startdate", "2024-01-01"},
                       {"enddate", "2024-12-31"},
                       {"bfirsttime", "0"},
                       {"lasttime", "2023-12-31"},
                       {"slipcount", "2"},
                       {"totalboxI", "1234567"},
                       {"grossrev", "-12"},
                       {"indu1code", "541611"},
                       {"indu4code", "332710 "},
                       {"CompAuthInd", "1"},
                       {"ForeignTaxAdmAsesInd", "0"},
                       {"IntlAdvPriceInd", "0"},
                       {"FileOtherInd", "1"},
                       {"NonMonetaryInd", "1"},
                       {"NilConsiderationInd", "0"},
                       {"PrmAcct",
                        "<t106:PrimaryAccount><t106:PrimaryAccountNumber>111111111RC0001</t106:PrimaryAccountNumber>"
                        "<t106:PrimaryAccountNumber>222222222RC0002</t106:PrimaryAccountNumber>"
                        "</t106:PrimaryAccount>"},
                       {"contactFN", "Anne-Marie"},
                       {"contactLN", "D&apos;Souza"},
                       {"contactPhone", "613-5550100"},
                       {"certName", "Jean &lt;JJ&gt; Tremblay"},
                       {"certDate", "2025-03-01"},
                       {"certTitle", "CFO &amp; Secretary"}});
        // Without fld_Amended, sumAction is 1 and neither currency nor amended is set. The
        // partnership number joins around RZ, and type 1 gives code 2. FirstTime 0 gives
        // bfirsttime 1 and no lasttime. There is no PrmAcct because stored 1 means no other slips
        // were filed, and with no area code the phone stays bare.
        QTest::newRow("partnership filing for the first time")
            << partnershipSummary()
            << render({{"sumAction", "1"},
                       {"ptnrpart", "<t106:PartnershipName>Smith &amp; Jones</t106:PartnershipName>"
                                    "<t106:PartnershipNumber>987654321RZ0002</t106:PartnershipNumber>"
                                    "<t106:PartnershipCode>2</t106:PartnershipCode>"},
                       {"street", "1 Bay St"},
                       {"city", "Toronto"},
                       {"prov", "ON"},
                       {"postcode", "M5J2N8"},
                       {"country", "CAN"},
                       {"startdate", "2024-01-01"},
                       {"enddate", "2024-12-31"},
                       {"bfirsttime", "1"},
                       {"slipcount", "2"},
                       {"totalboxI", "1000"},
                       {"grossrev", "5000"},
                       {"indu2code", "523110"},
                       {"CompAuthInd", "0"},
                       {"ForeignTaxAdmAsesInd", "1"},
                       {"IntlAdvPriceInd", "1"},
                       {"FileOtherInd", "0"},
                       {"NonMonetaryInd", "0"},
                       {"NilConsiderationInd", "0"},
                       {"contactFN", "Lee"},
                       {"contactLN", "Chan"},
                       {"contactPhone", "5550199"},
                       {"certName", "Lee Chan"},
                       {"certDate", "2025-02-28"},
                       {"certTitle", "Partner"}});
    }

    void summaryMapGolden()
    {
        QFETCH(QString, assignments);
        QFETCH(QString, expected);
        // Any difference in key, value or order shows in the two rendered texts.
        QCOMPARE(render(summaryVars(assignments)), expected);
    }

    // One key at a time, from a new summary changed by the assignments; an
    // expected value of null means the key is not set.
    void summaryKeys_data()
    {
        QTest::addColumn<QString>("assignments");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        // Only the stored currency row chooses a currency; the text field alone sets no key.
        QTest::newRow("no currency chosen") << "fld_Currency=USD"
                                            << "currency" << QString();
        // The value has no leading space, although fld_Currency holds one.
        QTest::newRow("currency trimmed")
            << QStringLiteral("fld_iCurrency=%1;fld_Currency= EUR").arg(currencyRow("EUR")) << "currency"
            << "EUR";
        QTest::newRow("not amended") << "fld_Amended=false"
                                     << "amended" << QString();
        QTest::newRow("non-monetary consideration: yes") << "fld_UnderExchange=0"
                                                         << "NonMonetaryInd"
                                                         << "1";
        QTest::newRow("non-monetary consideration: unanswered") << ""
                                                                << "NonMonetaryInd"
                                                                << "0";
        QTest::newRow("nil consideration: no") << "fld_NilConsideration=1"
                                               << "NilConsiderationInd"
                                               << "0";
        QTest::newRow("nil consideration: yes") << "fld_NilConsideration=0"
                                                << "NilConsiderationInd"
                                                << "1";
        // With only the first part of the number, "1" is followed by RZ and an empty second part.
        // The empty name is still written, and an unanswered type gives code 0.
        QTest::newRow("unanswered partnership type gives code 0")
            << "fld_ClaimType=1;fld_PN1=1"
            << "ptnrpart"
            << "<t106:PartnershipName></t106:PartnershipName><t106:PartnershipNumber>1RZ</t106:PartnershipNumber>"
               "<t106:PartnershipCode>0</t106:PartnershipCode>";
        // An unanswered kind of filer, stored as -1, gets no corppart.
        QTest::newRow("unanswered kind of filer is a partnership") << "fld_ClaimType=-1"
                                                                   << "corppart" << QString();
        QTest::newRow("corporation has no ptnrpart") << "fld_ClaimType=0"
                                                     << "ptnrpart" << QString();
        // Two empty parts still leave the joining space.
        QTest::newRow("street of two empty parts") << ""
                                                   << "street"
                                                   << " ";
        QTest::newRow("province whatever the country")
            << QStringLiteral("fld_country=USA;fld_iProv=%1").arg(provinceRow("NY")) << "prov"
            << "NY";
        // A row outside the table gives an empty province rather than a missing key.
        QTest::newRow("province row outside the table") << "fld_iProv=9999"
                                                        << "prov"
                                                        << "";
        // The surrounding spaces and the hyphen are removed, and the letters are upper-cased.
        QTest::newRow("raw postal code") << "fld_postcode= k1a-0b1 "
                                         << "postcode"
                                         << "K1A0B1";
        QTest::newRow("no date") << ""
                                 << "startdate"
                                 << "";
        // lasttime is left out only when FirstTime is 0; an unanswered -1 still writes it.
        QTest::newRow("first time unanswered") << "fld_FirstTime=-1;fld_LastReportYEDate=2022-06-30"
                                               << "lasttime"
                                               << "2022-06-30";
        QTest::newRow("first time yes") << "fld_FirstTime=0;fld_LastReportYEDate=2022-06-30"
                                        << "lasttime" << QString();
        QTest::newRow("amount truncated") << "fld_GrossRev=12.99"
                                          << "grossrev"
                                          << "12";
        QTest::newRow("negative amount truncated") << "fld_GrossRev=-12.99"
                                                   << "grossrev"
                                                   << "-12";
        // 4294967296 is 2 to the power 32, so totals are not cut to 32 bits.
        QTest::newRow("amount beyond 32 bits") << "fld_TotalBoxI=4294967296.5"
                                               << "totalboxI"
                                               << "4294967296";
        QTest::newRow("count truncated") << "fld_NumOfT106Slips=0.9"
                                         << "slipcount"
                                         << "0";
        // An all-blank code leaves the key out, but a code that is not blank keeps its spaces.
        QTest::newRow("blank industry code") << "fld_NAICS_1=   "
                                             << "indu1code" << QString();
        QTest::newRow("industry code as stored") << "fld_NAICS_1= 541611"
                                                 << "indu1code"
                                                 << " 541611";
        // PrmAcct is written only when fld_NonResiSlipsFiled is 0; stored 1 and -1 give none.
        QTest::newRow("no primary accounts when not filed") << "fld_NonResiSlipsFiled=1;fld_PrimAcct1=1"
                                                            << "PrmAcct" << QString();
        QTest::newRow("no primary accounts when unanswered") << "fld_NonResiSlipsFiled=-1"
                                                             << "PrmAcct" << QString();
        // Blank accounts drop out, but the element itself is still written; each account that is
        // written is escaped.
        QTest::newRow("both primary accounts blank") << "fld_NonResiSlipsFiled=0;fld_PrimAcct1=  "
                                                     << "PrmAcct"
                                                     << "<t106:PrimaryAccount></t106:PrimaryAccount>";
        QTest::newRow("second primary account only, escaped")
            << "fld_NonResiSlipsFiled=0;fld_PrimAcct2=A&B"
            << "PrmAcct"
            << "<t106:PrimaryAccount><t106:PrimaryAccountNumber>A&amp;B</t106:PrimaryAccountNumber>"
               "</t106:PrimaryAccount>";
        // An empty area code gives the bare number.
        QTest::newRow("phone without area code") << "fld_ContactAreaCode=;fld_ContactPhone=555-0100"
                                                 << "contactPhone"
                                                 << "555-0100";
        // A single space counts as an area code, so the hyphen appears after it.
        QTest::newRow("phone with a blank area code") << "fld_ContactAreaCode= ;fld_ContactPhone=5550100"
                                                      << "contactPhone"
                                                      << " -5550100";
        // fld_UnderExchange feeds NonMonetaryInd only and has no key of its own.
        QTest::newRow("section 3 answers have no key") << "fld_UnderExchange=0"
                                                       << "UnderExchange" << QString();
    }

    void summaryKeys()
    {
        QFETCH(QString, assignments);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const FilingVarmap vars = summaryVars(assignments);
        const auto found = vars.find(key.toStdString());
        // QString() is null but "" is not, so rows written with "" require the key to be present
        // with an empty value.
        if (expected.isNull()) {
            QVERIFY2(found == vars.end(), qPrintable(key + QLatin1String(" is set")));
        } else {
            QVERIFY2(found != vars.end(), qPrintable(key));
            QCOMPARE(QString(found->second), expected);
        }
    }

    void summaryMapKeepsOtherKeys()
    {
        TaxData_T106Summary summary;
        FilingVarmap vars;
        // The map already holds a template key and an old city; only keys that the summary writes
        // may change, and the non-ASCII city must come through as it is.
        vars["t106part1"] = CString("template");
        vars["city"] = CString("old");
        summary.fld_city = "Québec";
        QCOMPARE(summary.getXmlMapVars(vars), 0);
        QCOMPARE(QString(vars["t106part1"]), QStringLiteral("template"));
        QCOMPARE(QString(vars["city"]), QStringLiteral("Québec"));
    }

    // ----- the joined request -----

    // Names full of XML-special characters still give well-formed XML.
    void requestIsWellFormed()
    {
        // The summary and both slips come from buildRequest, and the names are read back through
        // the XML reader, which undoes the escaping.
        const QByteArray request = buildRequest(corporationSummary());
        QVERIFY(!request.isEmpty());
        QXmlStreamReader reader(request);
        QStringList names;
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement &&
                (reader.name() == QLatin1String("CorporationName") ||
                 reader.name() == QLatin1String("NonResidentName")))
                names << reader.readElementText();
        }
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        // One corporation name from the summary, then one non-resident name from each slip, in
        // kSlipA then kSlipB order.
        QCOMPARE(names, QStringList({QStringLiteral("Smith & Sons <Canada>"), QStringLiteral("Müller & Söhne <GmbH>"),
                                     QStringLiteral("O'Brien Holdings \"Ltd\"")}));
    }

    // The values against the agency's own type definitions.
    void requestValuesMatchAgencyTypes_data()
    {
        QTest::addColumn<QString>("summary");
        QTest::newRow("corporation") << corporationSummary();
        QTest::newRow("partnership") << partnershipSummary();
    }

    void requestValuesMatchAgencyTypes()
    {
        QFETCH(QString, summary);
        // QSKIP ends the slot when the shared schema directory is not found.
        if (sharedXsdDir().isEmpty())
            QSKIP("the agency's shared schema files (../shared/xsd beside the project) are not there");
        const QByteArray schema = testSchema();
        QVERIFY(!schema.isEmpty());
        QString problems;
        // problems holds the validator's messages, which are shown if the check fails.
        QVERIFY2(validateWithSharedXsd(schema, buildRequest(summary), &problems), qPrintable(problems));
    }

    // The schema check does catch a value the agency would refuse.
    void schemaRefusesBadValues_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("short business number") << "fld_BN2=01";
        QTest::newRow("foreign postal code") << "fld_postcode=90210";
        QTest::newRow("country name for a code") << "fld_country=CANADA";
    }

    void schemaRefusesBadValues()
    {
        QFETCH(QString, change);
        if (sharedXsdDir().isEmpty())
            QSKIP("the agency's shared schema files (../shared/xsd beside the project) are not there");
        QString problems;
        // The change is appended after the full corporation summary, so the test relies on the
        // later assignment to the same field taking effect. Validation must then fail and report
        // at least one problem.
        QVERIFY(!validateWithSharedXsd(testSchema(), buildRequest(corporationSummary() + ';' + change), &problems));
        QVERIFY(!problems.isEmpty());
    }
};

// Runs with a core application only, since these tests create no widgets.
QTEST_GUILESS_MAIN(TestT106Efile)
#include "tst_t106efile.moc"
