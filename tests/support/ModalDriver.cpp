#include "ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace testsupport {

namespace {

// How often the driver looks for a new window while an event loop runs.
constexpr int POLL_MS = 10;
// How long a file dialog is given to take the chosen path: it takes it as
// soon as it can, so only a dialog that never does waits this long.
constexpr int CHOOSE_FILE_MS = 30000;

const char* const kUrlSchemes[] = {"http", "https", "file", "mailto"};

QString withoutMnemonic(QString text)
{
    return text.remove(QLatin1Char('&'));
}

} // namespace

ModalDriver::ModalDriver(int timeoutMs)
    : m_timeoutMs(timeoutMs)
{
    m_clock.start();
    for (const char* scheme : kUrlSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "recordUrl");
    QTimer::singleShot(POLL_MS, this, &ModalDriver::poll);
}

ModalDriver::~ModalDriver()
{
    m_ending = true;
    for (const char* scheme : kUrlSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    if (!m_script.empty())
        fail(QStringLiteral("%1 scripted window(s) never appeared").arg(m_script.size()), nullptr);
}

ModalDriver& ModalDriver::expect(Action action)
{
    return expectClass(nullptr, std::move(action));
}

ModalDriver& ModalDriver::expectClass(const char* className, Action action)
{
    m_script.push_back({className ? QString::fromLatin1(className) : QString(), std::move(action)});
    return *this;
}

bool ModalDriver::waitAllAnswered()
{
    return QTest::qWaitFor([this] { return allAnswered(); }, m_timeoutMs);
}

void ModalDriver::recordUrl(const QUrl& url)
{
    m_urls.append(url);
}

QWidget* ModalDriver::currentWindow() const
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::activeModalWidget();
}

bool ModalDriver::isBusy(QWidget* window) const
{
    for (const Busy& busy : m_busy) {
        if (busy.window == window)
            return true;
    }
    return false;
}

void ModalDriver::poll()
{
    // The next look is due even while an action below runs a nested loop.
    QTimer::singleShot(POLL_MS, this, &ModalDriver::poll);

    const qint64 now = m_clock.elapsed();
    for (int i = 0; i < m_busy.size();) {
        Busy& busy = m_busy[i];
        if (busy.handledAt < 0) { // its action is still running
            ++i;
            continue;
        }
        if (!busy.window || !busy.window->isVisible()) {
            m_busy.removeAt(i);
            continue;
        }
        if (now - busy.handledAt > m_timeoutMs) {
            QPointer<QWidget> window = busy.window;
            const QString description = busy.description;
            m_busy.removeAt(i);
            fail(QStringLiteral("still open %1 ms after its script ran: %2").arg(m_timeoutMs).arg(description), window);
            continue;
        }
        ++i;
    }

    QWidget* window = currentWindow();
    if (!window || isBusy(window)) {
        m_inactive = nullptr;
        return;
    }
    // A modal window takes keys and clicks once the window system has made
    // it active, which comes a while after it shows on a busy machine.
    if (window != QApplication::activePopupWidget() && !activeForWidgets(window)) {
        if (m_inactive != window) {
            m_inactive = window;
            m_inactiveSince = now;
        } else if (now - m_inactiveSince > m_timeoutMs) {
            m_inactive = nullptr;
            fail(QStringLiteral("not active %1 ms after it showed: %2").arg(m_timeoutMs).arg(describe(window)), window);
        }
        return;
    }
    m_inactive = nullptr;
    handle(window);
}

bool ModalDriver::activeForWidgets(QWidget* window)
{
    if (QApplication::activeWindow() == window)
        return true;
    // A window shown again keeps the window system's focus, which the
    // widgets dropped when it hid: no activation comes for it, so the
    // widgets are told what the window system holds.
    if (window->windowHandle() && window->windowHandle() == QGuiApplication::focusWindow())
        QApplication::setActiveWindow(window);
    return QApplication::activeWindow() == window;
}

void ModalDriver::handle(QWidget* window)
{
    const QString description = describe(window);
    if (m_script.empty()) {
        fail(QStringLiteral("a window came that no script answers: %1").arg(description), window);
        return;
    }
    Step step = std::move(m_script.front());
    m_script.pop_front();
    if (!step.className.isEmpty() && !window->inherits(step.className.toLatin1().constData())) {
        fail(QStringLiteral("a %1 was scripted, but came: %2").arg(step.className, description), window);
        return;
    }

    QPointer<QWidget> guard(window);
    m_busy.append({guard, -1, description});
    step.action(window);
    for (int i = 0; i < m_busy.size(); ++i) {
        if (m_busy[i].window == guard && m_busy[i].handledAt < 0) {
            if (!guard || !guard->isVisible())
                m_busy.removeAt(i);
            else
                m_busy[i].handledAt = m_clock.elapsed();
            break;
        }
    }
}

void ModalDriver::fail(const QString& message, QWidget* window)
{
    m_failures.append(message);
    if (window)
        closeWindow(window);
    if (m_failsTest && !QTest::currentTestFailed())
        QTest::qFail(qPrintable(QStringLiteral("modal-window driver: ") + message), __FILE__, __LINE__);
    else
        qWarning("modal-window driver: %s", qPrintable(message));
}

void ModalDriver::closeWindow(QWidget* window)
{
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else
        window->close();
}

QString ModalDriver::describe(const QWidget* window)
{
    QString text = QString::fromLatin1(window->metaObject()->className());
    if (!window->windowTitle().isEmpty())
        text += QStringLiteral(" \"%1\"").arg(window->windowTitle());
    if (const auto* box = qobject_cast<const QMessageBox*>(window))
        text += QStringLiteral(": %1").arg(box->text());
    return text;
}

ModalDriver::Action ModalDriver::accept()
{
    return [](QWidget* window) {
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->accept();
        else
            window->close();
    };
}

ModalDriver::Action ModalDriver::reject()
{
    return [](QWidget* window) { closeWindow(window); };
}

ModalDriver::Action ModalDriver::answer(QMessageBox::StandardButton button)
{
    return [button](QWidget* window) {
        QAbstractButton* target = nullptr;
        if (auto* box = qobject_cast<QMessageBox*>(window))
            target = box->button(button);
        else if (auto* buttons = window->findChild<QDialogButtonBox*>())
            target = buttons->button(QDialogButtonBox::StandardButton(int(button)));
        if (target)
            target->click();
        else
            qWarning("modal-window driver: no such button in %s", qPrintable(describe(window)));
    };
}

ModalDriver::Action ModalDriver::click(const QString& text)
{
    return [text](QWidget* window) {
        if (!clickButton(window, text))
            qWarning("modal-window driver: no button \"%s\" in %s", qPrintable(text), qPrintable(describe(window)));
    };
}

ModalDriver::Action ModalDriver::enterText(const QString& text)
{
    return [text](QWidget* window) {
        if (auto* input = qobject_cast<QInputDialog*>(window)) {
            input->setTextValue(text);
            input->accept();
        }
    };
}

ModalDriver::Action ModalDriver::chooseFile(const QString& path)
{
    return [path](QWidget* window) {
        QPointer<QFileDialog> dialog = qobject_cast<QFileDialog*>(window);
        if (!dialog)
            return;
        dialog->selectFile(path);
        // The whole path typed into the name box, as a person may do: the
        // dialog takes it whatever its folder list has loaded so far. A list
        // still loading may refuse a try, so the tries go on for a while (a
        // busy machine loads slowly), and a dialog caught before it shows is
        // waited for.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QElapsedTimer clock;
        clock.start();
        bool tried = false;
        while (dialog && clock.elapsed() < CHOOSE_FILE_MS) {
            if (dialog->isVisible()) {
                if (name)
                    name->setText(path);
                static_cast<QDialog*>(dialog.data())->accept();
                tried = true;
                if (!dialog || !dialog->isVisible())
                    break;
            } else if (tried) {
                break;
            }
            QTest::qWait(20);
        }
    };
}

ModalDriver::Action ModalDriver::chooseMenuItem(const QString& text)
{
    return [text](QWidget* window) {
        auto* menu = qobject_cast<QMenu*>(window);
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            if (withoutMnemonic(action->text()) == text && action->isEnabled()) {
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        qWarning("modal-window driver: no menu item \"%s\"", qPrintable(text));
    };
}

void ModalDriver::typeInto(QLineEdit* edit, const QString& text)
{
    typeText(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

void ModalDriver::typeText(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(edit, c.toLatin1());
        } else {
            // A key the test's keyboard table does not know: its text alone,
            // as an input method delivers it.
            QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

bool ModalDriver::typeInto(QWidget* window, const QString& objectName, const QString& text)
{
    auto* edit = window->findChild<QLineEdit*>(objectName);
    if (!edit)
        return false;
    typeInto(edit, text);
    return true;
}

bool ModalDriver::typeText(QWidget* window, const QString& objectName, const QString& text)
{
    auto* edit = window->findChild<QLineEdit*>(objectName);
    if (!edit)
        return false;
    typeText(edit, text);
    return true;
}

bool ModalDriver::clickButton(QWidget* window, const QString& text)
{
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (withoutMnemonic(button->text()) == text && button->isVisible() && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}

} // namespace testsupport
