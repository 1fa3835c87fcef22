/*
 * Tests the T183 page TaxForm_T183Trust_tab1, built by the form's getUIPages or by its two
 * constructors. The layout is compared, item by item, with the description that t183Layout builds.
 * The bindings are compared with kBindings. HostedT183 places the form in a PageHost, which binds
 * its single page so that clicks and typing reach the form. RecordingHost stands in for a host and
 * collects the events of the two e-signature buttons. The auto-DCN tests depend on the clock: init
 * fixes it to CLOCK, and some tests move it within the day.
 */
#include "t183/TaxData_T183Trust.h"
#include "t183/TaxForm_T183Trust_tab1.h"

#include "LayoutDescription.h"
#include "PageCheck.h"
#include "PageHost.h"
#include "PageNoticeRecorder.h"
#include "TestPalette.h"

#include "BaseTaxPage.h"
#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"
#include "Formats.h"
#include "GlobalTables.h"
#include "ScrollTaxForm.h"
#include "StringLineEdit.h"
#include "StyledDateEdit.h"
#include "StyledDateTimeEdit.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace testsupport;

namespace {

// The page's class name, which getUIPagesMakesTheOnePage also expects as the page's object name
// and window title.
const char* const kPageClass = "TaxForm_T183Trust_tab1";
// The font description every part heading is expected to carry.
const char* const HEADING = "12pt bold";

// The time the DCN tests run at: 13:05 gives the time characters "N05"
// (hour 13 as the letter N, then the minutes).
const QDateTime CLOCK(QDate(2024, 3, 7), QTime(13, 5, 9));

// The page as its layout makes it, from the page's tables.
QStringList t183Layout()
{
    // Each call appends one item's description to e.lines. checkLayout compares the lists in
    // order, so the calls must follow the order in which the page creates its items.
    ExpectedLayout e;

    // Part A
    e.grid("gridLayout");
    e.gap(0, 28);
    e.line(0, 1, 6, "line");
    e.rightEdge(0, 7);
    e.label(1, 1, 5, "Part A - Identification and address", HEADING);
    e.checkBox(2, 1, 5, "fld_bFirstTime", "Check if the trust is a first time filer.");
    e.label(3, 1, 2, "Trust Name");
    e.label(3, 3, "Province/Territory or State");
    e.label(3, 4, "Residence Countryat the end of tax year.");
    e.label(3, 5, "Trust account number");
    e.widget(4, 1, 2, "StringLineEdit", "fld_trust_name");
    e.widget(4, 3, "CT1ComboBox", "fld_trust_prov");
    e.widget(4, 4, "CT1ComboBox", "fld_trust_country");
    e.widget(4, 5, "StringLineEdit", "fld_TN", "max 9");
    e.label(5, 1, 2, "Athlete's Name (if applicable)");
    e.widget(5, 3, 5, "StringLineEdit", "fld_athlete_name");
    e.label(6, 1, 3, "Name of trustee, executor");
    e.label(6, 4, 5, "Phone");
    e.widget(7, 1, 3, "StringLineEdit", "fld_trustee_name");
    // The input mask sets the length: its 13 places, not the 20 the layout
    // gives first.
    e.widget(7, 4, 5, "StringLineEdit", "fld_phone", "max 13");
    e.label(8, 1, "Mailing address");
    e.label(8, 2, "City");
    e.label(8, 3, "Prov./Terr. Or State");
    e.label(8, 4, "Country");
    e.label(8, 5, "Postal code");
    e.widget(9, 1, "StringLineEdit", "fld_addr");
    e.widget(9, 2, "StringLineEdit", "fld_city");
    e.widget(9, 3, "CT1ComboBox", "fld_prov");
    e.widget(9, 4, "CT1ComboBox", "fld_country");
    e.widget(9, 5, "StringLineEdit", "fld_postcode", "max 20");
    e.widths(10, 8, {75, 35, 75, 55, 50});

    // Part B: each amount's caption runs up to its editor in the last column.
    e.grid("gridLayout1");
    e.gap(0, 28);
    e.label(1, 1, 14, "Part B - Declaration of amounts from your General Income Tax and Benefits Return (mandatory)",
            HEADING);
    e.label(2, 1, 6, "Select the:");
    // row counts the grid rows of Part B from 3, after the heading at 1 and "Select the:" at 2. It
    // reaches 17 by the widths call: a radio at 3, six amounts at 4 to 9, a radio at 10, three
    // amounts at 11 to 13, three radios sharing 14, and two amounts at 15 and 16.
    int row = 3;
    int captions = 0;
    // Each amount takes a full row, with a caption label and its editor in column 14. The labels
    // are named underlineLabel, then underlineLabel1, underlineLabel2 and so on, so the third
    // amount's label is underlineLabel2.
    const auto amount = [&](const char* caption, const char* name) {
        const QString label = captions == 0 ? QStringLiteral("underlineLabel")
                                            : QStringLiteral("underlineLabel%1").arg(captions);
        ++captions;
        e.namedLabel(row, 2, 13, qPrintable(label), QLatin1String(caption));
        e.widget(row, 14, "DoubleLineEdit", name);
        ++row;
    };
    e.radio(row++, 1, 13, "fld_t3_type_0", "T3 Trust Income Tax and Information Return");
    amount("Total income (line 20)", "fld_t3_total_inc");
    amount("Net income (line 50)", "fld_t3_net_inc");
    amount("Taxable income (line 56)", "fld_t3_tax_inc");
    amount("Total taxes payable (line 84)", "fld_t3_payable");
    amount("Total credits (line 93)", "fld_t3_credit");
    amount("Balance owing or refund (line 94)", "fld_t3_bal");
    e.radio(row++, 1, 13, "fld_t3_type_1", "T3 - RCA");
    amount("Total Part XI.3 tax payable or refundable in the year (line 646)", "fld_t3_XI3_payable");
    amount("Tax on advantages and prohibited investments (line 653)", "fld_t3_taxOnInv");
    amount("Balance owing or refund (line 663)", "fld_t3_rca_bal");
    // The last three return types share a single row; only the third radio moves row on.
    e.radio(row, 1, 2, "fld_t3_type_2", "T3 ATH-IND");
    e.radio(row, 3, 4, "fld_t3_type_3", "T3M");
    e.radio(row++, 5, 6, "fld_t3_type_4", "T3S");
    amount("Total taxes payable (line 190)", "fld_t3_other_payable");
    amount("Balance owing or refund (line 090)", "fld_t3_other_bal");
    e.widths(row, 8, {35, 35, 35, 35, 35, 35, 25, 25, 25, 25, 25, 25, 25, 25}, 6);

    // Part C
    e.grid("gridLayout2");
    e.gap(0, 28);
    e.label(1, 1, 4, "Part C - Electronic filer identification (mandatory)", HEADING);
    e.label(2, 1, 4,
            "By signing Part F below, I declare that the following person or firm is electronically filing the T1 "
            "return or the amended T1 return of");
    e.label(3, 1, 4, "the person named in Part A.");
    e.label(4, 1, 4, "Part F must be signed before the return is electronically transmitted.");
    e.label(5, 1, "Name of person or firm:");
    e.widget(5, 2, "StringLineEdit", "fld_efiler");
    e.label(5, 3, "Electronic filer number:", "right");
    e.widget(5, 4, "StringLineEdit", "fld_efilenum", "max 20");
    e.label(6, 3, "Representative ID:", "right");
    e.widget(6, 4, "StringLineEdit", "fld_RepID", "max 10");
    e.widths(7, 8, {90, 100, 50, 65});

    // Authorisation
    e.grid("gridLayout3");
    e.gap(0, 28);
    e.label(1, 1, 4, "Declaration and Authorization", HEADING);
    e.checkBox(2, 1, 4, "fld_represent",
               "I authorize the Canada Revenue Agency to deal with the electronic filer named in Part C as my "
               "representative.");
    e.label(3, 2, 4, "for income tax matters on my tax return.");
    e.label(4, 2, "This authorization will expire on :");
    e.label(5, 2, "Enter expiry date (YYYY/MM/DD)");
    e.widget(5, 4, "StyledDateEdit", "fld_expirydate");
    e.label(6, 1, 4,
            "The Tax Preparer Authorization Indicator will now solely serve for the purpose of the tax payer "
            "authorizing their");
    e.label(7, 1, 4,
            "tax preparer to be contacted by the CRA to request any supporting documents when CRA selects their "
            "return for");
    e.label(8, 1, 4, "pre-assessment or post-assessment review.");
    e.widths(9, 8, {15, 120, 40, 120});

    // Contact methods
    e.grid("gridLayout4");
    e.gap(0, 28);
    e.label(1, 1, 6, "Tax return pre-assessment contact method", ExpectedLayout::GROUP_HEADING);
    e.radio(2, 1, 1, "fld_contactmethod_0", "Contact tax preparer");
    e.radio(2, 2, 3, "fld_contactmethod_1", "Contact client");
    e.radio(2, 4, 4, "fld_contactmethod_2", "Not applicable");
    e.label(3, 1, 6, "Tax return post-assessment contact method", ExpectedLayout::GROUP_HEADING);
    e.radio(4, 1, 1, "fld_contactmethod_post_0", "Contact tax preparer");
    e.radio(4, 2, 3, "fld_contactmethod_post_1", "Contact client");
    e.radio(4, 4, 4, "fld_contactmethod_post_2", "Not applicable");
    e.widths(5, 8, {105, 65, 50, 90, 40, 50});

    // Part D
    e.grid("gridLayout5");
    e.gap(0, 28);
    e.label(1, 1, 5, "Part D - Document control number (mandatory)", HEADING);
    e.label(2, 1, 5, "Enter the document control number (DCN) for the individual's electronic record:");
    e.label(3, 1, 5,
            "You can manually enter a DCN (total 8 letters/digits, first 2 shows tax year), or click the following "
            "button to get one");
    // The fixed "24" shown before the six-character editor is the same prefix that getDCN puts
    // before the control number.
    e.label(4, 1, "24", "right");
    e.widget(4, 2, "StringLineEdit", "fld_controlnum", "max 6");
    e.widget(4, 3, "QPushButton", "btnT183_GEN_DOC_NUM");
    e.widget(4, 4, "QPushButton", "btnT183_GEN_DOC_NUM2");
    e.widget(4, 5, "QPushButton", "btnT183_GEN_DOC_NUM3");
    e.widths(5, 8, {16, 65, 60, 60, 60});

    // Part E, and the line that closes the page
    e.grid("gridLayout6");
    e.gap(0, 28);
    e.label(1, 1, 5, "Part E - Declaration and Authorization", HEADING);
    e.label(2, 1, 5,
            "I declare that the information entered in Part A, B, and C is correct and complete and fully discloses "
            "my income from all sources.");
    e.label(3, 1, 5,
            "I also declare that I have read the information on page 2 of this form, and that the electronic filer "
            "identified in Part C is filing my return.");
    e.label(4, 1, 5,
            "I allow this electronic filer to communicate with the Canada Revenue Agency to correct any errors or "
            "omissions.");
    e.label(5, 1, 3, "If there is a legal representative, enter Name of legal representative");
    e.widget(5, 4, 5, "StringLineEdit", "fld_LegalRepName2");
    e.checkBox(6, 1, 5, "fld_ws_bESigned",
               "Check if this T183 form was E-Signatured by the tax payer, and indicate signature date and time "
               "below.");
    e.label(7, 1, "Signature Date and Time: (yyyy/mm/dd)");
    e.widget(7, 2, 3, "StyledDateTimeEdit", "fld_ws_ESignedDate");
    e.widget(7, 4, "QPushButton", "btnT183_REQ_ESIGN");
    e.widget(7, 5, "QPushButton", "btnT183_GET_ESIGN");
    e.widths(8, 8, {105, 70, 50, 60, 120});
    e.line(9, 1, 6, "line1");
    e.rightEdge(9, 7);
    return e.lines;
}

// The bound widgets and their kinds, in the form's field order.
const std::vector<std::pair<QString, BaseTaxPage::BindingKind>> kBindings = {
    {"fld_bFirstTime", BaseTaxPage::BindBool},
    {"fld_trust_name", BaseTaxPage::BindString},
    {"fld_trust_prov", BaseTaxPage::BindCombo},
    {"fld_trust_country", BaseTaxPage::BindCombo},
    {"fld_TN", BaseTaxPage::BindString},
    {"fld_athlete_name", BaseTaxPage::BindString},
    {"fld_trustee_name", BaseTaxPage::BindString},
    {"fld_phone", BaseTaxPage::BindString},
    {"fld_addr", BaseTaxPage::BindString},
    {"fld_city", BaseTaxPage::BindString},
    {"fld_prov", BaseTaxPage::BindCombo},
    {"fld_country", BaseTaxPage::BindCombo},
    {"fld_postcode", BaseTaxPage::BindString},
    {"fld_t3_type", BaseTaxPage::BindRadio},
    {"fld_t3_total_inc", BaseTaxPage::BindFloat},
    {"fld_t3_net_inc", BaseTaxPage::BindFloat},
    {"fld_t3_tax_inc", BaseTaxPage::BindFloat},
    {"fld_t3_payable", BaseTaxPage::BindFloat},
    {"fld_t3_credit", BaseTaxPage::BindFloat},
    {"fld_t3_bal", BaseTaxPage::BindFloat},
    {"fld_t3_XI3_payable", BaseTaxPage::BindFloat},
    {"fld_t3_taxOnInv", BaseTaxPage::BindFloat},
    {"fld_t3_rca_bal", BaseTaxPage::BindFloat},
    {"fld_t3_other_payable", BaseTaxPage::BindFloat},
    {"fld_t3_other_bal", BaseTaxPage::BindFloat},
    {"fld_efiler", BaseTaxPage::BindString},
    {"fld_efilenum", BaseTaxPage::BindString},
    {"fld_RepID", BaseTaxPage::BindString},
    {"fld_represent", BaseTaxPage::BindBool},
    {"fld_expirydate", BaseTaxPage::BindDate},
    {"fld_contactmethod", BaseTaxPage::BindRadio},
    {"fld_contactmethod_post", BaseTaxPage::BindRadio},
    {"fld_controlnum", BaseTaxPage::BindString},
    {"fld_LegalRepName2", BaseTaxPage::BindString},
    {"fld_ws_bESigned", BaseTaxPage::BindBool},
    {"fld_ws_ESignedDate", BaseTaxPage::BindDateTime},
};

// A stand-in for the return view: it takes every event of the two types.
class RecordingHost : public QWidget
{
public:
    // The event types in the order they arrive, so a test can check both the count and the
    // sequence.
    QList<int> received;

protected:
    // The two e-signature event types are taken and accepted. Every other event goes on to
    // QWidget, so the host still works as a widget.
    bool event(QEvent* e) override
    {
        const int type = e->type();
        if (type == TaxForm_T183Trust_tab1::EVENTID_T183_REQ_ESIGN ||
            type == TaxForm_T183Trust_tab1::EVENTID_T183_GET_ESIGN) {
            received << int(e->type());
            return true;
        }
        return QWidget::event(e);
    }
};

// The T183 with its page in a host, as the return view hosts it.
struct HostedT183
{
    // The form is declared before the host, so it is destroyed after it. The host keeps a
    // reference to the form for its whole life.
    TaxData_T183Trust form;
    std::unique_ptr<PageHost> host;
    BaseTaxPage* page = nullptr;

    // The trust name is set before PageHost is built, so the page shows it from the start without
    // a refresh.
    explicit HostedT183(const char* trustName = "")
    {
        form.fld_trust_name = trustName;
        host.reset(new PageHost(form));
        // If the host made no page, page stays null. That is why each test checks h.page before
        // using widget().
        if (!host->pages().empty())
            page = host->pages().front();
    }

    template <typename T>
    T* widget(const char* name) const
    {
        // Looks up a page child by object name. page must not be null here.
        return page->findChild<T*>(QLatin1String(name));
    }
};

} // namespace

class TestT183Page : public QObject
{
    Q_OBJECT

private slots:
    // Under CLOCK, buttons 1 and 2 take "N05" as their time characters, which the autoDcn rows
    // expect.
    void init() { setFixedCurrentTime(CLOCK); }
    void cleanup() { setFixedCurrentTime(QDateTime()); }

    void pageChecks()
    {
        TaxData_T183Trust form;
        // The shared page checks, run for a form that has a single page.
        checkFormPages(form, 1);
    }

    void getUIPagesMakesTheOnePage()
    {
        TaxData_T183Trust form;
        QTabWidget parent;
        std::list<BaseTaxPage*> pages;
        // getUIPages returns the number of pages it made, and it uses the widget passed in as both
        // the page's parent and its host.
        QCOMPARE(form.getUIPages(pages, &parent), 1);
        QCOMPARE(pages.size(), size_t(1));
        BaseTaxPage* page = pages.front();
        QCOMPARE(page->metaObject()->className(), kPageClass);
        QCOMPARE(page->metaObject()->superClass(), &BaseTaxPage::staticMetaObject);
        QCOMPARE(page->objectName(), QString::fromLatin1(kPageClass));
        QCOMPARE(page->windowTitle(), QString::fromLatin1(kPageClass));
        QCOMPARE(page->size(), QSize(735, 630));
        QVERIFY(!page->autoFillBackground());
        QCOMPARE(page->getPageNo(), 1);
        QCOMPARE(page->getForm(), &form);
        QCOMPARE(page->parentWidget(), &parent);
        QCOMPARE(page->getHost(), &parent);
    }

    // Every item of the layout in creation order, as the layout alone makes
    // it (not yet bound).
    void layout()
    {
        TaxData_T183Trust form;
        std::list<BaseTaxPage*> pages;
        // With no parent the page has no owner, so the unique_ptr deletes it.
        form.getUIPages(pages, nullptr);
        const std::unique_ptr<BaseTaxPage> page(pages.front());
        // No host has synced this page, so checkLayout sees the layout exactly as the constructor
        // built it.
        QVERIFY(!page->isBound());
        checkLayout(page.get(), t183Layout());
        QStringList groups;
        // Each radio group's button group is named after its field, which is how the three groups
        // are identified.
        for (const QButtonGroup* g : page->findChildren<QButtonGroup*>())
            groups << g->objectName();
        groups.sort();
        QCOMPARE(groups, QStringList({"fld_contactmethod", "fld_contactmethod_post", "fld_t3_type"}));

        // What the description leaves out: the buttons' texts, editor
        // formats, the telephone mask, focus and the read-only editors.
        const QMap<QString, QString> texts = pageTexts(page.get());
        QCOMPARE(texts.value("btnT183_GEN_DOC_NUM"), QStringLiteral("Auto DCN(1)"));
        QCOMPARE(texts.value("btnT183_GEN_DOC_NUM2"), QStringLiteral("Auto DCN(2)"));
        QCOMPARE(texts.value("btnT183_GEN_DOC_NUM3"), QStringLiteral("Auto DCN(3)"));
        QCOMPARE(texts.value("btnT183_REQ_ESIGN"), QStringLiteral("Request E-Signature"));
        QCOMPARE(texts.value("btnT183_GET_ESIGN"), QStringLiteral("Get E-Signature Time"));
        QCOMPARE(texts.value("fld_expirydate"), QStringLiteral("yyyy/MM/dd"));
        QCOMPARE(texts.value("fld_ws_ESignedDate"), QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        QCOMPARE(page->findChild<StringLineEdit*>("fld_phone")->inputMask(), QStringLiteral("(000)-0000000"));
        QStringList readOnly;
        // Line edits named "qt_..." are Qt's own children inside the date editors, so they are
        // skipped. Only the page's own read-only editors count.
        for (const QLineEdit* edit : page->findChildren<QLineEdit*>()) {
            if (edit->isReadOnly() && !edit->objectName().startsWith(QLatin1String("qt_")))
                readOnly << edit->objectName();
        }
        readOnly.sort();
        QCOMPARE(readOnly, QStringList({"fld_TN", "fld_t3_total_inc", "fld_trust_name"}));
        for (const CT1ComboBox* list : page->findChildren<CT1ComboBox*>())
            QCOMPARE(list->focusPolicy(), Qt::TabFocus);
        for (const StyledDateTimeEdit* edit : page->findChildren<StyledDateTimeEdit*>())
            QCOMPARE(edit->focusPolicy(), Qt::StrongFocus);
        for (const StyledDateEdit* edit : page->findChildren<StyledDateEdit*>())
            QCOMPARE(edit->focusPolicy(), Qt::StrongFocus);
        for (const QRadioButton* radio : page->findChildren<QRadioButton*>()) {
            QCOMPARE(radio->focusPolicy(), Qt::StrongFocus);
            QCOMPARE(radio->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
            QCOMPARE(radio->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        }
    }

    void bindings()
    {
        HostedT183 h;
        QVERIFY(h.page);
        std::vector<std::pair<QString, BaseTaxPage::BindingKind>> bound;
        for (const BaseTaxPage::Binding& b : h.page->bindings())
            bound.emplace_back(b.name, b.kind);
        // Sizes are compared first, then each expected binding is looked up by name. The order of
        // bindings() does not matter, but no binding may be missing or extra.
        QCOMPARE(bound.size(), kBindings.size());
        for (const auto& expected : kBindings) {
            const auto it = std::find_if(bound.begin(), bound.end(),
                                         [&](const auto& b) { return b.first == expected.first; });
            QVERIFY2(it != bound.end(), qPrintable(expected.first));
            // Kinds are compared through kindName, so a failure prints readable names.
            QCOMPARE(BaseTaxPage::kindName(it->second), BaseTaxPage::kindName(expected.second));
        }
        // The lists each load their own table.
        QCOMPARE(h.widget<CT1ComboBox>("fld_trust_prov")->count(), Global_Provs_Info.size());
        QCOMPARE(h.widget<CT1ComboBox>("fld_trust_country")->count(), Global_Countries_Info.size());
        // The mailing-address province list shows only CANADIAN_PROV_ROWS rows, while the trust's
        // province list shows the whole table.
        QCOMPARE(h.widget<CT1ComboBox>("fld_prov")->count(), CANADIAN_PROV_ROWS);
        QCOMPARE(h.widget<CT1ComboBox>("fld_country")->count(), Global_Countries_Info.size());
        // A new form's signature date has no date, so the editor is expected to show no text at
        // all.
        QVERIFY(h.widget<StyledDateTimeEdit>("fld_ws_ESignedDate")->text().isEmpty());
    }

    // The trust's name and number and the total income show the form's
    // values and cannot be typed into.
    void readOnlyEditorsShowTheForm()
    {
        HostedT183 h("Oak Family Trust");
        QVERIFY(h.page);
        h.form.fld_TN = "T12345678";
        h.form.fld_t3_total_inc = 1500.0;
        // refresh is needed because the values are set after the host has already filled the page.
        h.host->refresh();
        const QVariantList before = formValues(h.form);
        for (const char* name : {"fld_trust_name", "fld_TN", "fld_t3_total_inc"}) {
            auto* edit = h.widget<QLineEdit>(name);
            QVERIFY(edit->isReadOnly());
            edit->setFocus();
            // Typing digits and pressing Return into a read-only editor must neither change its
            // text nor commit anything to the form.
            QTest::keyClicks(edit, "99");
            QTest::keyClick(edit, Qt::Key_Return);
        }
        QCOMPARE(h.widget<QLineEdit>("fld_trust_name")->text(), QStringLiteral("Oak Family Trust"));
        QCOMPARE(h.widget<QLineEdit>("fld_TN")->text(), QStringLiteral("T12345678"));
        // The amount 1500.0 is expected to display as "1500".
        QCOMPARE(h.widget<QLineEdit>("fld_t3_total_inc")->text(), QStringLiteral("1500"));
        QCOMPARE(changedFields(h.form, before), QStringList());
    }

    // Any type of return may be chosen; the amounts stay editable.
    void chosenTypeKeepsTheAmountsEditable()
    {
        HostedT183 h;
        QVERIFY(h.page);
        // The order is not ascending, so every click moves away from the previous choice.
        for (int k : {4, 0, 2, 1, 3}) {
            h.widget<QRadioButton>(qPrintable(QStringLiteral("fld_t3_type_%1").arg(k)))->click();
            QCOMPARE(h.form.fld_t3_type.m_val, k);
            for (const DoubleLineEdit* edit : h.page->findChildren<DoubleLineEdit*>()) {
                QVERIFY(edit->isEnabled());
                // Choosing a type enables or disables no amount editor. Only total income stays
                // read-only.
                QCOMPARE(edit->isReadOnly(), edit->objectName() == QLatin1String("fld_t3_total_inc"));
            }
        }
        for (const char* group : {"fld_contactmethod", "fld_contactmethod_post"}) {
            for (int k : {2, 0, 1}) {
                h.widget<QRadioButton>(qPrintable(QStringLiteral("%1_%2").arg(QLatin1String(group)).arg(k)))->click();
                // The contact answers are read back through findField, as a variant converted to
                // int.
                QCOMPARE(h.form.findField(group)->getVariant().toInt(), k);
            }
        }
    }

    // Button 1 gives the first three characters of the upper-cased trust name, then the time
    // characters. Button 2 puts the time first. Button 3 gives the name part, padded on the left
    // with blanks to three characters, then the signature date's set count padded to three digits:
    // "Lu" and 7 give " LU007", and a count of 1234 gives seven characters. Buttons 1 and 2 drop
    // missing name characters instead of padding, so "Lu" gives "LUN05".
    void autoDcn_data()
    {
        QTest::addColumn<QString>("trustName");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("setCount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1: name, then the time") << "Oak Family Trust"
                                                << "btnT183_GEN_DOC_NUM" << 0 << "OAKN05";
        QTest::newRow("2: the time, then the name") << "Oak Family Trust"
                                                    << "btnT183_GEN_DOC_NUM2" << 0 << "N05OAK";
        QTest::newRow("3: name and the count") << "Oak Family Trust"
                                               << "btnT183_GEN_DOC_NUM3" << 7 << "OAK007";
        QTest::newRow("3: a count of four digits") << "Oak Family Trust"
                                                   << "btnT183_GEN_DOC_NUM3" << 1234 << "OAK1234";
        QTest::newRow("1: a two-letter name") << "Lu"
                                              << "btnT183_GEN_DOC_NUM" << 0 << "LUN05";
        QTest::newRow("2: a two-letter name") << "Lu"
                                              << "btnT183_GEN_DOC_NUM2" << 0 << "N05LU";
        QTest::newRow("3: a two-letter name") << "Lu"
                                              << "btnT183_GEN_DOC_NUM3" << 7 << " LU007";
        QTest::newRow("1: no name") << ""
                                    << "btnT183_GEN_DOC_NUM" << 0 << "N05";
        QTest::newRow("2: no name") << ""
                                    << "btnT183_GEN_DOC_NUM2" << 0 << "N05";
        QTest::newRow("3: no name") << ""
                                    << "btnT183_GEN_DOC_NUM3" << 7 << "   007";
        QTest::newRow("1: lower case") << "oak trust"
                                       << "btnT183_GEN_DOC_NUM" << 0 << "OAKN05";
        QTest::newRow("2: lower case") << "oak trust"
                                       << "btnT183_GEN_DOC_NUM2" << 0 << "N05OAK";
        QTest::newRow("3: lower case") << "oak trust"
                                       << "btnT183_GEN_DOC_NUM3" << 0 << "OAK000";
        QTest::newRow("3: accents") << QStringLiteral("été") << "btnT183_GEN_DOC_NUM3" << 12
                                    << QStringLiteral("ÉTÉ012");
        QTest::newRow("1: blanks and marks stay") << "A & B"
                                                  << "btnT183_GEN_DOC_NUM" << 0 << "A &N05";
    }

    // Each button replaces the DCN, typed or not, and the editor shows the
    // new one at once; no other field changes and nothing is recalculated.
    void autoDcn()
    {
        QFETCH(QString, trustName);
        QFETCH(QString, button);
        QFETCH(int, setCount);
        QFETCH(QString, expected);
        HostedT183 h(qPrintable(trustName));
        QVERIFY(h.page);
        auto* dcn = h.widget<StringLineEdit>("fld_controlnum");
        // A typed value is committed with Return first, so the test shows that the button replaces
        // a DCN the user typed.
        dcn->setFocus();
        QTest::keyClicks(dcn, "TYPED1");
        QTest::keyClick(dcn, Qt::Key_Return);
        QCOMPARE(QString(h.form.fld_controlnum.m_val), QStringLiteral("TYPED1"));
        // The set count is stored before the snapshot, so only the button's own change shows
        // afterwards.
        h.form.fld_ws_ESignedDate.m_nSetCount = setCount;
        // A marker in the printed DCN shows whether the click triggered a Calculate; the value
        // must still be "before" afterwards.
        h.form.fld_DCNPrint = "before";
        // The host's reports are cleared, so any report caused by the click would show up.
        h.host->reports().clear();
        const QVariantList before = formValues(h.form);

        h.widget<QPushButton>(qPrintable(button))->click();
        QCOMPARE(QString(h.form.fld_controlnum.m_val), expected);
        // The editor shows what fits its six places.
        QCOMPARE(dcn->text(), expected.left(6));
        QCOMPARE(changedFields(h.form, before), QStringList({"fld_controlnum"}));
        QVERIFY(h.host->reports().empty());
        QCOMPARE(QString(h.form.fld_DCNPrint.m_val), QStringLiteral("before"));
    }

    // The time characters change within a day.
    void autoDcnFollowsTheClock()
    {
        HostedT183 h("Oak");
        QVERIFY(h.page);
        setFixedCurrentTime(QDateTime(QDate(2024, 3, 7), QTime(9, 42, 0)));
        h.widget<QPushButton>("btnT183_GEN_DOC_NUM")->click();
        // Hour 9 gives J and hour 21 gives V: the letter that many places after A, just as 13
        // gives N.
        QCOMPARE(QString(h.form.fld_controlnum.m_val), QStringLiteral("OAKJ42"));
        setFixedCurrentTime(QDateTime(QDate(2024, 3, 7), QTime(21, 17, 0)));
        h.widget<QPushButton>("btnT183_GEN_DOC_NUM")->click();
        QCOMPARE(QString(h.form.fld_controlnum.m_val), QStringLiteral("OAKV17"));
    }

    void autoDcnDiffersEveryMinuteOfADay_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Auto DCN(1)") << "btnT183_GEN_DOC_NUM";
        QTest::newRow("Auto DCN(2)") << "btnT183_GEN_DOC_NUM2";
    }

    // Clicks in any two minutes of one day give two numbers, of six
    // characters each; 01:15 and 02:15 once gave the same.
    void autoDcnDiffersEveryMinuteOfADay()
    {
        QFETCH(QString, button);
        HostedT183 h("Oak");
        QVERIFY(h.page);
        auto* click = h.widget<QPushButton>(qPrintable(button));
        QHash<QString, QTime> seen;
        for (int minute = 0; minute < 24 * 60; ++minute) {
            // Second 59 of each minute is used, so all 1440 minutes of the day are covered.
            const QTime at(minute / 60, minute % 60, 59);
            setFixedCurrentTime(QDateTime(QDate(2024, 3, 7), at));
            click->click();
            const QString dcn = h.form.fld_controlnum.m_val;
            QCOMPARE(dcn.size(), 6);
            // On a repeat, the message names the DCN and both times that produced it.
            QVERIFY2(!seen.contains(dcn),
                     qPrintable(QStringLiteral("%1 at %2 and %3").arg(dcn, seen.value(dcn).toString(), at.toString())));
            seen.insert(dcn, at);
        }
        // CLOCK is restored, because the loop left the clock at 23:59:59.
        setFixedCurrentTime(CLOCK);
    }

    // The e-signature buttons each hand their host one event, also after
    // the page went into its scrolling frame; they change no field and
    // emit no signalCalc.
    void eSignatureButtonsReachTheHost()
    {
        TaxData_T183Trust form;
        RecordingHost host;
        std::list<BaseTaxPage*> pages;
        form.getUIPages(pages, &host);
        BaseTaxPage* page = pages.front();
        // The frame reparents the page, so the events have to be sent to the host that the page
        // stored, not to its parent widget.
        ScrollTaxForm frame(QString(), &host, page);
        QCOMPARE(frame.getCtntWgt(), page);
        QVERIFY(page->parentWidget() != &host);
        QCOMPARE(page->getHost(), &host);
        // syncData binds the page, as the return view does before the user can click.
        page->syncData();
        QSignalSpy calc(page, &BaseTaxPage::signalCalc);
        const QVariantList before = formValues(form);

        page->findChild<QPushButton*>("btnT183_REQ_ESIGN")->click();
        // The request button delivers type 1831 and the get button 1832. Each click delivers
        // exactly one event.
        QCOMPARE(host.received, QList<int>({1831}));
        page->findChild<QPushButton*>("btnT183_GET_ESIGN")->click();
        QCOMPARE(host.received, QList<int>({1831, 1832}));
        page->findChild<QPushButton*>("btnT183_REQ_ESIGN")->click();
        QCOMPARE(host.received, QList<int>({1831, 1832, 1831}));
        QCOMPARE(changedFields(form, before), QStringList());
        QCOMPARE(calc.count(), 0);
    }

    // A page without a host sends nothing and does not fail.
    void eSignatureButtonsWithoutAHost()
    {
        TaxData_T183Trust form;
        // A page built directly with a null host. Both clicks must return without sending anything
        // and without crashing.
        TaxForm_T183Trust_tab1 page(1, &form, nullptr);
        page.findChild<QPushButton*>("btnT183_REQ_ESIGN")->click();
        page.findChild<QPushButton*>("btnT183_GET_ESIGN")->click();
        QCOMPARE(page.getHost(), nullptr);
    }

    // The page known by a text has the same widgets and binding, and its
    // DCN buttons work; its e-signature buttons are not connected.
    void textConstructor()
    {
        TaxData_T183Trust form;
        form.fld_trust_name = "Elm";
        RecordingHost host;
        // This constructor takes a title text instead of a page number.
        TaxForm_T183Trust_tab1 page("Trust", &form, &host);
        QCOMPARE(page.getTitle(), QStringLiteral("Trust"));
        QCOMPARE(describeLayout(&page), t183Layout());
        page.syncData();
        QCOMPARE(int(page.bindings().size()), int(kBindings.size()));
        page.findChild<QPushButton*>("btnT183_REQ_ESIGN")->click();
        page.findChild<QPushButton*>("btnT183_GET_ESIGN")->click();
        // The host received nothing, although the page's layout and bindings match the other
        // constructor's.
        QVERIFY(host.received.isEmpty());
        page.findChild<QPushButton*>("btnT183_GEN_DOC_NUM2")->click();
        // Button 2 on the name "Elm" at CLOCK gives the time characters, then "ELM".
        QCOMPARE(QString(form.fld_controlnum.m_val), QStringLiteral("N05ELM"));
    }

    // A page handed a form of another class binds nothing, and its buttons
    // change nothing.
    void pageOnAnotherFormBindsNothing()
    {
        // A plain form of another type: the page cannot find the T183 fields on it, so syncData
        // binds nothing.
        CTaxData_Form plain(FORM_T1135);
        TaxForm_T183Trust_tab1 page(1, &plain, nullptr);
        page.syncData();
        QVERIFY(page.bindings().empty());
        for (const char* name : {"btnT183_GEN_DOC_NUM", "btnT183_GEN_DOC_NUM2", "btnT183_GEN_DOC_NUM3"})
            page.findChild<QPushButton*>(name)->click();
        // All three DCN buttons were clicked, yet the editor stays empty, because there is no T183
        // form to write to.
        QVERIFY(page.findChild<StringLineEdit*>("fld_controlnum")->text().isEmpty());
    }

    // An edit of the signature date counts as a change of the field, which
    // is what the third DCN prints.
    void signatureEditsAreCounted()
    {
        HostedT183 h("Oak");
        QVERIFY(h.page);
        const qint32 before = h.form.fld_ws_ESignedDate.m_nSetCount;
        h.widget<StyledDateTimeEdit>("fld_ws_ESignedDate")
            ->setDateTimeValue(QDateTime(QDate(2024, 5, 6), QTime(13, 5, 9)));
        QCOMPARE(h.form.fld_ws_ESignedDate.m_val, QDateTime(QDate(2024, 5, 6), QTime(13, 5, 9)));
        QCOMPARE(h.form.fld_ws_ESignedDate.m_nSetCount, before + 1);
    }

    // A new form's signature date and time (no date) shows an empty box, and
    // the page leaves it so.
    void emptySignatureDateTimeIsAnEmptyBox()
    {
        HostedT183 h;
        QVERIFY(h.page);
        QVERIFY(!h.form.fld_ws_ESignedDate.m_val.date().isValid());
        const QDateTime before = h.form.fld_ws_ESignedDate.m_val;
        auto* edit = h.widget<StyledDateTimeEdit>("fld_ws_ESignedDate");
        // Loading and saving without any edit: the empty editor must leave the field's time part
        // and null date as they were, and report nothing.
        h.page->GetDataFromDoc();
        QVERIFY2(edit->text().trimmed().isEmpty(), qPrintable(edit->text()));
        h.page->PutDataToDoc();
        QCOMPARE(h.form.fld_ws_ESignedDate.m_val, before);
        QVERIFY(h.host->reports().empty());
    }

    // The signature date and time is typed whole, as its label shows or with
    // the date alone, and taken when the user leaves the box.
    void signatureDateTimeIsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDateTime>("expected");
        // Three accepted inputs: the full pattern, dashes without seconds, and eight digits alone,
        // which gives midnight.
        QTest::newRow("as the label shows") << "2024/05/06 13:05:09" << QDateTime(QDate(2024, 5, 6), QTime(13, 5, 9));
        QTest::newRow("without seconds") << "2024-05-06 13:05" << QDateTime(QDate(2024, 5, 6), QTime(13, 5));
        QTest::newRow("the date alone") << "20240506" << QDateTime(QDate(2024, 5, 6), QTime(0, 0));
    }

    void signatureDateTimeIsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QDateTime, expected);
        HostedT183 h("Oak");
        QVERIFY(h.page);
        // The window is shown and must be active, so that moving focus delivers the focus-out that
        // commits the text.
        h.host->tabs().show();
        QVERIFY(QTest::qWaitForWindowActive(&h.host->tabs()));
        auto* edit = h.widget<StyledDateTimeEdit>("fld_ws_ESignedDate");
        const qint32 before = h.form.fld_ws_ESignedDate.m_nSetCount;
        edit->setFocus();
        QTest::keyClicks(edit, typed);
        // Moving focus to another editor is what commits the typed text.
        h.widget<QLineEdit>("fld_athlete_name")->setFocus();
        QCOMPARE(h.form.fld_ws_ESignedDate.m_val, expected);
        QCOMPARE(h.form.fld_ws_ESignedDate.m_nSetCount, before + 1);
        QCOMPARE(edit->text(), expected.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
        // Each commit produces exactly one host report.
        QCOMPARE(h.host->reports().size(), size_t(1));
    }

    // A text that is no date and time leaves the signature's as it was and
    // tells the user; clearing the text empties it.
    void aBadSignatureDateTimeIsKeptOut()
    {
        HostedT183 h("Oak");
        QVERIFY(h.page);
        const QDateTime signedAt(QDate(2024, 5, 6), QTime(13, 5, 9));
        h.form.fld_ws_ESignedDate = signedAt;
        h.host->refresh();
        h.host->tabs().show();
        QVERIFY(QTest::qWaitForWindowActive(&h.host->tabs()));
        PageNoticeRecorder notices;
        auto* edit = h.widget<StyledDateTimeEdit>("fld_ws_ESignedDate");
        auto* next = h.widget<QLineEdit>("fld_athlete_name");
        QCOMPARE(edit->text(), QStringLiteral("2024/05/06 13:05:09"));
        edit->setFocus();
        edit->selectAll();
        // Hour 25 cannot be parsed. The field, the editor text and the reports must all stay as
        // they were, and a single notice quotes the rejected text.
        QTest::keyClicks(edit, "2024/05/06 25:00");
        next->setFocus();
        QCOMPARE(h.form.fld_ws_ESignedDate.m_val, signedAt);
        QCOMPARE(edit->text(), QStringLiteral("2024/05/06 13:05:09"));
        QVERIFY(h.host->reports().empty());
        QCOMPARE(notices.texts.size(), 1);
        QVERIFY2(notices.texts.front().startsWith(QStringLiteral("\"2024/05/06 25:00\" is not a date and time.")),
                 qPrintable(notices.texts.front()));

        edit->setFocus();
        edit->selectAll();
        // Erasing the whole text commits a null value: this produces one report and no notice.
        QTest::keyClick(edit, Qt::Key_Backspace);
        next->setFocus();
        QVERIFY(!h.form.fld_ws_ESignedDate.m_val.isValid());
        QVERIFY(edit->text().isEmpty());
        QCOMPARE(h.host->reports().size(), size_t(1));
        QCOMPARE(notices.texts.size(), 1);
    }
};

QUILLET_TEST_MAIN(TestT183Page)
#include "tst_t183page.moc"
