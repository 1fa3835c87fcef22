#pragma once

#include "CSqliteDBManager.h"
#include "CString.h"
#include "CT1AppConfig.h"
#include "Messages.h"
#include "ListEntityEntriesModel.h"
#include "ReturnFileEntriesModel.h"
#include "SecretStore.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

class QModelIndex;
class QWidget;

// The application object: one per process, reached everywhere through
// theApp(). It owns the settings, the working folders, the program log, the
// local database and the two list models of the welcome view for the whole run.
class TabWndApp : public QApplication
{
    Q_OBJECT

public:
    // Creates the object on the first call; later calls return it.
    static TabWndApp* instance(int& argc, char** argv);
    // Saves the window preferences and closes the database.
    ~TabWndApp() override;

    // What initialize returns.
    enum StartResult {
        START_OK = 0,
        START_NO_DATABASE = 101,
    };
    // What openDatabase returns.
    enum DatabaseResult {
        DATABASE_OPENED = 0,
        DATABASE_NOT_OPENED = 99,
    };

    // How the start-up treats the program log: the copy that runs alone
    // starts it afresh; a copy that another one runs beside adds to it.
    enum LogStart { NewLog, AppendToLog };

    // The start-up sequence: folders, program log, database, settings.
    // A StartResult.
    int initialize(LogStart logStart = NewLog);

    // Why the program cannot start in this environment: the home folder
    // (HOME) is not set or is not a folder. Empty when it is fine.
    static QString homeFolderProblem();

    // Asks the maker's web server for a newer release; always 0.
    int checkNewVersion();

    // Program log "log2024.txt" in the run folder.
    void createLogFile();
    void log(const char* message);
    // out = the filing result file (resultFile) or the filing log.
    void getFilingLogPath(QString& out, bool resultFile);
    // Appends one record to the filing log; always 0.
    int appendFilingLog(const QString& name, const QString& result, const QString& confirmation,
                        const QString& message);

    // Opens the database in the folder and clears out legacy return-file
    // rows whose file is gone; the folder comes back as the file's full path.
    // A DatabaseResult.
    int openDatabase(CString& folder);

    // Stored preferences; always 0. The passwords among them live in the
    // system's secret store, not in the database.
    int loadPreferences();
    // The preferences the preferences dialog edits.
    int savePreferences();
    // The window's own preferences at exit; closes the database after them.
    int saveWindowPreferences();

    // Taxpayers. The list model owns what it lists until its next reload.
    ListEntityEntriesModel* loadEntities(const QString& filter);
    // The filter the taxpayer list was last loaded with.
    const QString& entityFilter() const { return m_entityFilter; }
    // What the taxpayer list shows after a store: the taxpayers the filter
    // of its last loading keeps, or every taxpayer.
    enum ListAfterStore { SameFilter, EveryTaxpayer };
    // Stores the taxpayer. A list loaded before is then loaded again, once,
    // so it shows what the database holds, the stored taxpayer too (an entry
    // of the list given here is gone after). The reload is this object's
    // alone: it holds the list and its filter, and every store comes here,
    // so no caller reloads again or forgets to.
    int saveEntity(EntityEntry* entry, ListAfterStore list = SameFilter);
    // Stores the taxpayers in one go and reloads a loaded list once, not
    // once per taxpayer; the number stored.
    int saveEntities(const QList<EntityEntry*>& entries);
    int deleteEntity(EntityEntry* entry);
    // The stored taxpayer with the entry's government id and type; a found id
    // is written into the entry.
    int findEntityId(EntityEntry* entry);

    // Return-file records of one taxpayer, most recently used first.
    ReturnFileEntriesModel* loadReturnFiles(EntityEntry* entity);
    int findReturnFileId(int uid, const QString& path);
    // The file's record whichever taxpayer it is kept under; 0 when none.
    int findReturnFileIdOfAnyTaxpayer(const QString& path);
    int saveReturnFileRecord(int uid, int recordId, int formType, const QString& path);
    // Deletes the record of the list row, the row and the return file; 1 when
    // done, 0 when the index names no row of returnFileModel.
    int deleteReturnFile(const QModelIndex& index);

    CString logPath;
    ListEntityEntriesModel entityModel;
    ReturnFileEntriesModel returnFileModel;
    CT1AppConfig config;
    // The main window, set by the composition root; the default parent of
    // message boxes.
    QWidget* mainWindow = nullptr;
    QString separator;
    CString appDir;
    CString docsDir;
    CString appLocalDir;
    CString runDir;
    CString commonDir;
    CString lastOpenPath;
    CString lastImportPath;
    CSqliteDBManager dbManager;

private:
    TabWndApp(int& argc, char** argv);

    // Moves a password kept in the clear in the database into the secret
    // store; true, with the value, when there was one.
    bool takeClearPassword(const char* key, CString& value);
    void loadSecretPreference(const char* key, CString& target);
    void saveSecretPreference(const char* key, const CString& value);
    // Tells the person once per run that passwords cannot be kept.
    void secretStoreUnavailable();

    SecretStore m_secrets;
    bool m_secretStoreWarned = false;
    // Loads the list again after a store, when it was loaded before.
    void reloadEntitiesAfterStore(ListAfterStore list);

    // The filter of the taxpayer list's last loading; nothing loaded yet
    // while m_entitiesListed is false.
    QString m_entityFilter;
    bool m_entitiesListed = false;
};

// The application object; null until TabWndApp::instance has run.
TabWndApp* theApp();
