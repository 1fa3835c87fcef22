#pragma once

// What the T1134 summary's files share: the account numbers and questions of
// Part B, and the macros that list a column's members.
#include "TaxData_T1134.h"

// The members of one column of a table, row 1 first.
#define T1134_ROWS3_OF(column)                                                                                         \
    {                                                                                                                  \
        &TaxData_T1134::column##1, &TaxData_T1134::column##2, &TaxData_T1134::column##3                                \
    }
#define T1134_ROWS5_OF(column)                                                                                         \
    {                                                                                                                  \
        &TaxData_T1134::column##1, &TaxData_T1134::column##2, &TaxData_T1134::column##3, &TaxData_T1134::column##4,    \
            &TaxData_T1134::column##5                                                                                  \
    }

namespace {

using TextMember = CStringField TaxData_T1134::*;
using AnswerMember = CIntField TaxData_T1134::*;

const TextMember kAccountNumbers[TaxData_T1134::PART_B_ROWS] = T1134_ROWS5_OF(fld_account_num_);
// The five questions of Part B, each column row 1 first.
const AnswerMember kPartBQuestions[][TaxData_T1134::PART_B_ROWS] = {
    T1134_ROWS5_OF(fld_sec3_partB_sec85_transfer_),
    T1134_ROWS5_OF(fld_sec3_partB_sec85_1_),
    T1134_ROWS5_OF(fld_sec3_partB_sec86_1_election_),
    T1134_ROWS5_OF(fld_sec3_partB_sec87_amalg_),
    T1134_ROWS5_OF(fld_sec3_partB_sec88_),
};

} // namespace
