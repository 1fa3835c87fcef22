/*
 * Runs the program's main window: it builds the toolbar and status bar and keeps a QStackedWidget
 * whose pages are the welcome view and one Form_Return per open return. Each menu command goes to
 * the return view in front. Opening runs actionOpenReturn, then openReturnFile (load, find the
 * taxpayer, record the file), then openReturnView and bringToFront, which calls updateTitle to set
 * the title and enable or disable the return commands. m_openCount rises in openReturnView and
 * falls in removeView. Quit, window close and session end all pass through mayEnd. A version check
 * is posted once after the first paint that follows each show.
 */
#include "MainWindow.h"

#include "ActionShowReturn.h"
#include "EntityEntry.h"
#include "FileNames.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "Messages.h"
#include "PreferenceDlg.h"
#include "QWebClient.h"
#include "ReplyText.h"
#include "TabWndApp.h"
#include "ViewIntroduction.h"
#include "WaitCursor.h"
#include "ui_MainWindow.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QSessionManager>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>

namespace {

const char* const kProductName = "Quillet 2024";

// A taxpayer deduced from a main form names a client only by a name or a
// number: a person's Schedule 89 or a partnership's T106, as the program
// makes them, give a corporation with neither.
bool namesClient(const EntityEntry& entity)
{
    // Trimming makes a whitespace-only value count as empty, so a name of "  " with an empty
    // government ID gives false and the caller falls back to the taxpayer selected in the list.
    return !entity.getName().trimmed().isEmpty() || !entity.getGovID().trimmed().isEmpty();
}

// The toolbar's entries, in order (null: a separator).
struct ToolbarEntry
{
    // A pointer to member lets the table be a constant array, read against the live ui object with
    // ui->* in setupActions.
    QAction* Ui_MainWindow::*action;
    const char* icon;
    const char* iconText;
};

// Toolbar order follows this array; an entry with a null action becomes a separator.
const ToolbarEntry kToolbar[] = {
    {&Ui_MainWindow::actionSave_Return, ":/images/images/icon_disk.ico", "&Save"},
    {&Ui_MainWindow::actionClose_Return, ":/images/images/icon_close.ico", "&Close"},
    {&Ui_MainWindow::actionMaximize_View, ":/images/images/icon_view.ico", "&Toggle"},
    {nullptr, nullptr, nullptr},
    {&Ui_MainWindow::actionValidate_Return, ":/images/images/icon_validate.ico", "&Validate"},
    {&Ui_MainWindow::actionT2Cor, ":/images/images/icon_atom.ico", "File &Online"},
    {&Ui_MainWindow::actionGenerate_Print_pdf_Files, ":/images/images/icon_printer.ico", "&Print"},
    {nullptr, nullptr, nullptr},
    {&Ui_MainWindow::actionPreference, ":/images/images/icon_setting.ico", "&Preference"},
};

// The commands that need a return view in front.
QAction* Ui_MainWindow::*const kReturnActions[] = {
    &Ui_MainWindow::actionSave_Return,
    &Ui_MainWindow::actionClose_Return,
    &Ui_MainWindow::actionMaximize_View,
    &Ui_MainWindow::actionValidate_Return,
    &Ui_MainWindow::actionT2Cor,
    &Ui_MainWindow::actionGenerate_Print_pdf_Files,
    &Ui_MainWindow::actionSend_Return_File_to_Brantock,
};

} // namespace

// The icons live in the core library's resources, which a static library
// must register itself (outside any namespace).
static void initImages()
{
    Q_INIT_RESOURCE(images);
}

MainWindow* MainWindow::instance(QWidget* parent)
{
    // Function-local static: the window is built on the first call only, so the parent passed on
    // any later call is ignored.
    static MainWindow* window = new MainWindow(theApp(), parent);
    return window;
}

MainWindow::MainWindow(TabWndApp* app, QWidget* parent)
    : QMainWindow(parent)
    , m_app(app)
    , ui(new Ui_MainWindow)
{
    // The resources are registered before setupUi and setupActions load icons from them.
    initImages();
    ui->setupUi(this);
    setupActions();

    // The welcome view is the stack's first page and the page shown until a return opens.
    m_welcome = new ViewIntroduction(app, this, ui->stackedWidget);
    ui->stackedWidget->addWidget(m_welcome);
    ui->stackedWidget->setCurrentWidget(m_welcome);

    m_status1 = new QLabel(this);
    m_status2 = new QLabel(this);
    m_status3 = new QLabel(this);
    // Of the status bar's permanent space, the third label gets half and the first two a quarter
    // each; m_status2 carries "File saved".
    const int stretch[] = {1, 1, 2};
    QLabel* labels[] = {m_status1, m_status2, m_status3};
    for (int i = 0; i < 3; ++i) {
        labels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        ui->statusbar->addPermanentWidget(labels[i], stretch[i]);
    }

    // These slots are wired by hand; the on_..._triggered slots that follow uic's naming pattern
    // are left to the connection by name that setupUi performs.
    connect(ui->actionOpen_from_File, &QAction::triggered, this, &MainWindow::actionOpenReturn);
    connect(ui->actionSave_Return, &QAction::triggered, this, &MainWindow::actionSaveReturn);
    connect(ui->actionClose_Return, &QAction::triggered, this, &MainWindow::actionCloseReturn);
    connect(ui->actionWelcome, &QAction::triggered, this, &MainWindow::actionShowWelcome);
    connect(ui->actionT2Cor, &QAction::triggered, this, &MainWindow::on_actionFilingForm);
    connect(ui->actionGet_WAC, &QAction::triggered, this, &MainWindow::on_actionGetWAC);
    connect(ui->actionGet_DAC, &QAction::triggered, this, &MainWindow::on_actionGetDAC);
    connect(ui->actionQuit, &QAction::triggered, this, &MainWindow::actionQuit);
    // A direct connection runs the handler inside the session manager's call, while the manager
    // reference it receives is still valid.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &MainWindow::onCommitDataRequest, Qt::DirectConnection);
    // The welcome view is in front here, so this also disables every return command.
    updateTitle();
}

MainWindow::~MainWindow()
{
    ui->stackedWidget->close();
    delete m_welcome;
    delete ui;
}

void MainWindow::setupActions()
{
    for (const ToolbarEntry& entry : kToolbar) {
        if (!entry.action) {
            ui->toolBar->addSeparator();
            continue;
        }
        // Resolves the member pointer against this window's ui to get the actual action.
        QAction* action = ui->*entry.action;
        action->setIcon(QIcon(QString::fromLatin1(entry.icon)));
        action->setIconText(QString::fromLatin1(entry.iconText));
        ui->toolBar->addAction(action);
    }
    // Only the debug configuration adds the Help-menu entry; otherwise m_generatePrintFiles stays
    // null.
    if (m_app && m_app->config.MODEDEBUG) {
        m_generatePrintFiles = new QAction(QStringLiteral("Generate Print Files"), this);
        ui->menuHelp_License->addAction(m_generatePrintFiles);
        connect(m_generatePrintFiles, &QAction::triggered, this, &MainWindow::actionGeneratePrintFiles);
    }
}

Form_Return* MainWindow::currentView() const
{
    // The cast gives null when the welcome view is in front, which the callers read as "no return
    // in front".
    return qobject_cast<Form_Return*>(ui->stackedWidget->currentWidget());
}

void MainWindow::updateTitle()
{
    QString title = QString::fromLatin1(kProductName);
    if (m_app && m_app->config.MODEDEBUG)
        title += QStringLiteral(" - Testing");
    Form_Return* view = currentView();
    if (view)
        title += QStringLiteral(" - %1").arg(view->getTitleText());
    else
        title = QStringLiteral("%1 - Release date: %2").arg(title, QLatin1String(RELEASE_DATE));
    setWindowTitle(title);
    // Each command in kReturnActions is enabled exactly when a return view is in front.
    for (QAction* Ui_MainWindow::*action : kReturnActions)
        (ui->*action)->setEnabled(view != nullptr);
    updateSavedStatus();
}

void MainWindow::updateSavedStatus()
{
    Form_Return* view = currentView();
    // m_savedView is a QPointer, so it reads null once that view is deleted. The status clears
    // then, when another page is in front, or when the saved return has changed since.
    if (!m_savedView || view != m_savedView || view->hasChanges()) {
        m_savedView = nullptr;
        m_status2->clear();
    }
}

Form_Return* MainWindow::viewForCommand()
{
    Form_Return* view = currentView();
    if (m_openCount == 0 || !view)
        return nullptr;
    // The edit still in the focused editor goes into the return first, so save, validate, print
    // and filing see it.
    view->takePendingEdit();
    return view;
}

void MainWindow::bringToFront(QWidget* view)
{
    // The edit is taken only from a different return leaving the front; bringing the same view
    // forward again takes nothing.
    if (Form_Return* leaving = currentView(); leaving && leaving != view)
        leaving->takePendingEdit();
    ui->stackedWidget->setCurrentWidget(view);
    updateTitle();
}

bool MainWindow::canOpenMore()
{
    // With MAX_OPEN_RETURNS at 2, a third open attempt gets the critical message and false.
    if (m_openCount < MAX_OPEN_RETURNS)
        return true;
    showTitledMessage(MessageRequest::Critical, QString::fromLatin1(kProductName),
                      QStringLiteral("Maximum number of returns are opened already. Please close some first!"));
    return false;
}

int MainWindow::openReturnView(const QFileInfo* fileInfo, IndividualTaxData* data)
{
    // The count is raised before the view is built, and the view receives the new count; the first
    // open view gets 1.
    ++m_openCount;
    // Totals are computed before the view shows them.
    data->calculateAll(nullptr);
    auto* view = new Form_Return(fileInfo, data, this, ui->stackedWidget, m_openCount);
    ui->stackedWidget->addWidget(view);
    // The view's action in the Windows menu brings it forward through actionShowReturn, which
    // finds the view from sender().
    ui->menuWindows->addAction(view->getAction());
    connect(view->getAction(), &QAction::triggered, this, &MainWindow::actionShowReturn);
    // Any change to the return clears "File saved".
    connect(view, &Form_Return::returnChanged, this, &MainWindow::updateSavedStatus);
    bringToFront(view);
    return 0;
}

void MainWindow::tellNotOpened(const QString& path, const QString& reason)
{
    // A file name may hold anything but "/": shown on one line, as it is.
    showInfoMessage(QStringLiteral("The file %1 cannot be opened: %2.").arg(escapedLine(path), reason));
}

bool MainWindow::takeSelectedTaxpayer(const QString& path, IndividualTaxData& doc)
{
    // Many files (a T1135, an RC59, an NR5, a person's Schedule 89 ...) do
    // not tell whose they are: such a file opens for the taxpayer the person
    // picks in the list.
    const EntityEntry* selected = m_welcome->selectedEntity();
    if (!selected) {
        tellNotOpened(path, QStringLiteral("the program cannot tell from it which client it belongs to; select the "
                                           "taxpayer in the list first"));
        return false;
    }
    // The list's entry dies at its next reload: the return keeps a copy.
    doc.setEntity(selected);
    const QString question = QStringLiteral("The program cannot tell from the file %1 which client it belongs to.\n"
                                            "Open it as a return of \"%2\", the taxpayer selected in the list?")
                                 .arg(escapedLine(path), escapedLine(doc.getEntity()->getName()));
    return askYesNo(question);
}

void MainWindow::openReturnFile(const QString& path)
{
    // Any exception is only logged; the unique_ptr frees a return that has not yet been handed to
    // a view.
    try {
        int err = 0;
        QString reason;
        IndividualTaxData* data = IndividualTaxData::loadReturn(0, nullptr, path, &err, &reason);
        // loadReturn may return an object together with an error; it is deleted either way, and
        // deleting null does nothing.
        if (!data || err != 0) {
            delete data;
            tellNotOpened(path, reason);
            return;
        }
        std::unique_ptr<IndividualTaxData> doc(data);
        // The next Open dialog starts in this file's folder.
        m_app->lastOpenPath = QFileInfo(path).canonicalPath();

        std::unique_ptr<EntityEntry> entity(doc->deduceEntity());
        if (entity && namesClient(*entity)) {
            // The id is set on the return's own entity, not on the deduced one held by the
            // unique_ptr. findEntityId below 1 means the taxpayer is not stored yet, so saveEntity
            // stores it and its result becomes the id.
            doc->setEntity(entity.get());
            EntityEntry* own = doc->getEntity();
            if (m_app->findEntityId(own) < 1)
                own->setId(m_app->saveEntity(own));
        } else if (!takeSelectedTaxpayer(path, *doc)) {
            // On refusal or No, returning here lets the unique_ptr delete the loaded return.
            return;
        }
        const EntityEntry* own = doc->getEntity();

        // One record per file: a record kept under another taxpayer (one
        // removed since, or the one it was opened for before) moves to this one.
        int found = m_app->findReturnFileId(own->getId(), path);
        if (found < 1)
            found = m_app->findReturnFileIdOfAnyTaxpayer(path);
        const int saved = m_app->saveReturnFileRecord(own->getId(), found, doc->getMainFormType(), path);
        // An existing record keeps its id; when none was found (found is 0), the id returned by
        // saveReturnFileRecord is used.
        doc->setRecordId(found > 0 ? found : saved);

        const QFileInfo info(path);
        // release() hands ownership to the view, so the unique_ptr no longer deletes it.
        openReturnView(&info, doc.release());
        ui->statusbar->showMessage(QStringLiteral("File read successfully"));
    } catch (...) {
        qWarning("opening %s ended with an exception", qPrintable(path));
    }
}

void MainWindow::actionOpenReturn()
{
    if (!canOpenMore())
        return;
    // The dialog starts in the last folder opened from, else in the configured return folder.
    const QString start = !m_app->lastOpenPath.isEmpty() ? QString(m_app->lastOpenPath)
                                                         : QString(m_app->config.RetPath);
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open Return File"), start,
                                                      QStringLiteral("*.qlt files (*.qlt);;All files (*.*)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    openReturnFile(path);
}

void MainWindow::actionSaveReturn()
{
    Form_Return* view = viewForCommand();
    if (!view)
        return;
    // The return is recalculated so the saved file holds current totals.
    view->getReturn()->calculateAll(nullptr);
    CString path;
    const bool saved = view->save(path);
    // updateTitle runs updateSavedStatus, which clears any earlier "File saved" first; a
    // successful save then sets the new one.
    updateTitle();
    if (saved) {
        m_savedView = view;
        m_status2->setText(QStringLiteral("File saved"));
    }
}

void MainWindow::removeView(Form_Return* view)
{
    QStackedWidget* stack = ui->stackedWidget;
    // The index is read before removal. The page after the removed one moves into that index, and
    // qMin clamps when the last page went. Example: with [welcome, A, B], removing B (index 2)
    // leaves two pages and shows index 1, which is A.
    const int index = stack->indexOf(view);
    stack->removeWidget(view);
    if (stack->count() > 0)
        stack->setCurrentIndex(qMin(index, stack->count() - 1));
    delete view; // its Windows-menu entry goes with it
    --m_openCount;
    updateTitle();
}

void MainWindow::actionCloseReturn()
{
    Form_Return* view = viewForCommand();
    if (!view)
        return;
    QString path;
    // When closeReturn refuses, the view stays open and only the title is refreshed.
    if (!view->closeReturn(path)) {
        updateTitle();
        return;
    }
    removeView(view);
}

void MainWindow::takePendingEdits()
{
    QStackedWidget* stack = ui->stackedWidget;
    for (int i = 0; i < stack->count(); ++i) {
        if (auto* view = qobject_cast<Form_Return*>(stack->widget(i)))
            view->takePendingEdit();
    }
}

bool MainWindow::mayEnd()
{
    takePendingEdits();
    QStackedWidget* stack = ui->stackedWidget;
    // Views are visited in stack order, and the first failed close stops the loop with that view
    // in front.
    for (int i = 0; i < stack->count(); ++i) {
        auto* view = qobject_cast<Form_Return*>(stack->widget(i));
        // The welcome page and unchanged returns are passed over without a question.
        if (!view || !view->hasChanges())
            continue;
        bringToFront(view);
        QString path;
        if (!view->closeReturn(path))
            return false;
    }
    return true;
}

void MainWindow::discardAllViews()
{
    QStackedWidget* stack = ui->stackedWidget;
    // Walking backwards keeps the indexes still to be visited valid as pages are removed.
    for (int i = stack->count() - 1; i >= 0; --i) {
        if (auto* view = qobject_cast<Form_Return*>(stack->widget(i)))
            removeView(view);
    }
    // The welcome view is put in front explicitly, whatever page removeView last selected.
    stack->setCurrentWidget(m_welcome);
    updateTitle();
}

void MainWindow::actionQuit()
{
    // The application quits only after every changed return has been settled.
    if (mayEnd())
        QCoreApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // While the session ends, its commit request has asked already.
    event->setAccepted(qApp->isSavingSession() ? m_sessionMayEnd : mayEnd());
}

bool MainWindow::commitSession(bool interactionAllowed)
{
    // Without interaction no dialog may appear: edits go into their returns, nothing is written to
    // disk, and the session may end.
    if (!interactionAllowed) {
        takePendingEdits();
        m_sessionMayEnd = true;
        return true;
    }
    // The answer is stored for closeEvent, which receives the close sent while the session is
    // saving.
    m_sessionMayEnd = mayEnd();
    return m_sessionMayEnd;
}

void MainWindow::onCommitDataRequest(QSessionManager& manager)
{
    const bool interact = manager.allowsInteraction();
    const bool ends = commitSession(interact);
    // Releasing hands interaction back to the session manager once any questions are done.
    if (interact)
        manager.release();
    // cancel() asks the session manager to call off the logout or shutdown.
    if (!ends)
        manager.cancel();
}

void MainWindow::on_actionPreference_triggered()
{
    PreferenceDlg dialog(this);
    dialog.exec();
}

void MainWindow::actionShowWelcome()
{
    bringToFront(m_welcome);
}

void MainWindow::actionShowReturn()
{
    // The sender is a view's Windows-menu action, connected in openReturnView; anything else is
    // ignored.
    auto* action = qobject_cast<ActionShowReturn*>(sender());
    if (!action || !action->getView())
        return;
    bringToFront(action->getView());
}

QString MainWindow::webPage(const char* path) const
{
    // The address is https, then the configured server, then the given path.
    return QStringLiteral("https://") + m_app->config.TalveroWebServer + QLatin1String(path);
}

void MainWindow::on_actionSend_Return_File_to_Brantock_triggered()
{
    Form_Return* view = viewForCommand();
    if (!view)
        return;
    // The upload reads the file on disk, so an unsaved return cannot be sent.
    if (!view->hasFile()) {
        showInfoMessage(QStringLiteral("Please save form first."));
        return;
    }
    bool ok = false;
    const QString email = QInputDialog::getText(this, QString::fromLatin1(kProductName),
                                                QStringLiteral("Your email address for contact:"), QLineEdit::Normal,
                                                QString(), &ok);
    // A cancelled dialog or an empty address stops the send.
    if (!ok || email.isEmpty())
        return;
    const QString path = view->getFullPath();
    // The upload name prefixes the file name with the month, day, hour and minute, followed by a
    // dash.
    const QString uploadName = QDateTime::currentDateTime().toString(QStringLiteral("MMddHHmm-")) +
                               QFileInfo(path).fileName();

    bool sent = false;
    QString cause;
    {
        // WaitCursor lives only inside this block, so the normal cursor returns before the result
        // message appears.
        WaitCursor wait;
        try {
            QWebClient client(webPage("/fileupload.php").toUtf8().constData(), path.toUtf8().constData(),
                              uploadName.toUtf8().constData(), "file");
            client.addQueryItem(QStringLiteral("email"), email);
            client.addQueryItem(QStringLiteral("msg"), QStringLiteral("testing qt files"));
            client.addQueryItem(QStringLiteral("path"), path);
            client.addQueryItem(QStringLiteral("uploaded"), QString::fromLatin1(kProductName));
            QString reply;
            // An error page (a status outside 2xx) means the file did not arrive.
            sent = client.post(reply) && client.errorString().isEmpty();
            // The error text is kept for the failure message and is unused on success.
            cause = client.errorString();
        } catch (...) {
            // An exception counts as not sent; cause then holds whatever was set before the throw.
            sent = false;
        }
    }
    if (sent)
        showInfoMessage(QStringLiteral("file is sent successfully, we will contact you at ") + email);
    else
        showInfoMessage(withCause(QStringLiteral("file is NOT sent, please contact us for solution."), cause));
}

void MainWindow::on_actionGenerate_Print_pdf_Files_triggered()
{
    Form_Return* view = viewForCommand();
    if (!view)
        return;
    // PDF output needs its folder to exist or to be creatable.
    if (!makeFolderExists(m_app->config.RetPdfPath)) {
        showInfoMessage(QStringLiteral("PDF file output folder is not valid."));
        return;
    }
    view->printForm(1);
}

void MainWindow::applyFontSize(int points)
{
    // The size is stored in m_fontSize, but only the view currently in front is changed now.
    m_fontSize = points;
    if (Form_Return* view = currentView())
        view->setFontSize(points);
}

void MainWindow::on_actionLarge_triggered()
{
    applyFontSize(15);
}

void MainWindow::on_actionMedium_triggered()
{
    applyFontSize(12);
}

void MainWindow::on_actionSmall_triggered()
{
    applyFontSize(10);
    // Only Small unchecks the other sizes; the Large and Medium handlers change no check marks.
    ui->actionMedium->setChecked(false);
    ui->actionLarge->setChecked(false);
}

void MainWindow::on_actionMaximize_View_triggered()
{
    Form_Return* view = currentView();
    // currentView is used rather than viewForCommand, so no pending edit is taken for a layout
    // toggle.
    if (m_openCount == 0 || !view)
        return;
    const bool restored = view->toggleTreePane();
    // The menu text offers the opposite state: after a restore it reads "Maximize View".
    ui->actionMaximize_View->setText(restored ? QStringLiteral("Maximize View") : QStringLiteral("Restore View"));
}

void MainWindow::on_actionFilingForm()
{
    Form_Return* view = viewForCommand();
    if (!view)
        return;
    // Filing online needs the run folder to exist or to be creatable.
    if (!makeFolderExists(m_app->runDir)) {
        showInfoMessage(QStringLiteral("Software cannot write to disk for filing purpose."));
        return;
    }
    const int result = view->fileOnline();
    // Any nonzero result from fileOnline is shown with its code.
    if (result != 0)
        showInfoMessage(QStringLiteral("Online filing failed, return code = %1.").arg(result));
}

void MainWindow::on_actionGetWAC()
{
    QDesktopServices::openUrl(QUrl(webPage("/phpproj/cvwac")));
}

void MainWindow::on_actionGetDAC()
{
    QDesktopServices::openUrl(QUrl(webPage("/phpproj/cvwac/getdac.php")));
}

void MainWindow::on_actionValidate_Return_triggered()
{
    Form_Return* view = viewForCommand();
    if (!view)
        return;
    view->validate(true);
}

void MainWindow::on_actionAbout_Brantock_triggered()
{
    showInfoMessage(QStringLiteral("This software is released on %1").arg(QLatin1String(RELEASE_DATE)));
}

void MainWindow::actionGeneratePrintFiles()
{
    Form_Return::generatePrintFiles();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The flag is set again on every show; event() clears it at the next paint.
    m_versionCheckDue = true;
}

bool MainWindow::event(QEvent* event)
{
    // Nothing of the window is read after the base class has had another
    // event: a deferred deletion would delete it there.
    if (event->type() != QEvent::Paint)
        return QMainWindow::event(event);
    // The paint is handled first, so the window appears before the check is queued.
    const bool handled = QMainWindow::event(event);
    // Asked once the window has been painted after showing: the query's
    // start (loading the TLS library) and a slow version server never hold
    // back the window or its list.
    if (m_versionCheckDue) {
        m_versionCheckDue = false;
        // A zero-delay single shot runs from the event loop after this paint, and with this window
        // as context it is dropped if the window is destroyed first.
        QTimer::singleShot(0, this, [this] {
            if (m_app)
                m_app->checkNewVersion();
        });
    }
    return handled;
}
