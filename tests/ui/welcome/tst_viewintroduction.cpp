// The welcome view on a real database in a private home, driven through its
// widgets: filter, taxpayers and their wizards, return files, new returns.
#include "ColourCheck.h"
#include "DatabaseCheck.h"
#include "EntityEntry.h"
#include "FormEntry.h"
#include "GlobalTables.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "RecordingMessageSink.h"
#include "CStringField.h"
#include "StringLineEdit.h"
#include "TabWndApp.h"
#include "TestPalette.h"
#include "ViewIntroduction.h"
#include "PageHost.h"
#include "WizardBase.h"

#include <QAction>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace testsupport;

namespace {

// Stores a taxpayer with no address and a fixed email and phone. It returns what saveEntity
// returns, which the tests use as the taxpayer's id. In the expected rows below, type 1 lists as a
// person, 2 as a corporation, 4 as a partnership and 8 as a trust.
int saveTaxpayer(const QString& first, const QString& last, int type, const QString& id)
{
    EntityEntry e(0);
    e.update(first, last, type, id, "", "", "", "", "mail@example.org", "(613)-5550100");
    return theApp()->saveEntity(&e);
}

// Reads the display texts of one column, from top to bottom, from the table's model.
QStringList column(QTableView* table, int col)
{
    QStringList texts;
    for (int r = 0; r < table->model()->rowCount(); ++r)
        texts << table->model()->index(r, col).data().toString();
    return texts;
}

// Rows come in id order. As the expected strings below show, each row is one text with its columns
// joined by "|" and a null shown as "<null>".
QStringList storedTaxpayers()
{
    return sqlRows("select firstname, lastname, enttype, govID, email, phone from tb_taxpayers order by id");
}

} // namespace

// All slots share one main window and its welcome view. init closes every open return, empties
// both tables and the filter box, and reloads the list, so each test starts with no taxpayers, no
// records and no messages.
class TestViewIntroduction : public QObject
{
    Q_OBJECT

private:
    RecordingMessageSink* m_sink = nullptr;
    MainWindow* m_window = nullptr;
    ViewIntroduction* m_view = nullptr;
    // Return files are written here. It lives as long as the test object, so recorded paths stay
    // valid across tests.
    QTemporaryDir m_dir;

    template <class W>
    W* widget(const char* name)
    {
        // The lookup is by object name among the view's children. A missing widget gives nullptr.
        return m_view->findChild<W*>(name);
    }
    QTableView* taxpayers() { return widget<QTableView>("tblEntities"); }
    QTableView* files() { return widget<QTableView>("tableView"); }

    // Loads the taxpayer list with whatever the filter box holds, as the view would.
    void reload() { theApp()->loadEntities(widget<QLineEdit>("edtFilter")->text()); }

    // The selected taxpayer's id, 0 when none: a lost selection fails the
    // check that reads it, not the whole run.
    int selectedId() const
    {
        const EntityEntry* entity = m_view->selectedEntity();
        return entity ? entity->getId() : 0;
    }
    // The selected taxpayer's name, empty when none.
    QString selectedName() const
    {
        const EntityEntry* entity = m_view->selectedEntity();
        return entity ? QString(entity->getName()) : QString();
    }

    // A person's click on a row of a table.
    void clickRow(QTableView* table, int row)
    {
        // Clicks the centre of the row's first cell, so the selection changes through the view's
        // own mouse handling.
        const QRect rect = table->visualRect(table->model()->index(row, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }

    // A return file of the taxpayer written and recorded.
    QString recordedReturn(int uid, const QString& name)
    {
        EntityEntry corp(uid);
        // The written return always names "Acme", whatever taxpayer uid stands for. Only the
        // record ties the file to uid.
        corp.update("", "Acme", EntityEntry::ENTITY_CORP, "123456789", "", "", "", "", "", "");
        IndividualTaxData doc(&corp, 0);
        doc.startNewT106();
        doc.fillEntityIntoMainForm(true);
        const QString path = m_dir.filePath(name);
        QString reason;
        doc.saveReturnFile(path, &reason);
        // Adds the tb_otherforms row that links uid to the path with the T106 summary as its form
        // type. This row is what the lower list shows.
        theApp()->saveReturnFileRecord(uid, 0, FORM_T106_SUMMARY, path);
        return path;
    }

    // The row of the taxpayer whose list name starts with the name, -1 when none.
    int rowOf(const QString& name)
    {
        // Matching is by prefix, because list names end with the type, as in "Acme - Corporation".
        const QStringList names = column(taxpayers(), 0);
        for (int row = 0; row < names.size(); ++row) {
            if (names.at(row).startsWith(name))
                return row;
        }
        return -1;
    }

    // The client's new return, started from the menu and saved by its
    // close; its path as recorded.
    QString savedNewReturn(const QString& client, const QString& entry)
    {
        // Selects the client, opens the tool button's menu by its arrow and chooses the entry.
        // Closing the untitled return then saves it. Tests set config.RetPath first so that the
        // file lands in m_dir.
        clickRow(taxpayers(), rowOf(client));
        {
            // This driver only answers the menu and ends before the return is closed.
            ModalDriver menu;
            menu.expect<QMenu>([&](QMenu* m) { ModalDriver::chooseMenuItem(entry)(m); });
            auto* tool = widget<QToolButton>("btnToolAddForm");
            QTest::mouseClick(tool, Qt::LeftButton, Qt::NoModifier, QPoint(tool->width() - 5, tool->height() / 2));
            if (!menu.waitAllAnswered())
                return QString();
        }
        m_window->actionCloseReturn();
        const QStringList saved = sqlRows("select filepath from tb_otherforms");
        // The path comes back only when no return is still open and exactly one record exists.
        // Otherwise it is empty, and callers check for that.
        return m_window->openCount() == 0 && saved.size() == 1 ? saved.first() : QString();
    }

    // Remove, answered Yes, of the selected taxpayer.
    void removeSelected()
    {
        // The answer must be scripted before the click, because the question is asked during it.
        // The sink is cleared afterwards, so later checks see only their own messages.
        m_sink->scriptAnswer(QMessageBox::Yes);
        QVERIFY(ModalDriver::clickButton(m_view, "Remove"));
        m_sink->clear();
    }

    // Open from File ..., the file chosen in its dialog.
    void openFromFile(const QString& path)
    {
        ModalDriver driver;
        driver.expect<QFileDialog>([&](QFileDialog* d) { ModalDriver::chooseFile(path)(d); });
        // Triggers the main window's action, as choosing it from the menu would.
        m_window->findChild<QAction*>("actionOpen_from_File")->trigger();
        QVERIFY(driver.allAnswered());
    }

private slots:
    void initTestCase()
    {
        // The sink is created before initialize, so messages raised from then on are recorded.
        m_sink = new RecordingMessageSink;
        QCOMPARE(theApp()->initialize(), 0);
        theApp()->config.Netfile20 = false;
        m_window = MainWindow::instance(nullptr);
        theApp()->mainWindow = m_window;
        // The welcome view is looked up once. Every widget lookup goes through it.
        m_view = m_window->welcomeView();
        m_window->show();
        // The window is made active, so clicks and keys reach it as they would a user's.
        QApplication::setActiveWindow(m_window);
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
        m_window->discardAllViews();
        // Returns are closed before the rows are deleted, so no open return still refers to a
        // removed taxpayer.
        QVERIFY(sqlExec("delete from tb_taxpayers"));
        QVERIFY(sqlExec("delete from tb_otherforms"));
        // The box is cleared before reload, so the list shows every taxpayer again.
        widget<QLineEdit>("edtFilter")->clear();
        reload();
        m_sink->clear();
    }

    void layout()
    {
        QCOMPARE(m_view->size().isValid(), true);
        QVERIFY(taxpayers()->model());
        // The column widths checked are 508 and 268 for the taxpayers and 408 for the files'
        // second column.
        QCOMPARE(taxpayers()->columnWidth(0), 508);
        QCOMPARE(taxpayers()->columnWidth(2), 268);
        QCOMPARE(files()->columnWidth(1), 408);
        QVERIFY(!taxpayers()->verticalHeader()->isVisible());
        QCOMPARE(taxpayers()->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(files()->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(taxpayers()->horizontalHeader()->stretchLastSection());
        auto* tool = widget<QToolButton>("btnToolAddForm");
        QCOMPARE(tool->popupMode(), QToolButton::MenuButtonPopup);
        QStringList texts;
        for (QAction* a : tool->menu()->actions())
            texts << a->text();
        // The menu entries must appear in exactly this order. The tests below choose them by text.
        QCOMPARE(texts, (QStringList{"New NR5", "New RC59", "New RC59 Cancel", "New T2 Schedule 89", "New UHT-2900",
                                     "New T106", "New E-Auth (T1013)", "New T1044", "New T1134", "New T1135",
                                     "New T2054", "New T2200S", "New T3010"}));
    }

    // The column names of both lists, on their cyan headers, read clearly
    // in the palette of the run, measured from the headers as drawn.
    void listHeadersReadClearly()
    {
        // One recorded return gives the lower list a row, so both headers are drawn over real
        // content.
        const int uid = saveTaxpayer("", "Acme", EntityEntry::ENTITY_CORP, "123456789");
        recordedReturn(uid, "acme.qlt");
        reload();
        clickRow(taxpayers(), rowOf("Acme"));
        // Waits until selecting the row has filled the lower list.
        QTRY_COMPARE(files()->model()->rowCount(), 1);
        QStringList problems;
        for (QTableView* table : {taxpayers(), files()}) {
            QHeaderView* header = table->horizontalHeader();
            QVERIFY(header->isVisible());
            // The header is grabbed as drawn, so the measured colours are those of the palette and
            // style of the run.
            const QImage drawing = header->grab().toImage();
            for (int column = 0; column < header->count(); ++column) {
                const QString name = table->model()->headerData(column, Qt::Horizontal).toString();
                // The section's rectangle spans its viewport position and width and the header's
                // full height.
                const QRect section(header->sectionViewportPosition(column), 0, header->sectionSize(column),
                                    header->height());
                // The area is measured with a bold copy of the header font, which fixes where the
                // centred name is expected to lie.
                QFont bold = header->font();
                bold.setBold(true);
                const ShownColours shown = shownColours(drawing, centredTextArea(section, QFontMetrics(bold), name));
                // Every section below the least contrast is collected, so one run reports every
                // unclear header.
                if (shown.ratio() < LEAST_TEXT_CONTRAST)
                    problems << QStringLiteral("%1, column \"%2\" in the %3 palette: %4")
                                    .arg(table->objectName(), name, paletteOfTheRun(), shown.describe());
            }
        }
        saveScreenshot(m_window, "ViewIntroduction_lists");
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // Typed text filters at once, quotes, "%" and accents as typed; Clear
    // lists everyone.
    void filterAndClear()
    {
        saveTaxpayer("Ann", "O'Brien", 1, "046454286");
        saveTaxpayer("", "Zoë & 100% Co", 2, "123456789");
        saveTaxpayer("Bob", "Lee", 1, "111222333");
        reload();
        QCOMPARE(taxpayers()->model()->rowCount(), 3);
        auto* filter = widget<QLineEdit>("edtFilter");
        filter->setFocus();
        // Keys are typed one by one, and the list narrows on each one, quote included.
        QTest::keyClicks(filter, "O'B");
        QCOMPARE(column(taxpayers(), 0), QStringList{"Ann O'Brien - Person"});
        filter->clear();
        // As the three rows after typing "%" show, typeInto replaces the box's text and does not
        // add to it.
        ModalDriver::typeInto(filter, "Zoë & 100%");
        QCOMPARE(column(taxpayers(), 0), QStringList{"Zoë & 100% Co - Corporation"});
        // "%" and "_" keep their wildcard meaning in the stored filter.
        ModalDriver::typeInto(filter, "%");
        QCOMPARE(taxpayers()->model()->rowCount(), 3);
        // Clear empties the box and lists every taxpayer again.
        QVERIFY(ModalDriver::clickButton(m_view, "Clear"));
        QCOMPARE(filter->text(), QString());
        QCOMPARE(taxpayers()->model()->rowCount(), 3);
    }

    void selectionShowsTheReturnFiles()
    {
        const int acme = saveTaxpayer("", "Acme", 2, "123456789");
        saveTaxpayer("", "Other", 2, "999999999");
        const QString first = recordedReturn(acme, "a.qlt");
        const QString second = recordedReturn(acme, "b.qlt");
        reload();
        // Right after reload nothing is selected, so the lower list is empty.
        QCOMPARE(files()->model()->rowCount(), 0);
        // The row is found by its full text and not assumed to be 0, because the list's order is
        // not fixed by this test.
        const int row = column(taxpayers(), 0).indexOf("Acme - Corporation");
        clickRow(taxpayers(), row);
        QCOMPARE(selectedId(), acme);
        QCOMPARE(files()->model()->rowCount(), 2);
        // Most recently used first; the path in the last column.
        QCOMPARE(column(files(), 3), (QStringList{second, first}));
        // Column 1 holds the form type's long name from the global forms table.
        QCOMPARE(column(files(), 1).first(), QString(Global_Forms_Info[FORM_T106_SUMMARY].szLongName));
        // Clicking the other row selects "Other", which has no files, so the lower list empties.
        clickRow(taxpayers(), row == 0 ? 1 : 0);
        QCOMPARE(files()->model()->rowCount(), 0);
    }

    void openTheSelectedFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("expected");
        // Each row is a way to open the selected file. Keypad Enter is expected to open nothing.
        QTest::newRow("button") << "button" << true;
        QTest::newRow("double click") << "double click" << true;
        QTest::newRow("Return") << "return" << true;
        QTest::newRow("keypad Enter") << "enter" << false;
    }

    void openTheSelectedFile()
    {
        QFETCH(QString, how);
        QFETCH(bool, expected);
        const int acme = saveTaxpayer("", "Acme", 2, "123456789");
        const QString path = recordedReturn(acme, "open.qlt");
        reload();
        // Row 0 is the only taxpayer, and its one file is row 0 of the lower list.
        clickRow(taxpayers(), 0);
        clickRow(files(), 0);
        if (how == "button") {
            QVERIFY(ModalDriver::clickButton(m_view, "Open Selected Form"));
        } else if (how == "double click") {
            const QRect rect = files()->visualRect(files()->model()->index(0, 0));
            QTest::mouseDClick(files()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        } else {
            // The key must reach the table itself, so the focus is set and checked first.
            files()->setFocus();
            QVERIFY(files()->hasFocus());
            if (how == "return")
                QTest::keyClick(files(), Qt::Key_Return);
            else
                QTest::keyClick(files(), Qt::Key_Enter, Qt::KeypadModifier);
        }
        QCOMPARE(m_window->openCount(), expected ? 1 : 0);
        if (expected) {
            Form_Return* view = m_window->currentView();
            QCOMPARE(view->getFullPath(), path);
            // The opened return carries the stored record's id and the selected taxpayer, not a
            // new one.
            QVERIFY(view->getReturn()->getRecordId() > 0);
            QCOMPARE(view->getReturn()->getEntity()->getId(), acme);
            // Opening also remembers the file's folder, resolved to its canonical path.
            QCOMPARE(QString(theApp()->lastOpenPath), QFileInfo(path).canonicalPath());
        }
        // No way of opening shows a message, including keypad Enter, which simply does nothing.
        QCOMPARE(m_sink->count(), 0);
    }

    // A listed file that is not a return: one message in the program's own
    // title, naming the file and what is wrong with it.
    void openAFileThatIsNotAReturn()
    {
        const int acme = saveTaxpayer("", "Acme", 2, "123456789");
        const QString path = recordedReturn(acme, "notes.qlt");
        // The file keeps its record but its contents are replaced by plain text, so it is listed
        // but cannot be read as a return.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("Meeting notes, not a return.");
        file.close();
        reload();
        clickRow(taxpayers(), 0);
        clickRow(files(), 0);
        QVERIFY(ModalDriver::clickButton(m_view, "Open Selected Form"));
        QCOMPARE(m_window->openCount(), 0);
        QCOMPARE(m_sink->texts(), QStringList{QString("The file %1 cannot be opened: it is not a return file of this "
                                                      "program, or one of a version it cannot read.")
                                                  .arg(path)});
        // Only the start of the title is checked, as the program's name.
        QVERIFY(m_sink->records().first().title.startsWith("Quillet"));
    }

    void openWithoutSelection()
    {
        // No taxpayer and no file is selected, so the button only asks for a choice.
        QVERIFY(ModalDriver::clickButton(m_view, "Open Selected Form"));
        QCOMPARE(m_sink->texts(), QStringList{"Please choose a form to be opened first!"});
        // The message has either no parent or the main window as its parent.
        QVERIFY(!m_sink->records().first().hadParent || m_sink->records().first().parent == m_window);
    }

    void removeAReturnFile_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("expected");
        QTest::newRow("yes: record and file go") << int(QMessageBox::Yes) << true;
        QTest::newRow("no: nothing changes") << int(QMessageBox::No) << false;
    }

    void removeAReturnFile()
    {
        QFETCH(int, answer);
        QFETCH(bool, expected);
        const int acme = saveTaxpayer("", "Acme", 2, "123456789");
        const QString path = recordedReturn(acme, "gone.qlt");
        reload();
        clickRow(taxpayers(), 0);
        // With a taxpayer but no file selected, the first click only asks for a file, over the
        // view.
        QVERIFY(ModalDriver::clickButton(m_view, "Remove Selected Form"));
        QCOMPARE(m_sink->texts(), QStringList{"Please choose a form entry first."});
        QCOMPARE(m_sink->records().first().parent.data(), static_cast<QWidget*>(m_view));
        m_sink->clear();
        clickRow(files(), 0);
        // The answer is set before the second click, whose confirmation question takes it.
        m_sink->scriptAnswer(QMessageBox::StandardButton(answer));
        QVERIFY(ModalDriver::clickButton(m_view, "Remove Selected Form"));
        QCOMPARE(m_sink->texts(), QStringList{"Please confirm to remove this form?"});
        QCOMPARE(m_sink->records().first().parent.data(), static_cast<QWidget*>(m_view));
        // Yes deletes both the file on disk and its record. No keeps both, and the list keeps its
        // row.
        QCOMPARE(QFileInfo::exists(path), !expected);
        QCOMPARE(files()->model()->rowCount(), expected ? 0 : 1);
        QCOMPARE(sqlRows("select count(*) from tb_otherforms").first(), expected ? QString("0") : QString("1"));
    }

    void removeATaxpayer_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("expected"); // removed
        QTest::newRow("yes: the taxpayer goes, its file stays") << int(QMessageBox::Yes) << true;
        QTest::newRow("no: nothing changes") << int(QMessageBox::No) << false;
    }

    // Remove asks first, naming the taxpayer; the return files stay.
    void removeATaxpayer()
    {
        QFETCH(int, answer);
        QFETCH(bool, expected);
        // Before any taxpayer exists, Remove only asks for a selection.
        QVERIFY(ModalDriver::clickButton(m_view, "Remove"));
        QCOMPARE(m_sink->texts(), QStringList{"Please select a person/corporation to be removed!"});
        m_sink->clear();
        const int acme = saveTaxpayer("", "Acme", 2, "123456789");
        saveTaxpayer("", "Other", 2, "999999999");
        const QString path = recordedReturn(acme, "stays.qlt");
        // The filter leaves Acme as the only row, so row 0 is Acme.
        ModalDriver::typeInto(widget<QLineEdit>("edtFilter"), "Acme");
        QCOMPARE(taxpayers()->model()->rowCount(), 1);
        clickRow(taxpayers(), 0);
        m_sink->scriptAnswer(QMessageBox::StandardButton(answer));
        QVERIFY(ModalDriver::clickButton(m_view, "Remove"));
        // The question names the taxpayer and says that its files stay.
        QCOMPARE(m_sink->texts(),
                 QStringList{"Remove the taxpayer \"Acme\" from the list?\n"
                             "Its return files stay on disk, and Open from File ... opens them again: a file from "
                             "which the program cannot tell its client opens for the taxpayer you select in the "
                             "list."});
        QCOMPARE(m_sink->records().first().kind, MessageRequest::Question);
        QCOMPARE(m_sink->records().first().parent.data(), static_cast<QWidget*>(m_view));
        if (expected)
            QCOMPARE(column(taxpayers(), 0), QStringList{"Other - Corporation"});
        else
            QCOMPARE(column(taxpayers(), 0), QStringList{"Acme - Corporation"});
        // Only the taxpayer row goes. The file and its record are checked below.
        QCOMPARE(sqlRows("select count(*) from tb_taxpayers").first(), expected ? QString("1") : QString("2"));
        // Yes lists every taxpayer, with the filter box emptied.
        QCOMPARE(widget<QLineEdit>("edtFilter")->text(), expected ? QString() : QString("Acme"));
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(sqlRows("select count(*) from tb_otherforms").first(), QString("1"));
    }

    // A return from whose main form the program cannot tell its client
    // (nine form types say nothing of it; a person's Schedule 89, T2054 or
    // UHT-2900 and a partnership's T106, as made, leave the corporation's
    // name and number empty), saved for a client who is then removed, opens
    // again from its file: for the taxpayer selected in the list once the
    // person agrees, its one record moved to that taxpayer; without a
    // selection the message says to select one. No nameless client appears.
    void fileWithoutItsTaxpayerOpensForTheSelectedOne_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("entityType");
        QTest::addColumn<int>("expected"); // the main form type
        QTest::newRow("T1135") << "New T1135" << 1 << int(FORM_T1135);
        QTest::newRow("T1013") << "New E-Auth (T1013)" << 1 << int(FORM_T1013);
        QTest::newRow("RC59") << "New RC59" << 2 << int(FORM_RC59);
        QTest::newRow("RC59X") << "New RC59 Cancel" << 2 << int(FORM_RC59X);
        QTest::newRow("T1044") << "New T1044" << 2 << int(FORM_T1044);
        QTest::newRow("T3010") << "New T3010" << 2 << int(FORM_T3010);
        QTest::newRow("NR5") << "New NR5" << 1 << int(FORM_NR5);
        QTest::newRow("T2200S") << "New T2200S" << 1 << int(FORM_T2200);
        QTest::newRow("a person's Schedule 89") << "New T2 Schedule 89" << 1 << int(FORM_SCH89);
        QTest::newRow("a person's T2054") << "New T2054" << 1 << int(FORM_T2054);
        QTest::newRow("a person's UHT-2900") << "New UHT-2900" << 1 << int(FORM_UHT2900);
        QTest::newRow("a partnership's T106") << "New T106" << 4 << int(FORM_T106_SUMMARY);
    }

    void fileWithoutItsTaxpayerOpensForTheSelectedOne()
    {
        QFETCH(QString, entry);
        QFETCH(int, entityType);
        QFETCH(int, expected);
        // Closing the untitled new return saves it into m_dir.
        theApp()->config.RetPath = m_dir.path();
        // A person gets the first name "Gone", so it lists as "Gone Client". Other types list as
        // "Client".
        saveTaxpayer(entityType == 1 ? "Gone" : "", "Client", entityType, "046454286");
        const int other = saveTaxpayer("", "Other Ltd", 2, "123456789");
        reload();
        const QString path = savedNewReturn(entityType == 1 ? "Gone Client" : "Client", entry);
        QVERIFY(!path.isEmpty());
        // The one file's records, by owner.
        const QString records = "select uid from tb_otherforms";
        // The only stored taxpayer row expected from here on: Other Ltd with the email and phone
        // from saveTaxpayer.
        const QString otherOnly = "|Other Ltd|2|123456789|mail@example.org|(613)-5550100";

        // The client removed; nobody selected.
        removeSelected();
        // Only Other Ltd is left, and nothing is selected after the removal.
        QCOMPARE(column(taxpayers(), 0), QStringList{"Other Ltd - Corporation"});
        QVERIFY(!m_view->selectedEntity());
        openFromFile(path);
        QCOMPARE(m_sink->texts(), QStringList{QString("The file %1 cannot be opened: the program cannot tell from it "
                                                      "which client it belongs to; select the taxpayer in the list "
                                                      "first.")
                                                  .arg(path)});
        QCOMPARE(m_window->openCount(), 0);
        // The refusal stores no taxpayer, so no nameless client is created.
        QCOMPARE(storedTaxpayers(), QStringList{otherOnly});

        // Another taxpayer selected: the question names the file and the
        // taxpayer; No opens nothing and records nothing.
        clickRow(taxpayers(), 0);
        const QString question = QString("The program cannot tell from the file %1 which client it belongs to.\n"
                                         "Open it as a return of \"Other Ltd\", the taxpayer selected in the list?")
                                     .arg(path);
        m_sink->clear();
        // No is answered first, so the same question must come back on the next try.
        m_sink->scriptAnswer(QMessageBox::No);
        openFromFile(path);
        QCOMPARE(m_sink->texts(), QStringList{question});
        QCOMPARE(m_sink->records().first().kind, MessageRequest::Question);
        QCOMPARE(m_window->openCount(), 0);
        // After No the record still belongs to the removed client, so none has Other Ltd's id.
        QCOMPARE(sqlRows("select count(*) from tb_otherforms where uid=" + QString::number(other)).first(),
                 QString("0"));

        // Yes: open for that taxpayer, and recorded as its return file.
        m_sink->clear();
        m_sink->scriptAnswer(QMessageBox::Yes);
        openFromFile(path);
        QCOMPARE(m_sink->texts(), QStringList{question});
        QCOMPARE(m_window->openCount(), 1);
        Form_Return* view = m_window->currentView();
        QCOMPARE(view->getFullPath(), path);
        IndividualTaxData* doc = view->getReturn();
        // The reopened file keeps the main form type of the entry it was made from.
        QCOMPARE(doc->getMainFormType(), expected);
        QCOMPARE(doc->getEntity()->getId(), other);
        QCOMPARE(QString(doc->getEntity()->getLastName()), QString("Other Ltd"));
        const QStringList record = sqlRows("select id, idformtype, filepath from tb_otherforms where uid=" +
                                           QString::number(other));
        // The record shown under Other Ltd is the return's own record, with its form type and
        // path.
        QCOMPARE(record, QStringList{QString("%1|%2|%3").arg(doc->getRecordId()).arg(expected).arg(path)});
        // Exactly one record is left and it is owned by Other Ltd, so it was moved and not copied.
        QCOMPARE(sqlRows(records), QStringList{QString::number(other)});
        QCOMPARE(storedTaxpayers(), QStringList{otherOnly});
        // Back on the welcome view, Other Ltd is still selected and its one file is listed.
        m_window->actionShowWelcome();
        QCOMPARE(column(files(), 1).size(), 1);

        // Opened again for the same taxpayer: the same record.
        const int recordId = doc->getRecordId();
        // The return is closed without saving, then opened again for the same taxpayer.
        m_window->discardAllViews();
        m_sink->scriptAnswer(QMessageBox::Yes);
        openFromFile(path);
        QCOMPARE(m_window->openCount(), 1);
        // The same record id means that opening again reuses the record and adds none.
        QCOMPARE(m_window->currentView()->getReturn()->getRecordId(), recordId);
        QCOMPARE(sqlRows(records), QStringList{QString::number(other)});
        QCOMPARE(storedTaxpayers(), QStringList{otherOnly});
    }

    // A file that names its client, opened after the client was removed:
    // the client is stored again and the list shows it at once, selected
    // or not, with the file's one record moved to it.
    void clientAddedBackByItsFile_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("entityType");
        QTest::addColumn<QString>("expected"); // the client's row in the list
        // The expected row also serves as the prefix for selecting the client before its return is
        // made.
        QTest::newRow("a corporation's T106") << "New T106" << 2 << "Client - Corporation";
        QTest::newRow("a corporation's Schedule 89") << "New T2 Schedule 89" << 2 << "Client - Corporation";
        QTest::newRow("a corporation's T2054") << "New T2054" << 2 << "Client - Corporation";
        QTest::newRow("a corporation's UHT-2900") << "New UHT-2900" << 2 << "Client - Corporation";
        QTest::newRow("a corporation's T1134") << "New T1134" << 2 << "Client - Corporation";
        QTest::newRow("a person's T1134") << "New T1134" << 1 << "Gone Client - Person";
    }

    void clientAddedBackByItsFile()
    {
        QFETCH(QString, entry);
        QFETCH(int, entityType);
        QFETCH(QString, expected);
        theApp()->config.RetPath = m_dir.path();
        saveTaxpayer(entityType == 1 ? "Gone" : "", "Client", entityType, "046454286");
        saveTaxpayer("", "Other Ltd", 2, "123456789");
        reload();
        const QString path = savedNewReturn(expected, entry);
        QVERIFY(!path.isEmpty());
        removeSelected();
        QCOMPARE(column(taxpayers(), 0), QStringList{"Other Ltd - Corporation"});

        // A file that names its client opens without any question.
        openFromFile(path);
        QCOMPARE(m_sink->texts(), QStringList());
        QCOMPARE(m_window->openCount(), 1);
        const int id = m_window->currentView()->getReturn()->getEntity()->getId();
        // The client is back in the list at once, ahead of Other Ltd.
        QCOMPARE(column(taxpayers(), 0), (QStringList{expected, "Other Ltd - Corporation"}));
        // Exactly one taxpayer has the client's number, and it is the one the open return refers
        // to.
        QCOMPARE(sqlRows("select id from tb_taxpayers where govID='046454286'"), QStringList{QString::number(id)});
        // The single record now points at the restored client's new id.
        QCOMPARE(sqlRows("select uid, filepath from tb_otherforms"), QStringList{QString("%1|%2").arg(id).arg(path)});
        m_window->actionShowWelcome();
        // Row 0 is the restored client, whose one file is the reopened path.
        clickRow(taxpayers(), 0);
        QCOMPARE(column(files(), 3), QStringList{path});
    }

    // A store reloads the list once, whether a wizard made it or Open from
    // File added a client back, and the taxpayer selected before stays
    // selected, its return files shown below.
    void aStoreReloadsTheListOnceKeepingTheSelection_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("expected"); // the list after
        QTest::newRow("a new corporation through its wizard")
            << "New Corp./Org." << QStringList{"Newer Ltd - Corporation", "Other Ltd - Corporation"};
        QTest::newRow("the selected corporation changed through its wizard")
            << "Modify ..." << QStringList{"Other Holdings Ltd - Corporation"};
        QTest::newRow("a client added back by Open from File")
            << "Open from File" << QStringList{"Client - Corporation", "Other Ltd - Corporation"};
    }

    void aStoreReloadsTheListOnceKeepingTheSelection()
    {
        QFETCH(QString, how);
        QFETCH(QStringList, expected);
        theApp()->config.RetPath = m_dir.path();
        saveTaxpayer("", "Client", 2, "046454286");
        const int other = saveTaxpayer("", "Other Ltd", 2, "123456789");
        reload();
        // The client's file is saved and the client then removed, so that Open from File can add
        // the client back.
        const QString clientsFile = savedNewReturn("Client", "New T106");
        QVERIFY(!clientsFile.isEmpty());
        removeSelected();
        // Other Ltd's file is recorded after the list was loaded. Selecting the row shows it, as
        // the next check proves.
        const QString othersFile = recordedReturn(other, "other.qlt");
        clickRow(taxpayers(), rowOf("Other Ltd"));
        QCOMPARE(column(files(), 3), QStringList{othersFile});

        // Counts model resets of the taxpayer list from here on. Each reset is one reload.
        QSignalSpy reloads(&theApp()->entityModel, &QAbstractItemModel::modelReset);
        if (how == "Open from File") {
            openFromFile(clientsFile);
            QCOMPARE(m_window->openCount(), 1);
            m_window->actionShowWelcome();
        } else {
            ModalDriver driver;
            driver.expect<WizardBase>([&](WizardBase* wizard) {
                if (how == "Modify ...") {
                    ModalDriver::typeText(wizard, "fld_BusiName", "Other Holdings Ltd");
                } else {
                    ModalDriver::typeText(wizard, "fld_BusiName", "Newer Ltd");
                    ModalDriver::typeText(wizard, "fld_bn", "555555555");
                }
                wizard->button(QWizard::FinishButton)->click();
            });
            // The button's text is the data row's value. Modify works on the selected Other Ltd.
            QVERIFY(ModalDriver::clickButton(m_view, how));
            QVERIFY(driver.allAnswered());
        }
        // Exactly one reset, whichever way the taxpayer was stored.
        QCOMPARE(reloads.count(), 1);
        QCOMPARE(column(taxpayers(), 0), expected);
        // The selection follows Other Ltd even where its row moved, as when "Newer Ltd" lists
        // first.
        QCOMPARE(selectedId(), other);
        QCOMPARE(column(files(), 3), QStringList{othersFile});
        QCOMPARE(m_sink->texts(), QStringList());
    }

    // Typing in the filter keeps the selected taxpayer selected while it is
    // listed; once it is filtered out nothing is selected, and its return
    // files leave the lower list.
    void filteringKeepsTheSelectionWhileListed()
    {
        const int ann = saveTaxpayer("Ann", "Lee", 1, "046454286");
        saveTaxpayer("Bob", "Leeds", 1, "111222333");
        const QString path = recordedReturn(ann, "ann.qlt");
        reload();
        clickRow(taxpayers(), rowOf("Ann Lee"));
        auto* filter = widget<QLineEdit>("edtFilter");
        filter->setFocus();
        // "Lee" matches both "Lee" and "Leeds", so Ann stays listed and selected.
        QTest::keyClicks(filter, "Lee");
        QCOMPARE(taxpayers()->model()->rowCount(), 2);
        QCOMPARE(selectedId(), ann);
        QCOMPARE(column(files(), 3), QStringList{path});
        // The filter is now "Leed", which leaves only Bob, and Ann's selection and files go.
        QTest::keyClicks(filter, "d");
        QCOMPARE(column(taxpayers(), 0), QStringList{"Bob Leeds - Person"});
        QVERIFY(!m_view->selectedEntity());
        QCOMPARE(files()->model()->rowCount(), 0);
    }

    void newReturns_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("entityType");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("NR5") << "New NR5" << 1 << QList<int>{FORM_NR5};
        QTest::newRow("RC59") << "New RC59" << 2 << QList<int>{FORM_RC59};
        QTest::newRow("RC59X") << "New RC59 Cancel" << 2 << QList<int>{FORM_RC59X};
        QTest::newRow("Schedule 89") << "New T2 Schedule 89" << 2 << QList<int>{FORM_SCH89};
        QTest::newRow("UHT-2900") << "New UHT-2900" << 1 << QList<int>{FORM_UHT2900};
        // These returns start with two forms. The others start with one.
        QTest::newRow("T106") << "New T106" << 2 << QList<int>{FORM_T106_SUMMARY, FORM_T106_SLIP};
        QTest::newRow("T1013") << "New E-Auth (T1013)" << 1 << QList<int>{FORM_T1013};
        QTest::newRow("T1044") << "New T1044" << 2 << QList<int>{FORM_T1044};
        QTest::newRow("T1134") << "New T1134" << 2 << QList<int>{FORM_T1134, FORM_T1134_SUPP};
        QTest::newRow("T1135 of a person") << "New T1135" << 1 << QList<int>{FORM_T1135};
        // A trust's T1135 also gets a T183 form, so the same entry gives a different list by
        // entity type.
        QTest::newRow("T1135 of a trust") << "New T1135" << 8 << QList<int>{FORM_T1135, FORM_T183_TRUST};
        QTest::newRow("T2054") << "New T2054" << 2 << QList<int>{FORM_T2054};
        QTest::newRow("T2200S") << "New T2200S" << 1 << QList<int>{FORM_T2200};
        QTest::newRow("T3010") << "New T3010" << 2 << QList<int>{FORM_T3010};
    }

    void newReturns()
    {
        QFETCH(QString, entry);
        QFETCH(int, entityType);
        QFETCH(QList<int>, expected);
        saveTaxpayer(entityType == 1 ? "Ann" : "", "Payer", entityType, "123456789");
        reload();
        clickRow(taxpayers(), 0);
        ModalDriver driver;
        driver.expect<QMenu>([&](QMenu* menu) { ModalDriver::chooseMenuItem(entry)(menu); });
        auto* tool = widget<QToolButton>("btnToolAddForm");
        // The arrow at the button's right end opens the menu.
        QTest::mouseClick(tool, Qt::LeftButton, Qt::NoModifier, QPoint(tool->width() - 5, tool->height() / 2));
        QVERIFY(driver.waitAllAnswered());
        Form_Return* view = m_window->currentView();
        QVERIFY(view);
        QList<int> types;
        // The forms are compared in the order the return holds them.
        for (const FormEntry* e : view->getReturn()->getForms())
            types << e->formType;
        QCOMPARE(types, expected);
        // A new return has no file, so its title says it is unsaved.
        QCOMPARE(view->getTitleText(), QString("Untitled (unsaved)"));
        QCOMPARE(QString(view->getReturn()->getEntity()->getLastName()), QString("Payer"));
        // Neither saved nor recorded.
        QCOMPARE(sqlRows("select count(*) from tb_otherforms").first(), QString("0"));
        // The list reloads; the return keeps its own taxpayer.
        reload();
        QCOMPARE(QString(view->getReturn()->getEntity()->getLastName()), QString("Payer"));
    }

    void newReturnWithoutSelection()
    {
        // The slot is called directly, with nothing selected.
        m_view->onNewT106();
        QCOMPARE(m_sink->texts(), QStringList{"Please select an entity first!"});
        QCOMPARE(m_window->openCount(), 0);
    }

    // With two returns open every opening shows only the limit box.
    void twoOpenReturnsRefuseMore()
    {
        saveTaxpayer("", "Acme", 2, "123456789");
        reload();
        clickRow(taxpayers(), 0);
        // Each new return opens in front. Showing the welcome view again lets the next slot act on
        // the same selection.
        m_view->onNewT106();
        m_window->actionShowWelcome();
        m_view->onNewNR5();
        m_window->actionShowWelcome();
        QCOMPARE(m_window->openCount(), 2);
        m_sink->clear();
        // The third new return is refused at the limit.
        m_view->onNewT3010();
        // No file is selected, yet the limit message comes instead of the request to choose a
        // form, so the limit is checked first.
        QVERIFY(ModalDriver::clickButton(m_view, "Open Selected Form"));
        QCOMPARE(m_sink->texts(),
                 (QStringList{"Maximum number of returns are opened already. Please close some first!",
                              "Maximum number of returns are opened already. Please close some first!"}));
        QCOMPARE(m_window->openCount(), 2);
    }

    // A view closed with its file saved: the file is listed when the welcome
    // view shows again.
    void aClosedViewsFileAppears()
    {
        // The untitled return is saved into m_dir when it is closed.
        theApp()->config.RetPath = m_dir.path();
        const int acme = saveTaxpayer("", "Acme", 2, "123456789");
        reload();
        clickRow(taxpayers(), 0);
        m_view->onNewT106();
        QVERIFY(m_window->currentView());
        m_window->actionCloseReturn(); // untitled: saved without a question
        QCOMPARE(m_window->openCount(), 0);
        QCOMPARE(m_sink->count(), 0);
        QVERIFY(m_view->isVisible());
        // The welcome view lists the saved file, and the taxpayer selected before is still
        // selected.
        QCOMPARE(files()->model()->rowCount(), 1);
        QCOMPARE(selectedId(), acme);
    }

    // ---- Wizards

    void newTaxpayer_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("typing"); // "editor=text" per line
        QTest::addColumn<QString>("message"); // what Finish says; empty: accepted
        QTest::addColumn<QString>("expected"); // the stored row
        // The same refusal text is used for both bad numbers below.
        const QString sin = "The Social Insurance Number must be 9 digits.";
        QTest::newRow("person with a blank first name: refused")
            << "New Person" << QStringList{"fld_FirstName=   ", "fld_sin=123456789"} << "Please enter the First Name."
            << "";
        QTest::newRow("person with 8 digits: refused")
            << "New Person" << QStringList{"fld_FirstName=Ann", "fld_sin=12345678"} << sin << "";
        QTest::newRow("person with 9 characters, blanks and letters: refused")
            << "New Person" << QStringList{"fld_FirstName=Ann", "fld_sin=12 45 7AB"} << sin << "";
        QTest::newRow("person without a last name")
            << "New Person" << QStringList{"fld_FirstName=Ann", "fld_sin=046454286"} << ""
            << "Ann||1|046454286||(000)-0000000";
        QTest::newRow("corporation without a name: refused")
            << "New Corp./Org." << QStringList{"fld_bn=123456789"} << "Please enter the Business Name."
            << "";
        QTest::newRow("corporation without a number: refused")
            << "New Corp./Org." << QStringList{"fld_BusiName=Acme"} << "The Business Number must be 9 digits."
            << "";
        QTest::newRow("corporation") << "New Corp./Org."
                                     << QStringList{"fld_BusiName=Acme <&> Ltée", "fld_bn=123456789", "fld_email=a@b.c"}
                                     << ""
                                     << "<null>|Acme <&> Ltée|2|123456789|a@b.c|(000)-0000000";
        QTest::newRow("empty trust: refused") << "New Trust" << QStringList() << "Please enter the Trust Name."
                                              << "";
        QTest::newRow("trust numbered X999: refused")
            << "New Trust" << QStringList{"fld_TrustName=Lee Trust", "fld_tn=X999"}
            << "The Trust Number must be one letter followed by 8 digits, as T12345678."
            << "";
        QTest::newRow("trust") << "New Trust" << QStringList{"fld_TrustName=Lee Trust", "fld_tn=T12345678"} << ""
                               << "<null>|Lee Trust|8|T12345678||(000)-0000000";
        QTest::newRow("empty partnership: refused")
            << "New Partnership" << QStringList() << "Please enter the Partnership Name."
            << "";
        QTest::newRow("partnership without a number: refused")
            << "New Partnership" << QStringList{"fld_PtnrName=Lee LP"} << "The Partnership Number must be 9 digits."
            << "";
        QTest::newRow("partnership") << "New Partnership" << QStringList{"fld_PtnrName=Lee LP", "fld_pn=123456789"}
                                     << ""
                                     << "<null>|Lee LP|4|123456789||(000)-0000000";
    }

    // Finish takes a name and a well-formed number; a refusal names the
    // field over the wizard, which stays open.
    void newTaxpayer()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, typing);
        QFETCH(QString, message);
        QFETCH(QString, expected);
        // A data row with no message expects Finish to accept the wizard.
        const bool accepted = message.isEmpty();
        ModalDriver driver;
        QString title;
        bool stayed = false;
        QWidget* messageParent = nullptr;
        driver.expect<WizardBase>([&](WizardBase* wizard) {
            title = wizard->windowTitle();
            for (const QString& line : typing)
                QVERIFY(ModalDriver::typeText(wizard, line.section('=', 0, 0), line.section('=', 1)));
            wizard->button(QWizard::FinishButton)->click();
            // A wizard still visible after Finish was refused.
            stayed = wizard->isVisible();
            // The parent is taken only when the first message was shown over this wizard.
            if (m_sink->count() > 0)
                messageParent = m_sink->records().first().parent.data() == wizard ? wizard : nullptr;
            if (stayed)
                ModalDriver::reject()(wizard);
        });
        QVERIFY(ModalDriver::clickButton(m_view, button));
        QVERIFY(driver.allAnswered());
        QCOMPARE(stayed, !accepted);
        QCOMPARE(storedTaxpayers(), accepted ? QStringList{expected} : QStringList());
        QCOMPARE(m_sink->texts(), accepted ? QStringList() : QStringList{message});
        if (!accepted)
            QVERIFY2(messageParent, "the message is shown over the wizard");
        const QMap<QString, QString> titles{{"New Person", "Add a new person"},
                                            {"New Corp./Org.", "Add a new corporation"},
                                            {"New Trust", "Add a new Trust"},
                                            {"New Partnership", "Add a new partnership"}};
        // The title is checked for every row, accepted or not.
        QCOMPARE(title, titles.value(button));
    }

    // What the wizard asks for is kept: stored, shown again by Modify, and
    // copied into the main form of a new return.
    void theAddressIsKept()
    {
        ModalDriver driver;
        driver.expect<WizardBase>([](WizardBase* wizard) {
            ModalDriver::typeText(wizard, "fld_BusiName", "Acme");
            ModalDriver::typeText(wizard, "fld_bn", "123456789");
            ModalDriver::typeText(wizard, "fld_addr1", "12 Bank St");
            ModalDriver::typeText(wizard, "fld_cityprov", "Ottawa, ON");
            ModalDriver::typeText(wizard, "fld_country", "Canada");
            ModalDriver::typeText(wizard, "fld_postcode", "K1A 0B1");
            wizard->button(QWizard::FinishButton)->click();
        });
        QVERIFY(ModalDriver::clickButton(m_view, "New Corp./Org."));
        QVERIFY(driver.allAnswered());
        QCOMPARE(sqlRows("select addr1, cityprov, country, postcode from tb_taxpayers"),
                 QStringList{"12 Bank St|Ottawa, ON|Canada|K1A 0B1"});

        // Modify works on the selected taxpayer, so the row is clicked first.
        clickRow(taxpayers(), 0);
        driver.expect<WizardBase>([](WizardBase* wizard) {
            QCOMPARE(wizard->findChild<QLineEdit*>("fld_addr1")->text(), QString("12 Bank St"));
            QCOMPARE(wizard->findChild<QLineEdit*>("fld_cityprov")->text(), QString("Ottawa, ON"));
            QCOMPARE(wizard->findChild<QLineEdit*>("fld_country")->text(), QString("Canada"));
            QCOMPARE(wizard->findChild<QLineEdit*>("fld_postcode")->text(), QString("K1A 0B1"));
            ModalDriver::typeText(wizard, "fld_addr1", "99 Elgin St");
            wizard->button(QWizard::FinishButton)->click();
        });
        QVERIFY(ModalDriver::clickButton(m_view, "Modify ..."));
        QVERIFY(driver.allAnswered());
        QCOMPARE(sqlRows("select addr1, cityprov, country, postcode from tb_taxpayers"),
                 QStringList{"99 Elgin St|Ottawa, ON|Canada|K1A 0B1"});

        clickRow(taxpayers(), 0);
        // The new return's main form takes the address from the stored taxpayer, with the edit
        // made through Modify.
        m_view->onNewT106();
        Form_Return* view = m_window->currentView();
        QVERIFY(view);
        auto* t106 = view->getReturn()->mainFormData();
        // The return's field names differ from the wizard's: fld_addr here, fld_addr1 there.
        QCOMPARE(QString(static_cast<CStringField*>(t106->findField("fld_addr"))->m_val), QString("99 Elgin St"));
        QCOMPARE(QString(static_cast<CStringField*>(t106->findField("fld_postcode"))->m_val), QString("K1A 0B1"));
    }

    void wizardPages_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("country");
        QTest::addColumn<int>("countryLimit");
        QTest::newRow("person") << "New Person"
                                << "Person's basic information"
                                << "Canada" << 80;
        QTest::newRow("corporation") << "New Corp./Org."
                                     << "Corporation's basic information"
                                     << "" << 80;
        QTest::newRow("trust") << "New Trust"
                               << "Trust's basic information"
                               << "" << 3;
        QTest::newRow("partnership") << "New Partnership"
                                     << "Partnership's basic information"
                                     << "" << 80;
    }

    void wizardPages()
    {
        QFETCH(QString, button);
        QFETCH(QString, heading);
        QFETCH(QString, country);
        QFETCH(int, countryLimit);
        ModalDriver driver;
        driver.expect<WizardBase>([&](WizardBase* wizard) {
            QCOMPARE(wizard->size(), QSize(600, 500));
            QWizardPage* page = wizard->currentPage();
            QVERIFY(page->objectName().startsWith("PpgNew"));
            QCOMPARE(page->findChild<QLabel*>("lblHeading")->text(), heading);
            QCOMPARE(page->findChild<QLineEdit*>("fld_country")->text(), country);
            QCOMPARE(page->findChild<QLineEdit*>("fld_country")->maxLength(), countryLimit);
            // The phone editor starts with the mask's own text, which is what a taxpayer stored
            // without a phone keeps.
            QCOMPARE(page->findChild<QLineEdit*>("fld_phone")->inputMask(), QString("(000)-0000000"));
            QCOMPARE(page->findChild<QLineEdit*>("fld_phone")->text(), QString("(000)-0000000"));
            QCOMPARE(page->findChild<QLineEdit*>("fld_postcode")->maxLength(), 20);
            QCOMPARE(page->findChild<QLineEdit*>("fld_email")->maxLength(), 80);
            saveScreenshot(wizard, page->objectName());
            ModalDriver::reject()(wizard);
        });
        QVERIFY(ModalDriver::clickButton(m_view, button));
        QVERIFY(driver.allAnswered());
        // A rejected wizard stores nothing.
        QVERIFY(storedTaxpayers().isEmpty());
    }

    // The filter box and the list never disagree. A wizard's store and
    // Remove list every taxpayer, once, and empty the box with it: a new
    // taxpayer comes first, not selected; a renamed one shows and stays
    // selected though the old text would hide it. Where nothing is stored
    // the box and the list keep the filter.
    void theFilterBoxAndTheListAgree_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("select"); // the row clicked first, if any
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("expectedFilter");
        QTest::addColumn<QStringList>("expected"); // the list
        QTest::addColumn<QString>("expectedSelection");
        QTest::newRow("a new partnership through its wizard")
            << "Older"
            << ""
            << "New Partnership"
            << "" << QStringList{"Newer LP - Partnership", "Ann Lee - Person", "Older - Corporation"} << "";
        QTest::newRow("the selected corporation renamed through Modify")
            << "Old"
            << "Older"
            << "Modify ..."
            << "" << QStringList{"Ann Lee - Person", "Renamed Ltd - Corporation"} << "Renamed Ltd";
        QTest::newRow("the selected person removed") << "Lee"
                                                     << "Ann Lee"
                                                     << "Remove"
                                                     << "" << QStringList{"Older - Corporation"} << "";
        QTest::newRow("Remove answered No") << "Lee"
                                            << "Ann Lee"
                                            << "Remove, No"
                                            << "Lee" << QStringList{"Ann Lee - Person"} << "Ann Lee";
        QTest::newRow("a wizard cancelled") << "Lee"
                                            << ""
                                            << "New Corp./Org., Cancel"
                                            << "Lee" << QStringList{"Ann Lee - Person"} << "";
    }

    void theFilterBoxAndTheListAgree()
    {
        QFETCH(QString, typed);
        QFETCH(QString, select);
        QFETCH(QString, how);
        QFETCH(QString, expectedFilter);
        QFETCH(QStringList, expected);
        QFETCH(QString, expectedSelection);
        saveTaxpayer("", "Older", 2, "111111111");
        saveTaxpayer("Ann", "Lee", 1, "046454286");
        auto* filter = widget<QLineEdit>("edtFilter");
        // No reload is needed here: typing into the box loads the list.
        ModalDriver::typeInto(filter, typed);
        if (!select.isEmpty())
            clickRow(taxpayers(), rowOf(select));
        // An empty select expects no selection, because selectedName is empty then.
        QCOMPARE(selectedName(), select);

        QSignalSpy reloads(&theApp()->entityModel, &QAbstractItemModel::modelReset);
        ModalDriver driver;
        if (how.startsWith("Remove")) {
            // Remove asks a question, so the answer is scripted and no wizard is expected.
            m_sink->scriptAnswer(how.endsWith("No") ? QMessageBox::No : QMessageBox::Yes);
        } else {
            driver.expect<WizardBase>([&](WizardBase* wizard) {
                if (how == "New Partnership") {
                    ModalDriver::typeText(wizard, "fld_PtnrName", "Newer LP");
                    ModalDriver::typeText(wizard, "fld_pn", "123456789");
                } else if (how == "Modify ...") {
                    ModalDriver::typeText(wizard, "fld_BusiName", "Renamed Ltd");
                } else {
                    // The cancelled row rejects the wizard and returns before Finish, so nothing
                    // is stored.
                    ModalDriver::reject()(wizard);
                    return;
                }
                wizard->button(QWizard::FinishButton)->click();
            });
        }
        // Only the text before the comma names the button, so "Remove, No" clicks Remove.
        QVERIFY(ModalDriver::clickButton(m_view, how.section(',', 0, 0)));
        QVERIFY(driver.allAnswered());
        // One reload where the list changed, none where the filter stays.
        QCOMPARE(reloads.count(), expectedFilter == typed ? 0 : 1);
        QCOMPARE(filter->text(), expectedFilter);
        const QStringList listed = column(taxpayers(), 0);
        QCOMPARE(listed, expected);
        QCOMPARE(selectedName(), expectedSelection);
        // What the box holds lists just these, and typing in it filters again.
        reload();
        QCOMPARE(column(taxpayers(), 0), listed);
        filter->setFocus();
        QTest::keyClicks(filter, "Ann");
        // With an empty box, typing "Ann" keeps the expected rows that contain "Ann". Otherwise
        // the box becomes, for example, "LeeAnn", which matches nobody.
        QCOMPARE(column(taxpayers(), 0), expectedFilter.isEmpty() ? expected.filter("Ann") : QStringList());
    }

    void cancelSavesNothing()
    {
        saveTaxpayer("", "Older", 2, "111111111");
        // A filter that matches nothing shows whether the cancelled wizard reloaded the list.
        ModalDriver::typeInto(widget<QLineEdit>("edtFilter"), "zzz");
        ModalDriver driver;
        driver.expect<WizardBase>([](WizardBase* wizard) {
            ModalDriver::typeText(wizard, "fld_BusiName", "Never");
            ModalDriver::reject()(wizard);
        });
        QVERIFY(ModalDriver::clickButton(m_view, "New Corp./Org."));
        QCOMPARE(storedTaxpayers().size(), 1);
        // The list is still filtered, so it was not reloaded.
        QCOMPARE(taxpayers()->model()->rowCount(), 0); // still filtered: not reloaded
    }

    void modifyATrust()
    {
        // With nothing selected, Modify only asks for a selection.
        QVERIFY(ModalDriver::clickButton(m_view, "Modify ..."));
        QCOMPARE(m_sink->texts(), QStringList{"Please select a person/corporation to modify!"});
        const int id = saveTaxpayer("", "Lee Trust", 8, "T12345678");
        reload();
        clickRow(taxpayers(), 0);
        ModalDriver driver;
        driver.expect<WizardBase>([&](WizardBase* wizard) {
            QCOMPARE(wizard->windowTitle(), QString("Modify a trust"));
            QCOMPARE(wizard->findChild<QLineEdit*>("fld_TrustName")->text(), QString("Lee Trust"));
            QCOMPARE(wizard->findChild<QLineEdit*>("fld_tn")->text(), QString("T12345678"));
            QCOMPARE(wizard->findChild<QLineEdit*>("fld_email")->text(), QString("mail@example.org"));
            // saveTaxpayer stores no address, so the wizard shows an empty one.
            QCOMPARE(wizard->findChild<QLineEdit*>("fld_addr1")->text(), QString());
            ModalDriver::typeText(wizard, "fld_TrustName", "Lee Family Trust");
            wizard->button(QWizard::FinishButton)->click();
        });
        QVERIFY(ModalDriver::clickButton(m_view, "Modify ..."));
        QVERIFY(driver.allAnswered());
        QCOMPARE(storedTaxpayers(), QStringList{"<null>|Lee Family Trust|8|T12345678|mail@example.org|(613)-5550100"});
        // The same id shows that Modify changed the row in place.
        QCOMPARE(sqlRows("select id from tb_taxpayers").first().toInt(), id);
    }

    void modifyAPersonWithAShortNumber()
    {
        // A four-digit number is stored as it is, but the wizard refuses it on Finish.
        saveTaxpayer("Ann", "Lee", 1, "1234");
        reload();
        clickRow(taxpayers(), 0);
        ModalDriver driver;
        driver.expect<WizardBase>([&](WizardBase* wizard) {
            QCOMPARE(wizard->windowTitle(), QString("Modify a person"));
            QCOMPARE(wizard->findChild<QLineEdit*>("fld_country")->text(), QString("Canada"));
            wizard->button(QWizard::FinishButton)->click();
            // The first Finish was refused, so the wizard is still open for the corrected number.
            QVERIFY(wizard->isVisible());
            ModalDriver::typeText(wizard, "fld_sin", "123456789");
            wizard->button(QWizard::FinishButton)->click();
        });
        QVERIFY(ModalDriver::clickButton(m_view, "Modify ..."));
        QVERIFY(driver.allAnswered());
        QCOMPARE(storedTaxpayers(), QStringList{"Ann|Lee|1|123456789|mail@example.org|(613)-5550100"});
    }

    // Text typed in the focused editor and finished with Alt+F (the Finish
    // button's shortcut) is kept.
    void nameFinishedByAltF()
    {
        ModalDriver driver;
        driver.expect<WizardBase>([](WizardBase* wizard) {
            // The shortcut reaches only the active window, so the wizard is activated first.
            QApplication::setActiveWindow(wizard);
            ModalDriver::typeText(wizard, "fld_tn", "T12345678");
            auto* name = wizard->findChild<QLineEdit*>("fld_TrustName");
            name->setFocus();
            QTest::keyClicks(name, "Quick Trust");
            QTest::keyClick(name, Qt::Key_F, Qt::AltModifier);
            // Waits up to 30 seconds for the shortcut to finish and close the wizard.
            QVERIFY(QTest::qWaitFor([wizard] { return !wizard->isVisible(); }, 30000));
        });
        QVERIFY(ModalDriver::clickButton(m_view, "New Trust"));
        QVERIFY(driver.allAnswered());
        // The name typed last, still in the focused editor when Alt+F was pressed, is stored.
        QCOMPARE(storedTaxpayers(), QStringList{"<null>|Quick Trust|8|T12345678||(000)-0000000"});
    }
};

int main(int argc, char* argv[])
{
    TabWndApp* app = TabWndApp::instance(argc, argv);
    // The run's palette is applied before any test draws, so screenshots and contrast checks use
    // it.
    testsupport::usePaletteOfTheRun();
    int result = 0;
    {
        TestViewIntroduction test;
        result = QTest::qExec(&test, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_viewintroduction.moc"
