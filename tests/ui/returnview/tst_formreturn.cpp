// The return view on real T106 returns: tree, pages, recalculation,
// sub-forms, events, validation, saving and closing.
#include "ActionShowReturn.h"
#include "BaseTaxPage.h"
#include "ColourCheck.h"
#include "DatabaseCheck.h"
#include "DlgValidationMsgs.h"
#include "DoubleLineEdit.h"
#include "EntityEntry.h"
#include "FolderView.h"
#include "FormEntry.h"
#include "FormFieldCheck.h"
#include "Form_Return.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "ModalDriver.h"
#include "MyDataStream.h"
#include "PageHost.h"
#include "RecordingMessageSink.h"
#include "ScrollTaxForm.h"
#include "StringLineEdit.h"
#include "TabWndApp.h"
#include "TaxData_RC59X_e.h"
#include "TaxData_RC59_e.h"
#include "TaxData_T1013New.h"
#include "t106/TaxData_T106Slip.h"
#include "t106/TaxData_T106Summary.h"
#include "TestPalette.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace testsupport;

namespace {

using Starter = void (IndividualTaxData::*)();

// Builds the taxpayer entity for a return; a person gets a first and a last name, and every other
// type gets an empty first name with the business name in the second slot. The caller owns the
// result through the unique_ptr.
std::unique_ptr<EntityEntry> taxpayer(int type)
{
    auto entity = std::make_unique<EntityEntry>(0);
    if (type == EntityEntry::ENTITY_PERSON)
        entity->update("Ann", "Lee", type, "046454286", "12 Main St", "Ottawa ON", "Canada", "K1A 0B1",
                       "ann@example.org", "613-555-0100");
    else
        entity->update("", "Acme & Sons", type, "123456789", "1 Bay St", "Toronto ON", "Canada", "M5J 2N8",
                       "office@example.org", "416-555-0199");
    return entity;
}

// A new T106 return of a corporation with the given number of slips, the
// slips named "NR 1", "NR 2", ...
IndividualTaxData* t106Return(int slips)
{
    // The entity lives only until this function returns; the return is built from its raw pointer
    // while it still exists.
    auto entity = taxpayer(EntityEntry::ENTITY_CORP);
    auto* doc = new IndividualTaxData(entity.get(), 0);
    // The start already gives the return one slip, so the loop below adds only slips - 1 more;
    // t106Return(3) adds two, for three slips in all.
    doc->startNewT106();
    for (int i = 1; i < slips; ++i)
        doc->addForm(FORM_T106_SLIP, 0, true, 0);
    // Slips are numbered in the order getForms lists them; the dynamic_cast skips the summary and
    // anything that is not a slip, so the first slip found becomes "NR 1".
    int n = 0;
    for (FormEntry* entry : doc->getForms()) {
        if (auto* slip = dynamic_cast<TaxData_T106Slip*>(entry->form))
            slip->fld_NonResiName = QStringLiteral("NR %1").arg(++n);
    }
    // Recalculates after naming and adding, so the summary's slip count and totals match the slips
    // before any view sees the return.
    doc->calculateAll(nullptr);
    // Returned as a raw pointer; each test hands it straight to a Form_Return.
    return doc;
}

// Same setup as t106Return but for any starter given as a member-function pointer, so data-driven
// tests can pick the kind of return by a string key.
IndividualTaxData* startReturn(Starter starter, int entityType)
{
    auto entity = taxpayer(entityType);
    auto* doc = new IndividualTaxData(entity.get(), 0);
    (doc->*starter)();
    doc->calculateAll(nullptr);
    return doc;
}

// Reads only the root and its direct children, one level deep. Index 0 is the root, index 1 the
// first form, and so on, which the tests use to address slips by position.
QStringList treeTexts(FolderView* tree)
{
    QStringList texts;
    QTreeWidgetItem* root = tree->rootItem();
    texts << root->text(0);
    for (int i = 0; i < root->childCount(); ++i)
        texts << root->child(i)->text(0);
    return texts;
}

// Looks the tree up by object name; findChild gives null if no child has that name.
FolderView* treeOf(Form_Return& view)
{
    return view.findChild<FolderView*>("treeFolderView");
}

// The tab widget holding the current form's pages, found by object name like the tree.
QTabWidget* tabsOf(Form_Return& view)
{
    return view.findChild<QTabWidget*>("tabForm");
}

// A person's left click on the item: it becomes the selected one.
void clickItem(FolderView* tree, QTreeWidgetItem* item)
{
    // Scrolls first because visualItemRect of an item outside the viewport does not lie under the
    // visible area, and the click would miss it.
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
}

// A person's right click on the item: selects it and asks for the menu.
void rightClickItem(FolderView* tree, QTreeWidgetItem* item)
{
    // Clicks first so the item is the selected one when the menu is asked for, the way a real
    // right click goes.
    clickItem(tree, item);
    const QPoint pos = tree->visualItemRect(item).center();
    // Position is in viewport coordinates and the global position is mapped from it; the Mouse
    // reason makes it look like a mouse request, not a keyboard one.
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, tree->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(tree->viewport(), &event);
}

// The widget of that name on the pages the view shows now (pages that were
// replaced wait for their deletion in the tab widget).
template <class Widget>
Widget* onPages(Form_Return& view, const QString& name)
{
    // Searches the pages in the order getPages gives them; the first page holding a widget of that
    // name and type wins.
    for (BaseTaxPage* page : view.getPages()) {
        if (auto* widget = page->findChild<Widget*>(name))
            return widget;
    }
    // Null when no current page has it, e.g. when the form has no pages.
    return nullptr;
}

// Types into a page editor as a person does and leaves it with Return.
void typeOnPage(Form_Return& view, const QString& name, const QString& text)
{
    // A missing editor makes the helper stop here with the name in the failure text.
    auto* edit = onPages<QLineEdit>(view, name);
    QVERIFY2(edit, qPrintable(name));
    // Brings the tab that holds the editor to the front, so the editor is visible and can take
    // keyboard input before typing.
    QTabWidget* tabs = tabsOf(view);
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->isAncestorOf(edit))
            tabs->setCurrentIndex(i);
    }
    ModalDriver::typeInto(edit, text);
}

double amount(CTaxData_Form* form, const char* name)
{
    // Reads the field's stored value, not the editor's text; a value that is not numeric reads as
    // 0.0.
    return form->findField(name)->getVariant().toDouble();
}

// Instance ids of every form of that type, in the return's form order, so two lists can be
// compared element by element.
QList<int> instanceIds(const IndividualTaxData& doc, int type)
{
    QList<int> ids;
    for (const FormEntry* entry : doc.getForms()) {
        if (entry->formType == type)
            ids << entry->instanceId;
    }
    return ids;
}

} // namespace

// Drives Form_Return through its public calls and through real mouse and keyboard input on a shown
// window, checking the tree, pages, data and messages after each step.
class TestFormReturn : public QObject
{
    Q_OBJECT

private:
    // Created once for the whole run and cleared before each test; tests count and read the
    // messages it has recorded to check what the view said.
    RecordingMessageSink* m_sink = nullptr;
    // RetPath as configured at start-up; init puts it back before every test because one test
    // empties it.
    QString m_retPath;

private slots:
    // The application must initialise with 0 before any view is built; the return folder is
    // created so saving tests can write into it.
    void initTestCase()
    {
        m_sink = new RecordingMessageSink;
        QCOMPARE(theApp()->initialize(), 0);
        m_retPath = theApp()->config.RetPath;
        QVERIFY(QDir().mkpath(m_retPath));
    }

    // Deletes the sink created in initTestCase.
    void cleanupTestCase() { delete m_sink; }

    // Resets shared state between tests: recorded messages, the return folder and the testing
    // flag, which isFilingEnabled changes per row.
    void init()
    {
        m_sink->clear();
        theApp()->config.RetPath = m_retPath;
        theApp()->config.MODEDEBUG = false;
    }

    // A fresh view of a three-slip return: its action, title, tree, first page and styling.
    void constructionShowsTheMainForm()
    {
        QWidget mainWindow;
        // The last argument ends up in the action's object name, here "Return 2"; the action is
        // parented to the window passed in.
        Form_Return view(nullptr, t106Return(3), &mainWindow, nullptr, 2);
        QCOMPARE(view.objectName(), QString("Form_Return"));
        QCOMPARE(view.getAction()->objectName(), QString("Return 2"));
        QCOMPARE(view.getAction()->parent(), &mainWindow);
        QCOMPARE(view.getAction()->text(), QString("Untitled (unsaved)"));
        QCOMPARE(view.getAction()->getView(), &view);
        QCOMPARE(view.getTitleText(), QString("Untitled (unsaved)"));
        QVERIFY(!view.hasFile());
        // The default font size of a new view is 12, matching the "12pt" in the page style sheet
        // checked below.
        QCOMPARE(view.getFontSize(), 12);

        // The tree holds the root, the summary, then one item per slip with the slip's name
        // appended after " - ".
        const QString slip = Global_Forms_Info[FORM_T106_SLIP].szLongName;
        QCOMPARE(treeTexts(treeOf(view)), (QStringList{"Tax Forms", Global_Forms_Info[FORM_T106_SUMMARY].szLongName,
                                                       slip + " - NR 1", slip + " - NR 2", slip + " - NR 3"}));
        // Nothing is selected at first, yet the main form is current and its page is shown.
        QVERIFY(treeOf(view)->selectedItems().isEmpty());
        QVERIFY(treeOf(view)->rootItem()->isExpanded());
        QCOMPARE(view.getCurrentForm(), view.getReturn()->mainFormData());
        // The summary has a single page, shown as "Page 1" inside a ScrollTaxForm frame.
        QCOMPARE(tabsOf(view)->count(), 1);
        QCOMPARE(tabsOf(view)->tabText(0), QString("Page 1"));
        QVERIFY(qobject_cast<ScrollTaxForm*>(tabsOf(view)->widget(0)));
        QCOMPARE(view.findChild<QLabel*>("lblFormDesc")->text(),
                 QString(Global_Forms_Info[FORM_T106_SUMMARY].szLongName));
        QVERIFY(tabsOf(view)->styleSheet().contains("#186665"));
        QVERIFY(view.getPages().front()->styleSheet().contains("font-size: 12pt"));
        QVERIFY(!view.hasChanges());
        // The corporation's name reached the summary's page.
        QCOMPARE(onPages<StringLineEdit>(view, "fld_CorpName")->text(), QString("Acme & Sons"));
    }

    // One row per form kind that has no pages in this program, with the entity type each starter
    // is run for.
    void outsideFormsSayTheirPagesAreNotHere_data()
    {
        QTest::addColumn<int>("entityType");
        QTest::addColumn<QString>("starter");
        QTest::addColumn<int>("formType");
        QTest::newRow("T1135") << int(EntityEntry::ENTITY_CORP) << "T1135" << int(FORM_T1135);
        QTest::newRow("T1013") << int(EntityEntry::ENTITY_PERSON) << "T1013" << int(FORM_T1013);
        QTest::newRow("RC59") << int(EntityEntry::ENTITY_CORP) << "RC59" << int(FORM_RC59);
        QTest::newRow("RC59X") << int(EntityEntry::ENTITY_CORP) << "RC59X" << int(FORM_RC59X);
        QTest::newRow("T1044") << int(EntityEntry::ENTITY_CORP) << "T1044" << int(FORM_T1044);
        QTest::newRow("T3010") << int(EntityEntry::ENTITY_CORP) << "T3010" << int(FORM_T3010);
    }

    // The six forms of the outside forms library have no pages here: their
    // panel says so in one line, on a tab of the form's short code.
    void outsideFormsSayTheirPagesAreNotHere()
    {
        // Maps the row's text to its starter; the return is then built and calculated by
        // startReturn.
        QFETCH(int, entityType);
        QFETCH(QString, starter);
        QFETCH(int, formType);
        const QMap<QString, Starter> starters{
            {"T1135", &IndividualTaxData::startNewT1135}, {"T1013", &IndividualTaxData::startNewT1013},
            {"RC59", &IndividualTaxData::startNewRC59},   {"RC59X", &IndividualTaxData::startNewRC59X},
            {"T1044", &IndividualTaxData::startNewT1044}, {"T3010", &IndividualTaxData::startNewT3010}};
        Form_Return view(nullptr, startReturn(starters.value(starter), entityType), nullptr, nullptr, 1);
        // A fixed window size gives the same layout for the contrast check and the screenshot.
        view.resize(1227, 818);
        view.show();
        // No pages at all: the only tab is the notice label, titled with the form's short code.
        QVERIFY(view.getPages().empty());
        QCOMPARE(tabsOf(view)->count(), 1);
        QCOMPARE(tabsOf(view)->tabText(0), QString(Global_Forms_Info[formType].szShortCode));
        auto* notice = qobject_cast<QLabel*>(tabsOf(view)->widget(0));
        QVERIFY(notice);
        QCOMPARE(
            notice->text(),
            QString("The pages of this form come from an outside forms library and are not part of this program."));
        QVERIFY(notice->isVisible());
        // Its line reads clearly on the ground of the tabs' pane, in the
        // palette of the run.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTabWidget* tabs = tabsOf(view);
        // Measures only the rectangle the centred text covers, moved into tab-widget coordinates,
        // so the contrast is that of the text against its own background.
        const QRect line = centredTextArea(notice->rect(), notice->fontMetrics(), notice->text());
        const ShownColours shown = shownColours(tabs->grab().toImage(), line.translated(notice->mapTo(tabs, QPoint())));
        QVERIFY2(shown.ratio() >= LEAST_TEXT_CONTRAST, qPrintable(shown.describe()));
        // The form description label stays empty for these forms.
        QCOMPARE(view.findChild<QLabel*>("lblFormDesc")->text(), QString());
        saveScreenshot(&view, "Form_Return_" + starter + "_no_pages");
        // Selecting the form again shows the one panel, not two.
        view.showForm(view.getCurrentForm());
        // Showing the current form again replaces the notice instead of adding a second tab.
        QCOMPARE(tabsOf(view)->count(), 1);
    }

    // Root text by kind of return: only the T1013 row has its own root text, the others keep "Tax
    // Forms".
    void rootTexts_data()
    {
        QTest::addColumn<int>("entityType");
        QTest::addColumn<QString>("starter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("T1013") << int(EntityEntry::ENTITY_PERSON) << "T1013"
                               << "Represent a Client Online";
        QTest::newRow("T1135 of a trust") << int(EntityEntry::ENTITY_TRUST) << "T1135"
                                          << "Tax Forms";
        QTest::newRow("NR5") << int(EntityEntry::ENTITY_PERSON) << "NR5"
                             << "Tax Forms";
    }

    void rootTexts()
    {
        QFETCH(int, entityType);
        QFETCH(QString, starter);
        QFETCH(QString, expected);
        const QMap<QString, Starter> starters{{"T1013", &IndividualTaxData::startNewT1013},
                                              {"T1135", &IndividualTaxData::startNewT1135},
                                              {"NR5", &IndividualTaxData::startNewNR5}};
        Form_Return view(nullptr, startReturn(starters.value(starter), entityType), nullptr, nullptr, 1);
        QCOMPARE(treeTexts(treeOf(view)).first(), expected);
        // One root plus one tree item for each form of the return.
        QCOMPARE(treeTexts(treeOf(view)).size(), 1 + int(view.getReturn()->getForms().size()));
    }

    // An amount typed on a slip recalculates the whole return: the slip's
    // own totals on its page and the summary's box I.
    void anEditRecalculatesTheReturn()
    {
        // Two slips; the tree is root, summary, NR 1, NR 2, so child(2) is the second slip.
        Form_Return view(nullptr, t106Return(2), nullptr, nullptr, 1);
        view.resize(1227, 818);
        view.show();
        FolderView* tree = treeOf(view);
        clickItem(tree, tree->rootItem()->child(2));
        auto* second = view.getCurrentForm();
        QCOMPARE(second->getFormType(), int(FORM_T106_SLIP));
        // A slip shows two tabs and its description is "T106 Slip".
        QCOMPARE(tabsOf(view)->count(), 2);
        QCOMPARE(view.findChild<QLabel*>("lblFormDesc")->text(), QString("T106 Slip"));

        // Typing 1000 and leaving with Return stores the value, recalculates the slip's total and
        // the summary's box I.
        typeOnPage(view, "fld_Part5Revenue101", "1000");
        QCOMPARE(amount(second, "fld_Part5Revenue101"), 1000.0);
        QCOMPARE(amount(second, "fld_Part5RevenueTotal"), 1000.0);
        // The total's editor shows the same text as the entry it sums, so the page was refreshed
        // from the recalculated data.
        QCOMPARE(onPages<DoubleLineEdit>(view, "fld_Part5RevenueTotal")->text(),
                 onPages<DoubleLineEdit>(view, "fld_Part5Revenue101")->text());
        CTaxData_Form* summary = view.getReturn()->mainFormData();
        QCOMPARE(amount(summary, "fld_TotalBoxI"), 1000.0);
        // The edit marks the view as changed.
        QVERIFY(view.hasChanges());

        // Back on the summary its page shows the total.
        clickItem(tree, tree->rootItem()->child(0));
        QCOMPARE(view.getCurrentForm(), summary);
        QCOMPARE(onPages<DoubleLineEdit>(view, "fld_TotalBoxI")->text(),
                 onPages<DoubleLineEdit>(view, "fld_TotalBoxI")->textForValue(1000.0));
        // Two slips were made, and the summary counts two.
        QCOMPARE(amount(summary, "fld_NumOfT106Slips"), 2.0);
    }

    // The root leaves no current form; the tabs stay as they were.
    void selectingTheRoot()
    {
        // With one slip, child(1) is that slip; selecting it gives the view two tabs of pages.
        Form_Return view(nullptr, t106Return(1), nullptr, nullptr, 1);
        view.show();
        FolderView* tree = treeOf(view);
        clickItem(tree, tree->rootItem()->child(1));
        const std::list<BaseTaxPage*> pages = view.getPages();
        // Clicking the root clears the current form but leaves the slip's pages and tabs in place.
        clickItem(tree, tree->rootItem());
        QCOMPARE(view.getCurrentForm(), static_cast<CTaxData_Form*>(nullptr));
        QCOMPARE(view.getPages(), pages);
        QCOMPARE(tabsOf(view)->count(), 2);
    }

    // Advances the return's id counter to 5 before the view exists, so the next two added slips
    // must take 5 and 6.
    void addedSlipsTakeTheNextInstanceIds()
    {
        IndividualTaxData* doc = t106Return(1);
        while (doc->getNextInstanceId() < 5)
            doc->takeNextInstanceId();
        Form_Return view(nullptr, doc, nullptr, nullptr, 1);
        const QList<int> before = instanceIds(*doc, FORM_T106_SLIP);
        view.addTaxForm();
        view.addTaxForm();
        // The existing slips keep their ids and the new ones are appended after them.
        QCOMPARE(instanceIds(*doc, FORM_T106_SLIP), before + (QList<int>{5, 6}));
        QCOMPARE(amount(doc->mainFormData(), "fld_NumOfT106Slips"), 3.0);
        // Tree: root, summary and three slips.
        QCOMPARE(treeTexts(treeOf(view)).size(), 1 + 1 + 3);
    }

    // With a slip selected, a right click on the root must show the root's menu, whose only entry
    // adds a slip.
    void addThroughTheRootMenu()
    {
        Form_Return view(nullptr, t106Return(1), nullptr, nullptr, 1);
        view.show();
        FolderView* tree = treeOf(view);
        clickItem(tree, tree->rootItem()->child(1));
        QStringList items;
        ModalDriver driver;
        // Runs when the menu opens modally: records its entries and picks the add entry, so the
        // modal loop ends.
        driver.expect<QMenu>([&](QMenu* menu) {
            for (QAction* a : menu->actions())
                items << a->text();
            QCOMPARE(menu->title(), QString("Forms menu"));
            ModalDriver::chooseMenuItem("Add a New T106 Slip")(menu);
        });
        rightClickItem(tree, tree->rootItem());
        // The driver must have met its menu, or the right click never opened one.
        QVERIFY(driver.allAnswered());
        QCOMPARE(items, QStringList{"Add a New T106 Slip"});
        // Summary, the old slip and the new unnamed slip, whose item text has no " - " suffix.
        QCOMPARE(tree->rootItem()->childCount(), 3);
        QCOMPARE(tree->rootItem()->child(2)->text(0), QString("T106 Slip"));
        // The selection does not follow the new slip.
        QCOMPARE(tree->firstSelectedItem(), static_cast<QTreeWidgetItem*>(tree->rootItem()));
        QCOMPARE(amount(view.getReturn()->mainFormData(), "fld_NumOfT106Slips"), 2.0);
    }

    // Slips added after edits on a slip page: the tree grows by the new
    // slips at its end and takes the renamed slip's text, the selection and
    // the pages shown stay, and the return is what a whole recalculation
    // makes of it.
    void addAfterEdits()
    {
        // Three slips; child(2) is the second slip, "NR 2".
        Form_Return view(nullptr, t106Return(3), nullptr, nullptr, 1);
        view.resize(1227, 818);
        view.show();
        FolderView* tree = treeOf(view);
        QTreeWidgetItem* second = tree->rootItem()->child(2);
        clickItem(tree, second);
        CTaxData_Form* shown = view.getCurrentForm();
        const std::list<BaseTaxPage*> pages = view.getPages();
        // The amount and the rename are typed on the slip's own page before slips are added.
        typeOnPage(view, "fld_Part5Revenue101", "1000");
        typeOnPage(view, "fld_NonResiName", "Renamed");
        QStringList texts = treeTexts(tree);

        view.addTaxForm();
        view.addTaxForm();

        // treeTexts index 3 is child(2), the renamed slip: index 0 is the root, 1 the summary, 2
        // "NR 1".
        texts[3] = "T106 Slip - Renamed";
        texts << "T106 Slip"
              << "T106 Slip";
        QCOMPARE(treeTexts(tree), texts);
        // Every tree item still points at the form entry in the same position of the return.
        for (int i = 0; i < tree->rootItem()->childCount(); ++i)
            QCOMPARE(static_cast<TreeItem*>(tree->rootItem()->child(i))->getFormEntry(),
                     view.getReturn()->getForms().at(size_t(i)));
        // Adding two slips keeps the selection, the current form and the very same page objects.
        QCOMPARE(tree->firstSelectedItem(), second);
        QCOMPARE(view.getCurrentForm(), shown);
        QCOMPARE(view.getPages(), pages);
        QCOMPARE(onPages<DoubleLineEdit>(view, "fld_Part5RevenueTotal")->text(),
                 onPages<DoubleLineEdit>(view, "fld_Part5Revenue101")->text());

        // Recalculates a copy of the whole return from scratch; the view's return must already be
        // equal to it, so adding did not leave stale totals.
        IndividualTaxData whole(nullptr, 0);
        whole.copyFrom(*view.getReturn());
        whole.calculateAll(nullptr);
        QVERIFY(whole == *view.getReturn());
        CTaxData_Form* summary = view.getReturn()->mainFormData();
        QCOMPARE(amount(summary, "fld_NumOfT106Slips"), 5.0);
        QCOMPARE(amount(summary, "fld_TotalBoxI"), 1000.0);
        // Forms 1 to 5 are the slips, since form 0 is the summary; each slip's own total of slips
        // is 5 too.
        for (int n = 1; n <= 5; ++n)
            QCOMPARE(amount(view.getReturn()->getForms().at(size_t(n))->form, "fld_TotalSlips"), 5.0);
    }

    // A return of another main form type adds nothing and says nothing.
    void addOnAReturnWithoutSubForms()
    {
        // An NR5 return; adding a form leaves the number of forms unchanged and records no
        // message.
        Form_Return view(nullptr, startReturn(&IndividualTaxData::startNewNR5, EntityEntry::ENTITY_PERSON), nullptr,
                         nullptr, 1);
        const size_t forms = view.getReturn()->getForms().size();
        view.addTaxForm();
        QCOMPARE(view.getReturn()->getForms().size(), forms);
        QCOMPARE(m_sink->count(), 0);
    }

    // Removing a slip shows the form below it (else above) before the slip
    // goes, and the summary counts again.
    void removeThroughTheFormMenu_data()
    {
        // The row's number is the tree child index: 2 is "NR 2" in the middle, so "NR 3" below
        // takes its place; 3 is the last slip, so "NR 2" above does.
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a middle slip: the one below") << 2 << "T106 Slip - NR 3";
        QTest::newRow("the last slip: the one above") << 3 << "T106 Slip - NR 2";
    }

    void removeThroughTheFormMenu()
    {
        QFETCH(int, removed);
        QFETCH(QString, expected);
        Form_Return view(nullptr, t106Return(3), nullptr, nullptr, 1);
        view.show();
        FolderView* tree = treeOf(view);
        QTreeWidgetItem* item = tree->rootItem()->child(removed);
        // Keeps the removed slip's form pointer to check that nothing shown still refers to it.
        CTaxData_Form* gone = static_cast<TreeItem*>(item)->getFormEntry()->form;
        ModalDriver driver;
        // Answers the modal form menu by choosing its remove entry.
        driver.expect<QMenu>([](QMenu* menu) {
            QCOMPARE(menu->title(), QString("Form menu"));
            ModalDriver::chooseMenuItem("Remove Tax Form/Slip")(menu);
        });
        rightClickItem(tree, item);
        QVERIFY(driver.allAnswered());
        // The summary and two remaining slips are left in the tree.
        QCOMPARE(tree->rootItem()->childCount(), 3);
        QCOMPARE(tree->firstSelectedItem()->text(0), expected);
        QVERIFY(view.getCurrentForm() != gone);
        // No page left in the view belongs to the removed slip.
        for (BaseTaxPage* page : view.getPages())
            QVERIFY(page->getForm() != gone);
        QCOMPARE(view.getReturn()->countForms(FORM_T106_SLIP), 2);
        // The summary's slip count is recalculated down to 2.
        QCOMPARE(amount(view.getReturn()->mainFormData(), "fld_NumOfT106Slips"), 2.0);
        // The old pages die with the event loop and reach nothing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(m_sink->count(), 0);
    }

    // A closing view takes its forms apart before its tree: the selection
    // leaving the tree's dying items must not reach the view any more.
    void closingWithASlipSelectedStaysQuiet()
    {
        // Built on the heap so it can be deleted while the spy still watches the tree's selection.
        auto* view = new Form_Return(nullptr, t106Return(3), nullptr, nullptr, 1);
        view->show();
        FolderView* tree = treeOf(*view);
        clickItem(tree, tree->rootItem()->child(2));
        // Counts selection changes that reach the selection model from here on.
        QSignalSpy moves(tree->selectionModel(), &QItemSelectionModel::selectionChanged);
        delete view;
        // Deleting the view with a slip selected must emit no selection change and record no
        // message.
        QCOMPARE(moves.count(), 0);
        QCOMPARE(m_sink->count(), 0);
    }

    // Three ways the view takes pages down: switching form, changing size, and closing while a
    // switch's frames are still waiting.
    void framesGoWithTheEventLoop_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("another form chosen in the tree") << QString("switch");
        QTest::newRow("another size from the View menu") << QString("size");
        QTest::newRow("the view closed with the frames of the switch waiting") << QString("close");
    }

    // The frames of the pages the view takes down go with the event loop's
    // deferred deletion as the view goes on showing the new pages; a view
    // closed first takes its waiting frames with it. Run under valgrind too
    // (tst_formreturn_memcheck): a frame reads nothing of itself once its
    // deletion has begun.
    void framesGoWithTheEventLoop()
    {
        QFETCH(QString, how);
        // unique_ptr so the "close" row can destroy the view at a chosen point.
        auto view = std::make_unique<Form_Return>(nullptr, t106Return(1), nullptr, nullptr, 1);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        // QPointer becomes null once the frame is deleted, so the test can see when the frame
        // goes.
        const QPointer<QWidget> frame = tabsOf(*view)->widget(0);
        QVERIFY(qobject_cast<ScrollTaxForm*>(frame));
        // A size of 15 differs from the default 12, so the pages are rebuilt; the other rows
        // select the slip, which shows other pages.
        if (how == "size")
            view->setFontSize(15);
        else
            clickItem(treeOf(*view), treeOf(*view)->rootItem()->child(1));
        // Right after the switch the old frame still exists, its deletion waits for the event
        // loop.
        QVERIFY(frame);
        if (how == "close") {
            // Closing the view destroys the waiting frame at once, before any deferred deletion
            // runs.
            view.reset();
            QVERIFY(frame.isNull());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            // Spins the event loop until the deferred deletion has removed the old frame; the new
            // frame's content widget must then be visible.
            QTRY_VERIFY(frame.isNull());
            auto* shown = qobject_cast<ScrollTaxForm*>(tabsOf(*view)->currentWidget());
            QVERIFY(shown && shown->getCtntWgt()->isVisible());
        }
        QCOMPARE(m_sink->count(), 0);
    }

    // Selecting the summary and removing records the refusal message and keeps both tree items.
    void theMainFormCannotBeRemoved()
    {
        Form_Return view(nullptr, t106Return(1), nullptr, nullptr, 1);
        view.show();
        FolderView* tree = treeOf(view);
        clickItem(tree, tree->rootItem()->child(0));
        view.removeTaxForm();
        QCOMPARE(m_sink->texts(), QStringList{"This form cannot be removed"});
        QCOMPARE(tree->rootItem()->childCount(), 2);
        // Nothing selected: nothing happens.
        tree->clearSelection();
        view.removeTaxForm();
        QCOMPARE(m_sink->count(), 1);
    }

    // The same size rebuilds nothing; another rebuilds the pages on the
    // same data.
    void fontSize()
    {
        // Sets a postcode straight in the data, then calls onSignalCalc so the pages take the
        // value.
        Form_Return view(nullptr, t106Return(1), nullptr, nullptr, 1);
        view.getReturn()->mainFormData()->findField("fld_postcode")->setVariant(QString("K1A 0B1"));
        view.onSignalCalc(nullptr, nullptr);
        const std::list<BaseTaxPage*> pages = view.getPages();
        // Setting the current size again keeps the same page objects.
        view.setFontSize(12);
        QCOMPARE(view.getPages(), pages);
        // Size 15 rebuilds the same number of pages as new objects with the new font size, still
        // showing the stored postcode.
        view.setFontSize(15);
        QCOMPARE(view.getFontSize(), 15);
        QCOMPARE(view.getPages().size(), pages.size());
        QVERIFY(view.getPages().front() != pages.front());
        QVERIFY(view.getPages().front()->styleSheet().contains("font-size: 15pt"));
        QCOMPARE(onPages<StringLineEdit>(view, "fld_postcode")->text(), QString("K1A 0B1"));
        QCOMPARE(tabsOf(view)->count(), 1);
    }

    // Each row: window width, whether the tree starts collapsed, the expected toggle result and
    // the tree width after toggling.
    void toggleTreePane_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("collapsedFirst");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<int>("tree");
        QTest::newRow("shown tree collapses to its least") << 1227 << false << false << 10;
        QTest::newRow("collapsed tree in a wide view: 270") << 1227 << true << true << 270;
        QTest::newRow("collapsed tree in a narrow view: 30") << 260 << true << true << 30;
    }

    // A collapsed tree widens to 270 when the view is wide, to 30 when the splitter's two panes
    // together are at most 270 wide; a shown tree collapses to 10.
    void toggleTreePane()
    {
        QFETCH(int, width);
        QFETCH(bool, collapsedFirst);
        QFETCH(bool, expected);
        QFETCH(int, tree);
        // A T3010 has no pages (only a wrapping line), so nothing keeps the view wide.
        Form_Return view(nullptr, startReturn(&IndividualTaxData::startNewT3010, EntityEntry::ENTITY_CORP), nullptr,
                         nullptr, 1);
        view.resize(width, 600);
        view.show();
        auto* splitter = view.findChild<QSplitter*>("splitter");
        // Sum of both panes' sizes; it decides which width the expanded tree may take.
        const int total = splitter->sizes().at(0) + splitter->sizes().at(1);
        // Guards the data: only the narrow row may have a total of 270 or less.
        QCOMPARE(total <= 270, tree == 30);
        // A collapsed start gives the tree 1 pixel, otherwise 100; the rest goes to the other
        // pane.
        splitter->setSizes(collapsedFirst ? QList<int>{1, total - 1} : QList<int>{100, total - 100});
        QCOMPARE(view.toggleTreePane(), expected);
        QCOMPARE(splitter->sizes().at(0), tree);
    }

    // The tree's width as shown is stored in the LeftPaneSize setting, replacing the "270" set
    // before.
    void treeWidthIsKept()
    {
        theApp()->config.LeftPaneSize = "270";
        FolderView tree;
        tree.resize(250, 300);
        tree.show();
        const QString shown = QString::number(tree.width());
        QCOMPARE(QString(theApp()->config.LeftPaneSize), shown);
        // Widening to 600 leaves the stored width as it was, while resizing to 569 stores "569".
        tree.resize(600, 300);
        QCoreApplication::processEvents();
        QCOMPARE(tree.width(), 600);
        QCOMPARE(QString(theApp()->config.LeftPaneSize), shown);
        tree.resize(569, 300);
        QCoreApplication::processEvents();
        QCOMPARE(QString(theApp()->config.LeftPaneSize), QString("569"));
    }

    // Per form kind, entity type and testing flag, whether filing is expected to be enabled.
    void isFilingEnabled_data()
    {
        QTest::addColumn<int>("formType");
        QTest::addColumn<int>("entityType");
        QTest::addColumn<bool>("testing");
        QTest::addColumn<bool>("expected");
        QTest::newRow("T1013") << int(FORM_T1013) << 1 << false << true;
        QTest::newRow("RC59") << int(FORM_RC59) << 2 << false << true;
        QTest::newRow("RC59X") << int(FORM_RC59X) << 2 << false << true;
        QTest::newRow("Schedule 89") << int(FORM_SCH89) << 2 << false << true;
        QTest::newRow("T2054") << int(FORM_T2054) << 2 << false << true;
        QTest::newRow("T1135 of a trust") << int(FORM_T1135) << 8 << false << true;
        QTest::newRow("T1135 of a corporation") << int(FORM_T1135) << 2 << false << true;
        QTest::newRow("T1135 of a person") << int(FORM_T1135) << 1 << false << false;
        QTest::newRow("T1135 of a partnership") << int(FORM_T1135) << 4 << false << false;
        QTest::newRow("T106") << int(FORM_T106_SUMMARY) << 2 << false << false;
        QTest::newRow("T106 in testing mode") << int(FORM_T106_SUMMARY) << 2 << true << true;
        QTest::newRow("T1134 of a corporation") << int(FORM_T1134) << 2 << false << false;
        QTest::newRow("T1134 of a corporation in testing mode") << int(FORM_T1134) << 2 << true << true;
        QTest::newRow("UHT-2900") << int(FORM_UHT2900) << 1 << false << false;
    }

    void isFilingEnabled()
    {
        QFETCH(int, formType);
        QFETCH(int, entityType);
        QFETCH(bool, testing);
        QFETCH(bool, expected);
        // The testing flag is the config's MODEDEBUG; init turns it off again for the next test.
        theApp()->config.MODEDEBUG = testing;
        auto entity = taxpayer(entityType);
        auto* doc = new IndividualTaxData(entity.get(), 0);
        doc->startNew(formType);
        Form_Return view(nullptr, doc, nullptr, nullptr, 1);
        QCOMPARE(view.isFilingEnabled(formType), expected);
        // An enabled form says nothing; a disabled one records exactly one message, parented to
        // the view.
        if (expected) {
            QCOMPARE(m_sink->count(), 0);
        } else {
            QCOMPARE(m_sink->texts(), QStringList{"This function is not enabled yet."});
            QCOMPARE(m_sink->records().first().parent.data(), &view);
        }
    }

    // Each row sends one event type to a view whose current form is the main form; expected lists
    // the changed field values in field order, and an empty list means no field may change.
    void customEvents_data()
    {
        QTest::addColumn<int>("formType");
        QTest::addColumn<int>("eventType");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("expected");
        const QStringList none;
        QTest::newRow("1013 on a T1013") << int(FORM_T1013) << 1013 << true
                                         << QStringList{"R1",  "Rita", "Roe",      "G1",      "Group",
                                                        "BN9", "Busi", "1 Rep St", "555-0101"};
        QTest::newRow("5901 on an RC59") << int(FORM_RC59) << 5901 << true
                                         << QStringList{"R1", "Rita Roe", "G1", "Group", "BN9", "Busi", "555-0101"};
        QTest::newRow("5901 on an RC59X")
            << int(FORM_RC59X) << 5901 << true << QStringList{"R1", "Rita Roe", "G1", "Group", "BN9", "Busi"};
        QTest::newRow("1013 on an RC59: pages only") << int(FORM_RC59) << 1013 << true << none;
        QTest::newRow("5901 on a T1135: pages only") << int(FORM_T1135) << 5901 << true << none;
        QTest::newRow("1831") << int(FORM_T1135) << 1831 << true << none;
        QTest::newRow("1832") << int(FORM_T1135) << 1832 << true << none;
        QTest::newRow("another user type: the base's") << int(FORM_T1135) << 1900 << true << none;
    }

    void customEvents()
    {
        QFETCH(int, formType);
        QFETCH(int, eventType);
        QFETCH(bool, accepted);
        QFETCH(QStringList, expected);
        // Fills the representative settings the events may copy into the form.
        CT1AppConfig& c = theApp()->config;
        c.T1013RepID = "R1";
        c.T1013RepFirstName = "Rita";
        c.T1013RepLastName = "Roe";
        c.T1013GroupID = "G1";
        c.T1013GroupName = "Group";
        c.T1013BusiNumber = "BN9";
        c.T1013BusiName = "Busi";
        c.T1013MailAddr = "1 Rep St";
        c.T1013Phone = "555-0101";
        c.T1013Fax = "555-0199";
        auto entity = taxpayer(EntityEntry::ENTITY_CORP);
        auto* doc = new IndividualTaxData(entity.get(), 0);
        doc->startNew(formType);
        Form_Return view(nullptr, doc, nullptr, nullptr, 1);
        CTaxData_Form* form = doc->mainFormData();
        QCOMPARE(view.getCurrentForm(), form);
        // Snapshot of every field value before the event, compared with the values after it.
        const QVariantList before = formValues(*form);

        QEvent event{QEvent::Type(eventType)};
        // Every row expects the view to accept the event.
        QCOMPARE(QApplication::sendEvent(&view, &event), accepted);

        QStringList got;
        QVariantList after = formValues(*form);
        // Compares the values position by position, so the form must list the same fields in the
        // same order before and after.
        for (int i = 0; i < after.size(); ++i) {
            if (after.at(i) != before.at(i))
                got << after.at(i).toString();
        }
        QCOMPARE(got, expected);
    }

    // Validation of a fresh one-slip return: a dialog with errors, then none once required fields
    // are filled.
    void validate()
    {
        Form_Return view(nullptr, t106Return(1), nullptr, nullptr, 1);
        // A fresh summary misses its country, province and industry code.
        ModalDriver driver;
        QStringList tabs;
        // Answers the modal validation dialog: checks its parent and size, records its tab titles
        // and closes it with Ok.
        driver.expect<DlgValidationMsgs>([&](DlgValidationMsgs* dialog) {
            QCOMPARE(dialog->parentWidget(), &view);
            QCOMPARE(dialog->size(), QSize(750, 650));
            auto* tabWidget = dialog->findChild<QTabWidget*>("tabPeople");
            for (int i = 0; i < tabWidget->count(); ++i)
                tabs << tabWidget->tabText(i);
            ModalDriver::answer(QMessageBox::Ok)(dialog);
        });
        // With true the errors are shown in the dialog; the count returned is above zero.
        const int count = view.validate(true);
        QVERIFY(count > 0);
        QVERIFY(driver.allAnswered());
        QCOMPARE(tabs, QStringList{"Errors"});
        QCOMPARE(m_sink->count(), 0);

        // Fills the summary's fields as name=value pairs split by semicolons, and each slip's
        // country and code, then recalculates.
        setFieldValues(*view.getReturn()->mainFormData(),
                       "fld_ClaimType=0;fld_country=CAN;fld_iProv=9;fld_postcode=K1A 0B1;fld_NAICS_1=541611");
        for (const FormEntry* entry : view.getReturn()->getForms()) {
            if (entry->formType == FORM_T106_SLIP)
                setFieldValues(*entry->form, "fld_NonResiCountry=USA;fld_NAICS_1=541110");
        }
        view.getReturn()->calculateAll(nullptr);
        // With false a clean return records nothing; with true it records the passing message.
        QCOMPARE(view.validate(false), 0);
        QCOMPARE(m_sink->count(), 0);
        QCOMPARE(view.validate(true), 0);
        QCOMPARE(m_sink->texts(), QStringList{"Tax form(s) passes validation check, there are no errors found."});
    }

    // Untitled: named in RetPath and written; the file reads back equal.
    void saveUntitled()
    {
        // save names an untitled return in RetPath as the default file name, an underscore, twelve
        // digits and ".qlt".
        Form_Return view(nullptr, t106Return(2), nullptr, nullptr, 1);
        CString path;
        QVERIFY(view.save(path));
        const QString name = view.getReturn()->defaultFileName();
        QVERIFY2(QRegularExpression("^" + QRegularExpression::escape(m_retPath + "/" + name) + "_\\d{12}\\.qlt$")
                     .match(path)
                     .hasMatch(),
                 qPrintable(path));
        QVERIFY(view.hasFile());
        QCOMPARE(view.getTitleText(), path);
        // The action text has each "&" doubled, since a single "&" in a QAction text marks a
        // shortcut letter and would not be shown.
        QCOMPARE(view.getAction()->text(), QString(path).replace("&", "&&"));
        QCOMPARE(view.getFullPath(), QString(path));
        QVERIFY(!view.hasChanges());
        // Saving gives the return a record id above zero and clears the changed state.
        QVERIFY(view.getReturn()->getRecordId() > 0);

        // The file loaded back must compare equal to the return in the view.
        std::unique_ptr<IndividualTaxData> back(IndividualTaxData::loadReturn(0, nullptr, path, nullptr));
        QVERIFY(back);
        QVERIFY(*back == *view.getReturn());
    }

    // Slips added in the view are written and read back with the others.
    void addedSlipsAreSaved()
    {
        // Two slips added in the view, then saved; the loaded return has three slips with the same
        // instance ids.
        Form_Return view(nullptr, t106Return(1), nullptr, nullptr, 1);
        view.addTaxForm();
        view.addTaxForm();
        CString path;
        QVERIFY(view.save(path));
        std::unique_ptr<IndividualTaxData> back(IndividualTaxData::loadReturn(0, nullptr, path, nullptr));
        QVERIFY(back);
        QCOMPARE(back->countForms(FORM_T106_SLIP), 3);
        QCOMPARE(instanceIds(*back, FORM_T106_SLIP), instanceIds(*view.getReturn(), FORM_T106_SLIP));
    }

    void saveWithoutAReturnFolderIsRefused()
    {
        // An empty return folder: save fails, the title stays untitled, one message is recorded
        // and no file is written at the root.
        theApp()->config.RetPath = "";
        Form_Return view(nullptr, t106Return(1), nullptr, nullptr, 1);
        CString path;
        QVERIFY(!view.save(path));
        QCOMPARE(view.getTitleText(), QString("Untitled (unsaved)"));
        QCOMPARE(m_sink->count(), 1);
        QVERIFY(!QFileInfo::exists("/" + view.getReturn()->defaultFileName() + ".qlt"));
        QString closed;
        // Closing also fails, because the unsaved return cannot be written.
        QVERIFY(!view.closeReturn(closed));
    }

    void closeTitled()
    {
        // Saved first, then closed unchanged: no question.
        QString path;
        {
            Form_Return view(nullptr, t106Return(1), nullptr, nullptr, 1);
            // Closing an untitled, unchanged view saves it, returns the path and asks nothing.
            QVERIFY(view.closeReturn(path));
            QVERIFY(QFileInfo::exists(path));
            QCOMPARE(m_sink->count(), 0);
        }
        // The file's bytes as first saved, compared after the No answer below.
        const QByteArray saved = fileBytes(path);

        // Changed, answered No: the file stays as it was.
        std::unique_ptr<IndividualTaxData> doc(IndividualTaxData::loadReturn(0, nullptr, path, nullptr));
        const QFileInfo info(path);
        // A view opened on the saved file shows its native path as title and starts unchanged.
        Form_Return view(&info, doc.release(), nullptr, nullptr, 1);
        QCOMPARE(view.getTitleText(), QDir::toNativeSeparators(path));
        QVERIFY(!view.hasChanges());
        // Changing a field makes the view changed; the scripted No answers the save question.
        view.getReturn()->mainFormData()->findField("fld_postcode")->setVariant(QString("H0H 0H0"));
        QVERIFY(view.hasChanges());
        m_sink->scriptAnswer(QMessageBox::No);
        QString closed;
        QVERIFY(view.closeReturn(closed));
        QCOMPARE(m_sink->texts(), QStringList{"Do you want to save changed data before closing?"});
        // Answering No closes without writing, so the file keeps its old bytes.
        QCOMPARE(fileBytes(path), saved);
        // The view keeps its pages until the window removes it.
        QVERIFY(!view.getPages().empty());
    }

    void closeWithYesSaves()
    {
        // Saved, then changed; the scripted Yes makes closeReturn save before closing.
        Form_Return view(nullptr, t106Return(1), nullptr, nullptr, 1);
        CString path;
        QVERIFY(view.save(path));
        view.getReturn()->mainFormData()->findField("fld_postcode")->setVariant(QString("H0H 0H0"));
        m_sink->scriptAnswer(QMessageBox::Yes);
        QString closed;
        QVERIFY(view.closeReturn(closed));
        // The path closeReturn reports is the saved file, which holds the new postcode.
        QCOMPARE(closed, QString(path));
        std::unique_ptr<IndividualTaxData> back(IndividualTaxData::loadReturn(0, nullptr, path, nullptr));
        QCOMPARE(back->mainFormData()->findField("fld_postcode")->getVariant().toString(), QString("H0H 0H0"));
    }

    // A write that fails keeps the old file whole, says so, and keeps the
    // view open with its changes.
    void failedWrites_data()
    {
        // Two ways a write fails: a text longer than the stream accepts, and a path whose folder
        // is a regular file.
        QTest::addColumn<QString>("situation");
        QTest::newRow("a text longer than the format takes") << "long text";
        QTest::newRow("a folder that is a file") << "folder is a file";
    }

    void failedWrites()
    {
        QFETCH(QString, situation);
        QTemporaryDir dir;
        QString path = dir.filePath("ret.qlt");
        // Creates a plain file "notadir" and points the return into it, so the folder cannot
        // exist.
        if (situation == "folder is a file") {
            QFile blocker(dir.filePath("notadir"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            blocker.close();
            path = dir.filePath("notadir/ret.qlt");
        }
        Form_Return view(nullptr, t106Return(1), nullptr, nullptr, 1);
        const QFileInfo info(path);
        view.setFileInfo(&info);
        QByteArray before;
        // First writes the file once successfully, so there are old bytes to keep, then sets a
        // name one character past MyDataStream's maximum.
        if (situation == "long text") {
            QString written;
            QCOMPARE(view.writeFile(written), int(IndividualTaxData::FILE_VERSION));
            before = fileBytes(path);
            QVERIFY(!before.isEmpty());
            auto* slip = view.getReturn()->findForm(FORM_T106_SLIP, 0);
            slip->findField("fld_NonResiName")->setVariant(QString(int(MyDataStream::MAX_TEXT_LENGTH) + 1, 'x'));
        } else {
            // A simple change so the view has something to save in the folder case, where no file
            // exists before.
            view.getReturn()->mainFormData()->findField("fld_postcode")->setVariant(QString("H0H 0H0"));
        }
        // The record id before the failing write; a failed write must not change it.
        const int recordId = view.getReturn()->getRecordId();
        QVERIFY(view.hasChanges());
        m_sink->clear();

        QString written;
        // writeFile returns the file version on success; any other value means failure, with one
        // message naming the path.
        QVERIFY(view.writeFile(written) != int(IndividualTaxData::FILE_VERSION));
        QCOMPARE(m_sink->count(), 1);
        QVERIFY(m_sink->texts().first().contains(path));
        // The old bytes are untouched, and the view stays changed.
        QCOMPARE(fileBytes(path), before);
        QVERIFY(view.hasChanges());
        QCOMPARE(view.getReturn()->getRecordId(), recordId);

        // Answering Yes tries to save on close; the write fails again, so the view stays open with
        // its pages and the file unchanged.
        m_sink->scriptAnswer(QMessageBox::Yes);
        QString closed;
        QVERIFY(!view.closeReturn(closed));
        QCOMPARE(fileBytes(path), before);
        QVERIFY(!view.getPages().empty());
    }
};

int main(int argc, char* argv[])
{
    // The application object exists before the tests and is deleted only after the test object's
    // scope ends.
    TabWndApp* app = TabWndApp::instance(argc, argv);
    testsupport::usePaletteOfTheRun();
    int result = 0;
    {
        // Scoped so the test object and whatever it holds go before the application is deleted.
        TestFormReturn test;
        result = QTest::qExec(&test, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_formreturn.moc"
