/*
 * Shows one open return: the constructor builds the widgets and the Windows-menu action, fills the
 * form tree, shows the main form's pages and copies the return into a snapshot. Selecting a form
 * item leads to showForm, which first takes any pending edit into the old form, then replaces the
 * tabs with a ScrollTaxForm per page. Each page's signalCalc leads to onSignalCalc, which
 * recalculates the return, has every page reread it and emits returnChanged. An event filter on
 * the pages' text editors records input-method compositions in m_composing, and commitComposition
 * puts them into the editors before pages go. A successful writeFile copies the return into the
 * snapshot again, so hasChanges compares against what was last written.
 */
#include "Form_Return.h"

#include "ActionShowReturn.h"
#include "BaseTaxPage.h"
#include "DlgValidationMsgs.h"
#include "EntityEntry.h"
#include "FolderView.h"
#include "FormArtifacts.h"
#include "FormEntry.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "Messages.h"
#include "ScrollTaxForm.h"
#include "TabWndApp.h"
#include "TaxData_RC59X_e.h"
#include "TaxData_RC59_e.h"
#include "TaxData_T1013New.h"
#include "ValidationRecord.h"
#include "WaitCursor.h"
#include "ui_Form_Return.h"

#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace {

// Set once on the tab widget in the constructor, so it also reaches the no-pages label, matched
// there by object name.
const char* const kTabStyle =
    "QTabWidget::pane { border-top: 2px solid #1B1B1B;"
    " background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #E1E1E1, stop: 1 #186665);"
    " padding: 2px; }"
    "QTabBar::tab { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
    " stop: 0 #E1E1E1, stop: 0.4 #DDDDDD, stop: 0.5 #D8D8D8, stop: 1.0 #D3D3D3);"
    " border: 2px solid #C4C4C3; border-bottom-color: #C2C7CB;"
    " border-top-left-radius: 2px; border-top-right-radius: 2px;"
    " min-width: 40px; height: 16px; padding: 3px; }"
    "QTabBar::tab:selected, QTabBar::tab:hover { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
    " stop: 0 #fafafa, stop: 0.4 #f4f4f4, stop: 0.5 #e7e7e7, stop: 1.0 #fafafa); }"
    // The tab names in colours that read on the tabs' light grounds whatever
    // the desktop's text colour: black, and for the selected tab a green dark
    // enough for its greyest band.
    "QTabBar::tab:selected { border-color: #9B9B9B; border-bottom-color: #C2C7CB; color: #006400; }"
    "QTabBar::tab:!selected { margin-top: 2px; color: black; }"
    // The line of a form without pages stands on the pane's ground.
    "#lblNoPages { color: black; }";

// Room around the one line of a form without pages.
constexpr int NO_PAGES_MARGIN = 24;

// %1: the view's font size in points.
const char* const kPageStyle =
    "* { font-size: %1pt; margin-top: 1px; margin-bottom: 1px; }"
    // A button's text in black on its light ground whatever the desktop's.
    "QPushButton { border: 2px solid #8f8f91; min-width: 80px; color: black;"
    " background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #f6f7fa, stop: 1 #dadbde); }"
    "QPushButton:pressed { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
    " stop: 0 #dadbde, stop: 1 #f6f7fa); }"
    "QFrame[frameShape=\"4\"], QFrame[frameShape=\"5\"] { border: none; background: #E67112; }";

// The tree pane as the toggle restores it.
constexpr int TREE_PANE_WIDTH = 270;
// Width a restored tree gets when the splitter's total width is at most TREE_PANE_WIDTH.
constexpr int TREE_PANE_NARROW = 30;
// A tree pane this wide or narrower counts as collapsed.
constexpr int TREE_PANE_COLLAPSED = 10;

// Forms whose online filing is open whatever the taxpayer.
bool alwaysFiledOnline(int formType)
{
    return formType == FORM_RC59 || formType == FORM_RC59X || formType == FORM_SCH89 || formType == FORM_T2054;
}

// A page whose widgets may still send a signal (a focused editor losing its
// focus) while it waits for its deletion: nothing of it reaches its form.
void silence(BaseTaxPage* page)
{
    // The page and all of its descendants are blocked, because an editor's focus-out signal comes
    // from the child, not from the page.
    page->blockSignals(true);
    for (QObject* child : page->findChildren<QObject*>())
        child->blockSignals(true);
}

} // namespace

// Example: number 3 gives the name "Return 3", which becomes the action's object name.
Form_Return::Form_Return(const QFileInfo* fileInfo, IndividualTaxData* data, QObject* mainWindow, QWidget* parent,
                         int number)
    : QWidget(parent)
    , m_name(QStringLiteral("Return %1").arg(number))
    , ui(new Ui_Form_Return)
    , m_number(number)
    , m_data(data)
{
    WaitCursor wait;
    ui->setupUi(this);
    ui->tabForm->setStyleSheet(QString::fromLatin1(kTabStyle));

    // The action must exist before setFileInfo, which sets its text.
    m_action = new ActionShowReturn(this, QString(), mainWindow);
    m_action->setObjectName(m_name);
    setFileInfo(fileInfo);

    // The tree stores this view for its menus and the return for its walk.
    ui->treeFolderView->populate(this, m_data);
    if (m_data) {
        // When the main form's entry is missing or holds no form, the view starts without pages.
        FormEntry* mainEntry = m_data->findOrCreate(m_data->getMainFormType(), false);
        if (mainEntry && mainEntry->form)
            showForm(mainEntry->form);
    }

    // The snapshot is made even for a null return, so the destructor and hasChanges never meet a
    // null snapshot.
    m_snapshot = new IndividualTaxData(nullptr, 0);
    if (m_data)
        m_snapshot->copyFrom(*m_data);

    // Connected after populate, so selection changes made while the tree was being filled never
    // reach onFolderViewSelChange.
    connect(ui->actionAddTaxForm, &QAction::triggered, this, &Form_Return::on_actionAddTaxForm);
    connect(ui->actionRemoveTaxForm, &QAction::triggered, this, &Form_Return::on_actionRemoveTaxForm);
    connect(ui->treeFolderView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Form_Return::onFolderViewSelChange);
}

Form_Return::~Form_Return()
{
    // The pages go before the forms they show.
    clearPages();
    // Every child falls silent: the tree's items die after this body, and a
    // selection moving off them must not reach a view already taken apart.
    for (QObject* child : findChildren<QObject*>())
        child->blockSignals(true);
    delete m_action;
    // The return may be null; the snapshot always exists.
    if (m_data)
        m_data->clear();
    delete m_data;
    m_snapshot->clear();
    delete m_snapshot;
    delete ui;
}

QString Form_Return::getTitleText() const
{
    if (hasFile())
        return m_folder + QDir::separator() + m_fileName;
    return QStringLiteral("Untitled (unsaved)");
}

void Form_Return::setFileInfo(const QFileInfo* fileInfo)
{
    if (fileInfo) {
        // The folder is kept in native separators, for example backslashes on Windows.
        m_folder = QDir::toNativeSeparators(fileInfo->absolutePath());
        m_fileName = fileInfo->fileName();
    } else {
        m_folder.clear();
        m_fileName.clear();
    }
    // A menu entry reads "&" as its mnemonic mark; "&&" shows one "&".
    m_action->setText(getTitleText().replace(QLatin1Char('&'), QLatin1String("&&")));
}

QString Form_Return::getFullPath() const
{
    // The full path uses the application's separator, while the title uses the platform's.
    const QString separator = theApp() ? theApp()->separator : QString(QDir::separator());
    return m_folder + separator + m_fileName;
}

bool Form_Return::hasChanges() const
{
    // A null return never counts as changed.
    return m_data && *m_data != *m_snapshot;
}

int Form_Return::showForm(CTaxData_Form* form)
{
    // A null form changes neither the pages nor the current form.
    if (!form)
        return 0;
    WaitCursor wait;
    // The pages shown now go: what is typed in them goes into their form first.
    takePendingEdit();
    clearPages();
    // The form becomes current even when it turns out to have no pages.
    m_currentForm = form;
    form->getUIPages(m_pages, this);
    if (m_pages.empty()) {
        showNoPagesPanel(form);
        // clearPages left the description empty, and it stays so for a form without pages.
        return -1;
    }
    // Example: a font size of 12 puts "font-size: 12pt" into every page's style.
    const QString pageStyle = QString::fromLatin1(kPageStyle).arg(m_fontSize);
    // Without the application object the frames get an empty background string.
    const QString background = theApp() ? QString(theApp()->config.BKColor) : QString();
    for (BaseTaxPage* page : m_pages) {
        page->setStyleSheet(pageStyle);
        auto* frame = new ScrollTaxForm(background, this, page);
        ui->tabForm->addTab(frame, page->getTitle());
    }
    // A second pass, after every tab exists: each page reads its form, its recalculation signal is
    // connected and its line and plain-text editors are watched for input-method compositions.
    for (BaseTaxPage* page : m_pages) {
        page->syncData();
        connect(page, &BaseTaxPage::signalCalc, this, &Form_Return::onSignalCalc);
        for (QWidget* editor : page->findChildren<QWidget*>()) {
            if (qobject_cast<QLineEdit*>(editor) || qobject_cast<QPlainTextEdit*>(editor))
                editor->installEventFilter(this);
        }
    }
    setDescription(form);
    // The count of pages is returned and is also the number of tabs added.
    return int(m_pages.size());
}

// The forms of the outside forms library have no pages here: their panel
// says so rather than stay empty.
void Form_Return::showNoPagesPanel(const CTaxData_Form* form)
{
    // addTab takes the label from the view and puts it in the tab widget.
    auto* notice = new QLabel(QStringLiteral("The pages of this form come from an outside forms library and are not "
                                             "part of this program."),
                              this);
    notice->setObjectName(QStringLiteral("lblNoPages"));
    notice->setAlignment(Qt::AlignCenter);
    notice->setWordWrap(true);
    notice->setMargin(NO_PAGES_MARGIN);
    // Ignored widths: neither the line nor its tab holds the view wide.
    notice->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    const char* code = Global_Forms_Info[form->getFormType()].szShortCode;
    // The tab is titled with the form's short code, empty when the table has none.
    ui->tabForm->addTab(notice, QString::fromUtf8(code ? code : ""));
}

void Form_Return::setDescription(const CTaxData_Form* form)
{
    const int type = form->getFormType();
    const char* name = nullptr;
    // The form's kind chooses the table that the same type number indexes: slips, wizards, or by
    // default the forms.
    switch (form->getFormKind()) {
    case FORM_KIND_SLIP:
        name = Global_Slips_Info[type].szDescription;
        break;
    case FORM_KIND_WIZARD:
        name = Global_TaxWizard_Info[type].szDescription;
        break;
    default:
        name = Global_Forms_Info[type].szLongName;
        break;
    }
    ui->lblFormDesc->setText(QString::fromUtf8(name ? name : ""));
}

void Form_Return::clearPages()
{
    // Cleared first: its keys are editors of the pages going now.
    m_composing.clear();
    ui->lblFormDesc->clear();
    for (BaseTaxPage* page : m_pages)
        silence(page);
    while (ui->tabForm->count() > 0) {
        QWidget* frame = ui->tabForm->widget(0);
        ui->tabForm->removeTab(0);
        // deleteLater keeps each frame alive until control returns to the event loop; the pages'
        // signals are already blocked above.
        frame->deleteLater();
    }
    m_pages.clear();
}

void Form_Return::refreshPages()
{
    // Pages only reread their form here; nothing is recalculated.
    for (BaseTaxPage* page : m_pages)
        page->GetDataFromDoc();
}

void Form_Return::setFontSize(int points)
{
    // An unchanged size does not rebuild; any other size reshows the current form, taking its
    // pending edit first.
    if (points == m_fontSize)
        return;
    m_fontSize = points;
    if (m_currentForm)
        showForm(m_currentForm);
}

bool Form_Return::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::InputMethod) {
        auto* editor = static_cast<QWidget*>(watched);
        // Example: while "ni" is being composed the editor maps to "ni"; the commit's event
        // carries an empty preedit and removes the editor.
        const QString composing = static_cast<QInputMethodEvent*>(event)->preeditString();
        if (composing.isEmpty())
            m_composing.remove(editor);
        else
            m_composing.insert(editor, composing);
    }
    // The event goes on to the editor; the filter only watches.
    return QWidget::eventFilter(watched, event);
}

void Form_Return::commitComposition()
{
    // With nothing composing, the input method is left untouched.
    if (m_composing.isEmpty())
        return;
    // The input method hands over what it holds, as it does when the focus
    // moves by a click or Tab ...
    QGuiApplication::inputMethod()->commit();
    // ... and what it did not hand over (an editor no longer its focus) is
    // put in by the view, the input method then dropping its copy.
    const auto held = m_composing;
    m_composing.clear();
    for (auto it = held.begin(); it != held.end(); ++it) {
        QInputMethodEvent commit;
        commit.setCommitString(it.value());
        QCoreApplication::sendEvent(it.key(), &commit);
        QGuiApplication::inputMethod()->reset();
    }
}

void Form_Return::takePendingEdit()
{
    if (m_pages.empty())
        return;
    commitComposition();
    // Only editors the user changed write anything; the focused one is
    // among them when it holds typing not yet left. Nothing taken, nothing
    // to recalculate: a large return is not recalculated at every command.
    bool took = false;
    // The |= does not short-circuit, so every page takes its values even after one has reported a
    // change.
    for (BaseTaxPage* page : m_pages)
        took |= page->takeChangedValues();
    if (took)
        onSignalCalc(m_currentForm, nullptr);
}

void Form_Return::onSignalCalc(CTaxData_Form* pData, CField*)
{
    if (!m_data)
        return;
    // Calculated first, then reread by the pages, then announced, so listeners of returnChanged
    // see the calculated values on screen.
    m_data->calculateAll(pData);
    refreshPages();
    emit returnChanged();
}

void Form_Return::onFolderViewSelChange(const QItemSelection&, const QItemSelection&)
{
    WaitCursor wait;
    QTreeWidgetItem* item = ui->treeFolderView->firstSelectedItem();
    if (item && item->parent() == ui->treeFolderView->rootItem()) {
        FormEntry* entry = static_cast<TreeItem*>(item)->getFormEntry();
        if (entry && entry->form) {
            showForm(entry->form);
            return;
        }
    }
    // Selecting the root, or nothing, clears the current form but leaves its pages on screen.
    m_currentForm = nullptr;
}

void Form_Return::fillContextMenu(int kind, QMenu* menu)
{
    if (kind == MENU_ROOT) {
        // The new text stays on the action for this view's later menus.
        if (m_data && m_data->getMainFormType() == FORM_T106_SUMMARY)
            ui->actionAddTaxForm->setText(QStringLiteral("Add a New T106 Slip"));
        menu->addAction(ui->actionAddTaxForm);
    } else if (kind == MENU_FORM) {
        menu->addAction(ui->actionRemoveTaxForm);
    }
}

void Form_Return::on_actionAddTaxForm()
{
    addTaxForm();
}

void Form_Return::on_actionRemoveTaxForm()
{
    removeTaxForm();
}

void Form_Return::addTaxForm()
{
    if (!m_data)
        return;
    const int subType = IndividualTaxData::subFormTypeOf(m_data->getMainFormType());
    // A main form type without a sub-form type (0) adds nothing and says nothing.
    if (subType == 0)
        return;
    FormEntry* entry = m_data->addForm(subType, m_data->takeNextInstanceId(), true, 0);
    if (!entry || !entry->form) {
        showTitledMessage(MessageRequest::Information, QStringLiteral("Quillet 2024"),
                          QStringLiteral("Add new tax form failed!."), this);
        return;
    }
    // The view recalculates the return after each change it makes, so the
    // other slips stand as they are: only the new one calculates.
    m_data->calculateAdded(entry->form);
    refreshPages();
    emit returnChanged();
    // The tree is walked again last, so the new form gets its item after it has been calculated.
    ui->treeFolderView->refresh();
}

void Form_Return::removeTaxForm()
{
    int selection = -1;
    CTaxData_Form* form = ui->treeFolderView->selectedForm(selection);
    if (!form || !m_data)
        return;
    // The main form is refused, whatever its position in the tree.
    if (m_data->isMainFormType(form->getFormType())) {
        showInfoMessage(QStringLiteral("This form cannot be removed"));
        return;
    }
    FolderView* tree = ui->treeFolderView;
    QTreeWidgetItem* item = tree->firstSelectedItem();
    // The neighbour's pages replace the removed form's before it goes.
    TreeItem* neighbour = tree->nextSiblingItem(item);
    if (!neighbour)
        neighbour = tree->previousSiblingItem(item);
    // Changing the current item fires onFolderViewSelChange, which shows the neighbour's pages and
    // takes the removed form's pending edits into it first.
    if (neighbour)
        tree->setCurrentItem(neighbour);
    // The pages are cleared here when no neighbour took over the display, so none of them outlives
    // its form.
    if (m_currentForm == form) {
        clearPages();
        m_currentForm = nullptr;
    }
    if (!tree->removeFormItem(item))
        return;
    // The form leaves the return only after its item is gone, and the whole return is then
    // recalculated.
    m_data->removeForm(form, true);
    m_data->calculateAll(nullptr);
    refreshPages();
    emit returnChanged();
}

bool Form_Return::isFilingEnabled(int mainFormType)
{
    // T1013 and debug mode are open without any further check.
    if (mainFormType == FORM_T1013 || (theApp() && theApp()->config.MODEDEBUG))
        return true;
    if (alwaysFiledOnline(mainFormType))
        return true;
    // T1135 is open only for trust and corporate entities; an individual, or a return without an
    // entity, falls through to the message.
    if (mainFormType == FORM_T1135 && m_data && m_data->getEntity()) {
        const int type = m_data->getEntity()->getEntityType();
        if (type == EntityEntry::ENTITY_TRUST || type == EntityEntry::ENTITY_CORP)
            return true;
    }
    showInfoMessage(QStringLiteral("This function is not enabled yet."), this);
    return false;
}

void Form_Return::generatePrintFiles()
{
    WaitCursor wait;
    generateFormArtifacts();
}

bool Form_Return::toggleTreePane()
{
    QList<int> sizes = ui->splitter->sizes();
    if (sizes.size() < 2)
        return true;
    const int total = sizes.at(0) + sizes.at(1);
    // Example: sizes {270, 730} give {1, 999} and false; restoring with a total of 1000 gives
    // {270, 730}, with a total of 200 gives {30, 170}.
    if (sizes.at(0) > TREE_PANE_COLLAPSED) {
        ui->splitter->setSizes({1, total - 1});
        return false;
    }
    const int tree = total <= TREE_PANE_WIDTH ? TREE_PANE_NARROW : TREE_PANE_WIDTH;
    ui->splitter->setSizes({tree, total - tree});
    return true;
}

int Form_Return::writeFile(QString& path)
{
    // The path is handed back even when the write fails.
    path = getFullPath();
    WaitCursor wait;
    QString reason;
    // The reason goes only to the log; the user sees the path.
    if (m_data->saveReturnFile(path, &reason) != IndividualTaxData::FILE_SAVED) {
        qWarning("return file not written: %s", qPrintable(reason));
        showInfoMessage(QStringLiteral("Software cannot write the file %1.").arg(escapedLine(path)));
        return 0;
    }
    // The snapshot follows only a successful write, so a failed save leaves hasChanges true.
    m_snapshot->copyFrom(*m_data);
    if (theApp()) {
        EntityEntry* entity = m_data->getEntity();
        // Without an entity the record is stored under entity id 0; a new record id returned by
        // the application replaces the return's.
        const int id = theApp()->saveReturnFileRecord(entity ? entity->getId() : 0, m_data->getRecordId(),
                                                      m_data->getMainFormType(), path);
        if (id != m_data->getRecordId())
            m_data->setRecordId(id);
    }
    return int(IndividualTaxData::FILE_VERSION);
}

bool Form_Return::save(CString& path)
{
    if (!hasFile()) {
        // An empty RetPath stops here and leaves the path untouched.
        const QString folder = theApp() ? QString(theApp()->config.RetPath) : QString();
        if (folder.isEmpty()) {
            showInfoMessage(QStringLiteral("Please choose the folder of return files in Preference first."));
            return false;
        }
        // The application object exists here, since the folder came from its settings.
        const QString separator = theApp()->separator;
        // The name is the return's default file name, the current time as _yyMMddHHmmss, then
        // ".qlt".
        path = folder + separator + m_data->defaultFileName() +
               QDateTime::currentDateTime().toString(QStringLiteral("_yyMMddHHmmss")) + QStringLiteral(".qlt");
        const QFileInfo info(path);
        // The new name takes effect before writing, so the title and action change even if the
        // write fails.
        setFileInfo(&info);
    }
    QString written;
    const int result = writeFile(written);
    path = written;
    return result == int(IndividualTaxData::FILE_VERSION);
}

bool Form_Return::closeReturn(QString& path)
{
    // An untitled return is always saved on close without a question.
    if (!hasFile()) {
        CString saved;
        const bool ok = save(saved);
        path = saved;
        if (!ok)
            return false;
    } else if (hasChanges()) {
        // Answering no closes without saving, and the result is still true.
        if (askYesNo(QStringLiteral("Do you want to save changed data before closing?"))) {
            if (writeFile(path) != int(IndividualTaxData::FILE_VERSION))
                return false;
        }
    }
    return true;
}

int Form_Return::validate(bool showOkMessage)
{
    ValidationRecords records;
    int count = m_data->collectMessages(1, m_data->getMainFormType(), records);
    const EntityEntry* entity = m_data->getEntity();
    // Trusts also get the T183 trust form's messages.
    if (entity && entity->getEntityType() == EntityEntry::ENTITY_TRUST)
        count += m_data->collectMessages(1, FORM_T183_TRUST, records);
    // A negative count is reported as 0.
    if (count <= 0) {
        count = 0;
        if (showOkMessage)
            showInfoMessage(QStringLiteral("Tax form(s) passes validation check, there are no errors found."));
    } else {
        DlgValidationMsgs dialog(this);
        dialog.setPage(QStringLiteral("Errors"), records);
        dialog.resize(750, 650);
        dialog.exec();
    }
    // The records are freed in both branches, after the dialog has closed.
    deleteValidationRecords(records);
    return count;
}

bool Form_Return::event(QEvent* event)
{
    switch (int(event->type())) {
    case EVENT_T1013_REPRESENTATIVE:
    case EVENT_RC59_REPRESENTATIVE:
        // Representative data is written and reread by the pages, with no recalculation and no
        // returnChanged.
        fillRepresentative(int(event->type()));
        refreshPages();
        return true;
    case EVENT_T183_1:
    case EVENT_T183_2:
        // The T183 events are consumed without any action.
        return true;
    default:
        return QWidget::event(event);
    }
}

void Form_Return::fillRepresentative(int eventType)
{
    if (!theApp() || !m_data)
        return;
    const CT1AppConfig& c = theApp()->config;
    if (eventType == EVENT_T1013_REPRESENTATIVE) {
        auto* t1013 = dynamic_cast<TaxData_T1013New*>(m_currentForm);
        // The T1013 event only fills a current form that is a TaxData_T1013New.
        if (!t1013)
            return;
        t1013->setRepID(c.T1013RepID);
        t1013->setRepFirstName(c.T1013RepFirstName);
        t1013->setRepLastName(c.T1013RepLastName);
        t1013->setGroupID(c.T1013GroupID);
        t1013->setGroupName(c.T1013GroupName);
        t1013->setBusiNumber(c.T1013BusiNumber);
        t1013->setBusiName(c.T1013BusiName);
        t1013->setMailAddr(c.T1013MailAddr);
        t1013->setRepPhone(c.T1013Phone);
        return;
    }
    // RC59 forms take one name: first name, a space, then last name.
    const CString fullName = c.T1013RepFirstName + QStringLiteral(" ") + c.T1013RepLastName;
    TaxData_RC59Base* rc59 = nullptr;
    // The main form type decides which RC59 class the current form must be; any other type leaves
    // rc59 null and fills nothing.
    if (m_data->getMainFormType() == FORM_RC59)
        rc59 = dynamic_cast<TaxData_RC59_e*>(m_currentForm);
    else if (m_data->getMainFormType() == FORM_RC59X)
        rc59 = dynamic_cast<TaxData_RC59X_e*>(m_currentForm);
    if (!rc59)
        return;
    rc59->setRepID(c.T1013RepID);
    rc59->setRepName(fullName);
    rc59->setGroupID(c.T1013GroupID);
    rc59->setGroupName(c.T1013GroupName);
    rc59->setRepBusiNumber(c.T1013BusiNumber);
    rc59->setRepBusiName(c.T1013BusiName);
    // Only the RC59 form, not the RC59X, gets the phone number.
    if (auto* consent = dynamic_cast<TaxData_RC59_e*>(rc59))
        consent->setRepPhone(c.T1013Phone);
}

void Form_Return::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}
