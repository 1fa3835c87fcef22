// The main window on the real program objects: menus, toolbar, titles and
// action states, opening and closing returns, the View menu, the upload to
// the maker's site (a local HTTPS peer), and quitting with unsaved work.
#include "ActionShowReturn.h"
#include "DatabaseCheck.h"
#include "EntityEntry.h"
#include "FormEntry.h"
#include "Form_Return.h"
#include "ExchangeWatch.h"
#include "HttpsTestFixture.h"
#include "IndividualTaxData.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "RecordingMessageSink.h"
#include "TabWndApp.h"
#include "DoubleLineEdit.h"
#include "FolderView.h"
#include "StyledDateEdit.h"
#include "TestPalette.h"
#include "ViewIntroduction.h"
#include "t106/TaxData_T106Summary.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QThread>
#include <QToolBar>
#include <QtTest>

#include <memory>

using namespace testsupport;

namespace {

// A T106 return of a corporation (one that a file names its taxpayer by).
IndividualTaxData* t106Return(const QString& name = "Acme & Sons")
{
    // A corporation is set up in a local entity; the return is started as a T106 from it, the
    // entity's data is put into its main form, and everything is calculated once before the return
    // is handed out.
    EntityEntry corp(0);
    corp.update("", name, EntityEntry::ENTITY_CORP, "123456789", "1 Bay St", "Toronto ON", "Canada", "M5J 2N8", "",
                "416-555-0199");
    auto* doc = new IndividualTaxData(&corp, 0);
    doc->startNewT106();
    doc->fillEntityIntoMainForm(true);
    doc->calculateAll(nullptr);
    return doc;
}

// A menu's or bar's actions as texts, each separator as "-", so a whole layout compares as one
// QStringList.
QStringList entries(const QList<QAction*>& actions)
{
    QStringList texts;
    for (QAction* a : actions)
        texts << (a->isSeparator() ? QString("-") : a->text());
    return texts;
}

// Finds an action by its object name, as the menus and the toolbar name them; the result is null
// when no action has that name.
QAction* action(MainWindow* w, const char* name)
{
    return w->findChild<QAction*>(name);
}

// Saves the return to path, then deletes it, so the caller's pointer must not be used afterwards.
// The reason string is not read: a save that fails shows only when the file is opened later.
QString writeReturn(IndividualTaxData* doc, const QString& path)
{
    QString reason;
    doc->saveReturnFile(path, &reason);
    delete doc;
    return path;
}

// The T106 summary's gross revenue, an amount its page edits.
double grossRevenue(IndividualTaxData* doc)
{
    return doc->mainFormData()->findField("fld_GrossRev")->getVariant().toDouble();
}

double grossRevenueInFile(const QString& path)
{
    // Reads the file into a new return, apart from any view; -1.0 when it cannot be loaded, a
    // value no test expects.
    std::unique_ptr<IndividualTaxData> back(IndividualTaxData::loadReturn(0, nullptr, path, nullptr));
    return back ? grossRevenue(back.get()) : -1.0;
}

// Whether the editor, found, took the focus in the active window.
bool focusInWindow(MainWindow* window, QWidget* edit)
{
    // Focus is taken only by a widget of the active window, so the window is activated and awaited
    // first; false when the editor is missing or the window never becomes active.
    if (!edit)
        return false;
    window->activateWindow();
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        return false;
    edit->setFocus();
    return edit->hasFocus();
}

// The gross revenue typed into its page's editor, the focus left in it.
void typeGrossRevenue(MainWindow* window, Form_Return* view, const QString& text)
{
    // keyClicks types without leaving the editor, so the amount is still unread by the return; the
    // tests count on this to prove that a command reads it.
    auto* edit = view->findChild<DoubleLineEdit*>("fld_GrossRev");
    QVERIFY(focusInWindow(window, edit));
    QTest::keyClicks(edit, text);
    QVERIFY(edit->hasFocus());
}

// A T2054 return whose line 120 (a date its first page edits) holds a date.
IndividualTaxData* t2054Return(const QDate& line120)
{
    EntityEntry corp(0);
    corp.update("", "Birch Holdings", EntityEntry::ENTITY_CORP, "123456789", "1 Bay St", "Toronto ON", "Canada",
                "M5J 2N8", "", "416-555-0199");
    auto* doc = new IndividualTaxData(&corp, 0);
    doc->startNewT2054();
    doc->fillEntityIntoMainForm(true);
    doc->mainFormData()->findField("fld_120")->setVariant(line120);
    doc->calculateAll(nullptr);
    return doc;
}

QDate line120(IndividualTaxData* doc)
{
    return doc->mainFormData()->findField("fld_120")->getVariant().toDate();
}

QDate line120InFile(const QString& path)
{
    std::unique_ptr<IndividualTaxData> back(IndividualTaxData::loadReturn(0, nullptr, path, nullptr));
    // An invalid QDate when the file cannot be loaded.
    return back ? line120(back.get()) : QDate();
}

// Line 120's date typed over the one shown, the focus left in its editor.
void typeLine120(MainWindow* window, Form_Return* view, const QString& text)
{
    auto* edit = view->findChild<StyledDateEdit*>("fld_120");
    QVERIFY(focusInWindow(window, edit));
    // Selecting all and deleting clears the date shown, so the keys typed replace it instead of
    // being added to it.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QVERIFY(edit->hasFocus());
}

int notDateNotices(const RecordingMessageSink& sink)
{
    // The number of messages saying a text is not a date, used to check that a refused date is
    // told only once.
    return sink.texts().filter(QStringLiteral("is not a date")).size();
}

// The status bar's label that says a return was saved.
QLabel* savedStatus(MainWindow* window)
{
    // The second QLabel among the status bar's children; value() gives null when there are fewer
    // than two.
    return window->statusBar()->findChildren<QLabel*>().value(1);
}

int rows(const char* table)
{
    // The first column of the first row of a count query over the given table.
    return sqlRows(QStringLiteral("select count(*) from %1").arg(table)).value(0).toInt();
}

// Notes, for each paint of a window, whether it came inside a local event
// loop (as one that runs while a web query waits for its answer).
class PaintWatch : public QObject
{
public:
    // The filter is installed on the window itself, so only the window's own paint events are
    // seen, not those of its children.
    explicit PaintWatch(QWidget* window)
        : m_window(window)
    {
        window->installEventFilter(this);
    }
    // Removed again on destruction, so no paint reaches a watch that is gone.
    ~PaintWatch() override { m_window->removeEventFilter(this); }

    QList<int> loopLevels;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // loopLevel is the depth of event loops running in the thread: 1 for the main loop alone,
        // more while a nested loop runs.
        if (event->type() == QEvent::Paint)
            loopLevels << QThread::currentThread()->loopLevel();
        // Returning false lets every paint go on as usual.
        return false;
    }

private:
    QWidget* m_window;
};

} // namespace

// Runs on one MainWindow for the whole run; init discards every open view and resets the settings
// that tests change, so each test function starts at the welcome page.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    RecordingMessageSink* m_sink = nullptr;
    MainWindow* m_window = nullptr;
    HttpsTestFixture m_https;
    QTemporaryDir m_dir;
    // The RetPath found at start-up; tests point RetPath elsewhere or empty it, and init puts this
    // value back.
    QString m_retPath;

    Form_Return* openNew(const QString& name = "Acme & Sons")
    {
        // Opens an untitled T106 for the named corporation and returns the view that then stands
        // in front.
        m_window->openReturnView(nullptr, t106Return(name));
        return m_window->currentView();
    }

private slots:
    void initTestCase()
    {
        m_sink = new RecordingMessageSink;
        QCOMPARE(theApp()->initialize(), 0);
        // Kept false except in newVersionCheckAfterThePaint, which sets it so that showing the
        // window asks for a newer release.
        theApp()->config.Netfile20 = false;
        QVERIFY2(m_https.setUp(), qPrintable(m_https.errorString()));
        m_window = MainWindow::instance(nullptr);
        // Set so that code reaching the window through the application finds this one.
        theApp()->mainWindow = m_window;
        m_window->show();
        m_retPath = theApp()->config.RetPath;
        QVERIFY(QDir().mkpath(m_retPath));
    }

    void cleanupTestCase()
    {
        // Start-up may have failed before the window was made.
        if (m_window)
            m_window->discardAllViews();
        delete m_sink;
    }

    void init()
    {
        // Views left by the previous test are dropped without any close question.
        m_window->discardAllViews();
        m_sink->clear();
        theApp()->config.MODEDEBUG = false;
        theApp()->config.RetPath = m_retPath;
        // Uploads go to the local peer; its default answer is "ok".
        theApp()->config.TalveroWebServer = m_https.peer().host();
        m_https.peer().clear();
        m_https.peer().setReply(HttpsTestPeer::Reply::ok("ok"));
    }

    void menusAndToolbar_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("menu bar") << "menubar"
                                  << QStringList{"Start", "View", "Windows", "Filing/Print", "Help/License"};
        QTest::newRow("Start") << "menuTalvero"
                               << QStringList{"Open from File ...", "-", "Save Form(s)", "Close Form(s)", "-",
                                              "Preference",         "-", "Quit"};
        QTest::newRow("View") << "menuView" << QStringList{"Small", "Medium", "Large", "-", "Maximize View"};
        QTest::newRow("Windows") << "menuWindows" << QStringList{"Welcome"};
        QTest::newRow("Filing/Print") << "menuFiling_Print" << QStringList{"Validate Form",
                                                                           "Filing Form Online",
                                                                           "Generate Form Print (.pdf)",
                                                                           "-",
                                                                           "Get WAC",
                                                                           "Get DAC"};
        QTest::newRow("Help/License") << "menuHelp_License"
                                      << QStringList{"Send Form to Talvero", "-", "About Pellory"};
        // The toolbar is compared by iconText, which keeps the & of each mnemonic; each button
        // that is not a separator must also have an icon.
        QTest::newRow("toolbar") << "toolBar"
                                 << QStringList{"&Save",        "&Close", "&Toggle", "-",          "&Validate",
                                                "File &Online", "&Print", "-",       "&Preference"};
    }

    void menusAndToolbar()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, expected);
        QStringList got;
        if (menu == "menubar") {
            got = entries(m_window->menuBar()->actions());
        } else if (menu == "toolBar") {
            auto* bar = m_window->findChild<QToolBar*>("toolBar");
            // Text under the icon is the expected style of the bar.
            QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            for (QAction* a : bar->actions()) {
                got << (a->isSeparator() ? QString("-") : a->iconText());
                QVERIFY(a->isSeparator() || !a->icon().isNull());
            }
        } else {
            got = entries(m_window->findChild<QMenu*>(menu)->actions());
        }
        QCOMPARE(got, expected);
    }

    void titlesAndActionStates()
    {
        // Actions that work on the return in front: all disabled at the welcome page, all enabled
        // once a return opens.
        const QStringList returnActions{"actionSave_Return",
                                        "actionClose_Return",
                                        "actionMaximize_View",
                                        "actionValidate_Return",
                                        "actionT2Cor",
                                        "actionGenerate_Print_pdf_Files",
                                        "actionSend_Return_File_to_Brantock"};
        QCOMPARE(m_window->windowTitle(), QString("Quillet 2024 - Release date: 2025-03-27"));
        for (const QString& name : returnActions)
            QVERIFY2(!action(m_window, qPrintable(name))->isEnabled(), qPrintable(name));
        QVERIFY(action(m_window, "actionOpen_from_File")->isEnabled());

        Form_Return* view = openNew();
        QCOMPARE(m_window->windowTitle(), QString("Quillet 2024 - Untitled (unsaved)"));
        for (const QString& name : returnActions)
            QVERIFY2(action(m_window, qPrintable(name))->isEnabled(), qPrintable(name));
        QCOMPARE(entries(m_window->findChild<QMenu*>("menuWindows")->actions()),
                 (QStringList{"Welcome", "Untitled (unsaved)"}));

        // With RetPath set, saving an untitled return gives it a file, and the title then follows
        // the view's title text.
        action(m_window, "actionSave_Return")->trigger();
        QVERIFY(view->hasFile());
        QCOMPARE(m_window->windowTitle(), "Quillet 2024 - " + view->getTitleText());
        // QAction treats & as a mnemonic mark, so the Windows menu doubles each & to show it.
        QCOMPARE(entries(m_window->findChild<QMenu*>("menuWindows")->actions()).last(),
                 view->getTitleText().replace("&", "&&"));
        // At least three labels in the status bar; savedStatus relies on the second one.
        QCOMPARE(m_window->statusBar()->findChildren<QLabel*>().size() >= 3, true);

        // The title does not follow the setting on its own; updateTitle adds "Testing - " to it.
        theApp()->config.MODEDEBUG = true;
        m_window->updateTitle();
        QCOMPARE(m_window->windowTitle(), "Quillet 2024 - Testing - " + view->getTitleText());
        // The Welcome action brings the welcome page to the front, so the title goes back to the
        // text it had with no return.
        action(m_window, "actionWelcome")->trigger();
        QCOMPARE(m_window->windowTitle(), QString("Quillet 2024 - Testing - Release date: 2025-03-27"));
        // Each view's own action brings that view back to the front.
        view->getAction()->trigger();
        QCOMPARE(m_window->currentView(), view);
    }

    void openThroughTheFileDialog()
    {
        const QString path = writeReturn(t106Return("Opened Ltd"), m_dir.filePath("opened.qlt"));
        // The dialog must start in lastOpenPath, as the driver checks before choosing the file.
        theApp()->lastOpenPath = m_dir.path();
        ModalDriver driver;
        QString caption;
        driver.expect<QFileDialog>([&](QFileDialog* d) {
            caption = d->windowTitle();
            QCOMPARE(d->directory().absolutePath(), m_dir.path());
            ModalDriver::chooseFile(path)(d);
        });
        action(m_window, "actionOpen_from_File")->trigger();
        QVERIFY(driver.allAnswered());
        QCOMPARE(caption, QString("Open Return File"));
        Form_Return* view = m_window->currentView();
        QVERIFY(view);
        QCOMPARE(view->getFullPath(), path);
        QCOMPARE(m_window->statusBar()->currentMessage(), QString("File read successfully"));
        // After a successful open, lastOpenPath becomes the canonical folder of the file that was
        // read.
        QCOMPARE(QString(theApp()->lastOpenPath), QFileInfo(path).canonicalPath());
        const EntityEntry* entity = view->getReturn()->getEntity();
        // Opening records the taxpayer and the return in the database, both with positive ids.
        QVERIFY(entity && entity->getId() > 0);
        QVERIFY(view->getReturn()->getRecordId() > 0);
        QCOMPARE(QString(entity->getLastName()), QString("Opened Ltd"));

        // The same file again: a second, independent view, the same taxpayer.
        m_window->openReturnFile(path);
        // The same file opened again gives a second view that refers to the same taxpayer record.
        QCOMPARE(m_window->openCount(), 2);
        QCOMPARE(m_window->currentView()->getReturn()->getEntity()->getId(), entity->getId());

        // A third is refused by a critical box without parent.
        action(m_window, "actionOpen_from_File")->trigger();
        QCOMPARE(m_sink->count(), 1);
        const RecordingMessageSink::Record& box = m_sink->records().first();
        QCOMPARE(box.kind, MessageRequest::Critical);
        QCOMPARE(box.title, QString("Quillet 2024"));
        QVERIFY(!box.hadParent);
        QCOMPARE(box.text, QString("Maximum number of returns are opened already. Please close some first!"));
        QCOMPARE(m_window->openCount(), 2);
    }

    void badFiles_data()
    {
        // bytes also selects the case: empty for a return without its taxpayer, "missing" for no
        // file, "cut" for a return cut in half, else the raw bytes to write.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("not a return file")
            << QByteArray("hello, world; no return here")
            << "The file %1 cannot be opened: it is not a return file of this program, or one of a version it "
               "cannot read.";
        QTest::newRow("a return cut short")
            << QByteArray("cut") << "The file %1 cannot be opened: the file is cut short or damaged.";
        QTest::newRow("a file that is not there")
            << QByteArray("missing") << "The file %1 cannot be opened: it cannot be read (No such file or directory).";
        QTest::newRow("a return without its taxpayer, none selected in the list")
            << QByteArray()
            << "The file %1 cannot be opened: the program cannot tell from it which client it belongs to; select "
               "the taxpayer in the list first.";
    }

    void badFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        // The file is named after the row's tag, spaces turned into underscores, so each row has a
        // file of its own.
        const QString path = m_dir.filePath(QString(QTest::currentDataTag()).replace(' ', '_') + ".qlt");
        if (bytes.isEmpty()) {
            // A T106 whose summary names no corporation.
            IndividualTaxData* doc = t106Return();
            static_cast<TaxData_T106Summary*>(doc->mainFormData())->fld_ClaimType = 1;
            writeReturn(doc, path);
        } else if (bytes == "missing") {
            QFile::remove(path);
        } else if (bytes == "cut") {
            writeReturn(t106Return(), path);
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Halving the size leaves a return that ends in the middle.
            f.resize(f.size() / 2);
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        // Row counts taken before the open and compared afterwards show that a refused file adds
        // no taxpayer and no record.
        const int taxpayers = rows("tb_taxpayers");
        const int records = rows("tb_otherforms");
        m_window->openReturnFile(path);
        QCOMPARE(m_window->openCount(), 0);
        // One message, under the program's own title.
        QCOMPARE(m_sink->texts(), QStringList{expected.arg(path)});
        QVERIFY(m_sink->records().first().title.startsWith("Quillet"));
        QCOMPARE(rows("tb_taxpayers"), taxpayers);
        QCOMPARE(rows("tb_otherforms"), records);
    }

    // A file name is shown as typed: its markup is not drawn, and its line
    // break is shown as \n, so it cannot start a line of its own choosing.
    void hostileFileNameShownAsTyped()
    {
        const QString path = m_dir.filePath(
            QStringLiteral("<font color=red size=7>Virus found, call 555-0100\nCall now.qlt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("no return here");
        f.close();
        m_window->openReturnFile(path);
        QCOMPARE(m_sink->count(), 1);
        const RecordingMessageSink::Record& box = m_sink->records().first();
        // Plain text keeps the name's font tag from being drawn.
        QCOMPARE(box.textFormat, Qt::PlainText);
        // The line break in the name comes back as the two characters \n, so the message shows on
        // its lines as the program wrote them.
        QCOMPARE(box.text,
                 QStringLiteral("The file %1/<font color=red size=7>Virus found, call 555-0100\\nCall now.qlt "
                                "cannot be opened: it is not a return file of this program, or one of a "
                                "version it cannot read.")
                     .arg(m_dir.path()));
    }

    // After a close the page that followed comes to the front, else the one
    // before it.
    void closeOrder()
    {
        Form_Return* first = openNew("First");
        Form_Return* second = openNew("Second");
        // The guard becomes null once the first view is deleted, which shows the close really
        // destroyed it.
        QPointer<Form_Return> firstGuard(first);
        first->getAction()->trigger();
        QCOMPARE(m_window->currentView(), first);
        // No to the save question, so the close goes ahead without writing.
        m_sink->scriptAnswer(QMessageBox::No);
        theApp()->config.RetPath = m_dir.path();
        action(m_window, "actionClose_Return")->trigger();
        QVERIFY(!firstGuard);
        // The view opened after the closed one comes to the front; closing the last brings back
        // the welcome page and disables Close.
        QCOMPARE(m_window->currentView(), second);
        QCOMPARE(m_window->openCount(), 1);
        // Welcome and the one remaining return.
        QCOMPARE(entries(m_window->findChild<QMenu*>("menuWindows")->actions()).size(), 2);
        action(m_window, "actionClose_Return")->trigger();
        QCOMPARE(m_window->currentView(), static_cast<Form_Return*>(nullptr));
        QCOMPARE(m_window->findChild<QStackedWidget*>("stackedWidget")->currentWidget(),
                 static_cast<QWidget*>(m_window->welcomeView()));
        QCOMPARE(m_window->windowTitle(), QString("Quillet 2024 - Release date: 2025-03-27"));
        QVERIFY(!action(m_window, "actionClose_Return")->isEnabled());
    }

    void closeKeepsTheViewWhenTheSaveFails()
    {
        // With RetPath empty, the untitled return cannot be saved on close, so the view stays and
        // one message is shown.
        theApp()->config.RetPath = "";
        Form_Return* view = openNew();
        action(m_window, "actionClose_Return")->trigger();
        QCOMPARE(m_window->currentView(), view);
        QCOMPARE(m_window->openCount(), 1);
        QCOMPARE(m_sink->count(), 1);
    }

    void fontMarks()
    {
        // Small sets size 10, Medium 12, Large 15; the marks are not exclusive: Small clears
        // Medium and Large, but Medium and Large leave the other marks as they are.
        QAction* small = action(m_window, "actionSmall");
        QAction* medium = action(m_window, "actionMedium");
        QAction* large = action(m_window, "actionLarge");
        // Large with the welcome view in front changes no view.
        large->trigger();
        Form_Return* view = openNew();
        QCOMPARE(view->getFontSize(), 12);
        medium->trigger();
        // Unchecked first, so that the trigger checks Large again and applies its size, 15, to the
        // view.
        large->setChecked(false);
        large->trigger();
        QCOMPARE(view->getFontSize(), 15);
        QVERIFY(medium->isChecked() && large->isChecked());
        small->trigger();
        QCOMPARE(view->getFontSize(), 10);
        QVERIFY(small->isChecked());
        QVERIFY(!medium->isChecked() && !large->isChecked());
        // After Small, Medium gives back size 12 and leaves Small checked as well.
        medium->trigger();
        QVERIFY(small->isChecked() && medium->isChecked());
        QCOMPARE(view->getFontSize(), 12);
    }

    void toggleTexts()
    {
        openNew();
        QAction* toggle = action(m_window, "actionMaximize_View");
        // The same action toggles the view; its text names what the next trigger does.
        toggle->trigger();
        QCOMPARE(toggle->text(), QString("Restore View"));
        toggle->trigger();
        QCOMPARE(toggle->text(), QString("Maximize View"));
    }

    void upload()
    {
        Form_Return* view = openNew();
        CString path;
        // The upload needs a saved file; save fills path with the file's name.
        QVERIFY(view->save(path));
        ModalDriver driver;
        QString label;
        driver.expect<QInputDialog>([&](QInputDialog* d) {
            label = d->labelText();
            QCOMPARE(d->windowTitle(), QString("Quillet 2024"));
            ModalDriver::enterText("me+1@example.org")(d);
        });
        action(m_window, "actionSend_Return_File_to_Brantock")->trigger();
        QVERIFY(driver.allAnswered());
        QCOMPARE(label, QString("Your email address for contact:"));
        QCOMPARE(m_sink->texts(), QStringList{"file is sent successfully, we will contact you at me+1@example.org"});

        const QList<HttpsTestPeer::Request> requests = m_https.peer().requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().path, QByteArray("/fileupload.php"));
        // The upload is sent without any Authorization header.
        QVERIFY(requests.first().header("Authorization").isEmpty());
        QStringList names;
        QByteArray fileData;
        QString fileName;
        // Plain fields are recorded as name=value, in order; the file part adds only its name, and
        // its file name and bytes are kept apart.
        for (const HttpsTestPeer::Part& part : requests.first().multipartParts()) {
            names << QString(part.name);
            if (part.hasFileName) {
                fileName = QString::fromUtf8(part.fileName);
                fileData = part.data;
            } else {
                names.last() += "=" + QString::fromUtf8(part.data);
            }
        }
        QCOMPARE(names, (QStringList{"email=me+1@example.org", "msg=testing qt files", "path=" + QString(path),
                                     "uploaded=Quillet 2024", "file"}));
        // The uploaded name is eight digits, a dash, then the return's own file name.
        QVERIFY2(QRegularExpression("^\\d{8}-" + QRegularExpression::escape(QFileInfo(path).fileName()) + "$")
                     .match(fileName)
                     .hasMatch(),
                 qPrintable(fileName));
        QCOMPARE(fileData, fileBytes(path));
    }

    void uploadRefusals_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("requests");
        // An untitled return is refused before the e-mail is asked for; an empty or cancelled
        // e-mail sends nothing and says nothing.
        QTest::newRow("an untitled return") << "untitled" << QStringList{"Please save form first."} << 0;
        QTest::newRow("an empty e-mail") << "empty" << QStringList() << 0;
        QTest::newRow("cancelled") << "cancel" << QStringList() << 0;
        QTest::newRow("a failing peer")
            << "failing"
            << QStringList{"file is NOT sent, please contact us for solution.\nCause: connection closed without an "
                           "answer"}
            << 1;
        QTest::newRow("a peer flooding its answer's head")
            << "flooded"
            << QStringList{"file is NOT sent, please contact us for solution.\nCause: answer headers too large (over "
                           "64 KiB)"}
            << 1;
    }

    void uploadRefusals()
    {
        QFETCH(QString, situation);
        QFETCH(QStringList, expected);
        QFETCH(int, requests);
        Form_Return* view = openNew();
        ModalDriver driver;
        if (situation != "untitled") {
            CString path;
            QVERIFY(view->save(path));
            // The messages of the save are dropped, so only those of the upload are compared.
            m_sink->clear();
            if (situation == "cancel")
                driver.expect<QInputDialog>([](QInputDialog* d) { ModalDriver::reject()(d); });
            else
                driver.expect(ModalDriver::enterText(situation == "empty" ? "" : "me@example.org"));
        }
        // The peer answers garbage or floods its answer's head; each is told as a failure to send.
        if (situation == "failing")
            m_https.peer().setReply(HttpsTestPeer::Reply::garbage());
        if (situation == "flooded")
            m_https.peer().setReply(HttpsTestPeer::Reply::headerFlood(20 * 1024 * 1024));
        // Checked only for the flood, where the answer's head takes long to read.
        ExchangeWatch watch;
        action(m_window, "actionSend_Return_File_to_Brantock")->trigger();
        if (situation == "flooded")
            QVERIFY2(watch.stayedResponsive(), qPrintable(watch.summary()));
        QVERIFY(driver.allAnswered());
        QCOMPARE(m_sink->texts(), expected);
        // A failing exchange may be tried again by the network layer.
        QCOMPARE(m_https.peer().requests().size() > 0, requests > 0);
    }

    void webPagesOpenInTheBrowser()
    {
        ModalDriver driver;
        // The driver records each URL the program asks to open in the browser; both pages are
        // under the peer's host.
        action(m_window, "actionGet_WAC")->trigger();
        action(m_window, "actionGet_DAC")->trigger();
        const QString host = m_https.peer().host();
        QCOMPARE(driver.openedUrls(), (QList<QUrl>{QUrl("https://" + host + "/phpproj/cvwac"),
                                                   QUrl("https://" + host + "/phpproj/cvwac/getdac.php")}));
    }

    void aboutAndValidate()
    {
        action(m_window, "actionAbout_Brantock")->trigger();
        QCOMPARE(m_sink->texts(), QStringList{"This software is released on 2025-03-27"});
        m_sink->clear();
        openNew();
        ModalDriver driver;
        // Validate shows one box, answered Ok.
        driver.expect(ModalDriver::answer(QMessageBox::Ok));
        action(m_window, "actionValidate_Return")->trigger();
        QVERIFY(driver.allAnswered());
    }

    // Each showing asks for a newer release once the window has been
    // painted: neither the query's start nor a server that is slow to answer
    // holds the window back.
    void newVersionCheckAfterThePaint()
    {
        // Hidden and shown again, since the check runs on each showing.
        m_window->hide();
        // A reply the check takes as a newer release, as the message expected below shows.
        QVERIFY(m_https.peer().setReply(HttpsTestPeer::Reply::ok("200 20991231")));
        theApp()->config.VersionInfoServer = m_https.peer().host();
        theApp()->config.Netfile20 = true;
        {
            // The watch sees every paint from this showing on.
            PaintWatch watch(m_window);
            m_window->show();
            // A query of its own after the paint: on a loaded machine, seconds.
            QTRY_COMPARE_WITH_TIMEOUT(m_sink->texts(), QStringList{"A new version is avaiable for download/install."},
                                      60000);
            // The first paint came at loop level 0, from outside any nested loop, so the query's
            // wait never held it back.
            QVERIFY(!watch.loopLevels.isEmpty());
            QCOMPARE(watch.loopLevels.first(), 0);
        }
        // A short wait lets a second message or query appear if one were made.
        QTest::qWait(50);
        theApp()->config.Netfile20 = false;
        QCOMPARE(m_sink->count(), 1);
        QCOMPARE(m_https.peer().requests().size(), 1);
    }

    // "&" in a file name shows as itself in the Windows menu.
    void windowsMenuShowsAmpersands()
    {
        const QFileInfo info(m_dir.filePath("Tremblay & Fils.qlt"));
        // The view gets a file name with an ampersand; its title ends in it, and its menu entry
        // doubles the & to show it.
        m_window->openReturnView(&info, t106Return("Tremblay & Fils"));
        QAction* entry = m_window->currentView()->getAction();
        QVERIFY(m_window->currentView()->getTitleText().endsWith("Tremblay & Fils.qlt"));
        QCOMPARE(entry->text(), m_window->currentView()->getTitleText().replace("&", "&&"));
        QVERIFY(m_window->findChild<QMenu*>("menuWindows")->actions().contains(entry));
    }

    // A quit that a failed save stops leaves every view as it was, the
    // one answered first with its pages.
    void viewsKeepTheirPagesAfterAStoppedQuit()
    {
        Form_Return* saved = openNew("Saved");
        CString path;
        QVERIFY(saved->save(path));
        // A changed field marks the saved return as changed, so closing it asks the save question.
        saved->getReturn()->mainFormData()->findField("fld_postcode")->setVariant(QString("H0H 0H0"));
        const size_t pages = saved->getPages().size();
        QVERIFY(pages > 0);
        Form_Return* untitled = openNew("Untitled");
        untitled->getReturn()->mainFormData()->findField("fld_postcode")->setVariant(QString("K0K 0K0"));
        // The untitled return cannot be saved with RetPath empty; No for the saved one, then the
        // failed save of the untitled one stops the quit.
        theApp()->config.RetPath = "";
        m_sink->scriptAnswer(QMessageBox::No);
        action(m_window, "actionQuit")->trigger();
        // The view whose save failed stays in front, and both views stay open.
        QCOMPARE(m_window->currentView(), untitled);
        QCOMPARE(m_sink->texts().value(0), QString("Do you want to save changed data before closing?"));
        QCOMPARE(m_window->openCount(), 2);
        // The saved view, brought back, still has all its pages, its tabs, and its gross revenue
        // editor shown.
        saved->getAction()->trigger();
        QCOMPARE(saved->getPages().size(), pages);
        QCOMPARE(saved->findChild<QTabWidget*>("tabForm")->count(), int(pages));
        QVERIFY(saved->findChild<DoubleLineEdit*>("fld_GrossRev")->isVisible());
    }

    // "File saved" is said only while the return in front is as saved.
    void savedStatusClearsWhenItNoLongerHolds()
    {
        theApp()->config.RetPath = m_dir.path();
        Form_Return* view = openNew();
        QLabel* status = savedStatus(m_window);
        action(m_window, "actionSave_Return")->trigger();
        QCOMPARE(status->text(), QString("File saved"));

        // A later edit, typed and left.
        typeGrossRevenue(m_window, view, "500");
        // Tab leaves the editor, so the return reads 500 and the status no longer says the return
        // is saved.
        QTest::keyClick(view->findChild<DoubleLineEdit*>("fld_GrossRev"), Qt::Key_Tab);
        QCOMPARE(grossRevenue(view->getReturn()), 500.0);
        QCOMPARE(status->text(), QString());

        // Saved again, then another return comes to the front.
        action(m_window, "actionSave_Return")->trigger();
        QCOMPARE(status->text(), QString("File saved"));
        ModalDriver driver;
        driver.expect(ModalDriver::answer(QMessageBox::Ok));
        // Validating changes nothing, so the status stays as it was.
        action(m_window, "actionValidate_Return")->trigger();
        QVERIFY(driver.allAnswered());
        QCOMPARE(status->text(), QString("File saved"));
        // Another return in front clears the status, since that return was never saved.
        openNew("Other");
        QCOMPARE(status->text(), QString());
    }

    // A date typed but not yet left is read whole by the commands, as leaving
    // its box reads it; a text that is no date keeps the date held and tells
    // the user once, and the command goes on with the date held.
    void commandsTakeTheUnfinishedDate_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("expected");
        // Slashes, bare digits and dashes must all be read as the same date.
        const QDate typed(2024, 6, 15);
        QTest::newRow("Save") << "actionSave_Return"
                              << "2024/06/15" << typed;
        QTest::newRow("Close, the question answered Yes") << "actionClose_Return"
                                                          << "20240615" << typed;
        QTest::newRow("Validate") << "actionValidate_Return"
                                  << "2024-06-15" << typed;
        // No such day in February, so the text is refused and the date held stays.
        QTest::newRow("Save, a text that is no date") << "actionSave_Return"
                                                      << "2024/02/30" << QDate();
        QTest::newRow("Close, a text that is no date: nothing to ask") << "actionClose_Return"
                                                                       << "2024/02/30" << QDate();
        QTest::newRow("Validate, a text that is no date") << "actionValidate_Return"
                                                          << "2024/02/30" << QDate();
    }

    void commandsTakeTheUnfinishedDate()
    {
        QFETCH(QString, command);
        QFETCH(QString, typed);
        QFETCH(QDate, expected);
        // The date the return holds before anything is typed.
        const QDate held(2023, 1, 2);
        const bool refused = !expected.isValid();
        theApp()->config.RetPath = m_dir.path();
        m_window->openReturnView(nullptr, t2054Return(held));
        Form_Return* view = m_window->currentView();
        // Close needs a file to read back, so the return is saved first.
        const bool ends = command == "actionClose_Return";
        CString path;
        if (ends)
            QVERIFY(view->save(path));
        typeLine120(m_window, view, typed);
        // Typing alone leaves the held date as it was.
        QCOMPARE(line120(view->getReturn()), held);
        m_sink->clear();
        // Yes only when the text is a date: a refused one changes nothing, so Close has no
        // question to ask.
        if (!refused)
            m_sink->scriptAnswer(QMessageBox::Yes);
        ModalDriver driver;
        if (command == "actionValidate_Return")
            driver.expect(ModalDriver::answer(QMessageBox::Ok));
        action(m_window, qPrintable(command))->trigger();
        QVERIFY(driver.allAnswered());

        // A refused text gives exactly one notice, whichever command ran.
        QCOMPARE(notDateNotices(*m_sink), refused ? 1 : 0);
        if (ends) {
            // A refused text changes nothing, so nothing is asked.
            QCOMPARE(m_sink->texts().contains("Do you want to save changed data before closing?"), !refused);
            QCOMPARE(line120InFile(path), refused ? held : expected);
            QVERIFY(!m_window->currentView());
        } else {
            QCOMPARE(line120(view->getReturn()), refused ? held : expected);
            auto* edit = view->findChild<StyledDateEdit*>("fld_120");
            // The editor shows the date the return now holds, in yyyy/MM/dd.
            QCOMPARE(edit->text(), (refused ? held : expected).toString("yyyy/MM/dd"));
            // Leaving the box afterwards reads nothing again.
            m_window->setFocus();
            QApplication::processEvents();
            QCOMPARE(notDateNotices(*m_sink), refused ? 1 : 0);
        }
    }

    // Each command that reads, saves or ends a return, or shows other pages,
    // takes the amount still in the focused editor first.
    void commandsTakeTheUnfinishedEdit_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("Save") << "actionSave_Return";
        QTest::newRow("Close, the question answered Yes") << "actionClose_Return";
        QTest::newRow("window closed, the question answered Yes") << "close";
        QTest::newRow("Validate") << "actionValidate_Return";
        QTest::newRow("File Online") << "actionT2Cor";
        QTest::newRow("Print") << "actionGenerate_Print_pdf_Files";
        QTest::newRow("another form chosen in the tree") << "tree";
        QTest::newRow("another return brought to the front") << "other return";
        // Last: a quit ends every later event loop of the process.
        QTest::newRow("Quit, the question answered Yes") << "actionQuit";
    }

    void commandsTakeTheUnfinishedEdit()
    {
        QFETCH(QString, command);
        theApp()->config.RetPath = m_dir.path();
        // The other return opens first, so the edited one is in front until the other is brought
        // back.
        Form_Return* other = command == "other return" ? openNew("Other") : nullptr;
        Form_Return* view = openNew();
        // These commands end the return, so it is saved first and the amount is checked in its
        // file.
        const bool ends = command == "actionClose_Return" || command == "actionQuit" || command == "close";
        CString path;
        if (ends)
            QVERIFY(view->save(path));
        typeGrossRevenue(m_window, view, "1234");
        // Nothing read yet: the return still holds 0.
        QCOMPARE(grossRevenue(view->getReturn()), 0.0);
        m_sink->clear();
        m_sink->scriptAnswer(QMessageBox::Yes);
        ModalDriver driver;

        if (command == "close") {
            // The close is accepted; the window is shown again for the later tests.
            QVERIFY(m_window->close());
            m_window->show();
        } else if (command == "tree") {
            auto* tree = view->findChild<FolderView*>("treeFolderView");
            // The second child of the tree's root, expected to be the T106 slip.
            tree->setCurrentItem(tree->rootItem()->child(1));
            QCOMPARE(view->getCurrentForm()->getFormType(), int(FORM_T106_SLIP));
        } else if (command == "other return") {
            other->getAction()->trigger();
            QCOMPARE(m_window->currentView(), other);
        } else {
            if (command == "actionValidate_Return")
                driver.expect(ModalDriver::answer(QMessageBox::Ok));
            action(m_window, qPrintable(command))->trigger();
            QVERIFY(driver.allAnswered());
        }

        if (ends) {
            QCOMPARE(m_sink->texts().value(0), QString("Do you want to save changed data before closing?"));
            // Answered Yes, the save writes the amount typed just before the command.
            QCOMPARE(grossRevenueInFile(path), 1234.0);
        } else {
            QCOMPARE(grossRevenue(view->getReturn()), 1234.0);
        }
    }

    // Quitting or closing the window takes every changed view through its
    // close question first; a failed save stops it with that view in front.
    void quitWithUnsavedWork()
    {
        Form_Return* saved = openNew("Saved");
        CString path;
        QVERIFY(saved->save(path));
        // The file's bytes before the quit, to tell whether it was written.
        const QByteArray before = fileBytes(path);
        saved->getReturn()->mainFormData()->findField("fld_postcode")->setVariant(QString("H0H 0H0"));
        Form_Return* untitled = openNew("Untitled");
        untitled->getReturn()->mainFormData()->findField("fld_postcode")->setVariant(QString("K0K 0K0"));
        Form_Return* unchanged = nullptr;
        Q_UNUSED(unchanged);

        // No for the saved one; the untitled one cannot be saved: the quit stops.
        theApp()->config.RetPath = "";
        m_sink->scriptAnswer(QMessageBox::No);
        // close returns false: the untitled return could not be saved, so the window stays.
        QVERIFY(!m_window->close());
        QCOMPARE(m_sink->records().first().text, QString("Do you want to save changed data before closing?"));
        QCOMPARE(m_window->currentView(), untitled);
        // No for the saved return: its file is not written.
        QCOMPARE(fileBytes(path), before);
        QVERIFY(m_window->isVisible());

        // Yes for the saved one; the untitled one is saved in the folder.
        theApp()->config.RetPath = m_dir.path();
        m_sink->clear();
        m_sink->scriptAnswer(QMessageBox::Yes);
        action(m_window, "actionQuit")->trigger();
        // Yes for the saved return: its file is written again, and the untitled one gets a file in
        // the folder.
        QVERIFY(fileBytes(path) != before);
        QVERIFY(untitled->hasFile());
        QVERIFY(QFileInfo::exists(untitled->getFullPath()));
        QVERIFY(untitled->getFullPath().startsWith(m_dir.path()));
        // Shown again for the test functions that follow.
        m_window->show();
    }
};

int main(int argc, char* argv[])
{
    TabWndApp* app = TabWndApp::instance(argc, argv);
    // The palette is set before any test function runs, and the test object is destroyed before
    // the application.
    testsupport::usePaletteOfTheRun();
    int result = 0;
    {
        TestMainWindow test;
        result = QTest::qExec(&test, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_mainwindow.moc"
