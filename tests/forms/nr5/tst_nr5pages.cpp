/*
 * Tests the two NR5 pages: TaxForm_NR5_tab1, which getUIPages makes, and TaxForm_NR5_tab2, the
 * certification page, built here through makeCertificationPage. The expected grid layouts are
 * written out with ExpectedLayout and compared against the real pages. PageHost builds pages over
 * a form so the tests can read their bindings, their widgets' first state and how clicks and
 * typing reach the form's fields. Together the two pages must bind every field except
 * fld_TaxYearPrint.
 */
#include "nr5/TaxData_NR5.h"
#include "nr5/TaxForm_NR5_tab1.h"
#include "nr5/TaxForm_NR5_tab2.h"

#include "LayoutDescription.h"
#include "PageCheck.h"
#include "PageHost.h"
#include "TestPalette.h"

#include "BaseTaxPage.h"
#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"
#include "GlobalTables.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "StyledDateEdit.h"

#include <QtTest>

#include <memory>

using namespace testsupport;

namespace {

// Style tag of every section heading in both expected layouts.
const char* const HEADING = "12pt bold";

// The certification page, which no getUIPages makes, made directly.
int makeCertificationPage(CTaxData_Form& form, std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    // Numbered 2, after the single page getUIPages makes.
    pages.push_back(new TaxForm_NR5_tab2(2, &form, parent));
    // The count of pages pushed, always one here, as checkFormPages and PageHost take from a page
    // maker.
    return 1;
}

QStringList identificationLayout()
{
    // Each call records one expected entry at a grid row and column; where a third number follows,
    // it is the last column spanned, e.g. label(3, 1, 2, ...) covers columns 1 to 2.
    ExpectedLayout e;
    // Section 3
    e.grid("gridLayout");
    // Row 0 opens with a gap of 28 and a rule over columns 1 to 6, column 7 holding the right
    // edge.
    e.gap(0, 28);
    e.line(0, 1, 6, "line");
    e.rightEdge(0, 7);
    e.gap(1, 16);
    e.label(2, 1, 5, "Section 3 - Identification", HEADING);
    e.label(3, 1, 2, "First name:");
    e.label(3, 3, "Last name:");
    e.label(3, 4, "S.I.N. or ITN");
    e.widget(4, 1, 2, "StringLineEdit", "fld_fn", "max 40");
    e.widget(4, 3, "StringLineEdit", "fld_ln", "max 40");
    e.widget(4, 4, "StringLineEdit", "fld_SIN", "max 9");
    e.label(5, 1, 4, "Mailing Address");
    e.label(5, 5, "Date of birth");
    e.widget(6, 1, 4, "StringLineEdit", "fld_mailaddr");
    e.widget(6, 5, "StyledDateEdit", "fld_DateOfBirth");
    e.label(7, 1, 2, "City");
    e.label(7, 3, "Country");
    e.label(7, 4, "Postal code");
    e.label(7, 5, "Date of departure");
    e.widget(8, 1, 2, "StringLineEdit", "fld_city");
    e.widget(8, 3, "CT1ComboBox", "fld_country");
    e.widget(8, 4, "StringLineEdit", "fld_postcode", "max 8");
    e.widget(8, 5, "StyledDateEdit", "fld_DateOfDeparture");
    e.label(9, 1, 2, "Telephone number");
    e.label(9, 3, 4, "Spouse's name");
    e.label(9, 5, "Spouse's SIN or ITN");
    e.widget(10, 1, 2, "StringLineEdit", "fld_phone", "max 40");
    e.widget(10, 3, 4, "StringLineEdit", "fld_SpouseName");
    e.widget(10, 5, "StringLineEdit", "fld_SpouseSIN", "max 9");
    e.widths(11, 8, {35, 35, 75, 55, 70});

    // Section 4
    e.grid("gridLayout1");
    e.gap(0, 28);
    e.label(1, 1, 5, "Section 4 - Canadian benefis that you will receive", HEADING);
    e.label(2, 1, 2, "a) Social security benefits (in CAN$)");
    e.label(2, 3, 4, "Account number", "centre");
    e.label(2, 5, "Estimated annual");
    e.label(3, 5, "amount (CAN$)");
    // One row per social security benefit: check box, account number field, amount field, and the
    // text shown on the check box.
    const char* const benefits[][4] = {
        {"fld_bCPPBenefit", "fld_AcctCPPBenefit", "fld_AmtCPPBenefit", "CPP benefits (do not include death benefits)"},
        {"fld_bQPPBenefit", "fld_AcctQPPBenefit", "fld_AmtQPPBenefit", "QPP benefits (do not include death benefits)"},
        {"fld_bDeathBenefit", "fld_AcctDeathBenefit", "fld_AmtDeathBenefit", "CPP/QPP death benefits"},
        {"fld_bOASBenefit", "fld_AcctOASBenefit", "fld_AmtOASBenefit", "OAS benefits"},
    };
    // The four benefit rows fill grid rows 4 to 7, which is why part b) starts at row 8.
    int row = 4;
    for (const auto& b : benefits) {
        // Check box over columns 1-2, account over 3-4 and amount in 5, under the headings of rows
        // 2 and 3.
        e.checkBox(row, 1, 2, b[0], QLatin1String(b[3]));
        e.widget(row, 3, 4, "StringLineEdit", b[1], "max 40");
        e.widget(row, 5, "DoubleLineEdit", b[2]);
        ++row;
    }
    e.label(8, 1, 4, "b) Other Canadian benefits (in CAN$)");
    e.widget(8, 5, "DoubleLineEdit", "fld_AmtOther");
    // Pension, periodic and lump-sum share row 9, each a check box of its own.
    e.checkBox(9, 1, 1, "fld_bPensionPmt", "Pension payment");
    e.checkBox(9, 2, 2, "fld_bPeriodic", "periodic");
    e.checkBox(9, 3, 3, "fld_bLumpsum", "lump-sum payment");
    e.checkBox(10, 1, 3, "fld_bRRSP", "RRSP payment");
    e.widget(10, 4, "DoubleLineEdit", "fld_AmtRRSP");
    e.checkBox(11, 1, 3, "fld_bRRIF", "RRIF payment (please give minimum amount)");
    e.widget(11, 4, "DoubleLineEdit", "fld_AmtRRIF");
    e.checkBox(12, 1, 2, "fld_bOther", "Other (please specify type)");
    e.widget(12, 3, 5, "StringLineEdit", "fld_OtherSpec");
    e.widths(13, 8, {100, 50, 50, 50, 50});
    e.line(14, 1, 6, "line1");
    e.rightEdge(14, 7);
    return e.lines;
}

QStringList certificationLayout()
{
    ExpectedLayout e;
    // The certification grid reuses the names gridLayout, line and line1 but spans one column
    // fewer, rules over 1 to 5 with the edge at 6.
    e.grid("gridLayout");
    e.gap(0, 28);
    e.line(0, 1, 5, "line");
    e.rightEdge(0, 6);
    e.label(1, 1, 4, "Section 8 - Certification", HEADING);
    e.gap(2, 16);
    // The certification sentence is split over three cells so that fld_CertName sits inline after
    // "I".
    e.label(3, 1, "I");
    e.widget(3, 2, "StringLineEdit", "fld_CertName");
    e.label(3, 3, 4, ", certify that the information given on this form is, to the best of");
    e.label(4, 1, 4,
            "my knowledge, correct and complete. I understand and agree with the terms outlined in Section 1, "
            "Information and terms of agreement.");
    e.gap(5, 16);
    e.label(6, 1, 3, "Date:", "right");
    e.widget(6, 4, "StyledDateEdit", "fld_SignDate");
    e.gap(7, 16);
    e.widths(8, 8, {10, 125, 200, 60});
    e.line(9, 1, 5, "line1");
    e.rightEdge(9, 6);
    return e.lines;
}

// The names of the page's bindings, in the maps' order.
QStringList boundNames(const BaseTaxPage& page)
{
    // Each entry reads "<kind> <field name>", e.g. "check box fld_bRRSP"; sorting makes the list
    // independent of the order bindings() gives, and the kind prefix is what bindings() below
    // filters on.
    QStringList names;
    for (const BaseTaxPage::Binding& b : page.bindings())
        names << QStringLiteral("%1 %2").arg(QLatin1String(BaseTaxPage::kindName(b.kind)), b.name);
    names.sort();
    return names;
}

} // namespace

class TestNR5Pages : public QObject
{
    Q_OBJECT

private slots:
    void pageChecks()
    {
        TaxData_NR5 form;
        // Expects one page from the form's own getUIPages.
        checkFormPages(form, 1);
    }

    // The certification page passes the same checks, made directly.
    void certificationPageChecks()
    {
        TaxData_NR5 form;
        // The lambda takes the place of getUIPages, so the same checks run on the certification
        // page, again expecting one page.
        checkFormPages(form, 1, [&form](std::list<BaseTaxPage*>& pages, QWidget* parent) {
            return makeCertificationPage(form, pages, parent);
        });
    }

    void layouts()
    {
        TaxData_NR5 form;
        TaxForm_NR5_tab1 page1(1, &form, nullptr);
        TaxForm_NR5_tab2 page2(2, &form, nullptr);
        // Both pages must share object name and window title equal to the class name, a 735x630
        // size, no auto-filled background and BaseTaxPage as direct base class.
        for (BaseTaxPage* page : std::initializer_list<BaseTaxPage*>{&page1, &page2}) {
            const QString cls = QLatin1String(page->metaObject()->className());
            QCOMPARE(page->objectName(), cls);
            QCOMPARE(page->windowTitle(), cls);
            QCOMPARE(page->size(), QSize(735, 630));
            QVERIFY(!page->autoFillBackground());
            QCOMPARE(page->metaObject()->superClass(), &BaseTaxPage::staticMetaObject);
            // Every date edit shows yyyy/MM/dd and takes focus both by Tab and by click.
            for (const StyledDateEdit* edit : page->findChildren<StyledDateEdit*>()) {
                QCOMPARE(edit->displayFormat(), QStringLiteral("yyyy/MM/dd"));
                QCOMPARE(edit->focusPolicy(), Qt::StrongFocus);
            }
        }
        checkLayout(&page1, identificationLayout());
        checkLayout(&page2, certificationLayout());
        // Unlike the date edits, the country combo takes focus by Tab only.
        QCOMPARE(page1.findChild<CT1ComboBox*>("fld_country")->focusPolicy(), Qt::TabFocus);
        QVERIFY(page1.findChild<StringLineEdit*>("fld_phone")->inputMask().isEmpty());
    }

    // Page 1 edits 34 fields; the certification page the other two with a
    // widget; the print year has none.
    void bindings()
    {
        TaxData_NR5 form;
        PageHost host(form);
        // getUIPages gives one page, so the certification page is absent from this host.
        QCOMPARE(host.pages().size(), size_t(1));
        const QStringList page1 = boundNames(*host.pages().front());
        QCOMPARE(page1.size(), 34);
        // Kind counts add up to the 34 bindings: 14 text (nine identification fields, four account
        // numbers, the "other" specification), 10 check boxes, 7 amounts, 2 dates and 1 combo.
        QCOMPARE(page1.filter(QRegularExpression("^text ")).size(), 14);
        QCOMPARE(page1.filter(QRegularExpression("^check box ")).size(), 10);
        QCOMPARE(page1.filter(QRegularExpression("^amount ")).size(), 7);
        QCOMPARE(page1.filter(QRegularExpression("^date ")).size(), 2);
        QCOMPARE(page1.filter(QRegularExpression("^combo ")).size(), 1);
        // The country combo offers one entry per row of Global_Countries_Info.
        QCOMPARE(host.pages().front()->findChild<CT1ComboBox*>("fld_country")->count(), Global_Countries_Info.size());

        // A second host over the same form builds only the certification page.
        PageHost certification(form, [&form](std::list<BaseTaxPage*>& pages, QWidget* parent) {
            return makeCertificationPage(form, pages, parent);
        });
        QCOMPARE(boundNames(*certification.pages().front()), QStringList({"date fld_SignDate", "text fld_CertName"}));
        // Every field but the print year has a widget on one of the two.
        QStringList bound;
        // Names from both pages are merged; a field bound on both would appear twice and break the
        // equality below.
        for (const PageHost* h : {&host, &certification}) {
            for (const BaseTaxPage::Binding& b : h->pages().front()->bindings())
                bound << b.name;
        }
        bound.sort();
        QStringList fields;
        for (const CField* field : form.getFieldList())
            fields << field->objectName();
        // The print year is the one field left unbound, leaving 36 names to match.
        fields.removeOne(QStringLiteral("fld_TaxYearPrint"));
        fields.sort();
        QCOMPARE(bound, fields);
    }

    // A new NR5 shows nothing filled in.
    void newFormShowsNothing()
    {
        TaxData_NR5 form;
        PageHost host(form);
        const BaseTaxPage* page = host.pages().front();
        for (const StringLineEdit* edit : page->findChildren<StringLineEdit*>())
            QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
        for (const DoubleLineEdit* edit : page->findChildren<DoubleLineEdit*>())
            QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
        for (const StyledCheckBox* box : page->findChildren<StyledCheckBox*>())
            QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
        // The country combo starts on its first entry.
        QCOMPARE(page->findChild<CT1ComboBox*>("fld_country")->currentIndex(), 0);
        for (const StyledDateEdit* edit : page->findChildren<StyledDateEdit*>())
            QVERIFY2(edit->dateValue().isNull(), qPrintable(edit->objectName()));
    }

    // A check box changes its own field only: the row's account number and
    // amount keep their values and stay editable, and "periodic" and
    // "lump-sum payment" may both be on.
    void checkBoxesAreIndependent()
    {
        TaxData_NR5 form;
        // An account number and amount are set before the page is built, so the page starts out
        // showing them.
        form.fld_AcctCPPBenefit = "CPP-1";
        form.fld_AmtCPPBenefit = 1200.0;
        PageHost host(form);
        BaseTaxPage* page = host.pages().front();
        const QVariantList start = formValues(form);
        for (const char* name : {"fld_bCPPBenefit", "fld_bPeriodic", "fld_bLumpsum", "fld_bPensionPmt"}) {
            // A fresh snapshot per click, so each click must change its own field and nothing
            // else, e.g. not the CPP account or amount.
            const QVariantList before = formValues(form);
            page->findChild<StyledCheckBox*>(name)->click();
            QCOMPARE(changedFields(form, before), QStringList{QLatin1String(name)});
        }
        // Periodic and lump-sum are both on after being clicked in turn; neither click cleared the
        // other.
        QVERIFY(form.fld_bPeriodic.m_val);
        QVERIFY(form.fld_bLumpsum.m_val);
        // Names come in the form's field order, not click order, hence pension payment before
        // periodic.
        QCOMPARE(changedFields(form, start),
                 QStringList({"fld_bCPPBenefit", "fld_bPensionPmt", "fld_bPeriodic", "fld_bLumpsum"}));
        auto* account = page->findChild<StringLineEdit*>("fld_AcctCPPBenefit");
        auto* amount = page->findChild<DoubleLineEdit*>("fld_AmtCPPBenefit");
        QVERIFY(account->isEnabled() && !account->isReadOnly());
        QVERIFY(amount->isEnabled() && !amount->isReadOnly());
        QCOMPARE(account->text(), QStringLiteral("CPP-1"));
        // The 1200.0 preset shows as "1200", without decimals.
        QCOMPARE(amount->text(), QStringLiteral("1200"));
        // Selecting all before typing replaces "1200" with "850"; Return then commits the edit to
        // the field.
        amount->setFocus();
        amount->selectAll();
        QTest::keyClicks(amount, "850");
        QTest::keyClick(amount, Qt::Key_Return);
        QCOMPARE(form.fld_AmtCPPBenefit.m_val, 850.0);
        // Editing the amount leaves the CPP check box on.
        QVERIFY(form.fld_bCPPBenefit.m_val);
    }

    // The page made from a text is the same page.
    void textConstructors()
    {
        TaxData_NR5 form;
        // Pages built from a title text rather than a page number; page1 must keep that title.
        TaxForm_NR5_tab1 page1("Application", &form, nullptr);
        TaxForm_NR5_tab2 page2("Certification", &form, nullptr);
        QCOMPARE(page1.getTitle(), QStringLiteral("Application"));
        // The layouts must equal those of the pages built from numbers.
        QCOMPARE(describeLayout(&page1), identificationLayout());
        QCOMPARE(describeLayout(&page2), certificationLayout());
        // After syncData the pages must hold the same 34 and 2 bindings as the numbered pages.
        page1.syncData();
        page2.syncData();
        QCOMPARE(page1.bindings().size(), size_t(34));
        QCOMPARE(page2.bindings().size(), size_t(2));
    }
};

QUILLET_TEST_MAIN(TestNR5Pages)
#include "tst_nr5pages.moc"
