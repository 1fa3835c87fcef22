/*
 * Builds the field-assignment texts for the filled T1134 returns. Each is a semicolon-separated
 * list of name=value pairs. The country and currency fields hold a table row looked up at run time
 * from its code, not a fixed number. countryRow and currencyRow do the lookups, country and
 * currency turn them into pairs, and controlledAffiliate joins its pieces into one text.
 */
#pragma once

// Filled T1134 returns shared by the T1134 e-file tests and the filing
// request's tests: a corporation's summary and three supplements (a
// controlled affiliate with a row in every table, one not controlled, one
// without any row). Texts carry accents and XML's special characters.

#include "GlobalTables.h"

#include <QString>
#include <QStringList>

namespace t1134test {

// Searches from row 1, so row 0 is never matched. Returns -1 when no row carries the three-letter
// code, and that -1 then goes into the field text as it is.
inline int countryRow(const char* code3)
{
    for (int row = 1; row < Global_Countries_Info.size(); ++row) {
        if (qstrcmp(Global_Countries_Info[row].szCode3, code3) == 0)
            return row;
    }
    return -1;
}

// The same search over the currency table by its code, from row 1, with -1 when nothing matches.
inline int currencyRow(const char* code)
{
    for (int row = 1; row < Global_Currency_Info.size(); ++row) {
        if (qstrcmp(Global_Currency_Info[row].szCode, code) == 0)
            return row;
    }
    return -1;
}

// "name=row" of a country or currency list
inline QString country(const char* field, const char* code3)
{
    // Gives the field name, an equals sign and the row found, with no separator at either end, so
    // callers join the result with ';'.
    return QStringLiteral("%1=%2").arg(QLatin1String(field)).arg(countryRow(code3));
}
inline QString currency(const char* field, const char* code)
{
    return QStringLiteral("%1=%2").arg(QLatin1String(field)).arg(currencyRow(code));
}

// Used as the summary's corporation name, the controlled affiliate's foreign name and inside its
// part 4 notes, so one text tests these characters in three places.
const char* const kFilerName = "Smith & Sons <Canada> Société";

// A corporation filing for itself: its number is the one account number.
inline QString summaryForm()
{
    // fld_NumOfT1134Supps=3 matches the three supplements in this header. The business number
    // parts 123456789 and 0001 reappear as 123456789RC0001 wherever a table row names the filer.
    return QStringLiteral("fld_ClaimType=1;fld_OneEntOrGrp=0;fld_BN1=123456789;fld_BN2=0001;fld_CorpName=%1;"
                          "fld_addr_num=12;fld_addr=Bay St;fld_city=Toronto;fld_iProv=9;fld_postcode=M5J 2N8;"
                          "fld_country=CAN;fld_naics_1=541110;fld_fromdate=2024-01-01;fld_todate=2024-12-31;"
                          "fld_bShortYear=1;fld_NumOfT1134Supps=3;fld_isSubmitGroupChart=1;"
                          "fld_account_num_1=123456789RC0001")
        .arg(kFilerName);
}

// A controlled affiliate with a row in every table, names with accents and
// XML's special characters.
inline QString controlledAffiliate()
{
    // Each piece ends without a semicolon and join supplies them. Pieces with %1 or a table row
    // are built apart; the rest are plain literals. The account numbers tie rows together:
    // 123456789RC0001 is the filer, 046454286 is the second reporting entity's SIN, and the common
    // and preferred share rows give 60 and 40 percent. The two partB checkboxes take the text
    // true, where the yes/no answers take 0 or 1.
    return QStringList{
        QStringLiteral("fld_sec1_partA_foreignName=%1;fld_sec1_partA_address=1 Rue Haute & Cie, Genève")
            .arg(kFilerName),
        "fld_sec1_partA_naics1=541110;fld_sec1_partA_firstTimeT1134=0;fld_sec1_partA_isSubsection95=0;"
        "fld_sec1_partA_moreThan1_YearEnd=1",
        country("fld_sec1_partA_busi_country1", "CHE"),
        country("fld_sec1_partA_tax_country1", "CHE"),
        country("fld_sce1_partA_resi_country", "CHE"),
        "fld_sec1_partB_reportingName_1=Smith Holdings <Québec>;fld_sec1_partB_bn_1=123456789RC0001;"
        "fld_sec1_partB_year_1=2015;fld_sec1_partB_ceaseForeign_1=1;fld_sec1_partB_willElection_1=0;"
        "fld_sec1_partB_electEstimate_1=5000",
        currency("fld_sec1_partB_currencyCode_1", "CHF"),
        "fld_sec1_partB_reportingName_2=Ann Lee;fld_sec1_partB_sin_2=046454286;fld_sec1_partB_willElection_2=1",
        "fld_sec1_partB_CommShare_accountNum_1=123456789RC0001;fld_sec1_partB_CommShare_ownership_percent_1=60;"
        "fld_sec1_partB_CommShare_ACB_commonShare_1=100000;fld_sec1_partB_CommShare_ACB_increase_1=0;"
        "fld_sec1_partB_CommShare_ACB_decrease_1=1",
        "fld_sec1_partB_PrefShare_accountNum2_1=046454286;fld_sec1_partB_PrefShare_ownership_percent2_1=40;"
        "fld_sec1_partB_PrefShare_ACB_preferShare_1=5;fld_sec1_partB_PrefShare_ACB_increase2_1=1",
        "fld_sec1_partC_accountNum_1=123456789RC0001;fld_sec1_partC_beginPercent_1=60;fld_sec1_partC_endPercent_1=60;"
        "fld_sec1_partC_isBeginOfYear_1=0;fld_sec1_partC_hasT106_1=1;fld_sec1_partC_Amount_1=2500;"
        "fld_sec1_partC_hasT106_2nd_1=1;fld_sec1_partC_Amount2_1=300",
        "fld_sec1_partD_accountNum_1=123456789RC0001;fld_sec1_partD_subsec212_1=0",
        "fld_sec2_date1=2024-01-01;fld_sec2_date2=2024-12-31;fld_sec2_20PctShare=0;fld_sec2_unconsolidated=0;"
        "fld_sec2_includedStatement=0;fld_sec3_question1=0",
        "fld_sec3_partA_accountNum_1=123456789RC0001;fld_sec3_partA_surplusAmnt_1=1000;"
        "fld_sec3_partA_accountNum2_1=123456789RC0001;fld_sec3_partA_hybridAmnt_1=200;"
        "fld_sec3_partA_accountNum3_1=123456789RC0001;fld_sec3_partA_taxableAmnt_1=300;"
        "fld_sec3_partA_accountNum4_1=123456789RC0001;fld_sec3_partA_preacqAmnt_1=400;"
        "fld_sec3_partA_inCashOrInKind=700;fld_sec3_partA_stockDivdend=50",
        currency("fld_sec3_partA_currencyCode", "CHF"),
        currency("fld_sec3_partA_currencyCode2", "CHF"),
        "fld_sec3_partA_accountNumber5_1=123456789RC0001;fld_sec3_partA_specifiedDebtor_1=0;"
        "fld_sec3_partA_subsec906_1=0;fld_sec3_partA_subsec908_1=0;fld_sec3_partA_isBankAffiliate_1=0",
        "fld_sec3_partB_question1=0;fld_sec3_partB_entityName_1=Smith Holdings <Québec>;"
        "fld_sec3_partB_accountNum_1=123456789RC0001;fld_sec3_partB_88_3_1_1=true;fld_sec3_partB_51_1=true",
        "fld_sec3_partB_capitalStock=0;fld_sec3_partB_entityName2_1=Lee Trust;fld_sec3_partB_accountNum2_1=T12345678;"
        "fld_sec3_partB_subsec91=0;fld_sec3_partB_accountNum3_1=987654321RZ0002;fld_sec3_partB_entitlePctChg_1=0;"
        "fld_sec3_partB_5=0;fld_sec3_partB5_EntyName_5=Ann Lee;fld_sec3_partB5_AcctNum_5=046454286",
        "fld_part3_sec1_employeeCount=2;fld_part3_sec2_isProvidingBreakdown=0;"
        "fld_part3_sec2_grossRevnueNonArm_Interest=1000;fld_part3_sec2_grossRevnueArm_Interest=500.5",
        currency("fld_part3_sec2_currencyCode_Interest", "CHF"),
        "fld_part3_sec3_earnFAPI=0;fld_part3_sec3_accountNum_1=123456789RC0001;fld_part3_sec3_reportingEntity_1=60;"
        "fld_part3_sec3_FAPI_a=1000;fld_part3_sec3_FAPL_b=200;fld_part3_sec4_q1=1;fld_part3_sec4_q1s1=0",
        QStringLiteral("fld_part4_info_not_available=0;fld_part4_additionalInfo=%1 notes").arg(kFilerName),
    }
        .join(';');
}

// Its only share row is row 2 of the common shares, so row 1 of that table stays empty, and part 4
// is marked not available rather than given notes.
const char* const kNotControlledAffiliate =
    "fld_sec1_partA_foreignName=Beta Ges.m.b.H. & Co;fld_sec1_partA_isSubsection95=1;fld_sec1_partA_firstTimeT1134=1;"
    "fld_sec1_partA_naics1=112;fld_sec1_partB_CommShare_accountNum_2=123456789RC0001;"
    "fld_sec1_partB_CommShare_ownership_percent_2=15;fld_part4_info_not_available=1";

// Sets nothing but the foreign name, so every table of this supplement has no row.
const char* const kAffiliateWithoutRows = "fld_sec1_partA_foreignName=Gamma SA";

} // namespace t1134test
