#include "TaxData_Sch89.h"

#include "common/SersFieldCodeWriters.h"
#include "TaxForm_Sch89_tab1.h"
#include "TaxForm_Sch89_tab2.h"
#include "TaxForm_Sch89_tab3.h"

namespace {

using Sch89 = TaxData_Sch89;

// Column 2 of Part 2B and its total keep the seven-argument form.
CFloatField line110Amount(int id)
{
    // Every other amount uses the two-argument CFloatField(0.0, id); this passes false, the id,
    // false, 0, 0 and FIELD_FLAGS instead. Rows of column 110 get rowFieldId(110, r), and
    // fld_110_total gets id 0.
    return CFloatField(false, 0.0, id, false, 0, 0, FIELD_FLAGS);
}

// The amount columns of the two Part 2 tables and their totals.
template <std::size_t N>
struct TotalColumn
{
    // A pointer to a member array, applied as this->*column, so one table entry serves any
    // TaxData_Sch89 object. N must match the part's row count for the types to agree. The paired
    // total field is the one Calculate overwrites with the column's sum.
    std::array<CFloatField, N> Sch89::*column;
    CFloatField Sch89::*total;
};

// Six pairs, one per amount column of Part 2A. Calculate sums each column into its total in this
// order; a column left out of this list would never have its total recomputed.
const TotalColumn<Sch89::PART2A_ROWS> kPart2ATotals[] = {
    {&Sch89::fld_084, &Sch89::fld_084_total}, {&Sch89::fld_086, &Sch89::fld_086_total},
    {&Sch89::fld_088, &Sch89::fld_088_total}, {&Sch89::fld_090, &Sch89::fld_090_total},
    {&Sch89::fld_092, &Sch89::fld_092_total}, {&Sch89::fld_094, &Sch89::fld_094_total},
};

// The same pairing for Part 2B's 15-row columns. fld_110_total, built by line110Amount, is summed
// here like the others.
const TotalColumn<Sch89::PART2B_ROWS> kPart2BTotals[] = {
    {&Sch89::fld_110, &Sch89::fld_110_total}, {&Sch89::fld_120, &Sch89::fld_120_total},
    {&Sch89::fld_130, &Sch89::fld_130_total}, {&Sch89::fld_140, &Sch89::fld_140_total},
    {&Sch89::fld_150, &Sch89::fld_150_total}, {&Sch89::fld_160, &Sch89::fld_160_total},
};

// An amount line of a table as SERS knows it.
template <std::size_t N>
struct AmountLine
{
    const char* line;
    std::array<CFloatField, N> Sch89::*column;
};

// getSERSXMLContent writes these cells for each present row of Part 2A, after the name and date,
// in this order from 084 to 094.
const AmountLine<Sch89::PART2A_ROWS> kPart2AAmounts[] = {
    {"084", &Sch89::fld_084}, {"086", &Sch89::fld_086}, {"088", &Sch89::fld_088},
    {"090", &Sch89::fld_090}, {"092", &Sch89::fld_092}, {"094", &Sch89::fld_094},
};

const AmountLine<Sch89::PART2B_ROWS> kPart2BAmounts[] = {
    {"110", &Sch89::fld_110}, {"120", &Sch89::fld_120}, {"130", &Sch89::fld_130},
    {"140", &Sch89::fld_140}, {"150", &Sch89::fld_150}, {"160", &Sch89::fld_160},
};

const AmountLine<Sch89::PART3_ROWS> kPart3AAmounts[] = {
    {"210", &Sch89::fld_210},
    {"220", &Sch89::fld_220},
};

const AmountLine<Sch89::PART3_ROWS> kPart3BAmounts[] = {
    {"261", &Sch89::fld_261},
    {"262", &Sch89::fld_262},
    {"270", &Sch89::fld_270},
};

} // namespace

TaxData_Sch89::TaxData_Sch89()
    : CSersCorpForm(FORM_SCH89)
    , fld_003(3, 0)
    , fld_004(questionField(4))
    , fld_005(questionField(5))
    , fld_080(makeColumn<CStringField, PART2A_ROWS>([](int r) { return textField(rowFieldId(80, r), 20); }))
    , fld_082(makeColumn<CDateField, PART2A_ROWS>([](int r) { return CDateField(rowFieldId(82, r), 0); }))
    , fld_084(makeColumn<CFloatField, PART2A_ROWS>([](int r) { return CFloatField(0.0, rowFieldId(84, r)); }))
    , fld_086(makeColumn<CFloatField, PART2A_ROWS>([](int r) { return CFloatField(0.0, rowFieldId(86, r)); }))
    , fld_088(makeColumn<CFloatField, PART2A_ROWS>([](int r) { return CFloatField(0.0, rowFieldId(88, r)); }))
    , fld_090(makeColumn<CFloatField, PART2A_ROWS>([](int r) { return CFloatField(0.0, rowFieldId(90, r)); }))
    , fld_092(makeColumn<CFloatField, PART2A_ROWS>([](int r) { return CFloatField(0.0, rowFieldId(92, r)); }))
    , fld_094(makeColumn<CFloatField, PART2A_ROWS>([](int r) { return CFloatField(0.0, rowFieldId(94, r)); }))
    , fld_084_total(0.0, 0)
    , fld_086_total(0.0, 0)
    , fld_088_total(0.0, 0)
    , fld_090_total(0.0, 0)
    , fld_092_total(0.0, 0)
    , fld_094_total(0.0, 0)
    , fld_100(makeColumn<CDateField, PART2B_ROWS>([](int r) { return CDateField(rowFieldId(100, r), 0); }))
    , fld_110(makeColumn<CFloatField, PART2B_ROWS>([](int r) { return line110Amount(rowFieldId(110, r)); }))
    , fld_120(makeColumn<CFloatField, PART2B_ROWS>([](int r) { return CFloatField(0.0, rowFieldId(120, r)); }))
    , fld_130(makeColumn<CFloatField, PART2B_ROWS>([](int r) { return CFloatField(0.0, rowFieldId(130, r)); }))
    , fld_140(makeColumn<CFloatField, PART2B_ROWS>([](int r) { return CFloatField(0.0, rowFieldId(140, r)); }))
    , fld_150(makeColumn<CFloatField, PART2B_ROWS>([](int r) { return CFloatField(0.0, rowFieldId(150, r)); }))
    , fld_160(makeColumn<CFloatField, PART2B_ROWS>([](int r) { return CFloatField(0.0, rowFieldId(160, r)); }))
    , fld_110_total(line110Amount(0))
    , fld_120_total(0.0, 0)
    , fld_130_total(0.0, 0)
    , fld_140_total(0.0, 0)
    , fld_150_total(0.0, 0)
    , fld_160_total(0.0, 0)
    , fld_200(makeColumn<CDateField, PART3_ROWS>([](int r) { return CDateField(rowFieldId(200, r), 0); }))
    , fld_210(makeColumn<CFloatField, PART3_ROWS>([](int r) { return CFloatField(0.0, rowFieldId(210, r)); }))
    , fld_220(makeColumn<CFloatField, PART3_ROWS>([](int r) { return CFloatField(0.0, rowFieldId(220, r)); }))
    , fld_250(makeColumn<CDateField, PART3_ROWS>([](int r) { return CDateField(rowFieldId(250, r), 0); }))
    , fld_261(makeColumn<CFloatField, PART3_ROWS>([](int r) { return CFloatField(0.0, rowFieldId(261, r)); }))
    , fld_262(makeColumn<CFloatField, PART3_ROWS>([](int r) { return CFloatField(0.0, rowFieldId(262, r)); }))
    , fld_270(makeColumn<CFloatField, PART3_ROWS>([](int r) { return CFloatField(0.0, rowFieldId(270, r)); }))
    , fld_300(makeColumn<CStringField, PART4_ROWS>([](int r) { return textField(rowFieldId(300, r), 200); }))
    , fld_310(makeColumn<CStringField, PART4_ROWS>([](int r) { return textField(rowFieldId(310, r), 20); }))
    , fld_320(makeColumn<CDateField, PART4_ROWS>([](int r) { return CDateField(rowFieldId(320, r), 0); }))
    , fld_330(makeColumn<CStringField, PART5_ROWS>([](int r) { return textField(rowFieldId(330, r), 200); }))
    , fld_335(makeColumn<CStringField, PART5_ROWS>([](int r) { return textField(rowFieldId(335, r), 20); }))
    , fld_340(makeColumn<CDateField, PART5_ROWS>([](int r) { return CDateField(rowFieldId(340, r), 0); }))
    , fld_insured_individual_name(textField(0, 80))
    , fld_beneficiary_name(textField(0, 80))
    , fld_policy_num(textField(0, 80))
    , fld_ACB(0.0, 0)
    , fld_total_net_proceeds(0.0, 0)
    , fld_policy_redemption_date(0, 0)
    , fld_insured_individual_name2(textField(0, 80))
    , fld_beneficiary_name2(textField(0, 80))
    , fld_policy_num2(textField(0, 80))
    , fld_ACB2(0.0, 0)
    , fld_total_net_proceeds2(0.0, 0)
    , fld_policy_redemption_date2(0, 0)
    , fld_LineA(0.0, 0)
    , fld_LineB(0.0, 0)
    , fld_400(0.0, 400)
    , fld_400_after(0.0, 0)
    , fld_410(0.0, 410)
    , fld_410_after(0.0, 0)
    , fld_7E(0.0, 0)
    , fld_420(0.0, 420)
    , fld_420_after(0.0, 0)
    , fld_7G(0.0, 0)
    , fld_430(0.0, 430)
{
    REGISTER_FIELD(fld_003);
    REGISTER_FIELD(fld_004);
    REGISTER_FIELD(fld_005);

    // The table is registered row by row: all eight cells of row 1 come before any cell of row 2,
    // giving 12 × 8 = 96 registrations under the codes 080 to 094.
    for (int i = 0; i < PART2A_ROWS; ++i) {
        // registerRowField takes the row counted from 1, so array slot 0 registers as row 1 and
        // slot 11 as row 12.
        const int row = i + 1;
        registerRowField(fld_080[i], "080", row);
        registerRowField(fld_082[i], "082", row);
        registerRowField(fld_084[i], "084", row);
        registerRowField(fld_086[i], "086", row);
        registerRowField(fld_088[i], "088", row);
        registerRowField(fld_090[i], "090", row);
        registerRowField(fld_092[i], "092", row);
        registerRowField(fld_094[i], "094", row);
    }
    REGISTER_FIELD(fld_084_total);
    REGISTER_FIELD(fld_086_total);
    REGISTER_FIELD(fld_088_total);
    REGISTER_FIELD(fld_090_total);
    REGISTER_FIELD(fld_092_total);
    REGISTER_FIELD(fld_094_total);

    // Part 2B gives 15 rows × 7 cells = 105 registrations: the date 100, then the six amounts of
    // each row.
    for (int i = 0; i < PART2B_ROWS; ++i) {
        const int row = i + 1;
        registerRowField(fld_100[i], "100", row);
        registerRowField(fld_110[i], "110", row);
        registerRowField(fld_120[i], "120", row);
        registerRowField(fld_130[i], "130", row);
        registerRowField(fld_140[i], "140", row);
        registerRowField(fld_150[i], "150", row);
        registerRowField(fld_160[i], "160", row);
    }
    REGISTER_FIELD(fld_110_total);
    REGISTER_FIELD(fld_120_total);
    REGISTER_FIELD(fld_130_total);
    REGISTER_FIELD(fld_140_total);
    REGISTER_FIELD(fld_150_total);
    REGISTER_FIELD(fld_160_total);

    // Sections A and B of Part 3 each run over the same 10 rows, giving 30 and then 40
    // registrations. Section B starts only after all of Section A.
    for (int i = 0; i < PART3_ROWS; ++i) {
        registerRowField(fld_200[i], "200", i + 1);
        registerRowField(fld_210[i], "210", i + 1);
        registerRowField(fld_220[i], "220", i + 1);
    }
    for (int i = 0; i < PART3_ROWS; ++i) {
        registerRowField(fld_250[i], "250", i + 1);
        registerRowField(fld_261[i], "261", i + 1);
        registerRowField(fld_262[i], "262", i + 1);
        registerRowField(fld_270[i], "270", i + 1);
    }
    // Parts 4 and 5 each have two text cells and a date per row: 15 rows give 45 registrations and
    // 5 rows give 15.
    for (int i = 0; i < PART4_ROWS; ++i) {
        registerRowField(fld_300[i], "300", i + 1);
        registerRowField(fld_310[i], "310", i + 1);
        registerRowField(fld_320[i], "320", i + 1);
    }
    for (int i = 0; i < PART5_ROWS; ++i) {
        registerRowField(fld_330[i], "330", i + 1);
        registerRowField(fld_335[i], "335", i + 1);
        registerRowField(fld_340[i], "340", i + 1);
    }

    REGISTER_FIELD(fld_insured_individual_name);
    REGISTER_FIELD(fld_beneficiary_name);
    REGISTER_FIELD(fld_policy_num);
    REGISTER_FIELD(fld_ACB);
    REGISTER_FIELD(fld_total_net_proceeds);
    REGISTER_FIELD(fld_policy_redemption_date);
    REGISTER_FIELD(fld_insured_individual_name2);
    REGISTER_FIELD(fld_beneficiary_name2);
    REGISTER_FIELD(fld_policy_num2);
    REGISTER_FIELD(fld_ACB2);
    REGISTER_FIELD(fld_total_net_proceeds2);
    REGISTER_FIELD(fld_policy_redemption_date2);

    REGISTER_FIELD(fld_LineA);
    REGISTER_FIELD(fld_LineB);
    REGISTER_FIELD(fld_400);
    REGISTER_FIELD(fld_400_after);
    REGISTER_FIELD(fld_410);
    REGISTER_FIELD(fld_410_after);
    REGISTER_FIELD(fld_7E);
    REGISTER_FIELD(fld_420);
    REGISTER_FIELD(fld_420_after);
    REGISTER_FIELD(fld_7G);
    REGISTER_FIELD(fld_430);

    registerFilingStatus();
}

TaxData_Sch89::~TaxData_Sch89() = default;

// Adds three pages, numbered 1 to 3, each given this form and the parent. The return value is
// always 1.
int TaxData_Sch89::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Sch89_tab1(1, this, parent));
    pages.push_back(new TaxForm_Sch89_tab2(2, this, parent));
    pages.push_back(new TaxForm_Sch89_tab3(3, this, parent));
    return 1;
}

int TaxData_Sch89::Calculate()
{
    // Each total is replaced, not added to, by columnSum of its column, so running Calculate again
    // gives the same totals. The Part 7 steps below read these totals, so they must come first.
    for (const auto& total : kPart2ATotals)
        this->*total.total = columnSum(this->*total.column);
    for (const auto& total : kPart2BTotals)
        this->*total.total = columnSum(this->*total.column);

    // 7A and 7C are never below 0; 7B, 7D and 7E keep their sign.
    const double lineA = fld_084_total + fld_110_total;
    // 7A is floored at 0: an 084 total of 500 and a 110 total of -800 give -300, which is stored
    // as 0.
    fld_LineA.m_val = lineA < 0.0 ? 0.0 : lineA;
    fld_LineB.m_val = fld_086_total + fld_120_total;
    if (fld_400 < 0.0)
        fld_400.m_val = 0.0;
    const double lineC = fld_088_total + fld_130_total;
    fld_400_after.m_val = lineC < 0.0 ? 0.0 : lineC;
    // 7D (fld_410_after) and 7E add the Part 2A and 2B totals of their columns with no floor, so
    // negative sums stay negative.
    fld_410_after.m_val = fld_090_total + fld_140_total;
    fld_7E = fld_092_total + fld_150_total;

    // 7F, added in the order of the lines on the form.
    double lineF = fld_LineA;
    for (double amount : {fld_LineB.m_val, fld_400.m_val, fld_400_after.m_val, fld_410.m_val, fld_410_after.m_val,
                          fld_7E.m_val, fld_420.m_val})
        lineF += amount;
    // 7F is stored in fld_420_after; 7G, the sum of the 094 and 160 totals, is stored in fld_7G.
    fld_420_after = lineF;
    fld_7G = fld_094_total + fld_160_total;

    fld_430 = fld_420_after - fld_7G;
    if (fld_430 < 0.0)
        fld_430.m_val = 0.0;
    return 0;
}

int TaxData_Sch89::Validate(unsigned char /*flag*/, std::list<CString>& messages)
{
    // Only the messages this call appends are counted. Earlier entries in the list are kept and
    // left out of the count.
    const std::size_t before = messages.size();
    if (fld_corp_name.IsEmptyIfRemoveBlank())
        messages.push_back(CString(QString::asprintf("Please enter %s.", "corp. name at Field 002")));
    if (!fld_003.IsValid() || fld_003.IsZero())
        messages.push_back(CString(QString::asprintf("Date field [%s] is invalid.", "003")));
    if (fld_004 < 0)
        messages.push_back(CString(QString::asprintf("Please answer %s.", "Field 004")));
    if (fld_005 < 0)
        messages.push_back(CString(QString::asprintf("Please answer %s.", "Field 005")));
    return int(messages.size() - before);
}

void TaxData_Sch89::WriteNetfile(unsigned char, std::map<int, STRUCT_NETFILE_TIA_FIELD_TYPE>&, FILE*, int&) { }

int TaxData_Sch89::getSERSXMLContent(CString& xml, FilingVarmap& /*vars*/)
{
    // The single lines pass 0 as their last argument. The table rows pass the n that
    // writePresentRows hands to the writer, along with r, the index into the column arrays.
    writeSersStringField(xml, "002", fld_corp_name, 0);
    writeSersDateField(xml, "003", fld_003, 0);
    // Any value other than ANSWER_YES, including an unanswered one, passes false.
    writeSersYesNo(xml, "004", fld_004 == CIntField::ANSWER_YES, 0);
    writeSersYesNo(xml, "005", fld_005 == CIntField::ANSWER_YES, 0);
    writeSersStringField(xml, "019", fld_contact_person, 0);
    writeSersStringField(xml, "024", fld_firm_name, 0);
    writeSersPhoneField(xml, "022", fld_phone, 0);
    writeSersStringField(xml, "023", fld_phone_ext, 0);

    // Rows are tested by their first column: a non-blank 080, 300 or 330 text, or a present 100,
    // 200 or 250 date. Amount cells go through writeSersAmountNonZero.
    writePresentRows(
        PART2A_ROWS, [&](int r) { return !fld_080[r].IsEmptyIfRemoveBlank(); },
        [&](int r, int n) {
            writeSersStringField(xml, "080", fld_080[r], n);
            writeSersDateField(xml, "082", fld_082[r], n);
            for (const auto& amount : kPart2AAmounts)
                writeSersAmountNonZero(xml, amount.line, (this->*amount.column)[r], n);
        });
    writePresentRows(
        PART2B_ROWS, [&](int r) { return fld_100[r].IsPresent(); },
        [&](int r, int n) {
            writeSersDateField(xml, "100", fld_100[r], n);
            for (const auto& amount : kPart2BAmounts)
                writeSersAmountNonZero(xml, amount.line, (this->*amount.column)[r], n);
        });
    writePresentRows(
        PART3_ROWS, [&](int r) { return fld_200[r].IsPresent(); },
        [&](int r, int n) {
            writeSersDateField(xml, "200", fld_200[r], n);
            for (const auto& amount : kPart3AAmounts)
                writeSersAmountNonZero(xml, amount.line, (this->*amount.column)[r], n);
        });
    writePresentRows(
        PART3_ROWS, [&](int r) { return fld_250[r].IsPresent(); },
        [&](int r, int n) {
            writeSersDateField(xml, "250", fld_250[r], n);
            for (const auto& amount : kPart3BAmounts)
                writeSersAmountNonZero(xml, amount.line, (this->*amount.column)[r], n);
        });
    writePresentRows(
        PART4_ROWS, [&](int r) { return !fld_300[r].IsEmptyIfRemoveBlank(); },
        [&](int r, int n) {
            writeSersStringField(xml, "300", fld_300[r], n);
            writeSersStringField(xml, "310", fld_310[r], n);
            writeSersDateField(xml, "320", fld_320[r], n);
        });
    writePresentRows(
        PART5_ROWS, [&](int r) { return !fld_330[r].IsEmptyIfRemoveBlank(); },
        [&](int r, int n) {
            writeSersStringField(xml, "330", fld_330[r], n);
            writeSersStringField(xml, "335", fld_335[r], n);
            writeSersDateField(xml, "340", fld_340[r], n);
        });

    // Policy 1 is written under base code 350 and policy 2 under 360, each with its six fields in
    // the same order.
    writeSersPolicy(xml, 350, fld_insured_individual_name, fld_beneficiary_name, fld_policy_num, fld_ACB,
                    fld_total_net_proceeds, fld_policy_redemption_date);
    writeSersPolicy(xml, 360, fld_insured_individual_name2, fld_beneficiary_name2, fld_policy_num2, fld_ACB2,
                    fld_total_net_proceeds2, fld_policy_redemption_date2);

    writeSersAmount(xml, "400", fld_400, 0);
    writeSersAmount(xml, "410", fld_410, 0);
    writeSersAmountNonZero(xml, "420", fld_420, 0);
    writeSersAmount(xml, "430", fld_430, 0);
    return 0;
}
