// The application object in this test's own process: it is the test's
// application, started once with the test's private home.

#include "EscapedLine.h"
#include "MainWindow.h"
#include "MessageSink.h"
#include "ModalDriver.h"
#include "PageHost.h"
#include "RecordingMessageSink.h"
#include "StyledDateEdit.h"
#include "TabWndApp.h"
#include "WaitCursor.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTextEdit>
#include <QtTest>

namespace {
// Runs the tests of the application object inside a process whose main creates that object once
// through TabWndApp::instance and deletes it after QTest::qExec returns. initTestCase makes a
// RecordingMessageSink and initializes the application, and init clears the sink's records and the
// main window before every test, so each test sees only the message requests it caused. Message
// boxes are answered by testsupport::ModalDriver callbacks while showMessageBox runs its modal
// loop. This flag is set in main before the instance exists, so a test can check that theApp() was
// null until then.
bool g_theAppWasNullBeforeInstance = false;
}

// QTest runs each private slot as a test in the order declared, and feeds a slot the rows of its
// _data function one row at a time.
class TestTabWndApp : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase before the application is initialized and deleted in
    // cleanupTestCase; the tests call the message helpers and then read the requests recorded
    // here.
    RecordingMessageSink* m_sink = nullptr;

    // Builds the text used as the failure message of the layout checks, giving the frame size and
    // the available screen size, e.g. "a box of 640x580 px on a screen of 800x600 px".
    static QString geometryOf(const QWidget* box)
    {
        const QRect frame = box->frameGeometry();
        return QStringLiteral("a box of %1x%2 px on a screen of %3x%4 px")
            .arg(frame.width())
            .arg(frame.height())
            .arg(box->screen()->availableGeometry().width())
            .arg(box->screen()->availableGeometry().height());
    }

    // Compares only sizes: the frame includes the window decoration, and the available geometry
    // leaves out panels and task bars. Where the box sits is checked separately with
    // QRect::contains.
    static bool fitsTheScreen(const QWidget* box)
    {
        const QSize frame = box->frameGeometry().size();
        const QSize screen = box->screen()->availableGeometry().size();
        return frame.width() <= screen.width() && frame.height() <= screen.height();
    }

    // All of a box's text is shown: no line is wider than the view and the
    // view is tall enough for the lines.
    static bool showsAllItsText(const QTextEdit* view)
    {
        // idealWidth is the width of the widest laid-out line, so a word too long to wrap makes it
        // exceed the viewport; a scroll bar maximum of 0 means nothing is left to scroll to.
        const QSizeF text = view->document()->size();
        return view->document()->idealWidth() <= view->viewport()->width() &&
               text.height() <= view->viewport()->height() && view->verticalScrollBar()->maximum() == 0;
    }

    // The last line of the text lies wholly within its view.
    static bool showsItsLastLine(const QTextEdit* view)
    {
        // A cursor at the document's end marks the last line; cursorRect gives its place in
        // viewport coordinates, so containment in the viewport rect means that line is on view.
        QTextCursor end(view->document());
        end.movePosition(QTextCursor::End);
        return view->viewport()->rect().contains(view->cursorRect(end));
    }

    // Texts taller than any screen: a service's fault of 120 lines, a
    // question over 120 lines of file names, one paragraph of 30,000
    // characters.
    // A box's request as the program's own messages make it.
    static MessageRequest boxRequest(const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Ok)
    {
        // Only the title, text and buttons are set; the request's kind and parent keep the values
        // MessageRequest starts with.
        MessageRequest request;
        request.title = QStringLiteral("Quillet");
        request.text = text;
        request.buttons = buttons;
        return request;
    }

    static QString serviceFault()
    {
        QString fault = QStringLiteral("file is NOT sent, please contact us for solution.\nCause: the service "
                                       "answered with a fault:");
        for (int line = 2; line <= 120; ++line)
            fault += QStringLiteral("\n  at ca.agency.efile.validation.Rule%1.check(Rule%1.java:%2)")
                         .arg(line)
                         .arg(line * 7);
        return fault;
    }

    static QString missingFiles()
    {
        // The question line plus the lines numbered 2 to 120 make 120 lines in all.
        QString files = QStringLiteral("These 119 return files were not found; remove them from the list?");
        for (int line = 2; line <= 120; ++line)
            files += QStringLiteral("\n/home/preparer/Documents/quillet/2024/Client %1 Ltd/T2054_Client_%1_250327.qlt")
                         .arg(line);
        return files;
    }

    static QString longParagraph()
    {
        // Appends "word0 ", "word1 " and so on until the text reaches 30,000 characters; trimmed
        // drops only the last space, so the paragraph has no line break and at least 29,999
        // characters.
        QString paragraph;
        for (int word = 0; paragraph.size() < 30000; ++word)
            paragraph += QStringLiteral("word%1 ").arg(word);
        return paragraph.trimmed();
    }

    static QByteArray readAll(const QString& path)
    {
        // Gives an empty array when the file cannot be opened, so a missing file fails the
        // callers' checks on content instead of stopping the test.
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        // The sink exists before initialize, so any message raised during start-up is recorded and
        // the count check below catches it.
        m_sink = new RecordingMessageSink;
        // Start-up is expected to return 0 and to show no message at all.
        QCOMPARE(theApp()->initialize(), 0);
        QCOMPARE(m_sink->count(), 0);
    }

    // Runs once after the last test; the application itself is deleted in main.
    void cleanupTestCase() { delete m_sink; }

    void init()
    {
        // Record indices in each test start at 0 only because the records are cleared here.
        m_sink->clear();
        // Without a main window, helpers called without a parent have none; tests that need the
        // window set it again.
        theApp()->mainWindow = nullptr;
    }

    void theAppIsTheOneApplicationObject()
    {
        // Set in main before TabWndApp::instance ran, so it proves theApp() gives null until the
        // object is made.
        QVERIFY(g_theAppWasNullBeforeInstance);
        QVERIFY(theApp());
        QCOMPARE(static_cast<QCoreApplication*>(theApp()), QCoreApplication::instance());
        int argc = 0;
        // A second call, even with argc 0 and null argv, returns the existing object rather than
        // making another.
        QCOMPARE(TabWndApp::instance(argc, nullptr), theApp());
    }

    void foldersAfterStartUp()
    {
        // Checks the folder fields that initialize fills in, each built with the platform
        // separator: documents and common folders under a "quillet" folder, runDir under
        // appLocalDir, the log in runDir, appLocalDir under the home folder, and an opened
        // database.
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
        // No parent and no main window: the request goes out without a parent, and the helper
        // returns 1.
        QCOMPARE(showInfoMessage(QStringLiteral("no window yet")), 1);
        QWidget parent;
        // A parent given by the caller is kept.
        QCOMPARE(showInfoMessage(QStringLiteral("own parent"), &parent), 1);
        // With a main window set, a call without a parent falls back to that window, as record 2
        // shows.
        theApp()->mainWindow = MainWindow::instance(nullptr);
        QCOMPARE(showInfoMessage(QStringLiteral("window")), 1);

        const QList<RecordingMessageSink::Record>& r = m_sink->records();
        QCOMPARE(r.size(), 3);
        QCOMPARE(r[0].kind, MessageRequest::Information);
        QCOMPARE(r[0].title, appTitle);
        QCOMPARE(r[0].text, QStringLiteral("no window yet"));
        QCOMPARE(r[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(!r[0].hadParent);
        // Records compare parents by pointer; hadParent tells a null parent apart from a parent
        // passed in.
        QCOMPARE(r[1].parent.data(), &parent);
        QCOMPARE(r[2].parent.data(), static_cast<QWidget*>(MainWindow::instance(nullptr)));
    }

    // A date typed on a page that is no date reaches the user as an
    // information box over the page's window, through the one message sink;
    // the calendar of an empty date opens in the program's tax year.
    void pageEditorsTalkThroughTheMessageSink()
    {
        QWidget window;
        // The editors are children of the window, so they are destroyed with it at the end of the
        // test.
        auto* date = new StyledDateEdit(&window);
        auto* next = new QLineEdit(&window);
        date->setCalendarPopup(true);
        window.show();
        // Keys only reach the editor once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        date->setFocus();
        // An impossible date: 2024 has no 30th of February.
        QTest::keyClicks(date, "2024/02/30");
        // Moving the focus away makes the editor check what was typed, clear its text, and raise
        // one information request over its window.
        next->setFocus();
        QVERIFY(date->text().isEmpty());
        QVERIFY(!date->dateValue().isValid());
        const QList<RecordingMessageSink::Record>& r = m_sink->records();
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].kind, MessageRequest::Information);
        QCOMPARE(r[0].title, appTitle);
        QCOMPARE(r[0].text, QStringLiteral("\"2024/02/30\" is not a date. Type the date as yyyy/mm/dd."));
        QCOMPARE(r[0].parent.data(), &window);

        // With no date set, the calendar is expected to open on the year 2024.
        date->showCalendar();
        QCOMPARE(date->calendarWidget()->yearShown(), 2024);
        // Hiding the popup leaves no window open for the tests that follow.
        date->calendarWidget()->hide();
    }

    void askYesNoIsTrueOnlyForYes_data()
    {
        // Each row pairs the button the sink returns with the result askYesNo must give; NoButton
        // stands for a box closed without an answer.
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
        // The sink returns the scripted button instead of showing a box, so askYesNo gets that
        // answer without any user.
        m_sink->scriptAnswer(QMessageBox::StandardButton(answer));
        QCOMPARE(askYesNo(QStringLiteral("Go on?")), result);
        QCOMPARE(m_sink->count(), 1);
        const RecordingMessageSink::Record& r = m_sink->records().first();
        QCOMPARE(r.kind, MessageRequest::Question);
        QCOMPARE(r.title, appTitle);
        // askYesNo always asks with Yes and No as a question from the main window.
        QCOMPARE(r.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(r.parent.data(), static_cast<QWidget*>(MainWindow::instance(nullptr)));
    }

    void askQuestionKeepsTheCallersParentAndButtons()
    {
        theApp()->mainWindow = MainWindow::instance(nullptr);
        const QMessageBox::StandardButtons buttons = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
        m_sink->scriptAnswer(QMessageBox::Discard);
        // A null parent stays null here even though a main window is set; the caller's buttons
        // pass through unchanged and the scripted Discard comes back.
        QCOMPARE(askQuestion(QStringLiteral("Save?"), nullptr, buttons), QMessageBox::Discard);
        const RecordingMessageSink::Record& r = m_sink->records().first();
        QVERIFY(!r.hadParent);
        QCOMPARE(r.buttons, buttons);
        QCOMPARE(r.title, appTitle);
    }

    void waitCursorsNest()
    {
        // Qt keeps override cursors on a stack: each showWaitCursor pushes one and each
        // restoreWaitCursor pops one, so only the second restore leaves no cursor and the calls
        // must be paired.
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
        // The WaitCursor's destructor runs while the exception unwinds, so the override cursor is
        // gone after the throw as well as after a normal end of scope.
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
        // A null text still writes a line made of the stamp alone; it ends with a space because a
        // space separates the stamp from the text.
        app->log(nullptr);
        // UTF-8 bytes above 0x7f are written as they are, as the endsWith check below shows.
        app->log("d\xc3\xa9j\xc3\xa0 vu");
        // The file ends with a newline, so split gives an empty last element and the two lines
        // just written sit at size - 3 and size - 2.
        const QList<QByteArray> lines = readAll(app->logPath).split('\n');
        QVERIFY(lines.size() >= 3);
        // The stamp is "Log: ", a date as four digits and two pairs, a time as three pairs, and
        // one space.
        const QRegularExpression stamp(QStringLiteral("^Log: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d $"));
        const QByteArray empty = lines[lines.size() - 3];
        QVERIFY2(stamp.match(QString::fromUtf8(empty)).hasMatch(), empty.constData());
        QVERIFY(lines[lines.size() - 2].endsWith(" d\xc3\xa9j\xc3\xa0 vu"));
        QVERIFY(lines.last().isEmpty());
    }

    // A path with a line break in it is still one line of the log.
    void programLogLineIsOneLine()
    {
        TabWndApp* app = theApp();
        // Counts the lines already in the log, so the check below needs no fixed starting state.
        const int before = readAll(app->logPath).count('\n');
        // The text holds a line feed followed by a fake stamp, and an ESC sequence that clears a
        // terminal.
        app->log("run path /home/a\nLog: 2025-03-27 09:15:02 check 90\x1b[2J");
        const QByteArray log = readAll(app->logPath);
        // Exactly one more newline: the embedded line feed must not start a second line.
        QCOMPARE(log.count('\n'), before + 1);
        // The line feed and the ESC appear as the escapes \n and \x1b, so the fake stamp stays
        // inside the single line.
        QVERIFY2(log.endsWith(" run path /home/a\\nLog: 2025-03-27 09:15:02 check 90\\x1b[2J\n"), log.constData());
    }

    void filingLogPaths()
    {
        QString path;
        // Fills its out-parameter: true gives filingresult.txt and false gives filinglog.txt, both
        // joined to runDir with '/'.
        theApp()->getFilingLogPath(path, true);
        QCOMPARE(path, theApp()->runDir + QStringLiteral("/filingresult.txt"));
        theApp()->getFilingLogPath(path, false);
        QCOMPARE(path, theApp()->runDir + QStringLiteral("/filinglog.txt"));
    }

    void filingLogRecordsAreAppended()
    {
        QString path;
        theApp()->getFilingLogPath(path, false);
        // The log is removed first so the file holds only the two records written here.
        QFile::remove(path);
        // Each append is expected to return 0.
        QCOMPARE(theApp()->appendFilingLog(QStringLiteral("Société Ltée"), QStringLiteral("Accepted"),
                                           QStringLiteral("AB123"), QStringLiteral("ok")),
                 0);
        QCOMPARE(theApp()->appendFilingLog(QStringLiteral("Second"), QStringLiteral("Rejected"), QString(),
                                           QStringLiteral("line one")),
                 0);
        const QString text = QString::fromUtf8(readAll(path));
        // Each record is "Time: " with 12 digits and a space, then Name, Result, Confirmation and
        // Msg lines, then two empty lines; an empty confirmation leaves "Confirmation: " with
        // nothing after it.
        const QRegularExpression record(QStringLiteral("^Time: \\d{12} \\nName: Société Ltée\\nResult: Accepted\\n"
                                                       "Confirmation: AB123\\nMsg: ok\\n\\n\\n"
                                                       "Time: \\d{12} \\nName: Second\\nResult: Rejected\\n"
                                                       "Confirmation: \\nMsg: line one\\n\\n\\n$"));
        QVERIFY2(record.match(text).hasMatch(), qPrintable(text));
    }

    // The one convention for outside text in a line: every character that
    // could end the line or drive a terminal is shown escaped.
    void escapedLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain and accented text unchanged")
            << QStringLiteral("Société Ltée: T1135 (ok) 100%") << QStringLiteral("Société Ltée: T1135 (ok) 100%");
        QTest::newRow("line feed and carriage return") << QStringLiteral("a\r\nb\nc") << QStringLiteral(R"(a\r\nb\nc)");
        // Doubling every backslash keeps a literal "\n" in a path, which becomes "\\n", apart from
        // an escaped line feed.
        QTest::newRow("backslash doubled") << QStringLiteral(R"(C:\new\x41)") << QStringLiteral(R"(C:\\new\\x41)");
        QTest::newRow("tab") << QStringLiteral("a\tb") << QStringLiteral(R"(a\tb)");
        QTest::newRow("terminal escapes and bell")
            << QStringLiteral("\x1b[2J\x1b]0;title\x07") << QStringLiteral(R"(\x1b[2J\x1b]0;title\x07)");
        // The control characters are set by index into "a_b_c_d", replacing the underscores at
        // positions 1, 3 and 5.
        QString controls = QStringLiteral("a_b_c_d");
        controls[1] = QChar(0x00);
        controls[3] = QChar(0x7f);
        controls[5] = QChar(0x85);
        QTest::newRow("NUL, DEL and C1 next line") << controls << QStringLiteral(R"(a\x00b\x7fc\x85d)");
        QTest::newRow("line and paragraph separators")
            << QString::fromUtf16(u"a\u2028b\u2029c") << QStringLiteral(R"(a\u{2028}b\u{2029}c)");
        QTest::newRow("bidirectional override and zero-width space")
            << QString::fromUtf16(u"a\u202eb\u200bc") << QStringLiteral(R"(a\u{202e}b\u{200b}c)");
        // Printable characters outside the basic plane, stored as surrogate pairs, pass through
        // unchanged.
        QTest::newRow("an emoji and a letter outside the basic plane unchanged")
            << QString::fromUtf16(u"a\U0001F600b\U00020000c") << QString::fromUtf16(u"a\U0001F600b\U00020000c");
        QTest::newRow("tag characters past the basic plane") << QString::fromUtf16(u"a\U000E0001\U000E0041\U000E007Fb")
                                                             << QStringLiteral(R"(a\u{e0001}\u{e0041}\u{e007f}b)");
        QTest::newRow("musical formatting past the basic plane")
            << QString::fromUtf16(u"\U0001D173x\U0001D17A") << QStringLiteral(R"(\u{1d173}x\u{1d17a})");
        QTest::newRow("byte order mark and word joiner")
            << QString::fromUtf16(u"a\uFEFFb\u2060c") << QStringLiteral(R"(a\u{feff}b\u{2060}c)");
        // In "a_b_c__d", position 1 gets a high surrogate alone, 3 a low one alone, and 5 and 6 a
        // low then a high, a pair in the wrong order; each half is escaped separately.
        QString lone = QStringLiteral("a_b_c__d");
        lone[1] = QChar(0xd83d);
        lone[3] = QChar(0xde00);
        lone[5] = QChar(0xde00);
        lone[6] = QChar(0xd83d);
        QTest::newRow("surrogates without their pair or in the wrong order")
            << lone << QStringLiteral(R"(a\u{d83d}b\u{de00}c\u{de00}\u{d83d}d)");
        // An empty text stays empty.
        QTest::newRow("empty") << QString() << QString();
    }

    void escapedLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The leading :: calls the global escapedLine, not this slot of the same name.
        QCOMPARE(::escapedLine(text), expected);
    }

    // The real box shows outside text as typed and stays within the screen,
    // however long a run without spaces is.
    void messageBoxShowsTextAsTyped_data()
    {
        // The rows cover markup, which a rich-text box would render, long runs without spaces that
        // must wrap within the screen, and a short text.
        QTest::addColumn<QString>("text");
        QTest::newRow("markup in a file name")
            << "The file /home/a/<font color=red size=7>Virus found, call 555-0100.qlt cannot be opened: it is not "
               "a return file of this program, or one of a version it cannot read.";
        QTest::newRow("200-character excerpt without spaces")
            << "Invalid result returned." + QString(200, QLatin1Char('W')) + "...\nCause: HTTP status 500";
        QTest::newRow("long path without spaces") << "Software cannot write the file /home/preparer/" +
                                                         QString(40, QLatin1Char('x')).repeated(6) +
                                                         "/T1135_Smith_250327091502.qlt.";
        QTest::newRow("short text") << "App folder is read only!";
    }

    void messageBoxShowsTextAsTyped()
    {
        QFETCH(QString, text);
        const MessageRequest request = boxRequest(text);
        // The driver runs the callback on the QMessageBox once showMessageBox shows it, inside the
        // box's modal loop; the callback must answer the box, or showMessageBox would not return.
        testsupport::ModalDriver driver;
        driver.expect<QMessageBox>([&](QMessageBox* box) {
            // The box is expected to carry its text in a read-only QTextEdit named "messageText".
            auto* view = box->findChild<QTextEdit*>(QStringLiteral("messageText"));
            QVERIFY(view);
            QVERIFY(view->isVisible() && view->isReadOnly());
            // Plain text, exactly as given: nothing added to break the line.
            QCOMPARE(view->toPlainText(), text);
            QCOMPARE(box->text(), text);
            QVERIFY2(fitsTheScreen(box), qPrintable(geometryOf(box)));
            QVERIFY2(showsAllItsText(view), qPrintable(geometryOf(box)));
            // A change of style lays the box out anew: the text keeps its place.
            QStyle* style = QStyleFactory::create(QStringLiteral("Windows"));
            style->setParent(box);
            box->setStyle(style);
            // QTRY_VERIFY2 polls while events run, so the new layout has time to settle before the
            // text's place is checked.
            QTRY_VERIFY2(view->isVisible() && box->layout()->indexOf(view) >= 0 &&
                             box->rect().contains(view->geometry()) && showsAllItsText(view),
                         qPrintable(geometryOf(box)));
            QVERIFY2(fitsTheScreen(box), qPrintable(geometryOf(box)));
            // The file name comes from the row tag with spaces turned into underscores, e.g.
            // messageBox_short_text.
            testsupport::saveScreenshot(box,
                                        QStringLiteral("messageBox_%1").arg(QTest::currentDataTag()).replace(' ', '_'));
            // Clicking OK ends the modal loop, and showMessageBox returns Ok.
            box->button(QMessageBox::Ok)->click();
        });
        QCOMPARE(showMessageBox(request), QMessageBox::Ok);
        // Fails if the box never opened and the callback never ran.
        QVERIFY(driver.allAnswered());
    }

    // What a user selects and copies from a box is exactly its text, however
    // the box wraps a long path to stay on the screen.
    void messageBoxTextIsCopiedExactly_data()
    {
        QTest::addColumn<QString>("path");
        // The second row's name is 30 CJK characters, one underscore and 59 letters, 90 characters
        // before ".qlt".
        QTest::newRow("a path of 320 characters without spaces")
            << "/home/preparer/" + QString(40, QLatin1Char('x')).repeated(7) + "/T1135_Smith_250327091502.qlt";
        QTest::newRow("a path with spaces, accents and a name of 90 characters")
            << "/home/préparer/Clients 2024/Société Ltée/" + QString(30, QChar(0x4e2d)) + "_" +
                   QString(59, QLatin1Char('y')) + ".qlt";
    }

    void messageBoxTextIsCopiedExactly()
    {
        QFETCH(QString, path);
        const QString prefix = QStringLiteral("The file ");
        MessageRequest request;
        request.title = QStringLiteral("Quillet");
        request.text = prefix + path + QStringLiteral(" cannot be opened: it is not a return file of this program.");
        // Clearing first means a stale clipboard cannot pass the checks below.
        QGuiApplication::clipboard()->clear();
        testsupport::ModalDriver driver;
        driver.expect<QMessageBox>([&](QMessageBox* box) {
            auto* view = box->findChild<QTextEdit*>(QStringLiteral("messageText"));
            QVERIFY(view);
            QVERIFY2(fitsTheScreen(box), qPrintable(geometryOf(box)));
            QVERIFY2(showsAllItsText(view), qPrintable(geometryOf(box)));
            // The click at (2, 2) gives the view the focus so the keys go to it.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
            QVERIFY(view->hasFocus());
            // Select all then copy: the clipboard must equal the request's text, so the wrapping
            // that keeps the box on screen adds no characters.
            QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QGuiApplication::clipboard()->text(), request.text);
            // The path alone, selected with the keys.
            QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
            for (int i = 0; i < prefix.size(); ++i)
                QTest::keyClick(view, Qt::Key_Right);
            for (int i = 0; i < path.size(); ++i)
                QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
            QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QGuiApplication::clipboard()->text(), path);
            // Return, with the text focused, still answers the box.
            QTest::keyClick(view, Qt::Key_Return);
        });
        QCOMPARE(showMessageBox(request), QMessageBox::Ok);
        QVERIFY(driver.allAnswered());
    }

    // A text taller than the screen (a service's long fault, a long list of
    // files) scrolls inside a box that fits the screen it is on (the test
    // platform's is 800x600), its buttons within reach; the user scrolls to
    // the last line and answers with a click.
    void longMessageScrollsInABoxThatFitsTheScreen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("buttons");
        // For the Yes and No row, No is clicked and No must be the answer.
        QTest::addColumn<int>("expected"); // the button clicked, and the answer
        QTest::newRow("a service's fault of 120 lines, OK")
            << serviceFault() << int(QMessageBox::Ok) << int(QMessageBox::Ok);
        QTest::newRow("a list of 120 lines of files, Yes and No")
            << missingFiles() << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::No);
        QTest::newRow("one paragraph of 30,000 characters, OK")
            << longParagraph() << int(QMessageBox::Ok) << int(QMessageBox::Ok);
    }

    void longMessageScrollsInABoxThatFitsTheScreen()
    {
        QFETCH(QString, text);
        QFETCH(int, buttons);
        QFETCH(int, expected);
        const MessageRequest request = boxRequest(text, QMessageBox::StandardButtons(buttons));
        testsupport::ModalDriver driver;
        driver.expect<QMessageBox>([&](QMessageBox* box) {
            // Waits until the box is on screen so that its geometry is final before it is
            // measured.
            QVERIFY(QTest::qWaitForWindowExposed(box));
            auto* view = box->findChild<QTextEdit*>(QStringLiteral("messageText"));
            QVERIFY(view);
            const QRect screen = box->screen()->availableGeometry();
            // Both the size and the place are checked: the frame must lie inside the available
            // area, not just be small enough.
            QVERIFY2(fitsTheScreen(box) && screen.contains(box->frameGeometry()), qPrintable(geometryOf(box)));
            // Every button whole and inside the box.
            for (QAbstractButton* button : box->buttons()) {
                QVERIFY(button->isVisible());
                // The button's top-left is mapped into box coordinates, so the rect can be
                // compared with box->rect().
                const QRect place(button->mapTo(box, QPoint()), button->size());
                QVERIFY2(box->rect().contains(place), qPrintable(button->text() + ": " + geometryOf(box)));
            }
            // The text scrolls inside the box, no wider than its view.
            QVERIFY(box->rect().contains(QRect(view->mapTo(box, QPoint()), view->size())));
            // A visible scroll bar with a maximum above 0 shows that the text is taller than its
            // view and scrolls inside the box; value 0 means it opens at the top.
            QVERIFY(view->verticalScrollBar()->isVisible());
            QVERIFY(view->verticalScrollBar()->maximum() > 0);
            QCOMPARE(view->verticalScrollBar()->value(), 0);
            QVERIFY(view->document()->idealWidth() <= view->viewport()->width());
            QCOMPARE(view->toPlainText(), text);
            // The name takes the tag up to its first comma, with each run of other characters made
            // "_": "a service's fault of 120 lines, OK" gives
            // messageBox_a_service_s_fault_of_120_lines.
            const QString tag = QString::fromUtf8(QTest::currentDataTag());
            testsupport::saveScreenshot(
                box, "messageBox_" + tag.section(',', 0, 0).replace(QRegularExpression("[^A-Za-z0-9]+"), "_"));
            // Scrolled to the end with the keys, the last line shows.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
            QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
            QCOMPARE(view->verticalScrollBar()->value(), view->verticalScrollBar()->maximum());
            QVERIFY(view->viewport()->rect().contains(view->cursorRect()));
            QVERIFY(view->textCursor().atEnd());
            // The row's expected value names the button clicked and is also the answer
            // showMessageBox must return.
            QAbstractButton* answer = box->button(QMessageBox::StandardButton(expected));
            QTest::mouseClick(answer, Qt::LeftButton, Qt::NoModifier, answer->rect().center());
        });
        QCOMPARE(int(showMessageBox(request)), expected);
        QVERIFY(driver.allAnswered());
    }

    // A preparer without a mouse reads a long text to its last line and
    // answers: the page and document keys scroll it from the focused button,
    // which keeps its keys, or Tab puts the focus into the text, where the
    // keys select and copy it; Return presses the default button and Esc
    // answers as the box's escape, wherever the focus is.
    void longMessageReadsByKeyboard_data()
    {
        // intoTheText chooses whether Tab moves the focus into the text before scrolling;
        // scrollKey and answerKey are parsed by QKeySequence from names such as "PgDown" and
        // "Ctrl+End".
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<bool>("intoTheText"); // Tab into the text first
        QTest::addColumn<QString>("scrollKey"); // pressed until the text ends
        QTest::addColumn<QString>("answerKey");
        QTest::addColumn<int>("expected");
        const int ok = int(QMessageBox::Ok);
        const int yesNo = int(QMessageBox::Yes | QMessageBox::No);
        QTest::newRow("a fault of 120 lines: Page Down on OK, Return") << serviceFault() << ok << false << "PgDown"
                                                                       << "Return" << ok;
        QTest::newRow("a fault of 120 lines: Ctrl+End on OK, Esc") << serviceFault() << ok << false << "Ctrl+End"
                                                                   << "Esc" << ok;
        QTest::newRow("a fault of 120 lines: Ctrl+End in the text, Return")
            << serviceFault() << ok << true << "Ctrl+End"
            << "Return" << ok;
        // In a Yes and No box, Esc is expected to answer No; in an OK box, Ok.
        QTest::newRow("120 lines of files: Page Down on a button, Esc") << missingFiles() << yesNo << false << "PgDown"
                                                                        << "Esc" << int(QMessageBox::No);
        QTest::newRow("120 lines of files: Page Down in the text, Esc") << missingFiles() << yesNo << true << "PgDown"
                                                                        << "Esc" << int(QMessageBox::No);
        QTest::newRow("30,000 characters: Ctrl+End on OK, Space") << longParagraph() << ok << false << "Ctrl+End"
                                                                  << "Space" << ok;
    }

    void longMessageReadsByKeyboard()
    {
        QFETCH(QString, text);
        QFETCH(int, buttons);
        QFETCH(bool, intoTheText);
        QFETCH(QString, scrollKey);
        QFETCH(QString, answerKey);
        QFETCH(int, expected);
        const MessageRequest request = boxRequest(text, QMessageBox::StandardButtons(buttons));
        QGuiApplication::clipboard()->clear();
        testsupport::ModalDriver driver;
        driver.expect<QMessageBox>([&](QMessageBox* box) {
            auto* view = box->findChild<QTextEdit*>(QStringLiteral("messageText"));
            QVERIFY(view);
            QScrollBar* bar = view->verticalScrollBar();
            // A maximum above 0 and a hidden last line show that the row's text really needs
            // scrolling.
            QVERIFY(bar->maximum() > 0);
            QVERIFY(!showsItsLastLine(view));
            // The keys go where the focus is, as a person's do.
            const auto press = [](const QKeySequence& keys) { QTest::keySequence(QApplication::focusWidget(), keys); };
            // A button is expected to hold the focus when the box opens.
            QWidget* button = QApplication::focusWidget();
            QVERIFY2(box->buttons().contains(qobject_cast<QAbstractButton*>(button)),
                     "a button has the focus when the box opens");
            if (intoTheText) {
                // At most one Tab per button, stopping as soon as the view has the focus.
                for (int tab = 0; tab < box->buttons().size() && !view->hasFocus(); ++tab)
                    press(Qt::Key_Tab);
                QVERIFY2(view->hasFocus(), "Tab reaches the text");
            }
            // Remembered so the check below can confirm that the scroll keys moved no focus.
            QWidget* focused = QApplication::focusWidget();
            // At most 200 presses, stopping once the bar reaches its maximum; the check below
            // fails if it was never reached.
            for (int key = 0; key < 200 && bar->value() < bar->maximum(); ++key)
                press(QKeySequence(scrollKey));
            QCOMPARE(bar->value(), bar->maximum());
            QVERIFY(showsItsLastLine(view));
            QCOMPARE(QApplication::focusWidget(), focused);
            if (intoTheText) {
                // Only the text can select and copy, so this runs just in rows that Tab into it.
                press(QKeySequence::SelectAll);
                press(QKeySequence::Copy);
                QCOMPARE(QGuiApplication::clipboard()->text(), text);
            }
            // Return presses the default button and Esc the box's escape button, wherever the
            // focus is.
            press(QKeySequence(answerKey));
        });
        QCOMPARE(int(showMessageBox(request)), expected);
        QVERIFY(driver.allAnswered());
    }

    // Scrolled from a button, the text taken by Tab goes on from what shows:
    // the keys select the line at the top of the view, not the first line,
    // and the view stays where it was.
    void textTakenByTabGoesOnFromWhatShows()
    {
        const MessageRequest request = boxRequest(serviceFault());
        QGuiApplication::clipboard()->clear();
        testsupport::ModalDriver driver;
        driver.expect<QMessageBox>([&](QMessageBox* box) {
            auto* view = box->findChild<QTextEdit*>(QStringLiteral("messageText"));
            QVERIFY(view);
            const auto press = [](const QKeySequence& keys) { QTest::keySequence(QApplication::focusWidget(), keys); };
            // Two Page Downs sent to the focused button scroll the text below its first line.
            press(QKeySequence::MoveToNextPage);
            press(QKeySequence::MoveToNextPage);
            const int shown = view->verticalScrollBar()->value();
            QVERIFY(shown > 0);
            press(Qt::Key_Tab);
            QVERIFY(view->hasFocus());
            // Shift-selecting the next line from where Tab put the cursor: the copied text lies in
            // the fault but is not its beginning, so the cursor was not at the start.
            press(QKeySequence::SelectNextLine);
            press(QKeySequence::Copy);
            const QString copied = QGuiApplication::clipboard()->text();
            QVERIFY2(request.text.contains(copied) && !request.text.startsWith(copied), qPrintable(copied));
            // The view may move by at most one line's height after the focus change and the
            // selection.
            QVERIFY(qAbs(view->verticalScrollBar()->value() - shown) <= view->fontMetrics().lineSpacing());
            press(Qt::Key_Return);
        });
        QCOMPARE(showMessageBox(request), QMessageBox::Ok);
        QVERIFY(driver.allAnswered());
    }

    // Whatever a service put into a value, a record is the five lines of the
    // program and two empty ones.
    void filingLogRecordIsFiveLines_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("expected");
        // The forged value holds line breaks and fake Time, Name and Confirmation lines; shown is
        // that value with its CR and LF escaped.
        const QString forged = QStringLiteral("ok\n\n\nTime: 250327091502 \nName: T1134\r\nConfirmation: FORGED-TN-99");
        const QString shown = QStringLiteral(
            R"(ok\n\n\nTime: 250327091502 \nName: T1134\r\nConfirmation: FORGED-TN-99)");
        QTest::newRow("forged record in the message")
            << QStringList{"T1135", "", "TN-1", forged}
            << QStringList{"Name: T1135", "Result: ", "Confirmation: TN-1", "Msg: " + shown};
        QTest::newRow("forged record in the result and the confirmation")
            << QStringList{"T1013E", forged, "TN-2\rMsg: x", "done"}
            << QStringList{"Name: T1013E", "Result: " + shown, R"(Confirmation: TN-2\rMsg: x)", "Msg: done"};
        QTest::newRow("terminal escape") << QStringList{"T2SCH89", "", "TN-3", "\x1b[2J\x1b[31mcall 555-0100"}
                                         << QStringList{"Name: T2SCH89", "Result: ", "Confirmation: TN-3",
                                                        R"(Msg: \x1b[2J\x1b[31mcall 555-0100)"};
    }

    void filingLogRecordIsFiveLines()
    {
        QFETCH(QStringList, values);
        QFETCH(QStringList, expected);
        QString path;
        theApp()->getFilingLogPath(path, false);
        // Removing the log first leaves only this row's record in the file.
        QFile::remove(path);
        theApp()->appendFilingLog(values.at(0), values.at(1), values.at(2), values.at(3));
        const QByteArray bytes = readAll(path);
        // Every byte must be a newline or at least 0x20, so no raw CR, ESC or other control byte
        // gets into the file.
        for (const char c : bytes)
            QVERIFY2(c == '\n' || uchar(c) >= 0x20, bytes.constData());
        QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
        // Eight parts: Time, Name, Result, Confirmation and Msg, two empty lines, and the empty
        // part after the final newline.
        QCOMPARE(lines.size(), 8);
        // The time line varies, so it is taken off and matched by pattern; the other seven are
        // compared exactly.
        QVERIFY2(QRegularExpression(QStringLiteral("^Time: \\d{12} $")).match(lines.takeFirst()).hasMatch(),
                 bytes.constData());
        QCOMPARE(lines, expected + QStringList({"", "", ""}));
    }
};

int main(int argc, char* argv[])
{
    // Read before instance runs, so the test can prove theApp() was null until now.
    g_theAppWasNullBeforeInstance = theApp() == nullptr;
    // The application is made before the test object and before qExec, as widget tests need.
    TabWndApp* app = TabWndApp::instance(argc, argv);
    TestTabWndApp test;
    const int result = QTest::qExec(&test, argc, argv);
    // Deleted only after every test has run, including cleanupTestCase.
    delete app;
    return result;
}

#include "tst_tabwndapp.moc"
