/*
 * Checks the COVID-19 T2200 declaration form and its single page. The data class is checked for
 * its form type, field table and field count, that checkHoldsDataOnly accepts it for three seeds,
 * and that getUIPages appends one page numbered 2. The page built by each constructor is then
 * compared item by item with the grids t2200Layout describes, and its looks, question groups and
 * bindings are checked. Each test makes its own form and page, so no state passes from one test to
 * the next.
 */
#include "t2200/TaxData_T2200Covid19.h"
#include "t2200/TaxForm_T2200Covid19_tab1.h"

#include "FormClassCheck.h"
#include "FormFieldCheck.h"
#include "LayoutDescription.h"
#include "PageCheck.h"
#include "PageHost.h"
#include "TestPalette.h"

#include "BaseTaxPage.h"
#include "StringLineEdit.h"
#include "StyledDateEdit.h"
#include "UnderlineLabel.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QtTest>

using namespace testsupport;

namespace {

const char* const kPageClass = "TaxForm_T2200Covid19_tab1";
const char* const HEADING = "12pt bold";

// Every field of the form's table, paired with the kind and size text checkFieldTable compares
// with; the 15 entries match the 15 bindings textConstructor expects.
const std::vector<ExpectedField> kT2200Fields = {
    {"fld_Lastname", "text 80"},        {"fld_Firstname", "text 80"},
    {"fld_Taxyear", "text 4"},          {"fld_EmpAddr", "text 120"},
    {"fld_iWorkHome", "question"},      {"fld_iReimburse", "question"},
    {"fld_iIncT4Slip", "question"},     {"fld_NameEmployer", "text 80"},
    {"fld_PhoneNum", "text 20"},        {"fld_PhoneExt", "text 8"},
    {"fld_NameAuthPerson", "text 80"},  {"fld_SignDateEmployer", "date 0"},
    {"fld_NameEmployee", "text 80"},    {"fld_SIN", "text 20"},
    {"fld_SignDateTaxpayer", "date 0"},
};

// Each row pairs a button group's object name with its caption. Both t2200Layout and questions()
// walk these rows in order, so the order sets the grid rows 3 to 5 and the caption label names.
const char* const kQuestions[][2] = {
    {"fld_iWorkHome", "Did this employee work from home due to COVID-19?"},
    {"fld_iReimburse", "Did you or will you reimburse this employee for any of their home office expenses?"},
    {"fld_iIncT4Slip", "Was the amount included on this employee's T4 slip?"},
};

// Builds the expected description lines of the page's three grids in creation order. layout()
// checks them with checkLayout and textConstructor with describeLayout, so both constructors must
// build the same grid.
QStringList t2200Layout()
{
    ExpectedLayout e;
    e.grid("gridLayout");
    e.gap(0, 28);
    e.line(0, 1, 4, "line");
    e.rightEdge(0, 5);
    e.label(1, 1, 3, "Declaration of Conditions of Employment for Working at Home Due to COVID-19", HEADING);
    e.label(2, 1, 3, "Part A - Employee Information", HEADING);
    e.label(3, 1, "Last name");
    e.label(3, 2, "First name");
    e.label(3, 3, "Tax year");
    e.widget(4, 1, "StringLineEdit", "fld_Lastname");
    e.widget(4, 2, "StringLineEdit", "fld_Firstname");
    e.widget(4, 3, "StringLineEdit", "fld_Taxyear", "max 4");
    e.label(5, 1, 3, "Employer Address");
    e.widget(6, 1, 3, "StringLineEdit", "fld_EmpAddr");
    e.widths(7, 8, {150, 150, 50});

    // Part B's heading keeps the page font.
    e.grid("gridLayout1");
    e.gap(0, 28);
    e.label(1, 1, 13, "Part B - Conditions of employment");
    e.gap(2, 16);
    int row = 3;
    for (const auto& q : kQuestions) {
        // The first caption keeps the bare name and the later ones take a number: row 4 gives
        // underlineLabel1 and row 5 gives underlineLabel2.
        const QString name = row == 3 ? QStringLiteral("underlineLabel")
                                      : QStringLiteral("underlineLabel%1").arg(row - 3);
        e.namedLabel(row, 1, 12, qPrintable(name), QLatin1String(q[1]));
        e.hbox(row, 13, 13, q[0], {"Yes", "No"});
        ++row;
    }
    // Thirteen widths, seven of 35 and six of 25, one per column of the question grid.
    e.widths(6, 8, {35, 35, 35, 35, 35, 35, 35, 25, 25, 25, 25, 25, 25}, 7);

    e.grid("gridLayout2");
    e.gap(0, 28);
    e.label(1, 1, 4, "Employer declaration", HEADING);
    // Three empty labels at rows 2 to 4; layout() checks they keep the names label8 to label10 and
    // stay empty.
    e.label(2, 1, 4, "");
    e.label(3, 1, 4, "");
    e.label(4, 1, 4, "");
    e.label(5, 1, "Name of employer");
    e.label(5, 2, 4, "Phone");
    e.widget(6, 1, "StringLineEdit", "fld_NameEmployer");
    e.widget(6, 2, "StringLineEdit", "fld_PhoneNum", "max 20");
    e.label(6, 3, "ext.");
    e.widget(6, 4, "StringLineEdit", "fld_PhoneExt", "max 8");
    e.label(7, 1, "Name and title of authorized person");
    e.label(7, 2, 4, "Date");
    e.widget(8, 1, "StringLineEdit", "fld_NameAuthPerson");
    e.widget(8, 2, 4, "StyledDateEdit", "fld_SignDateEmployer");
    e.gap(9, 16);
    e.label(10, 1, 4, "This section is to be completed by the employee if this form is requested by the CRA");
    e.label(11, 1, "Name of employee");
    e.label(11, 2, "S.I.N.");
    e.label(11, 3, 4, "Date");
    e.widget(12, 1, "StringLineEdit", "fld_NameEmployee");
    e.widget(12, 2, "StringLineEdit", "fld_SIN", "max 20");
    e.widget(12, 3, 4, "StyledDateEdit", "fld_SignDateTaxpayer");
    e.widths(13, 18, {150, 60, 10, 30});
    e.line(14, 1, 5, "line1");
    e.rightEdge(14, 6);
    return e.lines;
}

} // namespace

class TestT2200 : public QObject
{
    Q_OBJECT

private slots:
    void fieldList()
    {
        TaxData_T2200Covid19 form;
        // The form must report the T2200 type.
        QCOMPARE(form.getFormType(), int(FORM_T2200));
        checkFieldTable(form, kT2200Fields);
        // Checks the class's field list against its FIELD_COUNT.
        checkFormFieldList<TaxData_T2200Covid19>(TaxData_T2200Covid19::FIELD_COUNT);
    }

    // Seed 0 leaves a new form with its questions unanswered; seeds 1 and 2 fill every field, each
    // with other values.
    void computesAndChecksNothing_data()
    {
        QTest::addColumn<int>("seed");
        QTest::newRow("a new form, questions unanswered") << 0;
        QTest::newRow("every field set") << 1;
        QTest::newRow("every field set otherwise") << 2;
    }

    void computesAndChecksNothing()
    {
        QFETCH(int, seed);
        checkHoldsDataOnly<TaxData_T2200Covid19>(seed);
    }

    // Each call appends one page of its own, numbered 2, behind those the
    // list held.
    void getUIPagesAppendsPageTwo()
    {
        TaxData_T2200Covid19 form;
        checkGetUIPagesAppends(form, "TaxForm_T2200Covid19_tab1", 2);
    }

    void pageChecks()
    {
        TaxData_T2200Covid19 form;
        checkFormPages(form, 1);
    }

    void layout()
    {
        TaxData_T2200Covid19 form;
        // Page number 2, as getUIPages numbers it, with no parent widget.
        TaxForm_T2200Covid19_tab1 page(2, &form, nullptr);
        QCOMPARE(page.objectName(), QString::fromLatin1(kPageClass));
        QCOMPARE(page.windowTitle(), QString::fromLatin1(kPageClass));
        // The page keeps a fixed 735 by 630 size and paints no background of its own.
        QCOMPARE(page.size(), QSize(735, 630));
        QVERIFY(!page.autoFillBackground());
        checkLayout(&page, t2200Layout());
        // The three empty labels keep their names.
        for (const char* name : {"label8", "label9", "label10"})
            QVERIFY2(page.findChild<QLabel*>(name)->text().isEmpty(), name);
        // The questions are underlined captions with no wrap of their own.
        const QList<UnderlineLabel*> captions = page.findChildren<UnderlineLabel*>();
        QCOMPARE(captions.size(), 3);
        for (const UnderlineLabel* caption : captions) {
            QVERIFY(!caption->wordWrap());
            QCOMPARE(caption->margin(), 0);
            QCOMPARE(caption->minimumSize(), QSize(0, 0));
        }
        // Every date editor shows year, month and day and takes focus by tab and by click.
        for (const StyledDateEdit* edit : page.findChildren<StyledDateEdit*>()) {
            QCOMPARE(edit->displayFormat(), QStringLiteral("yyyy/MM/dd"));
            QCOMPARE(edit->focusPolicy(), Qt::StrongFocus);
        }
        // The telephone editor takes free text: it has no input mask.
        QVERIFY(page.findChild<StringLineEdit*>("fld_PhoneNum")->inputMask().isEmpty());
    }

    // Yes is 0 and No 1; an unanswered question checks neither. A click on
    // "No" for the reimbursement stores 1 and sets off the recalculation.
    void questions()
    {
        TaxData_T2200Covid19 form;
        PageHost host(form);
        // PageHost builds and binds the form's pages; the front one is the only page.
        BaseTaxPage* page = host.pages().front();
        for (const auto& q : kQuestions) {
            auto* group = page->findChild<QButtonGroup*>(q[0]);
            QVERIFY(group);
            QCOMPARE(group->buttons().size(), 2);
            // Each button is named after its group with _0 or _1, and its group id is the value
            // the form stores.
            QCOMPARE(group->id(page->findChild<QRadioButton*>(QLatin1String(q[0]) + "_0")), 0);
            QCOMPARE(group->id(page->findChild<QRadioButton*>(QLatin1String(q[0]) + "_1")), 1);
            QCOMPARE(group->checkedButton(), nullptr);
        }
        // Cleared so that only the click's report is counted.
        host.reports().clear();
        page->findChild<QRadioButton*>("fld_iReimburse_1")->click();
        QCOMPARE(form.fld_iReimburse.m_val, 1);
        QCOMPARE(host.reports().size(), size_t(1));
        QCOMPARE(host.reports().front().field, static_cast<CField*>(&form.fld_iReimburse));
        QCOMPARE(host.reports().front().value.toInt(), 1);
        // The two questions not clicked keep -1, the unanswered value.
        QCOMPARE(form.fld_iWorkHome.m_val, -1);
        QCOMPARE(form.fld_iIncT4Slip.m_val, -1);
    }

    void textConstructor()
    {
        TaxData_T2200Covid19 form;
        // The title constructor must build the same grid as the numbered one.
        TaxForm_T2200Covid19_tab1 page("Declaration", &form, nullptr);
        QCOMPARE(page.getTitle(), QStringLiteral("Declaration"));
        QCOMPARE(describeLayout(&page), t2200Layout());
        page.syncData();
        // syncData binds the fields: one binding for each of the 15 fields in kT2200Fields.
        QCOMPARE(page.bindings().size(), size_t(15));
    }
};

QUILLET_TEST_MAIN(TestT2200)
#include "tst_t2200.moc"
