#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <deque>
#include <functional>
#include <vector>

class QLineEdit;

namespace testsupport {

// Answers the modal windows a test makes the program open, so that no test
// ever waits for a person.
//
// The test scripts, in order, what to do with each modal window that will
// come: a dialog or wizard in exec(), a message box, Qt's own file and input
// dialogs (the offscreen platform has no native ones), a popup menu in
// QMenu::exec. While the program runs an event loop the driver looks for
// the active modal window or popup, hands the first one it has not handled
// yet to the next scripted action, and expects the action to close it. A
// modal window is handed over once it is the active window, its focus in
// place, as a person meets it.
//
// A failure closes the window (reject, or close) and fails the running test:
//  - a window appears with nothing scripted for it;
//  - a scripted window is of another class than the script asked for;
//  - a modal window is not active timeoutMs after the driver saw it;
//  - a window is still open timeoutMs after its action ran;
//  - scripted windows never came (checked by allAnswered and at the
//    driver's end).
// An action may open a further modal window (Browse in a dialog): that one
// takes the next script, inside the first action.
//
// While it lives, URLs the program opens (QDesktopServices::openUrl, links
// of labels) are recorded instead of opening a browser.
//
//     ModalDriver driver;
//     driver.expect(ModalDriver::answer(QMessageBox::Yes));
//     driver.expect<QFileDialog>([&](QFileDialog* d) { ModalDriver::chooseFile(d, path); });
//     view.onSomething();
//     QVERIFY(driver.allAnswered());
class ModalDriver : public QObject
{
    Q_OBJECT

public:
    using Action = std::function<void(QWidget* window)>;

    // Only a failing test waits this long: far past what a loaded machine
    // takes to show, activate or close a window.
    static constexpr int DEFAULT_TIMEOUT_MS = 30000;

    explicit ModalDriver(int timeoutMs = DEFAULT_TIMEOUT_MS);
    // Fails the test when scripted windows never came (unless it failed already).
    ~ModalDriver() override;

    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    // Scripts the next window: any window.
    ModalDriver& expect(Action action);
    // Scripts the next window, which must be a Window (QWizard, QFileDialog,
    // QMenu, the program's own dialog class ...).
    template <typename Window, typename F>
    ModalDriver& expect(F action)
    {
        return expectClass(Window::staticMetaObject.className(), [action](QWidget* window) {
            if (auto* typed = qobject_cast<Window*>(window))
                action(typed);
        });
    }

    // Every scripted window came and its action closed it.
    bool allAnswered() const { return m_script.empty() && m_busy.isEmpty(); }
    // Runs the event loop until allAnswered, at most timeoutMs; returns allAnswered.
    bool waitAllAnswered();
    // Scripts not used yet (they are dropped).
    int pending() const { return int(m_script.size()); }

    // Every failure so far, in words. With failsTest off, failures are only
    // collected here (for a test of the driver itself).
    const QStringList& failures() const { return m_failures; }
    void setFailsTest(bool fails) { m_failsTest = fails; }

    // URLs the program asked the desktop to open.
    const QList<QUrl>& openedUrls() const { return m_urls; }

    // Ready-made actions.
    // accept() / reject() of a dialog; a menu is closed without a choice.
    static Action accept();
    static Action reject();
    // Clicks the button of a message box or of a dialog's button box.
    // (the two enums share their values).
    static Action answer(QMessageBox::StandardButton button);
    // Clicks the window's button with that text (mnemonic & ignored).
    static Action click(const QString& text);
    // A QInputDialog: types the text, then Ok.
    static Action enterText(const QString& text);
    // A QFileDialog: chooses the file or folder, then accepts.
    static Action chooseFile(const QString& path);
    // A QMenu: chooses the item with that text, as Return on it does.
    static Action chooseMenuItem(const QString& text);

    // What a person does in an editor: select all, type, press Return (which
    // ends the editing). Works on any line editor of a window.
    static void typeInto(QLineEdit* edit, const QString& text);
    // The editor of that object name in the window, typed into; false when
    // there is none.
    static bool typeInto(QWidget* window, const QString& objectName, const QString& text);
    // The same without the Return, which in a wizard presses its default
    // button: the text waits in the editor for Finish or a move of focus.
    static void typeText(QLineEdit* edit, const QString& text);
    static bool typeText(QWidget* window, const QString& objectName, const QString& text);
    // The window's button with that text clicked; false when there is none.
    static bool clickButton(QWidget* window, const QString& text);

private slots:
    void poll();
    void recordUrl(const QUrl& url);

private:
    struct Step
    {
        QString className; // empty: any window
        Action action;
    };
    struct Busy
    {
        QPointer<QWidget> window;
        qint64 handledAt; // ms on m_clock; -1 while its action runs
        QString description;
    };

    ModalDriver& expectClass(const char* className, Action action);
    QWidget* currentWindow() const;
    bool isBusy(QWidget* window) const;
    // Whether the window is the widgets' active window, once they are told
    // what the window system holds.
    static bool activeForWidgets(QWidget* window);
    void handle(QWidget* window);
    void fail(const QString& message, QWidget* window);
    static void closeWindow(QWidget* window);
    static QString describe(const QWidget* window);

    int m_timeoutMs;
    bool m_failsTest = true;
    bool m_ending = false;
    std::deque<Step> m_script;
    QList<Busy> m_busy;
    QStringList m_failures;
    QList<QUrl> m_urls;
    QElapsedTimer m_clock;
    // The modal window waiting to become active, since m_inactiveSince.
    QPointer<QWidget> m_inactive;
    qint64 m_inactiveSince = 0;
};

} // namespace testsupport
