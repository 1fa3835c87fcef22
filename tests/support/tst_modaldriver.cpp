// The modal-window driver itself: each kind of window it answers, and the
// failures that keep a test from waiting for a person.
#include "ModalDriver.h"

#include <QDesktopServices>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace testsupport;

// Each slot builds its own ModalDriver on the stack, so scripts, failures and opened URLs never
// carry over from one test function to the next.
class TestModalDriver : public QObject
{
    Q_OBJECT

private slots:
    void answersDialogsInScriptOrder()
    {
        ModalDriver driver;
        // expect returns the driver, so calls chain; scripts are used in the order given, so the
        // first window shown gets accept and the second gets reject.
        driver.expect(ModalDriver::accept()).expect(ModalDriver::reject());
        QDialog first;
        QDialog second;
        QCOMPARE(first.exec(), int(QDialog::Accepted));
        QCOMPARE(second.exec(), int(QDialog::Rejected));
        // Checked only after both exec calls have returned, once each script has met its window.
        QVERIFY(driver.allAnswered());
        QVERIFY(driver.failures().isEmpty());
    }

    void answersMessageBoxes_data()
    {
        QTest::addColumn<int>("button");
        // The button is stored as an int, and the test casts it back to StandardButton for the
        // script; question's result is compared as an int.
        QTest::newRow("yes") << int(QMessageBox::Yes);
        QTest::newRow("no") << int(QMessageBox::No);
    }

    void answersMessageBoxes()
    {
        QFETCH(int, button);
        ModalDriver driver;
        driver.expect(ModalDriver::answer(QMessageBox::StandardButton(button)));
        QCOMPARE(int(QMessageBox::question(nullptr, "t", "Go on?")), button);
        QVERIFY(driver.allAnswered());
    }

    void answersQtFileAndInputDialogs()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The file is created empty on disk and carries the suffix named in the open dialog's
        // filter, so the path the script chooses is one the dialog lists.
        const QString file = dir.filePath("ret.qlt");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(QDir(dir.path()).mkdir("sub"));

        ModalDriver driver;
        // Three scripts answer the three windows opened below, in order: the typed form of expect
        // hands the first callback a QFileDialog*, and the other two take the driver's ready-made
        // answers.
        driver.expect<QFileDialog>([&](QFileDialog* d) { ModalDriver::chooseFile(file)(d); })
            .expect(ModalDriver::chooseFile(dir.filePath("sub")))
            .expect(ModalDriver::enterText("case 7"));
        QCOMPARE(QFileDialog::getOpenFileName(nullptr, "Open", dir.path(), "*.qlt"), file);
        QCOMPARE(QFileDialog::getExistingDirectory(nullptr, "Folder", dir.path()), dir.filePath("sub"));
        // ok starts false, so the check after getText shows the script accepted the input dialog.
        bool ok = false;
        QCOMPARE(QInputDialog::getText(nullptr, "t", "Id:", QLineEdit::Normal, QString(), &ok), QString("case 7"));
        QVERIFY(ok);
        QVERIFY(driver.allAnswered());
    }

    void choosesPopupMenuItems()
    {
        QMenu menu;
        menu.addAction("&Add a Slip");
        QAction* remove = menu.addAction("Remove");
        ModalDriver driver;
        driver.expect<QMenu>([](QMenu* m) { ModalDriver::chooseMenuItem("Remove")(m); }).expect(ModalDriver::reject());
        // The first exec is answered by choosing Remove and returns that action; the second is
        // rejected and returns null.
        QCOMPARE(menu.exec(QPoint(10, 10)), remove);
        QCOMPARE(menu.exec(QPoint(10, 10)), static_cast<QAction*>(nullptr));
        QVERIFY(driver.allAnswered());
    }

    // A person meets a window once the window system has made it active,
    // a click into it giving its editor the focus: so does a script, also
    // of the first window of a test run alone and of a window shown again.
    void scriptsMeetTheWindowActive_data()
    {
        QTest::addColumn<bool>("messageBox");
        QTest::addColumn<int>("showings");
        QTest::newRow("a dialog") << false << 1;
        QTest::newRow("a message box") << true << 1;
        QTest::newRow("a dialog shown a second time") << false << 2;
    }

    void scriptsMeetTheWindowActive()
    {
        QFETCH(bool, messageBox);
        QFETCH(int, showings);
        ModalDriver driver;
        // Both vectors are filled inside the scripts, one entry per showing, and are then compared
        // with showings copies of the expected value.
        QVector<QWidget*> active;
        QVector<bool> focusedByClick;
        for (int i = 0; i < showings; ++i) {
            // One script for each showing, because each exec of the same window takes the next
            // script.
            driver.expect([&](QWidget* shown) {
                active << QApplication::activeWindow();
                auto* edit = shown->findChild<QLineEdit*>();
                // The click alone is what should give the editor focus; hasFocus is read right
                // after it.
                QTest::mouseClick(edit, Qt::LeftButton);
                focusedByClick << edit->hasFocus();
                ModalDriver::accept()(shown);
            });
        }
        // A program that takes a while to build its window shows it when the
        // driver's next look is due, before the window system activates it.
        QTest::qSleep(50);
        // The unique_ptr owns the window, and the QLineEdit made next is its Qt child, so it is
        // deleted along with the window.
        std::unique_ptr<QDialog> window(messageBox ? new QMessageBox(QMessageBox::Information, "t", "text")
                                                   : new QDialog);
        // Every script finds this editor with findChild; without it, edit would be null in the
        // click.
        new QLineEdit(window.get());
        for (int i = 0; i < showings; ++i)
            window->exec();
        QVERIFY(driver.allAnswered());
        // For each showing, the active window seen from inside the script must be this window,
        // including when it is shown a second time.
        QCOMPARE(active, QVector<QWidget*>(showings, window.get()));
        QCOMPARE(focusedByClick, QVector<bool>(showings, true));
    }

    // An action may open a further window; it takes the next script.
    void answersAWindowOpenedByAnAction()
    {
        ModalDriver driver;
        QString typed;
        // This script opens an input dialog, parented to the outer window, while it is still
        // running; the driver answers that dialog with the next script, enterText, and only after
        // getText returns does this script accept the outer dialog.
        driver.expect([&](QWidget* w) {
            bool ok = false;
            typed = QInputDialog::getText(w, "inner", "x", QLineEdit::Normal, QString(), &ok);
            static_cast<QDialog*>(w)->accept();
        });
        driver.expect(ModalDriver::enterText("inside"));
        QDialog outer;
        QCOMPARE(outer.exec(), int(QDialog::Accepted));
        QCOMPARE(typed, QString("inside"));
        QVERIFY(driver.allAnswered());
    }

    void recordsOpenedUrlsInsteadOfABrowser()
    {
        ModalDriver driver;
        // While a driver exists, openUrl is expected to return true and each URL is recorded in
        // call order, including a local path with an ampersand.
        QVERIFY(QDesktopServices::openUrl(QUrl("https://example.invalid/wac")));
        QVERIFY(QDesktopServices::openUrl(QUrl::fromLocalFile("/tmp/a&b.pdf")));
        QCOMPARE(driver.openedUrls(),
                 (QList<QUrl>{QUrl("https://example.invalid/wac"), QUrl::fromLocalFile("/tmp/a&b.pdf")}));
    }

    // Failures are collected here instead of failing this test.
    void failures_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("expected");
        QTest::newRow("an unanswered dialog") << "unanswered"
                                              << "still open";
        QTest::newRow("an unscripted dialog") << "unscripted"
                                              << "no script answers";
        QTest::newRow("another class than scripted") << "wrong class"
                                                     << "a QFileDialog was scripted";
    }

    void failures()
    {
        QFETCH(QString, situation);
        QFETCH(QString, expected);
        // A 300 ms time-out keeps every failing row short; the check below holds the elapsed time
        // under half of DEFAULT_TIMEOUT_MS.
        const int timeout = 300;
        ModalDriver driver(timeout);
        // With setFailsTest(false), failures are only collected in failures(), which the checks
        // below read, and this test does not fail.
        driver.setFailsTest(false);
        // "unscripted" adds no script; "unanswered" adds one that does nothing, so the dialog
        // stays open until the time-out; "wrong class" scripts a QFileDialog, but a plain QDialog
        // is shown.
        if (situation == "unanswered")
            driver.expect([](QWidget*) {});
        else if (situation == "wrong class")
            driver.expect<QFileDialog>([](QFileDialog* d) { ModalDriver::accept()(d); });

        QDialog dialog;
        QElapsedTimer clock;
        clock.start();
        // In every row the driver ends by closing the dialog as rejected, and records exactly one
        // failure whose text names the situation.
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        // At its own time-out, long before the default one.
        QVERIFY2(clock.elapsed() < ModalDriver::DEFAULT_TIMEOUT_MS / 2, "the driver closed the window in time");
        QCOMPARE(driver.failures().size(), 1);
        QVERIFY2(driver.failures().first().contains(expected), qPrintable(driver.failures().first()));
    }

    void aScriptedWindowThatNeverCameIsReported()
    {
        // No window is ever shown: waitAllAnswered gives up after the 100 ms time-out, and pending
        // still counts the one unused script. A script that never met a window adds no entry to
        // failures.
        ModalDriver driver(100);
        driver.setFailsTest(false);
        driver.expect(ModalDriver::accept());
        QVERIFY(!driver.waitAllAnswered());
        QCOMPARE(driver.pending(), 1);
        QVERIFY(driver.failures().isEmpty());
    }
};

QTEST_MAIN(TestModalDriver)
#include "tst_modaldriver.moc"
