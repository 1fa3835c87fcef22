// Every page of every form family, walked in the return view at its default
// size and font size: each amount editor shows the longest amount whole, as
// the view first shows the page and at the page's narrowest, and shows the
// widest amount with cents, negative, whole and sign first, typed into it or
// computed; each box the calculation fills is read-only, out of the Tab order
// and takes no keys; every box the user cannot type in (read-only, or
// refusing the keys typed) looks as the computed boxes do and takes the focus
// neither by click nor by Tab; in the default palette and in a dark one, at
// each font size of the View menu, the page shows the page colour, every
// box draws its figure clearly on its ground, a box nobody types in on a
// ground set apart from the typed boxes', every caption and page tab reads
// clearly, and every radio button and check box looks empty when it is and
// marked when it is, all of it too under a desktop style that paints from
// its own theme (Kvantum, with a dark and a light theme); a negative amount
// wider than its box keeps its sign in view; and the mouse wheel over a
// list box without the focus scrolls the page and changes nothing.
#include "BaseTaxPage.h"
#include "CFloatField.h"
#include "ColourCheck.h"
#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"
#include "EntityEntry.h"
#include "FormEntry.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "PageCheck.h"
#include "PageHost.h"
#include "RecordingMessageSink.h"
#include "ScrollTaxForm.h"
#include "TabWndApp.h"
#include "TestPalette.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

using Starter = void (IndividualTaxData::*)();

// QLineEdit's own space between its contents and the text, and its cursor.
constexpr int TEXT_MARGIN = 2;
constexpr int CURSOR_WIDTH = 1;

// The widest amount a box shows once left: ten digits of dollars with their
// cents, negative.
const char* const WIDEST_AMOUNT = "-9999999999.99";
constexpr double WIDEST_VALUE = -9999999999.99;

// A view short enough that every page scrolls.
constexpr int SHORT_VIEW_HEIGHT = 420;
// The angle of one notch of a mouse wheel, in eighths of a degree.
constexpr int WHEEL_NOTCH = 120;

// A new return of the family that the starter names, for a taxpayer of the
// entity type.
IndividualTaxData* newReturn(const QString& starterName, int entityType)
{
    const QMap<QString, Starter> starters{
        {"startNewT106", &IndividualTaxData::startNewT106},   {"startNewT1134", &IndividualTaxData::startNewT1134},
        {"startNewT1135", &IndividualTaxData::startNewT1135}, {"startNewT2200", &IndividualTaxData::startNewT2200},
        {"startNewNR5", &IndividualTaxData::startNewNR5},     {"startNewSch89", &IndividualTaxData::startNewSch89},
        {"startNewT2054", &IndividualTaxData::startNewT2054}, {"startNewUHT2900", &IndividualTaxData::startNewUHT2900},
    };
    const Starter starter = starters.value(starterName);
    EntityEntry entity(0);
    if (entityType == EntityEntry::ENTITY_PERSON)
        entity.update("Ann", "Lee", entityType, "046454286", "12 Main St", "Ottawa ON", "Canada", "K1A 0B1", "",
                      "613-555-0100");
    else
        entity.update("", "Tremblay Holdings", entityType, "123456789", "1 Bay St", "Toronto ON", "Canada", "M5J 2N8",
                      "", "416-555-0199");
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

// Where the editor draws its text, as QLineEdit's painting works it out.
QRect textArea(const QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    return contents.marginsRemoved(edit->textMargins()).adjusted(TEXT_MARGIN, 0, -TEXT_MARGIN, 0);
}

int textWidth(const QLineEdit* edit)
{
    return textArea(edit).width();
}

// How the box cuts the text it shows: empty when it shows it whole, its
// first character (the sign) at the left of where it draws text. The box is
// drawn first: QLineEdit places its text as it paints.
QString cutText(QLineEdit* box)
{
    box->grab();
    const QString text = box->text();
    const int needed = box->fontMetrics().horizontalAdvance(text) + CURSOR_WIDTH;
    if (textWidth(box) < needed)
        return QStringLiteral("shows \"%1\" in %2 of the %3 pixels it needs").arg(text).arg(textWidth(box)).arg(needed);
    const QRect area = textArea(box);
    const int first = box->cursorPositionAt(QPoint(area.left(), area.center().y()));
    if (first != 0)
        return QStringLiteral("shows \"%1\" from its character %2 on").arg(text).arg(first);
    return QString();
}

// Types the text into the box as a user does: the page scrolled to the box,
// the box clicked, its text selected and typed over, and the box left by
// the Tab key.
void typeInto(ScrollTaxForm* frame, QLineEdit* box, const QString& text)
{
    frame->ensureWidgetVisible(box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

// The amount field of each amount box of the page.
std::map<QObject*, CFloatField*> amountFields(const BaseTaxPage* page)
{
    std::map<QObject*, CFloatField*> fields;
    for (const BaseTaxPage::Binding& binding : page->bindings()) {
        if (auto* amount = dynamic_cast<CFloatField*>(binding.field))
            fields[binding.widget] = amount;
    }
    return fields;
}

// The widest amount with cents, negative, in every amount box of the page as
// the view shows it: typed into each box that takes keys and left, then set
// on the field of every box, the computed ones too; each box shows what its
// field holds, whole and sign first. The boxes whose calculation replaces
// the amount typed go to typedBack. The page with every box so filled is the
// screenshot "<PageClass>_widest". A percentage box (four decimals) is left
// out: it is sized as an amount box is, and no percentage is that wide.
QStringList widestAmountProblems(ScrollTaxForm* frame, BaseTaxPage* page, const QString& where, QStringList& typedBack)
{
    QStringList problems;
    const std::map<QObject*, CFloatField*> fields = amountFields(page);
    QList<DoubleLineEdit*> boxes;
    for (DoubleLineEdit* box : page->findChildren<DoubleLineEdit*>()) {
        if (!box->isVisibleTo(page) || box->decimals() > DoubleLineEdit::CENT_DECIMALS)
            continue;
        if (!fields.count(box)) {
            problems << where + box->objectName() + QStringLiteral(" is bound to no amount");
            continue;
        }
        boxes << box;
    }
    const auto showsItsField = [&](DoubleLineEdit* box, const QString& how) {
        const CFloatField* field = fields.at(box);
        if (box->text() != box->textForValue(field->m_val))
            problems << where + QStringLiteral("%1 %2: holds %3, shows \"%4\"")
                                    .arg(box->objectName(), how)
                                    .arg(field->m_val, 0, 'f', 2)
                                    .arg(box->text());
        else if (!cutText(box).isEmpty())
            problems << where + QStringLiteral("%1 %2: %3").arg(box->objectName(), how, cutText(box));
    };
    for (DoubleLineEdit* box : boxes) {
        if (!box->isEnabled() || box->isReadOnly())
            continue;
        typeInto(frame, box, QLatin1String(WIDEST_AMOUNT));
        if (fields.at(box)->m_val != WIDEST_VALUE)
            typedBack << box->objectName();
        showsItsField(box, QStringLiteral("typed and left"));
    }
    std::map<CFloatField*, double> held;
    for (DoubleLineEdit* box : boxes) {
        CFloatField* field = fields.at(box);
        held.emplace(field, field->m_val);
        field->m_val = WIDEST_VALUE;
    }
    page->GetDataFromDoc();
    for (DoubleLineEdit* box : boxes)
        showsItsField(box, QStringLiteral("set"));
    testsupport::saveScreenshot(page, QLatin1String(page->metaObject()->className()) + QStringLiteral("_widest"),
                                frame->viewport()->palette().color(QPalette::Window));
    for (const auto& entry : held)
        entry.first->m_val = entry.second;
    page->GetDataFromDoc();
    return problems;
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
// the text within the width the editor draws in, sign first.
QStringList centsProblems(BaseTaxPage* page, const BaseTaxPage::Binding& binding, const QString& where)
{
    auto* box = qobject_cast<DoubleLineEdit*>(binding.widget);
    auto* field = dynamic_cast<CFloatField*>(binding.field);
    if (!box || !field)
        return {where + binding.name + QStringLiteral(" is no amount editor")};
    QStringList problems;
    const double held = field->m_val;
    // A percentage box (four decimals) shows no amount that wide.
    QList<double> amounts{1234567.89, -1234567.89};
    if (box->decimals() <= DoubleLineEdit::CENT_DECIMALS)
        amounts << WIDEST_VALUE;
    for (double amount : amounts) {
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
        else if (!cutText(box).isEmpty())
            problems << where + binding.name + QLatin1Char(' ') + cutText(box);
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
    const QString where = QStringLiteral("%1 %2: ").arg(QLatin1String(page->metaObject()->className()),
                                                        page->getTitle());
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
            problems << where + binding.name +
                            QStringLiteral(" is computed but %1, %2, focus %3, bound as %4")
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

// Shows every form of the view's return and each of its tabs in turn, as
// the user opens them, and visits the tab's frame and page (null when the
// tab holds none) with the tab's index.
void forEachShownTab(Form_Return& view, const std::function<void(ScrollTaxForm*, BaseTaxPage*, int)>& visit)
{
    auto* tabs = view.findChild<QTabWidget*>("tabForm");
    for (FormEntry* entry : view.getReturn()->getForms()) {
        if (view.showForm(entry->form) <= 0)
            continue;
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            visit(qobject_cast<ScrollTaxForm*>(tabs->widget(i)), pageOfTab(tabs, i), i);
        }
    }
}

// Every heading whole in the view's font, even where the page is at its
// narrowest and the frame scrolls.
QStringList cutHeadingProblems(BaseTaxPage* page, const QString& where)
{
    QStringList problems;
    for (const QString& cut : testsupport::cutTextProblems(page))
        problems << where + QStringLiteral("at its narrowest, ") + cut;
    return problems;
}

// What the walk finds besides problems, each by name.
struct Walk
{
    QStringList pages; // the page classes walked
    QStringList takingNoKeys; // the boxes that take no keys
    QStringList typedBack; // the boxes whose calculation replaces the amount typed
};

QStringList widgetProblemsOfEveryPage(Form_Return& view, const std::set<const CField*>& computed, Walk& walk)
{
    QStringList problems;
    auto* tabs = view.findChild<QTabWidget*>("tabForm");
    // The pages the view made before it was first shown, tab by tab as the
    // user opens them.
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
        if (BaseTaxPage* page = pageOfTab(tabs, i))
            problems << narrowAmountProblems(
                page, QStringLiteral("%1 %2: as the view first shows it, ")
                          .arg(QLatin1String(page->metaObject()->className()), page->getTitle()));
    }
    forEachShownTab(view, [&](ScrollTaxForm* frame, BaseTaxPage* page, int i) {
        if (!page) {
            problems << QStringLiteral("tab %1 holds no page").arg(i);
            return;
        }
        const QString pageClass = QLatin1String(page->metaObject()->className());
        const QString where = QStringLiteral("%1 %2: ").arg(pageClass, page->getTitle());
        walk.pages << pageClass;
        problems << widestAmountProblems(frame, page, where, walk.typedBack);
        problems << cutHeadingProblems(page, where);
        problems << pageProblems(page, computed, walk.takingNoKeys);
    });
    return problems;
}

// The headings of every page of the return after the user picks another
// font size in the View menu (the call its actions make).
QStringList cutHeadingProblemsAt(Form_Return& view, int points)
{
    view.setFontSize(points);
    QStringList problems;
    forEachShownTab(view, [&](ScrollTaxForm*, BaseTaxPage* page, int) {
        if (page)
            problems << cutHeadingProblems(page,
                                           QStringLiteral("%1 %2 at %3 pt: ")
                                               .arg(QLatin1String(page->metaObject()->className()), page->getTitle())
                                               .arg(points));
    });
    return problems;
}

// Turns the mouse wheel over the middle of the widget as the window system
// delivers it: to the widget under the pointer, as a spontaneous event, so
// one that widget ignores goes on to the widgets under it. Positive notches
// turn the wheel away from the user (up). Returns the widget under the
// pointer.
QWidget* turnWheelOver(QWidget* widget, int notches)
{
    QWidget* window = widget->window();
    const QPoint inWindow = widget->mapTo(window, widget->rect().center());
    QWidget* under = window->childAt(inWindow);
    if (!under)
        under = window;
    QWheelEvent wheel(QPointF(under->mapFrom(window, inWindow)), QPointF(window->mapToGlobal(inWindow)), QPoint(),
                      QPoint(0, notches * WHEEL_NOTCH), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(under, &wheel);
    return under;
}

// The wheel over each list box of the page, which has not the focus: the
// page scrolls (down, or up from its end), and neither the box's choice nor
// any field of the form changes.
QStringList wheelProblems(ScrollTaxForm* frame, BaseTaxPage* page, int& walked)
{
    QStringList problems;
    const QString where = QStringLiteral("%1 %2: ").arg(QLatin1String(page->metaObject()->className()),
                                                        page->getTitle());
    QScrollBar* bar = frame->verticalScrollBar();
    if (bar->maximum() <= 0)
        return {where + QStringLiteral("does not scroll")};
    for (CT1ComboBox* box : page->findChildren<CT1ComboBox*>()) {
        if (!box->isVisibleTo(page))
            continue;
        ++walked;
        frame->ensureWidgetVisible(box);
        if (box->hasFocus())
            box->clearFocus();
        const bool down = bar->value() < bar->maximum();
        const int scrolled = bar->value();
        const int choice = box->currentIndex();
        const QVariantList values = testsupport::formValues(*page->getForm());
        QWidget* under = turnWheelOver(box, down ? -1 : 1);
        QStringList faults;
        if (under != box && !box->isAncestorOf(under))
            faults << QStringLiteral("is under %1").arg(under->objectName());
        if (box->currentIndex() != choice)
            faults << QStringLiteral("turned from item %1 to %2").arg(choice).arg(box->currentIndex());
        const QStringList changed = testsupport::changedFields(*page->getForm(), values);
        if (!changed.isEmpty())
            faults << QStringLiteral("changed %1").arg(changed.join(QStringLiteral(", ")));
        if (down ? bar->value() <= scrolled : bar->value() >= scrolled)
            faults << QStringLiteral("left the page at %1 of %2").arg(bar->value()).arg(bar->maximum());
        if (!faults.isEmpty())
            problems << where + box->objectName() + QStringLiteral(": the wheel ") + faults.join(QStringLiteral(", "));
    }
    return problems;
}

// The tab, page and box of the view that shows the named amount box, the
// form that holds it shown in the view; a null box when no page has it.
struct ShownBox
{
    ScrollTaxForm* frame = nullptr;
    DoubleLineEdit* box = nullptr;
};

ShownBox showBox(Form_Return& view, const QString& name)
{
    auto* tabs = view.findChild<QTabWidget*>("tabForm");
    for (FormEntry* entry : view.getReturn()->getForms()) {
        if (view.showForm(entry->form) <= 0)
            continue;
        for (int i = 0; i < tabs->count(); ++i) {
            BaseTaxPage* page = pageOfTab(tabs, i);
            auto* box = page ? page->findChild<DoubleLineEdit*>(name) : nullptr;
            if (!box)
                continue;
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            return {qobject_cast<ScrollTaxForm*>(tabs->widget(i)), box};
        }
    }
    return {};
}

// Lists each problem found, one a line; true when there is none.
bool noProblems(const QStringList& problems)
{
    for (const QString& problem : problems)
        qWarning("%s", qPrintable(problem));
    return problems.isEmpty();
}

// The font sizes the View menu offers, in points.
const int kViewFontSizes[] = {10, 12, 15};

using testsupport::centredTextArea;
using testsupport::contrast;
using testsupport::LEAST_GROUND_CONTRAST;
using testsupport::LEAST_TEXT_CONTRAST;
using testsupport::ShownColours;
using testsupport::shownColours;

bool takesNoTyping(const QWidget* box)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(box))
        return edit->isReadOnly() || !edit->isEnabled();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(box))
        return spin->isReadOnly() || !spin->isEnabled();
    return false;
}

// The page's line editors and date editors (a date editor's own line editor
// left out), as the page shows them.
QList<QWidget*> shownBoxes(BaseTaxPage* page)
{
    QList<QWidget*> boxes;
    for (QWidget* box : page->findChildren<QWidget*>()) {
        if ((qobject_cast<QLineEdit*>(box) && !box->objectName().startsWith(QLatin1String("qt_"))) ||
            qobject_cast<QAbstractSpinBox*>(box)) {
            if (box->isVisibleTo(page))
                boxes << box;
        }
    }
    return boxes;
}

// The page's labels, check boxes, radio buttons and buttons that show
// words.
QList<QWidget*> shownCaptions(BaseTaxPage* page)
{
    QList<QWidget*> captions;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        auto* label = qobject_cast<QLabel*>(widget);
        auto* button = qobject_cast<QAbstractButton*>(widget);
        const QString words = label ? label->text() : button ? button->text() : QString();
        if (!words.trimmed().isEmpty() && widget->isVisibleTo(page))
            captions << widget;
    }
    return captions;
}

// The words of a label that sets colours of its own in its text (a line
// number's black badge) without the badge, whose colours are fixed; its
// text as it is otherwise.
QString wordsOf(const QLabel* label)
{
    const QString text = label->text();
    if (!Qt::mightBeRichText(text) || !text.contains(QLatin1String("color:")))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// The page drawn whole as it shows in the view, on its ground (the frame's,
// or its own where it fills it), with a text in every empty box and the
// words alone of a label with a badge.
QImage drawnPage(ScrollTaxForm* frame, BaseTaxPage* page)
{
    std::vector<std::pair<QLineEdit*, QString>> boxes;
    for (QWidget* box : shownBoxes(page)) {
        auto* edit = qobject_cast<QLineEdit*>(box);
        if (edit && edit->text().isEmpty()) {
            boxes.emplace_back(edit, edit->text());
            edit->setText(qobject_cast<DoubleLineEdit*>(edit) ? QStringLiteral("-1234567.89")
                                                              : QStringLiteral("Tremblay 123456789"));
        }
    }
    std::vector<std::pair<QLabel*, QString>> labels;
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (wordsOf(label) != label->text()) {
            labels.emplace_back(label, label->text());
            label->setText(wordsOf(label));
        }
    }
    QPixmap drawing(page->size());
    drawing.fill(frame->viewport()->palette().color(QPalette::Window));
    // Over the frame's ground, or its own where it fills it.
    const QWidget::RenderFlags flags = page->autoFillBackground()
                                           ? QWidget::DrawWindowBackground | QWidget::DrawChildren
                                           : QWidget::RenderFlags(QWidget::DrawChildren);
    page->render(&drawing, QPoint(), QRegion(), flags);
    for (const auto& held : boxes)
        held.first->setText(held.second);
    for (const auto& held : labels)
        held.first->setText(held.second);
    return drawing.toImage().convertToFormat(QImage::Format_RGB32);
}

// The caption of a check box or radio button, and where it is drawn.
QRect captionArea(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QStyle::SubElement contents = qobject_cast<const QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                                                  : QStyle::SE_CheckBoxContents;
    return button->style()->subElementRect(contents, &option, button);
}

// Where the box or caption draws its words on the page.
QRect wordsArea(BaseTaxPage* page, QWidget* widget)
{
    QRect area = widget->rect();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        area = textArea(edit);
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
        if (const QLineEdit* text = spin->findChild<QLineEdit*>())
            area = text->geometry();
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        const int margin = label->margin();
        area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        area = centredTextArea(button->rect(), button->fontMetrics(), button->text());
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        area = captionArea(button);
    }
    return area.translated(widget->mapTo(page, QPoint()));
}

// What is wrong with the colours of the page as the view shows it: every
// box, given a text where it shows none, and every label, check box, radio
// button and button with words (a disabled one too: it is still read) draws
// them at LEAST_TEXT_CONTRAST or more against its ground; and the ground of
// a box nobody types in stands LEAST_GROUND_CONTRAST or more apart from the
// ground of the boxes the user types in. The names go to measured.
QStringList pageColourProblems(ScrollTaxForm* frame, BaseTaxPage* page, const QString& where, QStringList& measured)
{
    QStringList problems;
    const QImage drawing = drawnPage(frame, page);
    const QList<QWidget*> boxes = shownBoxes(page);
    QColor typed;
    for (QWidget* box : boxes) {
        if (qobject_cast<QLineEdit*>(box) && !takesNoTyping(box)) {
            typed = shownColours(drawing, wordsArea(page, box)).ground;
            break;
        }
    }
    for (QWidget* box : boxes) {
        measured << box->objectName();
        const ShownColours shown = shownColours(drawing, wordsArea(page, box));
        const bool computed = takesNoTyping(box);
        if (shown.ratio() < LEAST_TEXT_CONTRAST)
            problems << where + QStringLiteral("%1 (%2) draws its text in %3")
                                    .arg(box->objectName(), computed ? "computed" : "typed", shown.describe());
        if (computed && typed.isValid() && contrast(shown.ground, typed) < LEAST_GROUND_CONTRAST)
            problems << where + QStringLiteral("%1 is computed on %2, %3:1 apart from a typed box's %4")
                                    .arg(box->objectName(), shown.ground.name())
                                    .arg(contrast(shown.ground, typed), 0, 'f', 2)
                                    .arg(typed.name());
    }
    for (QWidget* caption : shownCaptions(page)) {
        measured << caption->objectName();
        const ShownColours shown = shownColours(drawing, wordsArea(page, caption));
        if (shown.ratio() < LEAST_TEXT_CONTRAST)
            problems << where + QStringLiteral("%1 draws its words in %2").arg(caption->objectName(), shown.describe());
    }
    return problems;
}

// What is wrong with the colours of the view's page tabs, the current one
// and the others: each draws its name at LEAST_TEXT_CONTRAST or more
// against its ground.
QStringList tabColourProblems(QTabWidget* tabs, const QString& where)
{
    QStringList problems;
    QTabBar* bar = tabs->tabBar();
    const QImage drawing = bar->grab().toImage();
    for (int i = 0; i < bar->count(); ++i) {
        const ShownColours shown = shownColours(drawing,
                                                centredTextArea(bar->tabRect(i), bar->fontMetrics(), bar->tabText(i)));
        if (shown.ratio() < LEAST_TEXT_CONTRAST)
            problems << where +
                            QStringLiteral("the %1 tab \"%2\" draws its name in %3")
                                .arg(i == bar->currentIndex() ? "current" : "other", bar->tabText(i), shown.describe());
    }
    return problems;
}

// The step between the points of a page's ground that are read, in pixels.
constexpr int GROUND_STEP = 8;

// What is wrong with the page's own ground as the view's window shows it
// (the window drawn whole, the tabs' pane behind the frame): at every point
// where nothing stands on the page, the page colour of the configuration.
QStringList pageGroundProblems(ScrollTaxForm* frame, BaseTaxPage* page, const QString& where)
{
    const QColor pageColour(QString(theApp()->config.BKColor));
    QWidget* viewport = frame->viewport();
    QWidget* window = frame->window();
    const QImage drawing = window->grab(QRect(viewport->mapTo(window, QPoint()), viewport->size())).toImage();
    int read = 0;
    int wrong = 0;
    QString first;
    for (int y = 0; y < viewport->height(); y += GROUND_STEP) {
        for (int x = 0; x < viewport->width(); x += GROUND_STEP) {
            const QPoint onPage = page->mapFrom(viewport, QPoint(x, y));
            if (!page->rect().contains(onPage) || page->childAt(onPage))
                continue;
            ++read;
            const QColor shown = drawing.pixelColor(x, y);
            if (shown != pageColour && wrong++ == 0)
                first = QStringLiteral("%1 at (%2, %3)").arg(shown.name()).arg(onPage.x()).arg(onPage.y());
        }
    }
    if (read == 0)
        return {where + QStringLiteral("shows none of its own ground")};
    if (wrong > 0)
        return {where + QStringLiteral("shows %1 of %2 points of its ground in another colour than the page "
                                       "colour %3, the first %4")
                            .arg(wrong)
                            .arg(read)
                            .arg(pageColour.name(), first)};
    return {};
}

// How the box hides the sign of the amount it shows: empty when it shows
// the amount from its first character on (whole, or its left end).
QString hiddenSign(QLineEdit* box)
{
    box->grab();
    const QRect area = textArea(box);
    const int first = box->cursorPositionAt(QPoint(area.left(), area.center().y()));
    if (first == 0)
        return QString();
    return QStringLiteral("shows \"%1\" without its first %2 characters, in %3 of the %4 pixels it needs")
        .arg(box->text())
        .arg(first)
        .arg(textWidth(box))
        .arg(box->fontMetrics().horizontalAdvance(box->text()) + CURSOR_WIDTH);
}

// The page's radio buttons and check boxes that the user can choose.
QList<QAbstractButton*> shownChoices(BaseTaxPage* page)
{
    QList<QAbstractButton*> choices;
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
        if ((qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button)) && button->isVisibleTo(page) &&
            button->isEnabled())
            choices << button;
    }
    return choices;
}

// Radio buttons and check boxes all marked or all empty for a drawing, their
// groups' exclusion lifted and their signals blocked; each shows again what
// it showed, exclusion back, once this goes.
class AllChoicesShown
{
public:
    explicit AllChoicesShown(const QList<QAbstractButton*>& choices)
        : m_choices(choices)
    {
        for (QAbstractButton* button : m_choices) {
            m_checked << button->isChecked();
            m_autoExclusive << button->autoExclusive();
            if (QButtonGroup* group = button->group()) {
                if (!m_exclusiveGroups.contains(group) && group->exclusive())
                    m_exclusiveGroups << group;
            }
        }
        for (QButtonGroup* group : m_exclusiveGroups)
            group->setExclusive(false);
        for (QAbstractButton* button : m_choices)
            button->setAutoExclusive(false);
    }

    ~AllChoicesShown()
    {
        for (int i = 0; i < m_choices.size(); ++i)
            set(m_choices[i], m_checked[i]);
        for (int i = 0; i < m_choices.size(); ++i)
            m_choices[i]->setAutoExclusive(m_autoExclusive[i]);
        for (QButtonGroup* group : m_exclusiveGroups)
            group->setExclusive(true);
    }

    AllChoicesShown(const AllChoicesShown&) = delete;
    AllChoicesShown& operator=(const AllChoicesShown&) = delete;

    void markAll(bool marked)
    {
        for (QAbstractButton* button : m_choices)
            set(button, marked);
    }

private:
    static void set(QAbstractButton* button, bool checked)
    {
        const QSignalBlocker blocker(button);
        button->setChecked(checked);
    }

    QList<QAbstractButton*> m_choices;
    QList<bool> m_checked;
    QList<bool> m_autoExclusive;
    QList<QButtonGroup*> m_exclusiveGroups;
};

// What is wrong with how the page's radio buttons and check boxes show their
// state, read from the page drawn with all of them empty and again with all
// of them marked: an empty one's middle looks as the page it stands on, and a
// chosen one's dot or a ticked one's tick stands out from it. Nothing of the
// drawing reaches the form. The buttons read are counted.
QStringList choiceProblems(ScrollTaxForm* frame, BaseTaxPage* page, const QString& where, int& radiosRead,
                           int& boxesRead)
{
    QStringList problems;
    const QVariantList values = testsupport::formValues(*page->getForm());
    const QList<QAbstractButton*> choices = shownChoices(page);
    QImage empty;
    QImage marked;
    {
        AllChoicesShown shown(choices);
        shown.markAll(false);
        empty = drawnPage(frame, page);
        shown.markAll(true);
        marked = drawnPage(frame, page);
    }
    const QColor ground = frame->viewport()->palette().color(QPalette::Window);
    for (QAbstractButton* button : choices) {
        const QRect middle = testsupport::indicatorMiddle(button).translated(button->mapTo(page, QPoint()));
        const QString problem = testsupport::choiceStateProblem(empty, marked, middle, ground);
        if (!problem.isEmpty())
            problems << where + button->objectName() + QStringLiteral(", ") + problem;
        ++(qobject_cast<QRadioButton*>(button) ? radiosRead : boxesRead);
    }
    const QStringList changed = testsupport::changedFields(*page->getForm(), values);
    if (!changed.isEmpty())
        problems << where + QStringLiteral("drawing the choices changed ") + changed.join(QStringLiteral(", "));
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
        // Boxes whose calculation replaces the widest negative amount typed.
        QTest::addColumn<QStringList>("typedBackNames");
        const int corp = EntityEntry::ENTITY_CORP;
        QTest::newRow("T106") << QString("startNewT106") << corp
                              << QStringList{"fld_NumOfT106Slips", "fld_P3TotalPrch", "fld_P3TotalSold",
                                             "fld_Part4EndACB", "fld_TotalBoxI"}
                              << 3 << QStringList{} << QStringList{};
        QTest::newRow("T1134") << QString("startNewT1134") << corp
                               << QStringList{"fld_part3_sec3_FACL_total", "fld_part3_sec3_FAPI_total"} << 11
                               << QStringList{"fld_SIN", "fld_BN1", "fld_trust_number", "fld_PN1"} << QStringList{};
        QTest::newRow("T1135 of a trust, with its T183")
            << QString("startNewT1135") << int(EntityEntry::ENTITY_TRUST) << QStringList{} << 1
            << QStringList{"fld_t3_total_inc", "fld_trust_name", "fld_TN"} << QStringList{};
        QTest::newRow("T2200") << QString("startNewT2200") << int(EntityEntry::ENTITY_PERSON) << QStringList{} << 1
                               << QStringList{} << QStringList{};
        QTest::newRow("NR5") << QString("startNewNR5") << int(EntityEntry::ENTITY_PERSON) << QStringList{} << 1
                             << QStringList{} << QStringList{};
        QTest::newRow("Schedule 89") << QString("startNewSch89") << corp
                                     << QStringList{"fld_084_total", "fld_430", "fld_LineA", "fld_7G"} << 3
                                     << QStringList{} << QStringList{"fld_400"};
        QTest::newRow("T2054") << QString("startNewT2054") << corp
                               << QStringList{"fld_8A",  "fld_8B",        "fld_8C",    "fld_8D",       "fld_320",
                                              "fld_375", "fld_ExcessAmt", "fld_336_1", "fld_333_total"}
                               << 3 << QStringList{} << QStringList{};
        QTest::newRow("UHT-2900") << QString("startNewUHT2900") << corp
                                  << QStringList{"fld_8A", "fld_TaxableValue", "fld_375"} << 6
                                  << QStringList{"fld_400", "fld_550"} << QStringList{};
    }

    // The walking test: every page of the family's return as the view shows
    // it, at the view's default font size; its headings at every size.
    void everyPage()
    {
        QFETCH(QString, starter);
        QFETCH(int, entityType);
        QFETCH(QStringList, computedNames);
        QFETCH(int, pages);
        QFETCH(QStringList, readOnlyNames);
        QFETCH(QStringList, typedBackNames);
        IndividualTaxData* doc = newReturn(starter, entityType);
        const std::set<const CField*> computed = computedAmounts(*doc);
        Form_Return view(nullptr, doc, nullptr, nullptr, 1);
        view.show();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        // Its default size, or wider where a page's narrowest is wider.
        QCOMPARE(view.height(), 818);
        QVERIFY(view.width() >= 1227);
        QCOMPARE(view.getFontSize(), 12);

        Walk walk;
        QStringList problems = widgetProblemsOfEveryPage(view, computed, walk);
        // The headings again at the View menu's other sizes, largest first.
        for (const int points : {15, 10})
            problems << cutHeadingProblemsAt(view, points);
        QVERIFY2(noProblems(problems), "the problems are listed above");
        QVERIFY2(walk.pages.size() == pages, qPrintable(walk.pages.join(' ')));
        QCOMPARE(walk.typedBack, typedBackNames);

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
            QVERIFY2(walk.takingNoKeys.contains(name), qPrintable(name));
    }

    void wheelOverAListBox_data()
    {
        QTest::addColumn<QString>("starter");
        QTest::addColumn<int>("entityType");
        // The list boxes of the family's pages.
        QTest::addColumn<int>("expected");
        // The T2200 has no list box.
        const int corp = EntityEntry::ENTITY_CORP;
        QTest::newRow("T106") << QString("startNewT106") << corp << 28;
        QTest::newRow("T1134") << QString("startNewT1134") << corp << 68;
        QTest::newRow("T1135 of a trust, with its T183")
            << QString("startNewT1135") << int(EntityEntry::ENTITY_TRUST) << 4;
        QTest::newRow("NR5") << QString("startNewNR5") << int(EntityEntry::ENTITY_PERSON) << 1;
        QTest::newRow("Schedule 89") << QString("startNewSch89") << corp << 1;
        QTest::newRow("T2054") << QString("startNewT2054") << corp << 1;
        QTest::newRow("UHT-2900") << QString("startNewUHT2900") << corp << 6;
    }

    // The mouse wheel over a list box that has not the focus, as a user
    // scrolls a long page with the pointer resting where it is, on every
    // page of the family's return in a view short enough that each page
    // scrolls. A box with the focus still turns with the wheel, as Qt's do.
    void wheelOverAListBox()
    {
        QFETCH(QString, starter);
        QFETCH(int, entityType);
        QFETCH(int, expected);
        IndividualTaxData* doc = newReturn(starter, entityType);
        Form_Return view(nullptr, doc, nullptr, nullptr, 1);
        view.show();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        view.resize(view.width(), SHORT_VIEW_HEIGHT);
        QCoreApplication::processEvents();

        auto* tabs = view.findChild<QTabWidget*>("tabForm");
        QStringList problems;
        int walked = 0;
        bool turnedFocused = false;
        for (FormEntry* entry : doc->getForms()) {
            if (view.showForm(entry->form) <= 0)
                continue;
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                QCoreApplication::processEvents();
                BaseTaxPage* page = pageOfTab(tabs, i);
                if (!page)
                    continue;
                auto* frame = qobject_cast<ScrollTaxForm*>(tabs->widget(i));
                // The first box, with the focus, turns to its next item, and
                // its field follows.
                auto* box = page->findChild<CT1ComboBox*>();
                if (box && !turnedFocused) {
                    turnedFocused = true;
                    frame->ensureWidgetVisible(box);
                    box->setFocus(Qt::TabFocusReason);
                    QVERIFY(box->hasFocus());
                    const QVariantList values = testsupport::formValues(*page->getForm());
                    const int choice = box->currentIndex();
                    turnWheelOver(box, -1);
                    QCOMPARE(box->currentIndex(), choice + 1);
                    QVERIFY(testsupport::changedFields(*page->getForm(), values).contains(box->objectName()));
                    box->clearFocus();
                }
                problems << wheelProblems(frame, page, walked);
            }
        }
        QVERIFY2(noProblems(problems), "the problems are listed above");
        QCOMPARE(walked, expected);
    }

    void wideNegativeAmountsComputed_data()
    {
        QTest::addColumn<QString>("starter");
        QTest::addColumn<int>("entityType");
        // Amounts typed, in this order: "box=text;box=text".
        QTest::addColumn<QString>("typed");
        // The computed boxes that show the result.
        QTest::addColumn<QStringList>("computedNames");
        QTest::addColumn<QString>("expected");
        const int corp = EntityEntry::ENTITY_CORP;
        QTest::newRow("T106 slip, Part IV adjusted cost base at the end")
            << QString("startNewT106") << corp << QString("fld_Part4BeginACB=1235.55;fld_Part4DecrACB=9999999999.99")
            << QStringList{"fld_Part4EndACB"} << QString("-9999998764.44");
        QTest::newRow("T1134 supplement, FAPI total")
            << QString("startNewT1134") << corp
            << QString("fld_part3_sec3_FAPI_a=1235.55;fld_part3_sec3_FAPI_b=-9999999999.99")
            << QStringList{"fld_part3_sec3_FAPI_total"} << QString("-9999998764.44");
        QTest::newRow("Schedule 89, column 2 total to line 7F")
            << QString("startNewSch89") << corp << QString("fld_086_1=1235.55;fld_086_2=-9999999999.99")
            << QStringList{"fld_086_total", "fld_LineB", "fld_420_after"} << QString("-9999998764.44");
        QTest::newRow("T2054, gain or loss of column 5 and its total")
            << QString("startNewT2054") << corp << QString("fld_333_1=1235.55;fld_334_1=9999999999.99")
            << QStringList{"fld_336_1", "fld_336_total"} << QString("-9999998764.44");
        QTest::newRow("UHT-2900, taxable value to the taxable amount")
            << QString("startNewUHT2900") << corp
            << QString("fld_280=-9999998764.44;fld_285=-9999999999.99;fld_265=100")
            << QStringList{"fld_TaxableValue", "fld_8A", "fld_TaxableAmount"} << QString("-9999998764.44");
    }

    // A calculation whose result is the widest negative amount with cents:
    // the amounts typed into their boxes and left, each computed box shows
    // the result whole, sign first.
    void wideNegativeAmountsComputed()
    {
        QFETCH(QString, starter);
        QFETCH(int, entityType);
        QFETCH(QString, typed);
        QFETCH(QStringList, computedNames);
        QFETCH(QString, expected);
        IndividualTaxData* doc = newReturn(starter, entityType);
        Form_Return view(nullptr, doc, nullptr, nullptr, 1);
        view.show();
        QVERIFY(QTest::qWaitForWindowActive(&view));

        for (const QString& assignment : typed.split(QLatin1Char(';'))) {
            const QString name = assignment.section(QLatin1Char('='), 0, 0);
            const ShownBox shown = showBox(view, name);
            QVERIFY2(shown.box, qPrintable(name));
            typeInto(shown.frame, shown.box, assignment.section(QLatin1Char('='), 1));
        }
        for (const QString& name : computedNames) {
            const ShownBox shown = showBox(view, name);
            QVERIFY2(shown.box, qPrintable(name));
            QVERIFY2(!shown.box->isEnabled() || shown.box->isReadOnly(), qPrintable(name));
            shown.frame->ensureWidgetVisible(shown.box);
            QCOMPARE(shown.box->text(), expected);
            QCOMPARE(cutText(shown.box), QString());
        }
    }

    void pagesReadClearly_data()
    {
        QTest::addColumn<QString>("starter");
        QTest::addColumn<int>("entityType");
        // Widgets among those measured: computed boxes the issues name,
        // disabled captions, a line number's badge with its caption.
        QTest::addColumn<QStringList>("named");
        const int corp = EntityEntry::ENTITY_CORP;
        QTest::newRow("T106") << QString("startNewT106") << corp
                              << QStringList{"fld_CorpName",  "fld_P3TotalSold", "fld_Part4EndOwedBy",
                                             "fld_TotalBoxI", "label3",          "fld_fromdate"};
        QTest::newRow("T1134") << QString("startNewT1134") << corp
                               << QStringList{"fld_part3_sec3_FAPI_total", "fld_SIN", "fld_ClaimType_0"};
        QTest::newRow("T1135 of a trust, with its T183") << QString("startNewT1135") << int(EntityEntry::ENTITY_TRUST)
                                                         << QStringList{"fld_t3_total_inc", "btnT183_REQ_ESIGN"};
        QTest::newRow("T2200") << QString("startNewT2200") << int(EntityEntry::ENTITY_PERSON)
                               << QStringList{"fld_Lastname"};
        QTest::newRow("NR5") << QString("startNewNR5") << int(EntityEntry::ENTITY_PERSON) << QStringList{"fld_SIN"};
        QTest::newRow("Schedule 89") << QString("startNewSch89") << corp << QStringList{"fld_084_total"};
        QTest::newRow("T2054") << QString("startNewT2054") << corp << QStringList{"fld_336_1", "fld_333_total"};
        QTest::newRow("UHT-2900") << QString("startNewUHT2900") << corp << QStringList{"fld_8A", "fld_400", "label1"};
    }

    // Every page of the family's return as the view shows it, at each font
    // size of the View menu, in the palette of the run, read from the
    // drawing: every box's figure, typed or not, stands out from its ground;
    // a box nobody can type in (totals, balances, values shown from
    // elsewhere) has a ground set apart from the boxes the user types in;
    // and every caption and page tab reads clearly on its ground.
    void pagesReadClearly()
    {
        QFETCH(QString, starter);
        QFETCH(int, entityType);
        QFETCH(QStringList, named);
        IndividualTaxData* doc = newReturn(starter, entityType);
        Form_Return view(nullptr, doc, nullptr, nullptr, 1);
        view.show();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        auto* tabs = view.findChild<QTabWidget*>("tabForm");

        QStringList problems;
        for (const int points : kViewFontSizes) {
            view.setFontSize(points);
            QStringList measured;
            forEachShownTab(view, [&](ScrollTaxForm* frame, BaseTaxPage* page, int i) {
                if (!page)
                    return;
                const QString where = QStringLiteral("%1 %2 at %3 pt in the %4 palette: ")
                                          .arg(QLatin1String(page->metaObject()->className()), page->getTitle())
                                          .arg(points)
                                          .arg(testsupport::paletteOfTheRun());
                // The form's tabs, its first current and the others not.
                if (i == 0) {
                    problems << tabColourProblems(tabs, where);
                    testsupport::saveScreenshot(&view, QStringLiteral("Form_Return_%1_%2pt")
                                                           .arg(QLatin1String(page->metaObject()->className()))
                                                           .arg(points));
                }
                problems << pageGroundProblems(frame, page, where);
                problems << pageColourProblems(frame, page, where, measured);
            });
            for (const QString& name : named)
                QVERIFY2(measured.contains(name), qPrintable(QStringLiteral("%1 at %2 pt").arg(name).arg(points)));
        }
        QVERIFY2(noProblems(problems), "the problems are listed above");
    }

    void choicesShowTheirState_data()
    {
        QTest::addColumn<QString>("starter");
        QTest::addColumn<int>("entityType");
        // The radio buttons and the check boxes read.
        QTest::addColumn<int>("radios");
        QTest::addColumn<int>("boxes");
        const int corp = EntityEntry::ENTITY_CORP;
        QTest::newRow("T106") << QString("startNewT106") << corp << 41 << 2;
        QTest::newRow("T1134") << QString("startNewT1134") << corp << 633 << 47;
        QTest::newRow("T1135 of a trust, with its T183")
            << QString("startNewT1135") << int(EntityEntry::ENTITY_TRUST) << 11 << 3;
        QTest::newRow("T2200") << QString("startNewT2200") << int(EntityEntry::ENTITY_PERSON) << 6 << 0;
        QTest::newRow("NR5") << QString("startNewNR5") << int(EntityEntry::ENTITY_PERSON) << 0 << 10;
        QTest::newRow("Schedule 89") << QString("startNewSch89") << corp << 8 << 0;
        QTest::newRow("T2054") << QString("startNewT2054") << corp << 8 << 0;
        QTest::newRow("UHT-2900") << QString("startNewUHT2900") << corp << 28 << 29;
    }

    // Every radio button and check box the user can choose on every page of
    // the family's return as the view shows it, in the palette of the run,
    // read from the page drawn with all of them empty and again with all of
    // them marked: an empty one's middle looks as the page it stands on, and
    // a chosen one's dot or a ticked one's tick stands out from it. Nothing
    // of the drawing reaches the form.
    void choicesShowTheirState()
    {
        QFETCH(QString, starter);
        QFETCH(int, entityType);
        QFETCH(int, radios);
        QFETCH(int, boxes);
        IndividualTaxData* doc = newReturn(starter, entityType);
        Form_Return view(nullptr, doc, nullptr, nullptr, 1);
        view.show();
        QVERIFY(QTest::qWaitForWindowActive(&view));

        QStringList problems;
        int radiosRead = 0;
        int boxesRead = 0;
        forEachShownTab(view, [&](ScrollTaxForm* frame, BaseTaxPage* page, int) {
            if (!page)
                return;
            const QString where = QStringLiteral("%1 %2 in the %3 palette: ")
                                      .arg(QLatin1String(page->metaObject()->className()), page->getTitle(),
                                           testsupport::paletteOfTheRun());
            problems << choiceProblems(frame, page, where, radiosRead, boxesRead);
        });
        QVERIFY2(noProblems(problems), "the problems are listed above");
        QCOMPARE(radiosRead, radios);
        QCOMPARE(boxesRead, boxes);
    }

    void pagesUnderAThemedStyle_data()
    {
        // The palette runs read the pages at every size in pagesReadClearly
        // and choicesShowTheirState.
        if (!testsupport::paletteOfTheRun().startsWith(QLatin1String("kvantum")))
            QSKIP("for a run under a desktop style that paints from its own theme");
        choicesShowTheirState_data();
    }

    // Under a desktop style that paints from its own theme rather than from
    // the palette, in one walk of every page of the family's return as the
    // view shows it, the checks of the palette runs: the page colour shows,
    // every figure and caption reads, computed boxes stand apart from typed
    // ones, the page tabs read, and radio buttons and check boxes show their
    // state.
    void pagesUnderAThemedStyle()
    {
        QFETCH(QString, starter);
        QFETCH(int, entityType);
        QFETCH(int, radios);
        QFETCH(int, boxes);
        IndividualTaxData* doc = newReturn(starter, entityType);
        Form_Return view(nullptr, doc, nullptr, nullptr, 1);
        view.show();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        auto* tabs = view.findChild<QTabWidget*>("tabForm");

        QStringList problems;
        QStringList measured;
        int radiosRead = 0;
        int boxesRead = 0;
        forEachShownTab(view, [&](ScrollTaxForm* frame, BaseTaxPage* page, int i) {
            if (!page)
                return;
            const QString where = QStringLiteral("%1 %2 under %3: ")
                                      .arg(QLatin1String(page->metaObject()->className()), page->getTitle(),
                                           testsupport::paletteOfTheRun());
            if (i == 0)
                problems << tabColourProblems(tabs, where);
            problems << pageGroundProblems(frame, page, where);
            problems << pageColourProblems(frame, page, where, measured);
            problems << choiceProblems(frame, page, where, radiosRead, boxesRead);
        });
        QVERIFY2(noProblems(problems), "the problems are listed above");
        QVERIFY(!measured.isEmpty());
        QCOMPARE(radiosRead, radios);
        QCOMPARE(boxesRead, boxes);
    }

    void negativeAmountWiderThanItsBox_data()
    {
        QTest::addColumn<QString>("starter");
        // Amounts typed, in this order: "box=text;box=text".
        QTest::addColumn<QString>("typed");
        // The box that shows the amount.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("expected");
        QTest::newRow("T106 slip, computed ending balance of the amounts owed by the filer")
            << QString("startNewT106")
            << QString("fld_Part4BeginOwedBy=-9999999999.99;fld_Part4DecrOwedBy=9999999999.99")
            << QString("fld_Part4EndOwedBy") << QString("-19999999999.98");
        QTest::newRow("T106 slip, an amount typed as the box shows it and left")
            << QString("startNewT106") << QString("fld_Part5Revenue101=-12345678901234.56")
            << QString("fld_Part5Revenue101") << QString("-12345678901234.56");
        QTest::newRow("T106 slip, an amount typed with thousands commas and left")
            << QString("startNewT106") << QString("fld_Part5Revenue101=-12,345,678,901,234.56")
            << QString("fld_Part5Revenue101") << QString("-12345678901234.56");
        QTest::newRow("T2054, computed gain or loss of column 5")
            << QString("startNewT2054") << QString("fld_334_1=12345678901.23") << QString("fld_336_1")
            << QString("-12345678901.23");
    }

    // A negative amount wider than its box, computed or typed, shows with
    // its sign: whole, or from its left end, at each font size of the View
    // menu; at one size at least the box is too narrow for it.
    void negativeAmountWiderThanItsBox()
    {
        QFETCH(QString, starter);
        QFETCH(QString, typed);
        QFETCH(QString, box);
        QFETCH(QString, expected);
        IndividualTaxData* doc = newReturn(starter, EntityEntry::ENTITY_CORP);
        Form_Return view(nullptr, doc, nullptr, nullptr, 1);
        view.show();
        QVERIFY(QTest::qWaitForWindowActive(&view));

        for (const QString& assignment : typed.split(QLatin1Char(';'))) {
            const QString name = assignment.section(QLatin1Char('='), 0, 0);
            const ShownBox shown = showBox(view, name);
            QVERIFY2(shown.box, qPrintable(name));
            typeInto(shown.frame, shown.box, assignment.section(QLatin1Char('='), 1));
        }
        bool cut = false;
        QStringList problems;
        const auto check = [&](DoubleLineEdit* shown, const QString& when) {
            if (shown->text() != expected)
                problems << QStringLiteral("%1, %2 shows \"%3\"").arg(when, box, shown->text());
            cut |= !cutText(shown).isEmpty();
            const QString hidden = hiddenSign(shown);
            if (!hidden.isEmpty())
                problems << QStringLiteral("%1, %2 %3").arg(when, box, hidden);
        };
        // As the last box is left, on the page typed in.
        DoubleLineEdit* shown = nullptr;
        for (BaseTaxPage* page : view.getPages()) {
            if (!shown)
                shown = page->findChild<DoubleLineEdit*>(box);
        }
        QVERIFY2(shown && shown->isVisible(), qPrintable(box));
        check(shown, QStringLiteral("as the typing is left"));
        // The pages made anew at each size.
        for (const int points : kViewFontSizes) {
            view.setFontSize(points);
            const ShownBox atSize = showBox(view, box);
            QVERIFY2(atSize.box, qPrintable(box));
            atSize.frame->ensureWidgetVisible(atSize.box);
            check(atSize.box, QStringLiteral("at %1 pt").arg(points));
            QWidget* page = atSize.frame->getCtntWgt();
            testsupport::saveScreenshot(
                page, QStringLiteral("%1_%2_%3pt").arg(QLatin1String(page->metaObject()->className()), box).arg(points),
                atSize.frame->viewport()->palette().color(QPalette::Window));
        }
        QVERIFY2(noProblems(problems), "the problems are listed above");
        QVERIFY2(cut, "the amount fits its box at every size");
    }
};

int main(int argc, char* argv[])
{
    TabWndApp* app = TabWndApp::instance(argc, argv);
    testsupport::usePaletteOfTheRun();
    int result = 0;
    {
        TestAllFormPages test;
        result = QTest::qExec(&test, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_allformpages.moc"
