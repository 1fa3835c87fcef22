/*
 * Lists every field of the T1134 supplement as preprocessor calls, so one table can feed each
 * consumer that walks the fields. Each group macro takes the consumer's macro F, which must accept
 * (kind, name), and expands to a run of F calls with no separators between them. F's own expansion
 * therefore has to be something that can follow itself, such as a declaration or a statement.
 * Repeated groups are written for a single row (F, N) and fanned out by T1134S_ROWS, while single
 * groups take F alone. T1134_SUPPLEMENT_FIELDS joins all the groups into one sequence of 579
 * calls.
 */
#pragma once

// The T1134 supplement's field record, in the order of its stored body. One
// list drives the members' declaration, construction and registration:
// T1134_SUPPLEMENT_FIELDS(F) calls F(kind, name) once per field, in order.
// Kinds, with their field class and constructor arguments, are in
// TaxData_T1134Supplement.h (T1134S_CLASS_<kind>, T1134S_ARGS_<kind>).
//
// A repeated group is stored row by row: every field of row 1, then of row 2,
// up to row 5, the row number ending each name.

#define T1134S_ROWS(ROW, F) ROW(F, 1) ROW(F, 2) ROW(F, 3) ROW(F, 4) ROW(F, 5)

// Header and the reporting entity copied from the T1134
#define T1134S_HEADER(F)                                                                                               \
    F(status, fld_sumStatus)                                                                                           \
    F(choice, fld_slipAction)                                                                                          \
    F(choice, fld_delReason)                                                                                           \
    F(number, fld_indexSlip)                                                                                           \
    F(number, fld_TotalSlips)                                                                                          \
    F(choice, fld_ClaimType)                                                                                           \
    F(text80, fld_firstname)                                                                                           \
    F(text80, fld_lastname)                                                                                            \
    F(text10, fld_initial)                                                                                             \
    F(text20, fld_SIN)                                                                                                 \
    F(text175, fld_CorpName)                                                                                           \
    F(text9, fld_BN1)                                                                                                  \
    F(text4, fld_BN2)                                                                                                  \
    F(text125, fld_trust_name)                                                                                         \
    F(text9, fld_trust_number)                                                                                         \
    F(text175, fld_PtnrName)                                                                                           \
    F(choice, fld_PtnrType)                                                                                            \
    F(text9, fld_PN1)                                                                                                  \
    F(text4, fld_PN2)                                                                                                  \
    F(period, fld_fromdate)                                                                                            \
    F(period, fld_todate)

// Section 1 Part A: the foreign affiliate
#define T1134S_SEC1_PART_A(F)                                                                                          \
    F(text80, fld_sec1_partA_foreignName)                                                                              \
    F(text80, fld_sec1_partA_address)                                                                                  \
    F(text80, fld_sec1_partA_idNum)                                                                                    \
    F(text6, fld_sec1_partA_naics1)                                                                                    \
    F(text6, fld_sec1_partA_naics2)                                                                                    \
    F(text6, fld_sec1_partA_naics3)                                                                                    \
    F(text6, fld_sec1_partA_naics4)                                                                                    \
    F(country, fld_sec1_partA_busi_country1)                                                                           \
    F(country, fld_sec1_partA_busi_country2)                                                                           \
    F(country, fld_sec1_partA_busi_country3)                                                                           \
    F(country, fld_sec1_partA_busi_country4)                                                                           \
    F(country, fld_sec1_partA_tax_country1)                                                                            \
    F(country, fld_sec1_partA_tax_country2)                                                                            \
    F(country, fld_sec1_partA_tax_country3)                                                                            \
    F(country, fld_sec1_partA_tax_country4)                                                                            \
    F(country, fld_sce1_partA_resi_country)                                                                            \
    F(question, fld_sec1_partA_firstTimeT1134)                                                                         \
    F(question, fld_sec1_partA_isSubsection95)                                                                         \
    F(question, fld_sec1_partA_moreThan1_YearEnd)

// Section 1 Part B: capital stock
#define T1134S_DIRECT_ROW(F, N)                                                                                        \
    F(text100, fld_sec1_partB_reportingName_##N)                                                                       \
    F(text20, fld_sec1_partB_bn_##N)                                                                                   \
    F(text20, fld_sec1_partB_sin_##N)                                                                                  \
    F(text20, fld_sec1_partB_tn_##N)                                                                                   \
    F(text20, fld_sec1_partB_pn_##N)                                                                                   \
    F(text4, fld_sec1_partB_year_##N)                                                                                  \
    F(question, fld_sec1_partB_ceaseForeign_##N)                                                                       \
    F(question, fld_sec1_partB_willElection_##N)                                                                       \
    F(amount, fld_sec1_partB_electEstimate_##N)                                                                        \
    F(currency, fld_sec1_partB_currencyCode_##N)
// T1134S_ROWS(T1134S_COMMON_SHARE_ROW, F) gives 25 calls. The first is F(text30,
// fld_sec1_partB_CommShare_accountNum_1), and row 2 starts only after all five row-1 fields. A row
// macro takes F first and the row second because T1134S_ROWS calls ROW(F, n) in that order;
// swapping the parameters would mix up the consumer's macro and the row number. N must be a bare
// token such as 3, because ## glues it onto the name exactly as written.
#define T1134S_COMMON_SHARE_ROW(F, N)                                                                                  \
    F(text30, fld_sec1_partB_CommShare_accountNum_##N)                                                                 \
    F(percent, fld_sec1_partB_CommShare_ownership_percent_##N)                                                         \
    F(amount, fld_sec1_partB_CommShare_ACB_commonShare_##N)                                                            \
    F(question, fld_sec1_partB_CommShare_ACB_increase_##N)                                                             \
    F(question, fld_sec1_partB_CommShare_ACB_decrease_##N)
// Each name carries a 2 before the row suffix, so the row is only the part after the last
// underscore. For example, fld_sec1_partB_PrefShare_accountNum2_3 is row 3 of this table, not row
// 23. The account number here is text80, while the common-share one is text30. A consumer whose
// kind macros differ by width treats the two columns differently even though their rows have the
// same shape.
#define T1134S_PREFERRED_SHARE_ROW(F, N)                                                                               \
    F(text80, fld_sec1_partB_PrefShare_accountNum2_##N)                                                                \
    F(percent, fld_sec1_partB_PrefShare_ownership_percent2_##N)                                                        \
    F(amount, fld_sec1_partB_PrefShare_ACB_preferShare_##N)                                                            \
    F(question, fld_sec1_partB_PrefShare_ACB_increase2_##N)                                                            \
    F(question, fld_sec1_partB_PrefShare_ACB_decrease2_##N)
// This group holds only text80 fields, five per row and 25 in all, so declaring or binding it
// needs no kind other than text80. The 4 is part of every name and the row number follows it, as
// in fld_sec1_partB_4_bn_2 for row 2. The matching bn, sin, tn and pn columns of T1134S_DIRECT_ROW
// are text20, so the two tables are not interchangeable under width-specific kinds.
#define T1134S_INDIRECT_ROW(F, N)                                                                                      \
    F(text80, fld_sec1_partB_4_name_##N)                                                                               \
    F(text80, fld_sec1_partB_4_bn_##N)                                                                                 \
    F(text80, fld_sec1_partB_4_sin_##N)                                                                                \
    F(text80, fld_sec1_partB_4_tn_##N)                                                                                 \
    F(text80, fld_sec1_partB_4_pn_##N)

// Section 1 Part C: other information
#define T1134S_SEC1_PART_C_ROW(F, N)                                                                                   \
    F(text80, fld_sec1_partC_accountNum_##N)                                                                           \
    F(percent, fld_sec1_partC_beginPercent_##N)                                                                        \
    F(percent, fld_sec1_partC_endPercent_##N)                                                                          \
    F(question, fld_sec1_partC_isBeginOfYear_##N)                                                                      \
    F(question, fld_sec1_partC_isEndOfYear_##N)                                                                        \
    F(question, fld_sec1_partC_hasT106_##N)                                                                            \
    F(amount, fld_sec1_partC_Amount_##N)                                                                               \
    F(question, fld_sec1_partC_hasT106_2nd_##N)                                                                        \
    F(amount, fld_sec1_partC_Amount2_##N)                                                                              \
    F(question, fld_sec1_partC_wasElectionMade_##N)                                                                    \
    F(question, fld_sec1_partC_haveTrackingInterest_##N)                                                               \
    F(question, fld_sec1_partC_subsec95_11_##N)                                                                        \
    F(question, fld_sec1_partC_subsec95_12_##N)                                                                        \
    F(question, fld_sec1_partC_subsec91_##N)

// Section 1 Part D: foreign affiliate dumping
#define T1134S_SEC1_PART_D_ROW(F, N)                                                                                   \
    F(text80, fld_sec1_partD_accountNum_##N)                                                                           \
    F(question, fld_sec1_partD_subsec212_##N)                                                                          \
    F(question, fld_sec1_partD_reasonA_##N)                                                                            \
    F(question, fld_sec1_partD_reasonB_##N)                                                                            \
    F(question, fld_sec1_partD_reasonC_##N)                                                                            \
    F(question, fld_sec1_partD_subparagraph212_##N)                                                                    \
    F(question, fld_sec1_partD_wasDividendDeemed_##N)                                                                  \
    F(question, fld_sec1_partD_PUC_##N)                                                                                \
    F(question, fld_sec1_partD_didInvest_##N)

// Section 2: financial information
#define T1134S_SEC2(F)                                                                                                 \
    F(date, fld_sec2_date1)                                                                                            \
    F(date, fld_sec2_date2)                                                                                            \
    F(question, fld_sec2_20PctShare)                                                                                   \
    F(question, fld_sec2_unconsolidated)                                                                               \
    F(question, fld_sec2_includedStatement)

// Section 3 Part A: surplus accounts and upstream loans
#define T1134S_EXEMPT_ROW(F, N)                                                                                        \
    F(amount, fld_sec3_partA_surplusAmnt_##N)                                                                          \
    F(text20, fld_sec3_partA_accountNum_##N)
// Part A's surplus tables share one shape: amount first, account number second. They tell their
// account columns apart by a suffix on accountNum: none for exempt, 2 for hybrid, 3 for taxable
// and 4 for preacq. For example, row 4 here yields F(amount, fld_sec3_partA_hybridAmnt_4) followed
// by F(text20, fld_sec3_partA_accountNum2_4). The exempt and hybrid groups give ten calls each.
#define T1134S_HYBRID_ROW(F, N)                                                                                        \
    F(amount, fld_sec3_partA_hybridAmnt_##N)                                                                           \
    F(text20, fld_sec3_partA_accountNum2_##N)
// Extends the two-column shape with two election questions, so each row gives four calls and the
// group gives 20. The name election5901 here differs from T1134S_PREACQ_ROW's election5901_2nd
// only by that tail, and both get the row suffix after it. So fld_sec3_partA_election5901_1 and
// fld_sec3_partA_election5901_2nd_1 are separate fields. Renaming one to the other's stem would
// declare the same member twice.
#define T1134S_TAXABLE_ROW(F, N)                                                                                       \
    F(amount, fld_sec3_partA_taxableAmnt_##N)                                                                          \
    F(text20, fld_sec3_partA_accountNum3_##N)                                                                          \
    F(question, fld_sec3_partA_election5900_##N)                                                                       \
    F(question, fld_sec3_partA_election5901_##N)
// Five calls per row, 25 in all: the amount, the account number (the 4 column) and three
// questions. ele5901_2dot1 and QROC are used as spelled. T1134S_BIND pastes the same token after
// both ui-> and form->, so the page's widget and the form's member must carry exactly this name
// for the binding to compile.
#define T1134S_PREACQ_ROW(F, N)                                                                                        \
    F(amount, fld_sec3_partA_preacqAmnt_##N)                                                                           \
    F(text20, fld_sec3_partA_accountNum4_##N)                                                                          \
    F(question, fld_sec3_partA_election5901_2nd_##N)                                                                   \
    F(question, fld_sec3_partA_ele5901_2dot1_##N)                                                                      \
    F(question, fld_sec3_partA_QROC_##N)
// This is not a repeated group: it takes only F and expands to its five calls once, between the
// preacq rows and the upstream-loan rows. Each amount is followed by a currency field:
// currencyCode comes after inCashOrInKind, and currencyCode2 comes after stockDivdend. A consumer
// walking the calls in order therefore meets each amount's currency right after the amount.
#define T1134S_DIVIDENDS_PAID(F)                                                                                       \
    F(amount, fld_sec3_partA_inCashOrInKind)                                                                           \
    F(currency, fld_sec3_partA_currencyCode)                                                                           \
    F(amount, fld_sec3_partA_stockDivdend)                                                                             \
    F(currency, fld_sec3_partA_currencyCode2)                                                                          \
    F(question, fld_sec3_partA_subsec93)
// Eight calls per row, 40 in all, making this the widest Part A table. Its account column is named
// accountNumber5, not accountNum5. A row-based lookup such as T1134RowCells takes the name up to
// and including the last underscore, here "fld_sec3_partA_accountNumber5_", and the row as a
// separate number, so it must use this exact stem.
#define T1134S_UPSTREAM_LOAN_ROW(F, N)                                                                                 \
    F(text20, fld_sec3_partA_accountNumber5_##N)                                                                       \
    F(question, fld_sec3_partA_specifiedDebtor_##N)                                                                    \
    F(question, fld_sec3_partA_subsec906_##N)                                                                          \
    F(question, fld_sec3_partA_subsec908_##N)                                                                          \
    F(question, fld_sec3_partA_isBankAffiliate_##N)                                                                    \
    F(question, fld_sec3_partA_makeLoan_##N)                                                                           \
    F(question, fld_sec3_partA_upstreamLoan_##N)                                                                       \
    F(question, fld_sec3_partA_subsec9012_##N)

// Section 3 Part B: controlled foreign affiliates. The provision columns are
// 88(3), 88(3.1), 88(3.3), 88(3.5) and 51, so fld_sec3_partB_88_3_3 is row 3
// of 88(3) and fld_sec3_partB_88_3_3_1 row 1 of 88(3.3).
#define T1134S_PROVISIONS_ROW(F, N)                                                                                    \
    F(text80, fld_sec3_partB_entityName_##N)                                                                           \
    F(text80, fld_sec3_partB_accountNum_##N)                                                                           \
    F(check, fld_sec3_partB_88_3_##N)                                                                                  \
    F(check, fld_sec3_partB_88_3_1_##N)                                                                                \
    F(check, fld_sec3_partB_88_3_3_##N)                                                                                \
    F(check, fld_sec3_partB_88_3_5_##N)                                                                                \
    F(check, fld_sec3_partB_51_##N)
// Two text80 columns per row, ten calls. The 2 before the row suffix separates these names from
// the provision table's entityName and accountNum. So fld_sec3_partB_entityName2_5 is row 5 here,
// while fld_sec3_partB_entityName_5 is row 5 of T1134S_PROVISIONS_ROW.
#define T1134S_SHARE_ENTITY_ROW(F, N)                                                                                  \
    F(text80, fld_sec3_partB_entityName2_##N)                                                                          \
    F(text80, fld_sec3_partB_accountNum2_##N)
// Four calls per row, 20 in all. accountNum3 also appears in T1134S_TAXABLE_ROW, but there it sits
// under sec3_partA. So fld_sec3_partB_accountNum3_2 and fld_sec3_partA_accountNum3_2 are different
// fields, and a lookup by name must pass the full stem, including the part.
#define T1134S_PERCENT_CHANGE_ROW(F, N)                                                                                \
    F(text80, fld_sec3_partB_accountNum3_##N)                                                                          \
    F(question, fld_sec3_partB_entitlePctChg_##N)                                                                      \
    F(question, fld_sec3_partB_equityPctChg_##N)                                                                       \
    F(question, fld_sec3_partB_equityPctChg2_##N)
// Two text80 columns per row, ten calls, under the prefix sec3_partB5 with the short names
// EntyName and AcctNum, used as spelled. Every consumer pastes these tokens directly, so the
// layout's widget names and the form's members must match them letter for letter, or the page
// binding will not compile.
#define T1134S_OTHER_ENTITY_ROW(F, N)                                                                                  \
    F(text80, fld_sec3_partB5_EntyName_##N)                                                                            \
    F(text80, fld_sec3_partB5_AcctNum_##N)
// Mixes single questions with four row tables. Part B's stored order is 3 questions, 35
// provision-row fields, capitalStock, 10 share-entity fields, 5 questions, 20 percent-change
// fields, 3 questions and 10 other-entity fields, 87 calls in all. The 25 check fields of the
// provision rows are the list's only fields of that kind. T1134S_ROWS can be nested here and also
// used in T1134_SUPPLEMENT_FIELDS because no macro in the list refers to itself, so every nested
// use is expanded when the preprocessor rescans.
#define T1134S_SEC3_PART_B(F)                                                                                          \
    F(question, fld_sec3_partB_question1)                                                                              \
    F(question, fld_sec3_partB_q2)                                                                                     \
    F(question, fld_sec3_partB_question3)                                                                              \
    T1134S_ROWS(T1134S_PROVISIONS_ROW, F)                                                                              \
    F(question, fld_sec3_partB_capitalStock)                                                                           \
    T1134S_ROWS(T1134S_SHARE_ENTITY_ROW, F)                                                                            \
    F(question, fld_sec3_partB_subsec91)                                                                               \
    F(question, fld_sec3_partB_subsec95c)                                                                              \
    F(question, fld_sec3_partB_subsec95d)                                                                              \
    F(question, fld_sec3_partB_subsec95e)                                                                              \
    F(question, fld_sec3_partB_reg5911)                                                                                \
    T1134S_ROWS(T1134S_PERCENT_CHANGE_ROW, F)                                                                          \
    F(question, fld_sec3_partB_wasShareDispose)                                                                        \
    F(question, fld_sec3_partB_disposeCapitalProperty)                                                                 \
    F(question, fld_sec3_partB_5)                                                                                      \
    T1134S_ROWS(T1134S_OTHER_ENTITY_ROW, F)

// Part III Sections 1 and 2: employees and gross revenue by source, the four
// fields of one source together
#define T1134S_REVENUE_SOURCE(F, C)                                                                                    \
    F(amount, fld_part3_sec2_grossRevnueNonArm_##C)                                                                    \
    F(amount, fld_part3_sec2_grossRevnueArm_##C)                                                                       \
    F(amount, fld_part3_sec2_totalGrossRevnue_##C)                                                                     \
    F(currency, fld_part3_sec2_currencyCode_##C)
// The revenue sources are not numbered rows: T1134S_REVENUE_SOURCE pastes a word after each name.
// T1134S_REVENUE_SOURCE(F, Rent) yields grossRevnueNonArm_Rent, grossRevnueArm_Rent,
// totalGrossRevnue_Rent and currencyCode_Rent, each under fld_part3_sec2_. Nine sources at four
// fields each, plus the three leading fields, make 39 calls. T1134S_ROWS cannot drive this table
// because it only passes 1 to 5. Adding a source means adding a line here, in the position the
// stored order requires.
#define T1134S_PART3_SEC1_SEC2(F)                                                                                      \
    F(choice, fld_part3_sec1_employeeCount)                                                                            \
    F(question, fld_part3_sec1_didRelyOnPersons)                                                                       \
    F(question, fld_part3_sec2_isProvidingBreakdown)                                                                   \
    T1134S_REVENUE_SOURCE(F, All)                                                                                      \
    T1134S_REVENUE_SOURCE(F, Interest)                                                                                 \
    T1134S_REVENUE_SOURCE(F, Dividend)                                                                                 \
    T1134S_REVENUE_SOURCE(F, Royaltie)                                                                                 \
    T1134S_REVENUE_SOURCE(F, Rent)                                                                                     \
    T1134S_REVENUE_SOURCE(F, Loan)                                                                                     \
    T1134S_REVENUE_SOURCE(F, Insurance)                                                                                \
    T1134S_REVENUE_SOURCE(F, Factor)                                                                                   \
    T1134S_REVENUE_SOURCE(F, Dispos)

// Part III Section 3: FAPI, FAPL and FACL; income and loss alternate by letter
#define T1134S_PARTICIPATING_ROW(F, N)                                                                                 \
    F(text80, fld_part3_sec3_accountNum_##N)                                                                           \
    F(percent, fld_part3_sec3_reportingEntity_##N)                                                                     \
    F(question, fld_part3_sec3_didPctChg_##N)
// Two amounts per letter, income then loss, so letter c gives fld_part3_sec3_FAPI_c followed by
// fld_part3_sec3_FAPL_c. The letter is pasted in lower case after FAPI_ or FAPL_. This keeps these
// names apart from the capital-letter questions fld_part3_sec3_E to fld_part3_sec3_H in the same
// section.
#define T1134S_FAPI_LETTER(F, X)                                                                                       \
    F(amount, fld_part3_sec3_FAPI_##X)                                                                                 \
    F(amount, fld_part3_sec3_FAPL_##X)
// Nine questions, 15 participating-row fields, 14 letter amounts for a to g, five further amounts
// and two totals give 45 calls. The two totals are the list's only fields of kind total, so
// T1134S_BIND routes them to bindFloatDisplay rather than to an editor. The loss side has
// FACL_shares and FACL_not_shares but no counterpart to FAPI_I.
#define T1134S_PART3_SEC3(F)                                                                                           \
    F(question, fld_part3_sec3_earnFAPI)                                                                               \
    F(question, fld_part3_sec3_incurFAPL)                                                                              \
    F(question, fld_part3_sec3_resultInCapitalGains)                                                                   \
    F(question, fld_part3_sec3_incurFACL)                                                                              \
    F(question, fld_part3_sec3_E)                                                                                      \
    F(question, fld_part3_sec3_F)                                                                                      \
    F(question, fld_part3_sec3_G)                                                                                      \
    F(question, fld_part3_sec3_H)                                                                                      \
    F(question, fld_part3_sec3_subsec95)                                                                               \
    T1134S_ROWS(T1134S_PARTICIPATING_ROW, F)                                                                           \
    T1134S_FAPI_LETTER(F, a)                                                                                           \
    T1134S_FAPI_LETTER(F, b)                                                                                           \
    T1134S_FAPI_LETTER(F, c)                                                                                           \
    T1134S_FAPI_LETTER(F, d)                                                                                           \
    T1134S_FAPI_LETTER(F, e)                                                                                           \
    T1134S_FAPI_LETTER(F, f)                                                                                           \
    T1134S_FAPI_LETTER(F, g)                                                                                           \
    F(amount, fld_part3_sec3_FAPI_shares)                                                                              \
    F(amount, fld_part3_sec3_FACL_shares)                                                                              \
    F(amount, fld_part3_sec3_FAPI_not_shares)                                                                          \
    F(amount, fld_part3_sec3_FACL_not_shares)                                                                          \
    F(amount, fld_part3_sec3_FAPI_I)                                                                                   \
    F(total, fld_part3_sec3_FAPI_total)                                                                                \
    F(total, fld_part3_sec3_FACL_total)

// Part III Section 4 and Part IV
#define T1134S_PART3_SEC4_PART4(F)                                                                                     \
    F(question, fld_part3_sec4_q1)                                                                                     \
    F(question, fld_part3_sec4_q1s1)                                                                                   \
    F(question, fld_part3_sec4_q1s2)                                                                                   \
    F(question, fld_part3_sec4_q1s3)                                                                                   \
    F(question, fld_part3_sec4_q2)                                                                                     \
    F(question, fld_part3_sec4_q2s1)                                                                                   \
    F(question, fld_part3_sec4_q2s2)                                                                                   \
    F(question, fld_part3_sec4_q2s3)                                                                                   \
    F(question, fld_part3_sec4_q2s4)                                                                                   \
    F(question, fld_part3_sec4_q2s5)                                                                                   \
    F(question, fld_part4_info_not_available)                                                                          \
    F(text8192, fld_part4_additionalInfo)

// The groups appear in the stored body's order, and every consumer receives the calls in exactly
// this sequence. That sequence is 21 header fields and 19 in Part A; then 50, 25, 25 and 25 for
// the four Part B tables; 70 and 45 for Parts C and D; then Section 2, the single
// fld_sec3_question1, Section 3, Part III and Part IV, 579 in all. A new field therefore goes
// where the stored body has it, since moving a group changes the order every consumer sees. A name
// listed twice would declare two members with the same name.
#define T1134_SUPPLEMENT_FIELDS(F)                                                                                     \
    T1134S_HEADER(F)                                                                                                   \
    T1134S_SEC1_PART_A(F)                                                                                              \
    T1134S_ROWS(T1134S_DIRECT_ROW, F)                                                                                  \
    T1134S_ROWS(T1134S_COMMON_SHARE_ROW, F)                                                                            \
    T1134S_ROWS(T1134S_PREFERRED_SHARE_ROW, F)                                                                         \
    T1134S_ROWS(T1134S_INDIRECT_ROW, F)                                                                                \
    T1134S_ROWS(T1134S_SEC1_PART_C_ROW, F)                                                                             \
    T1134S_ROWS(T1134S_SEC1_PART_D_ROW, F)                                                                             \
    T1134S_SEC2(F)                                                                                                     \
    F(question, fld_sec3_question1)                                                                                    \
    T1134S_ROWS(T1134S_EXEMPT_ROW, F)                                                                                  \
    T1134S_ROWS(T1134S_HYBRID_ROW, F)                                                                                  \
    T1134S_ROWS(T1134S_TAXABLE_ROW, F)                                                                                 \
    T1134S_ROWS(T1134S_PREACQ_ROW, F)                                                                                  \
    T1134S_DIVIDENDS_PAID(F)                                                                                           \
    T1134S_ROWS(T1134S_UPSTREAM_LOAN_ROW, F)                                                                           \
    T1134S_SEC3_PART_B(F)                                                                                              \
    T1134S_PART3_SEC1_SEC2(F)                                                                                          \
    T1134S_PART3_SEC3(F)                                                                                               \
    T1134S_PART3_SEC4_PART4(F)
