// The supplement's share of the T1134 e-file request:
// TaxData_T1134Supplement::getXmlMapVarsPart1, Part2 and Part3.
#include "TaxData_T1134Supplement.h"
#include "TaxData_T1134SupplementPrivate.h"

#include "common/EfileValues.h"
#include "Formats.h"
#include "GlobalTables.h"
#include "common/SlipControl.h"
#include "T1134NamesSearch.h"
#include "T1134SupplementRowWriter.h"
#include "XmlWriters.h"

#include <initializer_list>

namespace {

using RowWriter = T1134SupplementRowWriter;
using Cell = RowWriter::Cell;
using When = RowWriter::When;
using RowTable = RowWriter::RowTable;

// Each RowTable gives the element that wraps one row, then a column name prefix that one of the
// row's own cells also reads, then the row's cells in the order their elements appear. Here the
// Open and Close cells with the same tag bracket the holder's account cell, which has no tag of
// its own. The two election cells carry When::Yes with the election question's column, which ties
// them to that question's yes answer.
const RowTable kDirectShareholders = {
    "t1134:DirectShareholders",
    "fld_sec1_partB_reportingName_",
    {
        {"t1134:DirectShareholdersName", Cell::Text, "fld_sec1_partB_reportingName_"},
        {"t1134:DirectShareholdersSequenceNumber", Cell::HolderSeq},
        {"t1134:DirectShareholdersAccountNumber", Cell::Open},
        {nullptr, Cell::HolderAccount},
        {"t1134:DirectShareholdersAccountNumber", Cell::Close},
        {"t1134:ForeignAffiliateStartYear", Cell::Text, "fld_sec1_partB_year_"},
        {"t1134:CeaseToBeForeignAffiliateIndicator", Cell::Indicator, "fld_sec1_partB_ceaseForeign_"},
        {"t1134:Subsection93_1_ElectionIndicator", Cell::Indicator, "fld_sec1_partB_willElection_"},
        {"t1134:Subsection93_1_ElectionAmount", Cell::WholeAmount, "fld_sec1_partB_electEstimate_", When::Yes,
         "fld_sec1_partB_willElection_"},
        {"t1134:Subsection93_1_ElectionCurrencyCode", Cell::Currency, "fld_sec1_partB_currencyCode_", When::Yes,
         "fld_sec1_partB_willElection_"},
    }};
// The cells run in a fixed sequence: the sequence number and the account number from the same
// account column, then the percentage, the cost base, and the increase and decrease indicators.
const RowTable kCommonShares = {
    "t1134:CommonSharesInformation",
    "fld_sec1_partB_CommShare_accountNum_",
    {
        {"t1134:CommonShareHolderSequenceNumber", Cell::AccountSeq, "fld_sec1_partB_CommShare_accountNum_"},
        {"t1134:CommonShareHolderAccountNumber", Cell::Text, "fld_sec1_partB_CommShare_accountNum_"},
        {"t1134:CommonShareOwnershipPercentage", Cell::Percent, "fld_sec1_partB_CommShare_ownership_percent_"},
        {"t1134:CommonShareAdjustedCostBase", Cell::Amount, "fld_sec1_partB_CommShare_ACB_commonShare_"},
        {"t1134:CommonShareAdjustedCostBaseIncreaseIndicator", Cell::Indicator,
         "fld_sec1_partB_CommShare_ACB_increase_"},
        {"t1134:CommonShareAdjustedCostBaseDecreaseIndicator", Cell::Indicator,
         "fld_sec1_partB_CommShare_ACB_decrease_"},
    }};
// Same layout as kCommonShares; most preferred columns end in 2 before the row number, but the
// cost base column is ACB_preferShare_ with no 2.
const RowTable kPreferredShares = {
    "t1134:PreferredSharesInformation",
    "fld_sec1_partB_PrefShare_accountNum2_",
    {
        {"t1134:PreferredShareHolderSequenceNumber", Cell::AccountSeq, "fld_sec1_partB_PrefShare_accountNum2_"},
        {"t1134:PreferredShareHolderAccountNumber", Cell::Text, "fld_sec1_partB_PrefShare_accountNum2_"},
        {"t1134:PreferredShareOwnershipPercentage", Cell::Percent, "fld_sec1_partB_PrefShare_ownership_percent2_"},
        {"t1134:PreferredShareAdjustedCostBase", Cell::Amount, "fld_sec1_partB_PrefShare_ACB_preferShare_"},
        {"t1134:PreferredShareAdjustedCostBaseIncreaseIndicator", Cell::Indicator,
         "fld_sec1_partB_PrefShare_ACB_increase2_"},
        {"t1134:PreferredShareAdjustedCostBaseDecreaseIndicator", Cell::Indicator,
         "fld_sec1_partB_PrefShare_ACB_decrease2_"},
    }};
// Both gross debt amounts carry When::No with their own indicator's column, so each amount is tied
// to its question's no answer, the opposite of the election cells in kDirectShareholders. The
// AccountSeq and Text cells read the same account column, one for the sequence number and one for
// the account text.
const RowTable kOtherInformation = {
    "t1134:ForeignAffiliateOtherInformation",
    "fld_sec1_partC_accountNum_",
    {
        {"t1134:ForeignAffiliateOtherInformationAccountSequenceNumber", Cell::AccountSeq, "fld_sec1_partC_accountNum_"},
        {"t1134:ForeignAffiliateOtherInformationAccountNumber", Cell::Text, "fld_sec1_partC_accountNum_"},
        {"t1134:ReportingEntityEquityTaxationYearStartPercentage", Cell::Percent, "fld_sec1_partC_beginPercent_"},
        {"t1134:ReportingEntityEquityTaxationYearEndPercentage", Cell::Percent, "fld_sec1_partC_endPercent_"},
        // The name as the agency's operation spells it, a capital I.
        {"t1134:QualifyingInterestTaxationYearStartIndicator", Cell::Indicator, "fld_sec1_partC_isBeginOfYear_"},
        {"t1134:QualifyingInterestTaxationYearEndIndicator", Cell::Indicator, "fld_sec1_partC_isEndOfYear_"},
        {"t1134:GrossDebtReportingEntityOwedToForeignAffiliateIndicator", Cell::Indicator, "fld_sec1_partC_hasT106_"},
        {"t1134:GrossDebtReportingEntityOwedToForeignAffiliateAmount", Cell::Amount, "fld_sec1_partC_Amount_", When::No,
         "fld_sec1_partC_hasT106_"},
        {"t1134:GrossDebtForeignAffiliateOwedToReportingEntityIndicator", Cell::Indicator,
         "fld_sec1_partC_hasT106_2nd_"},
        {"t1134:GrossDebtForeignAffiliateOwedToReportingEntityAmount", Cell::Amount, "fld_sec1_partC_Amount2_",
         When::No, "fld_sec1_partC_hasT106_2nd_"},
        {"t1134:GrossDebtForeignAffiliateOwedToReportingEntityElectionMadeIndicator", Cell::Indicator,
         "fld_sec1_partC_wasElectionMade_"},
        {"t1134:ReportingEntityTrackingInterestExistIndicator", Cell::Indicator,
         "fld_sec1_partC_haveTrackingInterest_"},
        {"t1134:ReportingEntityTrackingInterestDueTo_95_11_Indicator", Cell::Indicator, "fld_sec1_partC_subsec95_11_"},
        {"t1134:ReportingEntityTrackingInterestDueTo_95_12_Indicator", Cell::Indicator, "fld_sec1_partC_subsec95_12_"},
        {"t1134:ReportingEntityAsJointElectionPartyIndicator", Cell::Indicator, "fld_sec1_partC_subsec91_"},
    }};
// Every cell after the account pair is an Indicator, so each dumping rules question is sent as a
// digit; none of them carries a When condition.
const RowTable kDumpingRules = {
    "t1134:ForeignAffiliateDumpingRules",
    "fld_sec1_partD_accountNum_",
    {
        {"t1134:ForeignAffiliateDumpingRulesAccountSequenceNumber", Cell::AccountSeq, "fld_sec1_partD_accountNum_"},
        {"t1134:ForeignAffiliateDumpingRulesAccountNumber", Cell::Text, "fld_sec1_partD_accountNum_"},
        {"t1134:Section212_3_Indicator", Cell::Indicator, "fld_sec1_partD_subsec212_"},
        {"t1134:Section212_3_NotApplyDueTo_212_3_10", Cell::Indicator, "fld_sec1_partD_reasonA_"},
        {"t1134:Section212_3_NotApplyDueTo_212_3_16", Cell::Indicator, "fld_sec1_partD_reasonB_"},
        {"t1134:Section212_3_NotApplyDueTo_212_3_18", Cell::Indicator, "fld_sec1_partD_reasonC_"},
        {"t1134:Section212_3_7_d_i_Indicator", Cell::Indicator, "fld_sec1_partD_subparagraph212_"},
        {"t1134:Section212_3_7_d_ii_Indicator", Cell::Indicator, "fld_sec1_partD_wasDividendDeemed_"},
        {"t1134:Section212_3_9_Indicator", Cell::Indicator, "fld_sec1_partD_PUC_"},
        {"t1134:Section212_3_19_Indicator", Cell::Indicator, "fld_sec1_partD_didInvest_"},
    }};
// The surplus tables put the WholeAmount cell first, before the account sequence number, unlike
// the share and other-information tables; because cells follow element order, moving it reorders
// the request.
const RowTable kExemptSurplus = {
    "t1134:ExemptSurplus",
    "fld_sec3_partA_accountNum_",
    {
        {"t1134:ExemptSurplusAmount", Cell::WholeAmount, "fld_sec3_partA_surplusAmnt_"},
        {"t1134:ExemptSurplusAccountSequenceNumber", Cell::AccountSeq, "fld_sec3_partA_accountNum_"},
        {"t1134:ExemptSurplusAccount", Cell::Text, "fld_sec3_partA_accountNum_"},
    }};
const RowTable kHybridSurplus = {
    "t1134:HybridSurplus",
    "fld_sec3_partA_accountNum2_",
    {
        {"t1134:HybridSurplusAmount", Cell::WholeAmount, "fld_sec3_partA_hybridAmnt_"},
        {"t1134:HybridSurplusAccountSequenceNumber", Cell::AccountSeq, "fld_sec3_partA_accountNum2_"},
        {"t1134:HybridSurplusAccount", Cell::Text, "fld_sec3_partA_accountNum2_"},
    }};
const RowTable kTaxableSurplus = {
    "t1134:TaxableSurplus",
    "fld_sec3_partA_accountNum3_",
    {
        {"t1134:TaxableSurplusAmount", Cell::WholeAmount, "fld_sec3_partA_taxableAmnt_"},
        {"t1134:TaxableSurplusAccountSequenceNumber", Cell::AccountSeq, "fld_sec3_partA_accountNum3_"},
        {"t1134:TaxableSurplusAccount", Cell::Text, "fld_sec3_partA_accountNum3_"},
        {"t1134:ElectionMadePursuantRegulation5900_2_Indicator", Cell::Indicator, "fld_sec3_partA_election5900_"},
        {"t1134:ElectionMadePursuantRegulation5901_1_1_Indicator", Cell::Indicator, "fld_sec3_partA_election5901_"},
    }};
// Three election indicators follow the account pair here, one more than in kTaxableSurplus.
const RowTable kPreAcquisitionSurplus = {
    "t1134:PreAcquisitionSurplus",
    "fld_sec3_partA_accountNum4_",
    {
        {"t1134:PreAcquisitionSurplusAmount", Cell::WholeAmount, "fld_sec3_partA_preacqAmnt_"},
        {"t1134:PreAcquisitionSurplusAccountSequenceNumber", Cell::AccountSeq, "fld_sec3_partA_accountNum4_"},
        {"t1134:PreAcquisitionSurplusAccount", Cell::Text, "fld_sec3_partA_accountNum4_"},
        {"t1134:ElectionMadePursuantRegulation5901_2_b_Indicator", Cell::Indicator, "fld_sec3_partA_election5901_2nd_"},
        {"t1134:ElectionMadePursuantRegulation5901_2_1_Indicator", Cell::Indicator, "fld_sec3_partA_ele5901_2dot1_"},
        {"t1134:QROCElectionMadePursuantSubsection90_3_Indicator", Cell::Indicator, "fld_sec3_partA_QROC_"},
    }};
// This is the only table with a YesOnly cell, so subsection 90(8) is sent only on a yes. The 90(6)
// and loan cells are Indicators tied by When::Yes to the specified-debtor and bank-affiliate
// answers.
const RowTable kUpstreamLoans = {
    "t1134:UpstreamLoanRules",
    "fld_sec3_partA_accountNumber5_",
    {
        {"t1134:SurplusAccountSequenceNumber", Cell::AccountSeq, "fld_sec3_partA_accountNumber5_"},
        {"t1134:SurplusAccountNumbers", Cell::Text, "fld_sec3_partA_accountNumber5_"},
        {"t1134:SpecifiedDebtorIndicator", Cell::Indicator, "fld_sec3_partA_specifiedDebtor_"},
        {"t1134:Subsection90_6_ApplyIndicator", Cell::Indicator, "fld_sec3_partA_subsec906_", When::Yes,
         "fld_sec3_partA_specifiedDebtor_"},
        {"t1134:Subsection90_8_ApplyIndicator", Cell::YesOnly, "fld_sec3_partA_subsec908_"},
        {"t1134:EligibleBankAffiliateIndicator", Cell::Indicator, "fld_sec3_partA_isBankAffiliate_"},
        {"t1134:LoanToReportingEntityIndicator", Cell::Indicator, "fld_sec3_partA_makeLoan_", When::Yes,
         "fld_sec3_partA_isBankAffiliate_"},
        {"t1134:DeductionClaimedIndicator", Cell::Indicator, "fld_sec3_partA_upstreamLoan_"},
        {"t1134:IncomeInclusionRequiredIndicator", Cell::Indicator, "fld_sec3_partA_subsec9012_"},
    }};
// The provision columns are 88(3), 88(3.1), 88(3.3), 88(3.5) and 51: the
// row number ends each name, so "fld_sec3_partB_88_3_" row 3 is 88(3).
const RowTable kInvolvedEntities = {
    "t1134:TransactionInvolvedEntity",
    "fld_sec3_partB_entityName_",
    {
        {"t1134:InvolvedEntityName", Cell::Text, "fld_sec3_partB_entityName_"},
        {"t1134:InvolvedEntitySequenceNumber", Cell::AccountSeq, "fld_sec3_partB_accountNum_"},
        {"t1134:InvolvedEntityNumber", Cell::Text, "fld_sec3_partB_accountNum_"},
        {"t1134:Provision88_3_Indicator", Cell::Check, "fld_sec3_partB_88_3_"},
        {"t1134:Provision88_3_1_Indicator", Cell::Check, "fld_sec3_partB_88_3_1_"},
        {"t1134:Provision88_3_3_Indicator", Cell::Check, "fld_sec3_partB_88_3_3_"},
        {"t1134:Provision88_3_5_Indicator", Cell::Check, "fld_sec3_partB_88_3_5_"},
        {"t1134:Provision51_Indicator", Cell::Check, "fld_sec3_partB_51_"},
    }};
// This table and kOtherTransactionEntities write the same three child tags under different
// enclosing elements; the sequence number cell comes before the name cell.
const RowTable kAffiliateTransactionEntities = {
    "t1134:ForeignAffiliateTransactionInvolvedEntity",
    "fld_sec3_partB_accountNum2_",
    {
        {"t1134:ReportingEntitySequenceNumber", Cell::AccountSeq, "fld_sec3_partB_accountNum2_"},
        {"t1134:ReportingEntityName", Cell::Text, "fld_sec3_partB_entityName2_"},
        {"t1134:ReportingEntityNumber", Cell::Text, "fld_sec3_partB_accountNum2_"},
    }};
// Three indicators follow the account pair: one for the surplus entitlement percentage, and two
// for equity percentage, for this affiliate and for another.
const RowTable kEntitlementChanges = {
    "t1134:EquityAndSurplusEntitlementChange",
    "fld_sec3_partB_accountNum3_",
    {
        {"t1134:EquityAndSurplusEntitlementChangeAccountSequenceNumber", Cell::AccountSeq,
         "fld_sec3_partB_accountNum3_"},
        {"t1134:EquityAndSurplusEntitlementChangeAccount", Cell::Text, "fld_sec3_partB_accountNum3_"},
        {"t1134:SurplusEntitlementPercentageChangeIndicator", Cell::Indicator, "fld_sec3_partB_entitlePctChg_"},
        {"t1134:EquityPercentageChangeThisForeignAffiliateIndicator", Cell::Indicator, "fld_sec3_partB_equityPctChg_"},
        {"t1134:EquityPercentageChangeAnotherForeignAffiliateIndicator", Cell::Indicator,
         "fld_sec3_partB_equityPctChg2_"},
    }};
const RowTable kOtherTransactionEntities = {
    "t1134:OtherTransactionInvolvedEntityList",
    "fld_sec3_partB5_AcctNum_",
    {
        {"t1134:ReportingEntitySequenceNumber", Cell::AccountSeq, "fld_sec3_partB5_AcctNum_"},
        {"t1134:ReportingEntityName", Cell::Text, "fld_sec3_partB5_EntyName_"},
        {"t1134:ReportingEntityNumber", Cell::Text, "fld_sec3_partB5_AcctNum_"},
    }};

// Fragments set only when a row was written.
struct OptionalFragment
{
    // The variable map key that receives the table's rows.
    const char* key;
    // The table to write; like every table here it has static storage, so the pointer stays valid.
    const RowTable* table;
};
// Only tables whose output is non-empty get a key, so the template sees a missing key where no row
// was written. The three capital stock tables and kInvolvedEntities are handled separately in
// getXmlMapVarsPart1.
const OptionalFragment kOptionalFragments[] = {
    {"FrgnAffOtherInfo", &kOtherInformation},
    {"FrgnAffDumpingRules", &kDumpingRules},
    {"exemptSurplus", &kExemptSurplus},
    {"hybridSurplus", &kHybridSurplus},
    {"taxableSurplus", &kTaxableSurplus},
    {"preAcqSurplus", &kPreAcquisitionSurplus},
    {"UpstreamLoanRules", &kUpstreamLoans},
    {"FrgnAffTransInvolvedEntity", &kAffiliateTransactionEntities},
    {"EquityAndSurplusEntitlementChange", &kEntitlementChanges},
    {"otherTrans", &kOtherTransactionEntities},
};

// Questions sent as an indicator digit whatever the answer ...
struct QuestionKey
{
    // The variable map key.
    const char* key;
    // The question field, read through the supplement being written.
    CIntField Supp::*question;
};
// Each key is set on every call to yesFlagText of its question, so all of these keys are present
// in the map whatever the answers.
const QuestionKey kIndicatorKeys[] = {
    {"FirstTime", &Supp::fld_sec1_partA_firstTimeT1134},
    {"CtrlAffInd", &Supp::fld_sec1_partA_isSubsection95},
    {"multiYearEndInd", &Supp::fld_sec1_partA_moreThan1_YearEnd},
    {"FrgnAffVotingShareOwedInd", &Supp::fld_sec2_20PctShare},
    {"Sec4RecvDiv", &Supp::fld_sec3_question1},
    {"Sub931Ind", &Supp::fld_sec3_partA_subsec93},
    {"Sec3PartB_1_q1", &Supp::fld_sec3_partB_question1},
    {"Sec3PartB_1_q2", &Supp::fld_sec3_partB_q2},
    {"Sec3PartB_1_q3", &Supp::fld_sec3_partB_question3},
    {"CapStockInvldInd", &Supp::fld_sec3_partB_capitalStock},
    {"ExcludePropInd", &Supp::fld_sec3_partB_wasShareDispose},
    {"NotExcludePropInd", &Supp::fld_sec3_partB_disposeCapitalProperty},
    {"OtherTranInvldInd", &Supp::fld_sec3_partB_5},
};
// ... and questions sent only when answered yes.
const QuestionKey kYesOnlyKeys[] = {
    {"sec91_1_1ind", &Supp::fld_sec3_partB_subsec91},  {"sec95_2_cind", &Supp::fld_sec3_partB_subsec95c},
    {"sec95_2_dind", &Supp::fld_sec3_partB_subsec95d}, {"sec95_2_eind", &Supp::fld_sec3_partB_subsec95e},
    {"sec5911_5ind", &Supp::fld_sec3_partB_reg5911},
};

// A Section 1 A country list: the enclosing element around the codes of the
// chosen countries.
CString countryList(const char* tag, std::initializer_list<const CIntField*> countries)
{
    // The enclosing element is always written, even when no country is chosen. The function
    // filters nothing: it hands every passed field to xmlWriteTagForCountryCode in the order
    // given.
    CString out;
    writeXMLOpenTagString(out, tag);
    for (const CIntField* country : countries)
        xmlWriteTagForCountryCode(out, "t1134:CountryCode", country->m_val);
    writeXMLCloseTagString(out, tag);
    return out;
}

// A dividend paid, from 0.009 on, with the code of its currency.
void writeDividend(CString& out, const char* tag, const CFloatField& amount, const char* currencyTag,
                   const CIntField& currency)
{
    // An absent dividend writes nothing, its currency included, so a currency code only ever
    // appears beside its amount.
    if (!amount.IsPresent())
        return;
    // Passes false as the last argument, unlike the gross FAPI lines, which pass the true that
    // leaves zero amounts out.
    writeXMLForLong64(out, tag, amount.GetWholeAmount(), false);
    RowWriter::writeCurrency(out, currencyTag, currency.m_val);
}

// Part III: the participating percentages of the reporting entities.
const RowTable kParticipatingEntities = {
    "t1134:ReportingEntityParticipatingPercentage",
    "fld_part3_sec3_accountNum_",
    {
        {"t1134:ParticipatingEntitySequenceNumber", Cell::AccountSeq, "fld_part3_sec3_accountNum_"},
        {"t1134:ParticipatingEntityAccountNumber", Cell::Text, "fld_part3_sec3_accountNum_"},
        {"t1134:ParticipatingPercentage", Cell::Percent, "fld_part3_sec3_reportingEntity_"},
        {"t1134:ParticipatingPercentageChangeIndicator", Cell::Indicator, "fld_part3_sec3_didPctChg_"},
    }};

// Part III questions sent as an indicator digit whatever the answer ...
const QuestionKey kPartThreeIndicatorKeys[] = {
    {"EmpeDepInd", &Supp::fld_part3_sec1_didRelyOnPersons},
    {"RevBreakDownInd", &Supp::fld_part3_sec2_isProvidingBreakdown},
    {"fapi_income_ind", &Supp::fld_part3_sec3_earnFAPI},
    {"fapi_loss_ind", &Supp::fld_part3_sec3_incurFAPL},
    {"fapi_CapGain_ind", &Supp::fld_part3_sec3_resultInCapitalGains},
    {"fapi_CapLoss_ind", &Supp::fld_part3_sec3_incurFACL},
    {"fapi_AccruPropLoss_ind", &Supp::fld_part3_sec3_E},
    {"fapi_AccruCapLoss_ind", &Supp::fld_part3_sec3_F},
    {"fapi_AccruPropLossApply_ind", &Supp::fld_part3_sec3_G},
    {"fapi_CurFrgnCapLossApply_ind", &Supp::fld_part3_sec3_H},
    {"fapi_Sec95_2_44_ind", &Supp::fld_part3_sec3_subsec95},
    {"IncFromPropInd", &Supp::fld_part3_sec4_q1},
    {"IncFromBusiInd", &Supp::fld_part3_sec4_q2},
};
// ... and the Section 4 sub-questions, sent only when answered yes, whatever
// their question's answer.
const QuestionKey kPartThreeYesOnlyKeys[] = {
    {"952a6Ind", &Supp::fld_part3_sec4_q1s1}, {"951Ind", &Supp::fld_part3_sec4_q1s2},
    {"952lInd", &Supp::fld_part3_sec4_q1s3},  {"952aPcntInd", &Supp::fld_part3_sec4_q2s1},
    {"9523Ind", &Supp::fld_part3_sec4_q2s2},  {"9524Ind", &Supp::fld_part3_sec4_q2s3},
    {"95_3Ind", &Supp::fld_part3_sec4_q2s4},  {"95_3_01Ind", &Supp::fld_part3_sec4_q2s5},
};

// The gross FAPI and FAPL lines and totals, in the order they are written.
struct AmountElement
{
    // The element's tag.
    const char* tag;
    // The amount field, read through the supplement being written.
    CFloatField Supp::*amount;
};
const AmountElement kGrossFapiLines[] = {
    {"t1134:PropertyIncomeAmountSubsection95_1", &Supp::fld_part3_sec3_FAPI_a},
    {"t1134:PropertyLossAmountSubsection95_1", &Supp::fld_part3_sec3_FAPL_a},
    {"t1134:SaleOfPropertyIncomeAmountParagraph95_2_a_1", &Supp::fld_part3_sec3_FAPI_b},
    {"t1134:SaleOfPropertyLossAmountParagraph95_2_a_1", &Supp::fld_part3_sec3_FAPL_b},
    {"t1134:RiskInsuranceReinsuranceIncomeAmountParagraph95_2_a_2", &Supp::fld_part3_sec3_FAPI_c},
    {"t1134:RiskInsuranceReinsuranceLossAmountParagraph95_2_a_2", &Supp::fld_part3_sec3_FAPL_c},
    {"t1134:CanadianIndebtednessLeaseObligationsIncomeAmountParagraph95_2_a_3", &Supp::fld_part3_sec3_FAPI_d},
    {"t1134:CanadianIndebtednessLeaseObligationsLossAmountParagraph95_2_a_3", &Supp::fld_part3_sec3_FAPL_d},
    {"t1134:PartnershipIndebtednessLeaseObligationsIncomeAmountParagraph95_2_a_4", &Supp::fld_part3_sec3_FAPI_e},
    {"t1134:PartnershipIndebtednessLeaseObligationsLossAmountParagraph95_2_a_4", &Supp::fld_part3_sec3_FAPL_e},
    {"t1134:ProvidingServicesIncomeAmountParagraph95_2_b", &Supp::fld_part3_sec3_FAPI_f},
    {"t1134:ProvidingServicesLossAmountParagraph95_2_b", &Supp::fld_part3_sec3_FAPL_f},
    {"t1134:PropertyIncomeAmountParagraph95_2_i", &Supp::fld_part3_sec3_FAPI_g},
    {"t1134:PropertyLossAmountParagraph95_2_i", &Supp::fld_part3_sec3_FAPL_g},
    {"t1134:DispositionOfCapitalPropertySharesIncomeAmount", &Supp::fld_part3_sec3_FAPI_shares},
    {"t1134:DispositionOfCapitalPropertySharesLossAmount", &Supp::fld_part3_sec3_FACL_shares},
    {"t1134:DispositionOfCapitalPropertyOthersIncomeAmount", &Supp::fld_part3_sec3_FAPI_not_shares},
    {"t1134:DispositionOfCapitalPropertyOthersLossAmount", &Supp::fld_part3_sec3_FACL_not_shares},
    {"t1134:DescriptionCInDefinitionAmountSubsection95_1", &Supp::fld_part3_sec3_FAPI_I},
    {"t1134:ForeignAccrualPropertyIncomeTotalAmount", &Supp::fld_part3_sec3_FAPI_total},
    {"t1134:ForeignAccrualPropertyLossTotalAmount", &Supp::fld_part3_sec3_FACL_total},
};

} // namespace

// Fills the map in a fixed sequence: the action and deletion reason, the sequence number and name,
// the Section 1 A codes and country lists, and the question keys. It then writes the row tables
// through one RowWriter, then the Section 2 dates and statement indicators, then the dividends.
// Most keys are always set; the conditional ones are noted below.
int TaxData_T1134Supplement::getXmlMapVarsPart1(struct_t1134_names_search& search, FilingVarmap& vars)
{
    // The action code depends on both the action and the summary status that setSumStatus copied
    // in.
    vars["actCode"] = CString(SlipControl::actionCode(fld_slipAction, fld_sumStatus));
    // The reason is stored zero-based and sent one-based: a stored 0 is sent as "1" and a stored 2
    // as "3".
    if (fld_slipAction == SlipControl::ACTION_DELETED)
        vars["DelReason"] = CString::Formatted("%d", fld_delReason.m_val + 1);
    // seq is left out until the return has numbered the supplement through setIndexSlip.
    if (fld_indexSlip.IsPresent())
        vars["seq"] = wholeNumberText(fld_indexSlip);

    // The affiliate's sequence number from the names search, written as a decimal integer.
    vars["id_seqnumber"] = CString(QString::number(_locFrgnAffNameIntoMap(search, fld_sec1_partA_foreignName, true)));
    vars["frgnAffName"] = xmlText(fld_sec1_partA_foreignName);
    vars["frgnAffAddr"] = xmlText(fld_sec1_partA_address);

    const char* const industryTag = "t1134:NorthAmericanIndustryClassificationSystem";
    CString industry;
    // The NAICS element is always set, possibly with no codes inside. A code that is blank once
    // blanks are removed is skipped, so naics1 and naics3 filled with naics2 blank gives two code
    // elements, in field order.
    writeXMLOpenTagString(industry, industryTag);
    for (const CStringField* code :
         {&fld_sec1_partA_naics1, &fld_sec1_partA_naics2, &fld_sec1_partA_naics3, &fld_sec1_partA_naics4}) {
        if (!code->IsEmptyIfRemoveBlank())
            writeXMLString(industry, "t1134:NorthAmericanIndustryClassificationSystemCode", code->m_val);
    }
    writeXMLCloseTagString(industry, industryTag);
    vars["industryCode"] = industry;
    vars["BusinessIncomeEarningCountry"] = countryList("t1134:BusinessIncomeEarningCountry",
                                                       {&fld_sec1_partA_busi_country1, &fld_sec1_partA_busi_country2,
                                                        &fld_sec1_partA_busi_country3, &fld_sec1_partA_busi_country4});
    vars["IncomeTaxCountry"] = countryList("t1134:TaxPayableCountry",
                                           {&fld_sec1_partA_tax_country1, &fld_sec1_partA_tax_country2,
                                            &fld_sec1_partA_tax_country3, &fld_sec1_partA_tax_country4});
    CString residence;
    getCountryCode(residence, fld_sce1_partA_resi_country, 3);
    vars["frgnAffJuriCtryCode"] = residence;

    for (const QuestionKey& indicator : kIndicatorKeys)
        vars[indicator.key] = yesFlagText(this->*indicator.question);
    // A yes-only key is either "1" or missing; a no or unanswered question leaves no key at all.
    for (const QuestionKey& yesOnly : kYesOnlyKeys) {
        if ((this->*yesOnly.question).IsYes())
            vars[yesOnly.key] = CString("1");
    }

    // One writer serves every Part 1 table. The capital stock key is always set, to the three
    // tables' output joined in shareholder, common, preferred order, and may be empty.
    RowWriter rows(*this, search);
    vars["FrgnAffCapitalStock"] = rows.rows(kDirectShareholders) + rows.rows(kCommonShares) +
                                  rows.rows(kPreferredShares);
    for (const OptionalFragment& optional : kOptionalFragments) {
        const CString fragment = rows.rows(*optional.table);
        if (!fragment.isEmpty())
            vars[optional.key] = fragment;
    }
    // Named entities are sent once one of the three questions is answered
    // yes, even when none is named.
    if (fld_sec3_partB_question1.IsYes() || fld_sec3_partB_q2.IsYes() || fld_sec3_partB_question3.IsYes())
        vars["TransactionInvolvedEntity"] = rows.rows(kInvolvedEntities);

    // The affiliate's taxation year dates are set on every call, whatever Section 2's answers.
    vars["FrgnAffTYFrom"] = GetDateStr(fld_sec2_date1, 2);
    vars["FrgnAffTYTo"] = GetDateStr(fld_sec2_date2, 2);
    // FrgnAffStmtAvailInd needs a yes to the 20 percent question. FrgnAffStmtAttachdInd checks
    // only the unconsolidated answer, so it can be set when the first key is not.
    if (fld_sec2_20PctShare.IsYes())
        vars["FrgnAffStmtAvailInd"] = yesFlagText(fld_sec2_unconsolidated);
    if (fld_sec2_unconsolidated.IsYes())
        vars["FrgnAffStmtAttachdInd"] = yesFlagText(fld_sec2_includedStatement);

    // Both dividends go into one string. The key is set even when neither dividend is present, and
    // then it holds nothing.
    CString dividends;
    writeDividend(dividends, "t1134:DividendInCash", fld_sec3_partA_inCashOrInKind, "t1134:DividendInCashCurrencyCode",
                  fld_sec3_partA_currencyCode);
    writeDividend(dividends, "t1134:DividendInStock", fld_sec3_partA_stockDivdend, "t1134:DividendInStockCurrencyCode",
                  fld_sec3_partA_currencyCode2);
    vars["FrgnAffDivPaidAmount"] = dividends;
    return 0;
}

// Runs only for a controlled affiliate. It fills the map with the employee count, the Part III
// question keys, one group of keys per revenue source, the participating percentages and the gross
// FAPI element.
int TaxData_T1134Supplement::getXmlMapVarsPart2(struct_t1134_names_search& search, FilingVarmap& vars)
{
    // Returning before any write leaves the map exactly as passed, which the caller can tell from
    // the NO_PART_III result.
    if (!fld_sec1_partA_isSubsection95.IsYes())
        return NO_PART_III;

    // The employee count is sent as the field's raw integer.
    vars["EmpeCountCode"] = CString(QString::number(fld_part3_sec1_employeeCount.m_val));
    for (const QuestionKey& indicator : kPartThreeIndicatorKeys)
        vars[indicator.key] = yesFlagText(this->*indicator.question);
    for (const QuestionKey& yesOnly : kPartThreeYesOnlyKeys) {
        if ((this->*yesOnly.question).IsYes())
            vars[yesOnly.key] = CString("1");
    }

    // A source is sent once one of its parts is there; its total is the
    // stored one.
    for (const RevenueCategory& category : kRevenueCategories) {
        // A source with neither part present is skipped, so none of its keys appear. With only one
        // part present, both parts and the total are still sent. Each key joins a fixed prefix to
        // the source's suffix, for example NonArm_ followed by the suffix.
        const CFloatField& nonArmsLength = this->*category.nonArmsLength;
        const CFloatField& armsLength = this->*category.armsLength;
        if (!nonArmsLength.IsPresent() && !armsLength.IsPresent())
            continue;
        const std::string suffix = category.keySuffix;
        vars["NonArm_" + suffix] = wholeNumberText(nonArmsLength);
        vars["Arm_" + suffix] = wholeNumberText(armsLength);
        vars["Total_" + suffix] = wholeNumberText(this->*category.total);
        CString code;
        // The currency key is set only when getCurrencyCode returns zero or more; otherwise the
        // source is sent without it.
        if (getCurrencyCode(code, (this->*category.currency).m_val) >= 0)
            vars["Crcy_" + suffix] = code;
    }

    // A fresh RowWriter over the same search; the participating percentages key appears only when
    // at least one row was written.
    const CString participating = RowWriter(*this, search).rows(kParticipatingEntities);
    if (!participating.isEmpty())
        vars["ReptEntyPrcptPcnt"] = participating;

    // Zero amounts are left out, so the key is there exactly when a line is.
    CString gross;
    for (const AmountElement& line : kGrossFapiLines)
        writeXMLForLong64(gross, line.tag, (this->*line.amount).GetWholeAmount(), true);
    // The key is set only when at least one line or total was written.
    if (!gross.isEmpty())
        vars["FrgnAPILossGross"] = gross;
    return 0;
}

// DiscDescInd is always set. The disclosure text is added only when the information-not-available
// question is yes, so a no or unanswered question sends "0" with no text key.
int TaxData_T1134Supplement::getXmlMapVarsPart3(FilingVarmap& vars)
{
    if (fld_part4_info_not_available.IsYes()) {
        vars["DiscDescInd"] = CString("1");
        vars["DiscDescText"] = xmlText(fld_part4_additionalInfo);
    } else {
        vars["DiscDescInd"] = CString("0");
    }
    return 0;
}
