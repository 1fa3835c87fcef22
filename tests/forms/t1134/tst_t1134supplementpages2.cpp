/*
 * Qt Test checks for pages 4 to 7 of the T1134 supplement. The first half builds, for each page,
 * the text that describeLayout should give. It does this through ExpectedLayout calls in page
 * order: a grid call, a 28-high gap at row 0, then cells row by row. The test slots build those
 * pages, either unbound over a fresh TaxData_T1134Supplement or hosted by PageHost, and compare
 * layout, object counts, label looks, texts, bindings and focus order with those expectations. The
 * other slots drive the widgets and read back the record fields and PageHost reports: yes/no
 * radios, currency combos, dates, check boxes, typing limits, computed totals and the Part IV text
 * editor. The file-level underline counter is shared by the page builders, so each builder that
 * makes underline labels resets it first.
 */
#include "t1134/TaxData_T1134.h"
#include "t1134/TaxData_T1134Supplement.h"
#include "t1134/TaxForm_T1134Supplement_tab4.h"
#include "t1134/TaxForm_T1134Supplement_tab5.h"
#include "t1134/TaxForm_T1134Supplement_tab6.h"
#include "t1134/TaxForm_T1134Supplement_tab7.h"

#include "FormFieldCheck.h"
#include "LayoutDescription.h"
#include "PageCheck.h"
#include "PageHost.h"
#include "SupplementPageTesting.h"
#include "TestPalette.h"

#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "StyledDateEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QtTest>

using namespace testsupport;
using namespace supptest;

// Pages 4 and up of the T1134 supplement: Sections 2 and 3, Part III and
// Part IV. Pages 1 to 3 are tst_t1134supplementpages.

namespace {

// A row of column-width spacers of (width, horizontal policy), column 1 on.
void mixedWidths(ExpectedLayout& e, int row, int height, const QVector<QPair<int, const char*>>& widths)
{
    // Column 0 always gets a 20-wide spacer with Minimum/Expanding policies at the row's height.
    // The given widths then fill columns 1 onward, so a list of 13 pairs covers columns 1 to 13.
    e.lines << layoutPosition(row, 0, 0) + QStringLiteral(" spacer 20x%1 Minimum/Expanding").arg(height);
    // Each pair becomes a one-column spacer at column k + 1: its width, its horizontal policy from
    // the pair, and a Minimum vertical policy.
    for (int k = 0; k < widths.size(); ++k)
        e.lines
            << layoutPosition(row, k + 1, k + 1) +
                   QStringLiteral(" spacer %1x%2 %3/Minimum").arg(widths[k].first).arg(height).arg(widths[k].second);
}

// Counts the underline labels expected so far on the page being built; the counter turns into each
// label's object name. Because it lives at file scope, it must be zeroed before a page's first
// underline call, or names would carry on from the previous page.
int underlines = 0;
// Adds an underline label whose name comes from the counter, so the order of underline calls
// within a page fixes which label gets which name.
void underline(ExpectedLayout& e, int row, int col, int last, const QString& text, const char* look = "")
{
    // The first label is plain "underlineLabel"; the next ones are numbered from 1. For example,
    // the third call on a page gives "underlineLabel2", which matches how labelLooks expects
    // "underlineLabel" on page 7.
    const QString name = underlines == 0 ? QStringLiteral("underlineLabel")
                                         : QStringLiteral("underlineLabel%1").arg(underlines);
    // Incremented before the label is added, so the next call always gets the next number even if
    // this one is the first.
    ++underlines;
    e.namedLabel(row, col, last, qPrintable(name), text, look);
}

// ---- Page 4 -------------------------------------------------------------

QStringList page4Layout()
{
    // layout_data builds pages 4 to 7 one after another, so this reset keeps page 4's names
    // starting at "underlineLabel" whatever ran before.
    underlines = 0;
    ExpectedLayout e;
    // The file opens one grid call per QGridLayout on the page: six here, which is the
    // "QGridLayout 6" that objects_data expects for page 4.
    e.grid("gridLayout");
    e.gap(0, 28);
    // The top rule spans columns 1 to 14, and rightEdge marks column 15, one past the rule.
    e.line(0, 1, 14, "line");
    e.rightEdge(0, 15);
    e.label(1, 1, 13, "Section 2 - Financial information of the foreign affiliate", "10pt bold");
    e.label(2, 1, 13, "Given the taxation year of the foreign affiliate for which the information on this");
    // The underlined text stops at column 9 so that the From and To labels and date edits can take
    // columns 10 to 13 of the same row.
    underline(e, 3, 1, 9, "return is reported");
    e.label(3, 10, "From");
    e.widget(3, 11, "StyledDateEdit", "fld_sec2_date1");
    e.label(3, 12, "To");
    e.widget(3, 13, "StyledDateEdit", "fld_sec2_date2");
    e.label(4, 1, 13,
            "Is this a controlled foreign affiliate or a foreign affiliate in respect of which the reporting "
            "enttiy(or any member of the related Canadian group)");
    underline(e, 5, 1, 12, "holds at least 20% of the voting shares?");
    // A yes/no radio pair in column 13. On this page the five single questions plus the table
    // yes/no columns (2 × 5 taxable rows and 3 × 5 pre-acquisition rows) give the 30 button groups
    // and 60 radio buttons counted in objects_data.
    e.hbox(5, 13, 13, "fld_sec2_20PctShare", kYesNo);
    underline(e, 6, 1, 12,
              "If yes, at the time of filing this return, were the unconsolidated financial statements (including "
              "the notes to the financial statements) available to you?");
    e.hbox(6, 13, 13, "fld_sec2_unconsolidated", kYesNo);
    e.label(7, 1, 13,
            "If yes, have you included the unconsolidated financial statements (including the notes to the "
            "financial statements) of the foreign as part of");
    e.label(8, 1, 13,
            "this information return? (Note that the unconsolidated financial statements must be included with the "
            "T1134 form at the time of filing subject to the");
    underline(e, 9, 1, 12, "due diligence exception in section 233.5 of the Act - see instructions)");
    e.hbox(9, 13, 13, "fld_sec2_includedStatement", kYesNo);
    e.label(10, 1, 13, "Section 3 - Surplus accounts", "10pt bold");
    e.label(11, 1, 13,
            "If the answer to any of the questions in A or B of Section 3 is yes, and the reporting entity or member "
            "is a corporation, the reporting entity or member must maintain summary calculations of the");
    e.label(12, 1, 13,
            "exempt surplus or exempt deficit, hybrid surplus or hybrid deficit, taxable surplus or taxable deficit, "
            "hybrid underlying tax, and underlying foreign tax of the foreign affiliate at the end of the affiliate's");
    e.label(13, 1, 13,
            "last taxation year ending in the reporting entity's or member's taxation year in support of the dividend "
            "deduction claimed. Documentation supporting these calculations need not be filed but should");
    e.label(14, 1, 13,
            "be retained as it may be requested for examination. Surplus calculations should be made in the "
            "calculating currency under subsection 5907(6) of the Income Tax Regulations.");
    e.label(15, 1, 13, "A. Surplus accounts of foreign affiliates", "8pt bold");
    e.label(16, 1, 13,
            "1. Did the reporting entity or any member of the realted Canadian group, at any time, receive a "
            "dividend on a share of the capital stock of",
            "6pt bold");
    underline(e, 17, 1, 12, "the foreign affiliate", "6pt bold");
    e.hbox(17, 13, 13, "fld_sec3_question1", kYesNo);
    // Seven expanding 35-wide columns followed by six fixed 25-wide ones cover columns 1 to 13,
    // matching the 13 columns the grid above spans.
    QVector<QPair<int, const char*>> widths(7, {35, "Expanding"});
    widths += QVector<QPair<int, const char*>>(6, {25, "Fixed"});
    mixedWidths(e, 18, 8, widths);

    // The same header text heads each of the four account-number columns in the surplus tables
    // below.
    const QString account = QStringLiteral("Account number of Canadian Entity");
    e.grid("gridLayout1");
    e.gap(0, 28);
    e.label(1, 1, 2,
            "If yes, provide the amount of dividend (in Canadian dollars or the elected functional currency (if "
            "applicable)) per entity within the related Canadian group and from which surplus account");
    e.label(2, 1, "Exempt Surplus:");
    // Each Column holds a header, a widget class or "yes/no", a name stem whose %1 becomes the row
    // number, and an extra look such as "max 20". The stem "fld_sec3_partA_surplusAmnt_%1" gives
    // fld_sec3_partA_surplusAmnt_1 for the first row.
    QVector<Column> exempt = {{"Amount of Exempt Surplus", "DoubleLineEdit", "fld_sec3_partA_surplusAmnt_%1", ""},
                              {account, "StringLineEdit", "fld_sec3_partA_accountNum_%1", "max 20"}};
    // Headers sit on row 3 and data rows start on row 4. The width row at 9 leaves rows 4 to 8,
    // the five numbered rows that typingLimits reaches up to _5.
    headers(e, 3, exempt);
    tableRows(e, 4, exempt);
    // Widths row for this grid: row 9, height 8, one width per table column.
    e.widths(9, 8, {100, 100});

    e.grid("gridLayout2");
    e.gap(0, 28);
    e.label(1, 1, "Hybrid Surplus:");
    // The second account column uses its own stem (accountNum2), so each surplus table binds
    // distinct record fields.
    QVector<Column> hybrid = {{"Amount of Hybrid Surplus", "DoubleLineEdit", "fld_sec3_partA_hybridAmnt_%1", ""},
                              {account, "StringLineEdit", "fld_sec3_partA_accountNum2_%1", "max 20"}};
    headers(e, 2, hybrid);
    tableRows(e, 3, hybrid);
    e.widths(8, 8, {100, 100});

    e.grid("gridLayout3");
    e.gap(0, 28);
    e.label(1, 1, "Taxable Surplus: ");
    // The two election columns add ten yes/no groups (2 columns × 5 rows) to the page.
    QVector<Column> taxable = {
        {"Amount of Taxable Surplus", "DoubleLineEdit", "fld_sec3_partA_taxableAmnt_%1", ""},
        {account, "StringLineEdit", "fld_sec3_partA_accountNum3_%1", "max 20"},
        {"Was any election made pursuant to Regulation 5900(2)?", "yes/no", "fld_sec3_partA_election5900_%1", ""},
        {"Was any election made pursuant to Regulation 5901(1.1)?", "yes/no", "fld_sec3_partA_election5901_%1", ""}};
    headers(e, 2, taxable);
    tableRows(e, 3, taxable);
    e.widths(8, 8, {100, 100, 100, 100});

    e.grid("gridLayout4");
    e.gap(0, 28);
    e.label(1, 1, "Pre-acquisition Surplus: ");
    // Three yes/no columns, giving 15 more groups. The four tables account for the 20
    // DoubleLineEdits and 20 StringLineEdits apart from the two dividend amounts.
    QVector<Column> preacq = {
        {"Amount of Pre-acquisition Surplus", "DoubleLineEdit", "fld_sec3_partA_preacqAmnt_%1", ""},
        {account, "StringLineEdit", "fld_sec3_partA_accountNum4_%1", "max 20"},
        {"Was any election made pursuant to Regulation 5901(2)(b)?", "yes/no", "fld_sec3_partA_election5901_2nd_%1",
         ""},
        {"Was any election late filed pursuant to Regulation 5901(2.1)?", "yes/no", "fld_sec3_partA_ele5901_2dot1_%1",
         ""},
        {"Was any qualifying return of capital (QROC) election made pursuant to subsection 90(3) of the Act and "
         "Regulation 5911(6)?",
         "yes/no", "fld_sec3_partA_QROC_%1", ""}};
    headers(e, 2, preacq);
    tableRows(e, 3, preacq);
    // Five widths for five columns; the two election columns are narrower than the QROC column.
    e.widths(8, 8, {100, 100, 60, 60, 120});

    // The dividend block is laid out cell by cell because its two rows have fixed names instead of
    // row-numbered stems.
    e.grid("gridLayout5");
    e.gap(0, 28);
    e.label(1, 1, 4, "2. Indicate the amount of all dividends paid by the foreign affiliate", "6pt bold");
    // The column headers sit on row 2, above the amount in column 2 and the currency combo in
    // column 3.
    e.label(2, 2, "Amount", "6pt bold");
    e.label(2, 3, "Currency code", "6pt bold");
    e.label(3, 1, "Dividend in Cash or in Kind");
    e.widget(3, 2, "DoubleLineEdit", "fld_sec3_partA_inCashOrInKind");
    // Together with currencyCode2 below, these are the page's two CT1ComboBox widgets, both used
    // in the currencyLists slot.
    e.widget(3, 3, "CT1ComboBox", "fld_sec3_partA_currencyCode");
    e.label(4, 1, "Stock Dividend");
    e.widget(4, 2, "DoubleLineEdit", "fld_sec3_partA_stockDivdend");
    e.widget(4, 3, "CT1ComboBox", "fld_sec3_partA_currencyCode2");
    e.label(5, 1, 3,
            "3. Was the foreign affiliate involved in any transaction in respect of which subsections 93(1.11) or "
            "(1.3) applied?");
    // This is the last data field of page 4, which is why bindings_data ends the page's field run
    // at fld_sec3_partA_subsec93.
    e.hbox(5, 4, 4, "fld_sec3_partA_subsec93", kYesNo);
    // The widths row sits at 6 with height 18, so it closes the grid before the bottom rule on row
    // 7.
    e.widths(6, 18, {70, 70, 50, 50});
    e.line(7, 1, 5, "line1");
    e.rightEdge(7, 6);
    return e.lines;
}

// ---- Page 5 -------------------------------------------------------------

const QString kGroupAccount = QStringLiteral(
    "Account number of reporting entity and any member of the related Canadian group (if applicable)");

QStringList page5Layout()
{
    // Page 5 makes no underline labels, so the counter is not reset here.
    ExpectedLayout e;
    e.grid("gridLayout");
    e.gap(0, 28);
    e.line(0, 1, 9, "line");
    e.rightEdge(0, 10);
    e.label(1, 1, 8, "4. Upstream Loan Rules:", "6pt bold");
    // The group numbers label the first column of each group in the upstream table: 4.1 over
    // column 2, 4.2 over 5, 4.3 over 7 and 4.4 over 8. Columns 3, 4 and 6 are the follow-up
    // questions that refer back to 4.1 and 4.2.
    e.label(2, 2, "4.1", "centre");
    e.label(2, 5, "4.2", "centre");
    e.label(2, 7, "4.3", "centre");
    e.label(2, 8, "4.4", "centre");
    // Eight columns: one account text and seven yes/no questions. Over five rows this gives 35 of
    // the page's 62 button groups.
    const QVector<Column> upstream = {
        {kGroupAccount, "StringLineEdit", "fld_sec3_partA_accountNumber5_%1", "max 20"},
        {"Did a 'specified debtor' (as defined in subsection 90(15)) in respect of the reporting entity or any member "
         "of the related Canadian group owe an amount to the foreign affiliate or a partnership of which the foreign "
         "affiliate was a member?",
         "yes/no", "fld_sec3_partA_specifiedDebtor_%1", ""},
        {"If the answer to 4.1 is 'yes', did subsection 90(6) apply to that debt?", "yes/no",
         "fld_sec3_partA_subsec906_%1", ""},
        {"If the answer to 4.1 is 'yes' but subsection 90(6) did not apply, was that because of subsection 90(8)?",
         "yes/no", "fld_sec3_partA_subsec908_%1", ""},
        {"Was the foreign affiliate an 'eligible bank affiliate' that is owed an 'upstream deposit' (both as defined "
         "in subsection 95(2.43))?",
         "yes/no", "fld_sec3_partA_isBankAffiliate_%1", ""},
        {"If the answer to 4.2 is 'yes', was the foreign affiliate deemed to make a loan to a reporting entity under "
         "subsection 90(8.1)?",
         "yes/no", "fld_sec3_partA_makeLoan_%1", ""},
        {"Was the foreign affiliate involved in an upstream loan arrangement in respect of which a deduction under "
         "subsection 90(9) was claimed?",
         "yes/no", "fld_sec3_partA_upstreamLoan_%1", ""},
        {"Was the foreign affiliate involved in an upstream loan arrangement in respect of which an income inclusion "
         "under subsection 90(12) was required?",
         "yes/no", "fld_sec3_partA_subsec9012_%1", ""}};
    // Headers on row 3 and rows 4 to 8; the widths row at 9 closes the grid.
    headers(e, 3, upstream);
    tableRows(e, 4, upstream);
    e.widths(9, 8, {80, 80, 50, 60, 60, 60, 60, 60});

    e.grid("gridLayout1");
    e.gap(0, 28);
    // The Part B heading starts a new grid, so its rows count again from 1.
    e.label(1, 1, 8, "B. Surplus accounts and share transcations of controlled foreign affiliates", "10pt bold");
    e.label(2, 1, 8, "1. Transformations transactions at the Canadian reporting entity level", "8pt bold");
    e.label(3, 1, 8,
            "1.1 Was the reporting entity or any member of the related Canadian group involved in a subsection 88(3) "
            "liquidation and dissolution in respect");
    e.label(4, 1, "of the foreign affiliate?");
    e.hbox(4, 8, 8, "fld_sec3_partB_question1", kYesNo);
    e.label(5, 1, 8,
            "1.2 If the reporting entity or any member of the related Canadian group was involved in a subsection "
            "88(3) liquidation and dissolution in respect");
    e.label(6, 1, "of the foreign affiliate, was a subsection 88(3.1), 88(3.3), or 88(3.5) election made?");
    e.hbox(6, 8, 8, "fld_sec3_partB_q2", kYesNo);
    e.label(7, 1, 8,
            "1.3 Was the reporting entity or any member of the related Canadian group involved in a section 51 "
            "convertible property exchange in respect of");
    e.label(8, 1, "the foreign affiliate");
    e.hbox(8, 8, 8, "fld_sec3_partB_question3", kYesNo);
    e.label(9, 3, 7, "Please check off the applicable provision(s)", "centre");
    // Two text columns and five check-box columns. The check-box headers are the provision
    // numbers, so their labels carry texts like "88(3)".
    const QVector<Column> provisions = {
        {"Name of reporting entity", "StringLineEdit", "fld_sec3_partB_entityName_%1", ""},
        {kGroupAccount, "StringLineEdit", "fld_sec3_partB_accountNum_%1", ""},
        {"88(3)", "StyledCheckBox", "fld_sec3_partB_88_3_%1", ""},
        {"88(3.1)", "StyledCheckBox", "fld_sec3_partB_88_3_1_%1", ""},
        {"88(3.3)", "StyledCheckBox", "fld_sec3_partB_88_3_3_%1", ""},
        {"88(3.5)", "StyledCheckBox", "fld_sec3_partB_88_3_5_%1", ""},
        {"88(51)", "StyledCheckBox", "fld_sec3_partB_51_%1", ""}};
    // Only the header comes from headers(); the rows below are built by hand so that the check
    // boxes get an empty text.
    headers(e, 10, provisions);
    // Five rows, 11 to 15, under the header row 10. Columns 1 and 2 are line edits and columns 3
    // to 7 are check boxes, giving the page's 25 StyledCheckBoxes.
    for (int n = 1; n <= 5; ++n) {
        for (int col = 1; col <= provisions.size(); ++col) {
            // The stem takes the row number. For example, "fld_sec3_partB_88_3_1_%1" with n = 1
            // becomes "fld_sec3_partB_88_3_1_1", while the 88(3) stem gives
            // "fld_sec3_partB_88_3_1". The checkBoxes slot relies on these two names staying
            // distinct.
            const QByteArray name = QString::fromLatin1(provisions[col - 1].stem).arg(n).toLatin1();
            if (col <= 2)
                e.widget(10 + n, col, "StringLineEdit", name.constData());
            else
                e.checkBox(10 + n, col, col, name.constData(), QString());
        }
    }
    // The widths row comes after the last check-box row (15).
    e.widths(16, 8, {120, 150, 30, 30, 30, 30, 30, 60});

    // The entity table for the share question has its own stems (entityName2, accountNum2),
    // separate from the provisions table.
    const QVector<Column> entities2 = {
        {"Name of reporting entity", "StringLineEdit", "fld_sec3_partB_entityName2_%1", ""},
        {kGroupAccount, "StringLineEdit", "fld_sec3_partB_accountNum2_%1", ""}};
    e.grid("gridLayout2");
    e.gap(0, 28);
    e.label(1, 1, 3,
            "Did the reporting entity, or any member of the related Canadian group, or another foreign affiliate of "
            "the reporting entity (-ies) acquire or dispose of a");
    e.label(2, 1, 2, "share of the capital stock of the foreign affiliate?");
    // The yes/no pair sits in column 3, to the right of the two table columns that follow.
    e.hbox(2, 3, 3, "fld_sec3_partB_capitalStock", kYesNo);
    headers(e, 3, entities2);
    tableRows(e, 4, entities2);
    e.widths(9, 8, {120, 150, 60});

    e.grid("gridLayout3");
    e.gap(0, 28);
    const QVector<QPair<QString, const char*>> questions = {
        {"2.1 Was subsection 91(1.2) applicable with repsect to the foreign affiliate", "fld_sec3_partB_subsec91"},
        {"2.2 Was the foreign affiliate involved in any transaction in respect of which paragraph 95(2)(c) was "
         "applicable?",
         "fld_sec3_partB_subsec95c"},
        {"2.3 Was the foreign affiliate involved in any transaction in respect of which paragraph 95(2)(d) was "
         "applicable?",
         "fld_sec3_partB_subsec95d"},
        {"2.4 Was the foreign affiliate involved in any transaction in respect of which paragraph 95(2)(e) was "
         "applicable?",
         "fld_sec3_partB_subsec95e"},
        {"2.5 Was an election filed in respect of the relevant cost base (as defined in subsection 95(4)) of any "
         "property of the foreign affiliate pursuantto Regulation 5911(5)?",
         "fld_sec3_partB_reg5911"}};
    // One question per row from row 1: its text spans columns 1 and 2 and its yes/no pair sits in
    // column 3, the same column as the neighbouring grids.
    for (int row = 1; row <= questions.size(); ++row) {
        e.label(row, 1, 2, questions[row - 1].first);
        e.hbox(row, 3, 3, questions[row - 1].second, kYesNo);
    }
    e.widths(6, 8, {120, 150, 60});

    e.grid("gridLayout4");
    e.gap(0, 28);
    e.label(1, 1, 4, "3. Changes in equity percentage and surplus entitlement percentage", "8pt bold");
    // One account column and three yes/no columns, giving 15 groups over five rows.
    const QVector<Column> changes = {
        {kGroupAccount, "StringLineEdit", "fld_sec3_partB_accountNum3_%1", ""},
        {"Did the surplus entitlement percentage of the reporting entity or any member of the related Canadian group "
         "in respect of this foreign affiliate increase or decrease at any time?",
         "yes/no", "fld_sec3_partB_entitlePctChg_%1", ""},
        {"Did the equity percentage of a foreign affiliate of the reporting entity or any member of the related "
         "Canadian group in respect of this foreign affiliate increase or decrease at any time?",
         "yes/no", "fld_sec3_partB_equityPctChg_%1", ""},
        {"Did the equity percentage of this foreign affiliate in respect of another foreign affiliate of the "
         "reporting entity increase or decrease at any time?",
         "yes/no", "fld_sec3_partB_equityPctChg2_%1", ""}};
    headers(e, 2, changes);
    tableRows(e, 3, changes);
    e.widths(8, 8, {100, 100, 100, 100});

    e.grid("gridLayout5");
    e.gap(0, 28);
    e.label(1, 1, 3,
            "4. Did the foreign affiliate dispose of a share in another foreign affiliate that as excluded property or "
            "an interest in",
            "8pt bold");
    e.label(2, 1, 2, "a partnership that was excluded property?", "8pt bold");
    e.hbox(2, 3, 3, "fld_sec3_partB_wasShareDispose", kYesNo);
    e.label(3, 1, 2, "4.1 Did the foreign affiliate dispose of capital property that as not excluded property");
    e.hbox(3, 3, 3, "fld_sec3_partB_disposeCapitalProperty", kYesNo);
    // A 16-high gap on row 4 separates question 4.1 from question 5.
    e.gap(4, 16);
    const QStringList five = {
        "5. Othe than the transcations specifically identified above, was the reporting entity, or any member of the "
        "related",
        "Canadian group, or any foreign affiliate of the reporting entity (-ies) involved in any other types of "
        "reorganization,",
        "amalgamation, merger, winding-up, liquidation, dissolution, division, or an issuance, redemption, or "
        "cancellation of",
        "share capital or a similar transaction in a manner that affected the exempt surplus, exempt deficit, hybrid "
        "surplus,",
        "hybrid deficit, taxable surplus, taxable deficit, hybrid underlying tax or underlying foreign tax of the "
        "affiliate"};
    // The five text lines of question 5 take rows 5 to 9. Row 10 carries its last words together
    // with its yes/no pair.
    for (int k = 0; k < five.size(); ++k)
        e.label(5 + k, 1, 3, five[k], "8pt bold");
    e.label(10, 1, 2, "for the reporting entity?", "8pt bold");
    e.hbox(10, 3, 3, "fld_sec3_partB_5", kYesNo);
    e.widths(11, 8, {120, 150, 60});

    // This table has no heading line of its own; question 5 above introduces it, so its headers
    // take row 1 of the next grid.
    const QVector<Column> entities5 = {
        {"Name of reporting entity", "StringLineEdit", "fld_sec3_partB5_EntyName_%1", ""},
        {kGroupAccount, "StringLineEdit", "fld_sec3_partB5_AcctNum_%1", ""}};
    e.grid("gridLayout6");
    e.gap(0, 28);
    headers(e, 1, entities5);
    // fld_sec3_partB5_AcctNum_5 in the last row is where bindings_data ends page 5's field run.
    tableRows(e, 2, entities5);
    e.widths(7, 18, {200, 150});
    e.line(8, 1, 3, "line1");
    e.rightEdge(8, 4);
    return e.lines;
}

// ---- Page 6 -------------------------------------------------------------

QStringList page6Layout()
{
    // Page 6's underline names restart at "underlineLabel", independent of page 4.
    underlines = 0;
    ExpectedLayout e;
    e.grid("gridLayout");
    e.gap(0, 28);
    e.line(0, 1, 8, "line");
    e.rightEdge(0, 9);
    e.label(1, 1, 7, "Part III - Nature of income of 'controlled' foreign affiliate", "12pt bold");
    e.label(2, 1, 7, "Section 1 - Employees", "10pt bold");
    e.label(3, 1, 7, "How many full-time employees or employee equivalents (as defined in subparagraph (c)(i)");
    e.label(4, 1, 7,
            "and (ii) of the 'investment business' definition in subsection 95(1) of the Act) did the foreign");
    e.label(5, 1, 4, "affiliate employ throughout the year?");
    // Six choices instead of yes/no. The employeeCount slot shows that choice k stores k, for 0 to
    // 5. These six radios plus 16 yes/no pairs make the 38 radio buttons counted for page 6.
    e.hbox(5, 5, 7, "fld_part3_sec1_employeeCount", {"0", "1-5", "6-15", "16-25", "25-100", "100+"});
    e.label(6, 1, 7,
            "Did the operator of the business described in paragraph (a) of the definition, 'investment business', "
            "rely on the services");
    e.label(7, 1, 4, "provided by persons described in subparagraph (c)(ii) of that definition?");
    e.hbox(7, 5, 5, "fld_part3_sec1_didRelyOnPersons", kYesNo);
    // Widths row for the seven columns that the labels above span.
    e.widths(8, 8, {160, 40, 40, 40, 40, 40, 40});

    e.grid("gridLayout1");
    e.gap(0, 28);
    e.label(1, 1, 7, "Section 2 - Composition of revenue", "10pt bold");
    e.label(2, 1, 7,
            "Give the amount of the controlled foreign affiliate's gross revenue (rounded to the nearest thousand) "
            "from a business or property for");
    e.label(3, 1, 7,
            "the affiliate's taxation year ending in the reporting entity's taxation year, derived from each of the "
            "following sources:");
    e.label(4, 1, 4,
            "Indicate if you are providing a breakdown of each income category between arm's length and non-arm's "
            "length sources");
    e.hbox(4, 5, 5, "fld_part3_sec2_isProvidingBreakdown", kYesNo);
    e.widths(5, 8, {160, 40, 40, 40, 40, 40, 40});

    e.grid("gridLayout2");
    e.gap(0, 28);
    // A caption across the three amount columns 2 to 4, above the per-column headers on row 2.
    e.label(1, 2, 4, "Foreign affiliate's gross revenue amounts (rounded to the nearest thousand)", "centre");
    e.label(2, 1, "Source", "centre");
    e.label(2, 2, "Gross revenues from non-arm's length sources", "centre");
    e.label(2, 3, "Gross revenues from arm's length sources", "centre");
    e.label(2, 4, "Total gross revenues (all sources)", "centre");
    e.label(2, 5, "Currency Code", "centre");
    // Each pair is a field-name suffix and its row label. The suffix is added to each of the four
    // stems, so "Rent" gives fld_part3_sec2_grossRevnueNonArm_Rent and the matching Arm, total and
    // currency names.
    const QVector<QPair<const char*, QString>> categories = {
        {"All", "Total gross revenue from ALL Sources - including income from an active business and foreign accrual "
                "property income."},
        {"Interest", "(i) Interest"},
        {"Dividend", "(ii) Dividends"},
        {"Royaltie", "(iii) Royalties"},
        {"Rent", "(iv) Rental and leasing activities"},
        {"Loan", "(v) Loans or lending activities"},
        {"Insurance", "(vi) Insurance or reinsurance of risks"},
        {"Factor", "(vii) Factoring of trade accounts receivable"},
        {"Dispos", "(viii) Disposition of investment property"}};
    // Nine rows from row 3, each with two entry amounts, a total and a currency combo. This gives
    // 27 of the page's 53 DoubleLineEdits and all 9 of its combos.
    for (int k = 0; k < categories.size(); ++k) {
        const QString c = QLatin1String(categories[k].first);
        e.label(3 + k, 1, categories[k].second, "centre");
        e.widget(3 + k, 2, "DoubleLineEdit", qPrintable("fld_part3_sec2_grossRevnueNonArm_" + c));
        e.widget(3 + k, 3, "DoubleLineEdit", qPrintable("fld_part3_sec2_grossRevnueArm_" + c));
        // The total is marked disabled. totalTakesNoTyping shows it is read-only, has no focus and
        // holds the sum of the two amounts.
        e.widget(3 + k, 4, "DoubleLineEdit", qPrintable("fld_part3_sec2_totalGrossRevnue_" + c), "disabled");
        e.widget(3 + k, 5, "CT1ComboBox", qPrintable("fld_part3_sec2_currencyCode_" + c));
    }
    // Widths row at 12, one past the last category row (3 + 8 = 11).
    e.widths(12, 8, {150, 80, 80, 80, 60});

    e.grid("gridLayout3");
    e.gap(0, 28);
    e.label(1, 1, 13,
            "Section 3 - Foreign accrual property income (FAPI) or Foreign accrual property loss (FAPL) or Foreign "
            "accrual capital losses (FACL)",
            "10pt bold");
    e.label(2, 1, 13,
            "All questions in this section are with respect to a transcation that occured at any time in the taxation "
            "year.");
    underline(e, 3, 1, 12,
              "(i)(a) Did the foreign affiliate earn FAPI in any taxation year of the affiliate that ended in the "
              "reporting entity's taxation year?");
    e.hbox(3, 13, 13, "fld_part3_sec3_earnFAPI", kYesNo);
    underline(e, 4, 1, 12,
              "(b) Did the foreign affiliate incur FAPL in any taxation year of the affiliate that ended in the "
              "reporting entity's taxation year?");
    e.hbox(4, 13, 13, "fld_part3_sec3_incurFAPL", kYesNo);
    e.label(5, 1, 13,
            "(c) Did the foreign affiliate earn FAPI from transcations resulting in capital gains in any taxation year "
            "of the affiliate that ended in the reporting entity's");
    underline(e, 6, 1, 12, "taxation year?");
    e.hbox(6, 13, 13, "fld_part3_sec3_resultInCapitalGains", kYesNo);
    underline(e, 7, 1, 12,
              "(d) Did the foreign affiliate incur FACL from transcations in any taxation year of the affiliate that "
              "ended in the reporting entity's taxation year?");
    e.hbox(7, 13, 13, "fld_part3_sec3_incurFACL", kYesNo);
    // Each entry holds the first line of a question, the underlined second line and the radio
    // field name.
    const char* const applied[][3] = {
        {"(e) Did the reporting entity (or any member of the related Canadian group) apply any FAPL that this foreign "
         "affiliate incurred in a previous taxation",
         "year in calculating its FAPI amount in respect of the current taxation year?", "fld_part3_sec3_E"},
        {"(f) Did the reporting entity (or any member of the realted Canadian group) apply any FACL that this foreign "
         "affiliate incurred in a previous taxation",
         "year in calculating its FAPI amount in respect of the current taxation year?", "fld_part3_sec3_F"},
        {"(g) Did the reporting entity (or any member of the related Canadian group) apply any FAPL that this foreign "
         "affiliate incurred in the current year in",
         "calculating its FAPI amount in respect of a previous taxation year", "fld_part3_sec3_G"},
        {"(h) Did the reporting entity (or any member of the related Canadian group) apply any FACL that this foreign "
         "affiliate incurred in the current year in",
         "calculating its FAPI amount in respect of a previous taxation year?", "fld_part3_sec3_H"}};
    // Entry k takes rows 8 + 2k and 9 + 2k, so the four entries fill rows 8 to 15 and leave row 16
    // for question (ii).
    for (int k = 0; k < 4; ++k) {
        e.label(8 + 2 * k, 1, 13, applied[k][0]);
        underline(e, 9 + 2 * k, 1, 12, applied[k][1]);
        e.hbox(9 + 2 * k, 13, 13, applied[k][2], kYesNo);
    }
    underline(e, 16, 1, 12,
              "(ii) Was an election filed under subsection 95(2.44) in respect of the foreign affiliate for the year?");
    e.hbox(16, 13, 13, "fld_part3_sec3_subsec95", kYesNo);
    // Eight expanding and five fixed columns, 13 in all, matching the 13 columns the texts above
    // span.
    QVector<QPair<int, const char*>> widths(8, {35, "Expanding"});
    widths += QVector<QPair<int, const char*>>(5, {25, "Fixed"});
    mixedWidths(e, 17, 8, widths);

    e.grid("gridLayout4");
    e.gap(0, 28);
    e.label(1, 1, 3,
            "(iii) If the reporting entity is only reporting for itself, then enter the reporting entity's information "
            "for the foreign affiliate. If the reporting entity is reporting on behalf of a related Canadian group, "
            "then enter the applicable information for all reporting entities of the foreign affiliate within the "
            "group. Note that this information is required regardless of whether or not there is any FAPI attribution "
            "or FAPL/FACL application in the current reporting period by any of the reporting entities");
    // One account text, one percentage amount and one yes/no column over five rows. The
    // percentages are the only four-decimal edits that page6Decimals expects.
    const QVector<Column> entities = {
        {kGroupAccount, "StringLineEdit", "fld_part3_sec3_accountNum_%1", ""},
        {"Reporting entity's (-ies') participating percentage for the year (Note: If the foreign affiliate's FAPI for "
         "the year is less than $5,000, the reporting entity's participating percentage is NIL.)",
         "DoubleLineEdit", "fld_part3_sec3_reportingEntity_%1", ""},
        {"Did the participating percentage of the reporting entity or an member of the related Canadian group (if "
         "applicable) in respect of this foreign affiliate increase or decrease at any time in the taxation year",
         "yes/no", "fld_part3_sec3_didPctChg_%1", ""}};
    headers(e, 2, entities);
    tableRows(e, 3, entities);
    e.widths(8, 8, {120, 120, 150});

    e.grid("gridLayout5");
    e.gap(0, 28);
    e.label(1, 2, "FAPI (FAPI Amount > 0)", "centre");
    e.label(1, 3, "FAPL (FAPI Amount < 0)", "centre");
    e.label(2, 1,
            "(iv) Also, give the gross amount of FAPI the affiliate earned or FAPL it incurred in the year in respect "
            "of each of the following (in Canadian dollars or elected functional currency (if applicable) and "
            "rounded to the nearest thousand)");
    // Suffixes a to g name a FAPI amount in column 2 and a FAPL amount in column 3 on each row.
    // fapiAndFaclTotals shows that FAPL amounts count toward the FACL total.
    const QVector<QPair<const char*, QString>> lines = {
        {"a", "(a) FAPI that is income from property under subsection 95(1)"},
        {"b", "(b) FAPI from the sale of property under paragraph 95(2)(a.1)"},
        {"c", "(c) FAPI from the insurance or reinsurance of risks under paragraph 95(2)(a.2)"},
        {"d", "(d) FAPI from indebtedness and lease obligations under paragraph 95(2)(a.3)"},
        {"e", "(e) FAPI from indebtedness and lease obligations under paragraph 95(2)(a.4)"},
        {"f", "(f) FAPI from providing services under paragraph 95(2)(b)"},
        {"g", "(g) FAPI that is income from property under paragraph 95(2)(I)"}};
    // Rows 3 to 9, one per line; the 16-high gap on row 10 then separates them from the
    // capital-property block.
    for (int k = 0; k < lines.size(); ++k) {
        e.label(3 + k, 1, lines[k].second);
        e.widget(3 + k, 2, "DoubleLineEdit", qPrintable(QStringLiteral("fld_part3_sec3_FAPI_") + lines[k].first));
        e.widget(3 + k, 3, "DoubleLineEdit", qPrintable(QStringLiteral("fld_part3_sec3_FAPL_") + lines[k].first));
    }
    e.gap(10, 16);
    e.label(11, 2, "FAPI", "centre");
    e.label(11, 3, "FACL", "centre");
    e.label(12, 1, "(h) FAPI or FACL from the disposition of capital property (from excluded property)");
    e.label(13, 1, "- (1) Shares");
    e.widget(13, 2, "DoubleLineEdit", "fld_part3_sec3_FAPI_shares");
    e.widget(13, 3, "DoubleLineEdit", "fld_part3_sec3_FACL_shares");
    e.label(14, 1, "- (2) Other than shares");
    e.widget(14, 2, "DoubleLineEdit", "fld_part3_sec3_FAPI_not_shares");
    e.widget(14, 3, "DoubleLineEdit", "fld_part3_sec3_FACL_not_shares");
    // Line (I) has a FAPI amount only, so column 3 stays empty on this row.
    e.label(15, 1, "(I) FAPI under the description of C in the definition of FAPI in subsection 95(1)");
    e.widget(15, 2, "DoubleLineEdit", "fld_part3_sec3_FAPI_I");
    e.label(16, 1, "Total", "6pt bold right");
    // Both totals are marked disabled. They are the two computed totals that page6Decimals adds to
    // the nine gross revenue totals as the page's read-only edits.
    e.widget(16, 2, "DoubleLineEdit", "fld_part3_sec3_FAPI_total", "disabled");
    e.widget(16, 3, "DoubleLineEdit", "fld_part3_sec3_FACL_total", "disabled");
    // The last field bound on the page is fld_part3_sec3_FACL_total, which ends page 6's run in
    // bindings_data.
    e.widths(17, 18, {300, 50, 50});
    e.line(18, 1, 4, "line1");
    e.rightEdge(18, 5);
    return e.lines;
}

// ---- Page 7 -------------------------------------------------------------

QStringList page7Layout()
{
    // Page 7 has ten underline labels, named underlineLabel to underlineLabel9 in call order.
    underlines = 0;
    ExpectedLayout e;
    e.grid("gridLayout");
    e.gap(0, 28);
    e.line(0, 1, 14, "line");
    e.rightEdge(0, 15);
    e.label(1, 1, 13, "Section 4 - Income included in income from an active business", "12pt bold");
    underline(e, 2, 1, 12,
              "1. Was income of the foreign affiliate that would otherwise have been included in its income from "
              "property included in its income from an active business?");
    e.hbox(2, 13, 13, "fld_part3_sec4_q1", kYesNo);
    e.label(3, 1, 13, "If yes, please specify which of the below apply by ticking the appropriate 'yes' or 'no' box.");
    underline(e, 4, 1, 12, "1.1 Because of subparagraph 95(2)(a)(vi)?");
    e.hbox(4, 13, 13, "fld_part3_sec4_q1s1", kYesNo);
    e.label(5, 1, 13,
            "1.2 Because of the type of business carried on and the number of persons employed by the foreign "
            "affiliate in the ");
    underline(e, 6, 1, 12,
              "business pursuant toparagraphs (a) and (b) of the definition of investment business in subsection "
              "95(1)");
    e.hbox(6, 13, 13, "fld_part3_sec4_q1s2", kYesNo);
    underline(e, 7, 1, 12, "1.3 Because of subparagraphs 95(2)(l)(i) to (iii)?");
    e.hbox(7, 13, 13, "fld_part3_sec4_q1s3", kYesNo);
    e.label(8, 1, 13,
            "2. Was income of the foreign affiliate that would otherwise have been included in its income from a "
            "business other than an active ");
    underline(e, 9, 1, 12, "business included in its income from an active business");
    e.hbox(9, 13, 13, "fld_part3_sec4_q2", kYesNo);
    e.label(10, 1, 13, "If yes, please specify which of the below apply by ticking the appropriate 'yes' or 'no' box");
    // Grounds 2.1 to 2.5 become fld_part3_sec4_q2s1 to q2s5, because the loop index k is shifted
    // by one when the name is formatted.
    const QStringList grounds = {"2.1 Because of the 90% test in paragraph 95(2)(a.1) through (a.4)?",
                                 "2.2 Because of subsection 95(2.3)?", "2.3 Because of subsection 95(2.4)?",
                                 "2.4 Because of subsection 95(3)?", "2.5 Because of subsection 95(3.01)?"};
    // Rows 11 to 15, each an underlined label plus a yes/no pair. The mixed widths row then
    // follows on row 16.
    for (int k = 0; k < grounds.size(); ++k) {
        underline(e, 11 + k, 1, 12, grounds[k]);
        e.hbox(11 + k, 13, 13, qPrintable(QStringLiteral("fld_part3_sec4_q2s%1").arg(k + 1)), kYesNo);
    }
    QVector<QPair<int, const char*>> widths(8, {35, "Expanding"});
    widths += QVector<QPair<int, const char*>>(5, {25, "Fixed"});
    mixedWidths(e, 16, 8, widths);

    e.grid("gridLayout1");
    e.gap(0, 28);
    e.label(1, 1, 8, "Part IV - Disclosure", "12pt bold");
    e.label(2, 1, 6, "Is any information requested in this return not available");
    // The yes/no pair spans columns 7 and 8 instead of one column, since this grid has only eight
    // columns.
    e.hbox(2, 7, 8, "fld_part4_info_not_available", kYesNo);
    e.gap(3, 16);
    e.label(4, 1, 8, "If yes, please specify below:");
    // The Part IV editor spans columns 1 to 8. It is the multi-line text binding that
    // bindings_data expects as page 7's last field.
    e.widget(5, 1, 8, "QPlainTextEdit", "fld_part4_additionalInfo");
    // This widths row is written out directly because its column-0 spacer uses Minimum/Fixed
    // policies with height 18, which widths() is not asked to produce.
    e.lines << QStringLiteral("6:0 spacer 20x18 Minimum/Fixed");
    // Odd columns get 16 and even columns 80, for example column 1 → 16 and column 2 → 80, to
    // match the alternating narrow and wide columns.
    for (int col = 1; col <= 8; ++col)
        e.lines << QStringLiteral("6:%1 spacer %2x18 Fixed/Minimum").arg(col).arg(col % 2 ? 16 : 80);
    e.line(7, 1, 9, "line1");
    e.rightEdge(7, 10);
    return e.lines;
}

// The Part IV text editor of a hosted supplement.
QPlainTextEdit* partIVText(const PageHost& host)
{
    // Index 6 in the zero-based page list is page 7. findChild gives null if the editor is
    // missing, which typingInThePartIVText checks before using it.
    return host.pages().at(6)->findChild<QPlainTextEdit*>("fld_part4_additionalInfo");
}

// Builds one "<prefix><n>: <frame>wrap margin 1 min <w>x<h>" line per entry. With the default
// frame, {24, {100, 24}} gives "label24: box wrap margin 1 min 100x24". Passing "" drops the "box
// " part for labels without a frame.
QStringList wrapped(const QString& prefix, const QVector<QPair<int, QSize>>& sizes, const char* frame = "box ")
{
    QStringList lines;
    for (const auto& s : sizes)
        lines << QStringLiteral("%1%2: %3wrap margin 1 min %4x%5")
                     .arg(prefix)
                     .arg(s.first)
                     .arg(QLatin1String(frame))
                     .arg(s.second.width())
                     .arg(s.second.height());
    return lines;
}

// Builds one "<prefix><n>: box" line per number, for boxed labels that have no wrap or minimum
// size.
QStringList boxed(const QString& prefix, const QVector<int>& numbers)
{
    QStringList lines;
    for (int n : numbers)
        lines << QStringLiteral("%1%2: box").arg(prefix).arg(n);
    return lines;
}

} // namespace

// Each slot builds its own record and pages, so no widget state passes from one test to the next;
// only the DoubleLineEdit default below is shared.
class TestT1134SupplementLaterPages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before each test function and cleanup after it. Every page built in a test
    // therefore sees a default of 0 decimals, and cleanup sets the static back to 2 afterwards so
    // the setting does not carry beyond the test.
    void init() { DoubleLineEdit::s_defDecimals = 0; }
    void cleanup() { DoubleLineEdit::s_defDecimals = 2; }

    // Pages built over a TaxData_T1134 record instead of the supplement must sync and commit
    // without binding any field or writing to that record.
    void pageOnAnotherFormBindsNothing()
    {
        TaxData_T1134 summary;
        // Setting a known value first lets the final comparison detect any write made by syncData
        // or PutDataToDoc.
        summary.fld_ClaimType = 1;
        std::vector<std::unique_ptr<BaseTaxPage>> pages;
        // The unique_ptr vector owns the four pages and deletes them when the slot returns.
        pages.emplace_back(new TaxForm_T1134Supplement_tab4(4, &summary, nullptr));
        pages.emplace_back(new TaxForm_T1134Supplement_tab5(5, &summary, nullptr));
        pages.emplace_back(new TaxForm_T1134Supplement_tab6(6, &summary, nullptr));
        pages.emplace_back(new TaxForm_T1134Supplement_tab7(7, &summary, nullptr));
        for (const auto& page : pages) {
            page->syncData();
            page->PutDataToDoc();
            // A page reports itself bound even though its binding list is empty.
            QVERIFY(page->isBound());
            QVERIFY(page->bindings().empty());
        }
        QCOMPARE(summary.fld_ClaimType.m_val, 1);
    }

    void layout_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("page 4") << 4 << page4Layout();
        QTest::newRow("page 5") << 5 << page5Layout();
        QTest::newRow("page 6") << 6 << page6Layout();
        QTest::newRow("page 7") << 7 << page7Layout();
    }

    // Each row checks one page: its title and object name follow the tab number, its size is fixed
    // at 735×630, and its layout text equals the builder's list.
    void layout()
    {
        QFETCH(int, page);
        QFETCH(QStringList, expected);
        TaxData_T1134Supplement supp;
        UnboundPages made(supp);
        // made.page takes the one-based page number, the same number used in the title check
        // below.
        const BaseTaxPage* p = made.page(page);
        QCOMPARE(p->windowTitle(), QStringLiteral("TaxForm_T1134Supplement_tab%1").arg(page));
        QCOMPARE(p->objectName(), QStringLiteral("TaxForm_T1134Supplement_tab%1").arg(page));
        QCOMPARE(p->size(), QSize(735, 630));
        QCOMPARE(describeLayout(p), expected);
        // The list of child widget names must equal the list of names taken from the layout.
        QCOMPARE(childWidgetNames(p), layoutWidgetNames(p));
    }

    void objects_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("expected");
        // Each count is checked against the page builders. For example, the 22 DoubleLineEdits are
        // 4 tables × 5 rows plus the two dividend amounts, and the 5 UnderlineLabels are page 4's
        // five underline calls.
        QTest::newRow("page 4") << 4
                                << "CT1ComboBox 2, DoubleLineEdit 22, QButtonGroup 30, QFrame 2, QGridLayout 6, "
                                   "QHBoxLayout 30, QLabel 38, QRadioButton 60, QSpacerItem 44, QVBoxLayout 1, "
                                   "StringLineEdit 20, StyledDateEdit 2, UnderlineLabel 5, total 262";
        // The 62 button groups are 35 upstream-table groups, 15 change-table groups and 12 single
        // questions. The 25 check boxes are the five provision columns over five rows.
        QTest::newRow("page 5") << 5
                                << "QButtonGroup 62, QFrame 2, QGridLayout 7, QHBoxLayout 62, QLabel 54, "
                                   "QRadioButton 124, QSpacerItem 48, QVBoxLayout 1, StringLineEdit 40, "
                                   "StyledCheckBox 25, total 425";
        // The 53 DoubleLineEdits are 27 gross revenue edits, 5 percentages, 14 FAPI/FAPL line
        // amounts and 7 capital-property, (I) and total edits.
        QTest::newRow("page 6") << 6
                                << "CT1ComboBox 9, DoubleLineEdit 53, QButtonGroup 17, QFrame 2, QGridLayout 6, "
                                   "QHBoxLayout 17, QLabel 54, QRadioButton 38, QSpacerItem 53, QVBoxLayout 1, "
                                   "StringLineEdit 5, UnderlineLabel 9, total 264";
        QTest::newRow("page 7") << 7
                                << "QButtonGroup 11, QFrame 2, QGridLayout 2, QHBoxLayout 11, QLabel 8, "
                                   "QPlainTextEdit 1, QRadioButton 22, QSpacerItem 28, QVBoxLayout 1, "
                                   "UnderlineLabel 10, total 96";
    }

    void objects()
    {
        QFETCH(int, page);
        TaxData_T1134Supplement supp;
        UnboundPages made(supp);
        // QTEST reads the "expected" column of the current data row and compares it with the
        // counts text of the unbound page.
        QTEST(countsText(objectCounts(made.page(page))), "expected");
    }

    void labelLooks_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("expected");
        // Only labels with a frame or wrap appear in these lists, in the order labelLooksOf
        // returns them, so the label numbers skip those with neither.
        QStringList page4 = QStringList{"label14: wrap margin 1 min 200x24"} +
                            boxed("label", {16, 17, 19, 20, 22, 23}) +
                            wrapped("label", {{24, {100, 24}}, {25, {100, 24}}}) + boxed("label", {27, 28}) +
                            wrapped("label", {{29, {60, 36}}, {30, {60, 36}}, {31, {120, 36}}});
        QTest::newRow("page 4") << 4 << page4;
        // The upstream headers 5 to 12 get taller minimum heights where the question text is
        // longer, for example 132 for the long specified-debtor question.
        QStringList page5 = boxed("label", {1, 2, 3, 4}) +
                            wrapped("label", {{5, {80, 60}},
                                              {6, {80, 132}},
                                              {7, {50, 60}},
                                              {8, {60, 72}},
                                              {9, {60, 96}},
                                              {10, {60, 84}},
                                              {11, {60, 108}},
                                              {12, {60, 120}}}) +
                            boxed("label", {21, 22}) + wrapped("label", {{23, {150, 24}}}) +
                            boxed("label", {24, 25, 26, 27, 28, 31}) + wrapped("label", {{32, {150, 24}}}) +
                            wrapped("label", {{37, {270, 24}}}, "") +
                            wrapped("label", {{39, {100, 36}}, {40, {100, 60}}, {41, {100, 60}}, {42, {100, 48}}}) +
                            boxed("label", {52}) + wrapped("label", {{53, {150, 24}}});
        QTest::newRow("page 5") << 5 << page5;
        QStringList page6 = wrapped("label", {{11, {240, 24}}}) + boxed("label", {12}) +
                            wrapped("label",
                                    {{13, {80, 24}}, {14, {80, 24}}, {15, {80, 24}}, {16, {60, 24}}, {17, {150, 24}}}) +
                            boxed("label", {18, 19, 20, 21, 22, 23, 24, 25}) + wrapped("label", {{33, {390, 72}}}, "") +
                            wrapped("label", {{34, {120, 36}}, {35, {120, 48}}, {36, {150, 48}}}) +
                            boxed("label", {37, 38}) + wrapped("label", {{39, {300, 48}}}, "") +
                            boxed("label", {47, 48});
        QTest::newRow("page 6") << 6 << page6;
        // Page 7 expects only two entries: the first underline label and label1.
        QTest::newRow("page 7") << 7
                                << QStringList{"underlineLabel: wrap margin 1 min 300x24",
                                               "label1: wrap margin 1 min 300x24"};
    }

    void labelLooks()
    {
        QFETCH(int, page);
        QFETCH(QStringList, expected);
        TaxData_T1134Supplement supp;
        UnboundPages made(supp);
        QCOMPARE(labelLooksOf(made.page(page)), expected);
    }

    // Reads every text-bearing widget on pages 4 and 5 of one unbound set and checks counts and a
    // few known texts.
    void texts()
    {
        TaxData_T1134Supplement supp;
        UnboundPages made(supp);
        QMap<QString, QString> page4 = pageTexts(made.page(4));
        QMap<QString, QString> page5 = pageTexts(made.page(5));
        // Check boxes carry no text.
        for (auto it = page5.begin(); it != page5.end();) {
            if (it.key().contains("_88_3") || it.key().startsWith("fld_sec3_partB_51_")) {
                QVERIFY(it.value().isEmpty());
                it = page5.erase(it);
            } else {
                ++it;
            }
        }
        // The count is 43 labels (38 QLabel plus 5 UnderlineLabel), 60 radio buttons and 2 date
        // edits. Page 5 is 54 labels plus 124 radios once its 25 check boxes are removed.
        QCOMPARE(page4.size(), 43 + 60 + 2);
        QCOMPARE(page5.size(), 54 + 124);
        // The date edits report their display format as their text.
        QCOMPARE(page4.value("fld_sec2_date1"), QStringLiteral("yyyy/MM/dd"));
        QCOMPARE(page4.value("fld_sec2_date2"), QStringLiteral("yyyy/MM/dd"));
        // The trailing space of the grid label text must survive, as set in the builder.
        QCOMPARE(page4.value("label21"), QStringLiteral("Taxable Surplus: "));
        QCOMPARE(page4.value("label26"), QStringLiteral("Pre-acquisition Surplus: "));
        QCOMPARE(page5.value("label28"), QStringLiteral("88(51)"));
    }

    void bindings_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // The kinds must agree with the builder: 22 amounts, 2 combos, 2 dates, 30 radio groups
        // and 20 texts.
        QTest::newRow("page 4") << 4 << QStringList{"amount 22", "combo 2", "date 2", "radio group 30", "text 20"}
                                << "fld_sec2_date1"
                                << "fld_sec3_partA_subsec93";
        QTest::newRow("page 5") << 5 << QStringList{"check box 25", "radio group 62", "text 40"}
                                << "fld_sec3_partA_accountNumber5_1"
                                << "fld_sec3_partB5_AcctNum_5";
        // The 11 display amounts are the nine gross revenue totals and the two FAPI/FACL totals;
        // the other 42 amounts take typing.
        QTest::newRow("page 6") << 6
                                << QStringList{"amount 42", "amount (display) 11", "combo 9", "radio group 17",
                                               "text 5"}
                                << "fld_part3_sec1_employeeCount"
                                << "fld_part3_sec3_FACL_total";
        QTest::newRow("page 7") << 7 << QStringList{"multi-line text 1", "radio group 11"} << "fld_part3_sec4_q1"
                                << "fld_part4_additionalInfo";
    }

    // The kinds bound, each field of the page's run once, and the data
    // widgets in focus order as the record orders the fields.
    void bindings()
    {
        QFETCH(int, page);
        QFETCH(QStringList, kinds);
        QFETCH(QString, first);
        QFETCH(QString, last);
        TaxData_T1134Supplement supp;
        PageHost host(supp);
        // pages() is zero-based, so page 4 is at index 3.
        BaseTaxPage* p = host.pages().at(size_t(page - 1));
        QMap<QString, int> counts;
        QStringList bound;
        // For each binding, the kind is counted by name, the name is collected, and the bound
        // field must be the very field the record finds under that name.
        for (const BaseTaxPage::Binding& b : p->bindings()) {
            ++counts[QLatin1String(BaseTaxPage::kindName(b.kind))];
            bound << b.name;
            QCOMPARE(b.field, supp.findField(b.name.toStdString()));
        }
        QStringList seen;
        // QMap iterates in key order, so each kinds list in bindings_data must be sorted. "amount
        // 42" sorts before "amount (display) 11" because "amount" is a prefix of the longer key.
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            seen << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        QCOMPARE(seen, kinds);
        // The record's own field order from first to last is the reference for both checks below.
        QStringList fields = fieldNamesBetween(supp, first.toLatin1().constData(), last.toLatin1().constData());
        // Tabbing through the data widgets must visit the fields in the record's order.
        QCOMPARE(focusOrder(p), fields);
        bound.sort();
        fields.sort();
        // Comparing sorted lists means each field in the run is bound once: a duplicate or a stray
        // binding would make the lists differ.
        QCOMPARE(bound, fields);
    }

    // Yes reports 0 and No 1; a question never clicked stays unanswered.
    void yesAndNo()
    {
        TaxData_T1134Supplement supp;
        PageHost host(supp);
        // Radio names add the choice index to the field name, so _3_1 is the No button of row 3 of
        // the QROC column.
        find<QRadioButton>(host.pages(), "fld_sec3_partA_QROC_3_1")->click();
        QCOMPARE(supp.fld_sec3_partA_QROC_3.m_val, 1);
        find<QRadioButton>(host.pages(), "fld_sec3_partB_reg5911_0")->click();
        QCOMPARE(supp.fld_sec3_partB_reg5911.m_val, 0);
        // One report for each click.
        QCOMPARE(host.reports().size(), size_t(2));
        // Row 2 was never clicked, so its field keeps -1 as its unanswered value.
        QCOMPARE(supp.fld_sec3_partA_QROC_2.m_val, -1);
    }

    // Loading the currency lists reaches no slot; a later choice reaches
    // it once.
    void currencyLists()
    {
        TaxData_T1134Supplement supp;
        // The value is preset before the pages exist, so the build has to show it without
        // reporting a change.
        supp.fld_sec3_partA_currencyCode2 = 4;
        PageHost host(supp);
        // Filling the combos and selecting index 4 during the build must not mark any field
        // changed or send any report.
        QVERIFY(host.changedByBuild().isEmpty());
        QVERIFY(host.reports().empty());
        auto* cash = find<CT1ComboBox>(host.pages(), "fld_sec3_partA_currencyCode");
        auto* stock = find<CT1ComboBox>(host.pages(), "fld_sec3_partA_currencyCode2");
        // More than five entries shows the currency list was loaded.
        QVERIFY(cash->count() > 5);
        QCOMPARE(stock->currentIndex(), 4);
        QCOMPARE(cash->focusPolicy(), Qt::StrongFocus);
        // A change made from code after the build is reported once and stored.
        cash->setCurrentIndex(3);
        QCOMPARE(host.reports().size(), size_t(1));
        QCOMPARE(supp.fld_sec3_partA_currencyCode.m_val, 3);
    }

    // Dates never entered stay empty when the page is shown and committed,
    // as a save does.
    void datesNeverEnteredStayEmpty()
    {
        TaxData_T1134Supplement supp;
        PageHost host(supp);
        // Index 3 is page 4, which holds both date edits.
        BaseTaxPage* page4 = host.pages().at(3);
        auto* from = find<StyledDateEdit>(host.pages(), "fld_sec2_date1");
        QVERIFY(from->calendarPopup());
        QCOMPARE(from->focusPolicy(), Qt::StrongFocus);
        // A read from the record followed by a commit stands for showing and saving the page. The
        // untouched dates must stay invalid instead of taking some default date.
        page4->GetDataFromDoc();
        page4->PutDataToDoc();
        QVERIFY(!supp.fld_sec2_date1.m_val.isValid());
        QVERIFY(!supp.fld_sec2_date2.m_val.isValid());
        QVERIFY(host.reports().empty());
    }

    void checkBoxes()
    {
        TaxData_T1134Supplement supp;
        PageHost host(supp);
        // Index 4 is page 5, the only page here with check boxes: 5 columns × 5 rows.
        const QList<StyledCheckBox*> boxes = host.pages().at(4)->findChildren<StyledCheckBox*>();
        QCOMPARE(boxes.size(), 25);
        for (const StyledCheckBox* box : boxes) {
            QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
            QVERIFY(box->text().isEmpty());
        }
        // The 88(3) box of row 1 and the 88(3.1) box of row 1.
        find<StyledCheckBox>(host.pages(), "fld_sec3_partB_88_3_1_1")->click();
        // Clicking row 1's 88(3.1) box sets only its own field, even though its name begins with
        // row 1's 88(3) name.
        QVERIFY(supp.fld_sec3_partB_88_3_1_1.m_val);
        QVERIFY(!supp.fld_sec3_partB_88_3_1.m_val);
    }

    void typingLimits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("limit");
        QTest::newRow("exempt surplus account") << "fld_sec3_partA_accountNum_1" << 20;
        QTest::newRow("pre-acquisition account") << "fld_sec3_partA_accountNum4_5" << 20;
        QTest::newRow("upstream loan account") << "fld_sec3_partA_accountNumber5_3" << 20;
        // Columns without a "max 20" entry take the limit from their record field, which is 80 for
        // these two.
        QTest::newRow("Part B entity: its field's limit") << "fld_sec3_partB_entityName_2" << 80;
        QTest::newRow("question 5 account: its field's limit") << "fld_sec3_partB5_AcctNum_5" << 80;
    }

    void typingLimits()
    {
        QFETCH(QString, name);
        QFETCH(int, limit);
        // The limit is checked by typing the digit 9 into the named field.
        checkTypingLimit(name, limit, QLatin1Char('9'));
    }
    // The six employee ranges store 0 to 5.
    void employeeCount()
    {
        TaxData_T1134Supplement supp;
        PageHost host(supp);
        // The loop counts down from 5 so that each click changes the stored value, including the
        // final move back to 0.
        for (int k = 5; k >= 0; --k) {
            find<QRadioButton>(host.pages(), QStringLiteral("fld_part3_sec1_employeeCount_%1").arg(k))->click();
            QCOMPARE(supp.fld_part3_sec1_employeeCount.m_val, k);
        }
    }

    // The percentages of page 6 keep four decimals; its amounts, the totals
    // included, the program's default.
    void page6Decimals()
    {
        TaxData_T1134Supplement supp;
        PageHost host(supp);
        QStringList fourDecimals;
        // Index 5 is page 6. Only the five participating percentages have four decimals; all other
        // amounts keep the default set in init.
        for (const DoubleLineEdit* edit : host.pages().at(5)->findChildren<DoubleLineEdit*>()) {
            if (edit->decimals() == 4)
                fourDecimals << edit->objectName();
        }
        QCOMPARE(fourDecimals, (QStringList{"fld_part3_sec3_reportingEntity_1", "fld_part3_sec3_reportingEntity_2",
                                            "fld_part3_sec3_reportingEntity_3", "fld_part3_sec3_reportingEntity_4",
                                            "fld_part3_sec3_reportingEntity_5"}));
        QStringList readOnly;
        // Every read-only line edit on page 6 is collected by object name.
        for (const QLineEdit* edit : host.pages().at(5)->findChildren<QLineEdit*>()) {
            if (edit->isReadOnly())
                readOnly << edit->objectName();
        }
        // The computed totals.
        QStringList totals{"fld_part3_sec3_FAPI_total", "fld_part3_sec3_FACL_total"};
        // The nine source suffixes are the category suffixes from page6Layout, listed here in
        // alphabetical order.
        for (const char* source :
             {"All", "Dispos", "Dividend", "Factor", "Insurance", "Interest", "Loan", "Rent", "Royaltie"})
            totals << QStringLiteral("fld_part3_sec2_totalGrossRevnue_") + QLatin1String(source);
        // Both lists are sorted because findChildren's order need not match the order in which the
        // names are built here.
        readOnly.sort();
        totals.sort();
        QCOMPARE(readOnly, totals);
    }

    // A gross revenue total is the sum of its parts and takes no typing.
    void totalTakesNoTyping()
    {
        TaxData_T1134Supplement supp;
        // The two parts are set before Calculate and before the pages exist: 100 + 200 makes the
        // Rent total 300.
        QVERIFY(
            setFieldValues(supp, "fld_part3_sec2_grossRevnueNonArm_Rent=100;fld_part3_sec2_grossRevnueArm_Rent=200"));
        supp.Calculate();
        PageHost host(supp);
        auto* total = find<DoubleLineEdit>(host.pages(), "fld_part3_sec2_totalGrossRevnue_Rent");
        QVERIFY(total->isReadOnly());
        QVERIFY(!total->isEnabled());
        QCOMPARE(total->focusPolicy(), Qt::NoFocus);
        // Typing "500" into the disabled total must change nothing: no report, the field stays 300
        // and the text still shows 300.
        QTest::keyClicks(total, "500");
        QCOMPARE(host.reports().size(), size_t(0));
        QCOMPARE(supp.fld_part3_sec2_totalGrossRevnue_Rent.m_val, 300.0);
        QCOMPARE(total->text(), total->textForValue(300.0));
    }

    // The FACL and FAPI totals follow their lines.
    void fapiAndFaclTotals()
    {
        TaxData_T1134Supplement supp;
        PageHost host(supp);
        auto* fapiTotal = find<DoubleLineEdit>(host.pages(), "fld_part3_sec3_FAPI_total");
        auto* faclTotal = find<DoubleLineEdit>(host.pages(), "fld_part3_sec3_FACL_total");
        // FAPL_c (10) and FACL_shares (5) both count toward the FACL total, giving 15, while the
        // FAPI total stays 0.
        typeInto(find<DoubleLineEdit>(host.pages(), "fld_part3_sec3_FAPL_c"), "10");
        typeInto(find<DoubleLineEdit>(host.pages(), "fld_part3_sec3_FACL_shares"), "5");
        QCOMPARE(supp.fld_part3_sec3_FACL_total.m_val, 15.0);
        QCOMPARE(supp.fld_part3_sec3_FAPI_total.m_val, 0.0);
        QCOMPARE(faclTotal->text(), faclTotal->textForValue(15.0));
        // FAPI_I (7) raises only the FAPI total; the FACL total stays 15.
        typeInto(find<DoubleLineEdit>(host.pages(), "fld_part3_sec3_FAPI_I"), "7");
        QCOMPARE(supp.fld_part3_sec3_FAPI_total.m_val, 7.0);
        QCOMPARE(supp.fld_part3_sec3_FACL_total.m_val, 15.0);
        QCOMPARE(fapiTotal->text(), fapiTotal->textForValue(7.0));
        // Three reports for the three typeInto calls.
        QCOMPARE(host.reports().size(), size_t(3));
    }

    // Typing in the middle of the Part IV text: each keystroke is one edit,
    // the refresh of all pages that follows it leaves the cursor, the text
    // and the undo history alone.
    void typingInThePartIVText()
    {
        TaxData_T1134Supplement supp;
        supp.fld_part4_additionalInfo = QStringLiteral("Books are kept abroad.");
        PageHost host(supp);
        QPlainTextEdit* edit = partIVText(host);
        QVERIFY(edit);
        edit->setFocus();
        QTextCursor cursor = edit->textCursor();
        // Position 6 is just after "Books ", so the typed word lands before "are".
        cursor.setPosition(6);
        edit->setTextCursor(cursor);
        // Reports from building the pages are cleared so that only the keystrokes below are
        // counted.
        host.reports().clear();

        QTest::keyClicks(edit, "old ");
        // Four characters give four reports, all for the Part IV field.
        QCOMPARE(host.reports().size(), size_t(4));
        for (const PageHost::Report& r : host.reports())
            QCOMPARE(r.field, static_cast<CField*>(&supp.fld_part4_additionalInfo));
        QCOMPARE(QString(supp.fld_part4_additionalInfo), QStringLiteral("Books old are kept abroad."));
        QCOMPARE(edit->toPlainText(), QStringLiteral("Books old are kept abroad."));
        // 6 + 4 typed characters leave the cursor at 10, before "are".
        QCOMPARE(edit->textCursor().position(), 10);

        // A selection survives a refresh; typing replaces it.
        cursor = edit->textCursor();
        // Selects positions 10 to 13, which is "are", then forces a refresh of all pages.
        cursor.setPosition(10);
        cursor.setPosition(13, QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
        host.refresh();
        QCOMPARE(edit->textCursor().selectedText(), QStringLiteral("are"));
        host.reports().clear();
        // Typing over the selection replaces "are" with "were", still with one report per key.
        QTest::keyClicks(edit, "were");
        QCOMPARE(QString(supp.fld_part4_additionalInfo), QStringLiteral("Books old were kept abroad."));
        QCOMPARE(host.reports().size(), size_t(4));

        // The undo history is the user's own.
        QVERIFY(edit->document()->isUndoAvailable());
        // After the undo, the record follows the editor, and the editor no longer shows the last
        // typed text.
        QTest::keySequence(edit, QKeySequence::Undo);
        QCOMPARE(QString(supp.fld_part4_additionalInfo), edit->toPlainText());
        QVERIFY(edit->toPlainText() != QStringLiteral("Books old were kept abroad."));
    }

    // A paste in the middle is one edit and keeps the cursor after it.
    void pastingIntoThePartIVText()
    {
        TaxData_T1134Supplement supp;
        supp.fld_part4_additionalInfo = QStringLiteral("Ledger 2023.");
        PageHost host(supp);
        QPlainTextEdit* edit = partIVText(host);
        edit->setFocus();
        QTextCursor cursor = edit->textCursor();
        // Position 6 is right after "Ledger", before the space.
        cursor.setPosition(6);
        edit->setTextCursor(cursor);
        QGuiApplication::clipboard()->setText(QStringLiteral(" for"));
        // If the platform clipboard did not take the text, the paste cannot be tested and the test
        // is skipped.
        if (QGuiApplication::clipboard()->text() != QStringLiteral(" for"))
            QSKIP("no clipboard on this platform");
        host.reports().clear();
        QTest::keySequence(edit, QKeySequence::Paste);
        // The whole paste makes one report, and the cursor ends after the four pasted characters:
        // 6 + 4 = 10.
        QCOMPARE(host.reports().size(), size_t(1));
        QCOMPARE(QString(supp.fld_part4_additionalInfo), QStringLiteral("Ledger for 2023."));
        QCOMPARE(edit->textCursor().position(), 10);
    }

    // The editor shows the field's limit and refuses typing or pasting
    // beyond it; nothing is cut silently.
    void partIVTextLimit()
    {
        TaxData_T1134Supplement supp;
        // The field's own maximum length is used, so the test follows the record and the editor's
        // limit texts.
        const int limit = supp.fld_part4_additionalInfo.m_maxLength;
        QCOMPARE(limit, 8192);
        supp.fld_part4_additionalInfo = QString(limit - 2, QLatin1Char('x'));
        PageHost host(supp);
        QPlainTextEdit* edit = partIVText(host);
        // The editor shows the limit with a thousands separator as "8,192" in both its placeholder
        // and its tooltip.
        QVERIFY(edit->placeholderText().contains(QStringLiteral("8,192")));
        QVERIFY(edit->toolTip().contains(QStringLiteral("8,192")));
        edit->setFocus();
        edit->moveCursor(QTextCursor::End);
        host.reports().clear();
        // Two units are free, so only "ab" of "abcd" is taken, with one report per accepted key.
        QTest::keyClicks(edit, "abcd");
        QCOMPARE(edit->toPlainText().size(), limit);
        QCOMPARE(QString(supp.fld_part4_additionalInfo).size(), limit);
        QVERIFY(QString(supp.fld_part4_additionalInfo).endsWith(QStringLiteral("ab")));
        QCOMPARE(host.reports().size(), size_t(2));

        // A paste that does not fit is taken up to the limit.
        edit->moveCursor(QTextCursor::Start);
        // Two Delete presses at the start remove two x's, freeing two units again.
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(QString(supp.fld_part4_additionalInfo).size(), limit - 2);
        QGuiApplication::clipboard()->setText(QStringLiteral("12345"));
        // The paste part runs only when the clipboard works. Only "12" of "12345" fits at the
        // start, so the text starts "12x" and ends at the limit.
        if (QGuiApplication::clipboard()->text() == QStringLiteral("12345")) {
            QTest::keySequence(edit, QKeySequence::Paste);
            QCOMPARE(QString(supp.fld_part4_additionalInfo).size(), limit);
            QVERIFY(QString(supp.fld_part4_additionalInfo).startsWith(QStringLiteral("12x")));
        }
    }

    // A longer text, as a file may hold one, is shown and kept whole; it can
    // be shortened but not lengthened.
    void longerPartIVTextIsKeptWhole()
    {
        TaxData_T1134Supplement supp;
        // 9000 characters is more than the 8192 limit.
        const QString stored(9000, QLatin1Char('y'));
        supp.fld_part4_additionalInfo = stored;
        PageHost host(supp);
        QPlainTextEdit* edit = partIVText(host);
        QCOMPARE(edit->toPlainText(), stored);
        // A commit without edits must keep all 9000 characters.
        host.pages().at(6)->PutDataToDoc();
        QCOMPARE(QString(supp.fld_part4_additionalInfo), stored);
        edit->setFocus();
        edit->moveCursor(QTextCursor::End);
        // The text is already over the limit, so typing "z" is refused and the stored text stays
        // unchanged.
        QTest::keyClicks(edit, "z");
        QCOMPARE(QString(supp.fld_part4_additionalInfo), stored);
        // Backspace still works over the limit and shortens the text to 8999.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(QString(supp.fld_part4_additionalInfo).size(), 8999);
    }

    // A character of two units (U+1F600) typed or pasted where only one unit
    // is left is refused whole, never cut in two; with two units left it is
    // taken whole.
    void partIVTextNeverKeepsHalfACharacter_data()
    {
        QTest::addColumn<int>("free");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("taken");
        QTest::newRow("one key, one unit left") << 1 << "key" << false;
        QTest::newRow("a unit at a time, one unit left") << 1 << "units" << false;
        QTest::newRow("pasted, one unit left") << 1 << "paste" << false;
        QTest::newRow("one key, two units left") << 2 << "key" << true;
        QTest::newRow("pasted, two units left") << 2 << "paste" << true;
    }

    void partIVTextNeverKeepsHalfACharacter()
    {
        // free is the number of UTF-16 units left below the limit; how chooses one key event, one
        // event per unit, or a paste.
        QFETCH(int, free);
        QFETCH(QString, how);
        QFETCH(bool, taken);
        const QString grin = QString::fromUcs4(U"\U0001F600");
        // The emoji takes two UTF-16 units, so one free unit is not enough for it.
        QCOMPARE(grin.size(), 2);
        TaxData_T1134Supplement supp;
        const int limit = supp.fld_part4_additionalInfo.m_maxLength;
        // The stored text fills the field up to free units below the limit.
        const QString stored(limit - free, QLatin1Char('x'));
        supp.fld_part4_additionalInfo = stored;
        PageHost host(supp);
        QPlainTextEdit* edit = partIVText(host);
        edit->setFocus();
        edit->moveCursor(QTextCursor::End);
        if (how == QLatin1String("key")) {
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, grin, Qt::NoModifier);
        } else if (how == QLatin1String("units")) {
            // Sends the high and low surrogate as two separate key events, one unit each.
            for (const QChar unit : grin)
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(unit), Qt::NoModifier);
        } else {
            QGuiApplication::clipboard()->setText(grin);
            if (QGuiApplication::clipboard()->text() != grin)
                QSKIP("no clipboard on this platform");
            QTest::keySequence(edit, QKeySequence::Paste);
        }
        // The emoji is either added whole or not at all; the record and the editor must agree in
        // both cases.
        const QString expected = taken ? stored + grin : stored;
        QCOMPARE(edit->toPlainText(), expected);
        QCOMPARE(QString(supp.fld_part4_additionalInfo), expected);
    }

    // A stored text with CR LF line ends is shown and committed unchanged
    // when nobody edits it.
    void partIVTextWithCrLfIsKept()
    {
        TaxData_T1134Supplement supp;
        // The stored text has CR LF line ends, including an empty line between them.
        const QString stored = QStringLiteral("Ledger 2023.\r\nSee the notes.\r\n\r\nEnd.");
        supp.fld_part4_additionalInfo = stored;
        PageHost host(supp);
        BaseTaxPage* page7 = host.pages().at(6);
        QPlainTextEdit* edit = partIVText(host);
        // The editor shows LF-only line ends, so the text it holds differs from the record until
        // something is written back.
        QCOMPARE(edit->toPlainText(), QStringLiteral("Ledger 2023.\nSee the notes.\n\nEnd."));
        edit->setFocus();
        edit->moveCursor(QTextCursor::End);
        // Reading from the record again must leave the cursor at the end of the text.
        page7->GetDataFromDoc();
        QCOMPARE(edit->textCursor().position(), edit->toPlainText().size());
        // With no edit made, the commit must leave the stored CR LF text unchanged and send no
        // report.
        page7->PutDataToDoc();
        QCOMPARE(QString(supp.fld_part4_additionalInfo), stored);
        QVERIFY(host.reports().empty());
    }
};

QUILLET_TEST_MAIN(TestT1134SupplementLaterPages)
#include "tst_t1134supplementpages2.moc"
