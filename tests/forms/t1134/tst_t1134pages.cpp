/*
 * Checks the four T1134 Summary pages built by TaxData_T1134::getUIPages: their grid layouts,
 * label and widget properties, field bindings, Tab order, and how clicks and typing reach the
 * form. The expected layouts are built with ExpectedLayout from column tables (groupTable,
 * headersAndRows) and compared line by line with describeLayout. HeaderCells lists which labels
 * are boxed header cells and which wrap with a minimum size. Some tests use pages made unbound
 * through makePages; others use Hosted, which puts the form's pages in a PageHost where they are
 * bound and live. The binding and group counts tie the pages to the form's field list: 40, 141,
 * 116 and 96 fields per page, 393 in all.
 */
#include "t1134/TaxData_T1134.h"
#include "t1134/TaxData_T1134Supplement.h"
#include "t1134/TaxForm_T1134_tab1.h"
#include "t1134/TaxForm_T1134_tab2.h"
#include "t1134/TaxForm_T1134_tab3.h"
#include "t1134/TaxForm_T1134_tab4.h"

#include "LayoutDescription.h"
#include "ReportingEntityLayout.h"
#include "PageCheck.h"
#include "PageHost.h"
#include "TestPalette.h"

#include "BaseTaxPage.h"
#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "StyledDateEdit.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace testsupport;

using SizeMap = QMap<QString, QSize>;
using CountMap = QMap<QString, int>;

namespace {

// Page classes in page order; each page's object name and window title are expected to equal its
// class name.
const char* const kPageClasses[] = {"TaxForm_T1134_tab1", "TaxForm_T1134_tab2", "TaxForm_T1134_tab3",
                                    "TaxForm_T1134_tab4"};
constexpr int PAGES = 4;

// Button texts of every Yes/No question, in id order: "Yes" is 0 and "No" is 1.
const QStringList kYesNo = {"Yes", "No"};

// ---- page 1, as its tables give it

QStringList page1Layout()
{
    // Each grid() starts a new grid, and the calls after it append that grid's description lines
    // in the order describeLayout reports items. Each grid ends with widths(), whose list gives
    // one width per column from column 1.
    ExpectedLayout e;
    e.grid("gridLayout");
    e.gap(0, 28);
    // The page's top line spans the first grid, and its right edge sits one column past the line's
    // last column; the last grid repeats the pair.
    e.line(0, 1, 8, "line");
    e.rightEdge(0, 9);
    e.label(1, 1, 7, "Enter CAD (Canadian) amount or, where an election has been made to use a functional currency,");
    e.label(2, 1, 3, "other than the Canadian dollar, enter the functional currency code");
    e.widget(2, 4, 6, "CT1ComboBox", "fld_iCurrency");
    e.checkBox(3, 1, 7, "fld_Amended", "Check this box if this is an amended return");
    e.gap(4, 16);
    e.label(5, 1, 7,
            "Is this T1134 Summary filed for one reporting entity or a group of reporting entities that are related "
            "to each other?",
            "8pt bold");
    // Two radio buttons, ids 0 and 1; partBRowOneOnAOneEntityForm uses 0 for one entity and 1 for
    // a group.
    e.hbox(6, 1, 7, "fld_OneEntOrGrp",
           {"One reporting entity", "A group of reporting entities that are related to each other"});
    e.widths(7, 8, {110, 110, 50, 15, 65, 25, 55});

    // The shared reportingEntityRows helper adds the rows between the widths row above and the gap
    // at row 12.
    t1134test::reportingEntityRows(e);
    e.gap(12, 16);
    e.label(13, 1, 7, "Reporting entity's address");
    e.label(14, 1, "Street Number");
    e.label(14, 2, 7, "Street Address");
    e.widget(15, 1, "StringLineEdit", "fld_addr_num", "max 20");
    e.widget(15, 2, 7, "StringLineEdit", "fld_addr");
    e.label(16, 1, "City");
    e.label(16, 2, 3, "Province");
    e.label(16, 4, 5, "Postal code");
    e.namedLabel(16, 6, 7, "URL_COUNTRY_CODE", "Country code (3 letters)");
    e.widget(17, 1, "StringLineEdit", "fld_city");
    e.widget(17, 2, 3, "CT1ComboBox", "fld_iProv");
    e.widget(17, 4, 5, "StringLineEdit", "fld_postcode", "max 20");
    e.widget(17, 6, "StringLineEdit", "fld_country", "max 3");
    e.label(17, 7, "(CAN for Canada)");
    e.widths(18, 8, {110, 110, 50, 15, 65, 25, 55});

    e.grid("gridLayout2");
    e.gap(0, 28);
    e.label(1, 1, 2, "Reporting entity's NAICS code(s)(6 digits):");
    // Four NAICS boxes, fld_naics_1 to fld_naics_4, take columns 3 to 6 of row 1 (2 + k for k = 1
    // to 4).
    for (int k = 1; k <= 4; ++k)
        e.widget(1, 2 + k, "StringLineEdit", qPrintable(QStringLiteral("fld_naics_%1").arg(k)), "max 6");
    e.label(2, 1, 2, "For what taxation year are you filing this form?");
    e.label(2, 3, "From", "right");
    e.widget(2, 4, "StyledDateEdit", "fld_fromdate");
    e.label(2, 5, "To");
    e.widget(2, 6, "StyledDateEdit", "fld_todate");
    e.label(3, 1, 4, "Does this period include 2 or more short taxation years?");
    e.hbox(3, 5, 5, "fld_bShortYear", kYesNo);
    e.gap(4, 16);
    e.label(5, 1, 2, "Number of supplements attached");
    // The "disabled" note agrees with properties_data, which lists fld_NumOfT1134Supps among page
    // 1's disabled widgets.
    e.widget(5, 3, "DoubleLineEdit", "fld_NumOfT1134Supps", "disabled");
    e.widths(6, 8, {110, 110, 55, 55, 55, 55});

    e.grid("gridLayout3");
    e.gap(0, 28);
    e.label(1, 1, 7, "Section 2 - Certification", "10pt bold");
    e.label(2, 1, 7, "Person to contact for more information");
    e.label(3, 1, 3, "First name:");
    e.label(3, 4, 5, "Last name:");
    e.label(3, 6, 7, "Telephone:");
    e.widget(4, 1, 3, "StringLineEdit", "fld_ContactFirstName");
    e.widget(4, 4, 5, "StringLineEdit", "fld_ContactLastName");
    e.widget(4, 6, "StringLineEdit", "fld_ContactPhone", "max 20");
    e.gap(5, 16);
    e.label(6, 1, "I,");
    e.widget(6, 2, "StringLineEdit", "fld_CertName");
    e.label(6, 3, 7, ", certify that the info rmation given on these T1134 Summary and Supplements are, to the ");
    e.label(7, 1, 7, "best of my knowledge, correct and complete.");
    e.label(8, 1, 2, "Signature Date:");
    e.widget(8, 3, "StyledDateEdit", "fld_CertDate");
    e.label(8, 5, "Position,title,or rank:");
    e.widget(8, 6, "StringLineEdit", "fld_CertPosition");
    e.widths(9, 8, {5, 75, 100, 75, 100, 55, 55});

    e.grid("gridLayout4");
    e.gap(0, 28);
    e.label(1, 1, 3, "Netfile/Efile Filing Status", "10pt bold");
    e.hbox(2, 1, 7, "fld_FileStatus", {"Not filed yet", "Filed successfully", "Amended", "Amended and re-Filed"});
    e.label(3, 1, 2, "Confirmation/Error:");
    e.widget(3, 3, 5, "StringLineEdit", "fld_ConfirmCode");
    e.label(3, 6, "Date:", "right");
    e.widget(3, 7, "StringLineEdit", "fld_FileDate");
    e.widths(4, 18, {50, 60, 60, 60, 40, 50, 50});
    e.line(5, 1, 8, "line1");
    e.rightEdge(5, 9);
    return e.lines;
}

// ---- page 2

// One column of a table of Part A: its header, the widget class and the
// field name without the row number.
struct GroupColumn
{
    const char* header; // null: under the NAICS header
    const char* cls;
    const char* field;
    // Note passed to ExpectedLayout with the widget, such as "max 6"; empty for none.
    const char* extra;
};

// Writes one header row, then three widget rows; column k + 1 of row headerRow + n holds the field
// stem plus n. A header named "NAICS code(s)" spans four columns, k + 1 to k + 4, over the four
// NAICS boxes, and null headers add no label. Example: stem "fld_sec3_tb1_sin_" in the tenth
// column gives fld_sec3_tb1_sin_1 to fld_sec3_tb1_sin_3 in rows headerRow + 1 to headerRow + 3.
void groupTable(ExpectedLayout& e, int headerRow, const std::vector<GroupColumn>& columns)
{
    for (size_t k = 0; k < columns.size(); ++k) {
        if (columns[k].header) {
            const bool naics = QLatin1String(columns[k].header) == QLatin1String("NAICS code(s)");
            e.label(headerRow, int(k) + 1, int(k) + (naics ? 4 : 1), columns[k].header, "centre");
        }
    }
    for (int n = 1; n <= 3; ++n) {
        for (size_t k = 0; k < columns.size(); ++k)
            e.widget(headerRow + n, int(k) + 1, columns[k].cls,
                     qPrintable(QStringLiteral("%1%2").arg(QLatin1String(columns[k].field)).arg(n)), columns[k].extra);
    }
}

// Appends the NAICS header column and three headerless columns, with stems stem + "naics1_" to
// stem + "naics4_", so each table ends in four NAICS boxes per row. The first NAICS column is
// pushed with a null field, which the loop fills on its first pass.
std::vector<GroupColumn> withNaics(std::vector<GroupColumn> columns, const char* stem)
{
    columns.push_back({"NAICS code(s)", "StringLineEdit", nullptr, ""});
    for (int k = 1; k <= 4; ++k) {
        // The names are kept in a static vector so the char pointers stored in the returned
        // columns still refer to them after this call; the vector grows with every call.
        static std::vector<QByteArray> names;
        names.push_back(QStringLiteral("%1naics%2_").arg(QLatin1String(stem)).arg(k).toUtf8());
        if (k == 1)
            columns.back().field = names.back().constData();
        else
            columns.push_back({nullptr, "StringLineEdit", names.back().constData(), ""});
    }
    return columns;
}

QStringList page2Layout()
{
    const char* S = "StringLineEdit";
    const char* C = "CT1ComboBox";
    ExpectedLayout e;
    e.grid("gridLayout");
    e.gap(0, 28);
    e.line(0, 1, 11, "line");
    e.rightEdge(0, 12);
    e.label(1, 1, 10, "Section 3 - Organizational structure", "10pt bold");
    e.label(2, 1, 10, "Part A: Groups of reporting entities that are related to each other", "10pt bold");
    e.label(3, 1, 10,
            "If this T1134 Summary is filed for a group of reporting entities that are related to each other then "
            "identify all the person(s) within the related Canadian group on whose behalf this information is filed. "
            "If this T1134 Summary is filed for one reporting entity only, then proceed to B. Other information");
    e.label(4, 1, "i) Individuals within the related Canadian group:");
    e.gap(5, 16);
    // Spans columns 4 to 9, over Number through Country code of table i.
    e.label(6, 4, 9, "Mailing Address", "centre");
    const std::vector<GroupColumn> individuals = {
        {"First name", S, "fld_sec3_tb1_first_name_", ""},
        {"Intial(s)", S, "fld_sec3_tb1_intial_", ""},
        {"Last name", S, "fld_sec3_tb1_last_name_", ""},
        {"Number", S, "fld_sec3_tb1_number_", ""},
        {"Street", S, "fld_sec3_tb1_street_", ""},
        {"City", S, "fld_sec3_tb1_city_", ""},
        {"Province/territory or state", S, "fld_sec3_tb1_prov_terr_state_", ""},
        {"Postal/zip code", S, "fld_sec3_tb1_postal_code_", ""},
        {"Country code", C, "fld_sec3_tb1_country_code_", ""},
        {"Social insurance number", S, "fld_sec3_tb1_sin_", ""},
    };
    // Header at row 7, data rows 8 to 10, then the widths row at 11.
    groupTable(e, 7, individuals);
    e.widths(11, 8, {90, 30, 90, 50, 90, 90, 90, 40, 40, 70});

    // Tables ii to iv share one shape: a title across columns 1 to titleLast, a Mailing address
    // header over columns 2 to 7 (Number through Country code), the header row at 3, data rows 4
    // to 6, and widths at row 7.
    const auto table = [&](const char* grid, const char* title, int titleLast, std::vector<GroupColumn> columns,
                           const QVector<int>& widths, int height) {
        e.grid(grid);
        e.gap(0, 28);
        e.label(1, 1, titleLast, title);
        e.label(2, 2, 7, "Mailing address", "centre");
        groupTable(e, 3, columns);
        e.widths(7, height, widths);
    };
    table("gridLayout1", "ii) Corporations within the related Canadian group:", 12,
          withNaics({{"Corportion's name", S, "fld_sec3_tb2_corp_name_", ""},
                     {"Number", S, "fld_sec3_tb2_number_", ""},
                     {"Street", S, "fld_sec3_tb2_street_", ""},
                     {"City", S, "fld_sec3_tb2_city_", ""},
                     {"Province/territory or state", S, "fld_sec3_tb2_prov_terr_state_", ""},
                     {"Postal/zip code", S, "fld_sec3_tb2_postal_code_", ""},
                     {"Country code", C, "fld_sec3_tb2_country_code_", ""},
                     {"Business number", S, "fld_sec3_tb2_bn_", ""}},
                    "fld_sec3_tb2_"),
          {90, 50, 90, 90, 90, 50, 50, 70, 40, 40, 40, 40}, 8);
    table("gridLayout2", "iii) Trusts within the related Canadian group", 12,
          withNaics({{"Trust's name", S, "fld_sec3_tb3_trust_name_", ""},
                     {"Number", S, "fld_sec3_tb3_number_", ""},
                     {"Street", S, "fld_sec3_tb3_street_", ""},
                     {"City", S, "fld_sec3_tb3_city_", ""},
                     {"Province/territory or state", S, "fld_sec3_tb3_prov_terr_state_", ""},
                     {"Postal/zip code", S, "fld_sec3_tb3_postal_code_", ""},
                     {"Country code", C, "fld_sec3_tb3_country_code_", ""},
                     {"Trust's account number", S, "fld_sec3_tb3_trust_num_", ""}},
                    "fld_sec3_tb3_"),
          {150, 50, 70, 60, 90, 50, 50, 70, 40, 40, 40, 40}, 8);
    // Table iv adds a partnership-code column, making 13 in all, so its title spans to column 13
    // and its widths list has 13 entries.
    table("gridLayout3", "iv) Partnerships within the related Canadian group", 13,
          withNaics({{"Partnership's name", S, "fld_sec3_tb4_partnership_name_", ""},
                     {"Number", S, "fld_sec3_tb4_number_", ""},
                     {"Street", S, "fld_sec3_tb4_street_", ""},
                     {"City", S, "fld_sec3_tb4_city_", ""},
                     {"Province/territory or state", S, "fld_sec3_tb4_prov_terr_state_", ""},
                     {"Postal/zip code", S, "fld_sec3_tb4_postal_code_", ""},
                     {"Country code", C, "fld_sec3_tb4_country_code_", ""},
                     {"Partnership's account number", S, "fld_sec3_tb4_partnership_num_", ""},
                     {"Partnership code (1, 2 or 3)", S, "fld_sec3_tb4_partnership_code_", "max 6"}},
                    "fld_sec3_tb4_"),
          {90, 50, 90, 90, 90, 50, 50, 70, 40, 30, 30, 30, 30}, 18);
    e.line(8, 1, 14, "line1");
    e.rightEdge(8, 15);
    return e.lines;
}

// Labels drawn as header cells (a box, centred), with the minimum size of
// those that wrap (word wrap, margin 1).
struct HeaderCells
{
    // Labels expected with a box frame and centred text.
    QStringList boxed;
    // Label name to expected minimum size. Every label here wraps with margin 1; properties()
    // expects any other label to have no wrap, margin 0 and a minimum size of 0 by 0.
    SizeMap wrapped;
};

// Wrapped header cells whose longest word is wider than the narrow cell the
// printed form gives them are as wide as that word at the page font, so a
// tab narrower than the page (which shows it at its narrowest) cuts none:
// page 2 label12, label14, label46, label47; page 3 label21; page 4 label24,
// label26, label28, label34.
HeaderCells page2Headers()
{
    // label4 to label48 are boxed, except label15, label26 and label37.
    HeaderCells cells;
    for (int k = 4; k <= 48; ++k) {
        if (k != 15 && k != 26 && k != 37)
            cells.boxed << QStringLiteral("label%1").arg(k);
    }
    // Only these twelve wrap among the header cells; label2 wraps too and is added apart in
    // properties_data.
    cells.wrapped = {{"label11", {90, 24}}, {"label12", {61, 24}}, {"label14", {88, 24}},  {"label21", {90, 24}},
                     {"label22", {50, 24}}, {"label32", {90, 24}}, {"label33", {50, 24}},  {"label35", {70, 24}},
                     {"label43", {90, 24}}, {"label44", {50, 24}}, {"label46", {115, 24}}, {"label47", {101, 24}}};
    return cells;
}

// ---- pages 3 and 4

// One column of a table of pages 3 and 4: its header (a box, centred), the
// widget ("yes/no" for a question's box of two buttons) and the field name
// without the row number.
struct Column
{
    const char* header;
    const char* cls;
    const char* field;
};

// Writes one centred header cell per column at headerRow, then `rows` rows below it. The cls value
// picks the widget: "yes/no" gives a one-cell box of Yes/No buttons, "StyledCheckBox" a check box
// without text, "year" a StringLineEdit noted "max 4", and anything else a widget of that class.
// Example: stem "fld_account_num_" in row 3 gives fld_account_num_3.
void headersAndRows(ExpectedLayout& e, int headerRow, int rows, const std::vector<Column>& columns)
{
    for (size_t k = 0; k < columns.size(); ++k)
        e.label(headerRow, int(k) + 1, columns[k].header, "centre");
    for (int n = 1; n <= rows; ++n) {
        for (size_t k = 0; k < columns.size(); ++k) {
            const QString name = QStringLiteral("%1%2").arg(QLatin1String(columns[k].field)).arg(n);
            const QLatin1String cls(columns[k].cls);
            if (cls == QLatin1String("yes/no"))
                e.hbox(headerRow + n, int(k) + 1, int(k) + 1, qPrintable(name), kYesNo);
            else if (cls == QLatin1String("StyledCheckBox"))
                e.checkBox(headerRow + n, int(k) + 1, int(k) + 1, qPrintable(name), QString());
            else if (cls == QLatin1String("year"))
                e.widget(headerRow + n, int(k) + 1, "StringLineEdit", qPrintable(name), "max 4");
            else
                e.widget(headerRow + n, int(k) + 1, columns[k].cls, qPrintable(name));
        }
    }
}

// Short class codes for the column tables of pages 3 and 4. Q and the "year" marker are read by
// headersAndRows and are not widget classes.
const char* const S = "StringLineEdit";
const char* const C = "CT1ComboBox";
const char* const A = "DoubleLineEdit";
const char* const Q = "yes/no";
const char* const B = "StyledCheckBox";

QStringList page3Layout()
{
    ExpectedLayout e;
    e.grid("gridLayout");
    e.gap(0, 28);
    e.line(0, 1, 7, "line");
    e.rightEdge(0, 8);
    e.label(1, 1, 6, "Part B: Other information", "8pt bold");
    e.label(2, 1, 6,
            "If this T1134 Summary is filed for only one reporting entity, then answer the following questions for "
            "the reporting entity. If this T1134 Summary is filed for a group of reporting entities that are related "
            "to each other, then answer the following questions for each entity noted in table A (i) through (iv) "
            "above");
    // Part B: header at row 3, five data rows 4 to 8, and widths at row 9.
    headersAndRows(
        e, 3, 5,
        {{"Account number of reporting entity and every member of the related Canadian group (if applicable)", S,
          "fld_account_num_"},
         {"Was the entity directly or indirectly involved a section 85 transfer? Yes or No", Q,
          "fld_sec3_partB_sec85_transfer_"},
         {"Was the entity directly or inditerctly invovled in a subsection 85.1(3) transcation? Yes or No", Q,
          "fld_sec3_partB_sec85_1_"},
         {"Did the entity file a section 86.1 election? Yes or No", Q, "fld_sec3_partB_sec86_1_election_"},
         {"Was the entity invovled in a section 87 amalgamation? Yes or No", Q, "fld_sec3_partB_sec87_amalg_"},
         {"Was the entity involved in a subsection 88(1) winding up? Yes or No", Q, "fld_sec3_partB_sec88_"}});
    e.widths(9, 8, {135, 70, 80, 60, 60, 60});

    e.grid("gridLayout1");
    e.gap(0, 28);
    e.label(1, 1, 8, "C: Organizational Chart", "8pt bold");
    e.label(2, 1, 8,
            "Note: You can satisfy the requirements in C. (i) through (iv) by submitting a group organizational chart "
            "that includes the requested information in tables i) through iv). See instructions for details");
    e.label(3, 1, 6,
            "Is the reporting entity submitting a group organizational chart for the required information noted in "
            "C. (i) through (iv)?");
    e.hbox(3, 7, 7, "fld_isSubmitGroupChart", kYesNo);
    e.gap(4, 16);
    e.label(5, 1, 8,
            "If yes, the reporting entity is submitting a group organizational chart, then DO NOT complete the "
            "information in C. (i) through (iv) below. If the reporting entity, or any member of the related Canadian "
            "group (if applicable) has a foreign affiliate which meets the dormancy threshold (see instructions), "
            "proceed to table D, Dormant foreign affiliates. Otherwise, continue on to table 'E. Lower-tier "
            "Non-controlled Foreign Affiliates'.");
    e.label(6, 1, 8,
            "If no, the reporting entity is not submitting a group organizational chart, then complete the "
            "information in C. (i) through (iv) below.");
    e.label(7, 1, 8,
            "i) List the name and country code of the country of residence of each corporation (other than another "
            "foreign affiliate of the reporting entity) that is not dealing at arm's length with the reporting entity "
            "and that has an equity percentage (as defined in subsection 95(4) of the Act) in any foreign affiliate "
            "of any member of the related Canadian group that includes the reporting entity. Where the reporting "
            "entity is a partnership, list the name and country code of the country of residence of");
    e.label(8, 1, 8,
            "each corporation that is not dealing at arm's length with the members of the partnership, and that has "
            "an equity percentage in any foreign affiliate of any member of the related Canadian group that includes "
            "the reporting entity. Include the corporation's equity percentage and direct equity percentage, if any "
            "in the foreign affiliate. See instructions.");
    // Table C i: header at row 9, data rows 10 to 14, and widths at row 15.
    headersAndRows(
        e, 9, 5,
        {{"Name of related corporation", S, "fld_sec3_partC_name_corp_"},
         {"Country code of residence of corporation", C, "fld_sec3_partC_country_code_corp_"},
         {"Name of foreign affiliate", S, "fld_sec3_partC_name_foreignAffiliate_"},
         {"Taxpayer identification Number for Non-resident", S, "fld_sec3_partC_idNum_"},
         {"Country code of residence of foreign affiliate", C, "fld_sec3_partC_country_code_foreignAff_"},
         {"Corporation's equity percentage in foreign affiliate (%)", A, "fld_sec3_partC_corp_equity_percent_"},
         {"Corporation's direct equity percentage in foreign affiliate (%)", A, "fld_sec3_partC_corp_direct_percent_"},
         {"Is a T1134 Supplement NOT filied due to dormancy threshold? If yes, please complete Part D in "
          "respect of that dormant affiliate. Yes or No",
          Q, "fld_sec3_partC_t1134_not_filed_"}});
    e.widths(15, 8, {100, 40, 70, 50, 40, 50, 60, 100});

    e.grid("gridLayout2");
    e.gap(0, 28);
    e.label(1, 1, 9,
            "ii)List the name and country code of the country of residence of each foreign affiliate of the "
            "reporting entity that has an equity percentage in any other foreign affiliate of the reporting entity.");
    e.label(2, 1, 9,
            "Include the foreign affiliate's equity percentage and direct equity percentage, if any, in the other "
            "foreign affiliate.");
    // Table C ii starts a new grid, with the header at row 3 and five rows 4 to 8.
    headersAndRows(
        e, 3, 5,
        {{"Name of foreign affiliate", S, "fld_sec3_partC_name_foreign_"},
         {"Taxpayer Identification Number for shareholder foreign affiliate", S, "fld_sec3_partC_shareholder_idNum_"},
         {"Country code of residence of foreign affiliate", C, "fld_sec3_partC_country_code_foreign_"},
         {"Name of the other foreign affiliate", S, "fld_sec3_partC_name_other_foreign_"},
         {"Taxpayer Identification Number for the other foreign affiliate", S, "fld_sec3_partC_other_foreign_idNum_"},
         {"Country code of residence of the other foreign affiliate", C, "fld_sec3_partC_other_foreign_countryCode_"},
         {"Foreign affiliate's equity percentage in the other foreign affiliate (%)", A,
          "fld_sec3_partC_equity_percent_"},
         {"Foreign affiliate's direct equity percentage in the other foreign affiliate (%)", A,
          "fld_sec3_partC_direct_equity_percent_"},
         {"Is a T1134 Supplement NOT filed due to dormancy threshold? If yes, please complete Part D in respect of "
          "the dormant affiliate. Yes or No",
          Q, "fld_sec3_partC_2_t1134_not_filed_"}});
    e.widths(9, 18, {100, 70, 30, 90, 70, 30, 40, 40, 120});
    e.line(10, 1, 10, "line1");
    e.rightEdge(10, 11);
    return e.lines;
}

QStringList page4Layout()
{
    ExpectedLayout e;
    e.grid("gridLayout");
    e.gap(0, 28);
    e.line(0, 1, 4, "line");
    e.rightEdge(0, 5);
    e.label(1, 1, 3,
            "iii) If the reporting entity is a partnership, list the name, address and country code of the country "
            "of residence of each member of the partnership");
    // Tables iii and iv have three rows each, under a header at row 2.
    headersAndRows(
        e, 2, 3,
        {{"Name of partner", S, "fld_sec3_partC_partner_name_"},
         {"Address of partner", S, "fld_sec3_partC_partner_address_"},
         {"Country code of country of residence of each partner", C, "fld_sec3_partC_partner_country_code_"}});
    e.widths(6, 8, {90, 90, 70});

    e.grid("gridLayout1");
    e.gap(0, 28);
    e.label(1, 1, 5,
            "iv) List the name, address and country code of the business location of each partnership of which a "
            "foreign affiliate is a member");
    headersAndRows(
        e, 2, 3,
        {{"Partnership name", S, "fld_sec3_partC_partnership_name_"},
         {"Address of partnership", S, "fld_sec3_partC_partnership_address_"},
         {"Country code of country of location of partnership", C, "fld_sec3_partC_partnership_country_code_"},
         {"Foreign affiliate", S, "fld_sec3_partC_4_foreign_affiliate_"},
         {"Foreign affiliate's interest percentage in the partnership (%)", A,
          "fld_sec3_partC_4_partnership_percent_"}});
    e.widths(6, 8, {90, 90, 70, 90, 50});

    e.grid("gridLayout2");
    e.gap(0, 28);
    e.label(1, 1, 11, "D: Dormant foreign affiliates", "10pt bold");
    e.gap(2, 16);
    // Part D has a 16-high gap at row 2 before its header at row 3; its last seven columns are
    // check boxes.
    headersAndRows(e, 3, 3,
                   {{"Foreign Affiliate Name", S, "fld_sec3_partD_foreign_affiliate_name_"},
                    {"Cost Amount(CAD)", A, "fld_sec3_partD_cost_amount_"},
                    {"Gross Receipts (CAD)", A, "fld_sec3_partD_gross_receipts_"},
                    {"Gross Revenue (CAD)", A, "fld_sec3_partD_4_gross_revenue_"},
                    {"Funds", B, "fld_sec3_partD_4_funds_"},
                    {"Shares", B, "fld_sec3_partD_4_shares_"},
                    {"Indebtedness owed by non-residents", B, "fld_sec3_partD_4_indebt_"},
                    {"Interest in non-resident trusts", B, "fld_sec3_partD_4_interest_owed_"},
                    {"Real property outside Canada", B, "fld_sec3_partD_4_property_outside_CA_"},
                    {"Other property outside Canada", B, "fld_sec3_partD_4_other_property_"},
                    {"Property held in account with a Canadian registered securities delaer of a Canadian trust "
                     "company",
                     B, "fld_sec3_partD_4_property_in_acc_"}});
    e.widths(7, 8, {100, 50, 50, 50, 30, 30, 30, 30, 30, 30, 60});

    e.grid("gridLayout3");
    e.gap(0, 28);
    e.label(1, 1, 13, "E: Lower-tier Non-controlled Foreign Affiliates", "10pt bold");
    // The year column uses the "year" marker, a text box noted "max 4". The other nine question
    // columns are Yes/No boxes, which gives page 4's 27 groups over three rows.
    headersAndRows(
        e, 2, 3,
        {{"Foreign Affiliate Name", S, "fld_sec3_partE_foreign_name_"},
         {"Taxpayer Identification Number (if available)", S, "fld_sec3_partE_idNum_"},
         {"Country code of the country or jursidiction that the foreign affiliate is a resident of", C,
          "fld_sec3_partE_country_code_"},
         {"Year in which corporation first becae a foreign affiliate of the reporting entity", "year",
          "fld_sec3_partE_year_"},
         {"Did the corporation cease to be a foreign affiliate of the reporting entity or any member of the related "
          "Canadian group during the year",
          Q, "fld_sec3_partE_cease_foreign_"},
         {"Were there any transformation transactions during this reporting period that impacted its surplus "
          "account balance(s)?",
          Q, "fld_sec3_partE_hasTransaction_"},
         {"Did the reporting entity's equity percentage in the foreign affiliate (or that of any member of the "
          "related Canadian group) increase or decrease during the year?",
          Q, "fld_sec3_partE_isPercentChange_"},
         {"If the Act were read without paragraph 95(2.2)(a), would the reporting entity (or any member of the "
          "related Canadian group) have a qualifying interest in the foreign affiliate at any time during the year?",
          Q, "fld_sec3_partE_act95_"},
         {"Did the foreign affiliate become indebted to the reporting entity or any member of the related Canadian "
          "group during the year?",
          Q, "fld_sec3_partE_foreign_isIndebt_"},
         {"Did the reporting entity or any member of the related Canadian group become indebted to the foreign "
          "affiliate during the year?",
          Q, "fld_sec3_partE_reporting_isIndebt_"},
         {"Did subsection 212.3(2) apply in respect of an investment in the foreign affiliate during the year?", Q,
          "fld_sec3_partE_subsection212_"},
         {"Did the foreign affiliate make any dividend distributions to another foreign affiliate of any member of "
          "the related Canadian group during the year",
          Q, "fld_sec3_partE_dividend_distribtuion_"},
         {"If yes, in respect of the dividend distribution by this foreign affiliate, did the reporting entity or "
          "any member of the related Canadian group make any election(s) to by-pass the surplus distribution rules "
          "in Regulation 5901(1)?",
          Q, "fld_sec3_partE_isElection_"}});
    e.widths(6, 18, {100, 60, 40, 40, 40, 40, 40, 50, 40, 40, 40, 40, 50});
    e.line(7, 1, 14, "line1");
    e.rightEdge(7, 15);
    return e.lines;
}

// Labels of pages 3 and 4 that wrap (word wrap, margin 1, a minimum size);
// header cells among them are boxed.
HeaderCells page3Headers()
{
    HeaderCells cells;
    // label8 and label10 neither wrap nor are boxed.
    cells.wrapped = {{"label1", {465, 36}},  {"label2", {135, 36}},  {"label3", {70, 36}},   {"label4", {80, 36}},
                     {"label5", {60, 36}},   {"label6", {60, 36}},   {"label7", {60, 36}},   {"label9", {510, 30}},
                     {"label11", {510, 36}}, {"label12", {510, 24}}, {"label13", {510, 48}}, {"label14", {510, 30}},
                     {"label15", {100, 36}}, {"label16", {40, 36}},  {"label17", {70, 36}},  {"label18", {50, 36}},
                     {"label19", {40, 36}},  {"label20", {50, 36}},  {"label21", {118, 36}}, {"label22", {100, 36}},
                     {"label23", {590, 24}}, {"label24", {590, 24}}, {"label25", {100, 48}}, {"label26", {70, 48}},
                     {"label27", {30, 48}},  {"label28", {90, 48}},  {"label29", {70, 48}},  {"label30", {30, 48}},
                     {"label31", {40, 48}},  {"label32", {40, 60}},  {"label33", {120, 48}}};
    // Boxed labels are the column headers: 6 for Part B (label2 to label7), 8 for C i (label15 to
    // label22) and 9 for C ii (label25 to label33).
    for (int k : {2, 3, 4, 5, 6, 7, 15, 16, 17, 18, 19, 20, 21, 22, 25, 26, 27, 28, 29, 30, 31, 32, 33})
        cells.boxed << QStringLiteral("label%1").arg(k);
    return cells;
}

HeaderCells page4Headers()
{
    HeaderCells cells;
    // "label", with no number, wraps but is not boxed, since the loop below only adds numbered
    // names.
    cells.wrapped = {{"label", {250, 24}},   {"label3", {70, 24}},   {"label7", {70, 24}},   {"label9", {50, 36}},
                     {"label12", {50, 24}},  {"label13", {50, 24}},  {"label14", {50, 24}},  {"label17", {30, 36}},
                     {"label18", {30, 36}},  {"label19", {30, 36}},  {"label20", {30, 36}},  {"label21", {60, 48}},
                     {"label23", {100, 24}}, {"label24", {116, 36}}, {"label25", {40, 72}},  {"label26", {102, 108}},
                     {"label27", {40, 96}},  {"label28", {131, 96}}, {"label29", {40, 120}}, {"label30", {50, 120}},
                     {"label31", {40, 96}},  {"label32", {40, 96}},  {"label33", {40, 72}},  {"label34", {110, 120}},
                     {"label35", {50, 120}}};
    // 32 boxed labels (35 less label4, label10 and label22), one for each column header of the 3 +
    // 5 + 11 + 13 columns of page 4's tables.
    for (int k = 1; k <= 35; ++k) {
        if (k != 4 && k != 10 && k != 22)
            cells.boxed << QStringLiteral("label%1").arg(k);
    }
    return cells;
}

// The groups of a page, named after their fields.
QStringList yesNoGroups(const QStringList& stems, int rows)
{
    // Each stem gives `rows` group names, stem plus row: "fld_sec3_partB_sec88_" with 5 rows gives
    // fld_sec3_partB_sec88_1 to fld_sec3_partB_sec88_5. The result is sorted to match the sorted
    // names that properties() collects.
    QStringList groups;
    for (const QString& stem : stems) {
        for (int n = 1; n <= rows; ++n)
            groups << stem + QString::number(n);
    }
    groups.sort();
    return groups;
}

// The T1134's pages as getUIPages makes them, unbound.
std::vector<std::unique_ptr<BaseTaxPage>> makePages(TaxData_T1134& form, QWidget* parent = nullptr)
{
    // getUIPages hands back raw pointers; each is moved into a unique_ptr, so the pages are
    // deleted with the returned vector.
    std::list<BaseTaxPage*> made;
    form.getUIPages(made, parent);
    std::vector<std::unique_ptr<BaseTaxPage>> pages;
    for (BaseTaxPage* page : made)
        pages.emplace_back(page);
    return pages;
}

// The next widget after `from` that takes focus by Tab, by the focus chain.
QWidget* nextTabStop(QWidget* from)
{
    // Starts at the widget after `from` and skips widgets without Tab focus and disabled ones.
    // Returns null after a full circle back to `from`, or if the chain ends in null.
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled())
            return w;
    }
    return nullptr;
}

// The T1134 with its pages in a host, as the return view hosts them.
struct Hosted
{
    // Declared before host, so the form is built first and destroyed last, after the host that
    // refers to it.
    TaxData_T1134 form;
    std::unique_ptr<PageHost> host;

    Hosted() { host.reset(new PageHost(form)); }

    // Pages are numbered from 1; a number past the host's page count gives null.
    BaseTaxPage* page(int number) const
    {
        return int(host->pages().size()) >= number ? host->pages()[size_t(number - 1)] : nullptr;
    }

    template <typename T>
    T* widget(int pageNumber, const char* name) const
    {
        // Finds a child by object name; null if none has that name with type T.
        return page(pageNumber)->findChild<T*>(QLatin1String(name));
    }
};

void typeInto(StringLineEdit* edit, const QString& text)
{
    // Focus and select-all make the typed keys replace the old text; Return then ends the entry as
    // a user would.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

class TestT1134Pages : public QObject
{
    Q_OBJECT

private slots:
    // Hands the form and its page count to the shared checkFormPages.
    void pageChecks()
    {
        TaxData_T1134 form;
        checkFormPages(form, PAGES);
    }

    void getUIPagesMakesThePages()
    {
        TaxData_T1134 form;
        QTabWidget parent;
        // The tab widget is declared before the vector, so the pages are deleted first, each while
        // its parent still exists.
        const auto pages = makePages(form, &parent);
        QCOMPARE(int(pages.size()), PAGES);
        for (int k = 0; k < PAGES; ++k) {
            BaseTaxPage* page = pages[size_t(k)].get();
            QCOMPARE(page->metaObject()->className(), kPageClasses[k]);
            QCOMPARE(page->objectName(), QString::fromLatin1(kPageClasses[k]));
            QCOMPARE(page->windowTitle(), QString::fromLatin1(kPageClasses[k]));
            QCOMPARE(page->getPageNo(), k + 1);
            QCOMPARE(page->getForm(), &form);
            QCOMPARE(page->parentWidget(), &parent);
            QCOMPARE(page->size(), QSize(735, 630));
            QVERIFY(!page->autoFillBackground());
            // Pages taken straight from getUIPages are not yet bound.
            QVERIFY(!page->isBound());
        }
    }

    // Every item of each layout in creation order, as the layout alone makes
    // it; the widgets were created in the layout's order.
    void layout_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("page 1") << 1 << page1Layout();
        QTest::newRow("page 2") << 2 << page2Layout();
        QTest::newRow("page 3") << 3 << page3Layout();
        QTest::newRow("page 4") << 4 << page4Layout();
    }

    void layout()
    {
        QFETCH(int, page);
        QFETCH(QStringList, expected);
        TaxData_T1134 form;
        const auto pages = makePages(form);
        const BaseTaxPage* p = pages[size_t(page - 1)].get();
        const QStringList seen = describeLayout(p);
        // Comparing line by line first makes a failure name the first differing line; the count
        // check after it catches lines missing or extra at the end.
        for (int k = 0; k < qMin(seen.size(), expected.size()); ++k)
            QCOMPARE(seen.at(k), expected.at(k));
        QCOMPARE(seen.size(), expected.size());
        // Child widgets must be the same as the layout's widgets, so none lies outside the layout.
        QCOMPARE(childWidgetNames(p), layoutWidgetNames(p));
    }

    void nothingOverlapsOrIsCut_data()
    {
        QTest::addColumn<int>("page");
        for (int n = 1; n <= 4; ++n)
            QTest::newRow(qPrintable(QStringLiteral("page %1").arg(n))) << n;
    }

    // No item runs into another's cell, and at its narrowest, as a tab of
    // usual width shows these wide pages, no header cell cuts a word.
    void nothingOverlapsOrIsCut()
    {
        QFETCH(int, page);
        Hosted h;
        BaseTaxPage* p = h.page(page);
        QVERIFY(p);
        const QStringList overlaps = gridOverlapProblems(p);
        QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QStringLiteral("; "))));
        const QStringList cut = cutTextProblems(p);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // Header cells, wrapped labels, read-only and disabled widgets, date
    // formats and button groups, which the layout lines do not show.
    void properties_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("boxed");
        QTest::addColumn<SizeMap>("wrapped");
        QTest::addColumn<QStringList>("readOnly");
        QTest::addColumn<QStringList>("disabled");
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QStringList>("groups");
        // Page 1 has no boxed header cells. fld_ClaimType_0 is the disabled "Individual" choice
        // that choices() also relies on.
        QTest::newRow("page 1") << 1 << QStringList{} << SizeMap{{"label2", {430, 24}}}
                                << QStringList{"fld_BN1", "fld_PN1", "fld_SIN", "fld_trust_number"}
                                << QStringList{"fld_ClaimType_0", "fld_NumOfT1134Supps"}
                                << QStringList{"fld_CertDate", "fld_fromdate", "fld_todate"}
                                << QStringList{"fld_ClaimType", "fld_FileStatus", "fld_OneEntOrGrp", "fld_PtnrType",
                                               "fld_bShortYear"};
        const HeaderCells cells = page2Headers();
        SizeMap wrapped = cells.wrapped;
        // label2 wraps on page 2 but is no header cell, so it goes into the wrapped map only.
        wrapped.insert("label2", {680, 30});
        QTest::newRow("page 2") << 2 << cells.boxed << wrapped << QStringList{} << QStringList{} << QStringList{}
                                << QStringList{};
        const HeaderCells cells3 = page3Headers();
        QStringList groups3 = yesNoGroups({"fld_sec3_partB_sec85_transfer_", "fld_sec3_partB_sec85_1_",
                                           "fld_sec3_partB_sec86_1_election_", "fld_sec3_partB_sec87_amalg_",
                                           "fld_sec3_partB_sec88_", "fld_sec3_partC_t1134_not_filed_",
                                           "fld_sec3_partC_2_t1134_not_filed_"},
                                          5)
                              << "fld_isSubmitGroupChart";
        // Sorted again, since fld_isSubmitGroupChart was appended after the sorted groups.
        groups3.sort();
        QTest::newRow("page 3") << 3 << cells3.boxed << cells3.wrapped << QStringList{} << QStringList{}
                                << QStringList{} << groups3;
        const HeaderCells cells4 = page4Headers();
        const QStringList groups4 = yesNoGroups(
            {"fld_sec3_partE_cease_foreign_", "fld_sec3_partE_hasTransaction_", "fld_sec3_partE_isPercentChange_",
             "fld_sec3_partE_act95_", "fld_sec3_partE_foreign_isIndebt_", "fld_sec3_partE_reporting_isIndebt_",
             "fld_sec3_partE_subsection212_", "fld_sec3_partE_dividend_distribtuion_", "fld_sec3_partE_isElection_"},
            3);
        QTest::newRow("page 4") << 4 << cells4.boxed << cells4.wrapped << QStringList{} << QStringList{}
                                << QStringList{} << groups4;
    }

    void properties()
    {
        QFETCH(int, page);
        QFETCH(QStringList, boxed);
        QFETCH(SizeMap, wrapped);
        QFETCH(QStringList, readOnly);
        QFETCH(QStringList, disabled);
        QFETCH(QStringList, dates);
        QFETCH(QStringList, groups);
        TaxData_T1134 form;
        const auto pages = makePages(form);
        const BaseTaxPage* p = pages[size_t(page - 1)].get();
        for (const QLabel* label : p->findChildren<QLabel*>()) {
            const QString name = label->objectName();
            // Comparing the name plus a marker, rather than bare booleans, makes a failure show
            // which label differs.
            QCOMPARE(name + (label->frameShape() == QFrame::Box ? " box" : ""),
                     name + (boxed.contains(name) ? " box" : ""));
            if (boxed.contains(name))
                QCOMPARE(label->alignment(), Qt::AlignCenter);
            QCOMPARE(name + (label->wordWrap() ? " wraps" : ""), name + (wrapped.contains(name) ? " wraps" : ""));
            // Labels absent from wrapped must keep a minimum size of 0 by 0.
            QCOMPARE(label->minimumSize(), wrapped.value(name, QSize(0, 0)));
            QCOMPARE(label->margin(), wrapped.contains(name) ? 1 : 0);
        }
        QStringList seenReadOnly;
        for (const QLineEdit* edit : p->findChildren<QLineEdit*>()) {
            // Only field widgets, whose names start with fld_, are counted; read-only edits with
            // other names are ignored.
            if (edit->isReadOnly() && edit->objectName().startsWith("fld_"))
                seenReadOnly << edit->objectName();
        }
        seenReadOnly.sort();
        QCOMPARE(seenReadOnly, readOnly);
        QStringList seenDisabled;
        for (const QWidget* w : p->findChildren<QWidget*>()) {
            // Qt sets WA_ForceDisabled only on a widget disabled in its own right, not on one
            // disabled through its parent. This list is left unsorted, so the expected names must
            // come in findChildren order.
            if (w->testAttribute(Qt::WA_ForceDisabled))
                seenDisabled << w->objectName();
        }
        QCOMPARE(seenDisabled, disabled);
        QStringList seenDates;
        for (const StyledDateEdit* date : p->findChildren<StyledDateEdit*>()) {
            seenDates << date->objectName();
            QCOMPARE(date->displayFormat(), QStringLiteral("yyyy/MM/dd"));
            QCOMPARE(date->focusPolicy(), Qt::StrongFocus);
        }
        seenDates.sort();
        QCOMPARE(seenDates, dates);
        QStringList seenGroups;
        for (const QButtonGroup* group : p->findChildren<QButtonGroup*>())
            seenGroups << group->objectName();
        seenGroups.sort();
        QCOMPARE(seenGroups, groups);
        for (const QRadioButton* radio : p->findChildren<QRadioButton*>()) {
            QCOMPARE(radio->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
            QCOMPARE(radio->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
            QCOMPARE(radio->focusPolicy(), Qt::StrongFocus);
        }
        // Unbound, the combo boxes must take focus by Tab only, whereas listsAreLoadedQuietly
        // expects a hosted page-2 combo box to have strong focus.
        for (const CT1ComboBox* combo : p->findChildren<CT1ComboBox*>())
            QCOMPARE(combo->focusPolicy(), Qt::TabFocus);
    }

    // Each page binds its stretch of the field list, each field once; the
    // five fields no page shows stay unbound.
    void bindings_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<CountMap>("kinds");
        // The kind counts sum to 40: 28 + 2 + 1 + 5 + 1 + 3.
        QTest::newRow("page 1") << 1 << "fld_iCurrency"
                                << "fld_FileDate"
                                << CountMap{{"text", 28},       {"combo", 2},     {"amount (display)", 1},
                                            {"radio group", 5}, {"check box", 1}, {"date", 3}};
        // 141 fields: tables i to iv have 10, 12, 12 and 13 columns over three rows, with one
        // country combo per row.
        QTest::newRow("page 2") << 2 << "fld_sec3_tb1_first_name_1"
                                << "fld_sec3_tb4_naics4_3" << CountMap{{"text", 129}, {"combo", 12}};
        // 116 fields: Part B has 5 account numbers and 25 question groups, C i has 40 widgets, C
        // ii has 45, and the chart question is the 36th radio group.
        QTest::newRow("page 3") << 3 << "fld_account_num_1"
                                << "fld_sec3_partC_2_t1134_not_filed_5"
                                << CountMap{{"text", 40}, {"radio group", 36}, {"combo", 20}, {"amount", 20}};
        // 96 fields: tables iii and iv give 24, Part D gives 33 (21 of them check boxes), and Part
        // E gives 39 (27 of them questions).
        QTest::newRow("page 4")
            << 4 << "fld_sec3_partC_partner_name_1"
            << "fld_sec3_partE_isElection_3"
            << CountMap{{"text", 27}, {"combo", 9}, {"amount", 12}, {"check box", 21}, {"radio group", 27}};
    }

    void bindings()
    {
        QFETCH(int, page);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(CountMap, kinds);
        Hosted h;
        QVERIFY(h.page(page));
        CountMap seenKinds;
        QSet<QString> bound;
        for (const BaseTaxPage::Binding& b : h.page(page)->bindings()) {
            // Counts bindings per kind, keyed by kindName's text, so the map compares with the
            // CountMap rows.
            seenKinds[QString::fromLatin1(BaseTaxPage::kindName(b.kind))] += 1;
            // A name bound twice on one page fails here, and the failure names it.
            QVERIFY2(!bound.contains(b.name), qPrintable(b.name));
            bound.insert(b.name);
            // Each binding must point at the form's own field of that name.
            QCOMPARE(b.field, h.form.findField(b.name.toStdString()));
        }
        const QStringList unshown = {"fld_ws_entType", "fld_foryear", "fld_Currency", "fld_prov", "fld_bSetStatus"};
        QStringList expected;
        bool inRange = false;
        // Takes the form's fields from first through last in list order, both ends included, and
        // leaves out the five that no page shows.
        for (const CField* field : h.form.getFieldList()) {
            inRange = inRange || field->objectName() == first;
            if (inRange && !unshown.contains(field->objectName()))
                expected << field->objectName();
            if (field->objectName() == last)
                break;
        }
        // Both sides are sorted so the check ignores binding order.
        QStringList seen = bound.values();
        seen.sort();
        expected.sort();
        QCOMPARE(seen, expected);
        int count = 0;
        for (int n : seenKinds)
            count += n;
        // Duplicates already failed above, so the sum of kind counts must equal the number of
        // fields in the stretch.
        QCOMPARE(count, expected.size());
        QCOMPARE(seenKinds, kinds);
    }

    void pageOnAnotherFormBindsNothing()
    {
        TaxData_T1134Supplement supplement;
        // Set beforehand so the final check shows that syncing and writing back left the
        // supplement's field as it was.
        supplement.fld_ClaimType = 1;
        std::vector<std::unique_ptr<BaseTaxPage>> pages;
        // The pages are built directly on a supplement, a form of another type; each must end up
        // bound but with no bindings.
        pages.emplace_back(new TaxForm_T1134_tab1(1, &supplement, nullptr));
        pages.emplace_back(new TaxForm_T1134_tab2(2, &supplement, nullptr));
        pages.emplace_back(new TaxForm_T1134_tab3(3, &supplement, nullptr));
        pages.emplace_back(new TaxForm_T1134_tab4(4, &supplement, nullptr));
        for (const auto& page : pages) {
            page->syncData();
            page->PutDataToDoc();
            QVERIFY(page->isBound());
            QVERIFY(page->bindings().empty());
        }
        QCOMPARE(supplement.fld_ClaimType.m_val, 1);
    }

    // The focus chain, as Tab follows it.
    void focusChain_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("expected");
        QTest::newRow("table i, row 1 to row 2") << 2 << "fld_sec3_tb1_sin_1"
                                                 << "fld_sec3_tb1_first_name_2";
        QTest::newRow("table i to table ii") << 2 << "fld_sec3_tb1_sin_3"
                                             << "fld_sec3_tb2_corp_name_1";
        QTest::newRow("table iii, row 1 to row 2") << 2 << "fld_sec3_tb3_naics4_1"
                                                   << "fld_sec3_tb3_trust_name_2";
        QTest::newRow("table iii to table iv") << 2 << "fld_sec3_tb3_naics4_3"
                                               << "fld_sec3_tb4_partnership_name_1";
        QTest::newRow("partnership number to code") << 2 << "fld_sec3_tb4_partnership_num_1"
                                                    << "fld_sec3_tb4_partnership_code_1";
        QTest::newRow("country list to the SIN") << 2 << "fld_sec3_tb1_country_code_2"
                                                 << "fld_sec3_tb1_sin_2";
        // Tab leaves the check box for the first choice of the one-entity question.
        QTest::newRow("page 1: Amended to the first choice") << 1 << "fld_Amended"
                                                             << "fld_OneEntOrGrp_0";
        // Tab passes over a disabled widget, as fld_ClaimType_0 is on page 1, and moves on to
        // fld_firstname.
        QTest::newRow("page 1: the disabled kind is passed over") << 1 << "fld_OneEntOrGrp_1"
                                                                  << "fld_firstname";
        QTest::newRow("page 1: SIN to the corporation") << 1 << "fld_SIN"
                                                        << "fld_ClaimType_1";
        QTest::newRow("page 1: partnership name to its code") << 1 << "fld_PtnrName"
                                                              << "fld_PtnrType_0";
        QTest::newRow("page 3: direct equity to the dormancy question's Yes")
            << 3 << "fld_sec3_partC_direct_equity_percent_5"
            << "fld_sec3_partC_2_t1134_not_filed_5_0";
        // Within a Yes/No question Tab visits Yes (_0) and then No (_1).
        QTest::newRow("page 3: Yes before No") << 3 << "fld_sec3_partC_2_t1134_not_filed_5_0"
                                               << "fld_sec3_partC_2_t1134_not_filed_5_1";
        // A Part B row ends on its last question's No button, and Tab goes on to the account
        // number of the next row.
        QTest::newRow("page 3: Part B row to row") << 3 << "fld_sec3_partB_sec88_1_1"
                                                   << "fld_account_num_2";
        QTest::newRow("page 3: Part B into the chart question") << 3 << "fld_sec3_partB_sec88_5_1"
                                                                << "fld_isSubmitGroupChart_0";
        QTest::newRow("page 3: chart question into table i)") << 3 << "fld_isSubmitGroupChart_1"
                                                              << "fld_sec3_partC_name_corp_1";
        QTest::newRow("page 4: table iii) to table iv)") << 4 << "fld_sec3_partC_partner_country_code_3"
                                                         << "fld_sec3_partC_partnership_name_1";
        QTest::newRow("page 4: table iv) to Part D") << 4 << "fld_sec3_partC_4_partnership_percent_3"
                                                     << "fld_sec3_partD_foreign_affiliate_name_1";
        QTest::newRow("page 4: Part D to Part E") << 4 << "fld_sec3_partD_4_property_in_acc_3"
                                                  << "fld_sec3_partE_foreign_name_1";
        QTest::newRow("page 4: year to the first question") << 4 << "fld_sec3_partE_year_1"
                                                            << "fld_sec3_partE_cease_foreign_1_0";
    }

    void focusChain()
    {
        QFETCH(int, page);
        QFETCH(QString, from);
        QFETCH(QString, expected);
        Hosted h;
        QWidget* start = h.widget<QWidget>(page, qPrintable(from));
        QVERIFY(start);
        QWidget* next = nextTabStop(start);
        QVERIFY(next);
        QCOMPARE(next->objectName(), expected);
    }

    // Clicks store the buttons' ids; the disabled "Individual" shows the kind
    // the program set but takes no click.
    void choices()
    {
        Hosted h;
        QVERIFY(h.page(1));
        // A click stores the button's id, which is the last number of its name: fld_FileStatus_3
        // stores 3.
        h.widget<QRadioButton>(1, "fld_OneEntOrGrp_1")->click();
        QCOMPARE(h.form.fld_OneEntOrGrp.m_val, 1);
        h.widget<QRadioButton>(1, "fld_FileStatus_3")->click();
        QCOMPARE(h.form.fld_FileStatus.m_val, 3);
        h.widget<QRadioButton>(1, "fld_bShortYear_1")->click();
        QCOMPARE(h.form.fld_bShortYear.m_val, 1);
        h.widget<QRadioButton>(1, "fld_PtnrType_2")->click();
        QCOMPARE(h.form.fld_PtnrType.m_val, 2);

        // Set in code and shown after refresh, so the disabled button shows as checked though it
        // cannot be clicked.
        h.form.fld_ClaimType = TaxData_T1134::CLAIM_INDIVIDUAL;
        h.host->refresh();
        auto* individual = h.widget<QRadioButton>(1, "fld_ClaimType_0");
        QVERIFY(individual->isChecked());
        QVERIFY(!individual->isEnabled());
        h.widget<QRadioButton>(1, "fld_ClaimType_2")->click();
        QCOMPARE(h.form.fld_ClaimType.m_val, int(TaxData_T1134::CLAIM_TRUST));
        // Reports are cleared so that an empty list afterwards shows the click on the disabled
        // button raised none; the field keeps CLAIM_TRUST.
        h.host->reports().clear();
        QTest::mouseClick(individual, Qt::LeftButton);
        QCOMPARE(h.form.fld_ClaimType.m_val, int(TaxData_T1134::CLAIM_TRUST));
        QVERIFY(h.host->reports().empty());
    }

    // Switching the kind and recalculating empties the other kind's fields
    // shown on page 1.
    void switchingTheKindEmptiesTheOtherKind()
    {
        Hosted h;
        QVERIFY(h.page(1));
        // Choice 1 is the kind whose fields on page 1 are the corporation name and business
        // number.
        h.widget<QRadioButton>(1, "fld_ClaimType_1")->click();
        typeInto(h.widget<StringLineEdit>(1, "fld_CorpName"), "Acme Inc.");
        typeInto(h.widget<StringLineEdit>(1, "fld_BN2"), "0001");
        // fld_BN1 is read-only on the page (properties_data lists it), so it is set on the form
        // and shown by refresh.
        h.form.fld_BN1 = "123456789";
        h.host->refresh();
        QCOMPARE(h.widget<StringLineEdit>(1, "fld_BN1")->text(), QString("123456789"));
        QCOMPARE(QString(h.form.fld_CorpName.m_val), QString("Acme Inc."));

        // After the kind changes to choice 3, the three fields must be empty both on screen and in
        // the form.
        h.widget<QRadioButton>(1, "fld_ClaimType_3")->click();
        for (const char* name : {"fld_CorpName", "fld_BN1", "fld_BN2"}) {
            QCOMPARE(h.widget<StringLineEdit>(1, name)->text(), QString());
            QCOMPARE(h.form.findField(name)->getVariant().toString(), QString());
        }
    }

    // The lists are filled while binding without touching a field.
    void listsAreLoadedQuietly()
    {
        Hosted h;
        // Filling the combo lists while binding must neither change a field nor raise a report.
        QVERIFY(h.host->changedByBuild().isEmpty());
        QVERIFY(h.host->reports().empty());
        // Only lower bounds on the item counts are checked.
        QVERIFY(h.widget<CT1ComboBox>(1, "fld_iCurrency")->count() > 100);
        QVERIFY(h.widget<CT1ComboBox>(1, "fld_iProv")->count() > 13);
        QVERIFY(h.widget<CT1ComboBox>(2, "fld_sec3_tb4_country_code_3")->count() > 200);
        QCOMPARE(h.widget<CT1ComboBox>(2, "fld_sec3_tb4_country_code_3")->focusPolicy(), Qt::StrongFocus);
    }

    // Pages made anew for the same form show the same values.
    void newPagesShowTheSameValues()
    {
        TaxData_T1134 form;
        QStringList first;
        {
            // This host is destroyed at the end of the block, before the second one is made, so
            // the second can read the values only from the form.
            PageHost host(form);
            h_fill(host);
            first = shownTexts(host);
        }
        PageHost again(form);
        QCOMPARE(shownTexts(again), first);
    }

    // Every Yes/No group has "Yes" with id 0 and "No" with id 1; a click
    // stores its id in that row's field only; a question never clicked
    // stays unanswered.
    void yesNoQuestions()
    {
        Hosted h;
        int groups = 0;
        for (int number = 3; number <= 4; ++number) {
            for (const QButtonGroup* group : h.page(number)->findChildren<QButtonGroup*>()) {
                ++groups;
                QCOMPARE(group->buttons().size(), 2);
                const auto* yes = h.widget<QRadioButton>(number, qPrintable(group->objectName() + "_0"));
                const auto* no = h.widget<QRadioButton>(number, qPrintable(group->objectName() + "_1"));
                QVERIFY2(yes && no, qPrintable(group->objectName()));
                QCOMPARE(yes->text(), QString("Yes"));
                QCOMPARE(no->text(), QString("No"));
                // QButtonGroup::id takes a non-const button pointer, hence the const_cast.
                QCOMPARE(group->id(const_cast<QRadioButton*>(yes)), 0);
                QCOMPARE(group->id(const_cast<QRadioButton*>(no)), 1);
            }
        }
        // 36 groups on page 3 (seven questions over five rows, plus the chart question) and 27 on
        // page 4 (nine questions over three rows).
        QCOMPARE(groups, 36 + 27);

        // A snapshot of every value lets changedFields name all the fields the click altered.
        const QVariantList before = formValues(h.form);
        h.widget<QRadioButton>(3, "fld_sec3_partB_sec87_amalg_4_1")->click();
        QCOMPARE(h.form.fld_sec3_partB_sec87_amalg_4.m_val, 1);
        QCOMPARE(changedFields(h.form, before), QStringList{"fld_sec3_partB_sec87_amalg_4"});
        // -1 marks an unanswered question; the same question in row 3 and another question in row
        // 4 both keep it.
        QCOMPARE(h.form.fld_sec3_partB_sec87_amalg_3.m_val, -1);
        QCOMPARE(h.form.fld_sec3_partB_sec88_4.m_val, -1);
        h.widget<QRadioButton>(4, "fld_sec3_partE_foreign_isIndebt_2_1")->click();
        QCOMPARE(h.form.fld_sec3_partE_foreign_isIndebt_2.m_val, 1);
        // A check box click sets only its own field; the check box beside it and the same column
        // in row 1 stay unset.
        h.widget<StyledCheckBox>(4, "fld_sec3_partD_4_shares_2")->click();
        QVERIFY(h.form.fld_sec3_partD_4_shares_2.m_val);
        QVERIFY(!h.form.fld_sec3_partD_4_funds_2.m_val);
        QVERIFY(!h.form.fld_sec3_partD_4_shares_1.m_val);
    }

    // Across the four pages each shown field is bound exactly once.
    void everyShownFieldIsBoundOnce()
    {
        Hosted h;
        QCOMPARE(int(h.host->pages().size()), PAGES);
        QMap<QString, int> bound;
        for (const BaseTaxPage* page : h.host->pages()) {
            for (const BaseTaxPage::Binding& b : page->bindings())
                bound[b.name] += 1;
        }
        // 393 = 40 + 141 + 116 + 96, the per-page sums in bindings_data.
        QCOMPARE(bound.size(), 393);
        for (auto it = bound.begin(); it != bound.end(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(it.key()));
        for (const char* unshown : {"fld_ws_entType", "fld_foryear", "fld_Currency", "fld_prov", "fld_bSetStatus"})
            QVERIFY2(!bound.contains(unshown), unshown);
    }

    // On a one-entity corporation form Part B row 1 follows the filer's
    // number at every recalculation; on a group form it keeps what is typed.
    void partBRowOneOnAOneEntityForm_data()
    {
        QTest::addColumn<int>("oneEntOrGrp");
        QTest::addColumn<QString>("expected");
        // With one entity, BN1 123456789 and BN2 0001 give 123456789RC0001 here, which replaces
        // the typed number in both the form and the widget.
        QTest::newRow("one entity") << 0 << "123456789RC0001";
        QTest::newRow("group") << 1 << "987654321RC0002";
        // Unanswered (-1) behaves like a group: the typed number stays.
        QTest::newRow("unanswered") << -1 << "987654321RC0002";
    }

    void partBRowOneOnAOneEntityForm()
    {
        QFETCH(int, oneEntOrGrp);
        QFETCH(QString, expected);
        Hosted h;
        h.form.fld_ClaimType = TaxData_T1134::CLAIM_CORPORATION;
        h.form.fld_BN1 = "123456789";
        h.form.fld_BN2 = "0001";
        h.form.fld_OneEntOrGrp = oneEntOrGrp;
        h.host->refresh();
        auto* account = h.widget<StringLineEdit>(3, "fld_account_num_1");
        // Typing goes through the widget, so the form and the shown text are both checked after
        // recalculation.
        typeInto(account, "987654321RC0002");
        QCOMPARE(QString(h.form.fld_account_num_1.m_val), expected);
        QCOMPARE(account->text(), expected);
    }

private:
    // Fills a few fields on pages 1 and 2 through their widgets, combo indexes included, so
    // shownTexts has values to compare.
    static void h_fill(PageHost& host)
    {
        auto* page1 = host.pages().front();
        page1->findChild<QRadioButton*>("fld_ClaimType_1")->click();
        typeInto(page1->findChild<StringLineEdit*>("fld_CorpName"), "Acme");
        page1->findChild<CT1ComboBox*>("fld_iProv")->setCurrentIndex(9);
        typeInto(host.pages()[1]->findChild<StringLineEdit*>("fld_sec3_tb2_bn_2"), "123456789RC0001");
        host.pages()[1]->findChild<CT1ComboBox*>("fld_sec3_tb2_country_code_2")->setCurrentIndex(40);
    }

    // Lists each line edit's text, each combo box's index and each radio button's state as
    // name=value, page by page in findChildren order. Two hosts are comparable only if they build
    // their widgets in the same order.
    static QStringList shownTexts(const PageHost& host)
    {
        QStringList texts;
        for (const BaseTaxPage* page : host.pages()) {
            for (const QLineEdit* edit : page->findChildren<QLineEdit*>())
                texts << edit->objectName() + '=' + edit->text();
            for (const QComboBox* combo : page->findChildren<QComboBox*>())
                texts << combo->objectName() + '=' + QString::number(combo->currentIndex());
            for (const QRadioButton* radio : page->findChildren<QRadioButton*>())
                texts << radio->objectName() + '=' + (radio->isChecked() ? "on" : "off");
        }
        return texts;
    }
};

QUILLET_TEST_MAIN(TestT1134Pages)
#include "tst_t1134pages.moc"
