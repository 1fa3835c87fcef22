/*
 * Works out and files the T2054 capital dividend election. The constructor builds every field,
 * with each table column built row by row, and registers them all. Calculate derives, in order,
 * the excess amount, the Part 5 gains and their column totals, the late-filing penalty, the Part
 * III tax and the amount owing. hasPaymentDue and getSERSXMLContent only read what Calculate last
 * stored, so Calculate must run before either of them to give current figures. Validate checks
 * four entries and counts its own messages.
 */
#include "TaxData_T2054.h"

#include "common/SersFieldCodeWriters.h"
#include "TaxForm_T2054_tab1.h"
#include "TaxForm_T2054_tab2.h"
#include "TaxForm_T2054_tab3.h"

namespace {

using T2054 = TaxData_T2054;

// The amounts the form computes: the seven-argument form, computed.
CFloatField computedAmount(int id)
{
    // Every field that Calculate writes is built through this helper; fld_DueMonths, which
    // Calculate only reads, is built with the two-argument form instead.
    return CFloatField(false, 0.0, id, true, 0, 0, FIELD_FLAGS);
}

// The Part 5 amount columns and their totals.
struct TotalColumn
{
    // Pointers to members let the single loop in Calculate reach each column and its total through
    // this->*, without naming the fields.
    std::array<CFloatField, T2054::PART5_ROWS> T2054::*column;
    CFloatField T2054::*total;
};

// Four entries, one per Part 5 amount column; a column left out of this table never has its total
// recomputed.
const TotalColumn kPart5Totals[] = {
    {&T2054::fld_333, &T2054::fld_333_total},
    {&T2054::fld_334, &T2054::fld_334_total},
    {&T2054::fld_335, &T2054::fld_335_total},
    {&T2054::fld_336, &T2054::fld_336_total},
};

// 8A: 1% of the dividend for each year late (the page's " X 1% =").
constexpr double PENALTY_RATE = 0.01;
// Turns months late into years late: 18 months gives 8B = 1.5.
constexpr double MONTHS_PER_YEAR = 12.0;
// 8D: $500 for each year late.
constexpr double PENALTY_PER_YEAR = 500.0;
constexpr double PART3_TAX_RATE = 0.6;
// An amount owing from one cent on.
constexpr double PAYMENT_DUE_THRESHOLD = 0.009;

} // namespace

// Row fields take their ids from rowFieldId with the line and the 0-based row, and makeColumn
// calls the lambda once per row to fill the array.
TaxData_T2054::TaxData_T2054()
    : CSersCorpForm(FORM_T2054)
    , fld_100(0.0, 100)
    , fld_110(0.0, 110)
    , fld_ExcessAmt(computedAmount(0))
    , fld_120(120, 0)
    , fld_130(130, 0)
    , fld_140(140, 0)
    , fld_150(questionField(150))
    , fld_200(questionField(200))
    , fld_210(makeColumn<CStringField, PART3_ROWS>([](int r) { return textField(rowFieldId(210, r), 120); }))
    , fld_220(makeColumn<CStringField, PART3_ROWS>([](int r) { return textField(rowFieldId(220, r), 15); }))
    , fld_230(makeColumn<CDateField, PART3_ROWS>([](int r) { return CDateField(rowFieldId(230, r), 0); }))
    , fld_250(makeColumn<CStringField, PART4_ROWS>([](int r) { return textField(rowFieldId(250, r), 120); }))
    , fld_255(makeColumn<CStringField, PART4_ROWS>([](int r) { return textField(rowFieldId(255, r), 9); }))
    , fld_260(makeColumn<CDateField, PART4_ROWS>([](int r) { return CDateField(rowFieldId(260, r), 0); }))
    , fld_330(makeColumn<CStringField, PART5_ROWS>([](int r) { return textField(rowFieldId(330, r), 10); }))
    , fld_331(makeColumn<CStringField, PART5_ROWS>([](int r) { return textField(rowFieldId(331, r), 100); }))
    , fld_332(makeColumn<CDateField, PART5_ROWS>([](int r) { return CDateField(rowFieldId(332, r), 0); }))
    , fld_333(makeColumn<CFloatField, PART5_ROWS>([](int r) { return CFloatField(0.0, rowFieldId(333, r)); }))
    , fld_334(makeColumn<CFloatField, PART5_ROWS>([](int r) { return CFloatField(0.0, rowFieldId(334, r)); }))
    , fld_335(makeColumn<CFloatField, PART5_ROWS>([](int r) { return CFloatField(0.0, rowFieldId(335, r)); }))
    , fld_336(makeColumn<CFloatField, PART5_ROWS>([](int r) { return computedAmount(rowFieldId(336, r)); }))
    , fld_333_total(computedAmount(0))
    , fld_334_total(computedAmount(0))
    , fld_335_total(computedAmount(0))
    , fld_336_total(computedAmount(0))
    , fld_337(makeColumn<CStringField, PART6_ROWS>([](int r) { return textField(rowFieldId(337, r), 100); }))
    , fld_338(makeColumn<CStringField, PART6_ROWS>([](int r) { return textField(rowFieldId(338, r), 20); }))
    , fld_339(makeColumn<CDateField, PART6_ROWS>([](int r) { return CDateField(rowFieldId(339, r), 0); }))
    , fld_340(makeColumn<CFloatField, PART6_ROWS>([](int r) { return CFloatField(0.0, rowFieldId(340, r)); }))
    , fld_350(textField(350, 80))
    , fld_351(textField(351, 80))
    , fld_352(textField(352, 20))
    , fld_353(0.0, 353)
    , fld_354(0.0, 354)
    , fld_355(355, 0)
    , fld_360(textField(360, 80))
    , fld_361(textField(361, 80))
    , fld_362(textField(362, 20))
    , fld_363(0.0, 363)
    , fld_364(0.0, 364)
    , fld_365(365, 0)
    , fld_Line100(computedAmount(0))
    , fld_8A(computedAmount(0))
    , fld_DueMonths(0.0, 0)
    , fld_8B(computedAmount(0))
    , fld_8C(computedAmount(0))
    , fld_Months8D(computedAmount(0))
    , fld_8D(computedAmount(0))
    , fld_320(computedAmount(320))
    , fld_9A(computedAmount(0))
    , fld_375(computedAmount(375))
    , fld_LatePenalty(computedAmount(0))
    , fld_Part3Tax(computedAmount(0))
    , fld_B4F400(computedAmount(0))
    , fld_400(0.0, 400)
    , fld_960(textField(960, 120))
    , fld_961(textField(961, 80))
    , fld_963(963, 0)
{
    // Registration order is fixed by these calls; the tables below are registered row by row
    // (210_1, 220_1, 230_1, 210_2 and so on), not column by column.
    REGISTER_FIELD(fld_100);
    REGISTER_FIELD(fld_110);
    REGISTER_FIELD(fld_ExcessAmt);
    REGISTER_FIELD(fld_120);
    REGISTER_FIELD(fld_130);
    REGISTER_FIELD(fld_140);
    REGISTER_FIELD(fld_150);
    REGISTER_FIELD(fld_200);

    for (int i = 0; i < PART3_ROWS; ++i) {
        // The row number given is i + 1, so index 0 registers as row 1.
        registerRowField(fld_210[i], "210", i + 1);
        registerRowField(fld_220[i], "220", i + 1);
        registerRowField(fld_230[i], "230", i + 1);
    }
    for (int i = 0; i < PART4_ROWS; ++i) {
        registerRowField(fld_250[i], "250", i + 1);
        registerRowField(fld_255[i], "255", i + 1);
        registerRowField(fld_260[i], "260", i + 1);
    }
    for (int i = 0; i < PART5_ROWS; ++i) {
        registerRowField(fld_330[i], "330", i + 1);
        registerRowField(fld_331[i], "331", i + 1);
        registerRowField(fld_332[i], "332", i + 1);
        registerRowField(fld_333[i], "333", i + 1);
        registerRowField(fld_334[i], "334", i + 1);
        registerRowField(fld_335[i], "335", i + 1);
        registerRowField(fld_336[i], "336", i + 1);
    }
    // The four totals come after all Part 5 rows and before Part 6.
    REGISTER_FIELD(fld_333_total);
    REGISTER_FIELD(fld_334_total);
    REGISTER_FIELD(fld_335_total);
    REGISTER_FIELD(fld_336_total);
    for (int i = 0; i < PART6_ROWS; ++i) {
        registerRowField(fld_337[i], "337", i + 1);
        registerRowField(fld_338[i], "338", i + 1);
        registerRowField(fld_339[i], "339", i + 1);
        registerRowField(fld_340[i], "340", i + 1);
    }

    REGISTER_FIELD(fld_350);
    REGISTER_FIELD(fld_351);
    REGISTER_FIELD(fld_352);
    REGISTER_FIELD(fld_353);
    REGISTER_FIELD(fld_354);
    REGISTER_FIELD(fld_355);
    REGISTER_FIELD(fld_360);
    REGISTER_FIELD(fld_361);
    REGISTER_FIELD(fld_362);
    REGISTER_FIELD(fld_363);
    REGISTER_FIELD(fld_364);
    REGISTER_FIELD(fld_365);

    REGISTER_FIELD(fld_Line100);
    REGISTER_FIELD(fld_8A);
    REGISTER_FIELD(fld_DueMonths);
    REGISTER_FIELD(fld_8B);
    REGISTER_FIELD(fld_8C);
    REGISTER_FIELD(fld_Months8D);
    REGISTER_FIELD(fld_8D);
    REGISTER_FIELD(fld_320);
    REGISTER_FIELD(fld_9A);
    REGISTER_FIELD(fld_375);
    REGISTER_FIELD(fld_LatePenalty);
    REGISTER_FIELD(fld_Part3Tax);
    REGISTER_FIELD(fld_B4F400);
    REGISTER_FIELD(fld_400);
    REGISTER_FIELD(fld_960);
    REGISTER_FIELD(fld_961);
    REGISTER_FIELD(fld_963);

    registerFilingStatus();
}

TaxData_T2054::~TaxData_T2054() = default;

int TaxData_T2054::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T2054_tab1(1, this, parent));
    pages.push_back(new TaxForm_T2054_tab2(2, this, parent));
    pages.push_back(new TaxForm_T2054_tab3(3, this, parent));
    return 1;
}

int TaxData_T2054::Calculate()
{
    fld_ExcessAmt = fld_100 - fld_110;
    if (fld_ExcessAmt < 0.0)
        fld_ExcessAmt.m_val = 0.0;

    // Each row's gain is 333 less 334 less 335, with no floor, so a row can be negative: 10,000 -
    // 4,000 - 1,000 gives 5,000.
    for (int i = 0; i < PART5_ROWS; ++i)
        fld_336[i] = (fld_333[i] - fld_334[i]) - fld_335[i];
    // The 336 column is summed as well, so the row loop above must run first or its total would
    // use stale gains.
    for (const TotalColumn& total : kPart5Totals)
        this->*total.total = columnSum(this->*total.column);

    // Late-filing penalty. Negative months or a negative dividend would give
    // a negative penalty that cancels Part III tax in the amount owing, so
    // 8C, 8D and line 320 are never below 0.
    fld_Line100.m_val = fld_100;
    fld_8A = fld_100 * PENALTY_RATE;
    // Months stay fractional after division: 18 months gives 8B = 1.5.
    fld_8B.m_val = fld_DueMonths / MONTHS_PER_YEAR;
    // 1.5 years of 1,200 gives 8C = 1,800.
    fld_8C = fld_8B * fld_8A;
    if (fld_8C < 0.0)
        fld_8C.m_val = 0.0;
    fld_Months8D.m_val = fld_DueMonths;
    // Eighteen months at 500 a year gives 8D = 750.
    fld_8D = (fld_DueMonths * PENALTY_PER_YEAR) / MONTHS_PER_YEAR;
    if (fld_8D < 0.0)
        fld_8D.m_val = 0.0;
    fld_320.m_val = fld_8C;
    if (fld_8C > fld_8D)
        fld_320.m_val = fld_8D;

    // 9A needs no floor here because the excess amount was already floored at 0 above.
    fld_9A.m_val = fld_ExcessAmt;
    fld_375 = fld_ExcessAmt * PART3_TAX_RATE;

    fld_LatePenalty.m_val = fld_320;
    fld_Part3Tax.m_val = fld_375;
    fld_B4F400 = fld_320 + fld_375;
    return 0;
}

int TaxData_T2054::Validate(unsigned char /*flag*/, std::list<CString>& messages)
{
    // Only messages appended by this call are counted; entries already in the list are left as
    // they are and not included in the return.
    const std::size_t before = messages.size();
    // fld_corp_name is not declared on this class, so it comes from CSersCorpForm.
    if (fld_corp_name.IsEmptyIfRemoveBlank())
        messages.push_back(CString(QString::asprintf("Please enter %s.", "corp. name at Field 002")));
    // The zero date is no date, as on the Schedule 89.
    if (!fld_120.IsValid() || fld_120.IsZero())
        messages.push_back(CString(QString::asprintf("Date field [%s] is invalid.", "120 on page 1")));
    // Any negative value reads as unanswered; 0 and above pass.
    if (fld_150 < 0)
        messages.push_back(CString(QString::asprintf("Please answer %s.", "question at Field 150")));
    if (fld_200 < 0)
        messages.push_back(CString(QString::asprintf("Please answer %s.", "question at Field 200")));
    // An empty result means no findings, so the return is 0.
    return int(messages.size() - before);
}

int TaxData_T2054::hasPaymentDue(double& amount) const
{
    // Written as a negated >= so that a NaN amount also reports nothing due.
    if (!(fld_B4F400 >= PAYMENT_DUE_THRESHOLD))
        return 0;
    amount = fld_B4F400;
    return 1;
}

int TaxData_T2054::getSERSXMLContent(CString& xml, FilingVarmap& /*vars*/)
{
    // These identification fields come from the base class; row 0 is passed for every single,
    // non-table field.
    writeSersStringField(xml, "002", fld_corp_name, 0);
    writeSersStringField(xml, "019", fld_contact_person, 0);
    writeSersPhoneField(xml, "022", fld_phone, 0);
    writeSersStringField(xml, "023", fld_phone_ext, 0);
    writeSersStringField(xml, "024", fld_firm_name, 0);

    writeSersAmountNonZero(xml, "100", fld_100, 0);
    writeSersAmountNonZero(xml, "110", fld_110, 0);
    writeSersDateField(xml, "120", fld_120, 0);
    writeSersDateField(xml, "130", fld_130, 0);
    writeSersDateField(xml, "140", fld_140, 0);
    // Any value other than ANSWER_YES, unanswered included, passes false.
    writeSersYesNo(xml, "150", fld_150 == CIntField::ANSWER_YES, 0);
    writeSersYesNo(xml, "200", fld_200 == CIntField::ANSWER_YES, 0);

    // Every row of Part 3 is filed, the last five included.
    writePresentRows(
        PART3_ROWS, [&](int r) { return !fld_210[r].IsEmptyIfRemoveBlank(); },
        [&](int r, int n) {
            // Rows are picked by their first column alone: a row whose 210 is blank is skipped,
            // even when its other columns hold data.
            writeSersStringField(xml, "210", fld_210[r], n);
            writeSersStringField(xml, "220", fld_220[r], n);
            writeSersDateField(xml, "230", fld_230[r], n);
        });
    writePresentRows(
        PART4_ROWS, [&](int r) { return !fld_250[r].IsEmptyIfRemoveBlank(); },
        [&](int r, int n) {
            writeSersStringField(xml, "250", fld_250[r], n);
            writeSersStringField(xml, "255", fld_255[r], n);
            writeSersDateField(xml, "260", fld_260[r], n);
        });
    writePresentRows(
        PART5_ROWS, [&](int r) { return !fld_330[r].IsEmptyIfRemoveBlank(); },
        [&](int r, int n) {
            writeSersStringField(xml, "330", fld_330[r], n);
            writeSersStringField(xml, "331", fld_331[r], n);
            writeSersDateField(xml, "332", fld_332[r], n);
            writeSersAmountNonZero(xml, "333", fld_333[r], n);
            writeSersAmountNonZero(xml, "334", fld_334[r], n);
            writeSersAmountNonZero(xml, "335", fld_335[r], n);
            writeSersAmountNonZero(xml, "336", fld_336[r], n);
        });
    writePresentRows(
        PART6_ROWS, [&](int r) { return !fld_337[r].IsEmptyIfRemoveBlank(); },
        [&](int r, int n) {
            writeSersStringField(xml, "337", fld_337[r], n);
            writeSersStringField(xml, "338", fld_338[r], n);
            writeSersDateField(xml, "339", fld_339[r], n);
            writeSersAmountNonZero(xml, "340", fld_340[r], n);
        });

    // Each policy is written from its base line and six fields; the second policy uses 360 to 365.
    writeSersPolicy(xml, 350, fld_350, fld_351, fld_352, fld_353, fld_354, fld_355);
    writeSersPolicy(xml, 360, fld_360, fld_361, fld_362, fld_363, fld_364, fld_365);

    writeSersAmountNonZero(xml, "320", fld_320, 0);
    writeSersAmountNonZero(xml, "375", fld_375, 0);
    writeSersAmountNonZero(xml, "400", fld_400, 0);
    writeSersStringField(xml, "960", fld_960, 0);
    writeSersStringField(xml, "961", fld_961, 0);
    writeSersDateField(xml, "963", fld_963, 0);
    return 0;
}
