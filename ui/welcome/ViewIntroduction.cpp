/*
 * Runs the start view. It shows a taxpayer table and a return-file table, each behind a proxy over
 * a model the app loads. Selecting a taxpayer loads its return files. Open, Delete, a double click
 * or Return act on the selected file, and the taxpayer buttons add, modify or remove a taxpayer
 * through one wizard per entity type. Every taxpayer reload is bracketed by its model's reset
 * signals: the first remembers the selected taxpayer's id, and the second selects that taxpayer
 * again and syncs the filter box. The new-form menu, built from one table, opens a new return for
 * the selected taxpayer.
 */
#include "ViewIntroduction.h"

#include "DataPpgNewCorp.h"
#include "DataPpgNewPartnership.h"
#include "DataPpgNewPerson.h"
#include "DataPpgNewTrust.h"
#include "EntityEntry.h"
#include "EscapedLine.h"
#include "IndividualTaxData.h"
#include "MainWindow.h"
#include "Messages.h"
#include "PpgNewCorp_tab1.h"
#include "PpgNewPartnership_tab1.h"
#include "PpgNewPerson_tab1.h"
#include "PpgNewTrust_tab1.h"
#include "TabWndApp.h"
#include "WaitCursor.h"
#include "WizardBase.h"
#include "ui_ViewIntroduction.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalBlocker>
#include <QTableView>

#include <utility>

namespace {

// The proxies filter on this column, with no expression given.
constexpr int FILTER_KEY_COLUMN = 2;
// Widths in pixels, one per column starting at column 0. setColumnWidths sets exactly as many
// columns as the array holds.
const int kEntityColumnWidths[] = {508, 168, 268, 308};
const int kReturnFileColumnWidths[] = {108, 408, 168, 228};
// Both sizes go to WizardBase::initUI for each wizard runWizard opens.
constexpr int WIZARD_WIDTH = 600;
constexpr int WIZARD_HEIGHT = 500;

// The entries of the new-form menu, in order.
struct NewFormEntry
{
    // The menu entry's label.
    const char* text;
    // Connected to the menu action. Each of these slots is generated by NEW_FORM_SLOT.
    void (ViewIntroduction::*slot)();
    int formType;
    int entityRequirement;
    // Called on the new IndividualTaxData, through a pointer to member, to start this form.
    void (IndividualTaxData::*starter)();
};

// One table drives both the menu order and the lookup by form type. Each form type appears once,
// so newFormOf's first match is the only one.
const NewFormEntry kNewForms[] = {
    {"New NR5", &ViewIntroduction::onNewNR5, FORM_NR5, 1, &IndividualTaxData::startNewNR5},
    {"New RC59", &ViewIntroduction::onNewRC59, FORM_RC59, 2, &IndividualTaxData::startNewRC59},
    {"New RC59 Cancel", &ViewIntroduction::onNewRC59X, FORM_RC59X, 2, &IndividualTaxData::startNewRC59X},
    {"New T2 Schedule 89", &ViewIntroduction::onNewT2Sch89, FORM_SCH89, 6, &IndividualTaxData::startNewSch89},
    {"New UHT-2900", &ViewIntroduction::onNewUHT2900, FORM_UHT2900, 7, &IndividualTaxData::startNewUHT2900},
    {"New T106", &ViewIntroduction::onNewT106, FORM_T106_SUMMARY, 2, &IndividualTaxData::startNewT106},
    {"New E-Auth (T1013)", &ViewIntroduction::onNewT1013, FORM_T1013, 1, &IndividualTaxData::startNewT1013},
    {"New T1044", &ViewIntroduction::onNewT1044, FORM_T1044, 2, &IndividualTaxData::startNewT1044},
    {"New T1134", &ViewIntroduction::onNewT1134, FORM_T1134, 100, &IndividualTaxData::startNewT1134},
    {"New T1135", &ViewIntroduction::onNewT1135, FORM_T1135, 100, &IndividualTaxData::startNewT1135},
    {"New T2054", &ViewIntroduction::onNewT2054, FORM_T2054, 2, &IndividualTaxData::startNewT2054},
    {"New T2200S", &ViewIntroduction::onNewT2200S, FORM_T2200, 2, &IndividualTaxData::startNewT2200},
    {"New T3010", &ViewIntroduction::onNewT3010, FORM_T3010, 2, &IndividualTaxData::startNewT3010},
};

// A linear search over kNewForms; an unknown type gives nullptr.
const NewFormEntry* newFormOf(int formType)
{
    for (const NewFormEntry& entry : kNewForms) {
        if (entry.formType == formType)
            return &entry;
    }
    return nullptr;
}

// N is deduced from the array, so each table's widths carry their own count.
template <size_t N>
void setColumnWidths(QTableView* table, const int (&widths)[N])
{
    for (size_t i = 0; i < N; ++i)
        table->setColumnWidth(int(i), widths[i]);
}

// What tells the four wizards apart: the record, its page, the entity type,
// and how a record and a taxpayer meet (EntityEntry::update order: first
// name, last name, type, number, address, city and province, country,
// postal code, e-mail, phone).
struct PersonWizard
{
    using Record = DataPpgNewPerson;
    using Page = PpgNewPerson_tab1;
    static constexpr int TYPE = EntityEntry::ENTITY_PERSON;

    // Copies only the name and the number. runWizard copies the address, e-mail and phone itself,
    // since they are the same fields in every record.
    static void fromEntity(Record& r, const EntityEntry& e)
    {
        r.fld_FirstName = e.getFirstName();
        r.fld_LastName = e.getLastName();
        r.fld_sin = e.getGovID();
    }
    static void toEntity(const Record& r, EntityEntry& e)
    {
        // The arguments follow EntityEntry::update's order. The person's record has the only
        // first-name field.
        e.update(r.fld_FirstName, r.fld_LastName, TYPE, r.fld_sin, r.fld_addr1, r.fld_cityprov, r.fld_country,
                 r.fld_postcode, r.fld_email, r.fld_phone);
    }
};

// Corporations, trusts and partnerships: the name is the last name.
template <class R, class P, int Type, CStringField R::*Name, CStringField R::*Number>
struct OrganisationWizard
{
    using Record = R;
    using Page = P;
    static constexpr int TYPE = Type;

    // An organisation's name is read from the entity's last name.
    static void fromEntity(Record& r, const EntityEntry& e)
    {
        r.*Name = e.getLastName();
        r.*Number = e.getGovID();
    }
    static void toEntity(const Record& r, EntityEntry& e)
    {
        // An empty first name goes in, so update stores the organisation's name as the last name
        // only.
        e.update(CString(), r.*Name, TYPE, r.*Number, r.fld_addr1, r.fld_cityprov, r.fld_country, r.fld_postcode,
                 r.fld_email, r.fld_phone);
    }
};

using CorpWizard = OrganisationWizard<DataPpgNewCorp, PpgNewCorp_tab1, EntityEntry::ENTITY_CORP,
                                      &DataPpgNewCorp::fld_BusiName, &DataPpgNewCorp::fld_bn>;
using TrustWizard = OrganisationWizard<DataPpgNewTrust, PpgNewTrust_tab1, EntityEntry::ENTITY_TRUST,
                                       &DataPpgNewTrust::fld_TrustName, &DataPpgNewTrust::fld_tn>;
using PartnershipWizard =
    OrganisationWizard<DataPpgNewPartnership, PpgNewPartnership_tab1, EntityEntry::ENTITY_PARTNERSHIP,
                       &DataPpgNewPartnership::fld_PtnrName, &DataPpgNewPartnership::fld_pn>;

// Runs one taxpayer wizard over the view. modified null: a new taxpayer is
// saved; else that taxpayer (the list's own entry) is updated and saved.
// Only a finished wizard saves, and the save reloads the list once,
// unfiltered, so the taxpayer shows whatever was typed in the filter box
// (which is emptied with it).
template <class Kind>
void runWizard(QWidget* view, TabWndApp* app, const QString& title, EntityEntry* modified)
{
    // The wizard, its record and its page are all deleted before returning, whether or not the
    // wizard finished.
    auto* wizard = new WizardBase(view, title);
    auto* record = new typename Kind::Record;
    if (modified) {
        // fromEntity fills the name and number; the shared fields follow below.
        Kind::fromEntity(*record, *modified);
        record->fld_email = modified->getEmail();
        record->fld_phone = modified->getPhone();
        record->fld_addr1 = modified->getAddr1();
        record->fld_cityprov = modified->getCityProv();
        // A taxpayer stored before addresses were kept has no country: the
        // person's page then keeps its "Canada".
        if (!modified->getCountry().isEmpty())
            record->fld_country = modified->getCountry();
        record->fld_postcode = modified->getPostal();
    }
    // The page is bound to the record with no form, so it edits the record's fields directly.
    auto* page = new typename Kind::Page(record, nullptr, view);
    // The id is kept so that the page can be taken back out before the wizard is deleted.
    const int id = wizard->addPage(page);
    wizard->initUI(WIZARD_WIDTH, WIZARD_HEIGHT);
    // exec runs the wizard modally. A cancelled wizard leaves the modified entity untouched,
    // because toEntity runs only on Accepted.
    if (wizard->exec() == QDialog::Accepted) {
        if (modified) {
            Kind::toEntity(*record, *modified);
            app->saveEntity(modified, TabWndApp::EveryTaxpayer);
        } else {
            // A new taxpayer is built on the stack and handed to saveEntity by address.
            EntityEntry entry(0);
            Kind::toEntity(*record, entry);
            app->saveEntity(&entry, TabWndApp::EveryTaxpayer);
        }
    }
    // The page goes first, so the wizard never deletes it.
    wizard->removePage(id);
    // The page goes before the record it was constructed with, and the wizard goes last.
    delete page;
    delete record;
    delete wizard;
}

} // namespace

ViewIntroduction::ViewIntroduction(TabWndApp* app, MainWindow* win, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_ViewIntroduction)
    , m_mainWindow(win)
    , m_app(app)
{
    // The tables get no model here; showEvent attaches the models on the first show.
    ui->setupUi(this);
    styleTable(ui->tblEntities);
    styleTable(ui->tableView);
    buildNewFormMenu();
}

ViewIntroduction::~ViewIntroduction()
{
    // The menu is deleted explicitly, before the ui.
    delete m_newFormMenu;
    delete ui;
}

void ViewIntroduction::buildNewFormMenu()
{
    // The menu is a child of this view. Each action's triggered signal calls its table entry's
    // slot.
    m_newFormMenu = new QMenu(this);
    for (const NewFormEntry& entry : kNewForms) {
        auto* action = new QAction(QString::fromLatin1(entry.text), this);
        connect(action, &QAction::triggered, this, entry.slot);
        m_newFormMenu->addAction(action);
    }
    ui->btnToolAddForm->setMenu(m_newFormMenu);
    // With MenuButtonPopup the button keeps its own click and opens the menu from its arrow part.
    ui->btnToolAddForm->setPopupMode(QToolButton::MenuButtonPopup);
}

void ViewIntroduction::styleTable(QTableView* table)
{
    table->verticalHeader()->hide();
    // Rows are selected whole, one at a time. selectedEntity and selectedReturnFile therefore read
    // the first selected row as the only one.
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The column names in black: a dark desktop's light text does not read
    // on cyan.
    table->setStyleSheet(
        QStringLiteral("QHeaderView::section {background-color: cyan; color: black; font-weight: bold;height:24}"));
    // The last column takes any width the fixed columns leave.
    table->horizontalHeader()->setStretchLastSection(true);
    // With sorting off, the proxy rows stay in the source order.
    table->setSortingEnabled(false);
}

void ViewIntroduction::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Each show after the first reloads the return files of the selected taxpayer, or of none.
    if (!m_firstShow) {
        showEntityForms(selectedEntity());
        return;
    }
    // The taxpayer model is loaded with whatever the filter box holds at the first show.
    m_entityProxy.setSourceModel(m_app->loadEntities(ui->edtFilter->text()));
    m_entityProxy.setFilterKeyColumn(FILTER_KEY_COLUMN);
    // The table's selection model exists only after setModel, so the selection connection must
    // follow this line.
    ui->tblEntities->setModel(&m_entityProxy);
    setColumnWidths(ui->tblEntities, kEntityColumnWidths);
    connect(ui->tblEntities->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ViewIntroduction::onEntitySelChanged);
    // After the table's own handlers, which clear the selection silently.
    connect(&m_entityProxy, &QAbstractItemModel::modelAboutToBeReset, this,
            &ViewIntroduction::rememberSelectedTaxpayer);
    // Qt calls these two slots in connection order: the taxpayer is reselected before the filter
    // box is synced.
    connect(&m_entityProxy, &QAbstractItemModel::modelReset, this, &ViewIntroduction::reselectTaxpayer);
    connect(&m_entityProxy, &QAbstractItemModel::modelReset, this, &ViewIntroduction::showListedFilter);
    // The return-file table starts with the model loaded for no taxpayer.
    showEntityForms(nullptr);
    m_firstShow = false;
}

EntityEntry* ViewIntroduction::selectedEntity() const
{
    QItemSelectionModel* selection = ui->tblEntities->selectionModel();
    if (!selection)
        return nullptr;
    const QModelIndexList rows = selection->selectedRows();
    if (rows.isEmpty())
        return nullptr;
    // The proxy row is mapped to its source row and then looked up in m_app->entityModel. That
    // model must therefore be the proxy's source.
    return m_app->entityModel.getEntry(m_entityProxy.mapToSource(rows.first()).row());
}

void ViewIntroduction::rememberSelectedTaxpayer()
{
    const EntityEntry* entity = selectedEntity();
    // An id of 0 stands for no selection; reselectTaxpayer searches only when the id is above 0.
    m_selectedBeforeReload = entity ? entity->getId() : 0;
}

void ViewIntroduction::reselectTaxpayer()
{
    // Found by its id: the reload made every entry anew.
    const int id = std::exchange(m_selectedBeforeReload, 0);
    const ListEntityEntriesModel& model = m_app->entityModel;
    // A linear search over the source rows. For example, an id found at source row 3 is mapped to
    // wherever the proxy shows that row.
    for (int row = 0; id > 0 && row < model.rowCount(); ++row) {
        if (model.getEntry(row)->getId() != id)
            continue;
        const QModelIndex index = m_entityProxy.mapFromSource(model.index(row, 0));
        // Its return files follow through onEntitySelChanged.
        ui->tblEntities->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                                      QItemSelectionModel::Rows);
        // Selecting the row fires selectionChanged, which reloads the return files.
        return;
    }
    // If the taxpayer is gone or none was selected, the return-file table shows the files for no
    // taxpayer.
    showEntityForms(nullptr);
}

void ViewIntroduction::showListedFilter()
{
    // A wizard's store and Remove list every taxpayer: the box is emptied
    // with them, rather than the filter applied again, so that a new or
    // renamed taxpayer shows (and a selected one stays selected) whatever
    // was typed. Quietly: the list is loaded already.
    if (ui->edtFilter->text() == m_app->entityFilter())
        return;
    // Blocking textChanged keeps on_edtFilter_textChanged from loading the list a second time.
    const QSignalBlocker quiet(ui->edtFilter);
    ui->edtFilter->setText(m_app->entityFilter());
}

void ViewIntroduction::showEntityForms(EntityEntry* entity)
{
    // A fresh return-file model is set on the same proxy for each taxpayer change.
    m_returnFileProxy.setSourceModel(m_app->loadReturnFiles(entity));
    m_returnFileProxy.setFilterKeyColumn(FILTER_KEY_COLUMN);
    ui->tableView->setModel(&m_returnFileProxy);
    // The widths are set again after every model change.
    setColumnWidths(ui->tableView, kReturnFileColumnWidths);
}

QModelIndex ViewIntroduction::selectedReturnFile() const
{
    QItemSelectionModel* selection = ui->tableView->selectionModel();
    if (!selection)
        return QModelIndex();
    const QModelIndexList rows = selection->selectedRows();
    // The result is a source index, because the app's return-file model is the one that is asked.
    return rows.isEmpty() ? QModelIndex() : m_returnFileProxy.mapToSource(rows.first());
}

void ViewIntroduction::on_edtFilter_textChanged(const QString&)
{
    // Every keystroke reloads the taxpayer list. The resets that follow keep a still-listed
    // selection selected.
    m_app->loadEntities(ui->edtFilter->text());
}

void ViewIntroduction::on_resetFilterButton_clicked()
{
    // Clearing the box fires textChanged, which reloads the list unfiltered.
    ui->edtFilter->clear();
}

void ViewIntroduction::onEntitySelChanged(const QItemSelection&, const QItemSelection&)
{
    showEntityForms(selectedEntity());
}

void ViewIntroduction::on_openButton_clicked()
{
    // The main window decides whether another return may be opened.
    if (!m_mainWindow->canOpenMore())
        return;
    const QModelIndex index = selectedReturnFile();
    ReturnFileEntry* entry = index.isValid() ? m_app->returnFileModel.getEntry(index) : nullptr;
    if (!entry) {
        showInfoMessage(QStringLiteral("Please choose a form to be opened first!"));
        return;
    }
    const QString path = entry->getFilePath();
    int err = 0;
    QString reason;
    // The return loads for the selected taxpayer. Failures come back through err and reason.
    IndividualTaxData* doc = IndividualTaxData::loadReturn(entry->id, selectedEntity(), path, &err, &reason);
    // A null document and a nonzero error both count as failures. delete on a null pointer does
    // nothing.
    if (!doc || err != 0) {
        delete doc;
        MainWindow::tellNotOpened(path, reason);
        return;
    }
    const QFileInfo info(path);
    // The folder of the opened file is remembered in the app as lastOpenPath.
    m_app->lastOpenPath = info.canonicalPath();
    m_mainWindow->openReturnView(&info, doc);
}

void ViewIntroduction::on_tableView_doubleClicked(const QModelIndex&)
{
    // A double click on any row opens the selected file.
    on_openButton_clicked();
}

void ViewIntroduction::keyPressEvent(QKeyEvent* event)
{
    // Return, not the keypad's Enter, in the return-file table.
    if (ui->tableView->hasFocus() && event->key() == Qt::Key_Return && selectedReturnFile().isValid())
        on_openButton_clicked();
}

void ViewIntroduction::on_delButton_clicked()
{
    const QModelIndex index = selectedReturnFile();
    if (!index.isValid()) {
        showInfoMessage(QStringLiteral("Please choose a form entry first."), this);
        return;
    }
    if (!askYesNo(QStringLiteral("Please confirm to remove this form?"), this))
        return;
    // The app deletes the file entry at the source index after the user confirms.
    m_app->deleteReturnFile(index);
}

void ViewIntroduction::on_btnRemove_clicked()
{
    EntityEntry* entity = selectedEntity();
    if (!entity) {
        showInfoMessage(QStringLiteral("Please select a person/corporation to be removed!"));
        return;
    }
    // The taxpayer's name goes into the question through escapedLine.
    const QString question = QStringLiteral("Remove the taxpayer \"%1\" from the list?\n"
                                            "Its return files stay on disk, and Open from File ... opens them again: "
                                            "a file from which the program cannot tell its client opens for "
                                            "the taxpayer you select in the list.")
                                 .arg(escapedLine(entity->getName()));
    if (!askYesNo(question, this))
        return;
    // The entity pointer is not used after deleteEntity.
    m_app->deleteEntity(entity);
    // The list is reloaded with no filter; showListedFilter then empties the box to match.
    m_app->loadEntities(QString());
}

void ViewIntroduction::on_btnNewPerson_clicked()
{
    // A null entity makes runWizard save a new taxpayer.
    runWizard<PersonWizard>(this, m_app, QStringLiteral("Add a new person"), nullptr);
}

void ViewIntroduction::on_btnNewCorp_clicked()
{
    runWizard<CorpWizard>(this, m_app, QStringLiteral("Add a new corporation"), nullptr);
}

void ViewIntroduction::on_btnNewTrust_clicked()
{
    runWizard<TrustWizard>(this, m_app, QStringLiteral("Add a new Trust"), nullptr);
}

void ViewIntroduction::on_btnNewPartnership_clicked()
{
    runWizard<PartnershipWizard>(this, m_app, QStringLiteral("Add a new partnership"), nullptr);
}

void ViewIntroduction::on_btnModify_clicked()
{
    EntityEntry* entity = selectedEntity();
    if (!entity) {
        showInfoMessage(QStringLiteral("Please select a person/corporation to modify!"));
        return;
    }
    // Persons are tested with isPerson before the entity-type switch.
    if (entity->isPerson()) {
        runWizard<PersonWizard>(this, m_app, QStringLiteral("Modify a person"), entity);
        return;
    }
    switch (entity->getEntityType()) {
    case EntityEntry::ENTITY_CORP:
        runWizard<CorpWizard>(this, m_app, QStringLiteral("Modify a corporation"), entity);
        break;
    case EntityEntry::ENTITY_TRUST:
        runWizard<TrustWizard>(this, m_app, QStringLiteral("Modify a trust"), entity);
        break;
    case EntityEntry::ENTITY_PARTNERSHIP:
        runWizard<PartnershipWizard>(this, m_app, QStringLiteral("Modify a partnership"), entity);
        break;
    // Any other entity type opens no wizard.
    default:
        break;
    }
}

void ViewIntroduction::onNewtaxform(int nFormType, int)
{
    // The checks run in order: the open limit, then a selected taxpayer, then a known form type.
    if (!m_mainWindow->canOpenMore())
        return;
    EntityEntry* entity = selectedEntity();
    if (!entity) {
        showInfoMessage(QStringLiteral("Please select an entity first!"));
        return;
    }
    const NewFormEntry* entry = newFormOf(nFormType);
    // An unknown form type returns without a message.
    if (!entry)
        return;
    WaitCursor wait;
    // The return keeps its own copy: the list's entries die at its next reload.
    auto* doc = new IndividualTaxData(entity, 0);
    (doc->*entry->starter)();
    // The taxpayer's details are copied into the new return's main form.
    doc->fillEntityIntoMainForm(true);
    // A null file info opens the return with no file behind it.
    m_mainWindow->openReturnView(nullptr, doc);
}

// Defines one no-argument slot per form. Each type given to it is in kNewForms, so newFormOf never
// returns null here.
#define NEW_FORM_SLOT(slot, type)                                                                                      \
    void ViewIntroduction::slot()                                                                                      \
    {                                                                                                                  \
        onNewtaxform(type, newFormOf(type)->entityRequirement);                                                        \
    }

// The 13 slots match the 13 entries of kNewForms.
NEW_FORM_SLOT(onNewNR5, FORM_NR5)
NEW_FORM_SLOT(onNewRC59, FORM_RC59)
NEW_FORM_SLOT(onNewRC59X, FORM_RC59X)
NEW_FORM_SLOT(onNewT2Sch89, FORM_SCH89)
NEW_FORM_SLOT(onNewUHT2900, FORM_UHT2900)
NEW_FORM_SLOT(onNewT106, FORM_T106_SUMMARY)
NEW_FORM_SLOT(onNewT1013, FORM_T1013)
NEW_FORM_SLOT(onNewT1044, FORM_T1044)
NEW_FORM_SLOT(onNewT1134, FORM_T1134)
NEW_FORM_SLOT(onNewT1135, FORM_T1135)
NEW_FORM_SLOT(onNewT2054, FORM_T2054)
NEW_FORM_SLOT(onNewT2200S, FORM_T2200)
NEW_FORM_SLOT(onNewT3010, FORM_T3010)
