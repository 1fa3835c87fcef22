#include "TaxData_PageSample.h"
#include "TaxForm_PageSample_tab1.h"
#include "ui_TaxForm_PageSample_tab1.h"

#include "PageCheck.h"
#include "PageHost.h"
#include "PageNoticeRecorder.h"
#include "TestPalette.h"

#include "DoubleLineEdit.h"
#include "StyledDateEdit.h"
#include "StyledCheckBox.h"
#include "StringLineEdit.h"
#include "CT1ComboBox.h"
#include "GlobalTables.h"
#include "ScrollTaxForm.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;

namespace {

// Ways a page can get its binding wrong, for the tests of the page checks.
enum class Fault {
    RenamedWidget,
    OtherField,
    DisplayEnabled,
    EditorDisabled,
    WrongRadioId,
    UnconnectedEditor,
    WritingBinding,
    DisplayBoundAsEditor,
    UnloadedList,
    NoisyRefresh,
};

// Sets (or, with an empty value, removes) an environment variable for a
// scope and puts back what was there.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const QByteArray& value)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        value.isEmpty() ? qunsetenv(name) : qputenv(name, value);
    }
    ~ScopedEnv() { m_had ? qputenv(m_name, m_old) : qunsetenv(m_name); }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// A page that binds a stretch of the sample's field list by widget name:
// widgets for some fields, one of a class its field cannot take, none for
// others, and one past the stretch.
class RangePage : public BaseTaxPage
{
public:
    explicit RangePage(CTaxData_Form* form)
        : BaseTaxPage(1, form, nullptr)
    {
        (new CT1ComboBox(this))->setObjectName("fld_iCurrency");
        (new StyledCheckBox(this))->setObjectName("fld_Amended");
        auto* group = new QButtonGroup(this);
        group->setObjectName("fld_ClaimType");
        for (int k = 0; k < 2; ++k) {
            auto* button = new QRadioButton(this);
            button->setObjectName(QStringLiteral("fld_ClaimType_%1").arg(k));
            group->addButton(button);
        }
        (new StringLineEdit(this))->setObjectName("fld_BN1");
        (new DoubleLineEdit(this))->setObjectName("fld_PtnrName");
        (new StyledDateEdit(this))->setObjectName("fld_fromdate");
        (new DoubleLineEdit(this))->setObjectName("fld_Amount");
        (new DoubleLineEdit(this))->setObjectName("fld_Rate");
    }

    int bound = -1;

protected:
    void AssociateFormData() override
    {
        bound = bindFieldRange("fld_iCurrency", "fld_Amount", &CT1ComboBox::LoadCurrency);
    }
};

// A page, or a plain widget, holding one heading in a grid with the layout's
// minimum width, beside a box that takes what width is left.
template <typename Base>
class HeadingHolder : public Base
{
public:
    template <typename... Args>
    HeadingHolder(const QString& text, bool wrapped, int minimumWidth, Args... args)
        : Base(args...)
    {
        auto* grid = new QGridLayout(this);
        heading = new QLabel(text, this);
        heading->setFrameShape(QFrame::Box);
        heading->setMargin(1);
        heading->setWordWrap(wrapped);
        heading->setMinimumSize(minimumWidth, 12);
        grid->addWidget(heading, 0, 0);
        grid->addWidget(new StringLineEdit(this), 0, 1);
    }

    QLabel* heading;
};

// The view's page style at a font size.
QString pageStyle(int points)
{
    return QStringLiteral("* { font-size: %1pt; }").arg(points);
}

// Qt's own narrowest width of a heading with no minimum of its own: its
// longest word's, with its frame and margin.
int longestWordWidth(const QString& text, int points)
{
    QLabel probe(text);
    probe.setFrameShape(QFrame::Box);
    probe.setMargin(1);
    probe.setWordWrap(true);
    probe.setStyleSheet(pageStyle(points));
    return probe.minimumSizeHint().width();
}

} // namespace

Q_DECLARE_METATYPE(Fault)

// The sample page with one fault.
class FaultySamplePage : public TaxForm_PageSample_tab1
{
    Q_OBJECT

public:
    FaultySamplePage(Fault fault, CTaxData_Form* form, QWidget* parent)
        : TaxForm_PageSample_tab1(1, form, parent)
        , m_fault(fault)
    {
    }

    void GetDataFromDoc() override
    {
        TaxForm_PageSample_tab1::GetDataFromDoc();
        if (m_fault == Fault::NoisyRefresh)
            emit signalCalc(getForm(), nullptr);
    }

protected:
    void AssociateFormData() override
    {
        auto* form = static_cast<TaxData_PageSample*>(getForm());
        if (m_fault == Fault::RenamedWidget)
            ui->fld_Code->setObjectName(QStringLiteral("fld_Kode"));
        if (m_fault == Fault::UnconnectedEditor) {
            // The text editor entered in its maps by hand, without its signal.
            ui->fld_Code->setObjectName(QStringLiteral("fld_Kode"));
            TaxForm_PageSample_tab1::AssociateFormData();
            m_stringWidgets.erase(QStringLiteral("fld_Kode"));
            ui->fld_Code->setObjectName(QStringLiteral("fld_Code"));
            disconnect(ui->fld_Code, nullptr, this, nullptr);
            m_stringWidgets[QStringLiteral("fld_Code")] = ui->fld_Code;
            m_stringFields[ui->fld_Code] = &form->fld_Code;
            return;
        }
        TaxForm_PageSample_tab1::AssociateFormData();
        switch (m_fault) {
        case Fault::OtherField:
            bindString(ui->fld_PtnrName, form->fld_Hidden);
            break;
        case Fault::DisplayEnabled:
            ui->fld_BN1->setEnabled(true);
            break;
        case Fault::EditorDisabled:
            ui->fld_PtnrName->setEnabled(false);
            break;
        case Fault::WrongRadioId:
            ui->fld_FileStatus->setId(ui->fld_FileStatus_2, 7);
            break;
        case Fault::WritingBinding:
            form->fld_Amount = 99.0;
            break;
        case Fault::DisplayBoundAsEditor:
            bindFloat(ui->fld_Total, form->fld_Total);
            break;
        case Fault::UnloadedList: {
            const QSignalBlocker blocker(ui->fld_iCurrency);
            ui->fld_iCurrency->clear();
            break;
        }
        default:
            break;
        }
    }

private:
    Fault m_fault;
};

class FaultySampleForm : public TaxData_PageSample
{
public:
    explicit FaultySampleForm(Fault fault)
        : m_fault(fault)
    {
    }

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override
    {
        pages.push_back(new FaultySamplePage(m_fault, this, parent));
        return 1;
    }

private:
    Fault m_fault;
};

// The sample page, counting its bindings.
class CountingSamplePage : public TaxForm_PageSample_tab1
{
    Q_OBJECT

public:
    using TaxForm_PageSample_tab1::TaxForm_PageSample_tab1;

    int associations = 0;

protected:
    void AssociateFormData() override
    {
        ++associations;
        TaxForm_PageSample_tab1::AssociateFormData();
    }
};

class TestPageModel : public QObject
{
    Q_OBJECT

private:
    // The page's widgets are reached by their object names.
    template <typename W>
    static W* widget(BaseTaxPage* page, const char* name)
    {
        W* w = page->findChild<W*>(QLatin1String(name));
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }

private slots:
    // A stretch of the field list bound by widget name and class: fields
    // without a widget, or whose widget cannot edit them, stay unbound, and
    // nothing past the last field is bound.
    void bindFieldRangeBindsByName()
    {
        TaxData_PageSample form;
        RangePage page(&form);
        page.syncData();
        QCOMPARE(page.bound, 6);
        QStringList bound;
        for (const BaseTaxPage::Binding& b : page.bindings())
            bound << QStringLiteral("%1 %2").arg(b.name, QLatin1String(BaseTaxPage::kindName(b.kind)));
        bound.sort();
        QCOMPARE(bound, QStringList({"fld_Amended check box", "fld_Amount amount", "fld_BN1 text",
                                     "fld_ClaimType radio group", "fld_fromdate date", "fld_iCurrency combo"}));
        QVERIFY(page.findChild<CT1ComboBox*>("fld_iCurrency")->count() > 0);
        QCOMPARE(page.findChild<QButtonGroup*>("fld_ClaimType")->id(page.findChild<QRadioButton*>("fld_ClaimType_1")),
                 1);
    }

    // Pages made outside a PageHost get the program's amount editors too.
    void init() { DoubleLineEdit::s_defDecimals = 0; }
    void cleanup() { DoubleLineEdit::s_defDecimals = 2; }

    // A PageHost makes pages with the program's whole-number amount editors
    // and leaves the library's setting as it found it.
    void hostMakesProgramEditors()
    {
        DoubleLineEdit::s_defDecimals = 2;
        TaxData_PageSample form;
        form.fld_Amount = 1234.0;
        PageHost host(form);
        QCOMPARE(widget<DoubleLineEdit>(host.pages().front(), "fld_Amount")->decimals(), 0);
        QCOMPARE(widget<DoubleLineEdit>(host.pages().front(), "fld_Amount")->text(), QStringLiteral("1234"));
        QCOMPARE(DoubleLineEdit::s_defDecimals, 2);
    }

    // The page-test helper passes the sample page, which binds every kind.
    void sampleFormPages()
    {
        TaxData_PageSample form;
        checkFormPages(form, 1);
    }

    void bindingMaps()
    {
        TaxData_PageSample form;
        PageHost host(form);
        BaseTaxPage* page = host.pages().front();
        QStringList seen;
        for (const BaseTaxPage::Binding& b : page->bindings())
            seen << QStringLiteral("%1 %2").arg(QLatin1String(BaseTaxPage::kindName(b.kind)), b.name);
        const QStringList expected = {
            "amount fld_Amount",
            "amount fld_Computed",
            "amount fld_Rate",
            "amount (display) fld_Amount_1",
            "amount (display) fld_Total",
            "check box fld_Amended",
            "radio group fld_ClaimType",
            "radio group fld_FileStatus",
            "combo fld_iCurrency",
            "combo fld_iProv",
            "date fld_fromdate",
            "date (display) fld_todate",
            "date-time fld_Signed",
            "text fld_Code",
            "text fld_PtnrName",
            "text (display) fld_BN1",
            "multi-line text fld_Notes",
        };
        QCOMPARE(seen, expected);

        QCOMPARE(widget<CT1ComboBox>(page, "fld_iCurrency")->count(), Global_Currency_Info.size());
        QCOMPARE(widget<CT1ComboBox>(page, "fld_iProv")->count(), CANADIAN_PROV_ROWS);
        // An editor without a limit of its own takes its field's; one with a
        // limit keeps it.
        QCOMPARE(widget<StringLineEdit>(page, "fld_Code")->maxLength(), 6);
        QCOMPARE(widget<StringLineEdit>(page, "fld_PtnrName")->maxLength(), 80);
        QCOMPARE(widget<StringLineEdit>(page, "fld_BN1")->maxLength(), 9);
        QVERIFY(widget<StyledDateTimeEdit>(page, "fld_Signed")->text().isEmpty());
        QCOMPARE(widget<DoubleLineEdit>(page, "fld_Rate")->decimals(), 4);
        QCOMPARE(widget<DoubleLineEdit>(page, "fld_Amount")->decimals(), 0);
        QCOMPARE(host.tabs().tabText(0), QStringLiteral("Page 1"));
        QCOMPARE(host.frameOf(page)->getCtntWgt(), page);

        TaxForm_PageSample_tab1 alone(2, &form, nullptr);
        QCOMPARE(alone.objectName(), QStringLiteral("TaxForm_PageSample_tab1"));
        QCOMPARE(alone.windowTitle(), QStringLiteral("TaxForm_PageSample_tab1"));
        QCOMPARE(alone.size(), QSize(735, 630));
        QCOMPARE(alone.getTitle(), QStringLiteral("Page 2"));
    }

    // Bound once, before anything is moved, whichever operation comes first.
    void bindsOnceBeforeTheFirstFill_data()
    {
        QTest::addColumn<int>("first");
        QTest::newRow("syncData") << 0;
        QTest::newRow("GetDataFromDoc") << 1;
        QTest::newRow("PutDataToDoc") << 2;
        QTest::newRow("shown") << 3;
    }

    void bindsOnceBeforeTheFirstFill()
    {
        QFETCH(int, first);
        TaxData_PageSample form;
        form.fld_iProv = 5;
        form.fld_iCurrency = 3;
        form.fld_Amount = 1234.6;
        CountingSamplePage page(1, &form, nullptr);
        QCOMPARE(page.associations, 0);
        QVERIFY(!page.isBound());
        QSignalSpy edits(&page, &BaseTaxPage::signalCalc);
        switch (first) {
        case 0:
            page.syncData();
            break;
        case 1:
            page.GetDataFromDoc();
            break;
        case 2:
            page.PutDataToDoc();
            break;
        case 3:
            page.show();
            break;
        }
        QCOMPARE(page.associations, 1);
        page.syncData();
        page.GetDataFromDoc();
        page.PutDataToDoc();
        QCOMPARE(page.associations, 1);
        QCOMPARE(edits.count(), 0);
        // Loading the lists left their fields alone, and they show them.
        QCOMPARE(form.fld_iProv.m_val, 5);
        QCOMPARE(form.fld_iCurrency.m_val, 3);
        QCOMPARE(form.fld_Amount.m_val, 1234.6);
        QCOMPARE(widget<CT1ComboBox>(&page, "fld_iProv")->currentIndex(), 5);
        QCOMPARE(widget<DoubleLineEdit>(&page, "fld_Amount")->text(), QStringLiteral("1234.60"));
    }

    void pageWithoutForm()
    {
        CountingSamplePage page("Extra", nullptr, nullptr);
        page.syncData();
        page.PutDataToDoc();
        QCOMPARE(page.associations, 0);
        QVERIFY(page.bindings().empty());
        QCOMPARE(page.getTitle(), QStringLiteral("Extra"));
        QCOMPARE(page.getPageNo(), 0);
    }

    void radioGroups_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("click");
        QTest::newRow("unanswered") << "fld_ClaimType" << -1 << ""
                                    << "fld_ClaimType_0";
        QTest::newRow("first answer") << "fld_ClaimType" << 0 << "fld_ClaimType_0"
                                      << "fld_ClaimType_1";
        QTest::newRow("second answer") << "fld_ClaimType" << 1 << "fld_ClaimType_1"
                                       << "fld_ClaimType_0";
        QTest::newRow("no such button") << "fld_ClaimType" << 7 << ""
                                        << "fld_ClaimType_1";
        QTest::newRow("fourth of four") << "fld_FileStatus" << 3 << "fld_FileStatus_3"
                                        << "fld_FileStatus_2";
        QTest::newRow("four, unanswered") << "fld_FileStatus" << -1 << ""
                                          << "fld_FileStatus_3";
    }

    // A question shows its answer (none when unanswered), and a click stores
    // the position of the button clicked.
    void radioGroups()
    {
        QFETCH(QString, group);
        QFETCH(int, value);
        QFETCH(QString, checked);
        QFETCH(QString, click);
        TaxData_PageSample form;
        auto* field = static_cast<CIntField*>(form.findField(group.toStdString()));
        field->m_val = 0;
        PageHost host(form);
        BaseTaxPage* page = host.pages().front();
        field->m_val = value;
        page->GetDataFromDoc();
        auto* buttons = page->findChild<QButtonGroup*>(group);
        QCOMPARE(buttons->checkedButton() ? buttons->checkedButton()->objectName() : QString(), checked);
        QCOMPARE(field->m_val, value);

        widget<QAbstractButton>(page, qPrintable(click))->click();
        QCOMPARE(host.reports().size(), size_t(1));
        QCOMPARE(field->m_val, click.right(1).toInt());
    }

    // An amount shows its cents when it has them (whole numbers otherwise);
    // the commit of an untouched editor keeps the exact value, a typed amount
    // is stored to the cent.
    void amountsKeepTheirCents()
    {
        TaxData_PageSample form;
        form.fld_Amount = 1234.56;
        form.fld_Rate = 12.34567;
        PageHost host(form, false);
        BaseTaxPage* page = host.pages().front();
        auto* amount = widget<DoubleLineEdit>(page, "fld_Amount");
        QCOMPARE(amount->text(), QStringLiteral("1234.56"));
        QCOMPARE(widget<DoubleLineEdit>(page, "fld_Amount_1")->text(), QStringLiteral("1234.56"));
        QCOMPARE(widget<DoubleLineEdit>(page, "fld_Rate")->text(), QStringLiteral("12.3457"));
        page->PutDataToDoc();
        QCOMPARE(form.fld_Amount.m_val, 1234.56);
        QCOMPARE(form.fld_Rate.m_val, 12.34567);

        // Focus leaving an untouched editor is no edit.
        QMetaObject::invokeMethod(amount, "editingFinished");
        QVERIFY(host.reports().empty());

        amount->selectAll();
        QTest::keyClicks(amount, QStringLiteral("2,000.7"));
        QTest::keyClick(amount, Qt::Key_Return);
        QCOMPARE(form.fld_Amount.m_val, 2000.7);
        QCOMPARE(amount->text(), QStringLiteral("2000.70"));
        QCOMPARE(host.reports().size(), size_t(1));

        // Typed back to what it showed, an editor keeps the exact value.
        widget<DoubleLineEdit>(page, "fld_Rate")->selectAll();
        QTest::keyClicks(widget<DoubleLineEdit>(page, "fld_Rate"), QStringLiteral("12.3457"));
        QTest::keyClick(widget<DoubleLineEdit>(page, "fld_Rate"), Qt::Key_Return);
        QCOMPARE(form.fld_Rate.m_val, 12.34567);
        QCOMPARE(host.reports().size(), size_t(1));

        // Whole amounts show whole.
        amount->selectAll();
        QTest::keyClicks(amount, QStringLiteral("2000"));
        QTest::keyClick(amount, Qt::Key_Return);
        QCOMPARE(form.fld_Amount.m_val, 2000.0);
        QCOMPARE(amount->text(), QStringLiteral("2000"));
    }

    // Typing the page cannot read, left in the editor when the page is
    // committed (before a save, say), is refused as leaving the box would
    // refuse it: the field keeps its amount, the box shows it again and the
    // user is told once, however often the page is committed after.
    void committingARefusedAmount()
    {
        PageNoticeRecorder notices;
        TaxData_PageSample form;
        form.fld_Amount = 250.75;
        form.fld_Rate = 12.5;
        PageHost host(form);
        BaseTaxPage* page = host.pages().front();
        auto* amount = widget<DoubleLineEdit>(page, "fld_Amount");
        auto* rate = widget<DoubleLineEdit>(page, "fld_Rate");
        amount->selectAll();
        QTest::keyClicks(amount, QStringLiteral("1234,56"));
        rate->selectAll();
        QTest::keyClicks(rate, QStringLiteral("33,5"));

        page->PutDataToDoc();
        QCOMPARE(form.fld_Amount.m_val, 250.75);
        QCOMPARE(form.fld_Rate.m_val, 12.5);
        QCOMPARE(amount->text(), QStringLiteral("250.75"));
        QCOMPARE(rate->text(), QStringLiteral("12.5000"));
        QCOMPARE(notices.texts.size(), 2);
        notices.texts.sort();
        QVERIFY2(notices.texts.front().startsWith(QStringLiteral("\"1234,56\" is not an amount")),
                 qPrintable(notices.texts.front()));
        QVERIFY2(notices.texts.back().startsWith(QStringLiteral("\"33,5\" is not an amount")),
                 qPrintable(notices.texts.back()));
        QVERIFY(host.reports().empty());

        page->PutDataToDoc();
        QMetaObject::invokeMethod(amount, "editingFinished");
        QCOMPARE(notices.texts.size(), 2);
        QVERIFY(host.reports().empty());
        QCOMPARE(widget<DoubleLineEdit>(page, "fld_Amount_1")->text(), QStringLiteral("250.75"));
    }

    // An edit reaches the form; the host's recalculation and refresh show
    // the computed amounts and the field's second widget.
    void editsRecalculateAndRefresh()
    {
        TaxData_PageSample form;
        form.fld_Rate = 10.0;
        PageHost host(form);
        BaseTaxPage* page = host.pages().front();
        auto* amount = widget<DoubleLineEdit>(page, "fld_Amount");
        QTest::keyClicks(amount, QStringLiteral("500"));
        QTest::keyClick(amount, Qt::Key_Return);
        QCOMPARE(host.reports().size(), size_t(1));
        QCOMPARE(host.reports().front().field, static_cast<CField*>(&form.fld_Amount));
        QCOMPARE(widget<DoubleLineEdit>(page, "fld_Amount_1")->text(), QStringLiteral("500"));
        QCOMPARE(widget<DoubleLineEdit>(page, "fld_Computed")->text(), QStringLiteral("50"));
        QCOMPARE(widget<DoubleLineEdit>(page, "fld_Total")->text(), QStringLiteral("550"));

        // Every keystroke of a multi-line text is an edit; the refresh that
        // follows leaves the text and its cursor alone.
        auto* notes = widget<QPlainTextEdit>(page, "fld_Notes");
        host.reports().clear();
        QTest::keyClicks(notes, QStringLiteral("ab"));
        QCOMPARE(host.reports().size(), size_t(2));
        QCOMPARE(QString(form.fld_Notes.m_val), QStringLiteral("ab"));
        QCOMPARE(notes->textCursor().position(), 2);
    }

    // Another widget's edit (a combo changed while the cursor stays in an
    // editor) refreshes the page in the middle of typing: the typed text
    // stays and reaches its field when the editing ends.
    void refreshWhileTypingKeepsTheTyping()
    {
        TaxData_PageSample form;
        PageHost host(form);
        BaseTaxPage* page = host.pages().front();
        auto* amount = widget<DoubleLineEdit>(page, "fld_Amount");
        auto* name = widget<StringLineEdit>(page, "fld_PtnrName");
        QTest::keyClicks(amount, QStringLiteral("500"));
        QTest::keyClicks(name, QStringLiteral("Acme"));

        widget<CT1ComboBox>(page, "fld_iCurrency")->setCurrentIndex(1);
        QCOMPARE(host.reports().size(), size_t(1));
        QCOMPARE(amount->text(), QStringLiteral("500"));
        QCOMPARE(name->text(), QStringLiteral("Acme"));

        QTest::keyClick(amount, Qt::Key_Return);
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(form.fld_Amount.m_val, 500.0);
        QCOMPARE(QString(form.fld_PtnrName.m_val), QStringLiteral("Acme"));
        QCOMPARE(host.reports().size(), size_t(3));
        QCOMPARE(widget<DoubleLineEdit>(page, "fld_Amount_1")->text(), QStringLiteral("500"));
    }

    void deletingAShownPageDropsTheTyping_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::newRow("a text") << QString("fld_PtnrName") << QString("Acme");
        QTest::newRow("an amount") << QString("fld_Amount") << QString("500");
        QTest::newRow("a date") << QString("fld_fromdate") << QString("2024/03/15");
    }

    // A page shown as a window is deleted while a box holding typing not yet
    // left has the focus. Taking the page down hides it, and the box then
    // loses the focus and ends its editing, when the page's maps are gone:
    // no slot of the page runs, the typing is dropped and nothing is
    // reported. tst_pagemodel_memcheck runs this under valgrind.
    void deletingAShownPageDropsTheTyping()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        TaxData_PageSample form;
        const QVariantList before = formValues(form);
        auto* page = new TaxForm_PageSample_tab1(1, &form, nullptr);
        page->syncData();
        page->show();
        QVERIFY(QTest::qWaitForWindowActive(page));
        auto* edit = page->findChild<QLineEdit*>(box);
        QVERIFY(edit);
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), typed);
        QSignalSpy reports(page, &BaseTaxPage::signalCalc);
        QSignalSpy editingEnded(edit, &QLineEdit::editingFinished);
        delete page;
        // The box did end its editing as the page went.
        QCOMPARE(editingEnded.count(), 1);
        QCOMPARE(reports.count(), 0);
        QCOMPARE(changedFields(form, before), QStringList());
    }

    void emptyDates()
    {
        TaxData_PageSample form;
        form.fld_todate.setZero();
        PageHost host(form);
        BaseTaxPage* page = host.pages().front();
        auto* from = widget<StyledDateEdit>(page, "fld_fromdate");
        QVERIFY(from->text().trimmed().isEmpty());
        QVERIFY(widget<StyledDateEdit>(page, "fld_todate")->text().trimmed().isEmpty());
        QVERIFY(widget<StyledDateTimeEdit>(page, "fld_Signed")->text().trimmed().isEmpty());
        page->PutDataToDoc();
        QVERIFY(form.fld_todate.IsZero());
        QVERIFY(!form.fld_fromdate.IsValid());

        from->setDateValue(QDate(2024, 1, 31));
        QCOMPARE(form.fld_fromdate.m_val, QDate(2024, 1, 31));
        QCOMPARE(from->text(), QStringLiteral("2024/01/31"));
        from->setDateValue(QDate());
        QVERIFY(!form.fld_fromdate.IsValid());
        QCOMPARE(host.reports().size(), size_t(2));
    }

    // An editor the layout makes read-only is bound as an editor and stays
    // enabled, but it is shown as the computed boxes are: drawn as the
    // disabled box of a display binding, passed by the Tab key and the click.
    void readOnlyEditorLooksComputed()
    {
        TaxData_PageSample form;
        form.fld_Computed = 50.0;
        form.fld_Total = 50.0;
        PageHost host(form, false);
        BaseTaxPage* page = host.pages().front();
        host.tabs().show();
        QVERIFY(QTest::qWaitForWindowActive(&host.tabs()));
        host.tabs().setCurrentWidget(host.frameOf(page));
        auto* computed = widget<DoubleLineEdit>(page, "fld_Computed");
        auto* total = widget<DoubleLineEdit>(page, "fld_Total");
        QVERIFY(computed->isEnabled());
        QVERIFY(computed->isReadOnly());
        QCOMPARE(computed->text(), QStringLiteral("50"));

        // One look: the same text at the same size draws the same pixels.
        total->resize(computed->size());
        QCOMPARE(computed->grab().toImage(), total->grab().toImage());

        // Neither the click nor the Tab key from the editor before it gives
        // it the focus.
        auto* rate = widget<DoubleLineEdit>(page, "fld_Rate");
        rate->setFocus();
        QTest::mouseClick(computed, Qt::LeftButton, Qt::NoModifier, computed->rect().center());
        QVERIFY(!computed->hasFocus());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(rate));
        QTest::keyClick(rate, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != computed);
        QTest::keyClicks(computed, QStringLiteral("9"));
        QCOMPARE(computed->text(), QStringLiteral("50"));

        // Still connected: a value the program puts there and ends reaches
        // the form.
        host.reports().clear();
        computed->setText(QStringLiteral("75"));
        computed->setModified(true);
        QMetaObject::invokeMethod(computed, "editingFinished");
        QCOMPARE(form.fld_Computed.m_val, 75.0);
        QCOMPARE(host.reports().size(), size_t(1));
    }

    void wrappedHeadingsKeepTheirLongestWord_data()
    {
        QTest::addColumn<bool>("onPage");
        QTest::addColumn<bool>("wrapped");
        QTest::addColumn<QString>("text");
        // The layout's minimum width; -1: the longest word's at 12 pt.
        QTest::addColumn<int>("minimumWidth");
        // The label's minimum width at 10, 12 and 15 pt: its longest
        // word's ("word") or the layout's ("layout").
        QTest::addColumn<QStringList>("expected");
        const QString question = QStringLiteral("Supplementary question");
        QTest::newRow("wrapped heading narrower than its word")
            << true << true << question << 20 << QStringList{"word", "word", "word"};
        QTest::newRow("wrapped heading as wide as its word at 12 pt")
            << true << true << question << -1 << QStringList{"layout", "layout", "word"};
        QTest::newRow("wrapped heading wider than its word")
            << true << true << QStringLiteral("Yes") << 300 << QStringList{"layout", "layout", "layout"};
        QTest::newRow("wrapped heading without a minimum of its own")
            << true << true << question << 0 << QStringList{"layout", "layout", "layout"};
        QTest::newRow("heading that does not wrap")
            << true << false << question << 20 << QStringList{"layout", "layout", "layout"};
        QTest::newRow("wrapped heading off the form pages")
            << false << true << question << 20 << QStringList{"layout", "layout", "layout"};
    }

    // A word-wrapped heading of a page is never narrower than its longest
    // word in its font, whatever minimum width the layout gives it, as the
    // view's font size changes; other labels keep the layout's minimum.
    void wrappedHeadingsKeepTheirLongestWord()
    {
        QFETCH(bool, onPage);
        QFETCH(bool, wrapped);
        QFETCH(QString, text);
        QFETCH(int, minimumWidth);
        QFETCH(QStringList, expected);
        if (minimumWidth < 0)
            minimumWidth = longestWordWidth(text, 12);
        std::unique_ptr<QWidget> holder;
        QLabel* heading = nullptr;
        if (onPage) {
            auto* page = new HeadingHolder<BaseTaxPage>(text, wrapped, minimumWidth, 1, nullptr, nullptr);
            heading = page->heading;
            holder.reset(page);
        } else {
            auto* widget = new HeadingHolder<QWidget>(text, wrapped, minimumWidth);
            heading = widget->heading;
            holder.reset(widget);
        }
        holder->setStyleSheet(pageStyle(12));
        holder->show();
        QVERIFY(QTest::qWaitForWindowExposed(holder.get()));
        const int sizes[] = {10, 12, 15};
        for (int k : {1, 2, 0}) {
            holder->setStyleSheet(pageStyle(sizes[k]));
            QCOMPARE(heading->font().pointSize(), sizes[k]);
            const int word = longestWordWidth(text, sizes[k]);
            const int width = expected[k] == QLatin1String("word") ? word : minimumWidth;
            QVERIFY2(heading->minimumWidth() == width,
                     qPrintable(QStringLiteral("at %1 pt: %2 px, not %3 px (the word %4 px, the layout's %5 px)")
                                    .arg(sizes[k])
                                    .arg(heading->minimumWidth())
                                    .arg(width)
                                    .arg(word)
                                    .arg(minimumWidth)));
            // Laid out at its narrowest, a page shows the word whole.
            holder->resize(holder->minimumSizeHint());
            QCoreApplication::processEvents();
            if (onPage && wrapped)
                QVERIFY(heading->width() >= word);
        }
    }

    void screenshots()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString folder;
        {
            const ScopedEnv shots("QUILLET_SCREENSHOTS", dir.filePath(QStringLiteral("shots")).toLocal8Bit());
            folder = screenshotFolder();
            TaxData_PageSample form;
            PageHost host(form);
        }
        const QImage shot(QDir(folder).filePath(QStringLiteral("TaxForm_PageSample_tab1.png")));
        QVERIFY(!shot.isNull());
        QVERIFY(shot.width() >= 735 && shot.height() >= 630);
        // The page colour shows behind the page.
        QCOMPARE(shot.pixelColor(shot.width() - 3, shot.height() - 3), QColor(0xd0, 0xf1, 0xff));
    }

    void checksFindFaults_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("problem");
        QTest::newRow("widget not named after a field")
            << Fault::RenamedWidget << "fld_Kode (text): no field of the form has this name";
        QTest::newRow("bound to another field") << Fault::OtherField << "fld_PtnrName (text): bound to fld_Hidden";
        QTest::newRow("display widget enabled") << Fault::DisplayEnabled << "fld_BN1 (text (display)): enabled";
        QTest::newRow("editor disabled") << Fault::EditorDisabled << "fld_PtnrName (text): disabled";
        QTest::newRow("radio id") << Fault::WrongRadioId << "radio button fld_FileStatus_2 has id 7, not 2";
        QTest::newRow("editor not connected")
            << Fault::UnconnectedEditor << "fld_Code (text): an edit emitted signalCalc 0 times";
        QTest::newRow("binding writes the form") << Fault::WritingBinding << "building the pages changed fld_Amount";
        QTest::newRow("display widget edits") << Fault::DisplayBoundAsEditor << "fld_Total (amount): disabled";
        QTest::newRow("list not loaded") << Fault::UnloadedList << "fld_iCurrency (combo): the list is not loaded";
        QTest::newRow("refresh emits") << Fault::NoisyRefresh << "a refresh and a commit emitted signalCalc";
    }

    void checksFindFaults()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, problem);
        // No pictures of faulty pages among the real ones.
        const ScopedEnv noShots("QUILLET_SCREENSHOTS", QByteArray());
        FaultySampleForm form(fault);
        PageHost host(form);
        BaseTaxPage* page = host.pages().front();
        QStringList problems = pageBuildProblems(host, 1);
        problems << pageBindingProblems(*page);
        problems << pageRefreshProblems(host, *page);
        problems << pageEditProblems(host, *page);
        const bool found = std::any_of(problems.cbegin(), problems.cend(),
                                       [&](const QString& p) { return p.contains(problem); });
        QVERIFY2(found, qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void pageTextsByName()
    {
        TaxData_PageSample form;
        PageHost host(form);
        const QMap<QString, QString> texts = pageTexts(host.pages().front());
        QCOMPARE(texts.value(QStringLiteral("label")), QStringLiteral("Sample form page"));
        QCOMPARE(texts.value(QStringLiteral("fld_FileStatus_3")), QStringLiteral("Re-filed"));
        QCOMPARE(texts.value(QStringLiteral("fld_Amended")),
                 QStringLiteral("Check this box if this is an amended return"));
        QCOMPARE(texts.value(QStringLiteral("fld_Signed")), QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        QVERIFY(!texts.contains(QString()));
    }
};

QUILLET_TEST_MAIN(TestPageModel)
#include "tst_pagemodel.moc"
