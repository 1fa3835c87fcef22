// The summary's share of the T1134 e-file request: the names search it
// composes, TaxData_T1134::getXmlMapVars, getXmlContent and the Section 3
// writers.
#include "TaxData_T1134.h"
#include "TaxData_T1134Private.h"

#include "common/EfileValues.h"
#include "Formats.h"
#include "GlobalTables.h"
#include "T1134NamesSearch.h"
#include "T1134RowCells.h"
#include "XmlWriters.h"

#include <string>

namespace {

// The summary's own foreign-affiliate names, in the order they are numbered.
// The shareholder column of Part C table ii) is not among them: it names an
// affiliate that a supplement or one of these columns already brings in.
const TextMember kChartAffiliates[][TaxData_T1134::CHART_ROWS] = {
    T1134_ROWS5_OF(fld_sec3_partC_name_foreignAffiliate_),
    T1134_ROWS5_OF(fld_sec3_partC_name_other_foreign_),
};
// Together with kChartAffiliates, this fixes the order in which the summary's affiliate names
// enter the names search: Part C table iv), then Part D, then Part E, row 1 to 3 within each
// column.
const TextMember kOtherAffiliates[][TaxData_T1134::AFFILIATE_ROWS] = {
    T1134_ROWS3_OF(fld_sec3_partC_4_foreign_affiliate_),
    T1134_ROWS3_OF(fld_sec3_partD_foreign_affiliate_name_),
    T1134_ROWS3_OF(fld_sec3_partE_foreign_name_),
};

} // namespace

// Account numbers go in first with the false flag, which places them in the account list.
// Affiliate columns follow with the true flag, column by column and row by row within each column.
int TaxData_T1134::_composeFrgnAffNamesMap(struct_t1134_names_search& search)
{
    for (TextMember account : kAccountNumbers)
        _addFrgnAffNameIntoMap(search, this->*account, false);
    for (const auto& column : kChartAffiliates) {
        for (TextMember name : column)
            _addFrgnAffNameIntoMap(search, this->*name, true);
    }
    for (const auto& column : kOtherAffiliates) {
        for (TextMember name : column)
            _addFrgnAffNameIntoMap(search, this->*name, true);
    }
    // The result is frgnAffMap's size, so it also counts affiliate names already present in the
    // search before this call.
    return int(search.frgnAffMap.size());
}

namespace {

// Only the closing tag is written here, at the end of getXmlContent.
const char* const kSummaryTag = "t1134:ControlledAndNotControlledForeignAffiliateSummary";
// Written by IdOrNA in place of a blank identification number.
const char* const kNotAvailable = "Not available";

// How one element of a table row takes its value from the row's field.
enum class Value {
    Text, // the text as stored
    AccountSeq, // the text's number among the account numbers, 0 when not there
    AffiliateSeq, // the text's number among the foreign affiliates, 0 when not there
    IdOrNA, // the text, "Not available" when blank
    YesNo, // indicator: "1" for yes, "0" for no and unanswered
    Dormancy, // the same, as a text element
    Check, // indicator "1" when ticked, nothing otherwise
    Percent, // two decimals
    Amount, // whole dollars
    Country, // the three-letter code, nothing when no country is chosen
    CountryText, // the three-letter code, empty when no country is chosen
    // For Address, the prefix joined with each kAddress name gives the field, e.g. "fld_sec3_tb1_"
    // + "street_".
    Address, // a Part A address group; the field name is the table's prefix
    // For Naics, the stem joined with "1_" to "4_" gives the four fields, e.g.
    // "fld_sec3_tb2_naics1_".
    Naics, // a Part A row's four NAICS codes; the field name is their stem
    Open, // an enclosing element's opening tag; no field
    Close, // its closing tag
};

// One element of a row: its tag, the kind of value and the field's name
// without the row number.
struct Element
{
    const char* tag;
    Value value;
    // Null only for the Open and Close entries, which read no field.
    const char* field;
};

// A table written row by row: a row is written when its key text (or the
// other key, where there is one) is not blank.
struct RowTable
{
    const char* tag;
    const char* key;
    // Null when the table has only one key.
    const char* otherKey;
    // The number of rows tried, counting from row 1.
    int rows;
    std::vector<Element> elements;
};

// A row is written when either the SIN or the first name is filled. A row with a name but no SIN
// still gets an account sequence lookup of the blank SIN.
const RowTable kGroupIndividuals = {
    "t1134:IndividualGroup",
    "fld_sec3_tb1_sin_",
    "fld_sec3_tb1_first_name_",
    TaxData_T1134::GROUP_ROWS,
    {
        {"t1134:IndividualReportingEntitySequenceNumber", Value::AccountSeq, "fld_sec3_tb1_sin_"},
        {"t1134:IndividualGroupMemberFirstName", Value::Text, "fld_sec3_tb1_first_name_"},
        {"t1134:IndividualGroupMemberLastName", Value::Text, "fld_sec3_tb1_last_name_"},
        {"t1134:IndividualGroupMemberAddress", Value::Address, "fld_sec3_tb1_"},
        {"t1134:IndividualGroupMemberSIN", Value::Text, "fld_sec3_tb1_sin_"},
    }};
// Corporation, trust and partnership group rows need their number filled; a name alone does not
// make a row.
const RowTable kGroupCorporations = {
    "t1134:CorporationGroup",
    "fld_sec3_tb2_bn_",
    nullptr,
    TaxData_T1134::GROUP_ROWS,
    {
        {"t1134:CorporationReportingEntitySequenceNumber", Value::AccountSeq, "fld_sec3_tb2_bn_"},
        {"t1134:CorporationGroupMemberName", Value::Text, "fld_sec3_tb2_corp_name_"},
        {"t1134:CorporationGroupMemberBusinessNumber", Value::Text, "fld_sec3_tb2_bn_"},
        {"t1134:CorporationGroupMemberAddress", Value::Address, "fld_sec3_tb2_"},
        {"t1134:CorporationGroupMemberNorthAmericanIndustryClassificationSystem", Value::Naics, "fld_sec3_tb2_naics"},
    }};
const RowTable kGroupTrusts = {
    "t1134:TrustGroup",
    "fld_sec3_tb3_trust_num_",
    nullptr,
    TaxData_T1134::GROUP_ROWS,
    {
        {"t1134:TrustReportingEntitySequenceNumber", Value::AccountSeq, "fld_sec3_tb3_trust_num_"},
        {"t1134:TrustGroupMemberName", Value::Text, "fld_sec3_tb3_trust_name_"},
        {"t1134:TrustGroupMemberNumber", Value::Text, "fld_sec3_tb3_trust_num_"},
        {"t1134:TrustGroupMemberAddress", Value::Address, "fld_sec3_tb3_"},
        {"t1134:TrustGroupMemberNorthAmericanIndustryClassificationSystem", Value::Naics, "fld_sec3_tb3_naics"},
    }};
const RowTable kGroupPartnerships = {
    "t1134:PartnershipGroup",
    "fld_sec3_tb4_partnership_num_",
    nullptr,
    TaxData_T1134::GROUP_ROWS,
    {
        {"t1134:PartnershipReportingEntitySequenceNumber", Value::AccountSeq, "fld_sec3_tb4_partnership_num_"},
        {"t1134:PartnershipGroupMemberName", Value::Text, "fld_sec3_tb4_partnership_name_"},
        {"t1134:PartnershipGroupMemberNumber", Value::Text, "fld_sec3_tb4_partnership_num_"},
        {"t1134:PartnershipGroupMemberCode", Value::Text, "fld_sec3_tb4_partnership_code_"},
        {"t1134:PartnershipGroupMemberAddress", Value::Address, "fld_sec3_tb4_"},
        {"t1134:PartnershipGroupMemberNorthAmericanIndustryClassificationSystem", Value::Naics, "fld_sec3_tb4_naics"},
    }};

// The address group of a Part A row: the table's prefix and these names.
const Element kAddress[] = {
    {"t1134:AddressNumber", Value::Text, "number_"},
    {"t1134:AddressStreetText", Value::Text, "street_"},
    {"t1134:AddressMunicipalityName", Value::Text, "city_"},
    {"t1134:GlobalProvinceTerritoryStateCode", Value::Text, "prov_terr_state_"},
    {"t1134:GlobalPostalZipCode", Value::Text, "postal_code_"},
    {"t1134:CountryCode", Value::CountryText, "country_code_"},
};

// Part C table i), keyed by the related corporation's name. The affiliate's sequence number and
// name are written from the same field.
const RowTable kRelatedCorporations = {
    "t1134:RelatedCorporation",
    "fld_sec3_partC_name_corp_",
    nullptr,
    TaxData_T1134::CHART_ROWS,
    {
        {"t1134:RelatedCorporationName", Value::Text, "fld_sec3_partC_name_corp_"},
        {"t1134:CorporationResidenceCountryCode", Value::Country, "fld_sec3_partC_country_code_corp_"},
        {"t1134:ForeignAffiliateCorporationSequenceNumber", Value::AffiliateSeq,
         "fld_sec3_partC_name_foreignAffiliate_"},
        {"t1134:ForeignAffiliateCorporationName", Value::Text, "fld_sec3_partC_name_foreignAffiliate_"},
        {"t1134:TaxpayerIdentificationNumberforNonResident", Value::IdOrNA, "fld_sec3_partC_idNum_"},
        {"t1134:ForeignAffiliateCorporationResidenceCountryCode", Value::Country,
         "fld_sec3_partC_country_code_foreignAff_"},
        {"t1134:ForeignAffiliateCorporationEquityPercentage", Value::Percent, "fld_sec3_partC_corp_equity_percent_"},
        {"t1134:ForeignAffiliateCorporationDirectEquityPercentage", Value::Percent,
         "fld_sec3_partC_corp_direct_percent_"},
        {"t1134:SupplementNotFiledDueToDormancyCorporation", Value::Dormancy, "fld_sec3_partC_t1134_not_filed_"},
    }};
// Rows are keyed by the related affiliate's name alone. The other-affiliate columns are written on
// every such row, even when blank.
const RowTable kRelatedAffiliates = {
    "t1134:RelatedForeignAffiliate",
    "fld_sec3_partC_name_foreign_",
    nullptr,
    TaxData_T1134::CHART_ROWS,
    {
        {"t1134:RelatedForeignAffiliateSequenceNumber", Value::AffiliateSeq, "fld_sec3_partC_name_foreign_"},
        {"t1134:RelatedForeignAffiliateName", Value::Text, "fld_sec3_partC_name_foreign_"},
        {"t1134:ForeignAffiliateShareholderTaxpayerIdentificationNumber", Value::IdOrNA,
         "fld_sec3_partC_shareholder_idNum_"},
        {"t1134:ForeignAffiliateResidenceCountryCode", Value::Country, "fld_sec3_partC_country_code_foreign_"},
        {"t1134:OtherForeignAffiliateSequenceNumber", Value::AffiliateSeq, "fld_sec3_partC_name_other_foreign_"},
        {"t1134:OtherForeignAffiliateName", Value::Text, "fld_sec3_partC_name_other_foreign_"},
        {"t1134:OtherForeignAffiliateTaxpayerIdentificationNumber", Value::IdOrNA,
         "fld_sec3_partC_other_foreign_idNum_"},
        {"t1134:OtherForeignAffiliateResidenceCountryCode", Value::Country,
         "fld_sec3_partC_other_foreign_countryCode_"},
        {"t1134:OtherForeignAffiliateEquityPercentage", Value::Percent, "fld_sec3_partC_equity_percent_"},
        {"t1134:OtherForeignAffiliateDirectEquityPercentage", Value::Percent, "fld_sec3_partC_direct_equity_percent_"},
        {"t1134:SupplementNotFiledDueToDormancyForeignAffiliate", Value::Dormancy, "fld_sec3_partC_2_t1134_not_filed_"},
    }};
// Partner rows carry no sequence numbers, so they never touch the names search.
const RowTable kPartners = {
    "t1134:Partner",
    "fld_sec3_partC_partner_name_",
    nullptr,
    TaxData_T1134::PARTNER_ROWS,
    {
        {"t1134:PartnerName", Value::Text, "fld_sec3_partC_partner_name_"},
        {"t1134:PartnerAddress", Value::Text, "fld_sec3_partC_partner_address_"},
        {"t1134:ResidencePartnerCountryCode", Value::Country, "fld_sec3_partC_partner_country_code_"},
    }};
const RowTable kAffiliatePartnerships = {
    "t1134:PartnershipForeignAffiliate",
    "fld_sec3_partC_partnership_name_",
    nullptr,
    TaxData_T1134::PARTNER_ROWS,
    {
        {"t1134:ForeignAffiliateMemberPartnershipName", Value::Text, "fld_sec3_partC_partnership_name_"},
        {"t1134:PartnershipAddress", Value::Text, "fld_sec3_partC_partnership_address_"},
        {"t1134:LocationPartnershipCountryCode", Value::Country, "fld_sec3_partC_partnership_country_code_"},
        {"t1134:PartnershipForeignAffiliateSequenceNumber", Value::AffiliateSeq, "fld_sec3_partC_4_foreign_affiliate_"},
        {"t1134:PartnershipForeignAffiliateName", Value::Text, "fld_sec3_partC_4_foreign_affiliate_"},
        {"t1134:ForeignAffiliatePartnershipInterestPercentage", Value::Percent,
         "fld_sec3_partC_4_partnership_percent_"},
    }};
// The Open and Close entries wrap the seven Check elements in one holding-asset element per
// dormant affiliate.
const RowTable kDormantAffiliates = {
    "t1134:DormantForeignAffiliate",
    "fld_sec3_partD_foreign_affiliate_name_",
    nullptr,
    TaxData_T1134::AFFILIATE_ROWS,
    {
        {"t1134:DormantForeignAffiliateSequenceNumber", Value::AffiliateSeq, "fld_sec3_partD_foreign_affiliate_name_"},
        {"t1134:DormantForeignAffiliateName", Value::Text, "fld_sec3_partD_foreign_affiliate_name_"},
        {"t1134:DormantForeignAffiliateCost", Value::Amount, "fld_sec3_partD_cost_amount_"},
        {"t1134:DormantForeignAffiliateReceipt", Value::Amount, "fld_sec3_partD_gross_receipts_"},
        {"t1134:DormantForeignAffiliateGrossRevenue", Value::Amount, "fld_sec3_partD_4_gross_revenue_"},
        {"t1134:DormantForeignAffiliateHoldingAsset", Value::Open, nullptr},
        {"t1134:Funds", Value::Check, "fld_sec3_partD_4_funds_"},
        {"t1134:Shares", Value::Check, "fld_sec3_partD_4_shares_"},
        {"t1134:IndebtednessOwedByNonResident", Value::Check, "fld_sec3_partD_4_indebt_"},
        {"t1134:InterestInNonResidentTrust", Value::Check, "fld_sec3_partD_4_interest_owed_"},
        {"t1134:RealPropertyOutsideCanada", Value::Check, "fld_sec3_partD_4_property_outside_CA_"},
        {"t1134:OtherPropertyOutsideCanada", Value::Check, "fld_sec3_partD_4_other_property_"},
        {"t1134:PropertyHeldInAccountWithCanadianDealer", Value::Check, "fld_sec3_partD_4_property_in_acc_"},
        {"t1134:DormantForeignAffiliateHoldingAsset", Value::Close, nullptr},
    }};
// Every YesNo element here writes "0" for an unanswered question as well as for a no.
const RowTable kNonControlledAffiliates = {
    "t1134:NonControlledForeignAffiliate",
    "fld_sec3_partE_foreign_name_",
    nullptr,
    TaxData_T1134::AFFILIATE_ROWS,
    {
        {"t1134:NonControlledForeignAffiliateSequenceNumber", Value::AffiliateSeq, "fld_sec3_partE_foreign_name_"},
        {"t1134:NonControlledForeignAffiliateName", Value::Text, "fld_sec3_partE_foreign_name_"},
        {"t1134:NonControlledForeignAffiliateTaxpayerIdentificationNumber", Value::IdOrNA, "fld_sec3_partE_idNum_"},
        {"t1134:NonControlledForeignAffiliateCountry", Value::Country, "fld_sec3_partE_country_code_"},
        {"t1134:NonControlledForeignAffiliateYear", Value::Text, "fld_sec3_partE_year_"},
        {"t1134:CeasedForeignAffiliateIndicator", Value::YesNo, "fld_sec3_partE_cease_foreign_"},
        {"t1134:SurplusAccountImpactedIndicator", Value::YesNo, "fld_sec3_partE_hasTransaction_"},
        {"t1134:ReportingEntityEquityChangeIndicator", Value::YesNo, "fld_sec3_partE_isPercentChange_"},
        {"t1134:Paragraph95_2_2_a_Indicator", Value::YesNo, "fld_sec3_partE_act95_"},
        {"t1134:IndebtedForeignAffiliateIndicator", Value::YesNo, "fld_sec3_partE_foreign_isIndebt_"},
        {"t1134:IndebtedReportingEntityIndicator", Value::YesNo, "fld_sec3_partE_reporting_isIndebt_"},
        {"t1134:Subsection212_3_2_ApplyIndicator", Value::YesNo, "fld_sec3_partE_subsection212_"},
        {"t1134:DividendDistributionIssuedIndicator", Value::YesNo, "fld_sec3_partE_dividend_distribtuion_"},
        {"t1134:BypassElectionMadeIndicator", Value::YesNo, "fld_sec3_partE_isElection_"},
    }};

// The five questions of a Part B row, as written.
const char* const kPartBIndicators[] = {
    "t1134:Section85_Indicator", "t1134:Section85_1_3_Indicator", "t1134:Section86_1_Indicator",
    "t1134:Section87_Indicator", "t1134:Section88_1_Indicator",
};

// The tag of an account number's element, by the kind of number it is.
const char* xml_AccountNumberTag(CStringField field)
{
    // The number is trimmed and upper-cased before the tests, which run in order:
    // "123456789rc0001" becomes a business number. A number containing both "T" at the start and
    // "RC" is also a business number, and anything else defaults to a SIN.
    const QString number = field.GetTrimedString().toUpper();
    if (number.contains(QLatin1String("RC")))
        return "t1134:AccountBusinessNumber";
    if (number.contains(QLatin1String("RZ")))
        return "t1134:AccountPartnershipNumber";
    if (number.startsWith(QLatin1Char('T')))
        return "t1134:AccountTrustNumber";
    return "t1134:AccountSocialInsuranceNumber";
}

// Writes the rows of the summary's tables, finding each cell's field by its
// name and row number.
class RowWriter
{
public:
    // Holds a reference to the names search, so the search must outlive the writer. Lookups only
    // read sequence numbers that _composeFrgnAffNamesMap has already assigned.
    RowWriter(TaxData_T1134& form, struct_t1134_names_search& search)
        : m_cells(form)
        , m_search(search)
    {
    }

    void writeTable(CString& out, const RowTable& table)
    {
        for (int row = 1; row <= table.rows; ++row) {
            // The row is present if the key is filled, or, where the table has one, the other key.
            const bool present = !text(table.key, row).IsEmptyIfRemoveBlank() ||
                                 (table.otherKey && !text(table.otherKey, row).IsEmptyIfRemoveBlank());
            if (!present)
                continue;
            writeXMLOpenTagString(out, table.tag);
            // Top-level elements use an empty prefix, so their field names are used as they stand.
            for (const Element& element : table.elements)
                writeElement(out, element, "", row);
            writeXMLCloseTagString(out, table.tag);
        }
    }

private:
    CStringField& text(const char* name, int row, const char* prefix = "") const
    {
        // The prefix and name are joined into one field name; the row is passed separately to the
        // cell lookup.
        return m_cells.text(std::string(prefix) + name, row);
    }
    int number(const char* name, int row, const char* prefix = "") const
    {
        return m_cells.number(std::string(prefix) + name, row);
    }
    // amount and ticked take no prefix. Only Text and CountryText elements occur inside an
    // address, so prefixed lookups never need these.
    double amount(const char* name, int row) const { return m_cells.amount(name, row); }
    bool ticked(const char* name, int row) const { return m_cells.ticked(name, row); }

    void writeElement(CString& out, const Element& element, const char* prefix, int row)
    {
        switch (element.value) {
        case Value::Text:
            writeXMLString(out, element.tag, text(element.field, row, prefix).m_val);
            break;
        case Value::AccountSeq:
        case Value::AffiliateSeq: {
            // The flag selects the list searched: false for the account numbers, true for the
            // foreign affiliates, matching the flags used when composing.
            const bool affiliates = element.value == Value::AffiliateSeq;
            const int seqid = _locFrgnAffNameIntoMap(m_search, text(element.field, row, prefix), affiliates);
            // The number is written as text, including 0 when the name is not in the search.
            writeXMLString(out, element.tag, CString(QString::number(seqid)));
            break;
        }
        case Value::IdOrNA: {
            const CStringField& id = text(element.field, row, prefix);
            // A blank id becomes "Not available"; otherwise the stored text is written untrimmed.
            writeXMLString(out, element.tag, id.IsEmptyIfRemoveBlank() ? CString(kNotAvailable) : id.m_val);
            break;
        }
        case Value::YesNo:
            writeXMLForBool(out, element.tag, number(element.field, row, prefix) == CIntField::ANSWER_YES, false);
            break;
        case Value::Dormancy:
            // Dormancy always writes a text element with "1" or "0", rather than going through
            // writeXMLForBool.
            writeXMLString(out, element.tag,
                           CString(number(element.field, row, prefix) == CIntField::ANSWER_YES ? "1" : "0"));
            break;
        case Value::Check:
            writeXMLForBool(out, element.tag, ticked(element.field, row), true);
            break;
        case Value::Percent: {
            CString percent;
            GetPercentStringForNetfile(amount(element.field, row), 2, percent);
            writeXMLString(out, element.tag, percent);
            break;
        }
        case Value::Amount:
            writeXMLForLong(out, element.tag, amount(element.field, row), false);
            break;
        case Value::Country:
            // Country writes through xmlWriteTagForCountryCode. CountryText below always writes
            // the element, with an empty value when getCountryCode gives no code.
            xmlWriteTagForCountryCode(out, element.tag, number(element.field, row, prefix));
            break;
        case Value::CountryText: {
            CString code;
            getCountryCode(code, number(element.field, row, prefix), 3);
            writeXMLString(out, element.tag, code);
            break;
        }
        case Value::Address:
            writeXMLOpenTagString(out, element.tag);
            // Recurses with the table's prefix in element.field, so each kAddress name resolves
            // within this table's row.
            for (const Element& part : kAddress)
                writeElement(out, part, element.field, row);
            writeXMLCloseTagString(out, element.tag);
            break;
        case Value::Naics:
            writeXMLOpenTagString(out, element.tag);
            // The four NAICS codes are requested in order 1 to 4, each read with the stem as
            // prefix.
            for (const char* code : {"1_", "2_", "3_", "4_"}) {
                writeXMLString(out, "t1134:NorthAmericanIndustryClassificationSystemCode",
                               text(code, row, element.field).m_val);
            }
            writeXMLCloseTagString(out, element.tag);
            break;
        case Value::Open:
            writeXMLOpenTagString(out, element.tag);
            break;
        case Value::Close:
            writeXMLCloseTagString(out, element.tag);
            break;
        }
    }

    T1134RowCells m_cells;
    struct_t1134_names_search& m_search;
};

// The reporting entity's fragment and id code by kind of filer; a trust has
// no fragment.
struct FilerPart
{
    int claimType;
    const char* key;
    const char* idCode;
};
// kOtherFilerPart is used when no entry here matches. The claim types are distinct, so the loop in
// getXmlMapVars matches at most one.
const FilerPart kFilerParts[] = {
    {TaxData_T1134::CLAIM_INDIVIDUAL, "personpart", "2"},
    {TaxData_T1134::CLAIM_CORPORATION, "corppart", "1"},
    {TaxData_T1134::CLAIM_TRUST, nullptr, "3"},
};
const FilerPart kOtherFilerPart = {TaxData_T1134::CLAIM_PARTNERSHIP, "ptnrpart", "4"};

} // namespace

int TaxData_T1134::getXmlMapVars(FilingVarmap& vars, struct_t1134_names_search& search)
{
    // The currency is set only for a positive index. The code is trimmed and escaped, and
    // otherwise the key is absent.
    if (fld_iCurrency > 0) {
        CString code;
        getCurrencyCode(code, fld_iCurrency);
        vars["currency"] = CString(code.trimmed()).toXmlString();
    }
    if (fld_Amended)
        vars["amended"] = CString("1");
    // sumAction is "3" on an amended return and "1" otherwise, while amended is set only when
    // true.
    vars["sumAction"] = CString(fld_Amended ? "3" : "1");

    CString groupList;
    // The group list reads the account fields directly and does not need the names search.
    xml_FillGroupList(groupList);
    vars["groupList"] = groupList;
    // This must run before the affiliate list below and before getXmlContent, whose sequence
    // lookups expect the summary's names already in the search.
    _composeFrgnAffNamesMap(search);
    CString affiliateList;
    xml_FillFrgnAffList(search.frgnAffMap, affiliateList);
    vars["foreignAffiliateList"] = affiliateList;
    vars["isGroup"] = CString(fld_OneEntOrGrp == FILED_FOR_ONE_ENTITY ? "0" : "1");

    CString number;
    getFilingNumber(number);
    const FilerPart* filer = &kOtherFilerPart;
    for (const FilerPart& part : kFilerParts) {
        if (part.claimType == fld_ClaimType)
            filer = &part;
    }
    CString fragment;
    // The switch is on the chosen part rather than fld_ClaimType. A trust writes no fragment, and
    // its key is null, so no fragment variable is set.
    switch (filer->claimType) {
    case CLAIM_INDIVIDUAL:
        writeXMLString(fragment, "t1134:IndividualFirstName", fld_firstname.m_val);
        writeXMLString(fragment, "t1134:IndividualLastName", fld_lastname.m_val);
        writeXMLString(fragment, "t1134:IndividualInitial", fld_initial.m_val);
        writeXMLString(fragment, "t1134:IndividualSIN", fld_SIN.m_val);
        break;
    case CLAIM_CORPORATION:
        writeXMLString(fragment, "t1134:CorporationName", fld_CorpName.m_val);
        writeXMLString(fragment, "t1134:BusinessNumber", number);
        break;
    case CLAIM_PARTNERSHIP:
        writeXMLString(fragment, "t1134:PartnershipName", fld_PtnrName.m_val);
        writeXMLString(fragment, "t1134:PartnershipNumber", number);
        break;
    default:
        break;
    }
    if (filer->key)
        vars[filer->key] = fragment;
    vars["id_code"] = CString(filer->idCode);

    vars["addr_no"] = xmlText(fld_addr_num);
    vars["street"] = xmlText(fld_addr);
    vars["city"] = xmlText(fld_city);
    // The province code comes from the Global_Provs_Info entry at fld_iProv.
    vars["prov"] = CString(Global_Provs_Info[fld_iProv].szCode).toXmlString();
    // The postcode passes through GetCARawPostcode before escaping.
    vars["postcode"] = GetCARawPostcode(fld_postcode.m_val).toXmlString();
    vars["country"] = xmlText(fld_country);
    CString naics;
    for (const CStringField* code : {&fld_naics_1, &fld_naics_2, &fld_naics_3, &fld_naics_4})
        writeXMLString(naics, "t1134:NorthAmericanIndustryClassificationSystemCode", code->m_val);
    vars["naics"] = naics;
    vars["startdate"] = GetDateStr(fld_fromdate, 2);
    vars["enddate"] = GetDateStr(fld_todate, 2);
    vars["shortYear"] = yesFlagText(fld_bShortYear);
    // slipcount is left out when the supplement count is not present.
    if (fld_NumOfT1134Supps.IsPresent())
        vars["slipcount"] = wholeNumberText(fld_NumOfT1134Supps);
    vars["contactFN"] = xmlText(fld_ContactFirstName);
    vars["contactLN"] = xmlText(fld_ContactLastName);
    vars["contactPhone"] = fld_ContactPhone.GetTrimedString().toXmlString();
    vars["certName"] = xmlText(fld_CertName);
    vars["certDate"] = GetDateStr(fld_CertDate, 2);
    vars["certTitle"] = xmlText(fld_CertPosition);
    return 0;
}

int TaxData_T1134::getXmlContent(CString& out, struct_t1134_names_search& search)
{
    // The parts are appended in this fixed order, followed by the summary's closing tag, which the
    // template opened.
    xml_Content_Sec3PartA(out, search);
    xml_Content_Sec3PartB(out);
    xml_Content_Sec3PartC(out, search);
    xml_Content_Sec3PartD(out, search);
    xml_Content_Sec3PartE(out, search);
    writeXMLCloseTagString(out, kSummaryTag);
    return 0;
}

int TaxData_T1134::xml_Content_Sec3PartA(CString& out, struct_t1134_names_search& search)
{
    // A form filed for one entity writes nothing for Part A.
    if (fld_OneEntOrGrp != FILED_FOR_GROUP)
        return 0;
    const char* const tag = "t1134:GroupReportingRelatedEntities";
    writeXMLOpenTagString(out, tag);
    RowWriter writer(*this, search);
    for (const RowTable* table : {&kGroupIndividuals, &kGroupCorporations, &kGroupTrusts, &kGroupPartnerships})
        writer.writeTable(out, *table);
    writeXMLCloseTagString(out, tag);
    return 0;
}

int TaxData_T1134::xml_Content_Sec3PartB(CString& out)
{
    CString rows;
    int n = 0;
    // Sequence numbers count only non-blank rows. For example, if rows 1 and 3 have account
    // numbers, they get 1 and 2, the same numbers xml_FillGroupList gives them.
    for (int row = 0; row < PART_B_ROWS; ++row) {
        const CStringField& account = this->*kAccountNumbers[row];
        if (account.IsEmptyIfRemoveBlank())
            continue;
        ++n;
        writeXMLOpenTagString(rows, "t1134:EachEntityOtherInformation");
        writeXMLInteger(rows, "t1134:OtherInformationReportingEntitySequenceNumber", n);
        writeXMLString(rows, "t1134:AccountNumber", account.m_val);
        for (int q = 0; q < int(std::size(kPartBIndicators)); ++q)
            writeXMLForBool(rows, kPartBIndicators[q], (this->*kPartBQuestions[q][row]).IsYes(), false);
        writeXMLCloseTagString(rows, "t1134:EachEntityOtherInformation");
    }
    // The rows are built in a local string and appended in one step.
    out += rows;
    return n;
}

int TaxData_T1134::xml_Content_Sec3PartC(CString& out, struct_t1134_names_search& search)
{
    // The chart indicator is always written, before any of the four tables.
    writeXMLForBool(out, "t1134:OrganizationalChartSubmittedIndicator", fld_isSubmitGroupChart.IsYes(), false);
    RowWriter writer(*this, search);
    for (const RowTable* table : {&kRelatedCorporations, &kRelatedAffiliates, &kPartners, &kAffiliatePartnerships})
        writer.writeTable(out, *table);
    return 0;
}

int TaxData_T1134::xml_Content_Sec3PartD(CString& out, struct_t1134_names_search& search)
{
    // A temporary writer is enough, since it keeps nothing between tables.
    RowWriter(*this, search).writeTable(out, kDormantAffiliates);
    return 0;
}

int TaxData_T1134::xml_Content_Sec3PartE(CString& out, struct_t1134_names_search& search)
{
    RowWriter(*this, search).writeTable(out, kNonControlledAffiliates);
    return 0;
}

int TaxData_T1134::xml_FillGroupList(CString& out)
{
    int n = 0;
    // The same blank rule as Part B, so each account number gets the same sequence number in both
    // places.
    for (TextMember member : kAccountNumbers) {
        const CStringField& account = this->*member;
        if (account.IsEmptyIfRemoveBlank())
            continue;
        ++n;
        writeXMLOpenTagString(out, "t1134:GroupList");
        writeXMLInteger(out, "t1134:ReportingEntitySequenceNumber", n);
        writeXMLOpenTagString(out, "t1134:ReportingEntityAccountNumber");
        writeXMLString(out, xml_AccountNumberTag(account), account.m_val);
        writeXMLCloseTagString(out, "t1134:ReportingEntityAccountNumber");
        writeXMLCloseTagString(out, "t1134:GroupList");
    }
    return 0;
}

int TaxData_T1134::xml_FillFrgnAffList(std::map<std::string, struct_frgn_aff_name_seqid>& affiliates, CString& out)
{
    // std::map iterates in key order, so entries appear sorted by name key while each keeps the
    // seqid it was given when added.
    for (const auto& entry : affiliates) {
        writeXMLOpenTagString(out, "t1134:ForeignAffiliateList");
        writeXMLInteger(out, "t1134:ForeignAffiliateSequenceNumber", entry.second.seqid);
        writeXMLString(out, "t1134:ForeignAffiliateListName", CString(entry.second.name));
        writeXMLCloseTagString(out, "t1134:ForeignAffiliateList");
    }
    return 0;
}
