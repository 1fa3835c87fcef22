/*
 * Tests the three pages of the T2054 form against their expected layouts, bindings and behaviour.
 * The three layout builders each return a QStringList of expected layout lines, which `layout()`
 * compares with the built page through `checkPageLayout`. The other slots build their own
 * `TaxData_T2054` and either a `Pages` set or a `PageHost`, then drive the widgets as a user
 * would. They check recalculation, storage and SERS output, date entry, calendar placement and the
 * inert second view of 9A. Tests that set focus show the host's tabs and wait for the window to be
 * active first, since focus and typing need an active window.
 */
#include "t2054/TaxData_T2054.h"

#include "../SersPageCheck.h"
#include "LayoutDescription.h"
#include "PageCheck.h"
#include "PageHost.h"
#include "PageNoticeRecorder.h"
#include "TestPalette.h"

#include "BaseTaxPage.h"
#include "DoubleLineEdit.h"
#include "FormFieldCheck.h"
#include "ScrollTaxForm.h"
#include "StyledDateEdit.h"

#include <QCalendarWidget>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

using namespace testsupport;

namespace {

// A caption with its line number white on black; one blank after a number
// that has no caption.
QString richBadge(int number, const char* caption = nullptr)
{
    // The number fills %1 and the caption part fills %2. For `richBadge(350, "Name of insured
    // individual")` the span holds 350 and is followed by two spaces and the caption. For
    // `richBadge(960)` the span is followed by a single space.
    return QStringLiteral("<html><head/><body><p> <span style=\" color:#ffffff; background:#000000;\">%1</span>%2"
                          "</p></body></html>")
        .arg(number)
        .arg(caption ? QStringLiteral("  ") + QLatin1String(caption) : QStringLiteral(" "));
}

// `kLineItemWidths` with one more column of width 1 appended. It is used by the line-item grids of
// Part 2 and of Parts 8 to 10.
const QVector<int> kLineItem16 = kLineItemWidths + QVector<int>{1};

QStringList page1Layout(const QString& question200)
{
    SersPageLayout e;
    identificationGrid(e, 7);

    // Line items put the caption over columns 1 to 12 and the field in column 14. A letter code
    // such as 2A goes in column 15.
    e.grid("gridLayout1");
    e.top();
    e.label(1, 1, 15, "Part 2 - Required information", HEADING_12);
    e.caption(2, 1, 12, "The full amount of the dividend for which this election is made");
    e.badge(2, "100");
    e.amount(2, 14, "fld_100");
    e.caption(3, 1, 12, "CDA immediately before this dividend becomes payable");
    e.badge(3, "110");
    e.amount(3, 14, "fld_110");
    e.caption(4, 1, 12,
              "Excess amount, if any, subject to Part III tax (line 100 minus line 110) (if negative, enter '0')");
    e.label(4, 15, "2A");
    // The `true` marks the excess as read-only, the same argument the `line` lambda on page 3
    // passes as `readOnly`.
    e.amount(4, 14, "fld_ExcessAmt", true);
    e.caption(5, 1, 12, "Date the dividend becomes payable (yyyy/mm/dd)");
    e.badge(5, "120");
    e.date(5, 14, "fld_120");
    e.caption(6, 1, 12, "First day on which any part of the dividend was paid");
    e.badge(6, "130");
    e.date(6, 14, "fld_130");
    e.label(7, 1, 15, "(enter only if earlier than the date the dividend becomes payable)");
    e.caption(8, 1, 12, "Date of the last election (if applicable)");
    e.badge(8, "140");
    e.date(8, 14, "fld_140");
    e.caption(9, 1, 12, "Has there been an acquisition of control since the date of the last election?", wrap(300, 24));
    e.badge(9, "150");
    // The yes/no buttons of this choice are `fld_150_0` and `fld_150_1`, the names
    // `editsRecalculate` clicks.
    e.hbox(9, 14, 14, "fld_150", kYesNo);
    e.label(10, 1, 15,
            "Since your last election, or since the beginning of your CDA calculation if you have never made an "
            "election,");
    e.caption(11, 1, 12, question200, wrap(300, 36));
    e.badge(11, "200");
    e.hbox(11, 14, 14, "fld_200", kYesNo);
    // The first argument of `widths` is the row after the last item: row 12 here, after the items
    // in rows 2 to 11.
    e.widths(12, 8, kLineItem16, GROWING);

    e.grid("gridLayout2");
    e.top();
    e.label(1, 1, 4, "Part 3 - Capital dividends received from other corporations", HEADING_12);
    e.label(2, 2, "1 - 210", CENTRED);
    e.label(2, 3, "2 - 220", CENTRED);
    e.label(2, 4, "3 - 230", CENTRED);
    // Part 3 rows start at grid row 3. `rowName` numbers fields from 1, so row 6 is `fld_210_6`,
    // which `part3Row6IsKept` types into and reads back from `fld_210[5]`.
    for (int n = 1; n <= 10; ++n) {
        e.label(n + 2, 1, QString::number(n));
        e.text(n + 2, 2, 2, rowName("210", n));
        e.text(n + 2, 3, 3, rowName("220", n), "max 15");
        e.date(n + 2, 4, rowName("230", n));
    }
    e.widths(13, 8, {10, 250, 150, 50});

    e.grid("gridLayout3");
    e.top();
    e.label(1, 1, 4, "Part 4 - Capital dividends distributed to the corporation from a trust", HEADING_12);
    e.label(2, 2, "1 - 250", CENTRED);
    e.label(2, 3, "2 - 255", CENTRED);
    e.label(2, 4, "3 - 260", CENTRED);
    for (int n = 1; n <= 5; ++n) {
        e.label(n + 2, 1, QString::number(n));
        e.text(n + 2, 2, 2, rowName("250", n));
        e.text(n + 2, 3, 3, rowName("255", n), "max 9");
        e.date(n + 2, 4, rowName("260", n));
    }
    e.widths(8, 18, {10, 250, 150, 50});
    // A line across columns 1 to 5 closes the page in row 9, with the right edge marked in column
    // 6.
    e.line(9, 1, 5, "line1");
    e.rightEdge(9, 6);
    return e.lines;
}

// Builds page 2: the Part 5 eligible capital property table with a totals row, then the Part 6
// shareholder table. Both use numbered headings and boxed column titles.
QStringList page2Layout()
{
    SersPageLayout e;
    e.grid("gridLayout");
    e.top();
    e.line(0, 1, 9, "line");
    e.rightEdge(0, 10);
    e.label(2, 1, 8, QStringLiteral("Part 5 - CDA components \u2013 Eligible capital property (ECP)"), HEADING_12);
    // One list of line numbers drives the numbered headings, the row field names and the totals.
    // Column index k maps to grid column 2 + k.
    const char* const lines5[] = {"330", "331", "332", "333", "334", "335", "336"};
    for (int k = 0; k < 7; ++k)
        e.label(3, 2 + k, QStringLiteral("%1 - %2").arg(k + 1).arg(QLatin1String(lines5[k])), CENTRED);
    // Each column title's wrap width and height, passed to `looks(BOXED, wrap(...))`.
    struct Heading
    {
        const char* text;
        int width;
        int height;
    };
    const Heading part5[] = {{"Quantity", 50, 12},
                             {"Description of asset", 150, 12},
                             {"Acquisition date (YYYY/MM/DD)", 50, 24},
                             {"Proceeds of disposition", 50, 24},
                             {"Adjusted cost base", 50, 24},
                             {"Outlays and expenses from disposition", 50, 24},
                             {"Gain/Loss (line 333 minus lines 334 and 335)", 50, 24}};
    // `qPrintable` points into a temporary QByteArray that lives only until the end of the full
    // expression, so `label` must use the text within this call.
    for (int k = 0; k < 7; ++k)
        e.label(4, 2 + k, QLatin1String(part5[k].text),
                qPrintable(looks(BOXED, wrap(part5[k].width, part5[k].height))));
    for (int n = 1; n <= 5; ++n) {
        e.label(n + 4, 1, QString::number(n));
        e.text(n + 4, 2, 2, rowName("330", n), "max 10");
        e.text(n + 4, 3, 3, rowName("331", n));
        e.date(n + 4, 4, rowName("332", n));
        for (int k = 3; k < 7; ++k)
            e.amount(n + 4, 2 + k, rowName(lines5[k], n), k == 6);
    }
    // The totals row follows the five data rows in grid row 10. Its amounts are all read-only and
    // named such as `fld_333_total`.
    e.label(10, 4, "Totals:", "right not centred vertically");
    for (int k = 3; k < 7; ++k)
        e.amount(10, 2 + k, QStringLiteral("fld_%1_total").arg(QLatin1String(lines5[k])), true);
    // Eight widths: the row-number column of 10, then one for each of the seven columns.
    e.widths(11, 8, {10, 50, 150, 50, 50, 50, 50, 50});

    e.grid("gridLayout1");
    e.top();
    e.label(1, 1, 5, "Part 6 - Shareholder information", HEADING_12);
    const char* const lines6[] = {"337", "338", "339", "340"};
    for (int k = 0; k < 4; ++k)
        e.label(2, 2 + k, QStringLiteral("%1 - %2").arg(k + 1).arg(QLatin1String(lines6[k])), CENTRED);
    const Heading part6[] = {{"Name of shareholder", 150, 12},
                             {"Social insurance, trust account or business number", 50, 24},
                             {"Date of payment (YYYY/MM/DD)", 65, 24},
                             {"Share of capital dividend", 60, 24}};
    for (int k = 0; k < 4; ++k)
        e.label(3, 2 + k, QLatin1String(part6[k].text),
                qPrintable(looks(BOXED, wrap(part6[k].width, part6[k].height))));
    for (int n = 1; n <= 10; ++n) {
        e.label(n + 3, 1, QString::number(n));
        e.text(n + 3, 2, 2, rowName("337", n));
        e.text(n + 3, 3, 3, rowName("338", n), "max 20");
        e.date(n + 3, 4, rowName("339", n));
        e.amount(n + 3, 5, rowName("340", n));
    }
    e.widths(14, 18, {10, 150, 50, 65, 60});
    e.line(15, 1, 6, "line1");
    e.rightEdge(15, 7);
    return e.lines;
}

// Builds page 3: two Part 7 policy blocks, the Part 8 to 10 computations through the `formula` and
// `line` lambdas, the Part 11 certification grid and the filing status grid.
QStringList page3Layout()
{
    SersPageLayout e;
    e.grid("gridLayout");
    e.top();
    e.line(0, 1, 8, "line");
    e.rightEdge(0, 9);
    e.label(2, 1, 7, QStringLiteral("Part 7 - Additional information \u2013 Life insurance"), HEADING_10);
    for (int k = 0; k < 2; ++k) {
        const int r = 3 + 6 * k;
        const int first = 350 + 10 * k;
        if (k)
            e.gap(r - 1, 16);
        e.label(r, 1, 7, QStringLiteral("Policy %1:").arg(k + 1));
        e.label(r + 1, 1, 4, richBadge(first, "Name of insured individual"));
        e.label(r + 1, 5, 7, richBadge(first + 1, "Name of beneficiary"));
        e.text(r + 2, 1, 4, QStringLiteral("fld_%1").arg(first));
        e.text(r + 2, 5, 7, QStringLiteral("fld_%1").arg(first + 1));
        e.label(r + 3, 1, richBadge(first + 2, "Policy number"));
        e.label(r + 3, 3, richBadge(first + 3, "Ajusted cost basis"));
        e.label(r + 3, 5, richBadge(first + 4, "Total net proceeds received"));
        e.label(r + 3, 6, 7, richBadge(first + 5, "Policy redemption date"));
        e.text(r + 4, 1, 2, QStringLiteral("fld_%1").arg(first + 2), "max 20");
        // The adjusted cost base is described as a DoubleLineEdit over columns 3 and 4 rather than
        // through `amount`. The redemption date is a StyledDateEdit over columns 6 and 7.
        e.widget(r + 4, 3, 4, "DoubleLineEdit", qPrintable(QStringLiteral("fld_%1").arg(first + 3)));
        e.amount(r + 4, 5, QStringLiteral("fld_%1").arg(first + 4));
        e.widget(r + 4, 6, 7, "StyledDateEdit", qPrintable(QStringLiteral("fld_%1").arg(first + 5)), DATE);
    }
    e.widths(14, 8, {50, 50, 50, 50, 50, 10, 20});

    e.grid("gridLayout1");
    e.top();
    // A formula row: caption, operand, operator, then the result with its
    // badge or letter code (the code is made before the result).
    auto formula = [&](int row, const QString& caption, const char* operand, const char* operandLook, const QString& op,
                       const char* result, const char* letter, const char* badge) {
        e.caption(row, 1, 10, caption);
        e.widget(row, 11, "DoubleLineEdit", operand, operandLook);
        e.caption(row, 12, 12, op);
        if (badge)
            e.badge(row, badge);
        if (letter)
            e.label(row, 15, QLatin1String(letter));
        e.amount(row, 14, result, true);
    };
    auto line = [&](int row, const QString& caption, const char* result, const char* letter, const char* badge,
                    bool readOnly = true) {
        e.caption(row, 1, 12, caption);
        if (badge)
            e.badge(row, badge);
        if (letter)
            e.label(row, 15, QLatin1String(letter));
        e.amount(row, 14, result, readOnly);
    };
    e.label(1, 1, 15, "Part 8 - Late-filing penalty", HEADING_12);
    formula(2, "Line 100", "fld_Line100", "disabled", " X 1% =", "fld_8A", "8A", nullptr);
    // `fld_DueMonths` is the one operand with no disabled look, and so the one the tests type
    // into. Six months gives 8B = 6 / 12 = 0.5.
    formula(3, "Number of months", "fld_DueMonths", "", " / 12 =", "fld_8B", "8B", nullptr);
    // With 8A = 100 and 8B = 0.5, 8C = 50.
    line(4, "Subtotal (amount 8A multiplied by amount 8B)", "fld_8C", "8C", nullptr);
    formula(5, QStringLiteral("$500 \u00d7 Number of months"), "fld_Months8D", "disabled", " / 12 =", "fld_8D", "8D",
            nullptr);
    e.label(6, 1, 15, "Late-filing penalty", BOLD_8);
    line(7, "amount 8C or amount 8D, whichever is less", "fld_320", nullptr, "320");
    e.gap(8, 16);
    e.label(9, 1, 15, "Part 9 - Part III tax", HEADING_12);
    line(10, "Excess amount of dividend declared subject to Part III tax (amount 2A in Part 2)", "fld_9A", nullptr,
         "9A");
    e.label(11, 1, 15, "Part III tax", BOLD_8);
    formula(12, "Amount 9A", "fld_9A_1", "disabled", " X 60% =", "fld_375", nullptr, "375");
    e.gap(13, 16);
    e.label(14, 1, 15, "Part 10 - Total payment accompanying this election", HEADING_12);
    line(15, "Late-filing penalty (line 320 in Part 8)", "fld_LatePenalty", "10A", nullptr);
    line(16, "Part III tax (line 375 in Part 9)", "fld_Part3Tax", "10B", nullptr);
    line(17, "Amount owing (amount 10A plus amount 10B)", "fld_B4F400", "10C", nullptr);
    line(18, "Total payment accompanying this election", "fld_400", nullptr, "400", false);
    e.widths(19, 8, kLineItem16, GROWING);

    e.grid("gridLayout2");
    e.top();
    e.label(1, 1, 4, "Part 11 -Election and certification", HEADING_10);
    // Part 11 badges have no caption, so `richBadge` adds one blank after the number.
    e.label(2, 1, richBadge(960));
    e.label(2, 2, "Name of authorized officer");
    e.label(2, 3, richBadge(961));
    e.label(2, 4, "Position or office");
    e.text(3, 1, 2, "fld_960");
    e.text(3, 3, 4, "fld_961");
    e.label(4, 3, richBadge(963));
    e.label(4, 4, "Date");
    e.date(5, 4, "fld_963");
    e.widths(6, 8, {10, 250, 10, 150});

    filingStatusGrid(e, "gridLayout3");
    return e.lines;
}

} // namespace

// Qt Test slots for the T2054 pages. Each slot makes its own form, so no state passes between
// slots.
class TestT2054Pages : public QObject
{
    Q_OBJECT

private slots:
    void everyPagePassesThePageChecks()
    {
        TaxData_T2054 form;
        // The form is expected to have three pages.
        checkFormPages(form, 3);
    }

    void getUIPagesAppends() { checkGetUIPagesAppends<TaxData_T2054>("TaxForm_T2054_tab"); }

    // Rows give the page number and the expected binding count for that page: 64, 79 and 33.
    void layout_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("bindings");
        QTest::newRow("page 1") << 1 << 64;
        QTest::newRow("page 2") << 2 << 79;
        QTest::newRow("page 3") << 3 << 33;
    }

    void layout()
    {
        QFETCH(int, number);
        Pages<TaxData_T2054> pages;
        const BaseTaxPage* page = pages.page(number);
        QStringList expected;
        // Only page 1 needs text taken from the built page to build its expectation.
        if (number == 1)
            expected = page1Layout(child<QLabel>(page, "underlineLabel7")->text());
        else if (number == 2)
            expected = page2Layout();
        else
            expected = page3Layout();
        checkPageLayout(page, expected);
    }

    // Bound in field order, each widget to the field of its name; the one
    // display widget shows 9A a second time, right after it.
    void bindings_data() { layout_data(); }
    // Bindings of a display kind are listed as "name fieldname" and must sit on disabled widgets.
    // Every other binding's name must equal its field's object name. The disabled DoubleLineEdits
    // are listed the same way, with `fld_9A_1` paired to `fld_9A`. The two sorted lists must
    // match, so each disabled amount is a display binding and each display binding is a disabled
    // amount.
    void bindings()
    {
        QFETCH(int, number);
        QFETCH(int, bindings);
        Pages<TaxData_T2054> pages;
        BaseTaxPage* page = pages.page(number);
        page->syncData();
        const std::vector<BaseTaxPage::Binding> all = page->bindings();
        QCOMPARE(int(all.size()), bindings);
        QStringList display;
        for (const auto& b : all) {
            if (BaseTaxPage::isDisplayKind(b.kind)) {
                display << b.name + QLatin1Char(' ') + b.field->objectName();
                QVERIFY(!qobject_cast<QWidget*>(b.widget)->isEnabled());
            } else {
                QCOMPARE(b.name, b.field->objectName());
            }
        }
        // The computed amounts, which the layout disables, and the second
        // showing of 9A.
        QStringList disabled;
        for (const DoubleLineEdit* edit : page->findChildren<DoubleLineEdit*>()) {
            if (!edit->isEnabled())
                disabled << edit->objectName() + QLatin1Char(' ') +
                                (edit->objectName() == "fld_9A_1" ? QString("fld_9A") : edit->objectName());
        }
        display.sort();
        disabled.sort();
        QCOMPARE(display, disabled);
        // The 9A pairing shows up only on page 3.
        QCOMPARE(display.contains("fld_9A_1 fld_9A"), number == 3);
    }

    void everyFieldButTheFlagHasOneWidget() { checkOneWidgetPerField<TaxData_T2054>(); }

    // Edits as a user makes them, through the host that recalculates.
    void editsRecalculate()
    {
        TaxData_T2054 form;
        // The province is set before the host exists, and the next check shows that building the
        // host leaves it at 3.
        form.fld_iprovince = 3;
        PageHost host(form);
        QCOMPARE(form.fld_iprovince.m_val, 3);
        BaseTaxPage* page1 = host.pages().at(0);
        BaseTaxPage* page3 = host.pages().at(2);
        host.tabs().show();

        typeInto(child<QLineEdit>(page1, "fld_100"), "10000");
        QCOMPARE(form.fld_100.m_val, 10000.0);
        // One typed value reaches the computed amounts on both pages. Commas are removed first,
        // since the shown text may group thousands.
        for (const char* name : {"fld_ExcessAmt", "fld_9A", "fld_9A_1", "fld_Line100"}) {
            const QWidget* page = QByteArray(name) == "fld_ExcessAmt" ? page1 : page3;
            QVERIFY2(
                child<DoubleLineEdit>(page, name)->text().remove(QLatin1Char(',')).contains(QLatin1String("10000")),
                name);
        }
        QVERIFY(child<DoubleLineEdit>(page3, "fld_8A")->text().contains(QLatin1String("100")));
        QCOMPARE(form.fld_8A.m_val, 100.0);

        typeInto(child<QLineEdit>(page3, "fld_DueMonths"), "6");
        QCOMPARE(form.fld_8C.m_val, 50.0);
        QCOMPARE(form.fld_8D.m_val, 250.0);
        QCOMPARE(form.fld_320.m_val, 50.0);
        QVERIFY(child<DoubleLineEdit>(page3, "fld_320")->text().contains(QLatin1String("50")));

        child<QRadioButton>(page1, "fld_150_0")->click();
        QCOMPARE(form.fld_150.m_val, 0);
        child<QRadioButton>(page1, "fld_150_1")->click();
        QCOMPARE(form.fld_150.m_val, 1);
        QCOMPARE(form.fld_200.m_val, -1);
        QVERIFY(!form.fld_bSetStatus.m_val);
    }

    // The second view of 9A is disabled and unconnected: it takes no focus
    // and reports nothing, even when its text changes.
    void secondViewOf9AIsInert()
    {
        // The reports are cleared after setup, so the empty check covers only the manual `setText`
        // and the emitted `editingFinished`, which must leave 9A at 0.
        TaxData_T2054 form;
        PageHost host(form);
        auto* view = child<DoubleLineEdit>(host.pages().at(2), "fld_9A_1");
        QVERIFY(!view->isEnabled());
        host.tabs().show();
        // Only in the active window could it take the focus at all.
        QVERIFY(QTest::qWaitForWindowActive(&host.tabs()));
        view->setFocus();
        QVERIFY(!view->hasFocus());
        host.reports().clear();
        view->setText("123");
        emit view->editingFinished();
        QVERIFY(host.reports().empty());
        QCOMPARE(form.fld_9A.m_val, 0.0);
    }

    // Text of Part 3 row 6 stays in the form through a save and load, and
    // reaches the SERS content.
    void part3Row6IsKept()
    {
        TaxData_T2054 form;
        PageHost host(form);
        host.tabs().show();
        typeInto(child<QLineEdit>(host.pages().at(0), "fld_210_6"), "Late Sub Inc");
        QCOMPARE(QString(form.fld_210[5].m_val), QStringLiteral("Late Sub Inc"));
        TaxData_T2054 reloaded;
        // The round trip goes through `storeForm` and `loadForm`; a return of 0 is what the test
        // takes as a good load.
        QCOMPARE(loadForm(reloaded, storeForm(form)), 0);
        QCOMPARE(QString(reloaded.fld_210[5].m_val), QStringLiteral("Late Sub Inc"));
        CString xml;
        FilingVarmap vars;
        reloaded.getSERSXMLContent(xml, vars);
        // Only row 6 is filled, and the content must show it as Row 1.
        QVERIFY(QString(xml).contains(QLatin1String("<Line>210</Line><Row>1</Row><Value>Late Sub Inc</Value>")));
    }

    // Cents typed on the page are stored as typed, shown again with them, and
    // go out in the SERS content as "1234.56".
    void typedCentsAreStoredAndFiled()
    {
        TaxData_T2054 form;
        PageHost host(form);
        host.tabs().show();
        auto* amount = child<DoubleLineEdit>(host.pages().at(0), "fld_100");
        // The edit reports 0 decimals, yet the typed cents are kept in the form and in the shown
        // text, without the comma.
        QCOMPARE(amount->decimals(), 0);
        typeInto(amount, "1,234.56");
        QCOMPARE(form.fld_100.m_val, 1234.56);
        QCOMPARE(amount->text(), QStringLiteral("1234.56"));
        CString xml;
        FilingVarmap vars;
        form.getSERSXMLContent(xml, vars);
        QVERIFY2(QString(xml).contains(QLatin1String("<Line>100</Line><Value>1234.56</Value>")),
                 xml.toUtf8().constData());
    }

    // 6 of 12 months gives line 8B one half: shown with its decimals, and
    // focus passing through every editor of every page changes nothing,
    // cents and the half included.
    void shownValuesRoundTrip()
    {
        TaxData_T2054 form;
        PageHost host(form);
        host.tabs().show();
        BaseTaxPage* page3 = host.pages().at(2);
        typeInto(child<QLineEdit>(host.pages().at(0), "fld_100"), "10000.25");
        typeInto(child<QLineEdit>(page3, "fld_DueMonths"), "6");
        QCOMPARE(form.fld_8B.m_val, 0.5);
        // 8B is shown with two decimals.
        QCOMPARE(child<DoubleLineEdit>(page3, "fld_8B")->text(), QStringLiteral("0.50"));
        // `focusPassProblems` returns one text for each problem found, joined for the failure
        // message. The values are then checked again after the pass.
        const QStringList problems = focusPassProblems(host);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QCOMPARE(form.fld_8B.m_val, 0.5);
        QCOMPARE(form.fld_100.m_val, 10000.25);
    }

    // Line 120 takes a date typed as its label shows it, and the two other
    // forms, when the user leaves the box.
    void datesAreTyped_data()
    {
        // All three typed forms must end as 15 June 2024.
        QTest::addColumn<QString>("typed");
        QTest::newRow("yyyy/mm/dd") << "2024/06/15";
        QTest::newRow("yyyy-mm-dd") << "2024-06-15";
        QTest::newRow("yyyymmdd") << "20240615";
    }

    void datesAreTyped()
    {
        QFETCH(QString, typed);
        TaxData_T2054 form;
        PageHost host(form);
        host.tabs().show();
        QVERIFY(QTest::qWaitForWindowActive(&host.tabs()));
        auto* date = child<StyledDateEdit>(host.pages().at(0), "fld_120");
        date->setFocus();
        QTest::keyClicks(date, typed);
        child<QLineEdit>(host.pages().at(0), "fld_100")->setFocus();
        QCOMPARE(form.fld_120.m_val, QDate(2024, 6, 15));
        QCOMPARE(date->text(), QStringLiteral("2024/06/15"));
        QCOMPARE(host.reports().size(), size_t(1));
    }

    // Line 140 stands at the page's right edge: with the pages' window
    // reaching the screen's right edge, its calendar opens whole on the
    // screen, the year and the month arrows within reach.
    void calendarOfLine140StaysOnScreen()
    {
        TaxData_T2054 form;
        PageHost host(form);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        host.tabs().resize(900, 500);
        host.tabs().show();
        QVERIFY(QTest::qWaitForWindowActive(&host.tabs()));
        auto* date = child<StyledDateEdit>(host.pages().at(0), "fld_140");
        host.frameOf(host.pages().at(0))->ensureWidgetVisible(date);
        // The box's last pixel at the screen's last column, give or take
        // the window's frame.
        const auto boxRight = [date] { return date->mapToGlobal(QPoint(date->width() - 1, date->height())); };
        // Each pass moves the window by the gap between the box's right end and the screen's right
        // column, and puts the box 200 pixels below the screen's top. The second pass corrects
        // what the window frame shifted in the first.
        for (int i = 0; i < 2; ++i) {
            const QPoint right = boxRight();
            host.tabs().move(host.tabs().pos() + QPoint(screen.right() - right.x(), screen.top() + 200 - right.y()));
            QCoreApplication::processEvents();
        }
        // A 4-pixel tolerance allows for the window frame.
        QVERIFY(qAbs(boxRight().x() - screen.right()) <= 4);
        date->setFocus();
        // F4 opens the calendar popup from the focused box.
        QTest::keyClick(date, Qt::Key_F4);
        QCalendarWidget* calendar = date->calendarWidget();
        QVERIFY(calendar->isVisible());
        QVERIFY(screen.contains(calendar->frameGeometry()));
        // These are the object names Qt gives the calendar's year button and month arrows. Each
        // must exist and lie wholly on the screen.
        for (const char* name : {"qt_calendar_yearbutton", "qt_calendar_prevmonth", "qt_calendar_nextmonth"}) {
            auto* control = calendar->findChild<QWidget*>(name);
            QVERIFY2(control, name);
            QVERIFY2(screen.contains(QRect(control->mapToGlobal(QPoint(0, 0)), control->size())), name);
        }
        // The popup is hidden before the host is destroyed.
        calendar->hide();
    }

    // A text that is no date leaves the date the line had and tells the user;
    // clearing the text empties the date.
    void aBadDateIsKeptOut()
    {
        TaxData_T2054 form;
        // The line starts with a date, so the test can check that the bad text leaves it
        // unchanged.
        form.fld_120.m_val = QDate(2024, 6, 15);
        PageHost host(form);
        host.tabs().show();
        QVERIFY(QTest::qWaitForWindowActive(&host.tabs()));
        // The recorder collects the texts of notices shown to the user during the test.
        PageNoticeRecorder notices;
        auto* date = child<StyledDateEdit>(host.pages().at(0), "fld_120");
        auto* next = child<QLineEdit>(host.pages().at(0), "fld_100");
        date->setFocus();
        date->selectAll();
        // February 30 does not exist, so this text cannot become a date.
        QTest::keyClicks(date, "2024/02/30");
        next->setFocus();
        QCOMPARE(form.fld_120.m_val, QDate(2024, 6, 15));
        QCOMPARE(date->text(), QStringLiteral("2024/06/15"));
        // The bad text gives no report and exactly one notice, and the box shows the kept date
        // again.
        QVERIFY(host.reports().empty());
        QCOMPARE(notices.texts, QStringList({"\"2024/02/30\" is not a date. Type the date as yyyy/mm/dd."}));

        date->setFocus();
        date->selectAll();
        // Erasing the whole text empties the date. That gives one report and no second notice.
        QTest::keyClick(date, Qt::Key_Backspace);
        next->setFocus();
        QVERIFY(!form.fld_120.m_val.isValid());
        QVERIFY(date->text().isEmpty());
        QCOMPARE(host.reports().size(), size_t(1));
        QCOMPARE(notices.texts.size(), 1);
    }
};

QUILLET_TEST_MAIN(TestT2054Pages)
#include "tst_t2054pages.moc"
