/*
 * GUI tests for TaxForm_T106Summary_tab1, the single page that shows a TaxData_T106Summary. The
 * expected page is written down as data: kTexts for every text, summaryLayout for the grid items,
 * kBindings for the widget-to-field bindings, kDisabled and kMaxLengths for states and limits.
 * Tests compare these with a page built bare through getUIPages, which is not yet bound, or with
 * one hosted in a PageHost through HostedSummary, which binds it to the summary. Later tests click
 * and type into the hosted page, then check that values reach the summary and that the
 * recalculation each edit sets off shows back in the widgets. The own filter keeps every check to
 * named widgets and skips Qt's inner ones.
 */
#include "t106/TaxData_T106Summary.h"
#include "t106/TaxData_T106Slip.h"
#include "t106/TaxForm_T106Summary_tab1.h"

#include "LayoutDescription.h"
#include "PageCheck.h"
#include "PageHost.h"
#include "TestPalette.h"

#include "BaseTaxPage.h"
#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"
#include "GlobalTables.h"
#include "CStringField.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "StyledDateEdit.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace testsupport;

namespace {

// This name is checked as the page's class name, its object name and its window title.
const char* const kPageClass = "TaxForm_T106Summary_tab1";

// Every text of the page by object name: labels in their order on the page,
// then the check boxes and radio buttons, then the date editors' formats.
const QMap<QString, QString> kTexts = {
    // Header and section 1
    {"label", "Enter CAD (Canadian) amount or, where an election has been made to use a functional currency,"},
    {"label1", "other than the Canadian dollar, enter the functional currency code"},
    {"label2", "Section 1 - Reporting person/partnership identification"},
    {"label3", "Business Number"},
    {"label4", "RC"},
    {"label5", "Partnership code"},
    {"label6", "Partnership's account Number"},
    {"label7", "RZ"},
    {"label8", "Street Number"},
    {"label9", "Street Address"},
    {"label10", "City"},
    {"label11", "Province"},
    {"label12", "Postal code"},
    {"URL_COUNTRY_CODE", "Country code (3 letters)"},
    {"label13", "(CAN for Canada)"},
    // Section 2
    {"label14", "Section 2 - Summary information"},
    {"label15", "1."},
    {"label16", "For what taxation year are you filing this form?"},
    {"label17", "2."},
    {"label18", "Is this the first time you have filed T106 forms?"},
    {"label19", "From"},
    {"label20", "To"},
    {"label21", "3."},
    {"label22", "Enter the total number of T106 slips"},
    {"label23", "If no, indicate the last tax year/fiscal period end for which the"},
    {"label24", "attached"},
    {"label25", "reporting person/partnership filed"},
    {"label26", "4."},
    {"label27", "Enter the total of all box 'I' amounts from the"},
    {"label28", "5."},
    {"label29", "Enter the gross revenue of the reporting person/partnership"},
    {"label30", "T106 Slips attached (to the nearest Canadian dollar or functional"},
    {"label31", "(to the nearest Canadian dollar or functional"},
    {"label32", "currency unit - see Instructions)."},
    {"label33", "currency unit - see Instructions)."},
    {"label34", "6."},
    {"label35", "State the main business activities of the reporting person/partnership by entering the appropriate "
                "NAICS code(s)"},
    {"label36", "7."},
    {"label37", "Are any of the amounts (e.g., income, deductions, foreign tax credits)"},
    {"label38", "8."},
    {"label39", "Are any of the amounts (e.g., income, deductions, foreign tax credits)"},
    {"label40", "claimed by the reporting person/partnership in the current"},
    {"label41", "claimed by the reporting person/partnership in the current "},
    {"label42", "tax year/fiscal period affected by any completed, outstanding"},
    {"label43", "tax year/fiscal period adjusted to reflect an assessment or"},
    {"label44", "or anticipated requests for competent authority assistance?"},
    {"label45", "a proposed assessment by a foreign tax administration"},
    {"label46", "9."},
    {"label47", "Are any of the transfer pricing methodologies (TPM) used by the reporting person/partnership "
                "predicated on an"},
    {"label48", "advanced pricing arrangement (APA) or similar arrangement between any non-resident and a foreign tax "
                "administration?"},
    {"label49", "10."},
    {"label50", "Does the reporting person/partnership have to file a NR4, T4, T4A or T4A-NR return(s) for the "
                "transactions reported in?"},
    {"label51", "Part III of the T106 Slips?"},
    {"label52", "if yes, state the primary account numbers:"},
    // Section 3
    {"label53", "Section 3 - Non-monetary or nil consideration"},
    {"label54", "1. Has the reporting person/partnership received from or provided to any non-resident any "
                "non-monetary consideration for any service, transfer of tangible"},
    {"label55", "    or intangible property, or anything whatever, under an exchange, swap, barter, bonus, discount or "
                "other such arrangement?"},
    {"label56",
     "2. Has the reporting person/partnership provided to any non-resident any service, transfer of tangible "
     "or intangible property, or anything"},
    {"label57", "   whatever, for which there was nil consideration?"},
    // Certification
    {"label58", "Certification"},
    {"label59", "Person to contact for more information"},
    {"label60", "First name"},
    {"label61", "Last name"},
    {"label62", "Area code"},
    {"label63", "Telephone number"},
    {"label64", "I, "},
    {"label65", ", certify that the information given on these T106 Summary and Slips is,"},
    {"label66", " to the best of my knowledge, correct and complete."},
    {"label67", "Date"},
    {"label68", "Position, title, or rank"},
    // Filing status
    {"label69", "Filing Status"},
    {"label70", "Confirmation/Error:"},
    {"label71", "Date:"},
    // Check boxes and radio buttons
    {"fld_Amended", "Check this box if this is an amended return"},
    {"fld_ClaimType_0", "Corporation's Name"},
    {"fld_ClaimType_1", "Partnership's Name"},
    {"fld_PtnrType_0", "1"},
    {"fld_PtnrType_1", "2"},
    {"fld_PtnrType_2", "3"},
    {"fld_FirstTime_0", "Yes"},
    {"fld_FirstTime_1", "No"},
    {"fld_ReqCompetentAssist_0", "Yes"},
    {"fld_ReqCompetentAssist_1", "No"},
    {"fld_AssessForeignAdmin_0", "Yes"},
    {"fld_AssessForeignAdmin_1", "No"},
    {"fld_TPMUsed_0", "Yes"},
    {"fld_TPMUsed_1", "No"},
    {"fld_NonResiSlipsFiled_0", "Yes"},
    {"fld_NonResiSlipsFiled_1", "No"},
    {"fld_UnderExchange_0", "Yes"},
    {"fld_UnderExchange_1", "No"},
    {"fld_NilConsideration_0", "Yes"},
    {"fld_NilConsideration_1", "No"},
    {"fld_bSetStatus", "Turn on/off to set manually"},
    {"fld_FileStatus_0", "Not filed yet"},
    {"fld_FileStatus_1", "Filed successfully"},
    {"fld_FileStatus_2", "Amended"},
    {"fld_FileStatus_3", "Amended and re-Filed"},
    // Date editors
    {"fld_fromdate", "yyyy/MM/dd"},
    {"fld_todate", "yyyy/MM/dd"},
    {"fld_LastReportYEDate", "yyyy/MM/dd"},
    {"fld_CertDate", "yyyy/MM/dd"},
};

// The bound widgets and their kinds, in the summary's field order.
const std::vector<std::pair<QString, BaseTaxPage::BindingKind>> kBindings = {
    {"fld_iCurrency", BaseTaxPage::BindCombo},
    {"fld_Amended", BaseTaxPage::BindBool},
    {"fld_ClaimType", BaseTaxPage::BindRadio},
    {"fld_CorpName", BaseTaxPage::BindStringDisplay},
    {"fld_BN1", BaseTaxPage::BindStringDisplay},
    {"fld_BN2", BaseTaxPage::BindStringDisplay},
    {"fld_PtnrName", BaseTaxPage::BindString},
    {"fld_PtnrType", BaseTaxPage::BindRadio},
    {"fld_PN1", BaseTaxPage::BindString},
    {"fld_PN2", BaseTaxPage::BindString},
    {"fld_addr_num", BaseTaxPage::BindString},
    {"fld_addr", BaseTaxPage::BindString},
    {"fld_city", BaseTaxPage::BindString},
    {"fld_iProv", BaseTaxPage::BindCombo},
    {"fld_postcode", BaseTaxPage::BindString},
    {"fld_country", BaseTaxPage::BindString},
    {"fld_fromdate", BaseTaxPage::BindDate},
    {"fld_todate", BaseTaxPage::BindDate},
    {"fld_FirstTime", BaseTaxPage::BindRadio},
    {"fld_NumOfT106Slips", BaseTaxPage::BindFloatDisplay},
    {"fld_LastReportYEDate", BaseTaxPage::BindDate},
    {"fld_TotalBoxI", BaseTaxPage::BindFloatDisplay},
    {"fld_GrossRev", BaseTaxPage::BindFloat},
    {"fld_NAICS_1", BaseTaxPage::BindString},
    {"fld_NAICS_2", BaseTaxPage::BindString},
    {"fld_NAICS_3", BaseTaxPage::BindString},
    {"fld_NAICS_4", BaseTaxPage::BindString},
    {"fld_ReqCompetentAssist", BaseTaxPage::BindRadio},
    {"fld_AssessForeignAdmin", BaseTaxPage::BindRadio},
    {"fld_TPMUsed", BaseTaxPage::BindRadio},
    {"fld_NonResiSlipsFiled", BaseTaxPage::BindRadio},
    {"fld_PrimAcct1", BaseTaxPage::BindString},
    {"fld_PrimAcct2", BaseTaxPage::BindString},
    {"fld_UnderExchange", BaseTaxPage::BindRadio},
    {"fld_NilConsideration", BaseTaxPage::BindRadio},
    {"fld_ContactFirstName", BaseTaxPage::BindString},
    {"fld_ContactLastName", BaseTaxPage::BindString},
    {"fld_ContactAreaCode", BaseTaxPage::BindString},
    {"fld_ContactPhone", BaseTaxPage::BindString},
    {"fld_CertName", BaseTaxPage::BindString},
    {"fld_CertDate", BaseTaxPage::BindDate},
    {"fld_CertPosition", BaseTaxPage::BindString},
    {"fld_bSetStatus", BaseTaxPage::BindBool},
    {"fld_FileStatus", BaseTaxPage::BindRadio},
    {"fld_ConfirmCode", BaseTaxPage::BindString},
    {"fld_FileDate", BaseTaxPage::BindString},
};

// The widgets the layout disables.
const QStringList kDisabled = {"fld_CorpName",  "fld_BN1", "fld_BN2", "fld_NumOfT106Slips",
                               "fld_TotalBoxI", "label3",  "label6"};

// Text editors that stop typing before the editor's default.
const QMap<QString, int> kMaxLengths = {
    {"fld_BN1", 9},           {"fld_BN2", 4},
    {"fld_PN1", 9},           {"fld_PN2", 4},
    {"fld_addr_num", 20},     {"fld_postcode", 20},
    {"fld_country", 3},       {"fld_NAICS_1", 6},
    {"fld_NAICS_2", 6},       {"fld_NAICS_3", 6},
    {"fld_NAICS_4", 6},       {"fld_PrimAcct1", 15},
    {"fld_PrimAcct2", 15},    {"fld_ContactAreaCode", 10},
    {"fld_ContactPhone", 20},
};

// The page's layout item by item, written from its tables; the label texts
// come from kTexts.
QStringList summaryLayout()
{
    // Each call appends description lines to e.lines, which the function returns for comparison
    // with describeLayout's output.
    ExpectedLayout e;
    // Each call takes the next label name from e (label, label1, label2, ...), so the calls must
    // stay in the page's creation order; one inserted call would shift every later text by one.
    const auto label = [&e](int row, int col, int last, const char* look = "") {
        e.label(row, col, last, kTexts.value(e.nextLabelName()), look);
    };
    const char* const HEADING = ExpectedLayout::HEADING;
    const QStringList yesNo = {"Yes", "No"};

    // Header and Section 1
    e.grid("gridLayout");
    // Every grid starts with a 28-high spacer in row 0, the same one columnWidths checks as
    // QSize(1, 28).
    e.gap(0, 28);
    e.line(0, 1, 8, "line");
    e.rightEdge(0, 9);
    label(1, 1, 7);
    label(2, 1, 3);
    e.widget(2, 4, 6, "CT1ComboBox", "fld_iCurrency");
    e.checkBox(3, 1, 7, "fld_Amended", kTexts.value("fld_Amended"));
    e.gap(4, 16);
    label(5, 1, 7, HEADING);
    e.radio(6, 1, 3, "fld_ClaimType_0", kTexts.value("fld_ClaimType_0"));
    // This is label3, "Business Number", drawn disabled as kDisabled lists.
    label(6, 5, 7, "disabled");
    // The corporation's name and number are disabled display-only editors, matching their
    // BindStringDisplay kind in kBindings.
    e.widget(7, 1, 3, "StringLineEdit", "fld_CorpName", "disabled");
    e.widget(7, 5, "StringLineEdit", "fld_BN1", "disabled max 9");
    label(7, 6, 6);
    e.widget(7, 7, "StringLineEdit", "fld_BN2", "disabled max 4");
    e.radio(8, 1, 2, "fld_ClaimType_1", kTexts.value("fld_ClaimType_1"));
    label(8, 3, 3);
    // This is label6, the partnership's account-number caption, also disabled.
    label(8, 5, 7, "disabled");
    e.widget(9, 1, 2, "StringLineEdit", "fld_PtnrName");
    // The three partnership-code buttons share one horizontal box, as radioGroups expects for
    // fld_PtnrType.
    e.hbox(9, 3, 3, "fld_PtnrType", {"1", "2", "3"});
    e.widget(9, 5, "StringLineEdit", "fld_PN1", "max 9");
    label(9, 6, 6);
    e.widget(9, 7, "StringLineEdit", "fld_PN2", "max 4");
    e.gap(10, 16);
    label(11, 1, 1);
    label(11, 2, 7);
    e.widget(12, 1, "StringLineEdit", "fld_addr_num", "max 20");
    e.widget(12, 2, 7, "StringLineEdit", "fld_addr");
    label(13, 1, 1);
    label(13, 2, 3);
    label(13, 4, 5);
    e.namedLabel(13, 6, 7, "URL_COUNTRY_CODE", kTexts.value("URL_COUNTRY_CODE"));
    e.widget(14, 1, "StringLineEdit", "fld_city");
    e.widget(14, 2, 3, "CT1ComboBox", "fld_iProv");
    e.widget(14, 4, 5, "StringLineEdit", "fld_postcode", "max 20");
    e.widget(14, 6, "StringLineEdit", "fld_country", "max 3");
    label(14, 7, 7);
    // Row 15 holds fixed column spacers of height 8. The seven widths must match the first row of
    // columnWidths_data.
    e.widths(15, 8, {110, 110, 50, 15, 65, 25, 55});

    // Section 2
    e.grid("gridLayout1");
    e.gap(0, 28);
    label(1, 1, 8, HEADING);
    label(2, 1, 1);
    label(2, 2, 4);
    // label17 ("2.") is one of the right-aligned question numbers checked in fontsAndAlignment.
    label(2, 5, 5, "right");
    label(2, 6, 8);
    label(3, 1, 1);
    e.widget(3, 2, "StyledDateEdit", "fld_fromdate");
    label(3, 3, 3);
    e.widget(3, 4, "StyledDateEdit", "fld_todate");
    e.hbox(3, 6, 6, "fld_FirstTime", yesNo);
    label(4, 1, 1);
    label(4, 2, 4);
    label(4, 5, 8);
    label(5, 2, 2);
    e.widget(5, 3, "DoubleLineEdit", "fld_NumOfT106Slips", "disabled");
    label(5, 5, 7);
    e.widget(5, 8, "StyledDateEdit", "fld_LastReportYEDate");
    label(6, 1, 1);
    label(6, 2, 4);
    label(6, 5, 5, "right");
    label(6, 6, 8);
    // Rows 7 and 8 each pair a left text with a right text, so the labels alternate: label30 left,
    // label31 right, label32 left, label33 right.
    for (int row : {7, 8}) {
        label(row, 2, 4);
        label(row, 6, 8);
    }
    e.widget(9, 2, 3, "DoubleLineEdit", "fld_TotalBoxI", "disabled");
    e.widget(9, 6, 7, "DoubleLineEdit", "fld_GrossRev");
    label(10, 1, 1);
    label(10, 2, 8);
    // The four NAICS editors go into columns 2, 4, 6 and 8 and are named fld_NAICS_1 to
    // fld_NAICS_4.
    for (int k = 0; k < 4; ++k)
        e.widget(11, 2 + 2 * k, "StringLineEdit", qPrintable(QStringLiteral("fld_NAICS_%1").arg(k + 1)), "max 6");
    label(12, 1, 1);
    label(12, 2, 4);
    label(12, 5, 5, "right");
    label(12, 6, 8);
    // Questions 7 and 8 continue side by side over three rows, giving label40/41, label42/43 and
    // label44/45.
    for (int row : {13, 14, 15}) {
        label(row, 2, 4);
        label(row, 6, 8);
    }
    e.hbox(16, 4, 4, "fld_ReqCompetentAssist", yesNo);
    e.hbox(16, 8, 8, "fld_AssessForeignAdmin", yesNo);
    label(17, 1, 1);
    label(17, 2, 8);
    label(18, 2, 7);
    e.hbox(18, 8, 8, "fld_TPMUsed", yesNo);
    label(19, 1, 1);
    label(19, 2, 7);
    label(20, 2, 7);
    e.hbox(20, 8, 8, "fld_NonResiSlipsFiled", yesNo);
    label(21, 2, 4);
    e.widget(21, 5, 6, "StringLineEdit", "fld_PrimAcct1", "max 15");
    e.widget(21, 7, 8, "StringLineEdit", "fld_PrimAcct2", "max 15");
    // Eight widths here, against seven in section 1 and six in sections 3 and 4.
    e.widths(22, 8, {15, 75, 25, 75, 15, 75, 25, 75});

    // Section 3
    e.grid("gridLayout2");
    e.gap(0, 28);
    label(1, 1, 6, HEADING);
    label(2, 1, 6);
    label(3, 1, 5);
    e.hbox(3, 6, 6, "fld_UnderExchange", yesNo);
    label(4, 1, 6);
    label(5, 1, 5);
    e.hbox(5, 6, 6, "fld_NilConsideration", yesNo);
    e.widths(6, 8, {15, 100, 100, 100, 80, 50});

    // Certification
    e.grid("gridLayout3");
    e.gap(0, 28);
    // label58, the certification heading, is the only 12-point, centred heading.
    label(1, 1, 6, "12pt bold centre");
    label(2, 1, 6);
    label(3, 1, 2);
    label(3, 3, 3);
    label(3, 4, 4);
    label(3, 5, 5);
    e.widget(4, 1, 2, "StringLineEdit", "fld_ContactFirstName");
    e.widget(4, 3, "StringLineEdit", "fld_ContactLastName");
    e.widget(4, 4, "StringLineEdit", "fld_ContactAreaCode", "max 10");
    e.widget(4, 5, "StringLineEdit", "fld_ContactPhone", "max 20");
    e.gap(5, 16);
    label(6, 1, 1);
    // The certifier's name sits between "I, " and the rest of the certification sentence.
    e.widget(6, 2, 3, "StringLineEdit", "fld_CertName");
    label(6, 4, 6);
    label(7, 1, 6);
    label(8, 1, 2);
    label(8, 4, 6);
    e.widget(9, 1, 2, "StyledDateEdit", "fld_CertDate");
    e.widget(9, 4, 5, "StringLineEdit", "fld_CertPosition");
    e.widths(10, 8, {15, 150, 150, 50, 80, 40});

    // Filing status
    e.grid("gridLayout4");
    e.gap(0, 28);
    label(1, 1, 1, HEADING);
    e.checkBox(1, 2, 4, "fld_bSetStatus", kTexts.value("fld_bSetStatus"));
    // The four filing-status buttons share one box, with ids 0 to 3 in this order.
    e.hbox(2, 1, 3, "fld_FileStatus", {"Not filed yet", "Filed successfully", "Amended", "Amended and re-Filed"});
    label(3, 1, 1);
    e.widget(3, 2, "StringLineEdit", "fld_ConfirmCode");
    label(3, 3, 3, "right");
    e.widget(3, 4, "StringLineEdit", "fld_FileDate");
    // The filing-status spacers are 18 high; every other grid uses 8.
    e.widths(4, 18, {80, 160, 40, 80});
    // A closing line (line1) ends the page, matching the opening "line" in the first grid.
    e.line(5, 1, 5, "line1");
    e.rightEdge(5, 6);
    return e.lines;
}

// The own objects of the page: named, and not one of Qt's inner widgets.
bool own(const QObject* o)
{
    // Objects with no name, or with a name starting with "qt_", are skipped. The page's own
    // widgets carry names, and the skipped ones are left out of every check.
    return !o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_"));
}

template <typename T>
QStringList ownNames(const QWidget* page)
{
    QStringList names;
    for (const T* o : page->findChildren<T*>()) {
        // The class name must match T exactly, so subclasses of T are not listed.
        if (own(o) && QLatin1String(o->metaObject()->className()) == QLatin1String(T::staticMetaObject.className()))
            names << o->objectName();
    }
    // The names are sorted, so comparisons ignore creation order.
    names.sort();
    return names;
}

// The summary with its page in a host, as the return view hosts it.
struct HostedSummary
{
    // summary is declared before host. It is therefore built first and destroyed after the host
    // that is bound to it.
    TaxData_T106Summary summary;
    std::unique_ptr<PageHost> host;
    BaseTaxPage* page = nullptr;

    HostedSummary()
    {
        host.reset(new PageHost(summary));
        // page stays null when the host made no pages, and each test checks h.page before using
        // it.
        if (!host->pages().empty())
            page = host->pages().front();
    }

    template <typename T>
    T* widget(const char* name) const
    {
        // The search is recursive by object name and gives null when the name is missing or the
        // type differs.
        return page->findChild<T*>(QLatin1String(name));
    }
};

} // namespace

class TestT106SummaryPage : public QObject
{
    Q_OBJECT

private slots:
    void pageChecks()
    {
        TaxData_T106Summary summary;
        // The summary must provide exactly one page.
        checkFormPages(summary, 1);
    }

    // The summary page handed a form of another class binds nothing: filling
    // it and writing it back neither crash nor touch that form.
    void pageOnAnotherFormBindsNothing()
    {
        TaxData_T106Slip slip;
        slip.fld_ClaimType = 1;
        // The page is given a slip instead of a summary and has no parent widget.
        TaxForm_T106Summary_tab1 page(1, &slip, nullptr);
        page.syncData();
        page.PutDataToDoc();
        // The page counts as bound, yet it has no bindings, and the slip's claim type is still 1
        // after the page was filled and written back.
        QVERIFY(page.isBound());
        QVERIFY(page.bindings().empty());
        QCOMPARE(slip.fld_ClaimType.m_val, 1);
    }

    void getUIPagesMakesTheOnePage()
    {
        TaxData_T106Summary summary;
        QTabWidget parent;
        std::list<BaseTaxPage*> pages;
        // The page is parented to the tab widget, which deletes it when the test ends.
        QCOMPARE(summary.getUIPages(pages, &parent), 1);
        QCOMPARE(pages.size(), size_t(1));
        BaseTaxPage* page = pages.front();
        QCOMPARE(page->metaObject()->className(), kPageClass);
        QCOMPARE(page->objectName(), QString::fromLatin1(kPageClass));
        QCOMPARE(page->windowTitle(), QString::fromLatin1(kPageClass));
        QCOMPARE(page->getPageNo(), 1);
        QCOMPARE(page->getForm(), &summary);
        QCOMPARE(page->parentWidget(), &parent);
        QVERIFY(!page->autoFillBackground());
        // The layout's own limits, before the binding gives the others their
        // fields' limits.
        QVERIFY(!page->isBound());
        for (const StringLineEdit* edit : page->findChildren<StringLineEdit*>())
            QCOMPARE(edit->maxLength(), kMaxLengths.value(edit->objectName(), QLineEdit().maxLength()));
    }

    void everyTextOfThePage()
    {
        HostedSummary h;
        QVERIFY(h.page);
        // pageTexts maps each object name to the text it shows.
        const QMap<QString, QString> texts = pageTexts(h.page);
        for (auto it = kTexts.begin(); it != kTexts.end(); ++it) {
            QVERIFY2(texts.contains(it.key()), qPrintable(it.key()));
            QCOMPARE(texts.value(it.key()), it.value());
        }
        for (const QString& name : texts.keys())
            QVERIFY2(kTexts.contains(name), qPrintable(QStringLiteral("text not on the page: ") + name));
    }

    // Every item of the layout with its place, name, text and looks, in
    // creation order, as the layout alone makes it (not yet bound); the
    // widgets were created in the layout's order. The button groups stand
    // beside the layout.
    void layout()
    {
        TaxData_T106Summary summary;
        std::list<BaseTaxPage*> pages;
        QCOMPARE(summary.getUIPages(pages, nullptr), 1);
        // With no parent, the page is owned and deleted here.
        const std::unique_ptr<BaseTaxPage> page(pages.front());
        QVERIFY(!page->isBound());
        const QStringList seen = describeLayout(page.get());
        const QStringList expected = summaryLayout();
        // The lines are compared one by one first, so a failure names the first differing line;
        // the sizes are compared after.
        for (int k = 0; k < qMin(seen.size(), expected.size()); ++k)
            QCOMPARE(seen.at(k), expected.at(k));
        QCOMPARE(seen.size(), expected.size());
        // Every child widget of the page must sit in the layout.
        QCOMPARE(childWidgetNames(page.get()), layoutWidgetNames(page.get()));
        // The ten button groups are not layout items, so they are checked here by name, in sorted
        // order.
        QCOMPARE(ownNames<QButtonGroup>(page.get()),
                 QStringList({"fld_AssessForeignAdmin", "fld_ClaimType", "fld_FileStatus", "fld_FirstTime",
                              "fld_NilConsideration", "fld_NonResiSlipsFiled", "fld_PtnrType", "fld_ReqCompetentAssist",
                              "fld_TPMUsed", "fld_UnderExchange"}));
    }

    // Column widths, from the row of width spacers of each grid.
    void columnWidths_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<int>("height");
        // The row and the widths repeat those in summaryLayout's widths calls; only the filing
        // status uses a height of 18.
        QTest::newRow("header and section 1") << "gridLayout" << 15 << QList<int>{110, 110, 50, 15, 65, 25, 55} << 8;
        QTest::newRow("section 2") << "gridLayout1" << 22 << QList<int>{15, 75, 25, 75, 15, 75, 25, 75} << 8;
        QTest::newRow("section 3") << "gridLayout2" << 6 << QList<int>{15, 100, 100, 100, 80, 50} << 8;
        QTest::newRow("certification") << "gridLayout3" << 10 << QList<int>{15, 150, 150, 50, 80, 40} << 8;
        QTest::newRow("filing status") << "gridLayout4" << 4 << QList<int>{80, 160, 40, 80} << 18;
    }

    void columnWidths()
    {
        QFETCH(QString, grid);
        QFETCH(int, row);
        QFETCH(QList<int>, widths);
        QFETCH(int, height);
        HostedSummary h;
        QVERIFY(h.page);
        auto* layout = h.page->findChild<QGridLayout*>(grid);
        QVERIFY(layout);
        // itemAtPosition may return null, so the spacer is fetched only when an item exists.
        QSpacerItem* gap = layout->itemAtPosition(0, 0) ? layout->itemAtPosition(0, 0)->spacerItem() : nullptr;
        QVERIFY(gap);
        QCOMPARE(gap->sizeHint(), QSize(1, 28));
        QCOMPARE(gap->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        // Column 0 of the width row holds a 20-wide spacer, and columns 1 to n hold the fixed
        // widths listed.
        QSpacerItem* first = layout->itemAtPosition(row, 0) ? layout->itemAtPosition(row, 0)->spacerItem() : nullptr;
        QVERIFY(first);
        QCOMPARE(first->sizeHint(), QSize(20, height));
        for (int c = 0; c < widths.size(); ++c) {
            QLayoutItem* item = layout->itemAtPosition(row, c + 1);
            QSpacerItem* spacer = item ? item->spacerItem() : nullptr;
            QVERIFY2(spacer, qPrintable(QStringLiteral("column %1").arg(c + 1)));
            QCOMPARE(spacer->sizeHint(), QSize(widths.at(c), height));
            QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        }
        // The grid may have more columns than widths, for example the right-edge column, but never
        // fewer.
        QCOMPARE(layout->columnCount() - 1 >= widths.size(), true);
    }

    // Bold headings, the centred certification heading and the right-aligned
    // question numbers; no other label is bold or right-aligned.
    void fontsAndAlignment()
    {
        HostedSummary h;
        QVERIFY(h.page);
        // The point size is checked only for the headings. Every other own label must not be bold.
        const QMap<QString, int> headings = {
            {"label2", 10}, {"label14", 10}, {"label53", 10}, {"label58", 12}, {"label69", 10}};
        const QStringList rightAligned = {"label17", "label28", "label38", "label71"};
        for (const QLabel* label : h.page->findChildren<QLabel*>()) {
            if (!own(label))
                continue;
            const QString name = label->objectName();
            if (headings.contains(name)) {
                QVERIFY2(label->font().bold(), qPrintable(name));
                QCOMPARE(label->font().pointSize(), headings.value(name));
            } else {
                QVERIFY2(!label->font().bold(), qPrintable(name));
            }
            // Right alignment is allowed only on the listed labels, and each listed label must
            // have it.
            QCOMPARE(bool(label->alignment() & Qt::AlignRight), rightAligned.contains(name));
        }
        // The certification heading must be exactly centred, not just carry AlignCenter among
        // other flags.
        QCOMPARE(h.widget<QLabel>("label58")->alignment(), Qt::AlignCenter);
    }

    void disabledWidgets()
    {
        HostedSummary h;
        QVERIFY(h.page);
        QStringList disabled;
        for (const QWidget* w : h.page->findChildren<QWidget*>()) {
            // WA_ForceDisabled is set only on widgets disabled on their own, not on those disabled
            // through a parent. The list therefore holds exactly what the layout disabled.
            if (own(w) && w->testAttribute(Qt::WA_ForceDisabled))
                disabled << w->objectName();
        }
        disabled.sort();
        QStringList expected = kDisabled;
        expected.sort();
        QCOMPARE(disabled, expected);
    }

    void bindings()
    {
        HostedSummary h;
        QVERIFY(h.page);
        QMap<QString, BaseTaxPage::BindingKind> bound;
        for (const BaseTaxPage::Binding& b : h.page->bindings()) {
            // A field bound twice fails here, naming the field.
            QVERIFY2(!bound.contains(b.name), qPrintable(b.name));
            bound.insert(b.name, b.kind);
        }
        // There are 46 bindings: the 48 fields minus fld_Currency and fld_prov.
        QCOMPARE(bound.size(), int(kBindings.size()));
        for (const auto& expected : kBindings) {
            QVERIFY2(bound.contains(expected.first), qPrintable(expected.first));
            // The kinds are compared by name so a failure prints readable kinds.
            QCOMPARE(BaseTaxPage::kindName(bound.value(expected.first)), BaseTaxPage::kindName(expected.second));
        }
        // The two codes that Calculate derives have no widget.
        QVERIFY(!bound.contains("fld_Currency"));
        QVERIFY(!bound.contains("fld_prov"));
    }

    // Radio groups: their buttons, ids and where they sit.
    void radioGroups_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<bool>("inBox");
        // The two claim-type buttons sit in separate grid cells (rows 6 and 8), not in a box.
        QTest::newRow("fld_ClaimType") << "fld_ClaimType" << 2 << false;
        QTest::newRow("fld_PtnrType") << "fld_PtnrType" << 3 << true;
        for (const char* g : {"fld_FirstTime", "fld_ReqCompetentAssist", "fld_AssessForeignAdmin", "fld_TPMUsed",
                              "fld_NonResiSlipsFiled", "fld_UnderExchange", "fld_NilConsideration"})
            QTest::newRow(g) << g << 2 << true;
        QTest::newRow("fld_FileStatus") << "fld_FileStatus" << 4 << true;
    }

    void radioGroups()
    {
        QFETCH(QString, group);
        QFETCH(int, buttons);
        QFETCH(bool, inBox);
        HostedSummary h;
        QVERIFY(h.page);
        auto* g = h.page->findChild<QButtonGroup*>(group);
        QVERIFY(g);
        // The group's QObject parent is the page itself, not a box or a grid.
        QCOMPARE(g->parent(), h.page);
        QCOMPARE(g->buttons().size(), buttons);
        for (int k = 0; k < buttons; ++k) {
            // Buttons are named group_k and have id k, starting at 0; the id is the value stored
            // in the field.
            auto* button = h.page->findChild<QRadioButton*>(group + QStringLiteral("_%1").arg(k));
            QVERIFY(button);
            QCOMPARE(g->id(button), k);
            QCOMPARE(button->focusPolicy(), Qt::StrongFocus);
            QCOMPARE(button->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
            QCOMPARE(button->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        }
        // Side by side in a box of their own, or each in a grid cell.
        QList<QHBoxLayout*> boxes;
        for (QHBoxLayout* box : h.page->findChildren<QHBoxLayout*>()) {
            // The box is found through the group's first button; a boxed group must live in
            // exactly one box.
            if (box->indexOf(g->buttons().first()) >= 0)
                boxes << box;
        }
        QCOMPARE(boxes.size(), inBox ? 1 : 0);
        if (inBox) {
            // The box holds only this group's buttons and is left-aligned.
            QCOMPARE(boxes.first()->count(), buttons);
            QVERIFY(boxes.first()->alignment() & Qt::AlignLeft);
        }
    }

    // Typing stops at the editor's limit: the layout's, or else the field's.
    void typingStopsAtTheMaximumLength()
    {
        HostedSummary h;
        QVERIFY(h.page);
        // A partnership, so that the recalculation keeps what is typed.
        h.widget<QRadioButton>("fld_ClaimType_1")->click();
        // 25 characters, more than every limit in kMaxLengths (the largest is 20), so each of
        // those editors cuts the text. Editors with longer field limits keep all of it.
        const QString typed = QStringLiteral("1234567890123456789012345");
        for (StringLineEdit* edit : h.page->findChildren<StringLineEdit*>()) {
            const QString name = edit->objectName();
            // Each StringLineEdit must be bound to a CStringField of the same name, enabled or
            // not.
            const auto* field = dynamic_cast<const CStringField*>(h.summary.findField(name.toStdString()));
            QVERIFY(field);
            // Disabled editors, the corporation's identity, take no typing and are skipped after
            // the field check.
            if (!edit->isEnabled())
                continue;
            // The layout's limit comes first; otherwise the field's m_maxLength applies.
            const int limit = kMaxLengths.value(name, field->m_maxLength);
            QCOMPARE(edit->maxLength(), limit);
            edit->setFocus();
            QTest::keyClicks(edit, typed);
            // Return commits the text to the field.
            QTest::keyClick(edit, Qt::Key_Return);
            // For example, fld_country has a limit of 3, so "123" must reach the summary.
            QVERIFY2(field->getVariant().toString() == typed.left(limit), qPrintable(name));
        }
    }

    // The lists are loaded without writing the chosen rows, and show them.
    void listsKeepTheirRows()
    {
        TaxData_T106Summary summary;
        // The rows are set before the host is built, so the build must show them without writing
        // them.
        summary.fld_iCurrency = 5;
        summary.fld_iProv = 3;
        PageHost host(summary);
        // changedByBuild being empty means building and filling the page wrote no field.
        QVERIFY(host.changedByBuild().isEmpty());
        QCOMPARE(summary.fld_iCurrency.m_val, 5);
        QCOMPARE(summary.fld_iProv.m_val, 3);
        auto* currency = host.pages().front()->findChild<CT1ComboBox*>("fld_iCurrency");
        auto* prov = host.pages().front()->findChild<CT1ComboBox*>("fld_iProv");
        QCOMPARE(currency->count(), Global_Currency_Info.size());
        // The province list holds only the Canadian rows, even though Global_Provs_Info is longer.
        QCOMPARE(prov->count(), CANADIAN_PROV_ROWS);
        QCOMPARE(currency->currentIndex(), 5);
        QCOMPARE(prov->currentIndex(), 3);
    }

    // Edits as the user makes them reach the summary; the codes follow at
    // the recalculation the edit sets off.
    void editsReachTheSummary()
    {
        HostedSummary h;
        QVERIFY(h.page);
        TaxData_T106Summary& s = h.summary;

        h.widget<QRadioButton>("fld_ClaimType_1")->click();
        QCOMPARE(s.fld_ClaimType.m_val, 1);
        // The mixed orders show that each click writes its own id and does not merely toggle.
        for (int k : {2, 0, 1}) {
            h.widget<QRadioButton>(qPrintable(QStringLiteral("fld_PtnrType_%1").arg(k)))->click();
            QCOMPARE(s.fld_PtnrType.m_val, k);
        }
        for (int k : {3, 1, 2, 0}) {
            h.widget<QRadioButton>(qPrintable(QStringLiteral("fld_FileStatus_%1").arg(k)))->click();
            QCOMPARE(s.fld_FileStatus.m_val, k);
        }
        h.widget<QRadioButton>("fld_TPMUsed_1")->click();
        QCOMPARE(s.fld_TPMUsed.m_val, 1);
        h.widget<QRadioButton>("fld_NilConsideration_0")->click();
        QCOMPARE(s.fld_NilConsideration.m_val, 0);

        h.widget<CT1ComboBox>("fld_iCurrency")->setCurrentIndex(4);
        QCOMPARE(s.fld_iCurrency.m_val, 4);
        // The combo change sets off the recalculation, which derives the code: row 4 gives
        // Global_Currency_Info[4].szCode.
        QCOMPARE(QString(s.fld_Currency.m_val), QString::fromLatin1(Global_Currency_Info[4].szCode));
        h.widget<CT1ComboBox>("fld_iProv")->setCurrentIndex(9);
        QCOMPARE(s.fld_iProv.m_val, 9);
        QCOMPARE(QString(s.fld_prov.m_val), QString::fromLatin1(Global_Provs_Info[9].szCode));

        auto* gross = h.widget<DoubleLineEdit>("fld_GrossRev");
        gross->setFocus();
        // "1,250,000" with grouping commas parses to 1250000.0 on Return.
        QTest::keyClicks(gross, "1,250,000");
        QTest::keyClick(gross, Qt::Key_Return);
        QCOMPARE(s.fld_GrossRev.m_val, 1250000.0);

        // The filing date is free text.
        auto* fileDate = h.widget<StringLineEdit>("fld_FileDate");
        fileDate->setFocus();
        QTest::keyClicks(fileDate, "early May");
        QTest::keyClick(fileDate, Qt::Key_Return);
        QCOMPARE(QString(s.fld_FileDate.m_val), QStringLiteral("early May"));

        // One click turns the manual-status check on in the summary.
        h.widget<StyledCheckBox>("fld_bSetStatus")->click();
        QVERIFY(s.fld_bSetStatus.m_val);
        // setDateValue writes through the binding without any key press.
        h.widget<StyledDateEdit>("fld_CertDate")->setDateValue(QDate(2024, 5, 31));
        QCOMPARE(s.fld_CertDate.m_val, QDate(2024, 5, 31));
    }

    // Choosing the corporation empties the partnership's name and account
    // number at the recalculation, and the refresh shows them empty.
    void choosingTheCorporationEmptiesThePartnership()
    {
        HostedSummary h;
        QVERIFY(h.page);
        TaxData_T106Summary& s = h.summary;
        // The partnership is chosen first so that the typed values survive the recalculations.
        h.widget<QRadioButton>("fld_ClaimType_1")->click();
        for (const char* name : {"fld_PtnrName", "fld_PN1", "fld_PN2"}) {
            auto* edit = h.widget<StringLineEdit>(name);
            edit->setFocus();
            // Leading zeros in "0042" are kept, since these fields store text.
            QTest::keyClicks(edit, "0042");
            QTest::keyClick(edit, Qt::Key_Return);
        }
        QCOMPARE(QString(s.fld_PN1.m_val), QStringLiteral("0042"));
        h.widget<QRadioButton>("fld_PtnrType_1")->click();

        // Choosing the corporation sets off Calculate, which empties the partnership's name and
        // numbers; the refresh then clears their editors.
        h.widget<QRadioButton>("fld_ClaimType_0")->click();
        QCOMPARE(s.fld_ClaimType.m_val, 0);
        for (const char* name : {"fld_PtnrName", "fld_PN1", "fld_PN2"}) {
            QVERIFY2(s.findField(name)->getVariant().toString().isEmpty(), name);
            QVERIFY2(h.widget<StringLineEdit>(name)->text().isEmpty(), name);
        }
        // The partnership code is not the kind's identity: it stays.
        QCOMPARE(s.fld_PtnrType.m_val, 1);
        QVERIFY(h.widget<QRadioButton>("fld_PtnrType_1")->isChecked());
    }

    // The corporation's identity and the slip totals are shown, never edited.
    void displayWidgetsShowTheSummary()
    {
        HostedSummary h;
        QVERIFY(h.page);
        TaxData_T106Summary& s = h.summary;
        s.fld_ClaimType = 0;
        s.fld_CorpName = CString("Acme Ltd");
        s.fld_BN1 = CString("123456789");
        s.fld_BN2 = CString("0001");
        s.fld_NumOfT106Slips = 3.0;
        s.fld_TotalBoxI = 1234567.0;
        h.host->refresh();
        QVERIFY(h.widget<QRadioButton>("fld_ClaimType_0")->isChecked());
        QCOMPARE(h.widget<StringLineEdit>("fld_CorpName")->text(), QStringLiteral("Acme Ltd"));
        QCOMPARE(h.widget<StringLineEdit>("fld_BN1")->text(), QStringLiteral("123456789"));
        QCOMPARE(h.widget<StringLineEdit>("fld_BN2")->text(), QStringLiteral("0001"));
        // 3.0 shows as "3" and 1234567.0 as "1234567", with no decimals or grouping.
        QCOMPARE(h.widget<DoubleLineEdit>("fld_NumOfT106Slips")->text(), QStringLiteral("3"));
        QCOMPARE(h.widget<DoubleLineEdit>("fld_TotalBoxI")->text(), QStringLiteral("1234567"));
    }
};

QUILLET_TEST_MAIN(TestT106SummaryPage)
#include "tst_t106summarypage.moc"
