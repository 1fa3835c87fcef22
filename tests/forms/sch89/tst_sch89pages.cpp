/*
 * Tests the three pages of the TaxData_Sch89 form. page1Layout, page2Layout and page3Layout
 * rebuild each page's expected widget description with a SersPageLayout, one grid at a time, and
 * the layout slot passes that list to checkPageLayout with the page that Pages creates. Other
 * slots count each page's field bindings and check that the computed amounts are the disabled
 * widgets. editsRecalculate drives a PageHost the way a user would, so typed values and clicks
 * must reach the form's fields and the recalculated totals on both page 1 and page 3. Every slot
 * makes its own form or pages, so nothing carries over between slots.
 */
#include "sch89/TaxData_Sch89.h"

#include "../SersPageCheck.h"
#include "LayoutDescription.h"
#include "PageCheck.h"
#include "PageHost.h"
#include "TestPalette.h"

#include "BaseTaxPage.h"
#include "DoubleLineEdit.h"
#include "ui_TaxForm_Sch89_tab1.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace testsupport;

namespace {

QStringList page1Layout()
{
    SersPageLayout e;
    identificationGrid(e, 5);

    e.grid("gridLayout1");
    e.top();
    e.caption(1, 1, 12, "Capital dividend account balance as of");
    e.badge(1, "003");
    e.date(1, 14, "fld_003");
    e.label(2, 1, 14, "Please check one of the following:");
    e.caption(3, 1, 12, "Is this a balance verification request?");
    e.badge(3, "004");
    e.hbox(3, 14, 14, "fld_004", kYesNo);
    e.label(4, 1, 14, "Is this request related to the requirements of");
    e.caption(5, 1, 12, "section 89(1) for form T2054?");
    e.badge(5, "005");
    e.hbox(5, 14, 14, "fld_005", kYesNo);
    e.widths(6, 8, kLineItemWidths, GROWING);

    e.grid("gridLayout2");
    e.top();
    e.label(1, 1, 9,
            "Part 2A - CDA components (except for eligible capital property) - Summary lines for predecessor "
            "corporations ",
            HEADING_12);
    e.label(2, 1, 9, "Column 1 - Predecessor business number", qPrintable(wrap(410, 24)));
    e.label(3, 1, 9, "Column 2 - Amalgamation date (YYYY/MM/DD)", qPrintable(wrap(410, 24)));
    e.label(4, 1, 9,
            "Column 3 - Non-taxable portion of capital gains (including the non-taxable portion of capital gains "
            "from a trust after September 15, 2016) and non-deductible portion of capital losses per paragraph "
            "89(1)(a)",
            qPrintable(wrap(410, 30)));
    e.label(5, 1, 9, "Column 4 - Capital dividends received per paragraph 89(1)(b)");
    e.label(6, 1, 9, "Column 5 - Net proceeds of a life insurance policy per paragraph 89(1)(d");
    e.label(7, 1, 9,
            "Column 6 - Non-taxable portion of capital gains from a trust before September 16, 2016 per paragraph "
            "89(1)(f)");
    e.label(8, 1, 9, "Column 7 - Capital dividends from a trust per paragraph 89(1)(g)");
    e.label(9, 1, 9, "Column 8 - Capital dividends payable per subsection 83(2)");
    const char* const linesA[] = {"080", "082", "084", "086", "088", "090", "092", "094"};
    for (int k = 0; k < 8; ++k)
        e.label(10, 2 + k, QStringLiteral("%1 - %2").arg(k + 1).arg(QLatin1String(linesA[k])), BOXED);
    // Predecessor row n sits on grid row 10+n, so rows 1 to 12 fill grid rows 11 to 22 and the
    // totals land on row 23.
    for (int n = 1; n <= 12; ++n) {
        e.label(10 + n, 1, QString::number(n));
        e.text(10 + n, 2, 2, rowName("080", n), "max 20");
        e.date(10 + n, 3, rowName("082", n));
        for (int k = 2; k < 8; ++k)
            e.amount(10 + n, 2 + k, rowName(linesA[k], n));
    }
    // "Total" sits under the date column, column 3. The six totals follow in columns 4 to 9, and
    // the trailing true marks them, like every computed amount in this file, as fields the page
    // shows disabled.
    e.label(23, 3, "Total");
    for (int k = 2; k < 8; ++k)
        e.amount(23, 2 + k, QStringLiteral("fld_%1_total").arg(QLatin1String(linesA[k])), true);
    e.widths(24, 8, {10, 100, 50, 50, 40, 40, 40, 40, 40});

    e.grid("gridLayout3");
    e.top();
    e.label(1, 1, 8,
            "Part 2B - CDA components (except for eligible capital property) - Detail lines for filing corporation",
            HEADING_12);
    e.label(2, 2, 8, "Column 1 - Tax year-end or relevant date (yyyy/mm/dd)");
    e.label(3, 1, 8,
            "Column 2 - Non-taxable portion of capital gains and non-deductible portion of capital losses per "
            "paragraph 89(1)(a)");
    e.label(4, 1, 8, "Column 3 - Capital dividends received per paragraph 89(1)(b)");
    e.label(5, 1, 8, "Column 4 - Net proceeds of a life insurance policy per paragraph 89(1)(d)");
    e.label(6, 1, 8, "Column 5 - Non-taxable portion of capital gains from a trust per paragraph89(1)(f)");
    e.label(7, 1, 8, "Column 6 - Capital dividends from a trust per paragraph 89(1)(g)");
    e.label(8, 1, 8, "Column 7 - Capital dividends payable per subsection 83(2)");
    const char* const linesB[] = {"100", "110", "120", "130", "140", "150", "160"};
    for (int k = 0; k < 7; ++k)
        e.label(9, 2 + k, QStringLiteral("%1 - %2").arg(k + 1).arg(QLatin1String(linesB[k])), BOXED);
    // Row n sits on grid row 9+n, so rows 1 to 15 fill grid rows 10 to 24 and the totals land on
    // row 25.
    for (int n = 1; n <= 15; ++n) {
        e.label(9 + n, 1, QString::number(n));
        e.date(9 + n, 2, rowName("100", n));
        for (int k = 1; k < 7; ++k)
            e.amount(9 + n, 2 + k, rowName(linesB[k], n));
    }
    e.label(25, 2, "Total");
    for (int k = 1; k < 7; ++k)
        e.amount(25, 2 + k, QStringLiteral("fld_%1_total").arg(QLatin1String(linesB[k])), true);
    e.widths(26, 18, {10, 50, 100, 50, 50, 50, 50, 50});
    // The closing separator covers columns 1 to 9, and the right edge sits just past it at column
    // 10. Every line call in this file puts rightEdge one column after the line's last column.
    e.line(27, 1, 9, "line1");
    e.rightEdge(27, 10);
    return e.lines;
}

QStringList page2Layout()
{
    SersPageLayout e;
    e.grid("gridLayout");
    e.top();
    e.line(0, 1, 5, "line");
    e.rightEdge(0, 6);
    e.label(1, 1, 4, QStringLiteral("Part 3 - CDA components \u2013 Eligible capital property (ECP)"), HEADING_12);
    e.gap(2, 16);
    e.label(3, 1, 4,
            QStringLiteral("Section A - CDA components \u2013 List of eligible capital property acquisitions and "
                           "dispositions (for tax years ending before February 28, 2000)"),
            qPrintable(looks(BOLD_8, wrap(180, 30))));
    e.label(4, 2, "1 - Field 200", BOXED);
    e.label(4, 3, "2 - Field 210", BOXED);
    e.label(4, 4, "3 - Field 220", BOXED);
    e.label(5, 2, "Tax Year End (YYYY/MM/DD)", qPrintable(looks(CENTRED, wrap(50, 24))));
    e.label(5, 3, "Cost of eligible capital property acquired", qPrintable(looks(CENTRED, wrap(60, 24))));
    e.label(5, 4,
            "Proceeds of sale (minus outlays and expenses not otherwise deductible) from the disposition of all "
            "eligible capital property",
            qPrintable(looks(CENTRED, wrap(60, 48))));
    // Rows 1 to 10 sit on grid rows 6 to 15, under header rows 4 and 5, and the widths follow on
    // row 16.
    for (int n = 1; n <= 10; ++n) {
        e.label(5 + n, 1, QString::number(n));
        e.date(5 + n, 2, rowName("200", n));
        e.amount(5 + n, 3, rowName("210", n));
        e.amount(5 + n, 4, rowName("220", n));
    }
    e.widths(16, 8, {10, 50, 60, 60});

    e.grid("gridLayout1");
    e.top();
    e.label(1, 1, 5, QStringLiteral("Section B - CDA components \u2013 List of ECP dispositions"), BOLD_8);
    e.label(2, 1, 5, "(for tax years ending after February 27, 2000 and before January 1, 2018)", BOLD_8);
    e.label(3, 2, "1 - Field 250", BOXED);
    e.label(3, 3, "2 - Field 261", BOXED);
    e.label(3, 4, "3 - Field 262", BOXED);
    e.label(3, 5, "4 - Field 270", BOXED);
    e.label(4, 2, "Tax Year End (YYYY/MM/DD)", qPrintable(looks(BOXED, wrap(50, 24))));
    e.label(4, 3, "Cost of eligible capital property acquired", qPrintable(looks(BOXED, wrap(50, 24))));
    e.label(4, 4,
            "Proceeds of sales (minus outlays and expenses not otherwise deductible) from the disposition of all "
            "eligible capital property",
            qPrintable(looks(BOXED, wrap(50, 48))));
    e.label(4, 5,
            "Appropriate portion of the amount deducted as a bad debt per subsection 20(4.2) or as an allowable "
            "capital loss per subsection 20(4.3).",
            qPrintable(looks(BOXED, wrap(50, 60))));
    // Section B starts one row higher, so its rows 1 to 10 sit on grid rows 5 to 14 and its widths
    // on row 15.
    for (int n = 1; n <= 10; ++n) {
        e.label(4 + n, 1, QString::number(n));
        e.date(4 + n, 2, rowName("250", n));
        e.amount(4 + n, 3, rowName("261", n));
        e.amount(4 + n, 4, rowName("262", n));
        e.amount(4 + n, 5, rowName("270", n));
    }
    e.widths(15, 18, {10, 50, 50, 50, 50});
    e.line(16, 1, 6, "line1");
    e.rightEdge(16, 7);
    return e.lines;
}

// Page 3 holds Parts 4 and 5 (fifteen and five rows), Part 6 (two life insurance policies), Part 7
// (the balance lines) and the filing-status grid. The paragraphs under the Part 4 and Part 5
// headings arrive as part4Text and part5Text, read from the live page by the layout slot, so their
// wording is not repeated here.
QStringList page3Layout(const QString& part4Text, const QString& part5Text)
{
    SersPageLayout e;
    e.grid("gridLayout");
    e.top();
    e.line(0, 1, 7, "line");
    e.rightEdge(0, 8);
    e.label(1, 1, 6, "Part 4 - Additional information - Capital dividends received from a corporation", HEADING_12);
    e.label(2, 1, 6, part4Text, qPrintable(wrap(410, 24)));
    e.label(3, 2, "1 - 300", BOXED);
    e.label(3, 3, 5, "2 - 310", BOXED);
    e.label(3, 6, "3 - 320", BOXED);
    e.label(4, 2, "Corporation's name", CENTRED);
    e.label(4, 3, 5, "Business Number", CENTRED);
    e.label(4, 6, "Date the dividend became payable (YYYY/MM/DD)", qPrintable(looks(CENTRED, wrap(50, 24))));
    for (int n = 1; n <= 15; ++n) {
        e.label(n + 4, 1, QString::number(n));
        e.text(n + 4, 2, 2, rowName("300", n));
        e.text(n + 4, 3, 5, rowName("310", n), "max 20");
        e.date(n + 4, 6, rowName("320", n));
    }
    e.widths(20, 8, {10, 230, 60, 20, 40, 50});

    e.grid("gridLayout1");
    e.top();
    e.label(1, 1, 4, "Part 5 - Additional information - Capital dividends received from a corporation", HEADING_12);
    e.label(2, 1, 4, part5Text, qPrintable(wrap(370, 36)));
    e.label(3, 2, "1 - 330", BOXED);
    e.label(3, 3, "2 - 335", BOXED);
    e.label(3, 4, "3 - 340", BOXED);
    e.label(4, 2, "Trust's name", CENTRED);
    e.label(4, 3, "Trust account number", CENTRED);
    e.label(4, 4, "Date the dividend became payable (YYYY/MM/DD)", qPrintable(looks(CENTRED, wrap(50, 36))));
    for (int n = 1; n <= 5; ++n) {
        e.label(n + 4, 1, QString::number(n));
        e.text(n + 4, 2, 2, rowName("330", n));
        e.text(n + 4, 3, 3, rowName("335", n), "max 20");
        e.date(n + 4, 4, rowName("340", n));
    }
    e.widths(10, 8, {10, 230, 80, 50});

    e.grid("gridLayout2");
    e.top();
    e.label(1, 1, 4, "Part 6 - Additional information - Life insurance", HEADING_12);
    // Part 6 repeats one five-row block per policy. k = 0 fills rows 2 to 6 with captions 350 to
    // 355 and plain field names. k = 1 fills rows 7 to 11 with captions 360 to 365 and names
    // ending in 2, such as fld_ACB2.
    for (int k = 0; k < 2; ++k) {
        const int r = 2 + 5 * k;
        const int first = 350 + 10 * k;
        const QString suffix = k ? QStringLiteral("2") : QString();
        e.label(r, 1, QStringLiteral("Policy %1:").arg(k + 1));
        e.label(r + 1, 1, 2, QStringLiteral("%1 - Name of insured individual").arg(first));
        e.label(r + 1, 3, 4, QStringLiteral("%1 - Name of beneficiary").arg(first + 1));
        e.text(r + 2, 1, 2, "fld_insured_individual_name" + suffix);
        e.text(r + 2, 3, 4, "fld_beneficiary_name" + suffix);
        e.label(r + 3, 1, QStringLiteral("%1 - Policy number").arg(first + 2));
        e.label(r + 3, 2, QStringLiteral("%1 - Adjusted cost base (ACB)").arg(first + 3));
        e.label(r + 3, 3, QStringLiteral("%1 - Total net proceeds received").arg(first + 4));
        e.label(r + 3, 4, QStringLiteral("%1 - Policy redemption date").arg(first + 5));
        e.text(r + 4, 1, 1, "fld_policy_num" + suffix);
        e.amount(r + 4, 2, "fld_ACB" + suffix);
        e.amount(r + 4, 3, "fld_total_net_proceeds" + suffix);
        e.date(r + 4, 4, "fld_policy_redemption_date" + suffix);
    }
    e.widths(12, 8, {50, 50, 60, 50});

    e.grid("gridLayout3");
    e.top();
    // The long Part 7 captions all share this one wrap look, so a change here alters every one of
    // them.
    const QString w = wrap(300, 24);
    e.label(1, 1, 15, "Part 7 - CDA balance", HEADING_12);
    e.label(2, 1, 15,
            "Include the non-taxable portion of capital gains (including the non-taxable portion of capital gains "
            "from a trust after September 15,",
            qPrintable(w));
    // computed adds a caption over columns 1 to 12, a disabled amount in column 14 and its letter
    // in column 15. entered adds a caption, the line-number badge and an editable amount in column
    // 14. Both lambdas write into e through the reference capture.
    auto computed = [&](int row, const QString& caption, const char* field, const char* letter, const QString& look) {
        e.caption(row, 1, 12, caption, look);
        e.amount(row, 14, field, true);
        e.label(row, 15, QLatin1String(letter));
    };
    auto entered = [&](int row, const QString& caption, const char* number, const char* field) {
        e.caption(row, 1, 12, caption);
        e.badge(row, number);
        e.amount(row, 14, field);
    };
    // This caption finishes the sentence that the row 2 label leaves open.
    computed(3,
             "2016) and the non-deductible portion of capital losses (total of column 3 in Part 2A plus total of "
             "column 2 in Part 2B. If negative, enter '0')",
             "fld_LineA", "7A", w);
    computed(4, "Capital dividends received (total of column 4 in Part 2A plus total of column 3 in part 2B)",
             "fld_LineB", "7B", w);
    entered(5, "Eligible capital property for tax years ending before January 1, 2018", "400", "fld_400");
    e.label(6, 1, 15, "(as calculated per former paragraphs 89(1)(c), (c.1) and (c.2). If negative, enter '0')",
            qPrintable(w));
    computed(7,
             "Life insurance proceeds (total of column 5 in Part 2A plus total of column 4 in Part 2B. If negative, "
             "enter '0')",
             "fld_400_after", "7C", w);
    entered(8, "Life insurance CDA", "410", "fld_410");
    computed(9,
             "Non-taxable portion of capital gains from a trust before September 16, 2016 (total of column 6 in "
             "Part 2A plus total of column 5 in Part 2B)",
             "fld_410_after", "7D", w);
    computed(10, "Capital dividends from a trust (total of column 7 in Part 2A plus total of column 7 in Part 2B)",
             "fld_7E", "7E", w);
    e.label(11, 1, 15, "Amounts from predecessor and subsidiary corporations");
    entered(12, "(For amalgamations and wind-ups before July 14, 1990 only)", "420", "fld_420");
    computed(13, "Subtotal (add amounts 7A to 7E and lines 400 to 420)", "fld_420_after", "7F",
             "right not centred vertically");
    computed(14,
             "Capital dividends that previously became payable (total of column 8 in Part 2A plus total of column 7 "
             "in Part 2B)",
             "fld_7G", "7G", w);
    e.caption(15, 1, 12, "CDA balance (amount 7F  minus amount 7G. If negative, write '0')", BOLD_8);
    e.badge(15, "430");
    e.amount(15, 14, "fld_430", true);
    // Part 7 also uses column 15 for the letters, so one width is appended to the shared list.
    e.widths(16, 8, kLineItemWidths + QVector<int>{1}, GROWING);

    // Its radio buttons, fld_FileStatus_0 to fld_FileStatus_3, are the ones editsRecalculate
    // clicks on page 3.
    filingStatusGrid(e, "gridLayout4");
    return e.lines;
}

} // namespace

// Each _data function feeds the slot of the same name without the suffix; bindings_data reuses the
// table from layout_data.
class TestSch89Pages : public QObject
{
    Q_OBJECT

private slots:
    // The form is expected to have exactly three pages.
    void everyPagePassesThePageChecks()
    {
        TaxData_Sch89 form;
        checkFormPages(form, 3);
    }

    // This is the same prefix as the UI class whose tab1 page objectNameSetBeforeSetupIsKept sets
    // up.
    void getUIPagesAppends() { checkGetUIPagesAppends<TaxData_Sch89>("TaxForm_Sch89_tab"); }

    // Each row gives a page's number and the number of bindings that the bindings slot expects for
    // it.
    void layout_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("bindings");
        QTest::newRow("page 1") << 1 << 227;
        QTest::newRow("page 2") << 2 << 70;
        QTest::newRow("page 3") << 3 << 86;
    }

    // Page 3's expected layout takes its two paragraphs from label1 and label24 of the page under
    // test.
    void layout()
    {
        QFETCH(int, number);
        Pages<TaxData_Sch89> pages;
        const BaseTaxPage* page = pages.page(number);
        QStringList expected;
        // Any number other than 1 or 2 is treated as page 3, which is the last row of the data
        // table.
        if (number == 1)
            expected = page1Layout();
        else if (number == 2)
            expected = page2Layout();
        else
            expected = page3Layout(child<QLabel>(page, "label1")->text(), child<QLabel>(page, "label24")->text());
        checkPageLayout(page, expected);
    }

    // Widgets bound in the form's field order, each to the field of its name.
    void bindings_data() { layout_data(); }
    void bindings()
    {
        QFETCH(int, number);
        QFETCH(int, bindings);
        Pages<TaxData_Sch89> pages;
        BaseTaxPage* page = pages.page(number);
        // The page is synced from the form before its bindings are read. The count then covers
        // every binding, computed amounts included.
        page->syncData();
        std::vector<BaseTaxPage::Binding> all = page->bindings();
        QCOMPARE(int(all.size()), bindings);
        for (const auto& b : all) {
            QCOMPARE(b.name, b.field->objectName());
            // Only the computed amounts, which the layout disables, are shown only.
            const auto* widget = qobject_cast<const QWidget*>(b.widget);
            // A failed cast leaves widget null, and the binding must then be of a kind that is not
            // a display kind.
            QVERIFY2(BaseTaxPage::isDisplayKind(b.kind) == (widget && !widget->isEnabled()), qPrintable(b.name));
        }
    }

    void everyFieldButTheFlagHasOneWidget() { checkOneWidgetPerField<TaxData_Sch89>(); }

    // setupUi must keep an object name set before it runs, while still applying the UI's window
    // title and size.
    void objectNameSetBeforeSetupIsKept()
    {
        QWidget page;
        page.setObjectName("mine");
        Ui_TaxForm_Sch89_tab1 ui;
        ui.setupUi(&page);
        QCOMPARE(page.objectName(), QStringLiteral("mine"));
        QCOMPARE(page.windowTitle(), QStringLiteral("TaxForm_Sch89_tab1"));
        QCOMPARE(page.size(), QSize(735, 630));
        QCOMPARE(ui.fld_004->buttons().size(), 2);
        // fld_004_0 has a negative group id, so the 0 that editsRecalculate expects after clicking
        // it does not come from that id.
        QVERIFY(ui.fld_004->id(ui.fld_004_0) < 0);
    }

    // Edits as a user makes them, through the host that recalculates.
    void editsRecalculate()
    {
        TaxData_Sch89 form;
        form.fld_iprovince = 5;
        PageHost host(form);
        // Building the host must keep a value that was set on the form before it.
        QCOMPARE(form.fld_iprovince.m_val, 5);
        BaseTaxPage* page1 = host.pages().at(0);
        BaseTaxPage* page3 = host.pages().at(2);
        host.tabs().show();

        typeInto(child<QLineEdit>(page1, "fld_086_1"), "100");
        typeInto(child<QLineEdit>(page1, "fld_086_3"), "250");
        QCOMPARE(form.fld_086[2].m_val, 250.0);
        QCOMPARE(form.fld_086_total.m_val, 350.0);
        QVERIFY(child<DoubleLineEdit>(page1, "fld_086_total")->text().contains(QLatin1String("350")));
        QVERIFY(child<DoubleLineEdit>(page3, "fld_LineB")->text().contains(QLatin1String("350")));

        typeInto(child<QLineEdit>(page3, "fld_400"), "-500");
        QCOMPARE(form.fld_400.m_val, 0.0);
        QVERIFY(!child<DoubleLineEdit>(page3, "fld_400")->text().contains(QLatin1String("500")));

        child<QRadioButton>(page1, "fld_004_1")->click();
        QCOMPARE(form.fld_004.m_val, 1);
        child<QRadioButton>(page1, "fld_004_0")->click();
        QCOMPARE(form.fld_004.m_val, 0);
        QCOMPARE(form.fld_005.m_val, -1);

        // Going from 3 down to 0 makes every click change the stored status, ending on 0. After
        // all four clicks, fld_bSetStatus is still false.
        for (int k = 3; k >= 0; --k) {
            child<QRadioButton>(page3, qPrintable(QStringLiteral("fld_FileStatus_%1").arg(k)))->click();
            QCOMPARE(form.fld_FileStatus.m_val, k);
        }
        QVERIFY(!form.fld_bSetStatus.m_val);
    }

    // A computed total must be read-only, disabled and unable to take focus, and keys sent to it
    // must not reach its text.
    void readOnlyTotalsTakeNoTyping()
    {
        Pages<TaxData_Sch89> pages;
        pages.page(1)->syncData();
        auto* total = child<DoubleLineEdit>(pages.page(1), "fld_084_total");
        QVERIFY(total->isReadOnly());
        QVERIFY(!total->isEnabled());
        QCOMPARE(total->focusPolicy(), Qt::NoFocus);
        QTest::keyClicks(total, "12");
        QVERIFY(!total->text().contains(QLatin1String("12")));
    }
};

QUILLET_TEST_MAIN(TestSch89Pages)
#include "tst_sch89pages.moc"
