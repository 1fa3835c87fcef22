// The application object in this test's own process: it is the test's
// application, started once with the test's private home.

#include "MainWindow.h"
#include "RecordingMessageSink.h"
#include "StyledDateEdit.h"
#include "TabWndApp.h"
#include "WaitCursor.h"

#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>

namespace {
bool g_theAppWasNullBeforeInstance = false;
}

class TestTabWndApp : public QObject
{
    Q_OBJECT

private:
    RecordingMessageSink* m_sink = nullptr;

    static QByteArray readAll(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        m_sink = new RecordingMessageSink;
        QCOMPARE(theApp()->initialize(), 0);
        QCOMPARE(m_sink->count(), 0);
    }

    void cleanupTestCase() { delete m_sink; }

    void init()
    {
        m_sink->clear();
        theApp()->mainWindow = nullptr;
    }

    void theAppIsTheOneApplicationObject()
    {
        QVERIFY(g_theAppWasNullBeforeInstance);
        QVERIFY(theApp());
        QCOMPARE(static_cast<QCoreApplication*>(theApp()), QCoreApplication::instance());
        int argc = 0;
        QCOMPARE(TabWndApp::instance(argc, nullptr), theApp());
    }

    void foldersAfterStartUp()
    {
        const TabWndApp* app = theApp();
        const QString sep = QDir::separator();
        QCOMPARE(app->separator, sep);
        QVERIFY(app->docsDir.endsWith(sep + QStringLiteral("quillet") + sep + QStringLiteral("2024")));
        QVERIFY(app->commonDir.endsWith(sep + QStringLiteral("quillet") + sep + QStringLiteral("common")));
        QCOMPARE(QString(app->runDir), app->appLocalDir + sep + QStringLiteral("run"));
        QCOMPARE(QString(app->logPath), app->runDir + sep + QStringLiteral("log2024.txt"));
        QVERIFY(app->appLocalDir.startsWith(QDir::homePath()));
        QVERIFY(app->dbManager.isOpened());
    }

    void showInfoMessageFallsBackToTheMainWindow()
    {
        QCOMPARE(showInfoMessage(QStringLiteral("no window yet")), 1);
        QWidget parent;
        QCOMPARE(showInfoMessage(QStringLiteral("own parent"), &parent), 1);
        theApp()->mainWindow = MainWindow::instance(nullptr);
        QCOMPARE(showInfoMessage(QStringLiteral("window")), 1);

        const QList<RecordingMessageSink::Record>& r = m_sink->records();
        QCOMPARE(r.size(), 3);
        QCOMPARE(r[0].kind, MessageRequest::Information);
        QCOMPARE(r[0].title, appTitle);
        QCOMPARE(r[0].text, QStringLiteral("no window yet"));
        QCOMPARE(r[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(!r[0].hadParent);
        QCOMPARE(r[1].parent.data(), &parent);
        QCOMPARE(r[2].parent.data(), static_cast<QWidget*>(MainWindow::instance(nullptr)));
    }

    // A date typed on a page that is no date reaches the user as an
    // information box over the page's window, through the one message sink;
    // the calendar of an empty date opens in the program's tax year.
    void pageEditorsTalkThroughTheMessageSink()
    {
        QWidget window;
        auto* date = new StyledDateEdit(&window);
        auto* next = new QLineEdit(&window);
        date->setCalendarPopup(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        date->setFocus();
        QTest::keyClicks(date, "2024/02/30");
        next->setFocus();
        QVERIFY(date->text().isEmpty());
        QVERIFY(!date->dateValue().isValid());
        const QList<RecordingMessageSink::Record>& r = m_sink->records();
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].kind, MessageRequest::Information);
        QCOMPARE(r[0].title, appTitle);
        QCOMPARE(r[0].text, QStringLiteral("\"2024/02/30\" is not a date. Type the date as yyyy/mm/dd."));
        QCOMPARE(r[0].parent.data(), &window);

        date->showCalendar();
        QCOMPARE(date->calendarWidget()->yearShown(), 2024);
        date->calendarWidget()->hide();
    }

    void askYesNoIsTrueOnlyForYes_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("result");
        QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("No") << int(QMessageBox::No) << false;
        QTest::newRow("box closed") << int(QMessageBox::NoButton) << false;
        QTest::newRow("Ok") << int(QMessageBox::Ok) << true;
    }

    void askYesNoIsTrueOnlyForYes()
    {
        QFETCH(int, answer);
        QFETCH(bool, result);
        theApp()->mainWindow = MainWindow::instance(nullptr);
        m_sink->scriptAnswer(QMessageBox::StandardButton(answer));
        QCOMPARE(askYesNo(QStringLiteral("Go on?")), result);
        QCOMPARE(m_sink->count(), 1);
        const RecordingMessageSink::Record& r = m_sink->records().first();
        QCOMPARE(r.kind, MessageRequest::Question);
        QCOMPARE(r.title, appTitle);
        QCOMPARE(r.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(r.parent.data(), static_cast<QWidget*>(MainWindow::instance(nullptr)));
    }

    void askQuestionKeepsTheCallersParentAndButtons()
    {
        theApp()->mainWindow = MainWindow::instance(nullptr);
        const QMessageBox::StandardButtons buttons = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
        m_sink->scriptAnswer(QMessageBox::Discard);
        QCOMPARE(askQuestion(QStringLiteral("Save?"), nullptr, buttons), QMessageBox::Discard);
        const RecordingMessageSink::Record& r = m_sink->records().first();
        QVERIFY(!r.hadParent);
        QCOMPARE(r.buttons, buttons);
        QCOMPARE(r.title, appTitle);
    }

    void waitCursorsNest()
    {
        QVERIFY(!QGuiApplication::overrideCursor());
        showWaitCursor();
        showWaitCursor();
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        restoreWaitCursor();
        QVERIFY(QGuiApplication::overrideCursor());
        restoreWaitCursor();
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The scoped wait cursor is gone however its scope is left.
    void waitCursorForAScope()
    {
        const auto throwing = [] {
            WaitCursor wait;
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
            throw std::runtime_error("left early");
        };
        QVERIFY_EXCEPTION_THROWN(throwing(), std::runtime_error);
        QVERIFY(!QGuiApplication::overrideCursor());
        {
            WaitCursor wait;
            QVERIFY(QGuiApplication::overrideCursor());
        }
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void programLogLines()
    {
        TabWndApp* app = theApp();
        app->log(nullptr);
        app->log("d\xc3\xa9j\xc3\xa0 vu");
        const QList<QByteArray> lines = readAll(app->logPath).split('\n');
        QVERIFY(lines.size() >= 3);
        const QRegularExpression stamp(QStringLiteral("^Log: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d $"));
        const QByteArray empty = lines[lines.size() - 3];
        QVERIFY2(stamp.match(QString::fromUtf8(empty)).hasMatch(), empty.constData());
        QVERIFY(lines[lines.size() - 2].endsWith(" d\xc3\xa9j\xc3\xa0 vu"));
        QVERIFY(lines.last().isEmpty());
    }

    void filingLogPaths()
    {
        QString path;
        theApp()->getFilingLogPath(path, true);
        QCOMPARE(path, theApp()->runDir + QStringLiteral("/filingresult.txt"));
        theApp()->getFilingLogPath(path, false);
        QCOMPARE(path, theApp()->runDir + QStringLiteral("/filinglog.txt"));
    }

    void filingLogRecordsAreAppended()
    {
        QString path;
        theApp()->getFilingLogPath(path, false);
        QFile::remove(path);
        QCOMPARE(theApp()->appendFilingLog(QStringLiteral("Société Ltée"), QStringLiteral("Accepted"),
                                           QStringLiteral("AB123"), QStringLiteral("ok")),
                 0);
        QCOMPARE(theApp()->appendFilingLog(QStringLiteral("Second"), QStringLiteral("Rejected"), QString(),
                                           QStringLiteral("line one")),
                 0);
        const QString text = QString::fromUtf8(readAll(path));
        const QRegularExpression record(QStringLiteral("^Time: \\d{12} \\nName: Société Ltée\\nResult: Accepted\\n"
                                                       "Confirmation: AB123\\nMsg: ok\\n\\n\\n"
                                                       "Time: \\d{12} \\nName: Second\\nResult: Rejected\\n"
                                                       "Confirmation: \\nMsg: line one\\n\\n\\n$"));
        QVERIFY2(record.match(text).hasMatch(), qPrintable(text));
    }
};

int main(int argc, char* argv[])
{
    g_theAppWasNullBeforeInstance = theApp() == nullptr;
    TabWndApp* app = TabWndApp::instance(argc, argv);
    TestTabWndApp test;
    const int result = QTest::qExec(&test, argc, argv);
    delete app;
    return result;
}

#include "tst_tabwndapp.moc"
