/*
 * Qt Test case for the pages of the T1134 supplement form, with close checks on the three Section
 * 1 pages. The page1Layout, page2Layout and page3Layout builders describe each page's expected
 * grids, and the layout test compares them line for line with describeLayout. Other tests build
 * the pages in two ways. UnboundPages builds them without binding, to check structure, object
 * counts, label looks, texts and initial states. PageHost builds them bound to the record, to
 * check bindings, focus order, decimals, typing limits, the claim-type group and the combo lists.
 * init and cleanup bracket every test function so that pages are built with a default of zero
 * decimals.
 */
#include "t1134/TaxData_T1134.h"
#include "t1134/TaxData_T1134Supplement.h"
#include "t1134/TaxForm_T1134Supplement_tab1.h"
#include "t1134/TaxForm_T1134Supplement_tab2.h"
#include "t1134/TaxForm_T1134Supplement_tab3.h"
#include "ui_TaxForm_T1134Supplement_tab1.h"
#include "ui_TaxForm_T1134Supplement_tab2.h"
#include "ui_TaxForm_T1134Supplement_tab3.h"

#include "LayoutDescription.h"
#include "ReportingEntityLayout.h"
#include "SupplementPageTesting.h"
#include "PageCheck.h"
#include "PageHost.h"
#include "TestPalette.h"

#include "BaseTaxPage.h"
#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"
#include "StringLineEdit.h"
#include "StyledDateEdit.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QSpacerItem>
#include <QtTest>

#include <memory>

using namespace testsupport;
using namespace supptest;

namespace {

// Number of pages that getUIPages and UnboundPages produce for the supplement record;
// pagesPassThePageChecks, pageClasses and pageList all compare against it.
constexpr int PAGE_COUNT = 7;
// The pages of Section 1, which this test looks at closely.
constexpr int SECTION1_PAGES = 3;

// ---- Page 1 -------------------------------------------------------------

QStringList page1Layout()
{
    // The ExpectedLayout calls below build up e.lines, which is returned and compared verbatim
    // with describeLayout in layout(). The order of the calls must therefore follow the order in
    // which the page creates its items.
    ExpectedLayout e;
    e.grid("gridLayout");
    e.gap(0, 28);
    e.line(0, 1, 8, "line");
    e.rightEdge(0, 9);
    e.label(1, 1, 7, "Action code", "10pt bold");
    e.label(2, 1, 3, "For amended filing, indicate action for this slip: ");
    // The strings in braces are the texts of the radio buttons placed in one horizontal box that
    // spans columns 4 to 7.
    e.hbox(2, 4, 7, "fld_slipAction", {"Original/Unmodified", "Modified", "Deleted", "New"});
    e.label(3, 1, 3, "For amended filing if this slip is to deleted, states reason: ");
    e.hbox(3, 4, 7, "fld_delReason", {"Duplicate", "Filed in Error", "Other"});
    e.widths(4, 8, {100, 16, 50, 50, 65, 50, 65});

    // The reporting-entity rows come from t1134test::reportingEntityRows. Later tests expect
    // fields such as fld_SIN, fld_ClaimType and fld_CorpName among this page's widgets.
    t1134test::reportingEntityRows(e);
    // Every label text here must match the page character for character, because the comparison in
    // layout() is exact.
    e.label(12, 1, 7, "For what taxation year are you filing this form? (yyyy/mm/dd)");
    e.label(13, 2, "From", "right not centred vertically");
    e.widget(13, 3, "StyledDateEdit", "fld_fromdate");
    e.label(13, 4, "To");
    e.widget(13, 5, "StyledDateEdit", "fld_todate");
    e.widths(14, 8, {110, 110, 50, 15, 65, 25, 55});

    // The second grid holds Part II, Section 1, part A: the affiliate's identification, its codes
    // and its yes/no questions.
    e.grid("gridLayout2");
    e.gap(0, 28);
    e.label(1, 1, 8, "Part II - Foreign affiliate information", "12pt bold");
    e.label(2, 1, 8, "Section 1 - Reporting entity information", "10pt bold");
    e.label(3, 1, 8, "A. Identification of foreign affiliate", "8pt bold");
    e.label(4, 1, 3, "Name");
    e.label(4, 4, 7, "Address of head office");
    e.label(4, 8, "Taxpayer Identification Number for Non-resident");
    e.widget(5, 1, 3, "StringLineEdit", "fld_sec1_partA_foreignName");
    e.widget(5, 4, 7, "StringLineEdit", "fld_sec1_partA_address");
    e.widget(5, 8, "StringLineEdit", "fld_sec1_partA_idNum");
    e.label(6, 1, 8, "Specify the principal activity(ies) of the foreign affiliate using the appropriate NAICS code.");
    e.label(7, 1, 2, "NAICS code(s) (6 digits):");
    // Four NAICS edits fill row 7. Edit k sits in column 2+k, so k=1 goes to column 3 as
    // fld_sec1_partA_naics1, and k=4 goes to column 6. Each is capped at 6 characters, which
    // typingLimits checks on naics4.
    for (int k = 1; k <= 4; ++k)
        e.widget(7, 2 + k, "StringLineEdit", qPrintable(QStringLiteral("fld_sec1_partA_naics%1").arg(k)), "max 6");
    e.label(8, 1, 4,
            "Specify the coutries or jurisdiction in which the foreign affiliate carries on a business or other "
            "income earning activty. Enter the appropriate country code(s)");
    e.label(8, 5, 8,
            "Country code to which income or profile tax was paid or pyable. Enter appropriate country code(s)");
    // The business-country combos take columns 1 to 4, and the tax-country combos on the next loop
    // take columns 5 to 8. For example, tax_country1 lands in column 5.
    for (int k = 1; k <= 4; ++k)
        e.widget(9, k, "CT1ComboBox", qPrintable(QStringLiteral("fld_sec1_partA_busi_country%1").arg(k)));
    for (int k = 1; k <= 4; ++k)
        e.widget(9, 4 + k, "CT1ComboBox", qPrintable(QStringLiteral("fld_sec1_partA_tax_country%1").arg(k)));
    e.label(10, 1, 6,
            "Country or jursidiction of residence of the foreign affiliate. Enter the appropriate country code");
    // The name is written fld_sce1, which is also the spelling of the record field that
    // listsShowTheirRows sets.
    e.widget(10, 7, 8, "CT1ComboBox", "fld_sce1_partA_resi_country");
    e.label(11, 1, 7,
            "Is this the first time that the reporting entity has filed Form T1134 for this foreign affiliate?");
    e.hbox(11, 8, 8, "fld_sec1_partA_firstTimeT1134", kYesNo);
    e.label(12, 1, 7, "Is the foreign afiliate a controlled foreign affiliate as defined in subsection 95(1)?");
    e.hbox(12, 8, 8, "fld_sec1_partA_isSubsection95", kYesNo);
    e.label(13, 1, 7,
            "Does the foreign affiliate have more than one tax year ending in the reporting entity's tax year");
    e.hbox(13, 8, 8, "fld_sec1_partA_moreThan1_YearEnd", kYesNo);
    e.widths(14, 8, {80, 80, 80, 80, 80, 80, 80, 80});

    // The third grid is table B i, the directly owned affiliate. It has a header row, five data
    // rows and a closing line.
    e.grid("gridLayout3");
    e.gap(0, 28);
    e.label(1, 1, 10, "B. Capital stock foreign affiliate", "10pt bold");
    e.label(2, 1, 10, "i) Directly owned foreign affiliate", "8pt bold");
    // This header spans columns 2 to 5, which hold the business, social insurance, trust and
    // partnership numbers of each row.
    e.label(3, 2, 5, "Reporting Entity's Account number", "centre");
    // Ten headers, one for each data column. The loop below puts header k in column k of row 4.
    const QStringList headers = {
        "Name of reporting entity and any member of the realted Canadian group (if applicable) that has a direct "
        "ownership in the foreign affiliate",
        "Business Number",
        "Social Insurance number",
        "Trust Number",
        "Partnership Number",
        "Year in which the corporation became a foreign affiliate of the reporting entity:",
        "Did the corporation cease to be a foreign affiliate of the reporting entity in the year?",
        "Was a subsection 93(1) or 93(1.2) election made or will such an election be made for the disposition of "
        "shares of the foreign affiliate?",
        "If yes, provide the actual or estimated amount elected on:",
        "If yes, provide the currency code of the elected amount"};
    for (int col = 1; col <= headers.size(); ++col)
        e.label(4, col, headers[col - 1], "centre");
    // Row n of the table sits on grid row 4+n, so rows 5 to 9 hold the suffixes _1 to _5. For
    // example, stem "bn" with n=3 becomes fld_sec1_partB_bn_3 in row 7, column 2. typingLimits
    // checks its cap of 20.
    for (int n = 1; n <= 5; ++n) {
        const auto name = [n](const char* stem) { return QStringLiteral("fld_sec1_partB_%1_%2").arg(stem).arg(n); };
        e.widget(4 + n, 1, "StringLineEdit", qPrintable(name("reportingName")));
        e.widget(4 + n, 2, "StringLineEdit", qPrintable(name("bn")), "max 20");
        e.widget(4 + n, 3, "StringLineEdit", qPrintable(name("sin")), "max 20");
        e.widget(4 + n, 4, "StringLineEdit", qPrintable(name("tn")), "max 20");
        e.widget(4 + n, 5, "StringLineEdit", qPrintable(name("pn")), "max 20");
        e.widget(4 + n, 6, "StringLineEdit", qPrintable(name("year")), "max 4");
        e.hbox(4 + n, 7, 7, qPrintable(name("ceaseForeign")), kYesNo);
        e.hbox(4 + n, 8, 8, qPrintable(name("willElection")), kYesNo);
        e.widget(4 + n, 9, "DoubleLineEdit", qPrintable(name("electEstimate")));
        // The five currency combos, together with the four business-country combos, the four
        // tax-country combos and one residence combo, make the 14 CT1ComboBox that objects and
        // bindings count on page 1.
        e.widget(4 + n, 10, "CT1ComboBox", qPrintable(name("currencyCode")));
    }
    e.widths(10, 18, {110, 50, 50, 50, 50, 50, 40, 40, 60, 80});
    // The closing line spans columns 1 to 11 and the right edge sits in column 12, one past the
    // ten data columns.
    e.line(11, 1, 11, "line1");
    e.rightEdge(11, 12);
    return e.lines;
}

// ---- Page 2 -------------------------------------------------------------

const QString kAccountHeader = QStringLiteral(
    "Account number of reporting entity and any member of the related Canadian group (if "
    "applicable) that has a direct ownership in the foreign affiliate");

// Page 2 holds three five-row tables, each built from a Column vector. headers() writes the header
// labels on one row, and tableRows() fills the rows below. A Column gives the header text, the
// widget kind, the name pattern whose %1 takes the row number, and the looks. The kind "yes/no"
// produces a radio pair.
QStringList page2Layout()
{
    ExpectedLayout e;
    // In the common-share table only the account edit carries "max 30". typingLimits expects 30
    // for fld_sec1_partB_CommShare_accountNum_2.
    const QVector<Column> common = {
        {kAccountHeader, "StringLineEdit", "fld_sec1_partB_CommShare_accountNum_%1", "max 30"},
        {"Ownership % in Commmon Shares", "DoubleLineEdit", "fld_sec1_partB_CommShare_ownership_percent_%1", ""},
        {"ACB of Common Sharres (in Canadian dollars or elected functional currency)", "DoubleLineEdit",
         "fld_sec1_partB_CommShare_ACB_commonShare_%1", ""},
        {"Did the ACB increase at any time during the tax year", "yes/no", "fld_sec1_partB_CommShare_ACB_increase_%1",
         ""},
        {"Did the ACB decrease at any time during the tax year", "yes/no", "fld_sec1_partB_CommShare_ACB_decrease_%1",
         ""},
    };
    e.grid("gridLayout");
    e.gap(0, 28);
    e.line(0, 1, 6, "line");
    e.rightEdge(0, 7);
    e.label(1, 1, 5, "ii) Common Shares", "8pt bold");
    // The headers go on row 2 and the data on rows 3 to 7; the widths call then uses row 8. The
    // five rows end in _1 to _5, as bindings_data's last name fld_sec1_partB_4_pn_5 shows.
    headers(e, 2, common);
    tableRows(e, 3, common);
    e.widths(8, 8, {100, 50, 70, 50, 50});

    // Several preferred-share names carry an extra 2 in their stem. The account column has no
    // "max", so its length limit is the field's own, which typingLimits expects to be 80.
    const QVector<Column> preferred = {
        {kAccountHeader, "StringLineEdit", "fld_sec1_partB_PrefShare_accountNum2_%1", ""},
        {"Ownership % in Preferred Shares", "DoubleLineEdit", "fld_sec1_partB_PrefShare_ownership_percent2_%1", ""},
        {"ACB of Preferred Sharres (in Canadian dollars or elected functional currency)", "DoubleLineEdit",
         "fld_sec1_partB_PrefShare_ACB_preferShare_%1", ""},
        {"Did the ACB increase at any time during the tax year", "yes/no", "fld_sec1_partB_PrefShare_ACB_increase2_%1",
         ""},
        {"Did the ACB decrease at any time during the tax year", "yes/no", "fld_sec1_partB_PrefShare_ACB_decrease2_%1",
         ""},
    };
    e.grid("gridLayout1");
    e.gap(0, 28);
    e.label(1, 1, 5, "iii) Preferred Shares", "8pt bold");
    headers(e, 2, preferred);
    tableRows(e, 3, preferred);
    e.widths(8, 8, {100, 50, 70, 50, 50});

    // The indirect-ownership table has only text columns: five per row, twenty-five in all.
    const QVector<Column> indirect = {
        {"Name of reporting entity or any member of the related Canadian group", "StringLineEdit",
         "fld_sec1_partB_4_name_%1", ""},
        {"Business Number", "StringLineEdit", "fld_sec1_partB_4_bn_%1", ""},
        {"Social Insurance Number", "StringLineEdit", "fld_sec1_partB_4_sin_%1", ""},
        {"Trust Number", "StringLineEdit", "fld_sec1_partB_4_tn_%1", ""},
        {"Partnership Number", "StringLineEdit", "fld_sec1_partB_4_pn_%1", ""},
    };
    e.grid("gridLayout2");
    e.gap(0, 28);
    e.label(1, 1, 5, "iv) Indirectly owned foreign affiliate", "8pt bold");
    headers(e, 2, indirect);
    tableRows(e, 3, indirect);
    e.widths(8, 18, {100, 60, 60, 60, 60});
    // The line and right edge follow the five columns of the last table, at row 9.
    e.line(9, 1, 6, "line1");
    e.rightEdge(9, 7);
    return e.lines;
}

// ---- Page 3 -------------------------------------------------------------

QStringList page3Layout()
{
    // Page 3 holds parts C and D. The row-3 labels of part C are group headers over partC's
    // columns. Columns 4 and 5 are the begin and end qualifying-interest questions. Columns 6 and
    // 7 are the first T106 question and its amount. Columns 8 to 10 are the second T106 question,
    // its amount and the election. Columns 11 to 13 are the three tracking-interest questions.
    ExpectedLayout e;
    e.grid("gridLayout");
    e.gap(0, 28);
    e.line(0, 1, 15, "line");
    e.rightEdge(0, 16);
    e.label(1, 1, 14, "C. Other information of foreign affiliate", "10pt bold");
    e.label(2, 1, 14,
            "If the reporting entity is only reporting for itself, then enter the reporting entity's information for "
            "the foreign affiliate. If the reporting entity is reporting on behalf of a related Canadian group, then "
            "enter the applicable information for every member of the related Canadian group that has a direct or "
            "indirect ownership in the foreign affiliate");
    e.label(3, 4, 5,
            "If the Act were read without paragraph 95(2.2)(a), would the reporting entity have a qualifying interest "
            "in the foreign affiliate at:",
            "centre");
    e.label(3, 6, 7,
            "Gross amount of debt the reporting entity owed to the foreign affiliate at the end of the reporting "
            "entity's taxation year",
            "centre");
    e.label(3, 8, 10,
            "Gross amount of debt the foreign affiliate owed to the reporting entity at the end of the reporting "
            "entity's taxation year",
            "centre");
    e.label(3, 11, 13, "Tracking interests (as defined in subsection 95(8))", "centre");
    // The same header text labels both gross-amount columns (7 and 9).
    const QString gross = QStringLiteral(
        "If NO, specify the gross amount in Canadian dollars or elected functional currency");
    const QVector<Column> partC = {
        {"Account number of reporting entity and any member of the related Canadian group (if applicable)",
         "StringLineEdit", "fld_sec1_partC_accountNum_%1", ""},
        {"Equity % at Beginning of Taxation Year", "DoubleLineEdit", "fld_sec1_partC_beginPercent_%1", ""},
        {"Equity % at End of Taxation Year", "DoubleLineEdit", "fld_sec1_partC_endPercent_%1", ""},
        {"Beginning of Taxation Year?", "yes/no", "fld_sec1_partC_isBeginOfYear_%1", ""},
        {"End of Taxation Year?", "yes/no", "fld_sec1_partC_isEndOfYear_%1", ""},
        {"Has the gross amount been reported on a T106", "yes/no", "fld_sec1_partC_hasT106_%1", ""},
        {gross, "DoubleLineEdit", "fld_sec1_partC_Amount_%1", ""},
        {"Has the gross amount benn reported on a T106", "yes/no", "fld_sec1_partC_hasT106_2nd_%1", ""},
        {gross, "DoubleLineEdit", "fld_sec1_partC_Amount2_%1", ""},
        {"Was an election made in respect of this loan (such as the PLOI election under subsection 212.3(11))?",
         "yes/no", "fld_sec1_partC_wasElectionMade_%1", ""},
        {"Did the reporting entity have a 'tracking interest' in this foreign affiliate as defined in subsection "
         "95(8) at any time in the year?",
         "yes/no", "fld_sec1_partC_haveTrackingInterest_%1", ""},
        {"Was this foreign affiliate a controlled foreign affiliate of the reporting entity because of subsection "
         "95(11)?",
         "yes/no", "fld_sec1_partC_subsec95_11_%1", ""},
        {"Was this foreign affiliate a controlled foreign affiliate of the reporting entity because of subsection "
         "95(12)?",
         "yes/no", "fld_sec1_partC_subsec95_12_%1", ""},
        {"Is this reporting entity a party to a joint election under subsection 91(1.4) of the Act?", "yes/no",
         "fld_sec1_partC_subsec91_%1", ""},
    };
    // Part C has its column headers on row 4 and its data on rows 5 to 9, followed by the widths
    // row 10. With 14 columns, the line above spans 1 to 15.
    headers(e, 4, partC);
    tableRows(e, 5, partC);
    e.widths(10, 8, {100, 30, 30, 30, 30, 30, 60, 30, 60, 50, 50, 50, 50, 50});

    e.grid("gridLayout1");
    e.gap(0, 28);
    e.label(1, 1, 9, "D. Foreign affiliate dumping rules", "10pt bold");
    // This group header over columns 3 to 5 covers reasons (a) to (c) of partD.
    e.label(2, 3, 5,
            "(ii) Did subsection 212.3(2) not apply in respect of an investment in the foreign affiliate during the "
            "year because of:",
            "centre");
    const QVector<Column> partD = {
        {"Account number of reporting entity and any member of the related Canadian group (if applicable) that is a "
         "Corporation Resident in Canada (CRIC) for purposes of section 212.3",
         "StringLineEdit", "fld_sec1_partD_accountNum_%1", ""},
        {"(i) Did subsection 212.3(2) apply in respect of an investment in the foreign affiliate during the year?",
         "yes/no", "fld_sec1_partD_subsec212_%1", ""},
        {"(a) the 75% fair market value threshold in paragraph 212.3(10)(f)?", "yes/no", "fld_sec1_partD_reasonA_%1",
         ""},
        {"(b) the more closely connected business activities exception in subsection 212.3(16)?", "yes/no",
         "fld_sec1_partD_reasonB_%1", ""},
        {"(c) any one of the corporate reorganization exceptions in subsection 212.3(18)?", "yes/no",
         "fld_sec1_partD_reasonC_%1", ""},
        {"(iii) Did the reporting entity (or any member of the related Canadian group) file with the Minister the "
         "information required in subparagraph 212.3(7)(d)(i) in respect of the foreign affiliate during the year?",
         "yes/no", "fld_sec1_partD_subparagraph212_%1", ""},
        {"(iv) Was a dividend under subparagraph 212.3(7)(d)(ii) deemed to have been paid in respect of an investment "
         "in the foreign affiliate in the year",
         "yes/no", "fld_sec1_partD_wasDividendDeemed_%1", ""},
        {"(v) Was the paid-up capital ('PUC') of any class of shares of the CRIC or qualifying substitute corporation "
         "increased under subsection 212.3(9) in the year?",
         "yes/no", "fld_sec1_partD_PUC_%1", ""},
        {"(vi) Did the reporting entity (or any member of the related Canadian group) make an investment in the year "
         "in preferred shares of the foreign affiliate that are described in subsection 212.3(19)?",
         "yes/no", "fld_sec1_partD_didInvest_%1", ""},
    };
    // Part D has its headers on row 3 and its data on rows 4 to 8. Its nine columns explain the
    // closing line over 1 to 10 and the right edge at 11.
    headers(e, 3, partD);
    tableRows(e, 4, partD);
    e.widths(9, 18, {100, 50, 50, 50, 50, 70, 60, 60, 60});
    e.line(10, 1, 10, "line1");
    e.rightEdge(10, 11);
    return e.lines;
}

// ---- Helpers ------------------------------------------------------------
} // namespace

// Each test function creates its own TaxData_T1134Supplement, so the only state shared between
// tests is DoubleLineEdit::s_defDecimals, which init and cleanup manage.
class TestT1134SupplementPages : public QObject
{
    Q_OBJECT

private slots:
    // This value must be set before any page is built, because DoubleLineEdits take it as their
    // decimals unless the page sets its own. The decimals test relies on this when it expects 0
    // for every non-percentage edit.
    void init() { DoubleLineEdit::s_defDecimals = 0; }
    // Restores the default of 2 so that later test functions, or other code, do not inherit 0.
    void cleanup() { DoubleLineEdit::s_defDecimals = 2; }

    // checkFormPages runs the shared page checks over all seven pages of the record.
    void pagesPassThePageChecks()
    {
        TaxData_T1134Supplement supp;
        checkFormPages(supp, PAGE_COUNT);
    }

    // A page handed a form of another class binds nothing.
    void pageOnAnotherFormBindsNothing()
    {
        TaxData_T1134 summary;
        // A value is set first so that any write by PutDataToDoc would show up as a change in the
        // final comparison.
        summary.fld_ClaimType = 1;
        // The pages have no parent widget, so the unique_ptr vector owns them and deletes them
        // when the test ends.
        std::vector<std::unique_ptr<BaseTaxPage>> pages;
        pages.emplace_back(new TaxForm_T1134Supplement_tab1(1, &summary, nullptr));
        pages.emplace_back(new TaxForm_T1134Supplement_tab2(2, &summary, nullptr));
        pages.emplace_back(new TaxForm_T1134Supplement_tab3(3, &summary, nullptr));
        for (const auto& page : pages) {
            // syncData is what makes isBound true, as pageClasses shows that fresh pages are
            // unbound. The pages still end up with no bindings because the form is a
            // TaxData_T1134.
            page->syncData();
            page->PutDataToDoc();
            QVERIFY(page->isBound());
            QVERIFY(page->bindings().empty());
        }
        QCOMPARE(summary.fld_ClaimType.m_val, 1);
    }

    void pageClasses()
    {
        TaxData_T1134Supplement supp;
        UnboundPages made(supp);
        // This is the same result of 1 that pageList expects from getUIPages.
        QCOMPARE(made.result, 1);
        QCOMPARE(int(made.pages.size()), PAGE_COUNT);
        for (int k = 1; k <= PAGE_COUNT; ++k) {
            BaseTaxPage* page = made.page(k);
            // For k=2 the class name, object name and window title must all read
            // TaxForm_T1134Supplement_tab2.
            const QString cls = QStringLiteral("TaxForm_T1134Supplement_tab%1").arg(k);
            QCOMPARE(QLatin1String(page->metaObject()->className()), cls);
            QCOMPARE(page->objectName(), cls);
            QCOMPARE(page->windowTitle(), cls);
            QCOMPARE(page->size(), QSize(735, 630));
            QVERIFY(!page->autoFillBackground());
            QCOMPARE(page->getPageNo(), k);
            QCOMPARE(page->getForm(), static_cast<CTaxData_Form*>(&supp));
            QVERIFY(!page->isBound());
        }
    }

    // A widget that has a name before the layout is built on it keeps it;
    // one without a name gets the page's.
    void namedPageKeepsItsName()
    {
        // The ui object is passed by value and reused for both widgets. The named widget keeps
        // "named" as its name but still takes the class title; the unnamed widget takes the class
        // name as its object name.
        auto check = [](auto ui, const QString& cls) {
            QWidget named;
            named.setObjectName("named");
            ui.setupUi(&named);
            QCOMPARE(named.objectName(), QStringLiteral("named"));
            QCOMPARE(named.windowTitle(), cls);
            QWidget unnamed;
            ui.setupUi(&unnamed);
            QCOMPARE(unnamed.objectName(), cls);
        };
        check(Ui_TaxForm_T1134Supplement_tab1(), "TaxForm_T1134Supplement_tab1");
        check(Ui_TaxForm_T1134Supplement_tab2(), "TaxForm_T1134Supplement_tab2");
        check(Ui_TaxForm_T1134Supplement_tab3(), "TaxForm_T1134Supplement_tab3");
    }

    // getUIPages appends to the list it is given and does not clear it. The page already in the
    // list stays in front, and the list grows by PAGE_COUNT. The new pages are numbered 1 to 7 in
    // list order.
    void pageList()
    {
        TaxData_T1134Supplement supp;
        QWidget parent;
        std::list<BaseTaxPage*> pages;
        // Page number 9 keeps this page apart from the generated ones. Every page has &parent as
        // its parent, so the widget tree deletes them all when parent goes out of scope.
        auto* earlier = new BaseTaxPage(9, &supp, &parent);
        pages.push_back(earlier);
        QCOMPARE(supp.getUIPages(pages, &parent), 1);
        QCOMPARE(int(pages.size()), 1 + PAGE_COUNT);
        QCOMPARE(pages.front(), earlier);
        int n = 0;
        for (BaseTaxPage* page : pages) {
            if (page == earlier)
                continue;
            ++n;
            QCOMPARE(page->getPageNo(), n);
            QCOMPARE(page->parentWidget(), &parent);
            QCOMPARE(page->getForm(), static_cast<CTaxData_Form*>(&supp));
        }

        // A second call makes pages of its own.
        std::list<BaseTaxPage*> again;
        QCOMPARE(supp.getUIPages(again, &parent), 1);
        QCOMPARE(int(again.size()), PAGE_COUNT);
        for (BaseTaxPage* page : again)
            QVERIFY(std::find(pages.begin(), pages.end(), page) == pages.end());
        // std::next skips the earlier page, so both lookups search page 1 of their own call. Two
        // distinct, non-null edits show that the second call did not reuse widgets.
        auto* first = again.front()->findChild<StringLineEdit*>("fld_sec1_partA_foreignName");
        auto* other = (*std::next(pages.begin()))->findChild<StringLineEdit*>("fld_sec1_partA_foreignName");
        QVERIFY(first && other && first != other);
    }

    void layout_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("page 1") << 1 << page1Layout();
        QTest::newRow("page 2") << 2 << page2Layout();
        QTest::newRow("page 3") << 3 << page3Layout();
    }

    // Every item of the layout with its place, name, text and looks, in
    // creation order; the widgets were created in that order.
    void layout()
    {
        QFETCH(int, page);
        QFETCH(QStringList, expected);
        TaxData_T1134Supplement supp;
        UnboundPages made(supp);
        const BaseTaxPage* p = made.page(page);
        // describeLayout must produce exactly the lines that the page's builder recorded.
        QCOMPARE(describeLayout(p), expected);
        // Comparing the child widgets in creation order with the widgets the layouts hold shows
        // that every widget is in a layout, in the same order.
        QCOMPARE(childWidgetNames(p), layoutWidgetNames(p));
    }

    void objects_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("expected");
        // Page 1's total of 238 is the sum of the class counts: 14+5+17+2+4+16+46+40+42+1+49+2.
        QTest::newRow("page 1") << 1
                                << "CT1ComboBox 14, DoubleLineEdit 5, QButtonGroup 17, QFrame 2, QGridLayout 4, "
                                   "QHBoxLayout 16, QLabel 46, QRadioButton 40, QSpacerItem 42, QVBoxLayout 1, "
                                   "StringLineEdit 49, StyledDateEdit 2, total 238";
        // Page 2 has two yes/no columns per share table, across two tables of five rows, giving 20
        // groups, 20 hboxes and 40 buttons. Its text edits number 1+1+5 per row, giving 35.
        QTest::newRow("page 2") << 2
                                << "DoubleLineEdit 20, QButtonGroup 20, QFrame 2, QGridLayout 3, QHBoxLayout 20, "
                                   "QLabel 18, QRadioButton 40, QSpacerItem 23, QVBoxLayout 1, StringLineEdit 35, "
                                   "total 182";
        // Each of the five page-3 rows has 17 yes/no pairs, 9 in part C and 8 in part D. That
        // gives 85 groups and 85 hboxes, 170 buttons, and 4 amount columns for 20 DoubleLineEdits.
        QTest::newRow("page 3") << 3
                                << "DoubleLineEdit 20, QButtonGroup 85, QFrame 2, QGridLayout 2, QHBoxLayout 85, "
                                   "QLabel 31, QRadioButton 170, QSpacerItem 29, QVBoxLayout 1, StringLineEdit 10, "
                                   "total 435";
    }

    // The objects the layout makes, by class.
    void objects()
    {
        QFETCH(int, page);
        TaxData_T1134Supplement supp;
        UnboundPages made(supp);
        // QTEST compares the formatted counts directly with the "expected" column of the data row.
        QTEST(countsText(objectCounts(made.page(page))), "expected");
    }

    void labelLooks_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("expected");
        // Only labels with any frame, wrap, margin or minimum size appear, in the order
        // labelLooksOf reports them.
        QStringList page1{"label23: wrap margin 1 min 80x24", "label26: wrap margin 1 min 320x24",
                          "label27: wrap margin 1 min 320x24", "label34: box"};
        const char* const tableB[] = {"box wrap margin 1 min 110x48",
                                      "box",
                                      "box wrap margin 1 min 50x24",
                                      "box",
                                      "box",
                                      "box wrap margin 1 min 50x60",
                                      "box wrap margin 1 min 40x60",
                                      "box wrap margin 1 min 40x60",
                                      "box wrap margin 1 min 60x36",
                                      "box wrap margin 1 min 80x36"};
        // k runs from 0 to 9 and covers label35 to label44, the ten headers of table B i. For
        // example, k=0 gives "label35: box wrap margin 1 min 110x48". Each minimum width equals
        // that column's entry in the table's widths call.
        for (int k = 0; k < 10; ++k)
            page1 << QStringLiteral("label%1: %2").arg(35 + k).arg(tableB[k]);
        QTest::newRow("page 1") << 1 << page1;
        // label6 and label12 have no looks, so they are absent. label1 and label7 share the
        // account header's text and the same 100x60 minimum. The minimum widths 100, 50, 70, 50,
        // 50 repeat the widths of the tables.
        QTest::newRow("page 2") << 2
                                << QStringList{"label1: box wrap margin 1 min 100x60",
                                               "label2: box wrap margin 1 min 50x24",
                                               "label3: box wrap margin 1 min 70x48",
                                               "label4: box wrap margin 1 min 50x48",
                                               "label5: box wrap margin 1 min 50x48",
                                               "label7: box wrap margin 1 min 100x60",
                                               "label8: box",
                                               "label9: box wrap margin 1 min 70x48",
                                               "label10: box wrap margin 1 min 50x48",
                                               "label11: box wrap margin 1 min 50x48",
                                               "label13: box wrap margin 1 min 100x36",
                                               "label14: box",
                                               "label15: box",
                                               "label16: box",
                                               "label17: box"};
        QStringList page3;
        // label1 and label20 have no looks and are skipped. Each pair gives a label number and a
        // minimum size; {2, {60, 60}} becomes "label2: box wrap margin 1 min 60x60".
        const QVector<QPair<int, QSize>> sizes = {
            {2, {60, 60}},   {3, {90, 60}},   {4, {140, 60}}, {5, {150, 60}}, {6, {100, 36}}, {7, {30, 48}},
            {8, {30, 36}},   {9, {30, 36}},   {10, {30, 36}}, {11, {30, 48}}, {12, {60, 60}}, {13, {30, 48}},
            {14, {60, 60}},  {15, {50, 60}},  {16, {50, 84}}, {17, {50, 72}}, {18, {50, 72}}, {19, {50, 72}},
            {21, {150, 36}}, {22, {100, 60}}, {23, {50, 72}}, {24, {50, 48}}, {25, {50, 60}}, {26, {50, 72}},
            {27, {70, 96}},  {28, {60, 84}},  {29, {60, 96}}, {30, {60, 108}}};
        for (const auto& s : sizes)
            page3 << QStringLiteral("label%1: box wrap margin 1 min %2x%3")
                         .arg(s.first)
                         .arg(s.second.width())
                         .arg(s.second.height());
        QTest::newRow("page 3") << 3 << page3;
    }

    // Frames, word wrap, margins and minimum sizes of the labels that have
    // any; every other label has none.
    void labelLooks()
    {
        QFETCH(int, page);
        QFETCH(QStringList, expected);
        TaxData_T1134Supplement supp;
        UnboundPages made(supp);
        QStringList seen = labelLooksOf(made.page(page));
        QCOMPARE(seen, expected);
    }

    void texts()
    {
        TaxData_T1134Supplement supp;
        UnboundPages made(supp);
        const QMap<QString, QString> page1 = pageTexts(made.page(1));
        const QMap<QString, QString> page2 = pageTexts(made.page(2));
        const QMap<QString, QString> page3 = pageTexts(made.page(3));
        // Labels, radio buttons, date formats.
        QCOMPARE(page1.size(), 46 + 40 + 2);
        QCOMPARE(page2.size(), 18 + 40);
        QCOMPARE(page3.size(), 31 + 170);
        QCOMPARE(page1.value("label4"), page1.value("label19"));
        QCOMPARE(page1.value("label2"),
                 QStringLiteral("For amended filing if this slip is to deleted, states reason: "));
        // The display format uses Qt's MM for the month, even though the label shows mm; in a Qt
        // format, mm would mean minutes.
        QCOMPARE(page1.value("fld_fromdate"), QStringLiteral("yyyy/MM/dd"));
        QCOMPARE(page1.value("fld_todate"), QStringLiteral("yyyy/MM/dd"));
        QCOMPARE(page2.value("label7"), page2.value("label1"));
        QCOMPARE(page3.value("label12"), page3.value("label14"));
        // Only radio-button names end in _0 or _1. On every page-3 pair, the button with suffix 0
        // reads Yes and the one with suffix 1 reads No.
        for (auto it = page3.cbegin(); it != page3.cend(); ++it) {
            if (it.key().endsWith("_0"))
                QCOMPARE(it.value(), QStringLiteral("Yes"));
            else if (it.key().endsWith("_1"))
                QCOMPARE(it.value(), QStringLiteral("No"));
        }
        // The introduction of Part C stays on one line.
        QVERIFY(!made.page(3)->findChild<QLabel*>("label1")->wordWrap());
    }

    // Read-only and disabled widgets of page 1, and how the radio buttons
    // and lists take focus before binding.
    void statesAndFocus()
    {
        TaxData_T1134Supplement supp;
        UnboundPages made(supp);
        QStringList readOnly;
        QStringList disabled;
        // The results are gathered from all three Section 1 pages in findChildren order. That
        // order is part of the comparison below.
        for (int k = 1; k <= SECTION1_PAGES; ++k) {
            for (const QWidget* w : made.page(k)->findChildren<QWidget*>()) {
                if (auto* edit = qobject_cast<const QLineEdit*>(w); edit && edit->isReadOnly())
                    readOnly << w->objectName();
                if (!w->isEnabled())
                    disabled << w->objectName();
            }
            for (const QRadioButton* radio : made.page(k)->findChildren<QRadioButton*>()) {
                QCOMPARE(radio->focusPolicy(), Qt::StrongFocus);
                QCOMPARE(radio->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
                QCOMPARE(radio->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
                QVERIFY(!radio->isChecked());
            }
        }
        // The parentheses around the braced list stop its commas from splitting the QCOMPARE
        // macro's arguments.
        QCOMPARE(readOnly, (QStringList{"fld_SIN", "fld_BN1", "fld_trust_number", "fld_PN1"}));
        // The only disabled widget is the Individual claim-type button, which claimType shows
        // cannot be chosen.
        QCOMPARE(disabled, (QStringList{"fld_ClaimType_0"}));
        // Before binding, the combos are empty and take focus only from Tab.
        for (const CT1ComboBox* list : made.page(1)->findChildren<CT1ComboBox*>()) {
            QCOMPARE(list->focusPolicy(), Qt::TabFocus);
            QCOMPARE(list->count(), 0);
        }
        for (const StyledDateEdit* edit : made.page(1)->findChildren<StyledDateEdit*>())
            QCOMPARE(edit->focusPolicy(), Qt::StrongFocus);

        // syncData fills the lists. After it runs, each combo holds more than one entry and
        // accepts focus from a click as well.
        made.page(1)->syncData();
        for (const CT1ComboBox* list : made.page(1)->findChildren<CT1ComboBox*>()) {
            QCOMPARE(list->focusPolicy(), Qt::StrongFocus);
            QVERIFY(list->count() > 1);
        }
    }

    void bindings_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // QMap iterates in key order, so the kinds are listed alphabetically. Each count matches a
        // class count from objects_data; for example, 17 radio groups equal the 17 QButtonGroups.
        QTest::newRow("page 1") << 1 << QStringList{"amount 5", "combo 14", "date 2", "radio group 17", "text 49"}
                                << "fld_slipAction"
                                << "fld_sec1_partB_currencyCode_5";
        QTest::newRow("page 2") << 2 << QStringList{"amount 20", "radio group 20", "text 35"}
                                << "fld_sec1_partB_CommShare_accountNum_1"
                                << "fld_sec1_partB_4_pn_5";
        QTest::newRow("page 3") << 3 << QStringList{"amount 20", "radio group 85", "text 10"}
                                << "fld_sec1_partC_accountNum_1"
                                << "fld_sec1_partD_didInvest_5";
    }

    // The kinds bound, and the page's data widgets in focus order: the
    // record's fields from first to last, in order (page 1 leaves out the
    // three fields the program fills).
    void bindings()
    {
        QFETCH(int, page);
        QFETCH(QStringList, kinds);
        QFETCH(QString, first);
        QFETCH(QString, last);
        TaxData_T1134Supplement supp;
        PageHost host(supp);
        // PageHost builds and binds every page. Data row page n uses element n-1.
        BaseTaxPage* p = host.pages().at(size_t(page - 1));
        QMap<QString, int> counts;
        QStringList bound;
        for (const BaseTaxPage::Binding& b : p->bindings()) {
            ++counts[QLatin1String(BaseTaxPage::kindName(b.kind))];
            bound << b.name;
        }
        QStringList seen;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            seen << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        QCOMPARE(seen, kinds);

        // The expected fields are the record's fields from first to last, in record order. The two
        // names dropped here are taken out of the expected list before both comparisons.
        QStringList fields = fieldNamesBetween(supp, first.toLatin1().constData(), last.toLatin1().constData());
        for (const char* unseen : {"fld_indexSlip", "fld_TotalSlips"})
            fields.removeOne(QLatin1String(unseen));
        // Page 1's claim-type buttons each head the block of their kind of
        // entity.
        QStringList focus = fields;
        // fld_ClaimType is inserted into the focus list before each of the three block heads, so
        // it appears there three times but only once in fields. indexOf runs again for each
        // insert, so the earlier inserts cannot shift the target.
        if (page == 1) {
            for (const char* before : {"fld_CorpName", "fld_trust_name", "fld_PtnrName"})
                focus.insert(focus.indexOf(QLatin1String(before)), QStringLiteral("fld_ClaimType"));
        }
        QCOMPARE(focusOrder(p), focus);
        // Bindings need not follow record order, so both lists are sorted and compared only as
        // sets of names.
        bound.sort();
        fields.sort();
        QCOMPARE(bound, fields);
    }

    // Percentages keep four decimals; amounts the program's default.
    void decimals()
    {
        TaxData_T1134Supplement supp;
        PageHost host(supp);
        QStringList fourDecimals;
        // Every non-percentage DoubleLineEdit must show the 0 decimals that init set as the
        // default.
        for (int k = 0; k < SECTION1_PAGES; ++k) {
            const BaseTaxPage* page = host.pages().at(size_t(k));
            for (const DoubleLineEdit* edit : page->findChildren<DoubleLineEdit*>()) {
                if (edit->decimals() == 4)
                    fourDecimals << edit->objectName();
                else
                    QCOMPARE(edit->decimals(), 0);
            }
        }
        QStringList expected;
        // The expected order follows findChildren over pages 2 and 3. It lists the common-share
        // percentages 1 to 5, then the preferred-share percentages, then part C's begin and end
        // percentages interleaved row by row.
        for (int n = 1; n <= 5; ++n)
            expected << QStringLiteral("fld_sec1_partB_CommShare_ownership_percent_%1").arg(n);
        for (int n = 1; n <= 5; ++n)
            expected << QStringLiteral("fld_sec1_partB_PrefShare_ownership_percent2_%1").arg(n);
        for (int n = 1; n <= 5; ++n)
            expected << QStringLiteral("fld_sec1_partC_beginPercent_%1").arg(n)
                     << QStringLiteral("fld_sec1_partC_endPercent_%1").arg(n);
        QCOMPARE(fourDecimals, expected);

        // A typed percentage keeps its decimals.
        auto* edit = find<DoubleLineEdit>(host.pages(), "fld_sec1_partC_beginPercent_2");
        // Typing 12.3456 must reach the record unchanged. The binding stores all four decimals and
        // does not round them to the default of 0.
        typeInto(edit, "12.3456");
        QCOMPARE(supp.fld_sec1_partC_beginPercent_2.m_val, 12.3456);
    }

    void typingLimits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("limit");
        // Rows without "its field's limit" take their cap from the "max" looks in the layout. The
        // other rows have no "max", so the limit of the record field applies, for example 100 for
        // reportingName_1.
        QTest::newRow("initial") << "fld_initial" << 10;
        QTest::newRow("business number of table B i") << "fld_sec1_partB_bn_3" << 20;
        QTest::newRow("year of table B i") << "fld_sec1_partB_year_5" << 4;
        QTest::newRow("NAICS code") << "fld_sec1_partA_naics4" << 6;
        QTest::newRow("common-share account") << "fld_sec1_partB_CommShare_accountNum_2" << 30;
        QTest::newRow("preferred-share account: its field's limit") << "fld_sec1_partB_PrefShare_accountNum2_2" << 80;
        QTest::newRow("affiliate's name: its field's limit") << "fld_sec1_partA_foreignName" << 80;
        QTest::newRow("name of table B i: its field's limit") << "fld_sec1_partB_reportingName_1" << 100;
        QTest::newRow("Part D account: its field's limit") << "fld_sec1_partD_accountNum_5" << 80;
    }

    void typingLimits()
    {
        QFETCH(QString, name);
        QFETCH(int, limit);
        // checkTypingLimit runs on the named widget with the character '7' as input.
        checkTypingLimit(name, limit, QLatin1Char('7'));
    }

    // The claim type's four buttons form one group; the disabled
    // "Individual" cannot be chosen.
    void claimType()
    {
        TaxData_T1134Supplement supp;
        PageHost host(supp);
        // find searches every hosted page, so these buttons are found without knowing which page
        // holds them.
        auto* individual = find<QRadioButton>(host.pages(), "fld_ClaimType_0");
        auto* trust = find<QRadioButton>(host.pages(), "fld_ClaimType_2");
        auto* partnership = find<QRadioButton>(host.pages(), "fld_ClaimType_3");
        QCOMPARE(individual->group(), trust->group());
        QCOMPARE(individual->group()->id(individual), 0);
        QCOMPARE(individual->group()->id(partnership), 3);
        // A click on the disabled button leaves the record at -1, so nothing is chosen.
        QTest::mouseClick(individual, Qt::LeftButton);
        QCOMPARE(supp.fld_ClaimType.m_val, -1);
        trust->click();
        // The value written is the button's id in the group, as checked above: trust has id 2 and
        // partnership has id 3.
        QCOMPARE(supp.fld_ClaimType.m_val, 2);
        partnership->click();
        QCOMPARE(supp.fld_ClaimType.m_val, 3);
        // The group is exclusive, so checking partnership clears trust.
        QVERIFY(!trust->isChecked());
    }

    // Loading a list reaches no field; the field's row is shown.
    void listsShowTheirRows()
    {
        TaxData_T1134Supplement supp;
        // These fields are set before PageHost builds the pages, so filling the lists must show
        // these rows without writing to the record.
        supp.fld_sce1_partA_resi_country = 5;
        supp.fld_sec1_partB_currencyCode_3 = 2;
        PageHost host(supp);
        // Building the pages changed no field and sent no report, which shows that loading items
        // into a combo did not write back.
        QVERIFY(host.changedByBuild().isEmpty());
        QVERIFY(host.reports().empty());
        QCOMPARE(find<CT1ComboBox>(host.pages(), "fld_sce1_partA_resi_country")->currentIndex(), 5);
        QCOMPARE(find<CT1ComboBox>(host.pages(), "fld_sec1_partB_currencyCode_3")->currentIndex(), 2);
        // A user-side change of the index is reported once and written into the record, here as
        // the value 7.
        find<CT1ComboBox>(host.pages(), "fld_sec1_partA_tax_country2")->setCurrentIndex(7);
        QCOMPARE(host.reports().size(), size_t(1));
        QCOMPARE(supp.fld_sec1_partA_tax_country2.m_val, 7);
    }
};

// The test main macro runs this class. The .moc include supplies the meta-object code for a
// Q_OBJECT class that is defined in a .cpp file.
QUILLET_TEST_MAIN(TestT1134SupplementPages)
#include "tst_t1134supplementpages.moc"
