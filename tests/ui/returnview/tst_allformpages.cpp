// Every page of every form family, walked in the return view at its default
// size and font size: each amount editor shows the longest amount whole, as
// the view first shows the page and at the page's narrowest; each box the
// calculation fills is read-only, out of the Tab order and takes no keys; and
// every box the user cannot type in (read-only, or refusing the keys typed)
// looks as the computed boxes do and takes the focus neither by click nor
// by Tab.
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

#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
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

// The amount editors of the page, as laid out now, too narrow for the
// longest amount.
QStringList narrowAmountProblems(BaseTaxPage* page, const QString& where)
{
    QStringList problems;
    for (DoubleLineEdit* edit : page->findChildren<DoubleLineEdit*>()) {
        const int needed = edit->fontMetrics().horizontalAdvance(QLatin1String(DoubleLineEdit::LONGEST_AMOUNT)) +
                           CURSOR_WIDTH;
        if (textWidth(edit) < needed)
                    if (textWidth(edit) < needed)
            problems << where + QStringLiteral("%1 shows %2 of the %3 pixels of %4 at %5pt")
                                    .arg(edit->objectName())
                                    .arg(textWidth(edit))
                                    .arg(needed)
                                    .arg(QLatin1String(DoubleLineEdit::LONGEST_AMOUNT))
                                    .arg(edit->font().pointSize());
    }
    return problems;
}

// Whether a key typed over the box's text changes it; the box shows its
// text again afterwards, untouched.
bool takesKeys(QLineEdit* box)
{
    const QString before = box->text();
    const bool modified = box->isModified();
    bool took = false;
    for (const QString& key : {QStringLiteral("7"), QStringLiteral("A")}) {
        box->selectAll();
        QTest::keyClicks(box, key);
        took = box->text() != before;
        box->setText(before);
        if (took)
            break;
    }
    box->setModified(modified);
    return took;
}

// Whether the box is drawn as a disabled one is.
bool looksComputed(QLineEdit* box)
{
    if (!box->isEnabled())
        return true;
    const QImage shown = box->grab().toImage();
    box->setEnabled(false);
    const QImage disabled = box->grab().toImage();
    box->setEnabled(true);
    return shown == disabled;
}

// The page's line editors the user cannot type in: read-only, or refusing
// what is typed into them.
QList<QLineEdit*> boxesTakingNoKeys(BaseTaxPage* page)
{
    QList<QLineEdit*> boxes;
    for (QLineEdit* box : page->findChildren<QLineEdit*>()) {
        if (box->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (box->isReadOnly() || !box->isEnabled() || !takesKeys(box))
            boxes << box;
    }
    return boxes;
}

// The widgets the Tab key reaches, going once round the view from the
// page's first widget that takes it.
QSet<QWidget*> reachedByTab(BaseTaxPage* page)
{
    QSet<QWidget*> reached;
    QWidget* first = nullptr;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(page)) {
            first = w;
            break;
        }
    }
    if (!first)
        return reached;
    first->setFocus(Qt::TabFocusReason);
    const int most = page->window()->findChildren<QWidget*>().size();
    for (int i = 0; i < most; ++i) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused || (i > 0 && focused == first))
            break;
        reached.insert(focused);
        // A multi-line editor takes Tab as a character; here it passes on.
        auto* text = qobject_cast<QPlainTextEdit*>(focused);
        const bool tabbing = text && text->tabChangesFocus();
        if (text)
            text->setTabChangesFocus(true);
        QTest::keyClick(focused, Qt::Key_Tab);
        if (text)
            text->setTabChangesFocus(tabbing);
    }
    return reached;
}

// What is wrong with the boxes of the page the user cannot type in: each
// is read-only, looks as a computed box does, and neither a click nor the
// Tab key gives it the focus. Their names go to takingNoKeys.
QStringList noKeyBoxProblems(BaseTaxPage* page, const QString& where, QStringList& takingNoKeys)
{
    QStringList problems;
    const QList<QLineEdit*> boxes = boxesTakingNoKeys(page);
    const QSet<QWidget*> tabbed = reachedByTab(page);
    for (QLineEdit* box : boxes) {
        takingNoKeys << box->objectName();
        QStringList faults;
        if (!box->isReadOnly())
            faults << QStringLiteral("is not read-only");
        if (box->focusPolicy() != Qt::NoFocus)
            faults << QStringLiteral("has focus policy %1").arg(box->focusPolicy());
        if (!looksComputed(box))
            faults << QStringLiteral("looks editable");
        if (tabbed.contains(box))
            faults << QStringLiteral("takes the focus by Tab");
        if (box->isVisibleTo(page)) {
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
            if (box->hasFocus())
                faults << QStringLiteral("takes the focus by click");
        }
        if (!faults.isEmpty())
            problems << where + box->objectName() + QStringLiteral(" takes no keys but ") +
                            faults.join(QStringLiteral(", "));
    }
    return problems;
}

// What is wrong with the page's amount editors, computed boxes and boxes
// that take no keys, as the view first shows the page and then at the
// page's narrowest.
QStringList pageProblems(BaseTaxPage* page, const std::set<const CField*>& computed, QStringList& takingNoKeys)
{
    const QString where = QStringLiteral("%1 %2: ").arg(QLatin1String(page->metaObject()->className()), page->getTitle());
    QStringList problems = narrowAmountProblems(page, where + QStringLiteral("as first shown, "));
    problems << noKeyBoxProblems(page, where, takingNoKeys);
    layOutNarrowest(page);
    problems << narrowAmountProblems(page, where + QStringLiteral("at its narrowest, "));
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

// The page in the tab, null when it holds none.
BaseTaxPage* pageOfTab(QTabWidget* tabs, int i)
{
    auto* frame = qobject_cast<ScrollTaxForm*>(tabs->widget(i));
    return frame ? qobject_cast<BaseTaxPage*>(frame->getCtntWgt()) : nullptr;
}

QStringList widgetProblemsOfEveryPage(Form_Return& view, const std::set<const CField*>& computed,
                                      QStringList& walked, QStringList& takingNoKeys)
{
    QStringList problems;
    auto* tabs = view.findChild<QTabWidget*>("tabForm");
    // The pages the view made before it was first shown, tab by tab as the
    // user opens them.
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
        if (BaseTaxPage* page = pageOfTab(tabs, i))
            problems << narrowAmountProblems(page, QStringLiteral("%1 %2: as the view first shows it, ")
                                                       .arg(QLatin1String(page->metaObject()->className()),
                                                            page->getTitle()));
    }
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
            problems << pageProblems(page, computed, takingNoKeys);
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
        // Boxes that take no keys though no calculation fills them.
        QTest::addColumn<QStringList>("readOnlyNames");
        const int corp = EntityEntry::ENTITY_CORP;
        QTest::newRow("T106") << QString("startNewT106") << corp
                              << QStringList{"fld_NumOfT106Slips", "fld_P3TotalPrch", "fld_P3TotalSold",
                                             "fld_Part4EndACB", "fld_TotalBoxI"}
                              << 3 << QStringList{};
        QTest::newRow("T1134") << QString("startNewT1134") << corp
                               << QStringList{"fld_part3_sec3_FACL_total", "fld_part3_sec3_FAPI_total"} << 11
                               << QStringList{"fld_SIN", "fld_BN1", "fld_trust_number", "fld_PN1"};
        QTest::newRow("T1135 of a trust, with its T183")
            << QString("startNewT1135") << int(EntityEntry::ENTITY_TRUST) << QStringList{} << 1
            << QStringList{"fld_t3_total_inc", "fld_trust_name", "fld_TN"};
        QTest::newRow("T2200") << QString("startNewT2200") << int(EntityEntry::ENTITY_PERSON)
                               << QStringList{} << 1 << QStringList{};
        QTest::newRow("NR5") << QString("startNewNR5") << int(EntityEntry::ENTITY_PERSON)
                             << QStringList{} << 1 << QStringList{};
        QTest::newRow("Schedule 89") << QString("startNewSch89") << corp
                                     << QStringList{"fld_084_total", "fld_430", "fld_LineA", "fld_7G"} << 3
                                     << QStringList{};
        QTest::newRow("T2054") << QString("startNewT2054") << corp
                               << QStringList{"fld_8A", "fld_8B", "fld_8C", "fld_8D", "fld_320", "fld_375",
                                              "fld_ExcessAmt", "fld_336_1", "fld_333_total"}
                               << 3 << QStringList{};
        QTest::newRow("UHT-2900") << QString("startNewUHT2900") << corp
                                  << QStringList{"fld_8A", "fld_TaxableValue", "fld_375"} << 6
                                  << QStringList{"fld_400", "fld_550"};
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
        QFETCH(QStringList, readOnlyNames);
        IndividualTaxData* doc = newReturn(starters.value(starter), entityType);
        const std::set<const CField*> computed = computedAmounts(*doc);
        Form_Return view(nullptr, doc, nullptr, nullptr, 1);
        view.show();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        // Its default size, or wider where a page's narrowest is wider.
        QCOMPARE(view.height(), 818);
        QVERIFY(view.width() >= 1227);
        QCOMPARE(view.getFontSize(), 12);

        QStringList walked;
        QStringList takingNoKeys;
        const QStringList problems = widgetProblemsOfEveryPage(view, computed, walked, takingNoKeys);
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
        // The boxes found by their read-only state, the computed ones among
        // them.
        for (const QString& name : readOnlyNames + computedNames)
            QVERIFY2(takingNoKeys.contains(name), qPrintable(name));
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
