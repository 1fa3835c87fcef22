#include "t1134/TaxData_T1134.h"
#include "t1134/TaxData_T1134Supplement.h"
#include "t1134/TaxForm_T1134Supplement_tab4.h"
#include "t1134/TaxForm_T1134Supplement_tab5.h"

#include "FormFieldCheck.h"
#include "LayoutDescription.h"
#include "PageCheck.h"
#include "PageHost.h"
#include "SupplementPageTesting.h"

#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "StyledDateEdit.h"

#include <QtTest>

using namespace testsupport;
using namespace supptest;

// Pages 4 and up of the T1134 supplement: Sections 2 and 3, Part III and
// Part IV. Pages 1 to 3 are tst_t1134supplementpages.

namespace {

// A row of column-width spacers of (width, horizontal policy), column 1 on.
void mixedWidths(ExpectedLayout& e, int row, int height, const QVector<QPair<int, const char*>>& widths)
{
    e.lines << layoutPosition(row, 0, 0) + QStringLiteral(" spacer 20x%1 Minimum/Expanding").arg(height);
    for (int k = 0; k < widths.size(); ++k)
        e.lines << layoutPosition(row, k + 1, k + 1)
                       + QStringLiteral(" spacer %1x%2 %3/Minimum").arg(widths[k].first).arg(height).arg(widths[k].second);
}

int underlines = 0;
void underline(ExpectedLayout& e, int row, int col, int last, const QString& text, const char* look = "")
{
    const QString name = underlines == 0 ? QStringLiteral("underlineLabel") : QStringLiteral("underlineLabel%1").arg(underlines);
    ++underlines;
    e.namedLabel(row, col, last, qPrintable(name), text, look);
}

// ---- Page 4 -------------------------------------------------------------

QStringList page4Layout()
{
    underlines = 0;
    ExpectedLayout e;
    e.grid("gridLayout");
    e.gap(0, 28);
    e.line(0, 1, 14, "line");
    e.rightEdge(0, 15);
    e.label(1, 1, 13, "Section 2 - Financial information of the foreign affiliate", "10pt bold");
    e.label(2, 1, 13, "Given the taxation year of the foreign affiliate for which the information on this");
    underline(e, 3, 1, 9, "return is reported");
    e.label(3, 10, "From");
    e.widget(3, 11, "StyledDateEdit", "fld_sec2_date1");
    e.label(3, 12, "To");
    e.widget(3, 13, "StyledDateEdit", "fld_sec2_date2");
    e.label(4, 1, 13,
            "Is this a controlled foreign affiliate or a foreign affiliate in respect of which the reporting "
            "enttiy(or any member of the related Canadian group)");
    underline(e, 5, 1, 12, "holds at least 20% of the voting shares?");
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
    QVector<QPair<int, const char*>> widths(7, {35, "Expanding"});
    widths += QVector<QPair<int, const char*>>(6, {25, "Fixed"});
    mixedWidths(e, 18, 8, widths);

    const QString account = QStringLiteral("Account number of Canadian Entity");
    e.grid("gridLayout1");
    e.gap(0, 28);
    e.label(1, 1, 2,
            "If yes, provide the amount of dividend (in Canadian dollars or the elected functional currency (if "
            "applicable)) per entity within the related Canadian group and from which surplus account");
    e.label(2, 1, "Exempt Surplus:");
    QVector<Column> exempt = {{"Amount of Exempt Surplus", "DoubleLineEdit", "fld_sec3_partA_surplusAmnt_%1", ""},
                              {account, "StringLineEdit", "fld_sec3_partA_accountNum_%1", "max 20"}};
    headers(e, 3, exempt);
    tableRows(e, 4, exempt);
    e.widths(9, 8, {100, 100});

    e.grid("gridLayout2");
    e.gap(0, 28);
    e.label(1, 1, "Hybrid Surplus:");
    QVector<Column> hybrid = {{"Amount of Hybrid Surplus", "DoubleLineEdit", "fld_sec3_partA_hybridAmnt_%1", ""},
                              {account, "StringLineEdit", "fld_sec3_partA_accountNum2_%1", "max 20"}};
    headers(e, 2, hybrid);
    tableRows(e, 3, hybrid);
    e.widths(8, 8, {100, 100});

    e.grid("gridLayout3");
    e.gap(0, 28);
    e.label(1, 1, "Taxable Surplus: ");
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
    QVector<Column> preacq = {
        {"Amount of Pre-acquisition Surplus", "DoubleLineEdit", "fld_sec3_partA_preacqAmnt_%1", ""},
        {account, "StringLineEdit", "fld_sec3_partA_accountNum4_%1", "max 20"},
        {"Was any election made pursuant to Regulation 5901(2)(b)?", "yes/no", "fld_sec3_partA_election5901_2nd_%1",
         ""},
        {"Was any election late filed pursuant to Regulation 5901(2.1)?", "yes/no",
         "fld_sec3_partA_ele5901_2dot1_%1", ""},
        {"Was any qualifying return of capital (QROC) election made pursuant to subsection 90(3) of the Act and "
         "Regulation 5911(6)?",
         "yes/no", "fld_sec3_partA_QROC_%1", ""}};
    headers(e, 2, preacq);
    tableRows(e, 3, preacq);
    e.widths(8, 8, {100, 100, 60, 60, 120});

    e.grid("gridLayout5");
    e.gap(0, 28);
    e.label(1, 1, 4, "2. Indicate the amount of all dividends paid by the foreign affiliate", "6pt bold");
    e.label(2, 2, "Amount", "6pt bold");
    e.label(2, 3, "Currency code", "6pt bold");
    e.label(3, 1, "Dividend in Cash or in Kind");
    e.widget(3, 2, "DoubleLineEdit", "fld_sec3_partA_inCashOrInKind");
    e.widget(3, 3, "CT1ComboBox", "fld_sec3_partA_currencyCode");
    e.label(4, 1, "Stock Dividend");
    e.widget(4, 2, "DoubleLineEdit", "fld_sec3_partA_stockDivdend");
    e.widget(4, 3, "CT1ComboBox", "fld_sec3_partA_currencyCode2");
    e.label(5, 1, 3,
            "3. Was the foreign affiliate involved in any transaction in respect of which subsections 93(1.11) or "
            "(1.3) applied?");
    e.hbox(5, 4, 4, "fld_sec3_partA_subsec93", kYesNo);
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
    ExpectedLayout e;
    e.grid("gridLayout");
    e.gap(0, 28);
    e.line(0, 1, 9, "line");
    e.rightEdge(0, 10);
    e.label(1, 1, 8, "4. Upstream Loan Rules:", "6pt bold");
    e.label(2, 2, "4.1", "centre");
    e.label(2, 5, "4.2", "centre");
    e.label(2, 7, "4.3", "centre");
    e.label(2, 8, "4.4", "centre");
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
    headers(e, 3, upstream);
    tableRows(e, 4, upstream);
    e.widths(9, 8, {80, 80, 50, 60, 60, 60, 60, 60});

    e.grid("gridLayout1");
    e.gap(0, 28);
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
    const QVector<Column> provisions = {
        {"Name of reporting entity", "StringLineEdit", "fld_sec3_partB_entityName_%1", ""},
        {kGroupAccount, "StringLineEdit", "fld_sec3_partB_accountNum_%1", ""},
        {"88(3)", "StyledCheckBox", "fld_sec3_partB_88_3_%1", ""},
        {"88(3.1)", "StyledCheckBox", "fld_sec3_partB_88_3_1_%1", ""},
        {"88(3.3)", "StyledCheckBox", "fld_sec3_partB_88_3_3_%1", ""},
        {"88(3.5)", "StyledCheckBox", "fld_sec3_partB_88_3_5_%1", ""},
        {"88(51)", "StyledCheckBox", "fld_sec3_partB_51_%1", ""}};
    headers(e, 10, provisions);
    for (int n = 1; n <= 5; ++n) {
        for (int col = 1; col <= provisions.size(); ++col) {
            const QByteArray name = QString::fromLatin1(provisions[col - 1].stem).arg(n).toLatin1();
            if (col <= 2)
                e.widget(10 + n, col, "StringLineEdit", name.constData());
            else
                e.checkBox(10 + n, col, col, name.constData(), QString());
        }
    }
    e.widths(16, 8, {120, 150, 30, 30, 30, 30, 30, 60});

    const QVector<Column> entities2 = {{"Name of reporting entity", "StringLineEdit", "fld_sec3_partB_entityName2_%1", ""},
                                       {kGroupAccount, "StringLineEdit", "fld_sec3_partB_accountNum2_%1", ""}};
    e.grid("gridLayout2");
    e.gap(0, 28);
    e.label(1, 1, 3,
            "Did the reporting entity, or any member of the related Canadian group, or another foreign affiliate of "
            "the reporting entity (-ies) acquire or dispose of a");
    e.label(2, 1, 2, "share of the capital stock of the foreign affiliate?");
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
    for (int row = 1; row <= questions.size(); ++row) {
        e.label(row, 1, 2, questions[row - 1].first);
        e.hbox(row, 3, 3, questions[row - 1].second, kYesNo);
    }
    e.widths(6, 8, {120, 150, 60});

    e.grid("gridLayout4");
    e.gap(0, 28);
    e.label(1, 1, 4, "3. Changes in equity percentage and surplus entitlement percentage", "8pt bold");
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
    for (int k = 0; k < five.size(); ++k)
        e.label(5 + k, 1, 3, five[k], "8pt bold");
    e.label(10, 1, 2, "for the reporting entity?", "8pt bold");
    e.hbox(10, 3, 3, "fld_sec3_partB_5", kYesNo);
    e.widths(11, 8, {120, 150, 60});

    const QVector<Column> entities5 = {{"Name of reporting entity", "StringLineEdit", "fld_sec3_partB5_EntyName_%1", ""},
                                       {kGroupAccount, "StringLineEdit", "fld_sec3_partB5_AcctNum_%1", ""}};
    e.grid("gridLayout6");
    e.gap(0, 28);
    headers(e, 1, entities5);
    tableRows(e, 2, entities5);
    e.widths(7, 18, {200, 150});
    e.line(8, 1, 3, "line1");
    e.rightEdge(8, 4);
    return e.lines;
}

QStringList wrapped(const QString& prefix, const QVector<QPair<int, QSize>>& sizes, const char* frame = "box ")
{
    QStringList lines;
    for (const auto& s : sizes)
        lines << QStringLiteral("%1%2: %3wrap margin 1 min %4x%5")
                     .arg(prefix).arg(s.first).arg(QLatin1String(frame)).arg(s.second.width()).arg(s.second.height());
    return lines;
}

QStringList boxed(const QString& prefix, const QVector<int>& numbers)
{
    QStringList lines;
    for (int n : numbers)
        lines << QStringLiteral("%1%2: box").arg(prefix).arg(n);
    return lines;
}

} // namespace

class TestT1134SupplementLaterPages : public QObject
{
    Q_OBJECT

private slots:
    void init() { DoubleLineEdit::s_defDecimals = 0; }
    void cleanup() { DoubleLineEdit::s_defDecimals = 2; }

    void pageOnAnotherFormBindsNothing()
    {
        TaxData_T1134 summary;
        summary.fld_ClaimType = 1;
        std::vector<std::unique_ptr<BaseTaxPage>> pages;
        pages.emplace_back(new TaxForm_T1134Supplement_tab4(4, &summary, nullptr));
        pages.emplace_back(new TaxForm_T1134Supplement_tab5(5, &summary, nullptr));
        for (const auto& page : pages) {
            page->syncData();
            page->PutDataToDoc();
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
    }

    void layout()
    {
        QFETCH(int, page);
        QFETCH(QStringList, expected);
        TaxData_T1134Supplement supp;
        UnboundPages made(supp);
        const BaseTaxPage* p = made.page(page);
        QCOMPARE(p->windowTitle(), QStringLiteral("TaxForm_T1134Supplement_tab%1").arg(page));
        QCOMPARE(p->objectName(), QStringLiteral("TaxForm_T1134Supplement_tab%1").arg(page));
        QCOMPARE(p->size(), QSize(735, 630));
        QCOMPARE(describeLayout(p), expected);
        QCOMPARE(childWidgetNames(p), layoutWidgetNames(p));
    }

    void objects_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("expected");
        QTest::newRow("page 4") << 4
                                << "CT1ComboBox 2, DoubleLineEdit 22, QButtonGroup 30, QFrame 2, QGridLayout 6, "
                                   "QHBoxLayout 30, QLabel 38, QRadioButton 60, QSpacerItem 44, QVBoxLayout 1, "
                                   "StringLineEdit 20, StyledDateEdit 2, UnderlineLabel 5, total 262";
        QTest::newRow("page 5") << 5
                                << "QButtonGroup 62, QFrame 2, QGridLayout 7, QHBoxLayout 62, QLabel 54, "
                                   "QRadioButton 124, QSpacerItem 48, QVBoxLayout 1, StringLineEdit 40, "
                                   "StyledCheckBox 25, total 425";
    }

    void objects()
    {
        QFETCH(int, page);
        TaxData_T1134Supplement supp;
        UnboundPages made(supp);
        QTEST(countsText(objectCounts(made.page(page))), "expected");
    }

    void labelLooks_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("expected");
        QStringList page4 = QStringList{"label14: wrap margin 1 min 200x24"} + boxed("label", {16, 17, 19, 20, 22, 23})
                            + wrapped("label", {{24, {100, 24}}, {25, {100, 24}}}) + boxed("label", {27, 28})
                            + wrapped("label", {{29, {60, 36}}, {30, {60, 36}}, {31, {120, 36}}});
        QTest::newRow("page 4") << 4 << page4;
        QStringList page5 = boxed("label", {1, 2, 3, 4})
                            + wrapped("label", {{5, {80, 60}}, {6, {80, 132}}, {7, {50, 60}}, {8, {60, 72}},
                                                {9, {60, 96}}, {10, {60, 84}}, {11, {60, 108}}, {12, {60, 120}}})
                            + boxed("label", {21, 22}) + wrapped("label", {{23, {150, 24}}})
                            + boxed("label", {24, 25, 26, 27, 28, 31}) + wrapped("label", {{32, {150, 24}}})
                            + wrapped("label", {{37, {270, 24}}}, "")
                            + wrapped("label", {{39, {100, 36}}, {40, {100, 60}}, {41, {100, 60}}, {42, {100, 48}}})
                            + boxed("label", {52}) + wrapped("label", {{53, {150, 24}}});
        QTest::newRow("page 5") << 5 << page5;
    }

    void labelLooks()
    {
        QFETCH(int, page);
        QFETCH(QStringList, expected);
        TaxData_T1134Supplement supp;
        UnboundPages made(supp);
        QCOMPARE(labelLooksOf(made.page(page)), expected);
    }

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
        QCOMPARE(page4.size(), 43 + 60 + 2);
        QCOMPARE(page5.size(), 54 + 124);
        QCOMPARE(page4.value("fld_sec2_date1"), QStringLiteral("yyyy/MM/dd"));
        QCOMPARE(page4.value("fld_sec2_date2"), QStringLiteral("yyyy/MM/dd"));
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
        QTest::newRow("page 4") << 4
                                << QStringList{"amount 22", "combo 2", "date 2", "radio group 30", "text 20"}
                                << "fld_sec2_date1" << "fld_sec3_partA_subsec93";
        QTest::newRow("page 5") << 5 << QStringList{"check box 25", "radio group 62", "text 40"}
                                << "fld_sec3_partA_accountNumber5_1" << "fld_sec3_partB5_AcctNum_5";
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
        BaseTaxPage* p = host.pages().at(size_t(page - 1));
        QMap<QString, int> counts;
        QStringList bound;
        for (const BaseTaxPage::Binding& b : p->bindings()) {
            ++counts[QLatin1String(BaseTaxPage::kindName(b.kind))];
            bound << b.name;
            QCOMPARE(b.field, supp.findField(b.name.toStdString()));
        }
        QStringList seen;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            seen << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        QCOMPARE(seen, kinds);
        QStringList fields = fieldNamesBetween(supp, first.toLatin1().constData(), last.toLatin1().constData());
        QCOMPARE(focusOrder(p), fields);
        bound.sort();
        fields.sort();
        QCOMPARE(bound, fields);
    }

    // Yes reports 0 and No 1; a question never clicked stays unanswered.
    void yesAndNo()
    {
        TaxData_T1134Supplement supp;
        PageHost host(supp);
        find<QRadioButton>(host.pages(), "fld_sec3_partA_QROC_3_1")->click();
        QCOMPARE(supp.fld_sec3_partA_QROC_3.m_val, 1);
        find<QRadioButton>(host.pages(), "fld_sec3_partB_reg5911_0")->click();
        QCOMPARE(supp.fld_sec3_partB_reg5911.m_val, 0);
        QCOMPARE(host.reports().size(), size_t(2));
        QCOMPARE(supp.fld_sec3_partA_QROC_2.m_val, -1);
    }

    // Loading the currency lists reaches no slot; a later choice reaches
    // it once.
    void currencyLists()
    {
        TaxData_T1134Supplement supp;
        supp.fld_sec3_partA_currencyCode2 = 4;
        PageHost host(supp);
        QVERIFY(host.changedByBuild().isEmpty());
        QVERIFY(host.reports().empty());
        auto* cash = find<CT1ComboBox>(host.pages(), "fld_sec3_partA_currencyCode");
        auto* stock = find<CT1ComboBox>(host.pages(), "fld_sec3_partA_currencyCode2");
        QVERIFY(cash->count() > 5);
        QCOMPARE(stock->currentIndex(), 4);
        QCOMPARE(cash->focusPolicy(), Qt::StrongFocus);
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
        BaseTaxPage* page4 = host.pages().at(3);
        auto* from = find<StyledDateEdit>(host.pages(), "fld_sec2_date1");
        QVERIFY(from->calendarPopup());
        QCOMPARE(from->focusPolicy(), Qt::StrongFocus);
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
        const QList<StyledCheckBox*> boxes = host.pages().at(4)->findChildren<StyledCheckBox*>();
        QCOMPARE(boxes.size(), 25);
        for (const StyledCheckBox* box : boxes) {
            QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
            QVERIFY(box->text().isEmpty());
        }
        // The 88(3) box of row 1 and the 88(3.1) box of row 1.
        find<StyledCheckBox>(host.pages(), "fld_sec3_partB_88_3_1_1")->click();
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
        QTest::newRow("Part B entity: its field's limit") << "fld_sec3_partB_entityName_2" << 80;
        QTest::newRow("question 5 account: its field's limit") << "fld_sec3_partB5_AcctNum_5" << 80;
    }

    void typingLimits()
    {
        QFETCH(QString, name);
        QFETCH(int, limit);
        TaxData_T1134Supplement supp;
        PageHost host(supp);
        auto* edit = find<StringLineEdit>(host.pages(), name);
        QVERIFY(edit);
        typeInto(edit, QString(120, QLatin1Char('9')));
        QCOMPARE(edit->text().size(), limit);
        QCOMPARE(supp.findField(name.toStdString())->getVariant().toString(), QString(limit, QLatin1Char('9')));
    }
};

QTEST_MAIN(TestT1134SupplementLaterPages)
#include "tst_t1134supplementpages2.moc"
