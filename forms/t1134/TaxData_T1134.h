#pragma once

#include "common/pardex3_global.h"

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CPercentField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "FilingVarmap.h"
#include "T1134NamesSearch.h"

#include <QDate>

#include <map>
#include <string>

// The fields of the T1134 summary in their stored order, as one list that
// declares and registers them. F(kind, name, length): kind S a text of that
// maximum length, Q a question or choice (-1 unanswered), X a list row (0 the
// first row), B a check box, P a percentage, A an amount, C the count the
// program keeps, D3 a period date, D0 another date. Rows of the tables follow
// each other, row 1 first.
#define T1134_ROWS3(ROW, F) ROW(F, 1) ROW(F, 2) ROW(F, 3)
#define T1134_ROWS5(ROW, F) ROW(F, 1) ROW(F, 2) ROW(F, 3) ROW(F, 4) ROW(F, 5)

#define T1134_HEAD_FIELDS(F)                                                                                           \
    F(Q, fld_ws_entType, 0)                                                                                            \
    F(S, fld_foryear, 10)                                                                                              \
    F(S, fld_Currency, 3)                                                                                              \
    F(X, fld_iCurrency, 0)                                                                                             \
    F(B, fld_Amended, 0)                                                                                               \
    F(Q, fld_OneEntOrGrp, 0)                                                                                           \
    F(Q, fld_ClaimType, 0)                                                                                             \
    F(S, fld_firstname, 80)                                                                                            \
    F(S, fld_lastname, 80)                                                                                             \
    F(S, fld_initial, 10)                                                                                              \
    F(S, fld_SIN, 20)                                                                                                  \
    F(S, fld_CorpName, 175)                                                                                            \
    F(S, fld_BN1, 9)                                                                                                   \
    F(S, fld_BN2, 4)                                                                                                   \
    F(S, fld_trust_name, 125)                                                                                          \
    F(S, fld_trust_number, 9)                                                                                          \
    F(S, fld_PtnrName, 175)                                                                                            \
    F(Q, fld_PtnrType, 0)                                                                                              \
    F(S, fld_PN1, 9)                                                                                                   \
    F(S, fld_PN2, 4)                                                                                                   \
    F(S, fld_addr_num, 20)                                                                                             \
    F(S, fld_addr, 160)                                                                                                \
    F(S, fld_city, 80)                                                                                                 \
    F(S, fld_prov, 40)                                                                                                 \
    F(X, fld_iProv, 0)                                                                                                 \
    F(S, fld_postcode, 20)                                                                                             \
    F(S, fld_country, 3)                                                                                               \
    F(S, fld_naics_1, 6)                                                                                               \
    F(S, fld_naics_2, 6)                                                                                               \
    F(S, fld_naics_3, 6)                                                                                               \
    F(S, fld_naics_4, 6)                                                                                               \
    F(D3, fld_fromdate, 0)                                                                                             \
    F(D3, fld_todate, 0)                                                                                               \
    F(Q, fld_bShortYear, 0)                                                                                            \
    F(C, fld_NumOfT1134Supps, 0)                                                                                       \
    F(S, fld_ContactFirstName, 80)                                                                                     \
    F(S, fld_ContactLastName, 80)                                                                                      \
    F(S, fld_ContactPhone, 20)                                                                                         \
    F(S, fld_CertName, 80)                                                                                             \
    F(D0, fld_CertDate, 0)                                                                                             \
    F(S, fld_CertPosition, 80)                                                                                         \
    F(B, fld_bSetStatus, 0)                                                                                            \
    F(Q, fld_FileStatus, 0)                                                                                            \
    F(S, fld_ConfirmCode, 80)                                                                                          \
    F(S, fld_FileDate, 80)

// Section 3 Part A: individuals, corporations, trusts and partnerships of the
// related Canadian group, three rows each.
#define T1134_TB1_ROW(F, n)                                                                                            \
    F(S, fld_sec3_tb1_first_name_##n, 80)                                                                              \
    F(S, fld_sec3_tb1_intial_##n, 80)                                                                                  \
    F(S, fld_sec3_tb1_last_name_##n, 80)                                                                               \
    F(S, fld_sec3_tb1_number_##n, 80)                                                                                  \
    F(S, fld_sec3_tb1_street_##n, 80)                                                                                  \
    F(S, fld_sec3_tb1_city_##n, 80)                                                                                    \
    F(S, fld_sec3_tb1_prov_terr_state_##n, 80)                                                                         \
    F(S, fld_sec3_tb1_postal_code_##n, 80)                                                                             \
    F(X, fld_sec3_tb1_country_code_##n, 0)                                                                             \
    F(S, fld_sec3_tb1_sin_##n, 80)
#define T1134_TB2_ROW(F, n)                                                                                            \
    F(S, fld_sec3_tb2_corp_name_##n, 80)                                                                               \
    F(S, fld_sec3_tb2_number_##n, 80)                                                                                  \
    F(S, fld_sec3_tb2_street_##n, 80)                                                                                  \
    F(S, fld_sec3_tb2_city_##n, 80)                                                                                    \
    F(S, fld_sec3_tb2_prov_terr_state_##n, 80)                                                                         \
    F(S, fld_sec3_tb2_postal_code_##n, 80)                                                                             \
    F(X, fld_sec3_tb2_country_code_##n, 0)                                                                             \
    F(S, fld_sec3_tb2_bn_##n, 80)                                                                                      \
    F(S, fld_sec3_tb2_naics1_##n, 80)                                                                                  \
    F(S, fld_sec3_tb2_naics2_##n, 80)                                                                                  \
    F(S, fld_sec3_tb2_naics3_##n, 80)                                                                                  \
    F(S, fld_sec3_tb2_naics4_##n, 80)
#define T1134_TB3_ROW(F, n)                                                                                            \
    F(S, fld_sec3_tb3_trust_name_##n, 80)                                                                              \
    F(S, fld_sec3_tb3_number_##n, 80)                                                                                  \
    F(S, fld_sec3_tb3_street_##n, 80)                                                                                  \
    F(S, fld_sec3_tb3_city_##n, 80)                                                                                    \
    F(S, fld_sec3_tb3_prov_terr_state_##n, 80)                                                                         \
    F(S, fld_sec3_tb3_postal_code_##n, 80)                                                                             \
    F(X, fld_sec3_tb3_country_code_##n, 0)                                                                             \
    F(S, fld_sec3_tb3_trust_num_##n, 80)                                                                               \
    F(S, fld_sec3_tb3_naics1_##n, 80)                                                                                  \
    F(S, fld_sec3_tb3_naics2_##n, 80)                                                                                  \
    F(S, fld_sec3_tb3_naics3_##n, 80)                                                                                  \
    F(S, fld_sec3_tb3_naics4_##n, 80)
#define T1134_TB4_ROW(F, n)                                                                                            \
    F(S, fld_sec3_tb4_partnership_name_##n, 80)                                                                        \
    F(S, fld_sec3_tb4_number_##n, 80)                                                                                  \
    F(S, fld_sec3_tb4_street_##n, 80)                                                                                  \
    F(S, fld_sec3_tb4_city_##n, 80)                                                                                    \
    F(S, fld_sec3_tb4_prov_terr_state_##n, 80)                                                                         \
    F(S, fld_sec3_tb4_postal_code_##n, 80)                                                                             \
    F(X, fld_sec3_tb4_country_code_##n, 0)                                                                             \
    F(S, fld_sec3_tb4_partnership_num_##n, 80)                                                                         \
    F(S, fld_sec3_tb4_partnership_code_##n, 6)                                                                         \
    F(S, fld_sec3_tb4_naics1_##n, 80)                                                                                  \
    F(S, fld_sec3_tb4_naics2_##n, 80)                                                                                  \
    F(S, fld_sec3_tb4_naics3_##n, 80)                                                                                  \
    F(S, fld_sec3_tb4_naics4_##n, 80)

// Part B: an account number and five yes/no questions, five rows.
#define T1134_PARTB_ROW(F, n)                                                                                          \
    F(S, fld_account_num_##n, 80)                                                                                      \
    F(Q, fld_sec3_partB_sec85_transfer_##n, 0)                                                                         \
    F(Q, fld_sec3_partB_sec85_1_##n, 0)                                                                                \
    F(Q, fld_sec3_partB_sec86_1_election_##n, 0)                                                                       \
    F(Q, fld_sec3_partB_sec87_amalg_##n, 0)                                                                            \
    F(Q, fld_sec3_partB_sec88_##n, 0)

// Part C tables i) and ii) (five rows), iii) and iv) (three rows).
#define T1134_PARTC1_ROW(F, n)                                                                                         \
    F(S, fld_sec3_partC_name_corp_##n, 80)                                                                             \
    F(X, fld_sec3_partC_country_code_corp_##n, 0)                                                                      \
    F(S, fld_sec3_partC_name_foreignAffiliate_##n, 80)                                                                 \
    F(S, fld_sec3_partC_idNum_##n, 80)                                                                                 \
    F(X, fld_sec3_partC_country_code_foreignAff_##n, 0)                                                                \
    F(P, fld_sec3_partC_corp_equity_percent_##n, 0)                                                                    \
    F(P, fld_sec3_partC_corp_direct_percent_##n, 0)                                                                    \
    F(Q, fld_sec3_partC_t1134_not_filed_##n, 0)
#define T1134_PARTC2_ROW(F, n)                                                                                         \
    F(S, fld_sec3_partC_name_foreign_##n, 80)                                                                          \
    F(S, fld_sec3_partC_shareholder_idNum_##n, 80)                                                                     \
    F(X, fld_sec3_partC_country_code_foreign_##n, 0)                                                                   \
    F(S, fld_sec3_partC_name_other_foreign_##n, 80)                                                                    \
    F(S, fld_sec3_partC_other_foreign_idNum_##n, 80)                                                                   \
    F(X, fld_sec3_partC_other_foreign_countryCode_##n, 0)                                                              \
    F(P, fld_sec3_partC_equity_percent_##n, 0)                                                                         \
    F(P, fld_sec3_partC_direct_equity_percent_##n, 0)                                                                  \
    F(Q, fld_sec3_partC_2_t1134_not_filed_##n, 0)
#define T1134_PARTC3_ROW(F, n)                                                                                         \
    F(S, fld_sec3_partC_partner_name_##n, 80)                                                                          \
    F(S, fld_sec3_partC_partner_address_##n, 80)                                                                       \
    F(X, fld_sec3_partC_partner_country_code_##n, 0)
#define T1134_PARTC4_ROW(F, n)                                                                                         \
    F(S, fld_sec3_partC_partnership_name_##n, 80)                                                                      \
    F(S, fld_sec3_partC_partnership_address_##n, 80)                                                                   \
    F(X, fld_sec3_partC_partnership_country_code_##n, 0)                                                               \
    F(S, fld_sec3_partC_4_foreign_affiliate_##n, 80)                                                                   \
    F(P, fld_sec3_partC_4_partnership_percent_##n, 0)

// Part D, dormant foreign affiliates, and Part E, lower-tier non-controlled
// foreign affiliates, three rows each.
#define T1134_PARTD_ROW(F, n)                                                                                          \
    F(S, fld_sec3_partD_foreign_affiliate_name_##n, 80)                                                                \
    F(A, fld_sec3_partD_cost_amount_##n, 0)                                                                            \
    F(A, fld_sec3_partD_gross_receipts_##n, 0)                                                                         \
    F(A, fld_sec3_partD_4_gross_revenue_##n, 0)                                                                        \
    F(B, fld_sec3_partD_4_funds_##n, 0)                                                                                \
    F(B, fld_sec3_partD_4_shares_##n, 0)                                                                               \
    F(B, fld_sec3_partD_4_indebt_##n, 0)                                                                               \
    F(B, fld_sec3_partD_4_interest_owed_##n, 0)                                                                        \
    F(B, fld_sec3_partD_4_property_outside_CA_##n, 0)                                                                  \
    F(B, fld_sec3_partD_4_other_property_##n, 0)                                                                       \
    F(B, fld_sec3_partD_4_property_in_acc_##n, 0)
#define T1134_PARTE_ROW(F, n)                                                                                          \
    F(S, fld_sec3_partE_foreign_name_##n, 80)                                                                          \
    F(S, fld_sec3_partE_idNum_##n, 80)                                                                                 \
    F(X, fld_sec3_partE_country_code_##n, 0)                                                                           \
    F(S, fld_sec3_partE_year_##n, 4)                                                                                   \
    F(Q, fld_sec3_partE_cease_foreign_##n, 0)                                                                          \
    F(Q, fld_sec3_partE_hasTransaction_##n, 0)                                                                         \
    F(Q, fld_sec3_partE_isPercentChange_##n, 0)                                                                        \
    F(Q, fld_sec3_partE_act95_##n, 0)                                                                                  \
    F(Q, fld_sec3_partE_foreign_isIndebt_##n, 0)                                                                       \
    F(Q, fld_sec3_partE_reporting_isIndebt_##n, 0)                                                                     \
    F(Q, fld_sec3_partE_subsection212_##n, 0)                                                                          \
    F(Q, fld_sec3_partE_dividend_distribtuion_##n, 0)                                                                  \
    F(Q, fld_sec3_partE_isElection_##n, 0)

#define T1134_FIELDS(F)                                                                                                \
    T1134_HEAD_FIELDS(F)                                                                                               \
    T1134_ROWS3(T1134_TB1_ROW, F)                                                                                      \
    T1134_ROWS3(T1134_TB2_ROW, F)                                                                                      \
    T1134_ROWS3(T1134_TB3_ROW, F)                                                                                      \
    T1134_ROWS3(T1134_TB4_ROW, F)                                                                                      \
    T1134_ROWS5(T1134_PARTB_ROW, F)                                                                                    \
    F(Q, fld_isSubmitGroupChart, 0)                                                                                    \
    T1134_ROWS5(T1134_PARTC1_ROW, F)                                                                                   \
    T1134_ROWS5(T1134_PARTC2_ROW, F)                                                                                   \
    T1134_ROWS3(T1134_PARTC3_ROW, F)                                                                                   \
    T1134_ROWS3(T1134_PARTC4_ROW, F)                                                                                   \
    T1134_ROWS3(T1134_PARTD_ROW, F)                                                                                    \
    T1134_ROWS3(T1134_PARTE_ROW, F)

#define T1134_FIELD_CLASS_S CStringField
#define T1134_FIELD_CLASS_Q CIntField
#define T1134_FIELD_CLASS_X CIntField
#define T1134_FIELD_CLASS_B CBoolField
#define T1134_FIELD_CLASS_P CPercentField
#define T1134_FIELD_CLASS_A CFloatField
#define T1134_FIELD_CLASS_C CFloatField
#define T1134_FIELD_CLASS_D3 CDateField
#define T1134_FIELD_CLASS_D0 CDateField
#define T1134_DECLARE_FIELD(kind, name, length) T1134_FIELD_CLASS_##kind name;

// The T1134 summary (form type 177), the main form of a T1134 return: the
// reporting entity and its taxation year (Section 1), the person to contact
// and the certification (Section 2), the filing status the preparer records,
// and the organizational structure (Section 3, Parts A to E). The return
// holds one supplement (form type 178) per foreign affiliate; it copies the
// reporting entity into them and the count of supplements back here.
//
// The fields are public: the return reads and writes some of them directly,
// and the pages find their widgets by the fields' names. Their order is the
// layout of the summary's stored body.
class PARDEX3_EXPORT TaxData_T1134 : public CTaxData_Form
{
public:
    static constexpr ENUMTYPE_FORM FORM_TYPE = FORM_T1134;
    static constexpr int FIELD_COUNT = 398;

    // fld_ClaimType: the kind of reporting entity.
    enum ClaimType { CLAIM_INDIVIDUAL = 0, CLAIM_CORPORATION = 1, CLAIM_TRUST = 2, CLAIM_PARTNERSHIP = 3 };
    // fld_OneEntOrGrp: filed for one reporting entity or for a related group.
    enum FiledFor { FILED_FOR_ONE_ENTITY = 0, FILED_FOR_GROUP = 1 };
    // isClaimType's argument that every filer passes.
    static constexpr int ANY_CLAIM_TYPE = 100;
    // The rows of the repeated tables.
    static constexpr int GROUP_ROWS = 3; // Part A tables i) to iv)
    static constexpr int PART_B_ROWS = 5;
    static constexpr int CHART_ROWS = 5; // Part C tables i) and ii)
    static constexpr int PARTNER_ROWS = 3; // Part C tables iii) and iv)
    static constexpr int AFFILIATE_ROWS = 3; // Parts D and E

    TaxData_T1134();
    ~TaxData_T1134() override;

    // The summary's pages, appended in order; returns 1.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // An individual or corporation filer as a new taxpayer record (owned by
    // the caller), its number trimmed; null for a trust, a partnership or an
    // unanswered kind, whose return is found in the taxpayer list instead.
    EntityEntry* deduceEntity() override;
    // Empties the name and number of every kind of filer not chosen, then, on
    // a form filed for one entity, puts the filer's number into Part B row 1;
    // returns 0.
    int Calculate() override;
    // Six checks in order (filer kind, NAICS codes, period, short years, the
    // questions of each Part B row with an account number, the chart), one
    // "Please answer ..." message per finding; returns how many it appended.
    // The flag is not read.
    int Validate(unsigned char flag, std::list<CString>& messages) override;

    // Adds the summary's account numbers (Part B) and foreign-affiliate names
    // (Part C tables i, ii's other affiliate and iv, Parts D and E) to the
    // names search, in that order; returns the number of affiliates the
    // search then holds.
    int _composeFrgnAffNamesMap(struct_t1134_names_search& search);

    // The summary's share of the T1134 e-file request. The template part
    // "t1134part1", expanded with getXmlMapVars's keys, opens the return and
    // the summary elements and holds everything before Section 3; then
    // getXmlContent appends Section 3 and closes the summary. Both use the
    // request's names search: getXmlMapVars composes the summary's names into
    // it (after the supplements' names), everything later only looks numbers
    // up. Every text from the user is escaped for XML exactly once, in a map
    // value or by the element writers.

    // The keys of "t1134part1" (at most 25); returns 0.
    int getXmlMapVars(FilingVarmap& vars, struct_t1134_names_search& search);
    // Section 3 Parts A to E, then the summary's closing tag; returns 0.
    int getXmlContent(CString& out, struct_t1134_names_search& search);
    // Part A, the group members, only on a form filed for a group; returns 0.
    int xml_Content_Sec3PartA(CString& out, struct_t1134_names_search& search);
    // Part B; returns the number of rows written.
    int xml_Content_Sec3PartB(CString& out);
    // Parts C, D and E; each returns 0.
    int xml_Content_Sec3PartC(CString& out, struct_t1134_names_search& search);
    int xml_Content_Sec3PartD(CString& out, struct_t1134_names_search& search);
    int xml_Content_Sec3PartE(CString& out, struct_t1134_names_search& search);
    // The group-list fragment: each Part B account number, numbered from 1
    // like the Part B rows; returns 0.
    int xml_FillGroupList(CString& out);
    // The foreign-affiliate list fragment: every entry of the map in key
    // order with its number; returns 0.
    static int xml_FillFrgnAffList(std::map<std::string, struct_frgn_aff_name_seqid>& affiliates, CString& out);

    // The year of fld_todate; 0 without a valid date.
    int getTaxYear() const;
    // The reporting entity's number by fld_ClaimType: 1 the business number,
    // 2 the trust number, 3 the partnership number, any other value the SIN;
    // each part as stored.
    void getFilingNumber(CString& out) const;
    // fld_BN1 + "RC" + fld_BN2, as stored.
    void getBusiNumber(CString& out) const;
    // fld_PN1 + "RZ" + fld_PN2, as stored.
    void getPtnrNumber(CString& out) const;
    // The reporting entity's name by fld_ClaimType: 1 the corporation's,
    // 2 the trust's, 3 the partnership's; any other value the individual's
    // first name, initial and last name, blanks trimmed, one space between.
    void getFilingName(CString& out) const;

    bool isIndividual() const { return fld_ClaimType == CLAIM_INDIVIDUAL; }
    bool isCorp() const { return fld_ClaimType == CLAIM_CORPORATION; }
    bool isTrust() const { return fld_ClaimType == CLAIM_TRUST; }
    bool isPartnership() const { return fld_ClaimType == CLAIM_PARTNERSHIP; }
    // By taxpayer entity type (EntityEntry: 1 person, 2 corporation,
    // 4 partnership, 8 trust); ANY_CLAIM_TYPE is always true, any other
    // value false.
    bool isClaimType(int entityType) const;

    void setWsEntType(int type) { fld_ws_entType = type; }
    int getClaimType() const { return fld_ClaimType; }
    void setClaimType(int kind) { fld_ClaimType = kind; }
    bool isAmended() const { return fld_Amended; }
    CString getSIN() const { return fld_SIN; }
    void setSIN(const CString& text) { fld_SIN = text; }
    CString getFirstName() const { return fld_firstname; }
    void setFirstName(const CString& text) { fld_firstname = text; }
    CString getLastName() const { return fld_lastname; }
    void setLastName(const CString& text) { fld_lastname = text; }
    CString getBN1() const { return fld_BN1; }
    void setBN1(const CString& text) { fld_BN1 = text; }
    CString getBN2() const { return fld_BN2; }
    void setCorpName(const CString& text) { fld_CorpName = text; }
    void setTrustNumber(const CString& text) { fld_trust_number = text; }
    CString getPN1() const { return fld_PN1; }
    CString getPN2() const { return fld_PN2; }
    void setPN1(const CString& text) { fld_PN1 = text; }
    void setPN2(const CString& text) { fld_PN2 = text; }
    CString getTrustName() const { return fld_trust_name; }
    CString getTrustNumber() const { return fld_trust_number; }
    void setAddr(const CString& text) { fld_addr = text; }
    void setPostcode(const CString& text) { fld_postcode = text; }
    QDate getFromDate() const { return fld_fromdate; }
    QDate getToDate() const { return fld_todate; }
    void setNumOfT1134Supps(double count) { fld_NumOfT1134Supps = count; }

    T1134_FIELDS(T1134_DECLARE_FIELD)
};
