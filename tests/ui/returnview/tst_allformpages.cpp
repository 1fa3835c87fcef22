// Every page of every form family, walked in the return view at its default
// font size: each amount editor shows the longest amount whole, and each box
// the calculation fills is read-only, out of the Tab order and takes no keys.
#include "BaseTaxPage.h"
#include "CFloatField.h"
#include "DoubleLineEdit.h"
#include "EntityEntry.h"
#include "FormEntry.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "RecordingMessageSink.h"
#include "ScrollTaxForm.h"
#include "TabWndApp.h"

#include <QLayout>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QtTest>

#include <map>
#include <memory>
#include <set>

namespace {

using Starter = void (IndividualTaxData::*)();

// QLineEdit's own space between its contents and the text, and its cursor.
constexpr int TEXT_MARGIN = 2;
constexpr int CURSOR_WIDTH = 1;

IndividualTaxData* newReturn(Starter starter, int entityType)
{
    EntityEntry entity(0);
    if (entityType == EntityEntry::ENTITY_PERSON)
        entity.update("Ann", "Lee", entityType, "046454286", "12 Main St", "Ottawa ON", "Canada", "K1A 0B1", "",
                      "613-555-0100");
    else
        entity.update("", "Tremblay Holdings", entityType, "123456789", "1 Bay St", "Toronto ON", "Canada",
                      "M5J 2N8", "", "416-555-0199");
    auto* doc = new IndividualTaxData(&entity, 0);
    (doc->*starter)();
    doc->calculateAll(nullptr);
    return doc;
}

// The amounts the return's calculation sets: every amount of every form is
// given a value of its own (twice, with other values), and those the
// calculation then changes are its own.
std::set<const CField*> computedAmounts(IndividualTaxData& doc)
{
    std::set<const CField*> computed;
    for (double base : {1234.25, 7.5}) {
        std::map<CFloatField*, double> given;
        double value = base;
        for (FormEntry* entry : doc.getForms()) {
            for (CField* field : entry->form->getFieldList()) {
                if (auto* amount = dynamic_cast<CFloatField*>(field)) {
                    value += 3.0;
                    amount->m_val = value;
                    given[amount] = value;
                }
            }
        }
        doc.calculateAll(nullptr);
        for (const auto& entry : given) {
            if (entry.first->m_val != entry.second)
                computed.insert(entry.first);
        }
    }
    return computed;
}

// The width in which the editor draws its text, as QLineEdit's painting
// works it out.
int textWidth(const DoubleLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    return contents.marginsRemoved(edit->textMargins()).width() - 2 * TEXT_MARGIN;
}

// The page at its narrowest: what a tab narrower than the page shows, the
// scrolling frame giving it no less.
void layOutNarrowest(BaseTaxPage* page)
{
    page->resize(page->minimumSizeHint());
    if (page->layout())
        page->layout()->activate();
}

// A computed box shows an amount with cents whole: its cents shown, and
// the text within the width the editor draws in.
QStringList centsProblems(BaseTaxPage* page, const BaseTaxPage::Binding& binding, const QString& where)
{
    auto* box = qobject_cast<DoubleLineEdit*>(binding.widget);
    auto* field = dynamic_cast<CFloatField*>(binding.field);
    if (!box || !field)
        return {where + binding.name + QStringLiteral(" is no amount editor")};
    QStringList problems;
    const double held = field->m_val;
    for (double amount : {1234567.89, -1234567.89}) {
        field->m_val = amount;
        page->GetDataFromDoc();
        const QString text = box->text();
        const int needed = box->fontMetrics().horizontalAdvance(text) + CURSOR_WIDTH;
        const double shown = QString(text).remove(QLatin1Char(',')).toDouble();
        if (qAbs(shown - amount) > 0.001 || textWidth(box) < needed)
            problems << where + QStringLiteral("%1 shows \"%2\" for %3 in %4 of the %5 pixels it needs")
                                    .arg(binding.name, text)
                                    .arg(amount, 0, 'f', 2)
                                    .arg(textWidth(box))
                                    .arg(needed);
    }
    field->m_val = held;
    page->GetDataFromDoc();
    return problems;
}

// What is wrong with the page's amount editors and computed boxes.
QStringList pageProblems(BaseTaxPage* page, const std::set<const CField*>& computed)
{
    QStringList problems;
    const QString where = QStringLiteral("%1 %2: ").arg(QLatin1String(page->metaObject()->className()), page->getTitle());
    layOutNarrowest(page);
    for (DoubleLineEdit* edit : page->findChildren<DoubleLineEdit*>()) {
        const int needed = edit->fontMetrics().horizontalAdvance(QLatin1String(DoubleLineEdit::LONGEST_AMOUNT)) +
                           CURSOR_WIDTH;
        if (textWidth(edit) < needed)
            problems << where + QStringLiteral("%1 shows %2 of the %3 pixels of %4 at %5pt")
                                    .arg(edit->objectName())
                                    .arg(textWidth(edit))
                                    .arg(needed)
                                    .arg(QLatin1String(DoubleLineEdit::LONGEST_AMOUNT))
                                    .arg(edit->font().pointSize());
    }
    for (const BaseTaxPage::Binding& binding : page->bindings()) {
        if (!binding.field || !computed.count(binding.field))
            continue;
        auto* box = qobject_cast<QLineEdit*>(binding.widget);
        if (!box) {
            problems << where + binding.name + QStringLiteral(" is no line editor");
            continue;
        }
        if (box->isEnabled() || !box->isReadOnly() || box->focusPolicy() != Qt::NoFocus ||
            binding.kind != BaseTaxPage::BindFloatDisplay)
            problems << where + binding.name + QStringLiteral(" is computed but %1, %2, focus %3, bound as %4")
                                                   .arg(box->isEnabled() ? "enabled" : "disabled",
                                                        box->isReadOnly() ? "read-only" : "editable")
                                                   .arg(box->focusPolicy())
                                                   .arg(QLatin1String(BaseTaxPage::kindName(binding.kind)));
        const QString before = box->text();
        QTest::keyClicks(box, QStringLiteral("987"));
        if (box->text() != before)
            problems << where + binding.name + QStringLiteral(" took keys");
        problems << centsProblems(page, binding, where);
    }
    return problems;
}

QStringList widgetProblemsOfEveryPage(Form_Return& view, const std::set<const CField*>& computed,
                                      QStringList& walked)
{
    QStringList problems;
    auto* tabs = view.findChild<QTabWidget*>("tabForm");
    for (FormEntry* entry : view.getReturn()->getForms()) {
        if (view.showForm(entry->form) <= 0)
            continue;
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            auto* frame = qobject_cast<ScrollTaxForm*>(tabs->widget(i));
            auto* page = frame ? qobject_cast<BaseTaxPage*>(frame->getCtntWgt()) : nullptr;
            if (!page) {
                problems << QStringLiteral("tab %1 holds no page").arg(i);
                continue;
            }
            walked << QLatin1String(page->metaObject()->className());
            problems << pageProblems(page, computed);
        }
    }
    return problems;
}

} // namespace

class TestAllFormPages : public QObject
{
    Q_OBJECT

private:
    RecordingMessageSink* m_sink = nullptr;

private slots:
    void initTestCase()
    {
        m_sink = new RecordingMessageSink;
        QCOMPARE(theApp()->initialize(), 0);
    }

    void cleanupTestCase() { delete m_sink; }

    void everyPage_data()
    {
        QTest::addColumn<QString>("starter");
        QTest::addColumn<int>("entityType");
        QTest::addColumn<QStringList>("computedNames");
        QTest::addColumn<int>("pages");
        const int corp = EntityEntry::ENTITY_CORP;
        QTest::newRow("T106") << QString("startNewT106") << corp
                              << QStringList{"fld_NumOfT106Slips", "fld_P3TotalPrch", "fld_P3TotalSold",
                                             "fld_Part4EndACB", "fld_TotalBoxI"}
                              << 3;
        QTest::newRow("T1134") << QString("startNewT1134") << corp
                               << QStringList{"fld_part3_sec3_FACL_total", "fld_part3_sec3_FAPI_total"} << 11;
        QTest::newRow("T1135 of a trust, with its T183")
            << QString("startNewT1135") << int(EntityEntry::ENTITY_TRUST) << QStringList{} << 1;
        QTest::newRow("T2200") << QString("startNewT2200") << int(EntityEntry::ENTITY_PERSON)
                               << QStringList{} << 1;
        QTest::newRow("NR5") << QString("startNewNR5") << int(EntityEntry::ENTITY_PERSON)
                             << QStringList{} << 1;
        QTest::newRow("Schedule 89") << QString("startNewSch89") << corp
                                     << QStringList{"fld_084_total", "fld_430", "fld_LineA", "fld_7G"} << 3;
        QTest::newRow("T2054") << QString("startNewT2054") << corp
                               << QStringList{"fld_8A", "fld_8B", "fld_8C", "fld_8D", "fld_320", "fld_375",
                                              "fld_ExcessAmt", "fld_336_1", "fld_333_total"}
                               << 3;
        QTest::newRow("UHT-2900") << QString("startNewUHT2900") << corp
                                  << QStringList{"fld_8A", "fld_TaxableValue", "fld_375"} << 6;
    }

    // The walking test: every page of the family's return as the view shows
    // it, at the view's default font size.
    void everyPage()
    {
        QFETCH(QString, starter);
        const QMap<QString, Starter> starters{
            {"startNewT106", &IndividualTaxData::startNewT106},   {"startNewT1134", &IndividualTaxData::startNewT1134},
            {"startNewT1135", &IndividualTaxData::startNewT1135}, {"startNewT2200", &IndividualTaxData::startNewT2200},
            {"startNewNR5", &IndividualTaxData::startNewNR5},     {"startNewSch89", &IndividualTaxData::startNewSch89},
            {"startNewT2054", &IndividualTaxData::startNewT2054}, {"startNewUHT2900", &IndividualTaxData::startNewUHT2900},
        };
        QFETCH(int, entityType);
        QFETCH(QStringList, computedNames);
        QFETCH(int, pages);
        IndividualTaxData* doc = newReturn(starters.value(starter), entityType);
        const std::set<const CField*> computed = computedAmounts(*doc);
        Form_Return view(nullptr, doc, nullptr, nullptr, 1);
        view.resize(900, 700);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.getFontSize(), 12);

        QStringList walked;
        const QStringList problems = widgetProblemsOfEveryPage(view, computed, walked);
        for (const QString& problem : problems)
            qWarning("%s", qPrintable(problem));
        QVERIFY2(problems.isEmpty(), "the problems are listed above");
        QVERIFY2(walked.size() == pages, qPrintable(walked.join(' ')));

        // The calculation's boxes the issue names are among those found
        // (the probe finds them, the page shows them as computed).
        QStringList shownComputed;
        for (FormEntry* entry : doc->getForms()) {
            for (CField* field : entry->form->getFieldList()) {
                if (computed.count(field))
                    shownComputed << field->objectName();
            }
        }
        qInfo("%s computed: %s", QTest::currentDataTag(), qPrintable(shownComputed.join(' ')));
        for (const QString& name : computedNames)
            QVERIFY2(shownComputed.contains(name), qPrintable(name));
    }
};

int main(int argc, char* argv[])
{
    TabWndApp* app = TabWndApp::instance(argc, argv);
    int result = 0;
    {
        TestAllFormPages test;
        result = QTest::qExec(&test, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_allformpages.moc"
