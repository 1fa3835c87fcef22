/*
 * Expands every T1134 summary field as one F(kind, name, length) call, through whichever F an
 * including file defines. A table is built from a row macro, which takes F and a row number n and
 * pastes n onto the end of each name with ##, and from T1134_ROWS3 or T1134_ROWS5, which call that
 * row macro for n from 1 up to 3 or 5. T1134_FIELDS strings the head fields and all the tables
 * together, so its expansion order is the stored order. Because one F both declares and registers,
 * every pasted name must be unique across the whole list. Every entry of a kind other than S
 * passes 0 as its length.
 */
#pragma once

// The fields of the T1134 summary in their stored order, as one list that
// declares and registers them. F(kind, name, length): kind S a text of that
// maximum length, Q a question or choice (-1 unanswered), X a list row (0 the
// first row), B a check box, P a percentage, A an amount, C the count the
// program keeps, D3 a period date, D0 another date. Rows of the tables follow
// each other, row 1 first.
//
// The field class of each kind is in TaxData_T1134.h (T1134_FIELD_CLASS_<kind>),
// its constructor arguments in TaxData_T1134.cpp (T1134_FIELD_ARGS_<kind>).
#define T1134_ROWS3(ROW, F) ROW(F, 1) ROW(F, 2) ROW(F, 3)
// Calls ROW once per row and passes F through unchanged. T1134_ROWS5(T1134_PARTB_ROW, F) therefore
// becomes T1134_PARTB_ROW(F, 1) up to T1134_PARTB_ROW(F, 5), and all six Part B fields of row 1
// come first: fld_account_num_1, fld_sec3_partB_sec85_transfer_1 and so on to
// fld_sec3_partB_sec88_1. Only then does fld_account_num_2 follow. The row number reaches the
// names only through the pasting inside each row macro, so every row macro takes its parameters as
// (F, n). Changing the row count here changes every table built with this macro: Part B and the
// first two Part C tables for ROWS5.
#define T1134_ROWS5(ROW, F) ROW(F, 1) ROW(F, 2) ROW(F, 3) ROW(F, 4) ROW(F, 5)

// The 45 entries that are not table rows, stored ahead of every table. They hold the entity type
// and year, and the currency twice, as a three-character text and as an X list index. Next come
// the amended box, two choice questions, and separate identification groups under individual,
// corporation, trust and partnership names. The address also keeps the province twice, as text and
// as an X index. After it come four six-character NAICS codes, the two D3 period dates, the
// short-year question, fld_NumOfT1134Supps (the list's only C entry), contact, certification with
// its D0 date, and the filing status.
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
// Corporation rows of Part A, 12 entries a row and 36 over the three rows. The individual rows
// above have 10 entries a row, ending in the SIN. Here every text, the business number and the
// four NAICS codes included, has length 80, where the head gives fld_BN1 9 and fld_naics_1 6. The
// country is an X list index, as is every country code in the tables. The row number follows a
// trailing underscore, so row 2's name is fld_sec3_tb2_corp_name_2.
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
// Trust rows follow the corporation layout entry for entry: trust_name and trust_num stand where
// corp_name and bn stand. So the country code is again a row's seventh entry, and the NAICS codes
// are its last four. That gives 12 entries a row and 36 for the three rows.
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
// Partnership rows take the trust layout and add fld_sec3_tb4_partnership_code_n between the
// partnership number and the NAICS codes. That code is the one text of Section 3 Part A given
// length 6 rather than 80. A row has 13 entries, 39 over three rows.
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
// The second Part C table has five rows of nine entries, one more than the first table's eight.
// The first table holds a corporation name and country, an affiliate name, id number and country,
// two P percentages and a Q. This one has two names, each followed by texts and an X country code,
// then two percentages and its own Q. That Q is named fld_sec3_partC_2_t1134_not_filed_n: the 2_
// keeps it apart from the first table's fld_sec3_partC_t1134_not_filed_n, which would otherwise
// share its name for every row number.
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
// Third Part C table: three rows of a name, an address held as one 80-character text instead of
// the head's separate number, street and city, and an X country code. That is 9 entries in all.
#define T1134_PARTC3_ROW(F, n)                                                                                         \
    F(S, fld_sec3_partC_partner_name_##n, 80)                                                                          \
    F(S, fld_sec3_partC_partner_address_##n, 80)                                                                       \
    F(X, fld_sec3_partC_partner_country_code_##n, 0)
// The fourth Part C table repeats the third table's three entries under partnership names, then
// adds an affiliate name and one P percentage, 15 entries over three rows. The partnership and 4_
// parts of its names keep each one distinct from the third table's names for the same row.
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
// Part E rows hold a name, an id number, an X country code and a four-character year text, then
// nine Q questions. A row has 13 entries, 39 in all. These close the list, so they are the last 39
// fields of the stored order.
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

// The head's 45 fields come first. Part A follows with 30 individual, 36 corporation, 36 trust and
// 39 partnership entries, then Part B's 30. The lone fld_isSubmitGroupChart question sits between
// Part B and Part C. The four Part C tables give 40, 45, 9 and 15, and Part D gives 33 (per row a
// name, three A amounts and seven B boxes). Part E's 39 make 398 expansions of F. Adding or moving
// a field anywhere shifts every later field's place in the stored order. One added to a row macro
// appears once per row, three or five times.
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
