/*
 * Builds the T106 slip's two pages and checks them against the slip: exact layout and texts, focus
 * and size settings, which widgets bind which fields and how, and what a user's edit or click
 * does. Expected layouts come from ExpectedLayout calls, partly driven by partIIILines, and are
 * compared with describeLayout. UnboundPages gives the pages as getUIPages returns them; PageHost
 * gives bound pages whose edits reach the slip and its calculation. After typeInto or a click, the
 * tests read both the slip's fields and the refreshed widgets. init and cleanup set and restore
 * the amount editors' default decimals around each test function.
 */
#include "t106/TaxData_T106Slip.h"
#include "t106/TaxData_T106Summary.h"
#include "t106/TaxForm_T106Slip_tab1.h"
#include "t106/TaxForm_T106Slip_tab2.h"

#include "FormFieldCheck.h"
#include "LayoutDescription.h"
#include "PageCheck.h"
#include "PageHost.h"
#include "TestPalette.h"

#include "BaseTaxPage.h"
#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"
#include "StringLineEdit.h"
#include "StyledDateEdit.h"
#include "T106TPMTable.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

#include <memory>

using namespace testsupport;

namespace {

// Style tags passed to label(): one for part headings, the other for group headings inside Part
// III.
const char* const HEADING = ExpectedLayout::HEADING;
const char* const GROUP_HEADING = ExpectedLayout::GROUP_HEADING;

// One line of Part III: its row, text, the stem of its field names, the
// description editor of a "specify" line and whether it has TPM lists.
struct PartIIILine
{
    // Row of the line in Part III's grid, from 4 to 27; rows without a line hold group headings or
    // captions.
    int row;
    QString text;
    // Middle part of the field names: "fld_P3" + stem + "Sold" or "Prch", with "TPM" appended for
    // the methodology lists.
    const char* stem;
    // Field of the description editor placed beside the text; nullptr when the text spans two
    // columns on its own.
    const char* spec;
    // False for the six lines that have no TPM fields, which therefore get no combo boxes.
    bool tpm;
};

// A function-local static, built on the first call and shared by every later layout.
const QVector<PartIIILine>& partIIILines()
{
    static const QVector<PartIIILine> lines = {
        {4, QStringLiteral("Stock in trade/raw materials"), "TangibleStock", nullptr, true},
        {5, QStringLiteral("Other (specify):"), "TangibleOther", "fld_P3TangibleOtherSpec", true},
        {8, QStringLiteral("Rents"), "Rents", nullptr, true},
        {9, QStringLiteral("Royalties (e.g.for the use of patents, trademarks, secret formulas, know-how)"), "Royal",
         nullptr, true},
        {10, QStringLiteral("License or franchise fees"), "LicFee", nullptr, true},
        {11, QStringLiteral("Intangible property or rights (acquired or disposed of)"), "Intangible", nullptr, true},
        {13, QStringLiteral("Management, financial, administrative, marketing, training, etc"), "Mgmt", nullptr, true},
        {14, QStringLiteral("Engineering, technical, construction, etc"), "Egnr", nullptr, true},
        {15, QStringLiteral("Research and development"), "Rsch", nullptr, true},
        {16, QStringLiteral("Commissions"), "Cmsn", nullptr, true},
        {18, QStringLiteral("Interest"), "Inst", nullptr, false},
        {19, QStringLiteral("Dividends (e.g., common stock, preferred stock, deemed dividends)"), "Dvnd", nullptr,
         false},
        {20, QStringLiteral("Sale of financial property (including factoring, securitizations and securities)"), "Sale",
         nullptr, false},
        {21, QStringLiteral("Lease payments"), "Leas", nullptr, false},
        {22, QStringLiteral("Securities Lending (fees and compensation payments)"), "Secu", nullptr, false},
        {23, QStringLiteral("Insurance"), "Insu", nullptr, true},
        // An en dash.
        {24, QStringLiteral("Other (excluding derivatives \u2013 see Part V):"), "FinaOther", "fld_P3FinaOtherSpec",
         true},
        {26, QStringLiteral("Reimbursement of expenses."), "Reim", nullptr, false},
        {27, QStringLiteral("Other:"), "OtherOther", "fld_P3OtherOtherSpec", true},
    };
    return lines;
}

QStringList page1Layout()
{
    ExpectedLayout e;
    // Action code and Part I
    e.grid("gridLayout");
    e.gap(0, 28);
    e.line(0, 1, 8, "line");
    e.rightEdge(0, 9);
    e.label(1, 1, 7, QStringLiteral("Action code"), HEADING);
    e.label(2, 1, 3, QStringLiteral("For amended filing, indicate action for this slip: "));
    // The four action buttons share one box, in id order 0 to 3, as radioGroups checks.
    e.hbox(2, 4, 7, "fld_slipAction", {"Original/Unmodified", "Modified", "Deleted", "New"});
    e.label(3, 1, 3, QStringLiteral("For amended filing if this slip is to deleted, states reason: "));
    e.hbox(3, 4, 7, "fld_delReason", {"Duplicate", "Filed in Error", "Other"});
    e.gap(4, 16);
    e.label(5, 1, 7, QStringLiteral("Part I - Reporting person/partnership identification"), HEADING);
    // The claim type buttons sit on rows 6 and 8 yet form one group; radioGroups checks that they
    // still exclude each other.
    e.radio(6, 1, 3, "fld_ClaimType_0", QStringLiteral("Corporation's Business Number"));
    e.label(6, 4, 7, QStringLiteral("For what taxation year are you filing this slip?"));
    // The number parts and both dates are disabled on the page; bindings lists them as display
    // kinds.
    e.widget(7, 1, "StringLineEdit", "fld_BN1", "disabled max 9");
    e.label(7, 2, QStringLiteral("RC"));
    e.widget(7, 3, "StringLineEdit", "fld_BN2", "disabled max 4");
    e.label(7, 4, QStringLiteral("From:"), "right");
    e.widget(7, 5, "StyledDateEdit", "fld_fromdate", "disabled");
    e.label(7, 6, QStringLiteral("To:"));
    e.widget(7, 7, "StyledDateEdit", "fld_todate", "disabled");
    e.radio(8, 1, 3, "fld_ClaimType_1", QStringLiteral("Partnership's Identification Number"));
    e.widget(9, 1, "StringLineEdit", "fld_PN1", "disabled max 9");
    e.label(9, 2, QStringLiteral("RZ"));
    e.widget(9, 3, "StringLineEdit", "fld_PN2", "disabled max 4");
    e.gap(10, 16);
    e.widths(11, 8, {100, 16, 50, 50, 65, 50, 65});

    // Part II
    e.grid("gridLayout1");
    e.gap(0, 28);
    e.label(1, 1, 8, QStringLiteral("Part II - Non-resident information"), HEADING);
    e.label(2, 1, QStringLiteral("1."));
    e.label(2, 2, 3, QStringLiteral("Name of the non-resident"));
    e.widget(2, 4, 8, "StringLineEdit", "fld_NonResiName");
    e.label(3, 1, QStringLiteral("2."));
    e.label(3, 2, 3, QStringLiteral("Address of the non-resident"));
    e.widget(3, 4, 5, "StringLineEdit", "fld_NonResiAddr");
    e.label(3, 6, 7, QStringLiteral("Country (3 letters, like USA)"), "right");
    // The max tags here and on the code and item 5 editors set the limits that typingLimits types
    // against: 3 for countries, 6 for codes.
    e.widget(3, 8, "StringLineEdit", "fld_NonResiCountry", "max 3");
    e.label(4, 1, QStringLiteral("3."));
    e.label(4, 2, QStringLiteral("Type of relationship:"));
    e.radio(4, 3, 3, "fld_RelType_0", QStringLiteral("1"));
    e.label(4, 4, QStringLiteral("Non-resident is controlled by"));
    e.radio(4, 5, 5, "fld_RelType_1", QStringLiteral("2"));
    e.label(4, 6, QStringLiteral("Non-resident controls"));
    e.radio(4, 7, 7, "fld_RelType_2", QStringLiteral("3"));
    e.label(4, 8, QStringLiteral("Other"));
    e.label(5, 3, 4, QStringLiteral("reporting person/partnership"));
    e.label(5, 5, 6, QStringLiteral("reporting person/partnership"));
    e.label(6, 2, 7,
            QStringLiteral("If '1', is the non-resident in a country with which Canada does not have a tax treaty?"));
    e.hbox(6, 8, 8, "fld_NoTreaty", {"Yes", "No"});
    e.label(7, 1, QStringLiteral("4."));
    e.label(7, 2, 8,
            QStringLiteral("State the main business activities for the transactions reported in Part III by entering "
                           "the appropriate NAICS code(s):"));
    e.widget(8, 2, "StringLineEdit", "fld_NAICS_1", "max 6");
    e.widget(8, 4, "StringLineEdit", "fld_NAICS_2", "max 6");
    e.widget(8, 6, "StringLineEdit", "fld_NAICS_3", "max 6");
    e.widget(8, 8, "StringLineEdit", "fld_NAICS_4", "max 6");
    e.label(9, 1, QStringLiteral("5."));
    e.label(9, 2, 8,
            QStringLiteral("State the main countries for the transactions reported in Part III (3 letters, like USA, "
                           "GBR, CHN)"));
    e.widget(10, 2, "StringLineEdit", "fld_Country_1", "max 3");
    e.widget(10, 4, "StringLineEdit", "fld_Country_2", "max 3");
    e.widget(10, 6, "StringLineEdit", "fld_Country_3", "max 3");
    e.widget(10, 8, "StringLineEdit", "fld_Country_4", "max 3");
    e.label(11, 1, QStringLiteral("6."));
    e.label(11, 2, 7,
            QStringLiteral("Have you prepared or obtained contemporaneous documentation as described in subsection "
                           "247(4)"));
    e.hbox(11, 8, 8, "fld_PrepDoc", {"Yes", "No"});
    e.label(12, 2, 7,
            QStringLiteral("of the Income Tax Act for the tax year/fiscal period with respect to the non-resident?"));
    e.label(13, 1, QStringLiteral("7."));
    e.label(
        13, 2, 7,
        QStringLiteral("Have any of the transfer pricing methodologies (TPM) changed since the previous reporting"));
    e.hbox(13, 8, 8, "fld_TPMChanged", {"Yes", "No"});
    e.label(14, 2, 7, QStringLiteral("period with respect to the non-resident?"));
    e.widths(15, 8, {15, 90, 15, 90, 15, 90, 15, 90});

    // Part III
    e.grid("gridLayout2");
    e.gap(0, 28);
    e.label(1, 1, 6, QStringLiteral("Part III - Transactions between reporting person/partnership and non-resident"),
            HEADING);
    // Captions go over amount columns 3 and 5; only the second caption line of each header (rows 3
    // and 7) also names TPM columns 4 and 6.
    const auto captions = [&e](int row, const char* first, const char* second) {
        e.label(row, 3, QLatin1String(first));
        if (row == 3 || row == 7)
            e.label(row, 4, QStringLiteral("TPM"));
        e.label(row, 5, QLatin1String(second));
        if (row == 3 || row == 7)
            e.label(row, 6, QStringLiteral("TPM"));
    };
    // Rows 3 and 7 also carry a caption line, and the loop adds each group heading before those
    // captions.
    const QMap<int, QString> groups = {{3, QStringLiteral("Tangible Property")},
                                       {7, QStringLiteral("Rents, Royalties and Intangible Property")},
                                       {12, QStringLiteral("Services")},
                                       {17, QStringLiteral("Financial")},
                                       {25, QStringLiteral("Other")}};
    // Row 2, the first caption line, comes before the loop so that it heads the Part III lines.
    captions(2, "Sold to", "Purchased from");
    // The calls inside each row follow the expected line order: row 6's captions, then any group
    // heading with its captions, then the row's Part III line.
    for (int row = 3; row <= 27; ++row) {
        if (row == 6)
            captions(6, "Revenue from", "Expenditure to");
        if (groups.contains(row)) {
            e.label(row, 1, 2, groups[row], GROUP_HEADING);
            if (row == 3 || row == 7)
                captions(row, "non-resident", "non-resident");
        }
        for (const PartIIILine& line : partIIILines()) {
            if (line.row != row)
                continue;
            // A specify line puts its text in column 1 and its description editor in column 2; any
            // other line lets its text span both.
            if (line.spec) {
                e.label(row, 1, line.text);
                e.widget(row, 2, "StringLineEdit", line.spec);
            } else {
                e.label(row, 1, 2, line.text);
            }
            // Stem "Rents" gives fld_P3RentsSold, fld_P3RentsSoldTPM, fld_P3RentsPrch and
            // fld_P3RentsPrchTPM, in that order.
            const QByteArray stem = QByteArray("fld_P3") + line.stem;
            e.widget(row, 3, "DoubleLineEdit", stem + "Sold");
            if (line.tpm)
                e.widget(row, 4, "CT1ComboBox", stem + "SoldTPM");
            e.widget(row, 5, "DoubleLineEdit", stem + "Prch");
            if (line.tpm)
                e.widget(row, 6, "CT1ComboBox", stem + "PrchTPM");
        }
    }
    // Row 28 holds boxes A and B, both disabled because Calculate fills them.
    e.label(28, 1, 2, QStringLiteral("Please enter the total of all entries made in each column of Part III:"));
    e.widget(28, 3, "DoubleLineEdit", "fld_P3TotalSold", "disabled");
    e.label(28, 4, QStringLiteral("A"));
    e.widget(28, 5, "DoubleLineEdit", "fld_P3TotalPrch", "disabled");
    e.label(28, 6, QStringLiteral("B"));
    e.widths(29, 18, {50, 160, 65, 65, 65, 65});
    e.line(30, 1, 7, "line1");
    e.rightEdge(30, 8);
    return e.lines;
}

// Parts IV to VI: every grid has the same columns, amounts in 3, 5, 7, 9.
const QVector<int> PAGE2_WIDTHS = {180, 10, 65, 10, 65, 10, 65, 10, 65};

// The two caption rows shared by Parts IV and VI; each caption spans a pair of columns ending at
// an amount column.
void balanceCaptions(ExpectedLayout& e)
{
    e.label(2, 2, 3, QStringLiteral("Beginning"), "centre");
    e.label(2, 8, 9, QStringLiteral("Ending"), "centre");
    e.label(3, 2, 3, QStringLiteral("balance"), "centre");
    e.label(3, 4, 5, QStringLiteral("Increase"), "centre");
    e.label(3, 6, 7, QStringLiteral("Decrease"), "centre");
    e.label(3, 8, 9, QStringLiteral("balance"), "centre");
}

// A line of four amounts, the last one shown only.
void balanceLine(ExpectedLayout& e, int row, const QString& text, const QByteArray& prefix, const char* stem)
{
    e.label(row, 1, text);
    // The field is prefix + Begin/Incr/Decr/End + stem: "fld_Part4" with "ACB" runs from
    // fld_Part4BeginACB to fld_Part4EndACB, and only the ending balance is disabled.
    e.widget(row, 3, "DoubleLineEdit", prefix + "Begin" + stem);
    e.widget(row, 5, "DoubleLineEdit", prefix + "Incr" + stem);
    e.widget(row, 7, "DoubleLineEdit", prefix + "Decr" + stem);
    e.widget(row, 9, "DoubleLineEdit", prefix + "End" + stem, "disabled");
}

// Lists page 2: Parts IV, V and VI, each grid ending with the same widths row; as on page 1, the
// first grid opens with a line and the last closes with one.
QStringList page2Layout()
{
    ExpectedLayout e;
    // Part IV
    e.grid("gridLayout");
    e.gap(0, 28);
    e.line(0, 1, 10, "line");
    e.rightEdge(0, 11);
    e.label(1, 1, 9, QStringLiteral("Part IV - Loans, advances, investments and similar amounts"), HEADING);
    balanceCaptions(e);
    balanceLine(e, 4, QStringLiteral("Amounts owed by reporting person/partnership"), "fld_Part4", "OwedBy");
    balanceLine(e, 5, QStringLiteral("Amounts owed to reporting person/partnership"), "fld_Part4", "OwedTo");
    balanceLine(e, 6, QStringLiteral("Investment in non-resident (ACB)"), "fld_Part4", "ACB");
    e.label(7, 1, QStringLiteral("Please enter the total of all entries made in each column of Part IV"));
    e.label(7, 4, QStringLiteral("C"), "right");
    e.widget(7, 5, "DoubleLineEdit", "fld_Part4IncrTotal", "disabled");
    e.label(7, 6, QStringLiteral("D"), "right");
    e.widget(7, 7, "DoubleLineEdit", "fld_Part4DecrTotal", "disabled");
    e.widths(8, 8, PAGE2_WIDTHS);

    // Part V
    e.grid("gridLayout1");
    e.gap(0, 28);
    e.label(1, 1, 9, QStringLiteral("Part V - Derivatives"), HEADING);
    e.label(2, 2, 3, QStringLiteral("Number of"), "centre");
    e.label(2, 4, 5, QStringLiteral("Notional"), "centre");
    e.label(2, 6, 7, QStringLiteral("Revenue from"), "centre");
    e.label(2, 8, 9, QStringLiteral("Expenditure to"), "centre");
    e.label(3, 2, 3, QStringLiteral("contracts"), "centre");
    e.label(3, 4, 5, QStringLiteral("amount"), "centre");
    e.label(3, 6, 7, QStringLiteral("non-resident"), "centre");
    e.label(3, 8, 9, QStringLiteral("non-resident"), "centre");
    const QStringList contracts = {
        "101 Interest Rate Contracts",
        "102 Foreign Exchange Contracts",
        "103 Credit Contracts",
        "104 Equity Contracts",
        "105 Commodity Contracts",
        "106 Index Contracts",
        "107 Fees (including commissions)",
        "108 Other payments / receipts (specify).",
    };
    for (int k = 0; k < contracts.size(); ++k) {
        const int row = 4 + k;
        const QByteArray line = QByteArray::number(101 + k);
        e.label(row, 1, contracts[k]);
        e.widget(row, 3, "DoubleLineEdit", "fld_Part5NumCtrt" + line);
        e.widget(row, 5, "DoubleLineEdit", "fld_Part5NotionalAmt" + line);
        e.widget(row, 7, "DoubleLineEdit", "fld_Part5Revenue" + line);
        e.widget(row, 9, "DoubleLineEdit", "fld_Part5Exp" + line);
    }
    // Row 13 shows boxes E to H under their columns; row 14 shows box I, which adds A, B, C, D, G
    // and H as its label says and calculateTotals confirms.
    e.label(12, 1, QStringLiteral("Please enter the total of all entries made in each"));
    e.label(13, 1, QStringLiteral("column of Part V"));
    e.label(13, 2, QStringLiteral("E"), "right");
    e.widget(13, 3, "DoubleLineEdit", "fld_Part5NumCtrtTotal", "disabled");
    e.label(13, 4, QStringLiteral("F"), "right");
    e.widget(13, 5, "DoubleLineEdit", "fld_Part5NotionalAmtTotal", "disabled");
    e.label(13, 6, QStringLiteral("G"), "right");
    e.widget(13, 7, "DoubleLineEdit", "fld_Part5RevenueTotal", "disabled");
    e.label(13, 8, QStringLiteral("H"), "right");
    e.widget(13, 9, "DoubleLineEdit", "fld_Part5ExpTotal", "disabled");
    e.label(14, 1, 5,
            QStringLiteral("Please enter in box I the total of all entries made in boxes A, B, C, D, G and H"));
    e.label(14, 6, QStringLiteral("I"), "right");
    e.widget(14, 7, "DoubleLineEdit", "fld_Part5Total", "disabled");
    e.widths(15, 8, PAGE2_WIDTHS);

    // Part VI
    e.grid("gridLayout2");
    e.gap(0, 28);
    e.label(1, 1, 9, QStringLiteral("Part VI - Current accounts"), HEADING);
    balanceCaptions(e);
    balanceLine(e, 4, QStringLiteral("Amount of accounts payable"), "fld_Part6", "Payable");
    balanceLine(e, 5, QStringLiteral("Amount of accounts receivable"), "fld_Part6", "Recvable");
    e.widths(6, 18, PAGE2_WIDTHS);
    e.line(7, 1, 10, "line1");
    e.rightEdge(7, 11);
    return e.lines;
}

// The slip's pages as getUIPages makes them, not yet bound: what the layout
// alone gives.
struct UnboundPages
{
    // getUIPages hands back raw pointers; unique_ptr takes each one, so the pages are deleted with
    // this object.
    std::vector<std::unique_ptr<BaseTaxPage>> pages;
    // getUIPages' return value, which pageClasses expects to be 1.
    int result = 0;

    explicit UnboundPages(TaxData_T106Slip& slip)
    {
        std::list<BaseTaxPage*> made;
        // Called with nullptr as the second argument; the pages come back unbound, as pageClasses
        // checks.
        result = slip.getUIPages(made, nullptr);
        for (BaseTaxPage* page : made)
            pages.emplace_back(page);
    }
};

// Searches the pages in turn, children at any depth, and returns the first W with that object
// name, or nullptr when no page has one.
template <typename W>
W* find(const std::vector<BaseTaxPage*>& pages, const QString& name)
{
    for (BaseTaxPage* page : pages) {
        if (W* w = page->findChild<W*>(name))
            return w;
    }
    return nullptr;
}

// Types into an editor as a user does, ending with Return.
void typeInto(QLineEdit* edit, const QString& text)
{
    // Clearing first makes the typed text replace the editor's content rather than join it; Return
    // ends the edit, after which the tests read the value back from the slip.
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Fields ending in TPM, in field-list order; tpmLists expects 26 of them, with the combo boxes in
// the same order.
QStringList tpmFieldNames(const TaxData_T106Slip& slip)
{
    QStringList names;
    for (const CField* field : slip.getFieldList()) {
        if (field->objectName().endsWith(QLatin1String("TPM")))
            names << field->objectName();
    }
    return names;
}

} // namespace

class TestT106SlipPages : public QObject
{
    Q_OBJECT

private slots:
    // Pages made outside a PageHost get the program's amount editors too.
    void init() { DoubleLineEdit::s_defDecimals = 0; }
    // Restores 2 after each test function, so the static value set by init lasts no longer than
    // the test.
    void cleanup() { DoubleLineEdit::s_defDecimals = 2; }

    // checkFormPages is given the page count 2.
    void pagesPassThePageChecks()
    {
        TaxData_T106Slip slip;
        checkFormPages(slip, 2);
    }

    // A slip page handed a form of another class binds nothing: filling it
    // and writing it back neither crash nor touch that form.
    void pageOnAnotherFormBindsNothing()
    {
        // A summary form with claim type 1 stands in place of a slip; it must still hold 1 after
        // the pages sync and write back.
        TaxData_T106Summary summary;
        summary.fld_ClaimType = 1;
        TaxForm_T106Slip_tab1 page1(1, &summary, nullptr);
        TaxForm_T106Slip_tab2 page2(2, &summary, nullptr);
        // Each page counts as bound yet has no bindings, so syncData and PutDataToDoc have nothing
        // to read or write.
        for (BaseTaxPage* page : {static_cast<BaseTaxPage*>(&page1), static_cast<BaseTaxPage*>(&page2)}) {
            page->syncData();
            page->PutDataToDoc();
            QVERIFY(page->isBound());
            QVERIFY(page->bindings().empty());
        }
        QCOMPARE(summary.fld_ClaimType.m_val, 1);
    }

    void pageClasses()
    {
        TaxData_T106Slip slip;
        UnboundPages made(slip);
        QCOMPARE(made.result, 1);
        QCOMPARE(int(made.pages.size()), 2);
        // Each page's class name is also its object name and window title; the pages are 735 by
        // 630, numbered from 1 and tied to the slip, though not yet bound.
        for (int k = 0; k < 2; ++k) {
            BaseTaxPage* page = made.pages[size_t(k)].get();
            const QString cls = QStringLiteral("TaxForm_T106Slip_tab%1").arg(k + 1);
            QCOMPARE(QLatin1String(page->metaObject()->className()), cls);
            QCOMPARE(page->objectName(), cls);
            QCOMPARE(page->windowTitle(), cls);
            QCOMPARE(page->size(), QSize(735, 630));
            QVERIFY(!page->autoFillBackground());
            QCOMPARE(page->getPageNo(), k + 1);
            QCOMPARE(page->getForm(), static_cast<CTaxData_Form*>(&slip));
            QVERIFY(!page->isBound());
        }
    }

    void layout_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("page 1") << 0 << page1Layout();
        QTest::newRow("page 2") << 1 << page2Layout();
    }

    // Every object of the layout with its place, name, text and looks, in
    // creation order; nothing else on the page.
    void layout()
    {
        QFETCH(int, page);
        QFETCH(QStringList, expected);
        TaxData_T106Slip slip;
        UnboundPages made(slip);
        const BaseTaxPage* p = made.pages.at(size_t(page)).get();
        QCOMPARE(describeLayout(p), expected);

        // The widgets were created in the order the layout holds them.
        QCOMPARE(childWidgetNames(p), layoutWidgetNames(p));
    }

    // The texts by object name, en dash and trailing blanks included, and
    // counted against the page's tables.
    void texts()
    {
        TaxData_T106Slip slip;
        UnboundPages made(slip);
        const QMap<QString, QString> page1 = pageTexts(made.pages[0].get());
        const QMap<QString, QString> page2 = pageTexts(made.pages[1].get());
        // pageTexts maps object names to texts; the counts cover every named text on each page, so
        // any added or lost label changes them.
        QCOMPARE(page1.size(), 73 + 18 + 2);
        QCOMPARE(page2.size(), 47);
        QCOMPARE(page1.value("label1"), QStringLiteral("For amended filing, indicate action for this slip: "));
        QCOMPARE(page1.value("label2"),
                 QStringLiteral("For amended filing if this slip is to deleted, states reason: "));
        // Date editors report their display format as their text.
        QCOMPARE(page1.value("fld_fromdate"), QStringLiteral("yyyy/MM/dd"));
        QCOMPARE(page1.value("fld_todate"), QStringLiteral("yyyy/MM/dd"));
        QCOMPARE(page1.value("label72"), QStringLiteral("B"));
        // Looked up by value: the en dash must reach the label unchanged, and the label's name
        // only has to start with "label".
        QVERIFY(page1.key(QStringLiteral("Other (excluding derivatives \u2013 see Part V):")).startsWith("label"));
        QCOMPARE(page2.value("label13"), QStringLiteral("Part V - Derivatives"));
        QCOMPARE(page2.value("label38"), QStringLiteral("Part VI - Current accounts"));
        QCOMPARE(page2.value("label46"), QStringLiteral("Amount of accounts receivable"));
    }

    // Combo boxes take the tab only until they are bound; date editors and
    // radio buttons take strong focus, the buttons at a fixed size.
    void focusAndSizes()
    {
        TaxData_T106Slip slip;
        UnboundPages made(slip);
        BaseTaxPage* page = made.pages[0].get();
        const QList<CT1ComboBox*> lists = page->findChildren<CT1ComboBox*>();
        // Twenty-six lists, two for each of the 13 lines with TPM; before binding they take the
        // tab only and hold no items.
        QCOMPARE(lists.size(), 26);
        for (const CT1ComboBox* list : lists) {
            QCOMPARE(list->focusPolicy(), Qt::TabFocus);
            QCOMPARE(list->count(), 0);
        }
        for (const StyledDateEdit* edit : page->findChildren<StyledDateEdit*>())
            QCOMPARE(edit->focusPolicy(), Qt::StrongFocus);
        const QList<QRadioButton*> radios = page->findChildren<QRadioButton*>();
        // Eighteen buttons: 4 for the action, 3 for the reason, 2 for the claim type, 3 for the
        // relationship and 2 for each of the treaty, documentation and TPM questions.
        QCOMPARE(radios.size(), 18);
        for (const QRadioButton* radio : radios) {
            QCOMPARE(radio->focusPolicy(), Qt::StrongFocus);
            QCOMPARE(radio->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
            QCOMPARE(radio->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        }
        // Page 2 sets no focus, size policy or limit of its own.
        for (const QLineEdit* edit : made.pages[1]->findChildren<QLineEdit*>()) {
            QCOMPARE(edit->focusPolicy(), Qt::StrongFocus);
            QCOMPARE(edit->maxLength(), NO_MAX_LENGTH);
            QCOMPARE(edit->sizePolicy(), QLineEdit().sizePolicy());
        }

        // Binding page 1 through syncData, with no host, switches its lists to strong focus.
        page->syncData();
        for (const CT1ComboBox* list : lists)
            QCOMPARE(list->focusPolicy(), Qt::StrongFocus);
    }

    void bindings_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QStringList>("display");
        // Page 1: the 38 amounts are the 19 Part III lines times sold and purchased. The 14 texts
        // are name, address, country, four codes, four countries and three descriptions. Shown
        // only are the two totals, the two dates and the four number parts.
        QTest::newRow("page 1") << 0 << QStringList{"amount 38",       "amount (display) 2", "radio group 7",
                                                    "combo 26",        "date (display) 2",   "text 14",
                                                    "text (display) 4"}
                                << QStringList{"fld_P3TotalPrch", "fld_P3TotalSold", "fld_fromdate", "fld_todate",
                                               "fld_BN1",         "fld_BN2",         "fld_PN1",      "fld_PN2"};
        // Page 2: the 47 editable amounts are 9 in Part IV, 32 in Part V and 6 in Part VI; the 12
        // shown only are the ending balances and the boxes C to I.
        QTest::newRow("page 2") << 1 << QStringList{"amount 47", "amount (display) 12"}
                                << QStringList{"fld_Part4DecrTotal",        "fld_Part4EndACB",
                                               "fld_Part4EndOwedBy",        "fld_Part4EndOwedTo",
                                               "fld_Part4IncrTotal",        "fld_Part5ExpTotal",
                                               "fld_Part5NotionalAmtTotal", "fld_Part5NumCtrtTotal",
                                               "fld_Part5RevenueTotal",     "fld_Part5Total",
                                               "fld_Part6EndPayable",       "fld_Part6EndRecvable"};
    }

    // How many widgets of each kind, and which ones only show their fields.
    void bindings()
    {
        QFETCH(int, page);
        QFETCH(QStringList, kinds);
        QFETCH(QStringList, display);
        TaxData_T106Slip slip;
        PageHost host(slip);
        QMap<QString, int> counts;
        QStringList shown;
        // Kind counts are compared after sorting, but display names keep the order the bindings
        // list yields, which the expected lists fix as by kind, then by name.
        for (const BaseTaxPage::Binding& b : host.pages().at(size_t(page))->bindings()) {
            ++counts[QLatin1String(BaseTaxPage::kindName(b.kind))];
            if (BaseTaxPage::isDisplayKind(b.kind))
                shown << b.name;
        }
        QStringList seen;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            seen << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        seen.sort();
        kinds.sort();
        QCOMPARE(seen, kinds);
        QCOMPARE(shown, display);
    }

    // The slip's field list without the four fields no page shows is the
    // two pages' bound widgets, each field once.
    void everyShownFieldIsBoundOnce()
    {
        TaxData_T106Slip slip;
        PageHost host(slip);
        QStringList bound;
        for (const BaseTaxPage* page : host.pages()) {
            for (const BaseTaxPage::Binding& b : page->bindings())
                bound << b.field->objectName();
        }
        QStringList fields;
        for (const CField* field : slip.getFieldList())
            fields << field->objectName();
        // removeOne must find each of the four unshown fields, so a renamed one fails here; after
        // sorting, a field bound twice or never makes the lists differ.
        for (const char* hidden : {"fld_sumStatus", "fld_indexSlip", "fld_TotalSlips", "fld_iNonResiCountry"})
            QVERIFY(fields.removeOne(QLatin1String(hidden)));
        bound.sort();
        fields.sort();
        QCOMPARE(bound, fields);
    }

    // The radio groups of page 1, each button's id its position.
    void radioGroups()
    {
        TaxData_T106Slip slip;
        PageHost host(slip);
        const BaseTaxPage* page = host.pages().front();
        // Direct children only, in the page's child order, which the expected list fixes.
        const QList<QButtonGroup*> groups = page->findChildren<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
        QStringList seen;
        for (const QButtonGroup* group : groups) {
            QStringList buttons;
            // Each button is listed with its id, which must equal the digit at the end of its
            // name.
            for (QAbstractButton* button : group->buttons())
                buttons << QStringLiteral("%1=%2").arg(button->objectName()).arg(group->id(button));
            seen << group->objectName() + QLatin1Char(' ') + buttons.join(QLatin1Char(' '));
        }
        const QStringList expected = {
            "fld_slipAction fld_slipAction_0=0 fld_slipAction_1=1 fld_slipAction_2=2 fld_slipAction_3=3",
            "fld_delReason fld_delReason_0=0 fld_delReason_1=1 fld_delReason_2=2",
            "fld_ClaimType fld_ClaimType_0=0 fld_ClaimType_1=1",
            "fld_RelType fld_RelType_0=0 fld_RelType_1=1 fld_RelType_2=2",
            "fld_NoTreaty fld_NoTreaty_0=0 fld_NoTreaty_1=1",
            "fld_PrepDoc fld_PrepDoc_0=0 fld_PrepDoc_1=1",
            "fld_TPMChanged fld_TPMChanged_0=0 fld_TPMChanged_1=1",
        };
        QCOMPARE(seen, expected);
        for (const QButtonGroup* group : groups)
            QVERIFY(group->exclusive());

        // The partnership button, added to its group later, still excludes
        // the corporation button.
        find<QAbstractButton>(host.pages(), "fld_ClaimType_0")->click();
        find<QAbstractButton>(host.pages(), "fld_ClaimType_1")->click();
        QVERIFY(!find<QAbstractButton>(host.pages(), "fld_ClaimType_0")->isChecked());
        // The click also writes 1 to the slip's claim type.
        QCOMPARE(slip.fld_ClaimType.m_val, 1);
    }

    void totalsAfterAnEdit_data()
    {
        // Expected values include the slip's preset amounts wherever a total covers them: box A is
        // 300 of interest + 1200 of rents = 1500.
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("total");
        QTest::addColumn<double>("expected");
        // The slip holds 300 of interest received, 50 of expenses reimbursed
        // and 1000 owed at the beginning of the year.
        QTest::newRow("box A") << "fld_P3RentsSold"
                               << "1200"
                               << "fld_P3TotalSold" << 1500.0;
        // Box B: 50 reimbursed + 70 typed = 120.
        QTest::newRow("box B") << "fld_P3OtherOtherPrch"
                               << "70"
                               << "fld_P3TotalPrch" << 120.0;
        // Box I: 1500 (A) + 50 (B) = 1550, with the edit on page 1 and the total on page 2.
        QTest::newRow("box I on page 2 after page 1") << "fld_P3RentsSold"
                                                      << "1200"
                                                      << "fld_Part5Total" << 1550.0;
        // 1000 at the beginning + 250 of increase = 1250.
        QTest::newRow("ending balance") << "fld_Part4IncrOwedBy"
                                        << "250"
                                        << "fld_Part4EndOwedBy" << 1250.0;
        QTest::newRow("box C") << "fld_Part4IncrOwedBy"
                               << "250"
                               << "fld_Part4IncrTotal" << 250.0;
        // A negative decrease is kept as typed, so box D shows -20.
        QTest::newRow("box D") << "fld_Part4DecrACB"
                               << "-20"
                               << "fld_Part4DecrTotal" << -20.0;
        QTest::newRow("box E") << "fld_Part5NumCtrt101"
                               << "5"
                               << "fld_Part5NumCtrtTotal" << 5.0;
        QTest::newRow("contracts are not in box I") << "fld_Part5NumCtrt101"
                                                    << "5"
                                                    << "fld_Part5Total" << 350.0;
        // Typed with a group separator, "9,000" is read as 9000.
        QTest::newRow("box F") << "fld_Part5NotionalAmt108"
                               << "9,000"
                               << "fld_Part5NotionalAmtTotal" << 9000.0;
        // 350 + 40 of revenue through box G = 390.
        QTest::newRow("box G and box I") << "fld_Part5Revenue103"
                                         << "40"
                                         << "fld_Part5Total" << 390.0;
        QTest::newRow("box H") << "fld_Part5Exp107"
                               << "15"
                               << "fld_Part5ExpTotal" << 15.0;
        // A decrease of 30 from a zero beginning leaves -30.
        QTest::newRow("accounts receivable") << "fld_Part6DecrRecvable"
                                             << "30"
                                             << "fld_Part6EndRecvable" << -30.0;
        QTest::newRow("accounts payable") << "fld_Part6BeginPayable"
                                          << "80"
                                          << "fld_Part6EndPayable" << 80.0;
    }

    // A total is shown only, and shows the slip's calculation after an edit
    // of an amount, on either page.
    void totalsAfterAnEdit()
    {
        QFETCH(QString, amount);
        QFETCH(QString, typed);
        QFETCH(QString, total);
        QFETCH(double, expected);
        TaxData_T106Slip slip;
        // Calculated before the host is built, so the pages open with totals that already include
        // the preset amounts.
        QVERIFY(setFieldValues(slip, "fld_P3InstSold=300;fld_P3ReimPrch=50;fld_Part4BeginOwedBy=1000"));
        slip.Calculate();
        PageHost host(slip);
        // find returns nullptr for an unknown name; the next check stops the row before either
        // editor is used.
        auto* edit = find<DoubleLineEdit>(host.pages(), amount);
        auto* shown = find<DoubleLineEdit>(host.pages(), total);
        QVERIFY(edit && shown);
        // The amount must be editable and the total disabled.
        QVERIFY(edit->isEnabled());
        QVERIFY(!shown->isEnabled());

        typeInto(edit, typed);
        // The single edit must give exactly one report to the host.
        QCOMPARE(host.reports().size(), size_t(1));
        // The total's text must match its own formatting of the expected value, and the slip's
        // field must hold the value itself.
        QCOMPARE(shown->text(), shown->textForValue(expected));
        QCOMPARE(slip.findField(total.toStdString())->getVariant().toDouble(), expected);
    }

    // The methodology lists: loaded with the table's rows, each showing its
    // field, and none of them written while the pages were built.
    void tpmLists()
    {
        TaxData_T106Slip slip;
        const QStringList names = tpmFieldNames(slip);
        QCOMPARE(names.size(), 26);
        // Each TPM field gets 1 + k % (rows - 1), cycling from 1 to rows - 1 and never 0; with 5
        // rows the fields hold 1, 2, 3, 4, 1, 2 and so on. rows > 2 keeps at least two different
        // values, so each list must show its own field's choice.
        const int rows = Global_T106TPM_Info.size();
        QVERIFY(rows > 2);
        int k = 0;
        for (const QString& name : names)
            static_cast<CIntField*>(slip.findField(name.toStdString()))->m_val = 1 + k++ % (rows - 1);

        PageHost host(slip);
        // Building the pages must write no field, which changedByBuild would list, and must report
        // nothing.
        QVERIFY2(host.changedByBuild().isEmpty(), qPrintable(host.changedByBuild().join(", ")));
        QVERIFY(host.reports().empty());
        QStringList lists;
        for (const CT1ComboBox* list : host.pages().front()->findChildren<CT1ComboBox*>()) {
            lists << list->objectName();
            const auto* field = static_cast<const CIntField*>(slip.findField(list->objectName().toStdString()));
            QVERIFY(field);
            // Each list holds every table row and selects the row at its field's value, and that
            // row's text starts with the table's two-character code.
            QCOMPARE(list->count(), rows);
            QCOMPARE(list->currentIndex(), field->m_val);
            QCOMPARE(list->itemText(field->m_val).left(2), QLatin1String(Global_T106TPM_Info[field->m_val].szCode));
        }
        QCOMPARE(lists, names);

        // The first item is no methodology.
        auto* list = find<CT1ComboBox>(host.pages(), "fld_P3InsuPrchTPM");
        // Index 0 writes 0 to the field, so the first row stands for no methodology, matching
        // validateAmtAndTPM, where code 0 counts as none.
        list->setCurrentIndex(0);
        QCOMPARE(slip.fld_P3InsuPrchTPM.m_val, 0);
        list->setCurrentIndex(rows - 1);
        QCOMPARE(slip.fld_P3InsuPrchTPM.m_val, rows - 1);
    }

    void answersAfterRecalculation_data()
    {
        QTest::addColumn<QString>("slip");
        QTest::addColumn<QString>("click");
        QTest::addColumn<QString>("shown");
        // Each row's settings follow fld_RelType=0. On a first filing any click on action or
        // reason is undone: Calculate puts the action back to 0 and clears the reason.
        QTest::newRow("not amended: deleted") << "fld_sumStatus=0"
                                              << "fld_slipAction_2"
                                              << "fld_slipAction_0 fld_RelType_0";
        QTest::newRow("not amended: a reason") << "fld_sumStatus=0"
                                               << "fld_delReason_1"
                                               << "fld_slipAction_0 fld_RelType_0";
        // On an amended slip, Deleted clicked with no reason sets reason 0, the first button.
        QTest::newRow("amended: deleted, no reason") << "fld_sumStatus=1;fld_slipAction=1"
                                                     << "fld_slipAction_2"
                                                     << "fld_slipAction_2 fld_delReason_0 fld_RelType_0";
        QTest::newRow("amended: deleted, other reason") << "fld_sumStatus=1;fld_slipAction=2;fld_delReason=0"
                                                        << "fld_delReason_2"
                                                        << "fld_slipAction_2 fld_delReason_2 fld_RelType_0";
        // A reason clicked on a modified slip is cleared.
        QTest::newRow("amended: modified, a reason") << "fld_sumStatus=1;fld_slipAction=1"
                                                     << "fld_delReason_1"
                                                     << "fld_slipAction_1 fld_RelType_0";
        QTest::newRow("treaty, relationship 1") << "fld_RelType=0"
                                                << "fld_NoTreaty_1"
                                                << "fld_slipAction_0 fld_RelType_0 fld_NoTreaty_1";
        // Under relationship 2 the treaty answer just clicked is cleared.
        QTest::newRow("treaty, relationship 2") << "fld_RelType=1"
                                                << "fld_NoTreaty_0"
                                                << "fld_slipAction_0 fld_RelType_1";
        // Switching to relationship 3 clears the earlier treaty answer.
        QTest::newRow("relationship 3 drops the treaty answer") << "fld_RelType=0;fld_NoTreaty=0"
                                                                << "fld_RelType_2"
                                                                << "fld_slipAction_0 fld_RelType_2";
    }

    // A click reaches the slip, whose calculation normalises the answers;
    // the refreshed page shows what the slip holds.
    void answersAfterRecalculation()
    {
        QFETCH(QString, slip);
        QFETCH(QString, click);
        QFETCH(QString, shown);
        TaxData_T106Slip form;
        QVERIFY(setFieldValues(form, QStringLiteral("fld_RelType=0;") + slip));
        form.Calculate();
        PageHost host(form);
        // One click gives one report; afterwards the page's checked buttons, in child order, must
        // be exactly the ones named.
        find<QAbstractButton>(host.pages(), click)->click();
        QCOMPARE(host.reports().size(), size_t(1));
        QStringList checked;
        for (const QRadioButton* radio : host.pages().front()->findChildren<QRadioButton*>()) {
            if (radio->isChecked())
                checked << radio->objectName();
        }
        QCOMPARE(checked.join(QLatin1Char(' ')), shown);
    }

    void typingLimits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("limit");
        QTest::newRow("country of the non-resident") << "fld_NonResiCountry" << 3;
        QTest::newRow("first country") << "fld_Country_1" << 3;
        QTest::newRow("fourth country") << "fld_Country_4" << 3;
        QTest::newRow("first NAICS code") << "fld_NAICS_1" << 6;
        QTest::newRow("fourth NAICS code") << "fld_NAICS_4" << 6;
        // Limited by their fields only.
        QTest::newRow("name") << "fld_NonResiName" << 80;
        QTest::newRow("description") << "fld_P3FinaOtherSpec" << 80;
    }

    void typingLimits()
    {
        QFETCH(QString, name);
        QFETCH(int, limit);
        TaxData_T106Slip slip;
        PageHost host(slip);
        auto* edit = find<StringLineEdit>(host.pages(), name);
        // 100 characters are typed; the editor keeps only `limit` of them, and the field holds the
        // same text.
        typeInto(edit, QString(100, QLatin1Char('A')));
        QCOMPARE(edit->text().size(), limit);
        QCOMPARE(slip.findField(name.toStdString())->getVariant().toString(), QString(limit, QLatin1Char('A')));
    }

    // Cents typed on the slip are stored as typed and shown with them; the
    // slip's e-file content takes the amount as whole dollars, truncated.
    void typedCentsAreStoredAndFiled()
    {
        TaxData_T106Slip slip;
        PageHost host(slip);
        auto* edit = find<DoubleLineEdit>(host.pages(), "fld_P3InstSold");
        QVERIFY(edit);
        // Decimals are 0 from init, yet typed cents are stored and shown as typed.
        QCOMPARE(edit->decimals(), 0);
        typeInto(edit, "1234.56");
        QCOMPARE(slip.fld_P3InstSold.m_val, 1234.56);
        QCOMPARE(edit->text(), QStringLiteral("1234.56"));
        CString out;
        QCOMPARE(slip.getXmlPart2(out), 0);
        // getXmlPart2 must return 0 and write the amount as 1234; the absence of 1235 shows that
        // the cents are dropped, not rounded.
        QVERIFY2(QString(out).contains(QLatin1String(">1234<")), qPrintable(QString(out)));
        QVERIFY(!QString(out).contains(QLatin1String("1235")));
    }
};

QUILLET_TEST_MAIN(TestT106SlipPages)
#include "tst_t106slippages.moc"
