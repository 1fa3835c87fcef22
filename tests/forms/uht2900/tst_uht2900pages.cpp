/*
 * Checks the six UHT2900 pages as widgets: each page's grid layout against an expected description
 * built here, the looks the descriptions do not show, the field bindings, and how edits reach the
 * form and come back through the calculation. Expected layouts come from page1Layout to
 * page6Layout through the ExpectedLayout builder; for pages 4 to 6 the same pass also gathers
 * badge labels and wrapping captions into a Looks, and pageTables gathers one PageTable per page.
 * HostedPages ties a form to a PageHost, whose bound pages and reports of stored edits the
 * interaction tests drive with simulated clicks and typing through editWidget and typeInto.
 */
#include "uht2900/TaxData_UHT2900.h"

#include "FormFieldCheck.h"
#include "LayoutDescription.h"
#include "PageCheck.h"
#include "PageHost.h"
#include "TestPalette.h"

#include "BaseTaxPage.h"
#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "StyledDateEdit.h"
#include "UnderlineLabel.h"

#include <QButtonGroup>
#include <QDate>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <list>
#include <memory>
#include <set>

using namespace testsupport;

namespace {

// The pages the form makes.
constexpr int kPageCount = 6;

// A caption that shows the paper form's line number as a black badge, then
// two blanks and its words; a badge alone is followed by one blank.
QString badge(const char* line, const char* caption)
{
    // The caption must match the label's text exactly, blanks included: badge("012", "Calendar
    // year") puts 012 in the span, then two blanks and the words.
    return QStringLiteral("<html><head/><body><p> <span style=\" color:#ffffff; background:#000000;\">%1</span>  %2"
                          "</p></body></html>")
        .arg(QLatin1String(line), QString::fromUtf8(caption));
}

QString badgeAlone(const char* line)
{
    return QStringLiteral("<html><head/><body><p> <span style=\" color:#ffffff; background:#000000;\">%1</span> "
                          "</p></body></html>")
        .arg(QLatin1String(line));
}

// The look given to a line number shown in its own label; looks() expects the labels listed as
// badges to carry BADGE_STYLE.
const char* const BADGE_LOOK = "right";
const char* const BADGE_STYLE = "background: black; color: white";
// The input mask of both telephone editors; a new form shows it filled with zeros.
const char* const PHONE_MASK = "(000)-0000000";
const QStringList kYesNo = {"Yes", "No"};

// The column widths of the question grids: seven growing from 35, five of
// 25, the badge column of 10 and the answer column of 25.
const QVector<int> kQuestionWidths = {35, 35, 35, 35, 35, 35, 35, 25, 25, 25, 25, 25, 10, 25};
constexpr int GROWING_COLUMNS = 7;
constexpr int WIDTH_ROW_HEIGHT = 8;

// ---- Page 1 --------------------------------------------------------------

QStringList page1Layout()
{
    // Three grids: the amended and year row, Part 1's identification, and the partnership and
    // trust questions.
    ExpectedLayout e;
    e.grid("gridLayout");
    e.gap(0, 28);
    e.line(0, 1, 7, "line");
    e.rightEdge(0, 8);
    e.label(2, 1, badgeAlone("010"));
    e.checkBox(2, 2, 2, "fld_Amended", "Amended");
    e.label(2, 5, badge("012", "Calendar year"));
    e.widget(2, 6, "StringLineEdit", "fld_Year", "max 4");
    e.widths(3, WIDTH_ROW_HEIGHT, {10, 50, 50, 50, 50, 50});

    e.grid("gridLayout1");
    e.gap(0, 28);
    e.label(1, 1, 7, "Part 1 -Identification", ExpectedLayout::HEADING);
    e.label(2, 1, 4, badge("002", "- Legal name of owner"));
    e.label(2, 5, 7, badge("001", "- S.I.N., I.T.N., B.N."));
    e.widget(3, 1, 4, "StringLineEdit", "fld_LegalName");
    e.widget(3, 5, "StringLineEdit", "fld_001", "max 20");
    e.label(4, 1, 4, "Address");
    e.label(4, 5, 7, "Province/Territory/State");
    e.widget(5, 1, 4, "StringLineEdit", "fld_address");
    e.widget(5, 5, "CT1ComboBox", "fld_iprovince");
    e.label(6, 1, 2, "019 - Country code");
    e.label(6, 3, 4, "020 - Postal or Zip code");
    e.label(6, 5, 6, "022 - Telephone number");
    e.label(6, 7, "023 - Extension");
    e.widget(7, 1, 2, "CT1ComboBox", "fld_iCountryCode");
    e.widget(7, 3, 4, "StringLineEdit", "fld_PostalCode");
    // The limit of 13 is the mask's length: "(000)-0000000" has 13 characters.
    e.widget(7, 5, 6, "StringLineEdit", "fld_phone", "max 13");
    e.widget(7, 7, "StringLineEdit", "fld_phone_ext", "max 6");
    e.label(8, 1, 7, "Contact Person (authorized person, optional)");
    e.label(9, 1, 4, badge("025", "- Name of contact person"));
    e.label(9, 5, 7, badge("024", "- Name of firm"));
    e.widget(10, 1, 4, "StringLineEdit", "fld_PersonName");
    e.widget(10, 5, "StringLineEdit", "fld_FirmName");
    e.label(11, 1, 4, "Address");
    e.label(11, 5, 7, "Province/Territory/State");
    e.widget(12, 1, 4, "StringLineEdit", "fld_026");
    e.widget(12, 5, "CT1ComboBox", "fld_027");
    e.label(13, 1, 2, "029 - Country code");
    e.label(13, 3, 4, "028 - Postal or Zip code");
    e.label(13, 5, 6, "030 - Telephone number");
    e.label(13, 7, "031 - Extension");
    e.widget(14, 1, 2, "CT1ComboBox", "fld_029");
    e.widget(14, 3, 4, "StringLineEdit", "fld_028");
    e.widget(14, 5, 6, "StringLineEdit", "fld_030", "max 13");
    e.widget(14, 7, "StringLineEdit", "fld_031", "max 6");
    e.label(15, 1, 7, "Citizenship of the owner who is an individual:");
    e.label(16, 1, 4,
            badge("106", "If you are an owner and an individual who is neither a Canadian citizen nor permanent "
                         "resident of Canada, in which country do you have citizenship?"));
    e.widget(16, 5, 7, "CT1ComboBox", "fld_iCtzCountry");
    e.widths(17, WIDTH_ROW_HEIGHT, {50, 50, 50, 50, 50, 10, 20});

    e.grid("gridLayout2");
    e.gap(0, 28);
    e.label(1, 1, 14, "Partnership and trust related questions:", ExpectedLayout::GROUP_HEADING);
    // The captions take explicit names because the page table lists underlineLabel and
    // underlineLabel2 as captions that wrap.
    e.namedLabel(2, 1, 12, "underlineLabel", "Do you own the residential property as a partner of a partnership?");
    // The line number sits in its own label at column 13 and the answer at column 14.
    e.label(2, 13, "110", BADGE_LOOK);
    e.hbox(2, 14, 14, "fld_110", kYesNo);
    e.namedLabel(3, 1, 12, "underlineLabel1",
                 "If line 110 is yes, what is the partnership account number (if applicable)?");
    e.label(3, 13, "115", BADGE_LOOK);
    e.widget(3, 14, "StringLineEdit", "fld_115", "max 15");
    e.namedLabel(4, 1, 12, "underlineLabel2",
                 "Do you own the residential property as a trustee of a trust (other than a trust that is a mutual "
                 "fund trust, real estate investment trust or specified investment flow-through trust for Canadian "
                 "income tax purposes)?");
    e.label(4, 13, "120", BADGE_LOOK);
    e.hbox(4, 14, 14, "fld_120", kYesNo);
    e.namedLabel(5, 1, 12, "underlineLabel3", "If line 120 is yes, what is the trust account number (if applicable)?");
    e.label(5, 13, "125", BADGE_LOOK);
    e.widget(5, 14, "StringLineEdit", "fld_125", "max 9");
    e.widths(6, WIDTH_ROW_HEIGHT, kQuestionWidths, GROWING_COLUMNS);
    e.line(7, 1, 15, "line1");
    e.rightEdge(7, 16);
    return e.lines;
}

// ---- Page 2 --------------------------------------------------------------

QStringList page2Layout()
{
    // Four grids: the property address, its type and ownership, the owners' table and the taxable
    // value.
    ExpectedLayout e;
    e.grid("gridLayout");
    e.gap(0, 28);
    e.line(0, 1, 8, "line");
    e.rightEdge(0, 9);
    e.label(1, 1, 7, "Part 2 -Information about your residential property in Canada", ExpectedLayout::HEADING);
    e.label(2, 1, 3, badge("200", "- Physical address"));
    e.label(2, 4, 5, badge("210", "- Province/Territory"));
    e.label(2, 6, 7, badge("220", "- Postal code"));
    e.widget(3, 1, 3, "StringLineEdit", "fld_200");
    e.widget(3, 4, 5, "CT1ComboBox", "fld_210");
    e.widget(3, 6, 7, "StringLineEdit", "fld_220", "max 7");
    e.label(4, 1, 7, "Additional information on the residential property identification");
    e.label(5, 1, 3, badge("230", "- Property ID used in the land registration system or similar system"));
    e.label(5, 4, 7, badge("235", "- Property tax or assessment roll number (if applicable)"));
    e.widget(6, 1, 3, "StringLineEdit", "fld_230");
    e.widget(6, 4, 7, "StringLineEdit", "fld_235", "max 40");
    e.widths(7, WIDTH_ROW_HEIGHT, {50, 50, 50, 50, 50, 10, 20});

    e.grid("gridLayout1");
    e.gap(0, 28);
    e.label(1, 1, 8, "What type is the residential property?");
    e.label(2, 1, badgeAlone("240"));
    e.checkBox(2, 2, 2, "fld_240", "Detached house");
    e.label(2, 3, badgeAlone("241"));
    e.checkBox(2, 4, 4, "fld_241", "Duplex");
    e.label(2, 5, badgeAlone("242"));
    e.checkBox(2, 6, 6, "fld_242", "Triplex");
    e.label(2, 7, badgeAlone("243"));
    e.checkBox(2, 8, 8, "fld_243", "Semi-detached house");
    e.label(3, 1, badgeAlone("244"));
    e.checkBox(3, 2, 4, "fld_244", "Townhouse or rowhouse unit");
    e.label(3, 5, badgeAlone("245"));
    e.checkBox(3, 6, 8, "fld_245", "Residential condominium unit");
    e.gap(4, 16);
    e.label(5, 1, 8, "Ownership of the residential property?", ExpectedLayout::GROUP_HEADING);
    e.label(6, 1, 6, "In which year did you become an owner of the residential property?");
    e.label(6, 7, badgeAlone("260"));
    e.widget(6, 8, "StringLineEdit", "fld_260", "max 4");
    e.label(7, 1, 8, "What type of Ownership do you have?");
    e.label(8, 1, badgeAlone("261"));
    e.checkBox(8, 2, 2, "fld_261", "Sole");
    e.label(8, 3, badgeAlone("262"));
    e.checkBox(8, 4, 4, "fld_262", "Joint tenancy");
    e.label(8, 5, badgeAlone("263"));
    e.checkBox(8, 6, 6, "fld_263", "Tenants in common");
    e.label(9, 1, 6,
            "What is your ownership percentage (%) of the residential property on December 31 of the calendar year?");
    e.label(9, 7, badgeAlone("265"));
    e.widget(9, 8, "DoubleLineEdit", "fld_265");
    e.widths(10, WIDTH_ROW_HEIGHT, {10, 50, 10, 50, 10, 50, 10, 50});

    e.grid("gridLayout2");
    e.gap(0, 28);
    // Column headers are centred over the name and percentage columns; column 1 holds the row
    // numbers.
    e.label(1, 2, badge("270", "Name of owner"), "centre");
    e.label(1, 3, badge("275", "Ownership percentage"), "centre");
    // One row per owner, starting at grid row 2; the bindings table lists nine owner rows, so the
    // widths row follows at 11.
    for (int r = 1; r <= TaxData_UHT2900::OWNER_ROWS; ++r) {
        e.label(1 + r, 1, QString::number(r));
        e.widget(1 + r, 2, "StringLineEdit", qPrintable(QStringLiteral("fld_270_%1").arg(r)));
        e.widget(1 + r, 3, "DoubleLineEdit", qPrintable(QStringLiteral("fld_275_%1").arg(r)));
    }
    e.widths(11, WIDTH_ROW_HEIGHT, {10, 250, 50});

    e.grid("gridLayout3");
    e.gap(0, 28);
    e.namedLabel(1, 1, 10, "underlineLabel",
                 "What is the assessed value of the property that is (or includes) the residential property?");
    e.label(1, 11, "280", BADGE_LOOK);
    e.widget(1, 12, "DoubleLineEdit", "fld_280");
    e.namedLabel(2, 1, 10, "underlineLabel1",
                 "What was the residential property's most recent sale price on or before December 31 of the "
                 "calendar year?");
    e.label(2, 11, "285", BADGE_LOOK);
    e.widget(2, 12, "DoubleLineEdit", "fld_285");
    e.namedLabel(3, 1, 12, "underlineLabel2", "Taxable value (the amount from line 280 or 285, whichever is greater)");
    // 2A is a disabled display of the calculated value, labelled at column 15.
    e.widget(3, 14, "DoubleLineEdit", "fld_TaxableValue", "disabled");
    e.label(3, 15, "2A");
    e.widths(4, WIDTH_ROW_HEIGHT, kQuestionWidths, GROWING_COLUMNS);
    e.line(5, 1, 15, "line1");
    e.rightEdge(5, 16);
    return e.lines;
}

// ---- Page 3 --------------------------------------------------------------

QStringList page3Layout()
{
    ExpectedLayout e;
    // Counts underlined captions so each gets the next name: underlineLabel, then underlineLabel1,
    // underlineLabel2 and on.
    int underlined = 0;
    const auto underline = [&](int row, int col, int last, const QString& text) {
        const QString name = underlined == 0 ? QStringLiteral("underlineLabel")
                                             : QStringLiteral("underlineLabel%1").arg(underlined);
        ++underlined;
        e.namedLabel(row, col, last, qPrintable(name), text);
    };
    // A section heading fills three rows: a 16 gap above the title, the centred title, then its
    // explanation below, so heading(4, ...) covers rows 3 to 5.
    const auto heading = [&](int row, const char* title, const char* explanation) {
        e.gap(row - 1, 16);
        e.label(row, 1, 14, QString::fromUtf8(title), "8pt bold centre");
        e.label(row + 1, 1, 14, QString::fromUtf8(explanation));
    };
    // A question row with an empty caption label over columns 1 to 12, its line number at 13 and
    // Yes/No buttons at 14.
    const auto question = [&](int row, const char* line) {
        e.label(row, 1, 12, QString());
        e.label(row, 13, QLatin1String(line), BADGE_LOOK);
        e.hbox(row, 14, 14, qPrintable(QStringLiteral("fld_%1").arg(QLatin1String(line))), kYesNo);
    };
    e.grid("gridLayout");
    e.gap(0, 28);
    e.line(0, 1, 15, "line");
    e.rightEdge(0, 16);
    e.label(2, 1, 14, "Part 3 - Multiple residential properties", "12pt bold");
    heading(4, "Section 1 - Multiple properties", "All individuals must fill out this section");
    question(6, "300");
    e.label(7, 1, 12, QString());
    e.label(7, 13, "305", BADGE_LOOK);
    e.widget(7, 14, "DoubleLineEdit", "fld_305");
    question(8, "310");
    heading(10, "Section 2 \u2013 Election to designate a residential property",
            "Fill out this section if you selected yes for line 300 and no for line 310.");
    question(12, "315");
    heading(14, "Section 3 \u2013 ", "Fill out this section if you selected yes for line 310.");
    question(16, "320");
    question(17, "325");
    underline(18, 1, 8, badge("330", "- Legal name of your spouse or common-law partner (last name, first name)"));
    e.label(18, 9, "330", BADGE_LOOK);
    e.widget(18, 10, 14, "StringLineEdit", "fld_330");
    underline(19, 1, 12, badge("335", "- SIN or ITN of your spouse or common-law partner"));
    e.label(19, 13, "335", BADGE_LOOK);
    e.widget(19, 14, "StringLineEdit", "fld_335", "max 9");
    underline(20, 1, 12,
              "If line 320 is no, are you and your spouse or common-law partner electing to designate another "
              "residential property for the purposes of subsection 6(10) of the UHTA for the calendar year?");
    e.label(20, 13, "345", BADGE_LOOK);
    e.hbox(20, 14, 14, "fld_345", kYesNo);
    e.gap(21, 16);
    e.label(22, 1, 14, badge("350", "Address of the other residential property"));
    underline(23, 1, 12, "Are you also an owner of the other residential property?");
    e.label(23, 13, "355", BADGE_LOOK);
    e.hbox(23, 14, 14, "fld_355", kYesNo);
    underline(24, 1, 12, "If line 345 is yes, has your spouse or common-law partner consented to this election?");
    e.label(24, 13, "360", BADGE_LOOK);
    e.hbox(24, 14, 14, "fld_360", kYesNo);
    e.widths(25, WIDTH_ROW_HEIGHT, kQuestionWidths, GROWING_COLUMNS);
    e.line(26, 1, 15, "line1");
    e.rightEdge(26, 16);
    return e.lines;
}

// ---- Pages 4 to 6 ----------------------------------------------------------

// What the layout descriptions do not show, gathered while the expected
// layout is written: the separate badge labels and the captions that wrap.
struct Looks
{
    // Object names of the labels that show a line number on their own.
    QStringList badges;
    // Each caption that wraps: its object name, minimum width and minimum height.
    std::vector<std::tuple<const char*, int, int>> wrapped;
};

// Names that outlive the call, for the looks of the pages.
const char* keep(const QString& name)
{
    // std::list never moves its elements, so each stored copy keeps its data in place and the
    // pointer returned stays valid for the rest of the run; each call adds one more copy and none
    // is freed.
    static std::list<QByteArray> names;
    names.push_back(name.toLatin1());
    return names.back().constData();
}

// A line of a question grid: its caption (none, or empty with the given
// wrap size), its badge label and its input.
void questionLine(ExpectedLayout& e, Looks& looks, int row, const char* line, const char* input, QSize wrap = QSize(),
                  bool caption = true)
{
    // The looks record the name the builder will give the next label, so it must be read before
    // that label is added: first for a wrapping caption, then for the badge.
    const QString name = QStringLiteral("fld_%1").arg(QLatin1String(line));
    if (caption) {
        if (wrap.isValid())
            looks.wrapped.emplace_back(keep(e.nextLabelName()), wrap.width(), wrap.height());
        e.label(row, 1, 12, QString());
    }
    looks.badges << e.nextLabelName();
    e.label(row, 13, QLatin1String(line), BADGE_LOOK);
    // "radio" gives Yes/No buttons and "StyledCheckBox" a check box with no text; any other input
    // is taken as the widget class name.
    if (QLatin1String(input) == QLatin1String("radio"))
        e.hbox(row, 14, 14, qPrintable(name), kYesNo);
    else if (QLatin1String(input) == QLatin1String("StyledCheckBox"))
        e.checkBox(row, 14, 14, qPrintable(name), QString());
    else
        e.widget(row, 14, input, qPrintable(name));
}

const QSize WRAP(300, 24);

// The Looks out-parameter is filled only when given; pageTables uses looksOf to read it and
// ignores the lines.
QStringList page4Layout(Looks* out = nullptr)
{
    Looks looks;
    ExpectedLayout e;
    e.grid("gridLayout");
    e.gap(0, 28);
    e.line(0, 1, 15, "line");
    e.rightEdge(0, 16);
    e.label(2, 1, 14, "Part 4 - ", "12pt bold");
    e.gap(3, 16);
    questionLine(e, looks, 4, "405", "radio");
    questionLine(e, looks, 5, "415", "StyledCheckBox", WRAP);
    questionLine(e, looks, 6, "425", "StyledCheckBox", WRAP);
    e.widths(7, WIDTH_ROW_HEIGHT, kQuestionWidths, GROWING_COLUMNS);

    e.grid("gridLayout1");
    e.gap(0, 28);
    e.label(1, 1, 14, "Part 5 - Exemption for qualifying occupancy", "12pt bold");
    e.gap(2, 16);
    questionLine(e, looks, 3, "505", "radio");
    questionLine(e, looks, 4, "510", "StyledCheckBox", WRAP);
    questionLine(e, looks, 5, "515", "DoubleLineEdit");
    questionLine(e, looks, 6, "520", "StyledCheckBox", QSize(300, 36));
    questionLine(e, looks, 7, "525", "DoubleLineEdit");
    questionLine(e, looks, 8, "530", "StyledCheckBox", WRAP);
    questionLine(e, looks, 9, "535", "DoubleLineEdit");
    questionLine(e, looks, 10, "540", "StyledCheckBox", WRAP);
    questionLine(e, looks, 11, "545", "DoubleLineEdit");
    questionLine(e, looks, 12, "547", "DoubleLineEdit");
    questionLine(e, looks, 13, "550", "DoubleLineEdit", WRAP);
    e.widths(14, WIDTH_ROW_HEIGHT, kQuestionWidths, GROWING_COLUMNS);
    e.line(15, 1, 15, "line1");
    e.rightEdge(15, 16);
    if (out)
        *out = looks;
    return e.lines;
}

QStringList page5Layout(Looks* out = nullptr)
{
    Looks looks;
    ExpectedLayout e;
    e.grid("gridLayout");
    e.gap(0, 28);
    e.line(0, 1, 15, "line");
    e.rightEdge(0, 16);
    e.label(2, 1, 14, "Part 6 - Other Exemptions", "12pt bold");
    e.gap(3, 16);
    questionLine(e, looks, 4, "605", "radio", QSize(), false);
    e.label(5, 1, 14, QString());
    e.label(6, 1, 14, QString());
    // Seventeen lines fill rows 7 to 23, which puts the widths row at 24.
    int row = 7;
    for (const char* line : {"620", "625", "630", "635", "640", "642", "643", "645", "647", "648", "650", "655", "660",
                             "665", "670", "675", "680"}) {
        // A substring search: "642" is found in the list of date lines, while "620" is not.
        const bool date = QByteArray("642 643 647 648").contains(line);
        questionLine(e, looks, row++, line, date ? "StyledDateEdit" : "StyledCheckBox", date ? QSize() : WRAP);
    }
    e.widths(24, WIDTH_ROW_HEIGHT, kQuestionWidths, GROWING_COLUMNS);
    e.line(25, 1, 15, "line1");
    e.rightEdge(25, 16);
    if (out)
        *out = looks;
    return e.lines;
}

QStringList page6Layout(Looks* out = nullptr)
{
    Looks looks;
    ExpectedLayout e;
    e.grid("gridLayout");
    e.gap(0, 28);
    e.line(0, 1, 15, "line");
    e.rightEdge(0, 16);
    e.label(2, 1, 14, "Part 7 - ", "12pt bold");
    e.gap(3, 16);
    questionLine(e, looks, 4, "705", "radio", QSize(), false);
    e.label(5, 1, 14, QString());
    questionLine(e, looks, 6, "715", "DoubleLineEdit");
    questionLine(e, looks, 7, "720", "StyledDateEdit", WRAP);
    e.widths(8, WIDTH_ROW_HEIGHT, kQuestionWidths, GROWING_COLUMNS);

    e.grid("gridLayout1");
    e.gap(0, 28);
    e.label(2, 1, 15, "Part 8 - Calculation of tax payable", "12pt bold");
    e.gap(3, 16);
    e.namedLabel(4, 1, 12, "underlineLabel",
                 "Taxable value (enter amount 2A, or if you are making a FMV election in Part 7, enter the amount "
                 "from line 715)");
    e.widget(4, 14, "DoubleLineEdit", "fld_8A", "disabled");
    e.label(4, 15, "8A");
    e.namedLabel(5, 1, 12, "underlineLabel1", "Your ownership percentage (amount from line 265)(%)");
    e.label(5, 13, "X", "right");
    e.widget(5, 14, "DoubleLineEdit", "fld_OwnerPcnt", "disabled");
    e.label(5, 15, "8B");
    e.namedLabel(6, 1, 12, "underlineLabel2", "Taxable amount (amount 8A multiplied by amount 8B)");
    e.widget(6, 14, "DoubleLineEdit", "fld_TaxableAmount", "disabled");
    e.label(6, 15, "8C");
    e.namedLabel(7, 1, 10, "underlineLabel3", "Underused housing tax owing, amount from line 8C");
    e.widget(7, 11, "DoubleLineEdit", "fld_375_a", "disabled");
    e.namedLabel(7, 12, 12, "underlineLabel4", " X 1% =");
    looks.badges << e.nextLabelName();
    e.label(7, 13, "375", BADGE_LOOK);
    e.widget(7, 14, "DoubleLineEdit", "fld_375", "disabled");
    e.namedLabel(8, 1, 12, "underlineLabel5", "Amount of payment enclosed");
    looks.badges << e.nextLabelName();
    e.label(8, 13, "400", BADGE_LOOK);
    e.widget(8, 14, "DoubleLineEdit", "fld_400");
    // Part 8 adds one column of width 1 after the usual question widths.
    e.widths(9, WIDTH_ROW_HEIGHT, kQuestionWidths + QVector<int>{1}, GROWING_COLUMNS);

    e.grid("gridLayout2");
    e.gap(0, 28);
    e.label(1, 1, 4, "Part 9 -Certification and Return certification", ExpectedLayout::HEADING);
    e.label(2, 1, badgeAlone("960"));
    e.label(2, 2, "Name of authorized officer");
    e.label(2, 3, badgeAlone("961"));
    e.label(2, 4, "Position or office");
    e.widget(3, 1, 2, "StringLineEdit", "fld_960");
    e.widget(3, 3, 4, "StringLineEdit", "fld_961");
    e.label(4, 3, badgeAlone("963"));
    e.label(4, 4, "Date");
    e.widget(5, 4, "StyledDateEdit", "fld_963");
    e.widths(6, WIDTH_ROW_HEIGHT, {10, 250, 10, 150});
    e.line(7, 1, 5, "line1");
    e.rightEdge(7, 6);
    if (out)
        *out = looks;
    return e.lines;
}

// Runs a layout builder only for the Looks it records; the description lines are dropped.
Looks looksOf(QStringList (*layout)(Looks*))
{
    Looks looks;
    layout(&looks);
    return looks;
}

// ---- All pages -----------------------------------------------------------

// One page of the form: its layout, the bindings by kind and name in the
// form's field order, its separate badge labels and the captions that wrap
// (object name, minimum width and height).
struct PageTable
{
    // Builds the page's expected description lines on each call.
    std::function<QStringList()> layout;
    // Each binding's kind and field name, in the form's field order.
    std::vector<std::pair<BaseTaxPage::BindingKind, const char*>> bindings;
    QStringList badgeLabels;
    std::vector<std::tuple<const char*, int, int>> wrapped;
    // Labels drawn with a box frame; only page 2 lists any.
    QStringList boxed;
};

const std::vector<PageTable>& pageTables()
{
    // Built once on first use. Pages 1 to 3 list their badge labels and wrapping captions by hand;
    // pages 4 to 6 take them from their layout builders, each looksOf call running the builder
    // afresh.
    static const std::vector<PageTable> tables = {
        {page1Layout,
         {{BaseTaxPage::BindBool, "fld_Amended"},       {BaseTaxPage::BindString, "fld_Year"},
          {BaseTaxPage::BindString, "fld_LegalName"},   {BaseTaxPage::BindString, "fld_001"},
          {BaseTaxPage::BindString, "fld_address"},     {BaseTaxPage::BindCombo, "fld_iprovince"},
          {BaseTaxPage::BindCombo, "fld_iCountryCode"}, {BaseTaxPage::BindString, "fld_PostalCode"},
          {BaseTaxPage::BindString, "fld_phone"},       {BaseTaxPage::BindString, "fld_phone_ext"},
          {BaseTaxPage::BindString, "fld_PersonName"},  {BaseTaxPage::BindString, "fld_FirmName"},
          {BaseTaxPage::BindString, "fld_026"},         {BaseTaxPage::BindCombo, "fld_027"},
          {BaseTaxPage::BindCombo, "fld_029"},          {BaseTaxPage::BindString, "fld_028"},
          {BaseTaxPage::BindString, "fld_030"},         {BaseTaxPage::BindString, "fld_031"},
          {BaseTaxPage::BindCombo, "fld_iCtzCountry"},  {BaseTaxPage::BindRadio, "fld_110"},
          {BaseTaxPage::BindString, "fld_115"},         {BaseTaxPage::BindRadio, "fld_120"},
          {BaseTaxPage::BindString, "fld_125"}},
         {"label23", "label24", "label25", "label26"},
         {{"label21", 200, 24}, {"underlineLabel", 300, 24}, {"underlineLabel2", 300, 24}},
         {}},
        {page2Layout,
         {{BaseTaxPage::BindString, "fld_200"},
          {BaseTaxPage::BindCombo, "fld_210"},
          {BaseTaxPage::BindString, "fld_220"},
          {BaseTaxPage::BindString, "fld_230"},
          {BaseTaxPage::BindString, "fld_235"},
          {BaseTaxPage::BindBool, "fld_240"},
          {BaseTaxPage::BindBool, "fld_241"},
          {BaseTaxPage::BindBool, "fld_242"},
          {BaseTaxPage::BindBool, "fld_243"},
          {BaseTaxPage::BindBool, "fld_244"},
          {BaseTaxPage::BindBool, "fld_245"},
          {BaseTaxPage::BindString, "fld_260"},
          {BaseTaxPage::BindBool, "fld_261"},
          {BaseTaxPage::BindBool, "fld_262"},
          {BaseTaxPage::BindBool, "fld_263"},
          {BaseTaxPage::BindFloat, "fld_265"},
          {BaseTaxPage::BindString, "fld_270_1"},
          {BaseTaxPage::BindFloat, "fld_275_1"},
          {BaseTaxPage::BindString, "fld_270_2"},
          {BaseTaxPage::BindFloat, "fld_275_2"},
          {BaseTaxPage::BindString, "fld_270_3"},
          {BaseTaxPage::BindFloat, "fld_275_3"},
          {BaseTaxPage::BindString, "fld_270_4"},
          {BaseTaxPage::BindFloat, "fld_275_4"},
          {BaseTaxPage::BindString, "fld_270_5"},
          {BaseTaxPage::BindFloat, "fld_275_5"},
          {BaseTaxPage::BindString, "fld_270_6"},
          {BaseTaxPage::BindFloat, "fld_275_6"},
          {BaseTaxPage::BindString, "fld_270_7"},
          {BaseTaxPage::BindFloat, "fld_275_7"},
          {BaseTaxPage::BindString, "fld_270_8"},
          {BaseTaxPage::BindFloat, "fld_275_8"},
          {BaseTaxPage::BindString, "fld_270_9"},
          {BaseTaxPage::BindFloat, "fld_275_9"},
          {BaseTaxPage::BindFloat, "fld_280"},
          {BaseTaxPage::BindFloat, "fld_285"},
          {BaseTaxPage::BindFloatDisplay, "fld_TaxableValue"}},
         {"label34", "label35"},
         {},
         {"label23", "label24"}},
        {page3Layout,
         {{BaseTaxPage::BindRadio, "fld_300"},
          {BaseTaxPage::BindFloat, "fld_305"},
          {BaseTaxPage::BindRadio, "fld_310"},
          {BaseTaxPage::BindRadio, "fld_315"},
          {BaseTaxPage::BindRadio, "fld_320"},
          {BaseTaxPage::BindRadio, "fld_325"},
          {BaseTaxPage::BindString, "fld_330"},
          {BaseTaxPage::BindString, "fld_335"},
          {BaseTaxPage::BindRadio, "fld_345"},
          {BaseTaxPage::BindRadio, "fld_355"},
          {BaseTaxPage::BindRadio, "fld_360"}},
         {"label4", "label6", "label8", "label12", "label16", "label18", "label19", "label20", "label21", "label23",
          "label24"},
         {{"underlineLabel2", 300, 24}},
         {}},
        {[] { return page4Layout(); },
         {{BaseTaxPage::BindRadio, "fld_405"},
          {BaseTaxPage::BindBool, "fld_415"},
          {BaseTaxPage::BindBool, "fld_425"},
          {BaseTaxPage::BindRadio, "fld_505"},
          {BaseTaxPage::BindBool, "fld_510"},
          {BaseTaxPage::BindFloat, "fld_515"},
          {BaseTaxPage::BindBool, "fld_520"},
          {BaseTaxPage::BindFloat, "fld_525"},
          {BaseTaxPage::BindBool, "fld_530"},
          {BaseTaxPage::BindFloat, "fld_535"},
          {BaseTaxPage::BindBool, "fld_540"},
          {BaseTaxPage::BindFloat, "fld_545"},
          {BaseTaxPage::BindFloat, "fld_547"},
          {BaseTaxPage::BindFloat, "fld_550"}},
         looksOf(page4Layout).badges,
         looksOf(page4Layout).wrapped,
         {}},
        {[] { return page5Layout(); },
         {{BaseTaxPage::BindRadio, "fld_605"},
          {BaseTaxPage::BindBool, "fld_620"},
          {BaseTaxPage::BindBool, "fld_625"},
          {BaseTaxPage::BindBool, "fld_630"},
          {BaseTaxPage::BindBool, "fld_635"},
          {BaseTaxPage::BindBool, "fld_640"},
          {BaseTaxPage::BindDate, "fld_642"},
          {BaseTaxPage::BindDate, "fld_643"},
          {BaseTaxPage::BindBool, "fld_645"},
          {BaseTaxPage::BindDate, "fld_647"},
          {BaseTaxPage::BindDate, "fld_648"},
          {BaseTaxPage::BindBool, "fld_650"},
          {BaseTaxPage::BindBool, "fld_655"},
          {BaseTaxPage::BindBool, "fld_660"},
          {BaseTaxPage::BindBool, "fld_665"},
          {BaseTaxPage::BindBool, "fld_670"},
          {BaseTaxPage::BindBool, "fld_675"},
          {BaseTaxPage::BindBool, "fld_680"}},
         looksOf(page5Layout).badges,
         looksOf(page5Layout).wrapped,
         {}},
        {[] { return page6Layout(); },
         {{BaseTaxPage::BindRadio, "fld_705"},
          {BaseTaxPage::BindFloat, "fld_715"},
          {BaseTaxPage::BindDate, "fld_720"},
          {BaseTaxPage::BindFloatDisplay, "fld_8A"},
          {BaseTaxPage::BindFloatDisplay, "fld_OwnerPcnt"},
          {BaseTaxPage::BindFloatDisplay, "fld_TaxableAmount"},
          {BaseTaxPage::BindFloatDisplay, "fld_375_a"},
          {BaseTaxPage::BindFloatDisplay, "fld_375"},
          {BaseTaxPage::BindFloat, "fld_400"},
          {BaseTaxPage::BindString, "fld_960"},
          {BaseTaxPage::BindString, "fld_961"},
          {BaseTaxPage::BindDate, "fld_963"}},
         looksOf(page6Layout).badges,
         looksOf(page6Layout).wrapped,
         {}},
    };
    return tables;
}

// The pages made and bound in a host, as the return view shows them.
struct HostedPages
{
    TaxData_UHT2900 form;
    std::unique_ptr<PageHost> host;

    // The host is made after the form and, declared after it, is destroyed before it, so the pages
    // are torn down while their form still exists.
    HostedPages() { host.reset(new PageHost(form)); }

    BaseTaxPage* page(int number) const
    {
        // Numbers run from 1; a number outside the host's pages gives null.
        return number >= 1 && number <= int(host->pages().size()) ? host->pages()[size_t(number - 1)] : nullptr;
    }
    template <typename T>
    T* widget(int number, const char* name) const
    {
        BaseTaxPage* p = page(number);
        // Null when the page does not exist or has no child of that type and name.
        return p ? p->findChild<T*>(QLatin1String(name)) : nullptr;
    }
};

// Makes one edit on a bound widget as a user would, with a value other than
// what it shows.
void editWidget(const BaseTaxPage::Binding& b)
{
    switch (b.kind) {
    case BaseTaxPage::BindRadio: {
        auto* group = static_cast<QButtonGroup*>(b.widget);
        // Checks button 1 when 0 is checked and 0 otherwise, which also answers a question left at
        // -1.
        QAbstractButton* button = group->button(group->checkedId() == 0 ? 1 : 0);
        QTest::mouseClick(button, Qt::LeftButton);
        break;
    }
    case BaseTaxPage::BindBool:
        // The click at (2, 2) lands on the box near its top left corner.
        QTest::mouseClick(static_cast<QAbstractButton*>(b.widget), Qt::LeftButton, {}, QPoint(2, 2));
        break;
    case BaseTaxPage::BindDate: {
        auto* edit = static_cast<StyledDateEdit*>(b.widget);
        // Switches between two fixed dates, so the value always changes.
        edit->setDateValue(edit->dateValue() == QDate(2023, 5, 17) ? QDate(2022, 1, 3) : QDate(2023, 5, 17));
        break;
    }
    case BaseTaxPage::BindFloat:
    case BaseTaxPage::BindString: {
        auto* edit = static_cast<QLineEdit*>(b.widget);
        edit->setFocus();
        edit->selectAll();
        // Types 7 over the selected text, or 8 when it already shows 7; Return ends the edit so
        // the value is stored.
        QTest::keyClicks(edit, edit->text() == QLatin1String("7") ? "8" : "7");
        QTest::keyClick(edit, Qt::Key_Return);
        break;
    }
    default:
        // Kinds with no edit here, such as combo boxes and displays, fail the test.
        QFAIL(qPrintable(QStringLiteral("no edit for %1").arg(b.name)));
    }
}

// Types into a line editor and ends the edit.
void typeInto(QLineEdit* edit, const QString& text)
{
    // Focus and selection make the typing replace the whole text, and Return ends the edit.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

class TestUHT2900Pages : public QObject
{
    Q_OBJECT

private slots:
    void everyPagePassesThePageChecks()
    {
        TaxData_UHT2900 form;
        // checkFormPages runs its checks on the six pages.
        checkFormPages(form, kPageCount);
    }

    void layout_data()
    {
        QTest::addColumn<int>("number");
        for (int n = 1; n <= kPageCount; ++n)
            QTest::newRow(qPrintable(QStringLiteral("page %1").arg(n))) << n;
    }

    // Item by item, in creation order, as the page's tables give them.
    void layout()
    {
        QFETCH(int, number);
        TaxData_UHT2900 form;
        std::list<BaseTaxPage*> pages;
        // Pages made with no parent and no host; owned deletes them when the test ends.
        QCOMPARE(form.getUIPages(pages, nullptr), 1);
        std::vector<std::unique_ptr<BaseTaxPage>> owned(pages.begin(), pages.end());
        const BaseTaxPage* page = owned[size_t(number - 1)].get();
        const QString cls = QStringLiteral("TaxForm_UHT2900_tab%1").arg(number);
        QCOMPARE(QString::fromLatin1(page->metaObject()->className()), cls);
        QCOMPARE(page->objectName(), cls);
        QCOMPARE(page->windowTitle(), cls);
        QCOMPARE(page->size(), QSize(735, 630));
        QVERIFY(!page->autoFillBackground());

        const QStringList seen = describeLayout(page);
        const QStringList expected = pageTables()[size_t(number - 1)].layout();
        // Compares line by line before the count, so the first line that differs is reported
        // instead of only the count.
        for (int k = 0; k < qMin(seen.size(), expected.size()); ++k)
            QCOMPARE(seen.at(k), expected.at(k));
        QCOMPARE(seen.size(), expected.size());
        // Every child widget must appear in a layout.
        QCOMPARE(childWidgetNames(page), layoutWidgetNames(page));
    }

    // The same page rows as layout().
    void nothingOverlapsOrIsCut_data() { layout_data(); }

    // No item runs into another's cell (a caption under its line number), and
    // at its narrowest, as a tab narrower than the page shows it, no text is
    // cut.
    void nothingOverlapsOrIsCut()
    {
        QFETCH(int, number);
        // Checked on hosted pages, bound as in use.
        HostedPages h;
        BaseTaxPage* page = h.page(number);
        QVERIFY(page);
        const QStringList overlaps = gridOverlapProblems(page);
        QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QStringLiteral("; "))));
        const QStringList cut = cutTextProblems(page);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    void looks_data() { layout_data(); }

    // What the layout descriptions do not show: the badge labels' style, the
    // captions that wrap, radio buttons and combo boxes as the layout leaves
    // them.
    void looks()
    {
        QFETCH(int, number);
        TaxData_UHT2900 form;
        std::list<BaseTaxPage*> pages;
        form.getUIPages(pages, nullptr);
        std::vector<std::unique_ptr<BaseTaxPage>> owned(pages.begin(), pages.end());
        const BaseTaxPage* page = owned[size_t(number - 1)].get();
        const PageTable& table = pageTables()[size_t(number - 1)];

        // The object name goes into each comparison so a failure names the label; the style sheet
        // must be BADGE_STYLE for a listed badge and empty for any other label.
        for (const QLabel* label : page->findChildren<QLabel*>()) {
            const bool isBadge = table.badgeLabels.contains(label->objectName());
            QCOMPARE(label->objectName() + QLatin1Char(' ') + label->styleSheet(),
                     label->objectName() + QLatin1Char(' ') + (isBadge ? QLatin1String(BADGE_STYLE) : QString()));
            const auto wrap = std::find_if(table.wrapped.begin(), table.wrapped.end(), [&](const auto& w) {
                return label->objectName() == QLatin1String(std::get<0>(w));
            });
            const bool wraps = wrap != table.wrapped.end();
            QCOMPARE(label->objectName() + (label->wordWrap() ? " wraps" : ""),
                     label->objectName() + (wraps ? " wraps" : ""));
            // A wrapping caption has margin 1 and the table's minimum size; any other label has
            // margin 0 and no minimum size.
            QCOMPARE(label->margin(), wraps ? 1 : 0);
            QCOMPARE(label->minimumSize(), wraps ? QSize(std::get<1>(*wrap), std::get<2>(*wrap)) : QSize(0, 0));
            QCOMPARE(label->objectName() + (label->frameShape() == QFrame::Box ? " boxed" : ""),
                     label->objectName() + (table.boxed.contains(label->objectName()) ? " boxed" : ""));
        }
        for (const QRadioButton* radio : page->findChildren<QRadioButton*>()) {
            QCOMPARE(radio->focusPolicy(), Qt::StrongFocus);
            QCOMPARE(radio->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
            QCOMPARE(radio->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        }
        for (const StyledDateEdit* date : page->findChildren<StyledDateEdit*>()) {
            QCOMPARE(date->displayFormat(), QStringLiteral("yyyy/MM/dd"));
            QCOMPARE(date->focusPolicy(), Qt::StrongFocus);
        }
        // Check boxes carry no text, except fld_Amended and those on page 2.
        for (const StyledCheckBox* box : page->findChildren<StyledCheckBox*>())
            QVERIFY(number == 2 || box->text().isEmpty() || box->objectName() == QLatin1String("fld_Amended"));
        // On a page with no host the lists are empty and take focus by tab only; page1NewForm
        // finds the hosted lists filled and taking strong focus.
        for (const CT1ComboBox* list : page->findChildren<CT1ComboBox*>()) {
            QCOMPARE(list->focusPolicy(), Qt::TabFocus);
            QCOMPARE(list->count(), 0);
        }
        for (const QLineEdit* edit : page->findChildren<QLineEdit*>()) {
            // Child editors Qt makes inside other widgets are named qt_ and skipped.
            if (edit->objectName().startsWith(QLatin1String("qt_")))
                continue;
            QCOMPARE(edit->toolTip(), QString());
        }
    }

    void bindings_data() { layout_data(); }

    // Each page's maps hold exactly its fields, each under its own kind.
    void bindings()
    {
        QFETCH(int, number);
        HostedPages h;
        BaseTaxPage* page = h.page(number);
        QVERIFY(page);
        // A set of kind and name pairs, so order does not count here; each binding's field must be
        // the one findField gives for its name.
        std::set<std::pair<int, QString>> seen;
        for (const BaseTaxPage::Binding& b : page->bindings()) {
            QCOMPARE(b.field, h.form.findField(b.name.toStdString()));
            seen.insert({b.kind, b.name});
        }
        std::set<std::pair<int, QString>> expected;
        for (const auto& b : pageTables()[size_t(number - 1)].bindings)
            expected.insert({b.first, QLatin1String(b.second)});
        QCOMPARE(seen, expected);
    }

    // The pages together bind fields of the form once each, in the order of
    // the form's field list page after page.
    void pagesFollowTheFieldList()
    {
        TaxData_UHT2900 form;
        QStringList shown;
        // The bindings of all six pages, page after page, must equal the start of the form's field
        // list, and their count must equal FIELD_COUNT, so each field is bound once and in order.
        for (const PageTable& table : pageTables())
            for (const auto& b : table.bindings)
                shown << QLatin1String(b.second);
        QStringList fields;
        for (const CField* f : form.getFieldList())
            fields << f->objectName();
        QCOMPARE(shown, fields.mid(0, shown.size()));
        QCOMPARE(shown.size(), TaxData_UHT2900::FIELD_COUNT);
    }

    // The calculated amounts and lines 400 and 550 are bound but take no
    // typing; they show what the form holds.
    void pageReadOnlyAmounts()
    {
        HostedPages h;
        h.form.fld_400 = 12;
        h.form.fld_550 = 34;
        // refresh pushes the values set on the form to the editors.
        h.host->refresh();
        const std::vector<std::pair<int, const char*>> readOnly = {
            {2, "fld_TaxableValue"}, {4, "fld_550"}, {6, "fld_TaxableAmount"}, {6, "fld_375_a"}, {6, "fld_400"}};
        for (const auto& where : readOnly) {
            // Shown so the typed keys reach the editor.
            h.page(where.first)->show();
            auto* edit = h.widget<DoubleLineEdit>(where.first, where.second);
            QVERIFY2(edit && edit->isReadOnly(), where.second);
            const QString shown = edit->text();
            const QVariantList before = formValues(h.form);
            // The typing must change neither the shown text nor any field.
            typeInto(edit, "999");
            QCOMPARE(edit->text(), shown);
            QCOMPARE(changedFields(h.form, before), QStringList());
        }
        QCOMPARE(h.widget<DoubleLineEdit>(4, "fld_550")->text(), QStringLiteral("34"));
        QCOMPARE(h.widget<DoubleLineEdit>(6, "fld_400")->text(), QStringLiteral("12"));
        // Every other editor of the pages takes typing.
        int editable = 0;
        for (BaseTaxPage* page : h.host->pages())
            for (const DoubleLineEdit* edit : page->findChildren<DoubleLineEdit*>())
                editable += edit->isReadOnly() ? 0 : 1;
        // Part 8's 8A, 8B and 375 are computed too.
        QCOMPARE(editable, 13 - 1 + 1 + 5 + 4 - 3);
    }

    // Values a damaged or foreign return file may bring: list rows outside
    // the lists, answers outside the buttons, amounts beyond any editor. The
    // pages show them without writing anything back, and the calculation and
    // the SERS content still run.
    void damagedValuesFromAFile()
    {
        TaxData_UHT2900 form;
        // List rows outside every list, answers other than 0 and 1, and amounts near the double
        // limits.
        QVERIFY(setFieldValues(form, "fld_iprovince=9999;fld_iCountryCode=-7;fld_027=100000;fld_029=-1;"
                                     "fld_iCtzCountry=2147483647;fld_210=-2147483648;fld_110=5;fld_120=-9;"
                                     "fld_705=3;fld_280=1e308;fld_285=-1e308;fld_265=1e300;fld_715=-5e307"));
        form.fld_550 = std::numeric_limits<double>::quiet_NaN();
        form.fld_400 = std::numeric_limits<double>::infinity();
        form.Calculate();
        const QVariantList before = formValues(form);
        {
            // The host lives only in this block, so its pages are destroyed before the values are
            // compared.
            PageHost host(form, false);
            host.refresh();
            for (BaseTaxPage* page : host.pages())
                page->PutDataToDoc();
            QCOMPARE(host.reports().size(), size_t(0));
        }
        const QVariantList after = formValues(form);
        for (int k = 0; k < before.size(); ++k) {
            // NaN never equals itself.
            if (before[k].type() == QVariant::Double && std::isnan(before[k].toDouble()))
                QVERIFY(std::isnan(after[k].toDouble()));
            else
                QCOMPARE(after[k], before[k]);
        }
        QCOMPARE(form.Calculate(), 0);
        CString out;
        FilingVarmap vars;
        QCOMPARE(form.getSERSXMLContent(out, vars), 0);
        QVERIFY(!QString(out).contains(QLatin1String("<Line>018</Line>")));
    }

    // ---- Page 6

    // Part 8 as the calculation leaves it, after edits on page 2 and page 6.
    void page6ShowsTheTax()
    {
        HostedPages h;
        h.page(2)->show();
        typeInto(h.widget<DoubleLineEdit>(2, "fld_280"), "200");
        typeInto(h.widget<DoubleLineEdit>(2, "fld_285"), "300");
        typeInto(h.widget<DoubleLineEdit>(2, "fld_265"), "50");
        h.page(6)->show();
        const auto shown = [&](const char* name) { return h.widget<DoubleLineEdit>(6, name)->text(); };
        QCOMPARE(shown("fld_8A"), QStringLiteral("300"));
        // 8B shows four decimals while the amounts show whole numbers.
        QCOMPARE(shown("fld_OwnerPcnt"), QStringLiteral("50.0000"));
        QCOMPARE(shown("fld_TaxableAmount"), QStringLiteral("150"));
        QCOMPARE(shown("fld_375_a"), QStringLiteral("150"));
        // The tax is checked on the form, not on its editor.
        QCOMPARE(h.form.fld_375.m_val, 1.5);

        typeInto(h.widget<DoubleLineEdit>(6, "fld_715"), "180");
        QCOMPARE(shown("fld_8A"), QStringLiteral("300"));
        QTest::mouseClick(h.widget<QRadioButton>(6, "fld_705_0"), Qt::LeftButton);
        QCOMPARE(shown("fld_8A"), QStringLiteral("180"));
        QCOMPARE(h.form.fld_TaxableAmount.m_val, 90.0);
        QTest::mouseClick(h.widget<QRadioButton>(6, "fld_705_1"), Qt::LeftButton);
        QCOMPARE(shown("fld_8A"), QStringLiteral("300"));

        // An edit of 280 on page 2 reaches page 6 with the refresh.
        h.page(2)->show();
        typeInto(h.widget<DoubleLineEdit>(2, "fld_280"), "500");
        QCOMPARE(shown("fld_8A"), QStringLiteral("500"));
        // 500 x 50 / 100 = 250.
        QCOMPARE(shown("fld_TaxableAmount"), QStringLiteral("250"));

        // 8B shows a fractional percentage as page 2 does.
        typeInto(h.widget<DoubleLineEdit>(2, "fld_265"), "33.5");
        QCOMPARE(shown("fld_OwnerPcnt"), QStringLiteral("33.5000"));
        QCOMPARE(h.form.fld_OwnerPcnt.m_val, 33.5);
    }

    void page6TypedPart8IsReplaced_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("expected");
        QTest::newRow("8A") << "fld_8A"
                            << "300";
        QTest::newRow("8B") << "fld_OwnerPcnt"
                            << "50.0000";
        QTest::newRow("375") << "fld_375"
                             << "1.50";
    }

    // 8A, 8B and 375 are computed: they take no typing and keep the
    // calculated value.
    void page6TypedPart8IsReplaced()
    {
        QFETCH(QString, editor);
        QFETCH(QString, expected);
        HostedPages h;
        h.form.fld_280 = 300;
        h.form.fld_265 = 50;
        h.form.Calculate();
        h.host->refresh();
        h.page(6)->show();
        auto* edit = h.widget<DoubleLineEdit>(6, qPrintable(editor));
        QVERIFY(edit->isReadOnly());
        // Disabled with no focus policy, so the keys sent straight to it store nothing and report
        // nothing.
        QVERIFY(!edit->isEnabled());
        QCOMPARE(edit->focusPolicy(), Qt::NoFocus);
        h.host->reports().clear();
        QTest::keyClicks(edit, "77");
        QCOMPARE(h.host->reports().size(), size_t(0));
        // The text stays at the calculated value, and the three fields keep what Calculate gave.
        QCOMPARE(edit->text(), expected);
        QCOMPARE(h.form.fld_8A.m_val, 300.0);
        QCOMPARE(h.form.fld_OwnerPcnt.m_val, 50.0);
        QCOMPARE(h.form.fld_375.m_val, 1.5);
    }

    // A negative tax shows as 0 (an empty box) while 8C keeps its sign.
    void page6NegativeTaxShowsZero()
    {
        HostedPages h;
        h.page(2)->show();
        typeInto(h.widget<DoubleLineEdit>(2, "fld_280"), "1000");
        typeInto(h.widget<DoubleLineEdit>(2, "fld_265"), "-50");
        // 1000 x -50 / 100 = -500; page 6 was never shown, yet its editors already carry the
        // result.
        QCOMPARE(h.widget<DoubleLineEdit>(6, "fld_TaxableAmount")->text(), QStringLiteral("-500"));
        QCOMPARE(h.widget<DoubleLineEdit>(6, "fld_375")->text(), QString());
        QCOMPARE(h.form.fld_375.m_val, 0.0);
    }

    // ---- Page 2

    // 2A follows the greater of 280 and 285 once an edit ends; it takes no
    // typing of its own.
    void page2TaxableValue()
    {
        HostedPages h;
        h.page(2)->show();
        auto* taxable = h.widget<DoubleLineEdit>(2, "fld_TaxableValue");
        QVERIFY(taxable->isReadOnly());
        typeInto(h.widget<DoubleLineEdit>(2, "fld_280"), "200");
        typeInto(h.widget<DoubleLineEdit>(2, "fld_285"), "300");
        QCOMPARE(taxable->text(), QStringLiteral("300"));
        QCOMPARE(h.form.fld_TaxableValue.m_val, 300.0);
        typeInto(h.widget<DoubleLineEdit>(2, "fld_285"), "0");
        QCOMPARE(taxable->text(), QStringLiteral("200"));
        h.host->reports().clear();
        // Typing into 2A changes neither its text nor the stored 200.
        typeInto(taxable, "999");
        QCOMPARE(taxable->text(), QStringLiteral("200"));
        QCOMPARE(h.form.fld_TaxableValue.m_val, 200.0);
    }

    // A typed percentage keeps its decimals, and 8C follows it.
    void page2PercentagesKeepDecimals()
    {
        HostedPages h;
        h.page(2)->show();
        typeInto(h.widget<DoubleLineEdit>(2, "fld_280"), "200");
        typeInto(h.widget<DoubleLineEdit>(2, "fld_265"), "33.5");
        QCOMPARE(h.form.fld_265.m_val, 33.5);
        QCOMPARE(h.form.fld_OwnerPcnt.m_val, 33.5);
        // 200 x 33.5 / 100 is not exact in binary, so 67 is compared with a tolerance.
        QVERIFY(qFuzzyCompare(h.form.fld_TaxableAmount.m_val, 67.0));
        QCOMPARE(h.widget<DoubleLineEdit>(2, "fld_265")->text(), QStringLiteral("33.5000"));
        typeInto(h.widget<DoubleLineEdit>(2, "fld_275_4"), "12.125");
        QCOMPARE(h.form.fld_275_4.m_val, 12.125);
        // Every owner percentage editor keeps PERCENT_DECIMALS decimals.
        for (int r = 1; r <= TaxData_UHT2900::OWNER_ROWS; ++r)
            QCOMPARE(h.widget<DoubleLineEdit>(2, qPrintable(QStringLiteral("fld_275_%1").arg(r)))->decimals(),
                     DoubleLineEdit::PERCENT_DECIMALS);
        // Amounts keep the program's whole numbers.
        QCOMPARE(h.widget<DoubleLineEdit>(2, "fld_280")->decimals(), 0);
        // Nothing totals the owners' percentages.
        typeInto(h.widget<DoubleLineEdit>(2, "fld_275_1"), "90");
        QCOMPARE(h.form.fld_275_1.m_val, 90.0);
        QCOMPARE(h.form.fld_265.m_val, 33.5);
    }

    void page2CheckBoxesStandAlone_data()
    {
        QTest::addColumn<QString>("box");
        for (const char* name :
             {"fld_240", "fld_241", "fld_242", "fld_243", "fld_244", "fld_245", "fld_261", "fld_262", "fld_263"})
            QTest::newRow(name) << name;
    }

    // Ticking one type or kind of ownership leaves the others as they were.
    void page2CheckBoxesStandAlone()
    {
        QFETCH(QString, box);
        HostedPages h;
        h.page(2)->show();
        // Two boxes are ticked first, so a box that cleared its neighbours would show up; clicking
        // 241 or 262 unticks it, which also counts as its own change.
        h.form.fld_241 = true;
        h.form.fld_262 = true;
        h.host->refresh();
        const QVariantList before = formValues(h.form);
        QTest::mouseClick(h.widget<StyledCheckBox>(2, qPrintable(box)), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(changedFields(h.form, before), QStringList{box});
    }

    void editsChangeOnlyTheirField_data()
    {
        QTest::addColumn<int>("number");
        // Pages 3 to 5.
        for (int n : {3, 4, 5})
            QTest::newRow(qPrintable(QStringLiteral("page %1").arg(n))) << n;
    }

    // No answer of these pages enables, hides or clears another entry, and
    // nothing is computed from them.
    void editsChangeOnlyTheirField()
    {
        QFETCH(int, number);
        HostedPages h;
        BaseTaxPage* page = h.page(number);
        page->show();
        for (const BaseTaxPage::Binding& b : page->bindings()) {
            // A read-only amount takes no typing (pageReadOnlyAmounts).
            if (auto* edit = qobject_cast<QLineEdit*>(b.widget); edit && edit->isReadOnly())
                continue;
            const QVariantList before = formValues(h.form);
            editWidget(b);
            // Each edit changes only its own field, and each widget of the page stays enabled and
            // visible, apart from Qt's own qt_ children.
            QCOMPARE(changedFields(h.form, before), QStringList{b.name});
            for (const QWidget* w : page->findChildren<QWidget*>()) {
                QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
                QVERIFY2(w->isVisibleTo(page) || w->objectName().startsWith("qt_"), qPrintable(w->objectName()));
            }
        }
    }

    // ---- Page 1

    void page1NewForm()
    {
        HostedPages h;
        QCOMPARE(h.widget<StyledCheckBox>(1, "fld_Amended")->isChecked(), false);
        for (const char* name : {"fld_phone", "fld_030"}) {
            StringLineEdit* phone = h.widget<StringLineEdit>(1, name);
            QCOMPARE(phone->inputMask(), QLatin1String(PHONE_MASK));
            // A new form shows the mask filled with zeros, in both the text and the display.
            QCOMPARE(phone->text(), QStringLiteral("(000)-0000000"));
            QCOMPARE(phone->displayText(), QStringLiteral("(000)-0000000"));
        }
        for (const char* name : {"fld_iprovince", "fld_iCountryCode", "fld_027", "fld_029", "fld_iCtzCountry"}) {
            CT1ComboBox* list = h.widget<CT1ComboBox>(1, name);
            // The host fills each list; a new form selects row 0.
            QVERIFY(list->count() > 1);
            QCOMPARE(list->currentIndex(), 0);
            QCOMPARE(list->focusPolicy(), Qt::StrongFocus);
        }
        for (const char* name : {"fld_110", "fld_120"}) {
            QButtonGroup* group = h.widget<QButtonGroup>(1, name);
            // -1: neither button is checked on a new form.
            QCOMPARE(group->checkedId(), -1);
            QCOMPARE(group->id(h.widget<QRadioButton>(1, qPrintable(QString::fromLatin1(name) + "_0"))), 0);
            QCOMPARE(group->id(h.widget<QRadioButton>(1, qPrintable(QString::fromLatin1(name) + "_1"))), 1);
        }
        // The lists of provinces and countries.
        QCOMPARE(h.widget<CT1ComboBox>(1, "fld_iprovince")->count(), h.widget<CT1ComboBox>(1, "fld_027")->count());
        QCOMPARE(h.widget<CT1ComboBox>(1, "fld_iCountryCode")->count(),
                 h.widget<CT1ComboBox>(1, "fld_iCtzCountry")->count());
    }

    void page1Answers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("expected");
        QTest::newRow("110 Yes") << "fld_110_0"
                                 << "fld_110" << 0;
        QTest::newRow("110 No") << "fld_110_1"
                                << "fld_110" << 1;
        QTest::newRow("120 Yes") << "fld_120_0"
                                 << "fld_120" << 0;
        QTest::newRow("120 No") << "fld_120_1"
                                << "fld_120" << 1;
    }

    // A click stores the button's id; lines 115 and 125 stay editable.
    void page1Answers()
    {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(int, expected);
        HostedPages h;
        h.page(1)->show();
        // The click stores the button's id: 0 for Yes, 1 for No.
        QTest::mouseClick(h.widget<QRadioButton>(1, qPrintable(button)), Qt::LeftButton);
        QCOMPARE(h.form.findField(field.toStdString())->getVariant().toInt(), expected);
        QVERIFY(h.widget<StringLineEdit>(1, "fld_115")->isEnabled());
        QVERIFY(h.widget<StringLineEdit>(1, "fld_125")->isEnabled());
    }

    // The telephone takes digits in its ten places only; the brackets and
    // the dash stay.
    void page1TelephoneTakesDigits()
    {
        HostedPages h;
        StringLineEdit* phone = h.widget<StringLineEdit>(1, "fld_phone");
        h.page(1)->show();
        phone->setFocus();
        phone->selectAll();
        // Puts the cursor at the start of the mask.
        phone->home(false);
        // The mask refuses "a" and "x"; the ten digits fill the places in turn, giving
        // (416)-5551234.
        QTest::keyClicks(phone, "41a6555x1234");
        QTest::keyClick(phone, Qt::Key_Return);
        QCOMPARE(QString(h.form.fld_phone.m_val), QStringLiteral("(416)-5551234"));
    }

    // Percentages with four decimals and amounts with cents, as a file may
    // hold them: focus passing through every editor of every page changes
    // none of them.
    void shownValuesRoundTrip()
    {
        TaxData_UHT2900 form;
        form.fld_265.m_val = 12.3456;
        form.fld_275_1.m_val = 33.3333;
        form.fld_280.m_val = 1234.56;
        PageHost host(form);
        // A percentage shows its four stored decimals, and an amount with cents shows them
        // although amounts have no decimals.
        QCOMPARE(host.pages().at(1)->findChild<DoubleLineEdit*>("fld_275_1")->text(), QStringLiteral("33.3333"));
        QCOMPARE(host.pages().at(1)->findChild<DoubleLineEdit*>("fld_280")->text(), QStringLiteral("1234.56"));
        // focusPassProblems lists each editor whose stored value changes when focus passes through
        // it.
        const QStringList problems = focusPassProblems(host);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QUILLET_TEST_MAIN(TestUHT2900Pages)
#include "tst_uht2900pages.moc"
