// Ending the program with an amount still in the editor that has the focus:
// Quit chosen from the Start menu with the mouse and with the keyboard, the
// window closed, the session ending. Each time the program's own event loop
// runs, as it does for a user, and the program ends by itself.
#include "DoubleLineEdit.h"
#include "EntityEntry.h"
#include "FolderView.h"
#include "FormEntry.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "MainWindow.h"
#include "RecordingMessageSink.h"
#include "TabWndApp.h"
#include "t106/TaxData_T106Slip.h"

#include <QMenu>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

const char* const kSaveQuestion = "Do you want to save changed data before closing?";

// A saved T106 return of a corporation with its one slip.
QString writeT106(const QString& path)
{
    EntityEntry corp(0);
    corp.update("", "Acme & Sons", EntityEntry::ENTITY_CORP, "123456789", "1 Bay St", "Toronto ON", "Canada",
                "M5J 2N8", "", "416-555-0199");
    IndividualTaxData doc(&corp, 0);
    doc.startNewT106();
    doc.fillEntityIntoMainForm(true);
    doc.calculateAll(nullptr);
    QString reason;
    doc.saveReturnFile(path, &reason);
    doc.clear();
    return path;
}

// The slip's Part IV "Investment in non-resident (ACB)" beginning balance.
double beginningACB(const QString& path)
{
    std::unique_ptr<IndividualTaxData> back(IndividualTaxData::loadReturn(0, nullptr, path, nullptr));
    if (!back)
        return -1.0;
    const auto* slip = dynamic_cast<const TaxData_T106Slip*>(back->findForm(FORM_T106_SLIP, 0));
    const double value = slip ? slip->fld_Part4BeginACB.m_val : -1.0;
    back->clear();
    return value;
}

// The mouse clicked at a point of a widget, through its window as the window
// system delivers it (so an open popup takes it, as it would).
void clickAt(QWidget* widget, const QPoint& point)
{
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, point));
}

void keyToWindow(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

} // namespace

class TestQuit : public QObject
{
    Q_OBJECT

private:
    RecordingMessageSink* m_sink = nullptr;
    MainWindow* m_window = nullptr;
    QTemporaryDir m_dir;
    int m_files = 0;

    // Opens a saved T106, chooses the slip in the tree and its Page 2, clicks
    // the empty ACB beginning balance and types 777 without leaving it.
    DoubleLineEdit* typeIntoSlipPage2(const QString& path, bool composing)
    {
        m_window->openReturnFile(path);
        Form_Return* view = m_window->currentView();
        if (!view)
            return nullptr;
        auto* tree = view->findChild<FolderView*>("treeFolderView");
        clickAt(tree->viewport(), tree->visualItemRect(tree->rootItem()->child(1)).center());
        if (!view->getCurrentForm() || view->getCurrentForm()->getFormType() != FORM_T106_SLIP)
            return nullptr;
        QTabBar* tabs = view->findChild<QTabWidget*>("tabForm")->tabBar();
        clickAt(tabs, tabs->tabRect(1).center());
        auto* edit = view->findChild<DoubleLineEdit*>("fld_Part4BeginACB");
        if (!edit || !edit->isVisible() || !edit->text().isEmpty())
            return nullptr;
        // Typing reaches the window the window system made active.
        m_window->activateWindow();
        QApplication::setActiveWindow(m_window);
        if (!QTest::qWaitForWindowActive(m_window))
            return nullptr;
        clickAt(edit, edit->rect().center());
        if (!edit->hasFocus())
            return nullptr;
        if (composing) {
            // An input method holds what was typed as its composition until
            // it commits it: the editor shows it, its text has it not yet.
            QInputMethodEvent compose(QStringLiteral("777"), {});
            QCoreApplication::sendEvent(edit, &compose);
        } else {
            QTest::keyClicks(edit, "777");
        }
        return edit;
    }

    // What a user does to end the program, started from the running event
    // loop.
    void end(const QString& way)
    {
        QMenu* start = m_window->findChild<QMenu*>("menuTalvero");
        QAction* quit = m_window->findChild<QAction*>("actionQuit");
        QMenuBar* bar = m_window->menuBar();
        if (way == "mouse") {
            clickAt(bar, bar->actionGeometry(start->menuAction()).center());
            QTRY_VERIFY(start->isVisible());
            clickAt(start, start->actionGeometry(quit).center());
        } else if (way == "keyboard") {
            // Alt alone puts the menu bar in charge, Down opens its first
            // menu, Down walks to Quit, Return chooses it.
            QTest::keyPress(m_window->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(m_window->windowHandle(), Qt::Key_Alt);
            keyToWindow(m_window, Qt::Key_Down);
            QTRY_VERIFY(start->isVisible());
            for (int i = 0; i < start->actions().size() && start->activeAction() != quit; ++i)
                keyToWindow(m_window, Qt::Key_Down);
            QCOMPARE(start->activeAction(), quit);
            keyToWindow(m_window, Qt::Key_Return);
        } else if (way == "window closed") {
            m_window->close();
        } else if (way == "session ending") {
            // The session's request to save first; when it may end, the
            // session then ends the program.
            if (m_window->commitSession(true))
                QCoreApplication::quit();
        }
    }

private slots:
    void initTestCase()
    {
        // The program's own platform look, whose menu bar Alt reaches.
        QApplication::setStyle(QStyleFactory::create("Windows"));
        QVERIFY(QApplication::style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation));
        m_sink = new RecordingMessageSink;
        QCOMPARE(theApp()->initialize(), 0);
        theApp()->config.Netfile20 = false;
        m_window = MainWindow::instance(nullptr);
        theApp()->mainWindow = m_window;
    }

    void cleanupTestCase()
    {
        if (m_window)
            m_window->discardAllViews();
        delete m_sink;
    }

    void init()
    {
        m_window->discardAllViews();
        m_window->show();
    }

    // Whatever the focus did on the way (taken by a popup menu, by the menu
    // bar, or not moved at all), the unsaved-changes question is asked and
    // Yes writes the amount typed. Repeated, since the fault was seen once
    // in seven tries.
    void endingTakesTheUnfinishedEdit_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("tries");
        QTest::addColumn<bool>("composing");
        QTest::newRow("Quit chosen with the mouse") << "mouse" << 20 << false;
        QTest::newRow("Quit chosen with the keyboard") << "keyboard" << 20 << false;
        QTest::newRow("the window closed") << "window closed" << 3 << false;
        QTest::newRow("the session ending") << "session ending" << 3 << false;
        QTest::newRow("Quit with the mouse, the input method composing") << "mouse" << 3 << true;
        QTest::newRow("Quit with the keyboard, the input method composing") << "keyboard" << 3 << true;
        QTest::newRow("the window closed, the input method composing") << "window closed" << 3 << true;
        QTest::newRow("the session ending, the input method composing") << "session ending" << 3 << true;
    }

    void endingTakesTheUnfinishedEdit()
    {
        QFETCH(QString, way);
        QFETCH(int, tries);
        QFETCH(bool, composing);
        for (int i = 0; i < tries; ++i) {
            const QString path = writeT106(m_dir.filePath(QStringLiteral("t106_%1.qlt").arg(++m_files)));
            QVERIFY(typeIntoSlipPage2(path, composing));
            m_sink->clear();
            m_sink->scriptAnswer(QMessageBox::Yes);

            // The program ends its event loop itself; a loop still running
            // after that long never would.
            QTimer::singleShot(0, this, [&] { end(way); });
            QTimer stuck;
            stuck.setSingleShot(true);
            connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(2); });
            stuck.start(20000);
            const int ended = QApplication::exec();

            QVERIFY2(ended == 0, qPrintable(QStringLiteral("try %1: the program did not end").arg(i + 1)));
            QCOMPARE(m_sink->texts(), QStringList{kSaveQuestion});
            QCOMPARE(beginningACB(path), 777.0);
            init();
        }
    }
};

int main(int argc, char* argv[])
{
    TabWndApp* app = TabWndApp::instance(argc, argv);
    int result = 0;
    {
        TestQuit test;
        result = QTest::qExec(&test, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_quit.moc"
