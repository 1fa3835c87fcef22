// One run through the real program, as a person uses it: the program starts
// through its own start-up (quilletMain) in a process of its own, twice, on
// one private home. Each run is a script of clicks, typing, keys and menus;
// every dialog, wizard, menu and message box is answered by the modal-window
// driver. Nothing of the program is called directly.
#include "ModalDriver.h"
#include "PageHost.h"
#include "QuilletMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWizard>
#include <QtTest>

using namespace testsupport;

namespace {

// Set only in the child processes: it makes main run the program under a script, phase 1 or 2,
// instead of the outer test.
const char* const kPhaseVariable = "QUILLET_E2E_PHASE";
// The name mixes a non-ASCII letter, an ampersand and angle brackets, and must show unchanged in
// the taxpayer table.
const QString kCorpName = QStringLiteral("Zoë & <Sons> Ltée");
const QString kCorpNumber = QStringLiteral("123456789");
// The program's start asks the secret store and opens the database: on a
// loaded machine that takes seconds; only a failed start waits this long.
constexpr int WINDOW_WAIT_MS = 60000;

QString home()
{
    // Each phase is started with the system environment, so both runs share this home and what the
    // first run left in it.
    return QDir::homePath();
}

QString runFolder()
{
    // initTestCase writes gr_path.ini into this folder before either run.
    return qEnvironmentVariable("XDG_DATA_HOME") + "/Talvero/quillet_2024d/run";
}

QString newReturnFolder()
{
    return home() + "/Returns 2";
}

// The main window, once the program shows it.
QMainWindow* mainWindow()
{
    // Null until the program shows its window; initTestCase waits on that.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<QMainWindow*>(w); main && main->isVisible())
            return main;
    }
    return nullptr;
}

template <class W>
W* find(const char* name)
{
    // Dereferences mainWindow, so it is only usable once the window shows.
    return mainWindow()->findChild<W*>(name);
}

// The widget of that name on the pages in front (hidden pages wait for
// their deletion in the tab widget).
template <class W>
W* onPage(const QString& name)
{
    // The first pass wants a widget on the current page and visible there; the second takes any
    // widget under one of the tab pages, so widgets outside every page are never returned.
    auto* tabs = find<QTabWidget>("tabForm");
    for (W* w : tabs->findChildren<W*>(name)) {
        if (w->window() == mainWindow() && tabs->currentWidget() && tabs->isAncestorOf(w) && w->parentWidget() &&
            w->isVisibleTo(tabs->currentWidget()))
            return w;
    }
    for (W* w : tabs->findChildren<W*>(name)) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->isAncestorOf(w))
                return w;
        }
    }
    return nullptr;
}

void clickAt(QWidget* widget, const QPoint& pos)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pos);
}

void clickButton(QAbstractButton* button)
{
    // A failing QVERIFY here only returns from this helper: the failure is recorded but the caller
    // goes on.
    QVERIFY(button && button->isVisible() && button->isEnabled());
    clickAt(button, button->rect().center());
}

// The toolbar button of an action, clicked.
void clickToolbar(const QString& iconText)
{
    auto* bar = find<QToolBar>("toolBar");
    for (QAction* a : bar->actions()) {
        if (a->iconText() == iconText) {
            // A widget that is not a button casts to null and fails the check in clickButton.
            clickButton(qobject_cast<QAbstractButton*>(bar->widgetForAction(a)));
            return;
        }
    }
    QFAIL(qPrintable("no toolbar entry " + iconText));
}

void clickRow(QTableView* table, int row)
{
    // Clicks the centre of the row's first cell.
    clickAt(table->viewport(), table->visualRect(table->model()->index(row, 0)).center());
}

QTreeWidget* tree()
{
    return find<QTreeWidget>("treeFolderView");
}

QStringList treeTexts()
{
    QStringList texts;
    // Only the root and its direct children are read, root first, so a count includes the root.
    QTreeWidgetItem* root = tree()->topLevelItem(0);
    texts << root->text(0);
    for (int i = 0; i < root->childCount(); ++i)
        texts << root->child(i)->text(0);
    return texts;
}

void clickItem(QTreeWidgetItem* item)
{
    clickAt(tree()->viewport(), tree()->visualItemRect(item).center());
}

// A right click: the item is selected and the menu asked for.
void rightClickItem(QTreeWidgetItem* item)
{
    // The left click first makes the item current, so the menu belongs to it.
    clickItem(item);
    const QPoint pos = tree()->visualItemRect(item).center();
    // The event carries both the viewport position and its global position, as a real right click
    // would.
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, tree()->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(tree()->viewport(), &event);
}

void showTab(int index)
{
    auto* tabs = find<QTabWidget>("tabForm");
    QTabBar* bar = tabs->tabBar();
    clickAt(bar, bar->tabRect(index).center());
    // Fails if the click did not switch to the wanted tab.
    QCOMPARE(tabs->currentIndex(), index);
}

// A menu of the menu bar opened with a click and one of its items chosen.
void chooseFromMenuBar(ModalDriver& driver, const QString& menu, const QString& item)
{
    QMenuBar* bar = mainWindow()->menuBar();
    for (QAction* a : bar->actions()) {
        if (a->text() == menu) {
            // The menu may open during the click, so the driver is armed before it.
            driver.expect<QMenu>([item](QMenu* m) { ModalDriver::chooseMenuItem(item)(m); });
            clickAt(bar, bar->actionGeometry(a).center());
            return;
        }
    }
    QFAIL(qPrintable("no menu " + menu));
}

QString textOf(const char* name)
{
    auto* edit = onPage<QLineEdit>(name);
    // A missing editor yields a text naming the field, so a failed compare shows which one.
    return edit ? edit->text() : QStringLiteral("<no %1>").arg(name);
}

// An amount as an editor shows it, without its thousands separators.
QString amountOf(const char* name)
{
    // Thousands separators are removed, so "1,000" compares as "1000".
    return textOf(name).remove(QLatin1Char(','));
}

QStringList column(QTableView* table, int col)
{
    QStringList texts;
    for (int r = 0; r < table->model()->rowCount(); ++r)
        texts << table->model()->index(r, col).data().toString();
    return texts;
}

QString recordedPath()
{
    // The saved file's path crosses from the first run to the second, which runs in another
    // process, through this file in the shared home.
    QFile f(home() + "/saved-path.txt");
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void recordPath(const QString& path)
{
    QFile f(home() + "/saved-path.txt");
    if (f.open(QIODevice::WriteOnly))
        f.write(path.toUtf8());
}

QByteArray bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QString kTitleBase = QStringLiteral("Quillet 2024");

// ------------------------------------------------------------------
// The first run: a new corporation and its T106, saved, reopened,
// preferences changed, quit with unsaved changes.
class FirstRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Waits for the window up to WINDOW_WAIT_MS, then makes it active so clicks and keys reach
        // it.
        QVERIFY(QTest::qWaitFor([] { return mainWindow() != nullptr; }, WINDOW_WAIT_MS));
        QApplication::setActiveWindow(mainWindow());
    }

    void step1_newCorporation()
    {
        QCOMPARE(mainWindow()->windowTitle(), kTitleBase + " - Release date: 2025-03-27");
        auto* taxpayers = find<QTableView>("tblEntities");
        QCOMPARE(taxpayers->model()->rowCount(), 0);

        // A picture of each wizard, then the corporation.
        ModalDriver driver;
        // Each wizard is armed before its button is clicked, pictured on its current page and
        // rejected, so no taxpayer is added.
        for (const char* button : {"New Person", "New Trust", "New Partnership"}) {
            driver.expect<QWizard>([](QWizard* w) {
                saveScreenshot(w, w->currentPage()->objectName());
                ModalDriver::reject()(w);
            });
            QVERIFY(ModalDriver::clickButton(mainWindow(), button));
        }
        driver.expect<QWizard>([](QWizard* w) {
            QCOMPARE(w->windowTitle(), QString("Add a new corporation"));
            QVERIFY(ModalDriver::typeText(w, "fld_BusiName", kCorpName));
            QVERIFY(ModalDriver::typeText(w, "fld_bn", kCorpNumber));
            saveScreenshot(w, w->currentPage()->objectName());
            // Finish is clicked directly once both fields are typed.
            w->button(QWizard::FinishButton)->click();
        });
        QVERIFY(ModalDriver::clickButton(mainWindow(), "New Corp./Org."));
        // Every expectation must have been used.
        QVERIFY(driver.allAnswered());
        QCOMPARE(column(taxpayers, 0), QStringList{kCorpName + " - Corporation"});
        QCOMPARE(column(taxpayers, 1), QStringList{kCorpNumber});
        // Selecting the row makes it the taxpayer the next form is made for.
        clickRow(taxpayers, 0);
        saveScreenshot(mainWindow(), "MainWindow_welcome");
    }

    void step2_newT106()
    {
        ModalDriver driver;
        driver.expect<QMenu>([](QMenu* m) { ModalDriver::chooseMenuItem("New T106")(m); });
        auto* tool = find<QToolButton>("btnToolAddForm");
        // Clicks 5 pixels from the right edge, halfway down, and expects a menu; waitAllAnswered
        // is used since the menu may come after the click returns.
        clickAt(tool, QPoint(tool->width() - 5, tool->height() / 2));
        QVERIFY(driver.waitAllAnswered());
        QCOMPARE(mainWindow()->windowTitle(), kTitleBase + " - Untitled (unsaved)");
        QCOMPARE(
            treeTexts(),
            (QStringList{"Tax Forms", "T106 Information Return of Non-Arm's Length Transactions with Non-Residents",
                         "T106 Slip"}));
        QCOMPARE(textOf("fld_CorpName"), kCorpName);
        QCOMPARE(textOf("fld_BN1"), kCorpNumber);
        saveScreenshot(mainWindow(), "Form_Return_summary");
    }

    void step3_amountsSlipsAndValidation()
    {
        // Child 1 is the slip and tab 1 holds its Part 5 amounts; 1000 and 250 typed there give a
        // revenue total of 1000.
        clickItem(tree()->topLevelItem(0)->child(1));
        showTab(1);
        ModalDriver::typeInto(onPage<QLineEdit>("fld_Part5Revenue101"), "1000");
        ModalDriver::typeInto(onPage<QLineEdit>("fld_Part5Exp101"), "250");
        QCOMPARE(amountOf("fld_Part5RevenueTotal"), QString("1000"));
        saveScreenshot(mainWindow(), "Form_Return_slip");

        clickItem(tree()->topLevelItem(0)->child(0));
        QCOMPARE(textOf("fld_NumOfT106Slips"), QString("1"));
        QCOMPARE(amountOf("fld_TotalBoxI"), QString("1250"));

        ModalDriver driver;
        driver.expect<QMenu>([](QMenu* m) { ModalDriver::chooseMenuItem("Add a New T106 Slip")(m); });
        // The right click is on the root; afterwards the tree reads root, return and two slips,
        // four texts.
        rightClickItem(tree()->topLevelItem(0));
        QVERIFY(driver.allAnswered());
        QCOMPARE(treeTexts().size(), 4);
        clickItem(tree()->topLevelItem(0)->child(0));
        QCOMPARE(textOf("fld_NumOfT106Slips"), QString("2"));

        // Without a type the expectation takes whatever modal window comes next; the validation
        // list must hold more than three messages.
        driver.expect([](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), QString("Validation Result"));
            QVERIFY(dialog->findChild<QListWidget*>()->count() > 3);
            saveScreenshot(dialog, "DlgValidationMsgs");
            ModalDriver::answer(QMessageBox::Ok)(dialog);
        });
        clickToolbar("&Validate");
        QVERIFY(driver.allAnswered());
    }

    void step4_saveAndClose()
    {
        ModalDriver driver;
        clickToolbar("&Save");
        const QString title = mainWindow()->windowTitle();
        // Saving asks nothing: the file lands under Documents/quillet/2024/data in the home, and
        // its path is read back from the title after the base and " - ".
        QVERIFY2(title.startsWith(kTitleBase + " - " + home() + "/Documents/quillet/2024/data/"), qPrintable(title));
        const QString path = title.mid((kTitleBase + " - ").size());
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(path.endsWith(".qlt"));
        // Kept for the reopen step and for the second run.
        recordPath(path);
        QStringList windows;
        for (QAction* a : find<QMenu>("menuWindows")->actions())
            windows << a->text();
        // A menu entry doubles the "&" of a name to show it.
        QCOMPARE(windows, (QStringList{"Welcome", QString(path).replace("&", "&&")}));
        // At least two status labels must exist, and one of them must read "File saved".
        QVERIFY(mainWindow()->statusBar()->findChildren<QLabel*>().size() >= 2);
        bool saved = false;
        for (QLabel* l : mainWindow()->statusBar()->findChildren<QLabel*>())
            saved = saved || l->text() == "File saved";
        QVERIFY(saved);

        clickToolbar("&Close");
        QCOMPARE(mainWindow()->windowTitle(), kTitleBase + " - Release date: 2025-03-27");
        auto* files = find<QTableView>("tableView");
        // Column 3 of the file table holds the saved path.
        QCOMPARE(column(files, 3), QStringList{path});
    }

    void step5_reopenAndDiscard()
    {
        const QString path = recordedPath();
        // The bytes before editing prove that answering No leaves the file exactly as it was.
        const QByteArray before = bytes(path);
        auto* files = find<QTableView>("tableView");
        clickRow(files, 0);
        QVERIFY(ModalDriver::clickButton(mainWindow(), "Open Selected Form"));
        QCOMPARE(mainWindow()->windowTitle(), kTitleBase + " - " + path);
        QCOMPARE(treeTexts().size(), 4);
        QCOMPARE(amountOf("fld_TotalBoxI"), QString("1250"));
        clickItem(tree()->topLevelItem(0)->child(1));
        showTab(1);
        QCOMPARE(amountOf("fld_Part5Revenue101"), QString("1000"));
        QCOMPARE(textOf("fld_Part5Exp101"), QString("250"));
        // Changing the revenue from 1000 to 5000 makes Close ask about saving.
        ModalDriver::typeInto(onPage<QLineEdit>("fld_Part5Revenue101"), "5000");

        ModalDriver driver;
        driver.expect(ModalDriver::answer(QMessageBox::No));
        clickToolbar("&Close");
        QVERIFY(driver.allAnswered());
        QCOMPARE(bytes(path), before);
        QCOMPARE(mainWindow()->windowTitle(), kTitleBase + " - Release date: 2025-03-27");
    }

    void step6_preferences()
    {
        // The folder must exist before the file dialog can choose it.
        QVERIFY(QDir().mkpath(newReturnFolder()));
        ModalDriver driver;
        // The preference dialog is expected first, then the file dialog its Browse button opens
        // from inside it. Every tab is pictured, then tab 0 chooses the folder and tab 1 takes the
        // preparer name before Apply Changes.
        driver.expect([](QWidget* dialog) {
            auto* tabs = dialog->findChild<QTabWidget*>("tabWidget");
            for (int i = 0; i < tabs->count(); ++i) {
                clickAt(tabs->tabBar(), tabs->tabBar()->tabRect(i).center());
                saveScreenshot(dialog, "PreferenceDlg_" + tabs->widget(i)->objectName());
            }
            clickAt(tabs->tabBar(), tabs->tabBar()->tabRect(0).center());
            QVERIFY(ModalDriver::clickButton(dialog, "Browse..."));
            clickAt(tabs->tabBar(), tabs->tabBar()->tabRect(1).center());
            QVERIFY(ModalDriver::typeInto(dialog, "edtBusiName", "Preparer & Co"));
            QVERIFY(ModalDriver::clickButton(dialog, "Apply Changes"));
        });
        driver.expect<QFileDialog>([](QFileDialog* d) { ModalDriver::chooseFile(newReturnFolder())(d); });
        clickToolbar("&Preference");
        QVERIFY(driver.allAnswered());
    }

    void step7_quitWithUnsavedChanges()
    {
        auto* files = find<QTableView>("tableView");
        clickRow(files, 0);
        QVERIFY(ModalDriver::clickButton(mainWindow(), "Open Selected Form"));
        // Child 2 is the second slip; the 777 typed there must be saved by answering Yes at Quit,
        // and the second run checks for it.
        clickItem(tree()->topLevelItem(0)->child(2));
        showTab(1);
        ModalDriver::typeInto(onPage<QLineEdit>("fld_Part5Revenue102"), "777");

        ModalDriver driver;
        // The menu expectation is armed before the save question, so they are answered in that
        // order.
        chooseFromMenuBar(driver, "Start", "Quit");
        driver.expect([](QWidget* box) {
            QCOMPARE(static_cast<QMessageBox*>(box)->text(),
                     QString("Do you want to save changed data before closing?"));
            ModalDriver::answer(QMessageBox::Yes)(box);
        });
        // Waits because the question comes only after the menu's Quit is handled.
        QVERIFY(driver.waitAllAnswered());
    }
};

// ------------------------------------------------------------------
// The second run: everything of the first is there; a new return lands in
// the folder chosen in the preferences.
class SecondRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(QTest::qWaitFor([] { return mainWindow() != nullptr; }, WINDOW_WAIT_MS));
        QApplication::setActiveWindow(mainWindow());
    }

    void theFirstRunIsThere()
    {
        auto* taxpayers = find<QTableView>("tblEntities");
        QCOMPARE(column(taxpayers, 0), QStringList{kCorpName + " - Corporation"});
        clickRow(taxpayers, 0);
        auto* files = find<QTableView>("tableView");
        QCOMPARE(column(files, 3), QStringList{recordedPath()});
        clickRow(files, 0);
        files->setFocus();
        // Return on the selected row opens the form, like the button.
        QTest::keyClick(files, Qt::Key_Return);
        QCOMPARE(mainWindow()->windowTitle(), kTitleBase + " - " + recordedPath());
        clickItem(tree()->topLevelItem(0)->child(2));
        showTab(1);
        QCOMPARE(textOf("fld_Part5Revenue102"), QString("777"));
        clickToolbar("&Close"); // unchanged: no question
        QCOMPARE(mainWindow()->windowTitle(), kTitleBase + " - Release date: 2025-03-27");

        ModalDriver driver;
        driver.expect([](QWidget* dialog) {
            QCOMPARE(dialog->findChild<QLineEdit*>("edtBusiName")->text(), QString("Preparer & Co"));
            // The name and folder applied in the first run must have lasted into this run.
            QCOMPARE(dialog->findChild<QLineEdit*>("edtFolderRetFiles")->text(), newReturnFolder());
            QVERIFY(ModalDriver::clickButton(dialog, "Cancel"));
        });
        clickToolbar("&Preference");
        QVERIFY(driver.allAnswered());
    }

    void aNewReturnLandsInTheNewFolder()
    {
        ModalDriver driver;
        // NR5 is chosen from the same tool-button menu; saved, its path in the title must lie in
        // the folder chosen in the preferences.
        driver.expect<QMenu>([](QMenu* m) { ModalDriver::chooseMenuItem("New NR5")(m); });
        auto* tool = find<QToolButton>("btnToolAddForm");
        clickAt(tool, QPoint(tool->width() - 5, tool->height() / 2));
        QVERIFY(driver.waitAllAnswered());
        clickToolbar("&Save");
        const QString title = mainWindow()->windowTitle();
        QVERIFY2(title.startsWith(kTitleBase + " - " + newReturnFolder() + "/"), qPrintable(title));
        QVERIFY(QFileInfo::exists(title.mid((kTitleBase + " - ").size())));
        // Nothing is unsaved after the save, so only the menu is expected.
        chooseFromMenuBar(driver, "Start", "Quit");
        QVERIFY(driver.waitAllAnswered());
    }
};

// Starts at 1, so a script that never ran counts as failed in main.
int g_phaseResult = 1;

void runPhaseScript()
{
    // Any phase other than 1 runs the second script.
    const int phase = qEnvironmentVariableIntValue(kPhaseVariable);
    // Only the program path is passed, so qExec sees no test options.
    const QStringList args{QCoreApplication::applicationFilePath()};
    if (phase == 1) {
        FirstRun run;
        g_phaseResult = QTest::qExec(&run, args);
    } else {
        SecondRun run;
        g_phaseResult = QTest::qExec(&run, args);
    }
    // The script ends with Quit; a failed one leaves the program running.
    // An exit asked inside a local event loop is lost, so ask until taken.
    auto* exit = new QTimer(qApp);
    // Exit code 0 if every step passed, otherwise 3.
    QObject::connect(exit, &QTimer::timeout, [] { QCoreApplication::exit(g_phaseResult == 0 ? 0 : 3); });
    exit->start(20);
}

// Start-up runs local event loops of its own (the secret store is asked):
// the script starts once the main window shows, in the program's loop.
void startWhenShown()
{
    // Polls every 20 ms until the main window shows.
    if (!mainWindow()) {
        QTimer::singleShot(20, startWhenShown);
        return;
    }
    // A zero timer starts the script from the program's own event loop, after the current events.
    QTimer::singleShot(0, runPhaseScript);
}

void onApplicationCreated()
{
    // qAddPreRoutine calls this when the application object is built inside quilletMain; the zero
    // timer defers polling until an event loop runs.
    QTimer::singleShot(0, startWhenShown);
}

} // namespace

// ------------------------------------------------------------------
// The test CTest runs: both runs of the program, one after the other.
class TestEndToEnd : public QObject
{
    Q_OBJECT

private:
    void runPhase(int phase)
    {
        // Starts this same executable with the phase set, with both output channels merged so the
        // script's test log is read back.
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kPhaseVariable, QString::number(phase));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(program.waitForStarted());
        // A run that takes over 120 seconds is killed and counts as failed.
        const bool finished = program.waitForFinished(120000);
        if (!finished)
            program.kill();
        const QByteArray output = program.readAll();
        // A pass needs a normal exit, code 0 and the " 0 failed" totals in the log; on failure the
        // whole log is printed.
        const bool passed = finished && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0 &&
                            output.contains(" 0 failed");
        if (!passed)
            qWarning().noquote() << QString::fromUtf8(output);
        QVERIFY2(finished, "the program did not end");
        QVERIFY2(passed, qPrintable(QStringLiteral("run %1 failed (exit code %2)").arg(phase).arg(program.exitCode())));
    }

private slots:
    void initTestCase()
    {
        // No new-version question on show.
        QVERIFY(QDir().mkpath(runFolder()));
        QFile ini(runFolder() + "/gr_path.ini");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // The file is rewritten on every run of this test, before either phase.
        ini.write("Netfile20 = no\n");
    }

    void walkThePath()
    {
        // The second run depends on the files the first left in the shared home; a failed first
        // run is recorded, but the second still runs.
        runPhase(1);
        runPhase(2);
    }
};

int main(int argc, char* argv[])
{
    // With the variable set this process is the program: a failed script's code wins over the
    // program's own exit code.
    if (qEnvironmentVariableIsSet(kPhaseVariable)) {
        qAddPreRoutine(onApplicationCreated);
        const int code = quilletMain(argc, argv);
        return g_phaseResult != 0 ? g_phaseResult : code;
    }
    // Without it this is the outer test that starts both runs.
    QCoreApplication app(argc, argv);
    TestEndToEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_endtoend.moc"
